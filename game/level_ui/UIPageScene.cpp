#include "game/level_ui/UIPageScene.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameDataController.h"
#include "game/content/GameSetting.h"
#include "game/content/ItemsData.h"
#include "game/content/MapDataUtils.h"
#include "game/content/SpriteData.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageMovePart.h"
#include "game/look/AtlasHelper.h"
#include "game/objects/Collision.h"
#include "game/player/CameraConreoller.h"
#include "game/player/Player.h"
#include "game/story/UIPageHomeInside.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr int SORT_BACKGROUND = -100;
constexpr int SORT_ENTITY = -60;
constexpr int SORT_PLAYER = -20;
constexpr int MIRRORED_LASER_MAP = 20;

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// At most one of each of these types per cell in a map build.
constexpr AbilityType UNIQUE_PER_CELL[] = {
    AbilityType::PUSHABLE, AbilityType::OBJECTINSIDE, AbilityType::OBJECTSUCCESS,
    AbilityType::PORTAL,   AbilityType::SWITCH,       AbilityType::TRIGGER,
};

// Cells compare by their truncated components.
bool SameCell(engine::Vector3 a, engine::Vector3 b) {
    return std::trunc(a.x) == std::trunc(b.x) && std::trunc(a.y) == std::trunc(b.y);
}

// The cell packed so that equal keys mean SameCell; none for a NaN cell, which equals no cell.
std::optional<uint64_t> CellKey(engine::Vector3 cell) {
    const float x = std::trunc(cell.x);
    const float y = std::trunc(cell.y);
    if (std::isnan(x) || std::isnan(y)) return std::nullopt;
    // Adding +0 turns -0 into +0, which compare equal.
    return (uint64_t{std::bit_cast<uint32_t>(x + 0.0f)} << 32) | std::bit_cast<uint32_t>(y + 0.0f);
}

engine::Vector3 CellOf(Actor* actor) {
    return MathUtil::GetGirdByImage(actor ? actor->GetImage() : nullptr);
}

// The move part's moving rectangle, once that page has begun; else null.
engine::GameObject* MovePartObject() {
    UIRoot* root = UIRoot::GetInstance();
    UIPageMovePart* movePart = root ? root->GetPage<UIPageMovePart>() : nullptr;
    engine::RectTransform* rect = movePart ? movePart->GetMoveRectTransform() : nullptr;
    return rect ? rect->GetGameObject() : nullptr;
}

// A band is the page's child until InitPage moves it into the move part.
engine::Canvas* FindBand(engine::GameObject* page, engine::GameObject* movePart, const char* name,
                         int sortingOrder) {
    engine::GameObject* child = page->FindChild(name);
    if (!child && movePart) child = movePart->FindChild(name);
    engine::Canvas* band = child ? child->GetComponent<engine::Canvas>() : nullptr;
    if (band) band->SetSortingOrder(sortingOrder);
    return band;
}

// The T on the object at `path` below `parent`; null when either is missing.
template <class T>
T* Under(engine::GameObject* parent, std::string_view path) {
    engine::GameObject* object = parent ? parent->Find(path) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

template <class T, class P>
T* Under(const engine::Ref<P>& parent, std::string_view path) {
    return Under<T>(parent ? parent->GetGameObject() : nullptr, path);
}

engine::BoxCollider2D* FindCollider(engine::GameObject* page, const char* name) {
    engine::GameObject* child = page->FindChild(name);
    return child ? child->GetComponent<engine::BoxCollider2D>() : nullptr;
}

UIPageEditorPhone* EditorPhone() {
    UIRoot* root = UIRoot::GetInstance();
    return root ? root->GetPage<UIPageEditorPhone>() : nullptr;
}

}  // namespace

