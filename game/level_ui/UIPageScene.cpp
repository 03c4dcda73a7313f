/*
 * Sets up the level page and brings it into line with each level that is shown. InitPage looks up
 * the page's parts by object path, wires its buttons and puts the overlays away; OnLevelShown
 * repeats the clean-up per level, chooses between the home view and the open level, and sets the
 * pause picture. Lookups leave null for absent parts, and the code that uses them tolerates that.
 * Switching the home view changes several things together: camera, player parent and the triggers
 * of stones and ground.
 */
#include "game/level_ui/UIPageScene.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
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

// The move part's moving rectangle, once that page has begun; else null.
engine::GameObject* MovePartObject() {
    UIRoot* root = UIRoot::GetInstance();
    UIPageMovePart* movePart = root ? root->GetPage<UIPageMovePart>() : nullptr;
    engine::RectTransform* rect = movePart ? movePart->GetMoveRectTransform() : nullptr;
    return rect ? rect->GetGameObject() : nullptr;
}

// The T on the object at `path` below `parent`; null when either is missing.
template <class T>
T* Under(engine::GameObject* parent, std::string_view path) {
    engine::GameObject* object = parent ? parent->Find(path) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

// Takes a reference to any component as the parent and searches below its object. A null parent
// gives null, so a missing panel simply leaves all its children null and needs no test at each
// lookup.
template <class T, class P>
T* Under(const engine::Ref<P>& parent, std::string_view path) {
    return Under<T>(parent ? parent->GetGameObject() : nullptr, path);
}

engine::BoxCollider2D* FindCollider(engine::GameObject* page, const char* name) {
    engine::GameObject* child = page->FindChild(name);
    return child ? child->GetComponent<engine::BoxCollider2D>() : nullptr;
}

}  // namespace

// Copies a hand-written list of fields, so a new field reaches a clone only if it is added here.
// The parts found by FindParts and FindCommonParts, and levelView, are not in the list; a clone
// has to look up its own instead of pointing at the original's.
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
    // A built-in array cannot be initialised from another one in the list above, so its elements
    // are copied here.
    std::copy(std::begin(other.buttonDisabled), std::end(other.buttonDisabled), buttonDisabled);
}

// The order matters: FindParts supplies imageDialog, which FindCommonParts needs for the dialog
// text, and both must run before ResetOverlays and the SetShown calls, which act on the references
// found.
void UIPageScene::InitPage() {
    UIPage::InitPage();
    FindParts();
    MoveBandsToMovePart();
    FindCommonParts();
    WireButtons();
    ResetOverlays();
    HideDataBG();
    // Outside the editor both data panels are switched off as whole objects, in addition to
    // HideDataBG.
    if (!GameSetting::IS_OPEN_EDITOR) {
        UIUtils::SetShown(imageDataBG, false);
        UIUtils::SetShown(imageDataBGUGC, false);
    }
    HideCG();
    HideAllButton();
    UIUtils::SetShown(imageTimerMaster, false);
}

// May run more than once: InitPage calls it, and OnLevelShown calls it again while a collider or
// the dialog is missing. Each run simply overwrites the references.
void UIPageScene::FindParts() {
    engine::GameObject* page = GetGameObject();
    if (!page) return;
    // The bands may lie under the move part instead of this page once they have been moved, so its
    // object is passed along; it is null until that page has begun.
    GetLevelView().FindBands(MovePartObject());
    colliderLeft = FindCollider(page, "ColliderLeft");
    collideRight = FindCollider(page, "ColliderRight");
    imageDialog = Under<engine::Image>(page, "UICommonPart/ImageDialog");
}

void UIPageScene::MoveBandsToMovePart() {
    levelView.MoveBandsTo(MovePartObject());
}