UIPageScene::UIPageScene(const UIPageScene& other)
    : UIPage(other),
      curStageDeathCount(other.curStageDeathCount),
      curStageRecallCount(other.curStageRecallCount),
      uiPageUGCAD(other.uiPageUGCAD),
      imageMemoryTip(other.imageMemoryTip),
      buttonMemoryTip(other.buttonMemoryTip),
      buttonCloseMemoryTip(other.buttonCloseMemoryTip),
      buttonCheckPointSave(other.buttonCheckPointSave),
      buttonSoulTip(other.buttonSoulTip),
      idleTime(other.idleTime),
      isShowDialogText(other.isShowDialogText),
      isCheckAlpha(other.isCheckAlpha),
      isShowMask(other.isShowMask),
      uiPagePhonePart(other.uiPagePhonePart),
      imageDirButtonBG(other.imageDirButtonBG),
      imageTimerMaster(other.imageTimerMaster),
      textTimer(other.textTimer),
      textTimerMaster(other.textTimerMaster),
      textSoulCount(other.textSoulCount),
      textGetKeyCount(other.textGetKeyCount),
      imageButtonReadScene_Mask(other.imageButtonReadScene_Mask),
      imageTipForLevel1(other.imageTipForLevel1),
      textTipForLevel1(other.textTipForLevel1),
      imageTipHelpPad(other.imageTipHelpPad),
      textTiphelp(other.textTiphelp),
      uICommonPart(other.uICommonPart),
      commonLoading(other.commonLoading),
      waitTips(other.waitTips),
      isLoadingScene(other.isLoadingScene),
      playingTime(other.playingTime),
      timePassedReadScene(other.timePassedReadScene) {
    std::copy(std::begin(other.buttonDisabled), std::end(other.buttonDisabled), buttonDisabled);
}

void UIPageScene::InitPage() {
    UIPage::InitPage();
    FindParts();
    MoveBandsToMovePart();
    FindCommonParts();
    WireButtons();
    ResetOverlays();
    HideDataBG();
    if (!GameSetting::IS_OPEN_EDITOR) {
        UIUtils::SetShown(imageDataBG, false);
        UIUtils::SetShown(imageDataBGUGC, false);
    }
    HideCG();
    HideAllButton();
    UIUtils::SetShown(imageTimerMaster, false);
}

void UIPageScene::FindParts() {
    engine::GameObject* page = GetGameObject();
    if (!page) return;
    engine::GameObject* movePart = MovePartObject();
    canvasLayerBackGround = FindBand(page, movePart, "LayerBackGround", SORT_BACKGROUND);
    canvasLayerEntity = FindBand(page, movePart, "LayerEntity", SORT_ENTITY);
    canvasPlayer = FindBand(page, movePart, "LayerPlayer", SORT_PLAYER);
    colliderLeft = FindCollider(page, "ColliderLeft");
    collideRight = FindCollider(page, "ColliderRight");
    imageDialog = Under<engine::Image>(page, "UICommonPart/ImageDialog");
}

void UIPageScene::MoveBandsToMovePart() {
    engine::GameObject* movePart = MovePartObject();
    if (!movePart) return;
    // Local positions kept: the camera scrolls the level by moving that part.
    for (const engine::Ref<engine::Canvas>& band :
         {canvasLayerBackGround, canvasLayerEntity, canvasPlayer}) {
        if (band && band->GetGameObject()->GetParent() != movePart)
            band->GetGameObject()->SetParent(movePart, false);
    }
}