// Parents are looked up before their children, because the later lines search below references set
// by the earlier ones. Moving a child's line above its parent's would leave it null on the first
// run.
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
        // Objects are numbered from 1 and the arrays from 0: index 0 holds "ImageTutorialArrow1"
        // and "ImageTutorialLock1".
        const std::string number = std::to_string(i + 1);
        imageTutorialArrow[i] = Under<Image>(common, "ImageTutorialArrow" + number);
        imageTutorialLock[i] = Under<Image>(common, "ImageTutorialLock" + number);
    }
    // This is the full mask of the common part. The data panels each have a child of the same
    // name, which is why those are searched below their own panel.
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

    // The second data panel repeats many child names of the first, such as "TextCollectCount" and
    // "ImageHead"; only the parent passed in keeps the two sets apart.
    textCollectCountUGC = Under<Text>(imageDataBGUGC, "TextCollectCount");
    textMemoryCountUGC = Under<Text>(imageDataBGUGC, "TextMemoryCount");
    imageDataBGUGC_Head = Under<Image>(imageDataBGUGC, "ImageHead");
    imageDataBGUGC_Mask = Under<Image>(imageDataBGUGC, "ImageMask");
    imageDataBGUGC_R = Under<Image>(imageDataBGUGC, "ImageR");
    imageDataBGUGC_Key = Under<Image>(imageDataBGUGC, "ImageKeyBG/ImageKey");
    imageDataBGUGC_ReadSceneItem = Under<Image>(imageDataBGUGC, "ImageReadSceneItem");

    // Depends on imageDialog from FindParts, not on anything found in this method.
    textDialog = Under<Text>(imageDialog, "Text");
    textTip = Under<Text>(imageTip, "Text");
    textTipTip = Under<Text>(imageTip, "TextTip");

    textCheckPointCount = Under<Text>(buttonCheckPointSave, "TextCheckPointCount");
    // The add picture is a child of the count text, not of the button, so it is found only if the
    // text was.
    imageAddCheckPointCount = Under<Image>(textCheckPointCount, "ImageAdd");
    textSoulTipCount = Under<Text>(buttonSoulTip, "TextSoulTipCount");
    imageAddSoulTipCount = Under<Image>(textSoulTipCount, "ImageAdd");
}

void UIPageScene::WireButtons() {
    // Listeners hold a handle, so a click after the page is gone reaches nobody.
    const engine::Ref<UIPageScene> self(this);
    // The helper refers to the local handle because it is used only within this method, while the
    // listener copies the handle and the method pointer, as it outlives the call. A button that is
    // not set is skipped.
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
    // Both buttons are wired but start out hidden.
    UIUtils::SetShown(buttonCheckPointSave, false);
    UIUtils::SetShown(buttonSoulTip, false);
}

void UIPageScene::Show() {
    UIPage::Show();
    // The overlays are cleared on each opening too, so nothing left from the last time is visible.
    ResetOverlays();
    HideCG();
}