void UIPageScene::FindCommonParts() {
    using engine::Image;
    using engine::Text;
    engine::GameObject* page = GetGameObject();
    engine::GameObject* common = page ? page->FindChild("UICommonPart") : nullptr;

    imageEventBG = Under<Image>(common, "ImageEventBG");
    imageTip = Under<Image>(common, "ImageTipParent/ImageTip");
    imageDataBG = Under<Image>(common, "ImageDataBG");
    imageDataBGUGC = Under<Image>(common, "ImageDataBGUGC");
    imageMovieUpLine = Under<Image>(common, "ImageMovieUpLine");
    imageMovieDownLine = Under<Image>(common, "ImageMovieDownLine");
    imageStroyTextBG = Under<Image>(common, "ImageStroyTextBG");
    textStroy = Under<Text>(imageStroyTextBG, "Text");
    for (size_t i = 0; i < imageTutorialArrow.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        imageTutorialArrow[i] = Under<Image>(common, "ImageTutorialArrow" + number);
        imageTutorialLock[i] = Under<Image>(common, "ImageTutorialLock" + number);
    }
    imageMask = Under<Image>(common, "ImageMask");
    textMask = Under<Text>(imageMask, "Text");
    textEndingTip = Under<Text>(imageMask, "TextEndingTip");
    textEndingTalk1 = Under<Text>(imageMask, "TextTalk1");
    textEndingTalk2 = Under<Text>(imageMask, "TextTalk2");
    textEndingTalk3 = Under<Text>(imageMask, "TextTalk3");
    imageCGBG = Under<Image>(common, "ImageCGBG");
    for (size_t i = 0; i < imageCGs.size(); ++i)
        imageCGs[i] = Under<Image>(imageCGBG, std::to_string(i + 1));
    imageBlack1 = Under<Image>(common, "ImageBlack1");
    imageBlack2 = Under<Image>(common, "ImageBlack2");
    imageBlack3 = Under<Image>(common, "ImageBlack3");

    textCollectCount = Under<Text>(imageDataBG, "TextCollectCount");
    imageLevel1 = Under<Image>(imageDataBG, "ImageLevel1");
    imageLevel2 = Under<Image>(imageDataBG, "ImageLevel2");
    imageLevel3 = Under<Image>(imageDataBG, "ImageLevel3");
    imageLevel4 = Under<Image>(imageDataBG, "ImageLevel4");
    imageDataBG_Memory1 = Under<Image>(imageDataBG, "ImageMemory1");
    imageDataBG_Memory2 = Under<Image>(imageDataBG, "ImageMemory2");
    imageDataBG_Memory3 = Under<Image>(imageDataBG, "ImageMemory3");
    imageDataBG_MemoryNull1 = Under<Image>(imageDataBG, "ImageMemoryNull1");
    imageDataBG_MemoryNull2 = Under<Image>(imageDataBG, "ImageMemoryNull2");
    imageDataBG_MemoryNull3 = Under<Image>(imageDataBG, "ImageMemoryNull3");
    imageDataBG_Head = Under<Image>(imageDataBG, "ImageHead");
    imageDataBG_Mask = Under<Image>(imageDataBG, "ImageMask");
    imageDataBG_R = Under<Image>(imageDataBG, "ImageR");
    imageDataBG_Key = Under<Image>(imageDataBG, "ImageKeyBG/ImageKey");
    imageDataBG_ReadSceneItem = Under<Image>(imageDataBG, "ImageReadSceneItem");

    textCollectCountUGC = Under<Text>(imageDataBGUGC, "TextCollectCount");
    textMemoryCountUGC = Under<Text>(imageDataBGUGC, "TextMemoryCount");
    imageDataBGUGC_Head = Under<Image>(imageDataBGUGC, "ImageHead");
    imageDataBGUGC_Mask = Under<Image>(imageDataBGUGC, "ImageMask");
    imageDataBGUGC_R = Under<Image>(imageDataBGUGC, "ImageR");
    imageDataBGUGC_Key = Under<Image>(imageDataBGUGC, "ImageKeyBG/ImageKey");
    imageDataBGUGC_ReadSceneItem = Under<Image>(imageDataBGUGC, "ImageReadSceneItem");

    textDialog = Under<Text>(imageDialog, "Text");
    textTip = Under<Text>(imageTip, "Text");
    textTipTip = Under<Text>(imageTip, "TextTip");

    textCheckPointCount = Under<Text>(buttonCheckPointSave, "TextCheckPointCount");
    imageAddCheckPointCount = Under<Image>(textCheckPointCount, "ImageAdd");
    textSoulTipCount = Under<Text>(buttonSoulTip, "TextSoulTipCount");
    imageAddSoulTipCount = Under<Image>(textSoulTipCount, "ImageAdd");
}

void UIPageScene::WireButtons() {
    // Listeners hold a handle, so a click after the page is gone reaches nobody.
    const engine::Ref<UIPageScene> self(this);
    const auto wire = [&self](const engine::Ref<engine::Button>& button,
                              void (UIPageScene::*handler)()) {
        if (!button) return;
        button->OnClick().AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    wire(buttonMemoryTip, &UIPageScene::ShowimageMemoryTip);
    wire(buttonCloseMemoryTip, &UIPageScene::HideimageMemoryTip);
    wire(buttonCheckPointSave, &UIPageScene::OnClickBtnCheckPointSave);
    wire(buttonSoulTip, &UIPageScene::OnClickBtnSoulTip);
    UIUtils::SetShown(buttonCheckPointSave, false);
    UIUtils::SetShown(buttonSoulTip, false);
}

void UIPageScene::Show() {
    UIPage::Show();
    ResetOverlays();
    HideCG();
}

void UIPageScene::ResetOverlays() {
    HideEventBG();
    UIUtils::SetShown(imageEventBG, false);
    UIUtils::SetShown(imageDialog, false);
    isShowDialogText = false;
    HideTip(true);
    UIUtils::SetShown(imageTip, false);
    HideTutorialArrow();
    HideTutorialLock();
    for (size_t i = 0; i < imageTutorialArrow.size(); ++i) {
        UIUtils::SetShown(imageTutorialArrow[i], false);
        UIUtils::SetShown(imageTutorialLock[i], false);
    }
    HideMovieStyle(true);
    UIUtils::SetShown(imageMovieUpLine, false);
    UIUtils::SetShown(imageMovieDownLine, false);
    HideStroyText();
    UIUtils::SetShown(imageStroyTextBG, false);
    HideMask();
    UIUtils::SetShown(imageMask, false);
}

void UIPageScene::ShowMap(const MapData& data) {
    // The argument may be our own record; take it before the old build goes.
    ShowMap(MapData(data));
}

void UIPageScene::ShowMap(MapData&& data) {
    MapData incoming = std::move(data);
    // ShowMap can run before the page's first frame (a level read straight after the scene
    // opened), so the bands are looked up here too.
    if (!canvasLayerBackGround || !canvasLayerEntity || !canvasPlayer) FindParts();

    ClearImages();
    mapData = std::move(incoming);

    if (mapData->memoryGridPositionsX) {
        const std::vector<int32_t>& xs = *mapData->memoryGridPositionsX;
        const std::vector<int32_t> noYs;
        const std::vector<int32_t>& ys =
            mapData->memoryGridPositionsY ? *mapData->memoryGridPositionsY : noYs;
        std::vector<engine::Vector2> cells;
        cells.reserve(xs.size());
        // A record with fewer Y than X values is outside input: missing rows read as 0.
        for (size_t i = 0; i < xs.size(); ++i)
            cells.push_back(
                {static_cast<float>(xs[i]), static_cast<float>(i < ys.size() ? ys[i] : 0)});
        MapDataUtils::netMapMemoryGridPoss = std::move(cells);
    }

    groundGrids.clear();
    if (mapData->spriteDatas) {
        std::vector<SpriteData>& records = *mapData->spriteDatas;
        IndexTakenCells();
        // One growth up front instead of a rehash and a move every few hundred objects.
        allImages.reserve(allImages.size() + records.size());
        isKeepingLayerContainers = true;
        ClearNameLooks();
        for (size_t i = 0; i < records.size(); ++i)
            RefuseDuplicate(ShowImageBySpriteData(records[i], 0));
        isKeepingLayerContainers = false;
        layerContainers.clear();
        ClearNameLooks();
        for (auto& cells : takenCells)
            cells = {};
    }
    // Decorations attach to ground cells only, which editor builds alone collect.
    if (!groundGrids.empty()) {
        for (size_t i = 0; i < allImages.size(); ++i)
            ConectRandomAndFatherGird(allImages[i].Get());
    }
    groundGrids.clear();

    ShowBackGround();
    SetImagesToEditor();

    ResetOverlays();
    HideAllMemoryNull();
    isCheckAlpha = false;
    isShowMask = false;

    const int mapID = GetCurMapID();
    if (IsCurMapIsHome() && !IsBornEaglePos && !GameSetting::IS_OPEN_EDITOR) {
        ShowHome();
    } else {
        HideHome();
    }
    RefreshData();

    if (mapID == MapDataUtils::GetHomeMapID()) {
        SetPauseButtonSprite("btn_menu");
    } else if (MapDataUtils::IsToDLCMap(mapID)) {
        SetPauseButtonSprite("btn_back");
    }
    if (UIPageEditorPhone* editor = EditorPhone()) editor->SetMemoryCount(mapData->memoryCount);
}

void UIPageScene::IndexTakenCells() {
    static_assert(std::size(UNIQUE_PER_CELL) == UNIQUE_TYPE_COUNT);
    ActorManager* manager = ActorManager::GetInstance();
    for (size_t t = 0; t < UNIQUE_TYPE_COUNT; ++t) {
        takenCells[t].clear();
        for (const engine::Ref<Actor>& other : manager->GetAbilityActors(UNIQUE_PER_CELL[t])) {
            // The previous build's objects stay listed until the end of the frame; they must not
            // refuse the new build's objects on their cells.
            if (!ActorManager::IsLive(other) || other->GetGameObject()->IsDestroyPending())
                continue;
            if (const auto key = CellKey(CellOf(other.Get()))) takenCells[t].insert(*key);
        }
    }
}

bool UIPageScene::RefuseDuplicate(Actor* actor) {
    if (!actor) return false;
    std::array<bool, UNIQUE_TYPE_COUNT> holds{};
    bool holdsAny = false;
    for (size_t t = 0; t < UNIQUE_TYPE_COUNT; ++t) {
        holds[t] = actor->IsExistAbility(UNIQUE_PER_CELL[t]);
        holdsAny = holdsAny || holds[t];
    }
    // Most objects hold none of the kinds: their cell is not worked out.
    if (!holdsAny) return false;
    const auto key = CellKey(CellOf(actor));
    if (!key) return false;
    for (size_t t = 0; t < UNIQUE_TYPE_COUNT; ++t) {
        if (!holds[t] || !takenCells[t].contains(*key)) continue;
        // Once refused, the later types have nothing left to refuse.
        engine::Destroy(actor->GetGameObject());
        return true;
    }
    for (size_t t = 0; t < UNIQUE_TYPE_COUNT; ++t) {
        if (holds[t]) takenCells[t].insert(*key);
    }
    return false;
}

Actor* UIPageScene::ShowImageBySpriteData(SpriteData& spriteData, int offsetGirdTest) {
    static const std::string NO_NAME;
    // Read before any ability runs: nothing below may rely on the record's name staying put.
    const std::string& name = spriteData.spriteName ? *spriteData.spriteName : NO_NAME;
    // Within a build a name is looked up once; the look is read before any ability runs, which
    // may place further records.
    NameLook afresh;
    const NameLook& look =
        isKeepingLayerContainers ? BuildNameLook(name) : (afresh = WorkOutNameLook(name));
    const bool isThemeW3OrW4 = look.isThemeW3OrW4;
    const bool isLiftsPlatform = look.isLiftsPlatform;
    const int32_t itemIndex = look.itemIndex;
    engine::Image* image = UIUtils::CreatImage();
    engine::GameObject* object = image->GetGameObject();
    object->SetName(name);

    image->SetSprite(look.sprite);
    UIUtils::SetNativeSize(image);

    Actor* actor = object->AddComponent<Actor>();
    engine::RectTransform* rect = object->GetRectTransform();
    // The listed container the object went into; null when it was placed by looking up.
    const LayerContainer* placedIn = nullptr;
    auto placeOnLayer = [&](int32_t layer) {
        actor->SetLayer(layer);
        engine::Transform* transform = object->GetTransform();
        placedIn = nullptr;
        for (const LayerContainer& listed : layerContainers) {
            if (listed.layer != layer || !listed.container) continue;
            transform->SetParent(listed.container.Get(), false);
            placedIn = &listed;
            return;
        }
        engine::Transform* band = GetParentTransform(layer);
        MathUtil::SetInParent(band, transform, layer, false);
        engine::Transform* container = transform->GetParent();
        if (isKeepingLayerContainers && band && container && container->GetParent() == band)
            layerContainers.push_back({layer, container, UIUtils::IsUnturnedUp(container)});
    };
    placeOnLayer(spriteData.layer);

    // In double: a record's position may be any 64-bit value, and the sum must not overflow.
    const double x = static_cast<double>(spriteData.spritePosX) +
                     static_cast<double>(MathUtil::GIRD_LENGTH) * offsetGirdTest;
    UIUtils::SetPosition(rect, static_cast<float>(x) * MathUtil::GetScreenRatio(),
                         static_cast<float>(spriteData.spritePosY));
    if (isLiftsPlatform)
        UIUtils::SetPosition(rect, UIUtils::GetPosition(rect) - engine::Vector2{0.0f, 0.5f});

    // Compared without negating: the record's angle may be the lowest 64-bit value.
    const int64_t a = spriteData.angle;
    if (a == 18 || a == -18 || a == 19 || a == -19) spriteData.angle = 0;
    const float angle = static_cast<float>(spriteData.angle);
    if (placedIn && placedIn->isUnturned)
        UIUtils::SetAngleUnturnedAbove(object->GetTransform(), angle);
    else
        UIUtils::SetAngle(object->GetTransform(), angle);
    actor->SetAngle(angle);
    actor->SetConfig(spriteData.config.value_or(std::string()));

    ListNewImage(image);
    ItemsData::AddItemScriptOfIndex(itemIndex, actor, ItemsData::Items());
    if (!GameSetting::IS_OPEN_EDITOR) image->SetRaycastTarget(false);

    auto overrideLayer = [&](int32_t layer) {
        spriteData.layer = layer;
        placeOnLayer(layer);
    };
    if (actor->IsExistAbility(AbilityType::BIRD)) overrideLayer(-16);
    if (actor->IsExistAbility(AbilityType::PUSHABLE)) overrideLayer(-45);
    if (actor->IsExistAbility(AbilityType::CUBEINSIDE) ||
        actor->IsExistAbility(AbilityType::GRASS) || actor->IsExistAbility(AbilityType::TV) ||
        actor->IsExistAbility(AbilityType::SWITCH)) {
        overrideLayer(-50);
    }

    if (!actor->IsExistAbility(AbilityType::WATER) &&
        !actor->IsExistAbility(AbilityType::BIGGROUND) && !isThemeW3OrW4) {
        ActorManager::EnsureMyAttribute(object);
    }
    if (isThemeW3OrW4) image->SetRaycastTarget(false);

    const bool hasSwitchOrTrigger = actor->IsExistAbility(AbilityType::SWITCH) ||
                                    actor->IsExistAbility(AbilityType::TRIGGER) ||
                                    actor->IsExistAbility(AbilityType::PRESSSWITCHBASE);
    if (hasSwitchOrTrigger && !actor->IsExistAbility(AbilityType::PRESSSWITCH)) {
        if (UIPageEditorPhone* editor = EditorPhone()) editor->ShowSwitchTriggerID(actor);
    }

    if (GameSetting::IS_OPEN_EDITOR && actor->IsExistAbility(AbilityType::GROUND)) {
        const engine::Vector3 cell = CellOf(actor);
        groundGrids.emplace_back(actor, engine::Vector2{cell.x, cell.y});
    }

    if (mapData && mapData->mapID == MIRRORED_LASER_MAP &&
        actor->IsExistAbility(AbilityType::LASER) &&
        SameCell(CellOf(actor), engine::Vector3{20.0f, 5.0f, 0.0f})) {
        UIUtils::SetMirror(rect, true);
    }
    return actor;
}

UIPageScene::NameLook UIPageScene::WorkOutNameLook(const std::string& name) {
    NameLook look;
    look.itemIndex = ItemsData::GetIndexOfItem(name, ItemsData::Items());
    look.sprite = AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, name);
    look.isThemeW3OrW4 = Contains(name, "w3_") || Contains(name, "w4_");
    look.isLiftsPlatform = Contains(name, "lifts_platform");
    return look;
}