// Brings every overlay to its hidden state; called from InitPage, Show and OnLevelShown. The Hide
// methods are followed by SetShown on the object itself, so the object ends up off regardless of
// what the Hide call does with it.
void UIPageScene::ResetOverlays() {
    HideEventBG();
    UIUtils::SetShown(imageEventBG, false);
    UIUtils::SetShown(imageDialog, false);
    // Reset together with the dialog picture, so that the flag does not claim a text is showing in
    // a hidden dialog.
    isShowDialogText = false;
    HideTip(true);
    UIUtils::SetShown(imageTip, false);
    HideTutorialArrow();
    HideTutorialLock();
    // One index serves both arrays, so there must be at least as many locks as arrows.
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

void UIPageScene::OnDestroyed() {
    // The current view is cleared only if it is still this page's own. If another page has already
    // registered its view, that one must stay, while a pointer to this levelView must not outlive
    // the page.
    if (LevelView::Current() == &levelView) LevelView::SetCurrent(nullptr);
    UIPage::OnDestroyed();
}

// Run for each level shown. The overlays are reset before the home view is chosen, and RefreshData
// follows once that choice is made.
void UIPageScene::OnLevelShown() {
    // A build can run before the page's first frame: its own parts are looked up here too.
    if (!colliderLeft || !collideRight || !imageDialog) FindParts();
    ShowBackGround();
    SetImagesToEditor();

    ResetOverlays();
    HideAllMemoryNull();
    isCheckAlpha = false;
    isShowMask = false;

    const int mapID = GetCurMapID();
    // The home view needs all three: the home map, no pending IsBornEaglePos and no editor. Every
    // other case goes through HideHome, which also undoes a home view left from the previous
    // level.
    if (IsCurMapIsHome() && !IsBornEaglePos && !GameSetting::IS_OPEN_EDITOR) {
        ShowHome();
    } else {
        HideHome();
    }
    RefreshData();

    // Only the home map and the pack hubs set a picture here; on any other map the button keeps
    // the one it has.
    if (mapID == MapDataUtils::GetHomeMapID()) {
        SetPauseButtonSprite("btn_menu");
    } else if (MapDataUtils::IsToDLCMap(mapID)) {
        SetPauseButtonSprite("btn_back");
    }
    // Without map data there is no count to report, so no event is raised.
    if (const auto& data = levelView.GetMapData())
        EventHub::Raise(LevelMemoryCountEvent{data->memoryCount});
}

void UIPageScene::SetImagesToEditor() {
    // Only the level editor keeps a scene model.
    if (!GameSetting::IS_OPEN_EDITOR) return;
    // The event carries a pointer into this page, which is valid only as long as the page exists.
    EventHub::Raise(LevelImagesToEditorEvent{&levelView});
}

// Opens the home page, freezes the camera and moves the player under that page. The home page is
// opened before it is fetched, and the player is moved only if both exist. HideHome is the
// counterpart, so a change made here usually needs its reverse there.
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

// Also runs for levels that never showed the home view, so each step must be harmless when there
// is nothing to undo.
void UIPageScene::HideHome() {
    if (UIRoot* root = UIRoot::GetInstance()) root->CloseUIPageHome();
    CameraConreoller* camera = CameraConreoller::GetInstance();
    if (camera) camera->SetIsFreeze(false);
    GameController* controller = GameController::GetInstance();
    if (Player* player = controller ? controller->GetPlayer() : nullptr) {
        // The player goes back below the level's player layer; left under the home page, it would
        // stay attached to a page that has just been closed.
        MathUtil::SetInParent(GetParentTransform(MathUtil::LAYER_PLAYER), player->GetTransform(),
                              MathUtil::LAYER_PLAYER, false);
    }
    SetStoneTrigger(false);
    // Comes last: the camera is unfrozen earlier, but its position is resumed only after the
    // player has its level parent again.
    if (camera) camera->ResumeCameraPosOutHome();
}

// Switches the collisions of all live stones, but of ground only in grid row 6. ShowHome passes
// true and HideHome false, so the same set is turned over and back.
void UIPageScene::SetStoneTrigger(bool isTrigger) {
    ActorManager* manager = ActorManager::GetInstance();
    // The previous build, still listed until the end of the frame, is gone before the next step:
    // its entries lead each list and are not even read.
    const auto isLeaving = [](const engine::Ref<Actor>& entry) {
        return entry && entry->GetGameObject() && entry->GetGameObject()->IsDestroyPending();
    };
    const ActorManager::ActorList& stones = manager->GetAbilityActors(AbilityType::STONE);
    // LiveFrom gives the index at which to start, which skips the leading entries of the old
    // build; the checks in the loop still catch single ones further on.
    for (size_t i = manager->LiveFrom(AbilityType::STONE); i < stones.size(); ++i) {
        const engine::Ref<Actor>& entry = stones[i];
        if (isLeaving(entry) || !ActorManager::IsLive(entry)) continue;
        // A stone without a collision ability is passed over.
        if (auto* collision = entry->GetAbility<Collision>(AbilityType::COLLISION))
            collision->SetTrigger(isTrigger);
    }
    const ActorManager::ActorList& grounds = manager->GetAbilityActors(AbilityType::GROUND);
    for (size_t i = manager->LiveFrom(AbilityType::GROUND); i < grounds.size(); ++i) {
        const engine::Ref<Actor>& entry = grounds[i];
        // Without an object it is not live; the row is read first, as most grounds lie on other
        // rows and their liveness need not be asked.
        if (!entry || !entry->GetGameObject() || isLeaving(entry)) continue;
        // The row of its image's rectangle, read from the object both share.
        const engine::RectTransform* rect = entry->GetGameObject()->GetRectTransform();
        // The row is cut to a whole number, not rounded: 6.0 and 6.9 both count as row 6, 5.9 as
        // row 5. Ground without a rectangle is skipped.
        if (!rect ||
            engine::Mathf::TruncToInt(MathUtil::GetGirdByUIPos(rect->GetAnchoredPosition()).y) != 6)
            continue;
        // The full liveness check is left for the few grounds that passed the row test.
        if (!ActorManager::IsLive(entry)) continue;
        if (auto* collision = entry->GetAbility<Collision>(AbilityType::COLLISION))
            collision->SetTrigger(isTrigger);
    }
}

// Null until FindParts has found a "ColliderRight" child that carries a box collider.
engine::BoxCollider2D* UIPageScene::GetColliderRight() const {
    return collideRight.Get();
}

// Each side is tested on its own, so a page with only one of the colliders still has that one
// switched.
void UIPageScene::SetSideColliderTirgger(bool isTrigger) {
    if (collideRight) collideRight->SetTrigger(isTrigger);
    if (colliderLeft) colliderLeft->SetTrigger(isTrigger);
}

// Takes the picture from the same atlas as the phone part's skins. CheckButtonMode does not touch
// the pause button, so changing the pad mode leaves this picture in place.
void UIPageScene::SetPauseButtonSprite(const char* spriteName) {
    MyButton* button = GetMyButton("ButtonPause");
    engine::Image* image =
        button ? button->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    if (image)
        image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, spriteName));
}

// Asks the page itself rather than the map: on the home map it is still false while the home page
// is closed or does not exist.
bool UIPageScene::IsInHomeInside() const {
    UIRoot* root = UIRoot::GetInstance();
    UIPage* home = root ? root->GetPage<UIPageHomeInside>() : nullptr;
    return home && home->IsShowing();
}

}  // namespace twofold