const UIPageScene::NameLook& UIPageScene::BuildNameLook(const std::string& name) {
    const size_t n = name.size();
    const auto letter = [&name](size_t i) { return static_cast<unsigned char>(name[i]); };
    const size_t key = n == 0 ? 0
                              : (n * 7 + letter(0) * 3 + letter(n / 2) * 5 + letter(n - 1)) %
                                    recentNameLooks.size();
    RecentNameLook& recent = recentNameLooks[key];
    if (recent.name && *recent.name == name) return *recent.look;
    auto it = buildNameLooks.find(std::string_view(name));
    if (it == buildNameLooks.end()) it = buildNameLooks.emplace(name, WorkOutNameLook(name)).first;
    // Map nodes stay where they are while the map grows.
    recent = {&it->first, &it->second};
    return it->second;
}

void UIPageScene::ClearNameLooks() {
    recentNameLooks.fill({});
    buildNameLooks.clear();
}

std::vector<engine::GameObject*> UIPageScene::ObjectsOf(
    const std::vector<engine::Ref<engine::Image>>& images) {
    std::vector<engine::GameObject*> objects;
    objects.reserve(images.size());
    for (const engine::Ref<engine::Image>& image : images) {
        if (engine::Image* live = image.Get()) objects.push_back(live->GetGameObject());
    }
    return objects;
}

void UIPageScene::ClearImages() {
    UIPageEditorPhone* editor = EditorPhone();
    if (editor && editor->IsActiveAndEnabled()) {
        editor->ResetAttributeParent();
        editor->HideAttribute();
        ActorManager::GetInstance()->ClearActors();
    }
    if (allImages.empty()) return;
    engine::DestroyAll(ObjectsOf(allImages));
    // Its actors stay listed until the frame ends; the next build's level bounds skip them.
    ActorManager::GetInstance()->MarkListedLeaving();
    allImages.clear();
    listedImages.clear();
    listedImagesCount = 0;
    isListedImagesBehind = false;
}

void UIPageScene::ConectRandomAndFatherGird(engine::Image* image) {
    engine::GameObject* object = image ? image->GetGameObject() : nullptr;
    Actor* actor = object ? object->GetComponent<Actor>() : nullptr;
    if (!actor || !actor->IsExistAbility(AbilityType::RandomThing)) return;
    const engine::Vector3 cell = MathUtil::GetGirdByImage(image);
    const engine::Vector3 below{cell.x, cell.y - 1.0f, 0.0f};
    for (const auto& [ground, groundCell] : groundGrids) {
        if (!ActorManager::IsLive(ground)) continue;
        if (!SameCell({groundCell.x, groundCell.y, 0.0f}, below)) continue;
        actor->SetParentActor(ground.Get());
        ground->GetListChildren().push_back(actor);
    }
}

void UIPageScene::SetImagesToEditor() {
    // Only the level editor keeps a scene model.
    if (!GameSetting::IS_OPEN_EDITOR) return;
    UIRoot* root = UIRoot::GetInstance();
    if (UIPageEditor* editor = root ? root->GetPage<UIPageEditor>() : nullptr)
        editor->SetImages(allImages);
}

void UIPageScene::RefreshMap() {
    if (allImages.empty()) return;
    const bool isEditorTestPlay =
        GameSetting::IS_OPEN_EDITOR && UIPageEditorPhone::IsPlayingFromEditor;
    if (isEditorTestPlay || MapDataUtils::IsNetworkMap(GetCurMapID())) {
        GameDataController::GetInstance()->RefreshMapInEditorWithoutLoadedMap();
        return;
    }
    if (!mapData || !mapData->spriteDatas) return;
    const std::vector<SpriteData>& records = *mapData->spriteDatas;
    const size_t count = std::min(records.size(), allImages.size());
    for (size_t i = 0; i < count; ++i) {
        engine::Image* image = allImages[i].Get();
        // A refused duplicate leaves a dead slot; the slots after it still match their records.
        if (!image || !image->GetGameObject() || image->GetGameObject()->IsDestroyPending())
            continue;
        if (Actor* actor = image->GetGameObject()->GetComponent<Actor>()) actor->ShowGameObject();
        UIUtils::SetPosition(image->GetGameObject()->GetRectTransform(),
                             static_cast<float>(records[i].spritePosX) * MathUtil::GetScreenRatio(),
                             static_cast<float>(records[i].spritePosY));
    }
}

void UIPageScene::SyncListedImages() {
    if (!isListedImagesBehind && listedImagesCount == allImages.size()) return;
    listedImages.clear();
    listedImages.reserve(allImages.size());
    for (const engine::Ref<engine::Image>& entry : allImages) {
        if (engine::Image* listed = entry.Get()) listedImages.insert(listed->Handle().get());
    }
    listedImagesCount = allImages.size();
    isListedImagesBehind = false;
}

void UIPageScene::AddImagesList(engine::Image* image) {
    if (!image) return;
    SyncListedImages();
    // A hit is confirmed by the scan: an entry replaced through GetImagesList can leave a stale
    // handle behind.
    const bool listed = listedImages.contains(image->Handle().get()) &&
                        std::any_of(allImages.begin(), allImages.end(),
                                    [image](const auto& entry) { return entry.Get() == image; });
    if (listed) return;
    allImages.emplace_back(image);
    listedImages.insert(image->Handle().get());
    listedImagesCount = allImages.size();
}

void UIPageScene::ListNewImage(engine::Image* image) {
    // A build lists its images without hashing them: the set is brought up to date once, when
    // AddImagesList or RemoveImagesList next needs it.
    allImages.emplace_back(image);
    isListedImagesBehind = true;
}

void UIPageScene::RemoveImagesList(engine::Image* image) {
    if (!image) return;
    SyncListedImages();
    auto it = std::find_if(allImages.begin(), allImages.end(),
                           [image](const auto& entry) { return entry.Get() == image; });
    if (it == allImages.end()) return;
    allImages.erase(it);
    // A list edited through GetImagesList may hold the image twice.
    if (std::none_of(allImages.begin(), allImages.end(),
                     [image](const auto& entry) { return entry.Get() == image; }))
        listedImages.erase(image->Handle().get());
    listedImagesCount = allImages.size();
}

engine::Transform* UIPageScene::GetParentTransform(int layer) const {
    engine::Canvas* band = nullptr;
    switch (MathUtil::GetLayerType(layer)) {
        case LayerType::BACKGROUND:
            band = canvasLayerBackGround.Get();
            break;
        case LayerType::ENTITY:
            band = canvasLayerEntity.Get();
            break;
        case LayerType::PLAYER:
            band = canvasPlayer.Get();
            break;
    }
    return band ? band->GetTransform() : nullptr;
}

void UIPageScene::ShowHome() {
    UIRoot* root = UIRoot::GetInstance();
    if (root) root->ShowUIPageHome();
    if (CameraConreoller* camera = CameraConreoller::GetInstance()) {
        camera->SetIsFreeze(true);
        camera->SetZeroY();
    }
    UIPage* home = root ? root->GetPage<UIPageHomeInside>() : nullptr;
    GameController* controller = GameController::GetInstance();
    Player* player = controller ? controller->GetPlayer() : nullptr;
    if (player && home) UIUtils::SetParent(player->GetTransform(), home->GetTransform());
    SetStoneTrigger(true);
}

void UIPageScene::HideHome() {
    if (UIRoot* root = UIRoot::GetInstance()) root->CloseUIPageHome();
    CameraConreoller* camera = CameraConreoller::GetInstance();
    if (camera) camera->SetIsFreeze(false);
    GameController* controller = GameController::GetInstance();
    if (Player* player = controller ? controller->GetPlayer() : nullptr) {
        MathUtil::SetInParent(GetParentTransform(MathUtil::LAYER_PLAYER), player->GetTransform(),
                              MathUtil::LAYER_PLAYER, false);
    }
    SetStoneTrigger(false);
    if (camera) camera->ResumeCameraPosOutHome();
}

void UIPageScene::SetStoneTrigger(bool isTrigger) {
    ActorManager* manager = ActorManager::GetInstance();
    // The previous build, still listed until the end of the frame, is gone before the next step.
    const auto isLeaving = [](const engine::Ref<Actor>& entry) {
        return entry && entry->GetGameObject() && entry->GetGameObject()->IsDestroyPending();
    };
    for (const auto& entry : manager->GetAbilityActors(AbilityType::STONE)) {
        if (isLeaving(entry) || !ActorManager::IsLive(entry)) continue;
        if (auto* collision = entry->GetAbility<Collision>(AbilityType::COLLISION))
            collision->SetTrigger(isTrigger);
    }
    for (const auto& entry : manager->GetAbilityActors(AbilityType::GROUND)) {
        // Without an object it is not live; the row is read first, as most grounds lie on other
        // rows and their liveness need not be asked.
        if (!entry || !entry->GetGameObject() || isLeaving(entry)) continue;
        // The row of its image's rectangle, read from the object both share.
        const engine::RectTransform* rect = entry->GetGameObject()->GetRectTransform();
        if (!rect ||
            engine::Mathf::TruncToInt(MathUtil::GetGirdByUIPos(rect->GetAnchoredPosition()).y) != 6)
            continue;
        if (!ActorManager::IsLive(entry)) continue;
        if (auto* collision = entry->GetAbility<Collision>(AbilityType::COLLISION))
            collision->SetTrigger(isTrigger);
    }
}

engine::BoxCollider2D* UIPageScene::GetColliderRight() const {
    return collideRight.Get();
}

void UIPageScene::SetSideColliderTirgger(bool isTrigger) {
    if (collideRight) collideRight->SetTrigger(isTrigger);
    if (colliderLeft) colliderLeft->SetTrigger(isTrigger);
}

void UIPageScene::SetPauseButtonSprite(const char* spriteName) {
    MyButton* button = GetMyButton("ButtonPause");
    engine::Image* image =
        button ? button->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    if (image)
        image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, spriteName));
}

int UIPageScene::GetCurMapID() const {
    return mapData ? static_cast<int>(mapData->mapID) : 1;
}

bool UIPageScene::IsCurMapIsHome() const {
    return GetCurMapID() == MapDataUtils::GetHomeMapID();
}

bool UIPageScene::IsCurIsTownMap() const {
    return GetCurMapID() == MapDataUtils::GetTownMapID();
}

int UIPageScene::GetSceneIndex() const {
    return MapDataUtils::GetSceneIndex(GetCurMapID());
}

int UIPageScene::GetCurMapMemoryCount() const {
    if (UIPageEditorPhone::IsPlayingFromEditor) {
        if (UIPageEditorPhone* editor = EditorPhone()) return editor->GetMemoryCount();
    }
    if (!mapData) return 0;
    return mapData->memoryCount == -1 ? 0 : mapData->memoryCount;
}

bool UIPageScene::IsInHomeInside() const {
    UIRoot* root = UIRoot::GetInstance();
    UIPage* home = root ? root->GetPage<UIPageHomeInside>() : nullptr;
    return home && home->IsShowing();
}

}  // namespace twofold
