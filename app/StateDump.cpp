#include "app/StateDump.h"

#include <cxxabi.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "app/SceneTrail.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/community/MapCoverBG.h"
#include "game/community/MapInfoCommentBG.h"
#include "game/community/MapInfoRankBG.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/content/CommunityMapJson.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/MapCover.h"
#include "game/content/UserInfo.h"
#include "game/core/AbilityTypeName.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/GameController.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/UIPageDLCSuccess.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageQuickBuyProps.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/frontend/UIPageSettingPhone.h"
#include "game/frontend/UIPageWorld.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/look/MusicType.h"
#include "game/objects/CollisionInside.h"
#include "game/objects/HideAtInside.h"
#include "game/online/NetworkController.h"
#include "game/player/CameraConreoller.h"
#include "game/player/Player.h"
#include "game/player/SuccessPoint.h"
#include "game/story/TutorialController.h"
#include "game/story/UIPageHomeInside.h"
#include "game/story/VideoController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

template <class T>
engine::OrderedJson StateName(const StateMachine<T>* machine) {
    const State<T>* state = machine ? machine->GetCurState() : nullptr;
    if (!state) return nullptr;
    return StateDump::ClassNameOf(typeid(*state));
}

engine::OrderedJson MapID() {
    const UIRoot* root = UIRoot::GetInstance();
    const UIPageScene* page = root ? root->GetPage<UIPageScene>() : nullptr;
    if (!page) return nullptr;
    return page->GetCurMapID();
}

engine::OrderedJson PlayerJson(const GameController* controller) {
    Player* player = controller ? controller->GetPlayer() : nullptr;
    if (!player) return nullptr;
    const engine::Vector2 pos = UIUtils::GetPosition(player->GetRectTransform());
    engine::OrderedJson out;
    out["x"] = pos.x;
    out["y"] = pos.y;
    out["state"] = StateName(player->GetStateMachine());
    out["facingRight"] = player->IsFacingRight();
    out["health"] = player->GetHealth();
    return out;
}

engine::OrderedJson CameraJson() {
    const UIRoot* root = UIRoot::GetInstance();
    const UIPageScene* page = root ? root->GetPage<UIPageScene>() : nullptr;
    // The editor's view moves without a level shown.
    const bool isShown = page && (page->IsExistMapData() || GameSetting::IS_OPEN_EDITOR);
    if (!isShown || !CameraConreoller::GetInstance() || !CameraConreoller::GetMovePartTransform())
        return nullptr;
    const engine::Vector2 pos = CameraConreoller::GetInstance()->GetPosition();
    engine::OrderedJson out;
    out["x"] = pos.x;
    out["y"] = pos.y;
    return out;
}

// The object under the shown attribute panel: its name and cell; null without one.
engine::OrderedJson EditorSelectedJson(const UIPageEditorPhone& page) {
    Actor* actor = page.IsShowingAttribute() ? page.GetCurSelectActor() : nullptr;
    if (!actor || !actor->GetGameObject()) return nullptr;
    const engine::Vector3 cell = MathUtil::GetGirdByImage(actor->GetImage());
    engine::OrderedJson out;
    out["name"] = actor->GetGameObject()->GetName();
    out["cellX"] = engine::Mathf::TruncToInt(cell.x);
    out["cellY"] = engine::Mathf::TruncToInt(cell.y);
    return out;
}

// The undo history, oldest first: each record's kind and how many objects it holds (for an
// eraser stroke, the objects it erased).
engine::OrderedJson EditorUndoJson(const UIPageEditorPhone& page) {
    using UndoAction = UIPageEditorPhone::UndoAction;
    engine::OrderedJson out = engine::OrderedJson::array();
    size_t removes = 0;
    for (size_t k = 0; k < page.listAction.size(); ++k) {
        const UndoAction action = page.listAction[k];
        size_t objects = 0;
        if (action == UndoAction::Remove) {
            if (removes < page.listActionActorsSpriteData.size())
                objects = page.listActionActorsSpriteData[removes].size();
            ++removes;
        } else if (k < page.listActionActors.size()) {
            objects = page.listActionActors[k].size();
        }
        const char* kind = action == UndoAction::Draw              ? "Draw"
                           : action == UndoAction::Move            ? "Move"
                           : action == UndoAction::ChangeAttribute ? "ChangeAttribute"
                                                                   : "Remove";
        engine::OrderedJson record;
        record["kind"] = kind;
        record["objects"] = objects;
        out.push_back(std::move(record));
    }
    return out;
}

// The level cached by the last save, as the game reads it back; null when none is cached or
// the cache does not read.
engine::OrderedJson EditorSavedJson() {
    if (GameData::cacheMapData.empty()) return nullptr;
    const std::optional<MapData> saved = CommunityMapJson::Read(GameData::cacheMapData);
    if (!saved) return nullptr;
    engine::OrderedJson out;
    out["objects"] = saved->spriteDatas ? saved->spriteDatas->size() : 0;
    out["memoryCount"] = saved->memoryCount;
    out["topic"] = saved->topic;
    return out;
}

// The phone editor's surface: the live scene-model entries, the pen and the cell its tip marks,
// the grid, the zoom (camera cells), the memory-point count, the sprite chosen, the bar's slots
// (their sprites' names, "" when empty), the selected object, the undo history and the level
// saved; null outside the editor.
engine::OrderedJson EditorJson() {
    const UIRoot* root = UIRoot::GetInstance();
    const UIPageEditorPhone* page = root ? root->GetUiPageEditorPhone() : nullptr;
    if (!GameSetting::IS_OPEN_EDITOR || !page) return nullptr;
    engine::OrderedJson out;
    int objects = 0;
    if (const UIPageEditor* model = root->GetUIPageEditor()) {
        if (const auto* images = model->GetImages()) {
            for (const engine::Ref<engine::Image>& image : *images)
                if (image) ++objects;
        }
    }
    out["objects"] = objects;
    engine::OrderedJson pen;
    const engine::Image* image = page->imagePen.Get();
    const engine::Vector2 position =
        image ? UIUtils::GetPosition(image->GetGameObject()->GetRectTransform())
              : engine::Vector2{};
    const engine::Vector2 cell = page->GetCurGirdPos();
    pen["x"] = position.x;
    pen["y"] = position.y;
    pen["cellX"] = static_cast<int>(cell.x);
    pen["cellY"] = static_cast<int>(cell.y);
    pen["shown"] = image && image->GetGameObject()->ActiveInHierarchy();
    pen["eraser"] = page->IsSelectRemove();
    pen["down"] = page->isPenTowardDown;
    pen["left"] = page->isPenTowardLeft;
    out["pen"] = pen;
    const engine::Image* grid = page->imageGirds.Get();
    out["grid"] = grid && grid->GetGameObject()->ActiveInHierarchy();
    const CameraConreoller* camera = CameraConreoller::GetInstance();
    // Zoom steps are whole cells.
    out["zoom"] = camera ? static_cast<int>(std::lround(camera->GetCurGird())) : 0;
    out["memoryCount"] = page->GetMemoryCount();
    out["sprite"] = page->imageSelectSpriteName;
    engine::OrderedJson bar = engine::OrderedJson::array();
    for (const engine::Ref<engine::Image>& slot : page->imageItemDown) {
        const engine::Image* slotImage = slot.Get();
        bar.push_back(slotImage && slotImage->GetSprite() ? slotImage->GetSprite()->name : "");
    }
    out["bar"] = bar;
    out["topic"] = page->GetTopicIndex();
    out["playing"] = UIPageEditorPhone::IsPlayingFromEditor;
    out["selected"] = EditorSelectedJson(*page);
    out["undo"] = EditorUndoJson(*page);
    out["saved"] = EditorSavedJson();
    return out;
}

// The level was completed through an exit: a story level's completion handled, or a pack or
// community level's finish begun (its result page or upload), which leaves isSuccessed clear.
bool IsCompleted() {
    if (SuccessPoint::isSuccessed) return true;
    if (ActorManager::IsInstanceNull()) return false;
    for (const engine::Ref<Actor>& ref :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::SUCCESSPOINT)) {
        if (!ActorManager::IsLive(ref)) continue;
        const auto* exit = ref->GetAbility<SuccessPoint>(AbilityType::SUCCESSPOINT);
        if (exit && exit->IsFinishing()) return true;
    }
    return false;
}

engine::OrderedJson ActorCounts() {
    engine::OrderedJson out = engine::OrderedJson::object();
    // Asking an absent registry would make one.
    if (ActorManager::IsInstanceNull()) return out;
    ActorManager& registry = *ActorManager::GetInstance();
    for (int32_t i = 0; i <= ABILITY_TYPE_MAX; ++i) {
        const auto type = static_cast<AbilityType>(i);
        const char* name = AbilityTypeName(type);
        if (!name) continue;
        int count = 0;
        for (const engine::Ref<Actor>& ref : registry.GetAbilityActors(type)) {
            Actor* actor = ref.Get();
            if (actor && !actor->IsNullActor()) ++count;
        }
        if (count > 0) out[name] = count;
    }
    return out;
}

// Shown only inside (HIDEATINSIDE reversed) or solid only inside (COLLISIONINSIDE not reversed).
bool IsInsideOnly(const Actor& actor) {
    const auto* hide = actor.GetAbility<HideAtInside>(AbilityType::HIDEATINSIDE);
    const auto* solid = actor.GetAbility<CollisionInside>(AbilityType::COLLISIONINSIDE);
    return (hide && hide->GetIsReverse()) || (solid && !solid->GetIsReverse());
}

engine::OrderedJson Objects() {
    engine::OrderedJson out = engine::OrderedJson::array();
    if (ActorManager::IsInstanceNull()) return out;
    const ActorManager::ActorList* actors = ActorManager::GetInstance()->GetAllActors();
    if (!actors) return out;
    for (const engine::Ref<Actor>& ref : *actors) {
        if (!ActorManager::IsLive(ref)) continue;
        Actor& actor = *ref.Get();
        engine::OrderedJson abilities = engine::OrderedJson::array();
        if (const Actor::AbilityList* list = actor.GetAllAbilities()) {
            for (const auto& ability : *list) {
                const char* name = AbilityTypeName(ability->abilityType);
                abilities.push_back(name ? engine::OrderedJson(name) : engine::OrderedJson());
            }
        }
        const engine::Vector2 pos = UIUtils::GetPosition(actor.GetRectTransform());
        engine::OrderedJson object;
        object["name"] = actor.GetGameObject()->GetName();
        object["abilities"] = std::move(abilities);
        object["x"] = pos.x;
        object["y"] = pos.y;
        object["active"] = actor.GetGameObject()->ActiveSelf();
        object["insideOnly"] = IsInsideOnly(actor);
        out.push_back(std::move(object));
    }
    return out;
}

bool IsShown(const engine::GameObject* object) {
    return object && object->ActiveInHierarchy();
}

template <class T>
bool IsShown(const engine::Ref<T>& component) {
    return component && IsShown(component->GetGameObject());
}

// The board of the start scene as the player sees it; null while it is closed.
const char* BoardName(const UIPageMain& page) {
    if (!IsShown(page.imageNoticeAndLogin)) return nullptr;
    const engine::GameObject* loginPart =
        page.imageNoticeAndLogin->GetGameObject()->Find("ImageLoginBG");
    if (loginPart && !loginPart->ActiveSelf()) return "noticeBoard";
    for (const engine::Ref<engine::GameObject>* group :
         {&page.goImageLoginRiv, &page.goImageLoginKR, &page.goImageLoginGP,
          &page.goImageLoginIosIn, &page.goImageLoginIosOut}) {
        if (IsShown(group->Get())) return "loginBoard";
    }
    return "offlineBoard";
}

// The world scene's page, or null outside that scene.
const UIPageWorld* WorldPage() {
    const engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    const engine::Scene* scene = scenes.ActiveScene();
    if (!scene || scenes.ActiveSceneIndex() != SceneHelper::SCENE_WORLD) return nullptr;
    for (const engine::GameObject* root : scene->Roots()) {
        if (const auto* page = root->GetComponentInChildren<UIPageWorld>(true)) return page;
    }
    return nullptr;
}

// The first object named `name` at or below `object`, depth first.
const engine::GameObject* FindBelow(const engine::GameObject* object, std::string_view name) {
    if (object->GetName() == name) return object;
    for (int i = 0; i < object->ChildCount(); ++i) {
        if (const engine::GameObject* found = FindBelow(object->GetChild(i), name)) return found;
    }
    return nullptr;
}

engine::OrderedJson WorldJson() {
    const UIPageWorld* page = WorldPage();
    if (!page) return nullptr;
    const int curLevel = UIPageWorld::GetWorldCurLevel();
    engine::OrderedJson out;
    out["curLevel"] = curLevel;
    out["mapID"] = curLevel + 1;
    out["selected"] = page->isSelectedLevel;
    out["back"] = IsShown(FindBelow(page->GetGameObject(), "ButtonBack"));
    return out;
}

engine::OrderedJson ProgressJson() {
    engine::OrderedJson out;
    out["curLevel"] = GameData::curLevel;
    out["isFinishAllTutorial"] = GameData::isFinishAllTutorial;
    out["isForbidAutoEnterLevel"] = GameData::isForbidAutoEnterLevel;
    // Each chapter pack's progress counter and best times ("#0.00" seconds, "" for none, as the
    // result page shows them).
    const std::array<const int*, 9> counters = {
        &GameData::curLevelDLC1, &GameData::curLevelDLC2, &GameData::curLevelDLC3,
        &GameData::curLevelDLC4, &GameData::curLevelDLC5, &GameData::curLevelDLC6,
        &GameData::curLevelDLC7, &GameData::curLevelDLC8, &GameData::curLevelDLC9};
    engine::OrderedJson packs = engine::OrderedJson::array();
    for (int pack = 1; pack <= 9; ++pack) {
        engine::OrderedJson records = engine::OrderedJson::array();
        if (const GameData::DLCTimeRecord* times = GameData::GetDLCTimeRecord(pack)) {
            for (const float time : *times) {
                char text[32] = "";
                if (time > 0.0f) std::snprintf(text, sizeof text, "%.2f", time);
                records.push_back(std::string(text));
            }
        }
        packs.push_back({{"level", *counters[pack - 1]}, {"records", std::move(records)}});
    }
    out["packs"] = std::move(packs);
    return out;
}

// The tutorial's step, the ability tutorials' step index (both null without a controller),
// whether every tutorial is done, and the level page's speech dialog (null while none shows).
engine::OrderedJson TutorialJson() {
    const TutorialController* tutorial = TutorialController::GetInstance();
    engine::OrderedJson out;
    out["type"] =
        tutorial
            ? engine::OrderedJson(std::string(TutorialTypeName(tutorial->GetCurTutorialType())))
            : engine::OrderedJson(nullptr);
    out["index"] = tutorial ? engine::OrderedJson(tutorial->GetIndexOfTutorial())
                            : engine::OrderedJson(nullptr);
    out["finished"] = GameData::isFinishAllTutorial;
    const UIPageScene* page = GameController::GetUIPageScene();
    out["dialog"] = page && page->GetIsShowDialogText() ? engine::OrderedJson(page->GetDialogText())
                                                        : engine::OrderedJson(nullptr);
    return out;
}

// In a level: whether the player is inside the home, whether its gallery shows, and the chapter
// video started last (null before any); null outside a level.
engine::OrderedJson HomeJson() {
    const UIPageScene* page = GameController::GetUIPageScene();
    if (!page) return nullptr;
    engine::OrderedJson out;
    out["inside"] = page->IsInHomeInside();
    UIRoot* root = UIRoot::GetInstance();
    const UIPageHomeInside* home = root ? root->GetPage<UIPageHomeInside>() : nullptr;
    out["gallery"] = home && home->IsShowingCG();
    const VideoController* videos = VideoController::GetInstance();
    out["lastVideo"] = videos && !videos->GetPlayedVideos().empty()
                           ? engine::OrderedJson(videos->GetPlayedVideos().back())
                           : engine::OrderedJson(nullptr);
    return out;
}

// What the start scene shows on top: the other pages over the main page, its panels over the
// board, the board over the menu; "world" in the world scene; null elsewhere.
engine::OrderedJson PageName() {
    const UIRootMain* root = UIRootMain::GetInstance();
    const UIPageMain* page = root ? root->GetPage<UIPageMain>() : nullptr;
    if (!page) return WorldPage() ? engine::OrderedJson("world") : engine::OrderedJson();
    if (IsShown(page->uiPageUGC)) return "community";
    if (IsShown(page->uiPageSettingPhone)) return "settings";
    if (IsShown(page->imageAntiAddictionRegister)) return "registration";
    if (IsShown(page->imageChooseHead)) return "headChoice";
    if (IsShown(page->imageGameStartNotice)) return "gameStartNotice";
    if (IsShown(page->imageWaitUGC)) return "waitUGC";
    if (IsShown(page->imageTutorial)) return "tutorialList";
    if (const char* board = BoardName(*page)) return board;
    if (IsShown(page->imageAgainstTouch)) return "blocked";
    return "menu";
}

const char* LoadTypeName(CommonLoadType type) {
    switch (type) {
        case CommonLoadType::Null:
            return "Null";
        case CommonLoadType::Panel:
            return "Panel";
        case CommonLoadType::Login:
            return "Login";
        case CommonLoadType::UpLoadMap:
            return "UpLoadMap";
        case CommonLoadType::LoadMap:
            return "LoadMap";
        case CommonLoadType::MapDetail:
            return "MapDetail";
        case CommonLoadType::UGCTopItemRefresh:
            return "UGCTopItemRefresh";
        case CommonLoadType::SupportInGame:
            return "SupportInGame";
        case CommonLoadType::CollectInGame:
            return "CollectInGame";
        case CommonLoadType::SupportComment:
            return "SupportComment";
        case CommonLoadType::BuyTheme:
            return "BuyTheme";
        case CommonLoadType::BuySkin:
            return "BuySkin";
        case CommonLoadType::BUY_ITEM:
            return "BUY_ITEM";
        case CommonLoadType::UNUPLOAD_IN_SCENE:
            return "UNUPLOAD_IN_SCENE";
        case CommonLoadType::UPLOADED_IN_SCENE:
            return "UPLOADED_IN_SCENE";
        case CommonLoadType::FINISH_STAGE:
            return "FINISH_STAGE";
        case CommonLoadType::PLAYER_INFO:
            return "PLAYER_INFO";
        case CommonLoadType::FOLLOW_PLAYER:
            return "FOLLOW_PLAYER";
        case CommonLoadType::FIND_PLAYER:
            return "FIND_PLAYER";
        case CommonLoadType::LOAD_RANK:
            return "LOAD_RANK";
        case CommonLoadType::MY_STAGE_LIST:
            return "MY_STAGE_LIST";
        case CommonLoadType::LOAD_MORE_STAGELIST:
            return "LOAD_MORE_STAGELIST";
        case CommonLoadType::DELETE_MYSTAGE:
            return "DELETE_MYSTAGE";
        case CommonLoadType::GET_MYTAG:
            return "GET_MYTAG";
        case CommonLoadType::SET_TAG:
            return "SET_TAG";
        case CommonLoadType::ANTI_ADDICTION_REGISTER:
            return "ANTI_ADDICTION_REGISTER";
        case CommonLoadType::MODIFY_USERINFO:
            return "MODIFY_USERINFO";
        case CommonLoadType::QUIT_GAME:
            return "QUIT_GAME";
    }
    return "?";
}

// The main page's waiting panel: its owner and what it shows. "hidden"; "loading" while the
// slider creeps; "finished" with the slider full; "failed" when the creep stopped short;
// "message" as a message panel (no slider). The close button and the text as shown.
engine::OrderedJson PanelJson(const CommonLoading* panel) {
    if (!panel) return nullptr;
    engine::OrderedJson out;
    out["type"] = LoadTypeName(panel->GetCurLoadType());
    const engine::Slider* slider = panel->sliderProcess.Get();
    const char* state = "message";
    if (!IsShown(panel->GetGameObject()))
        state = "hidden";
    else if (panel->isLoading)
        state = "loading";
    else if (slider && slider->GetGameObject()->ActiveSelf())
        state = slider->GetValue() >= 1.0f ? "finished" : "failed";
    out["state"] = state;
    out["closeButton"] = IsShown(panel->btnCloseCommonLoading);
    out["text"] = panel->textContent ? panel->textContent->GetText() : std::string();
    return out;
}

int ShownSlots(const std::vector<engine::Ref<MapCoverBG>>& slots, const MapCoverBG* templ) {
    // The list holds its template first once it has been laid out.
    int count = templ && templ->GetGameObject()->ActiveSelf() ? 1 : 0;
    for (const engine::Ref<MapCoverBG>& slot : slots)
        if (slot && slot.Get() != templ && slot->GetGameObject()->ActiveSelf()) ++count;
    return count;
}

template <class T>
int ShownCovers(const T& covers) {
    int count = 0;
    for (const auto& cover : covers)
        if (cover && cover->GetGameObject()->ActiveSelf()) ++count;
    return count;
}

// The covers the selected top tab shows: the big and little recommended ones, the rank's ten,
// or the grid of tabs 2 to 5.
int ShownTabCovers(const UIPageUGC& page) {
    switch (page.indexOfTopItems) {
        case 0:
            return ShownCovers(page.mapCoverBigRecommond) +
                   ShownSlots(page.listMapCoverBgLittleRecommond,
                              page.mapCoverBGLittleRecommond.Get());
        case 1:
            return ShownCovers(page.mapCoverRankTopTen);
        case 2:
            return ShownSlots(page.listMapCoverBgFollowed, page.mapCoverBGFollowed.Get());
        case 3:
            return ShownSlots(page.listMapCoverBgCollection, page.mapCoverBGCollection.Get());
        case 4:
            return ShownSlots(page.listMapCoverBgHistory, page.mapCoverBGHistory.Get());
        case 5:
            return ShownSlots(page.listMapCoverBgAllMap, page.mapCoverBGAllMap.Get());
        default:
            return 0;
    }
}

// The order the all-levels tab shows, by its request name ("" for the first view and random).
const char* AllMapOrder(int orderType) {
    switch (orderType) {
        case 1:
            return "time_publish";
        case 2:
            return "played";
        case 3:
            return "support";
        default:
            return "";
    }
}

// The my-levels dialog: null while closed; else the levels shown on each tab, the current tab
// ("published" or "drafts") and whether delete mode is on.
engine::OrderedJson MyLevelsJson(const UIPageUGC& page) {
    if (!IsShown(page.imageMyMap.Get())) return nullptr;
    engine::OrderedJson out;
    out["published"] = page.CountShownMyMaps(true);
    out["drafts"] = page.CountShownMyMaps(false);
    out["tab"] = page.IsMyMapUploadedTab() ? "published" : "drafts";
    out["deleteMode"] = page.IsMyMapDeleteMode();
    return out;
}

// The search dialog: null while closed; else the text it shows and whether it shows its failure.
engine::OrderedJson SearchJson(const UIPageUGC& page) {
    if (!IsShown(page.imageSearch.Get())) return nullptr;
    engine::OrderedJson out;
    out["text"] = page.textSearch ? page.textSearch->GetText() : std::string();
    out["failed"] = IsShown(page.imageSearchFail ? page.imageSearchFail->GetGameObject() : nullptr);
    return out;
}

// The gift page of the scene (the start scene's first): null without one; else whether its gift
// panel shows and the cost its confirmation dialog shows (null while the dialog is closed or the
// gift has no price).
engine::OrderedJson GiftJson() {
    const UIRootMain* mainRoot = UIRootMain::GetInstance();
    const UIRoot* root = UIRoot::GetInstance();
    const UIPageSendGiftAndShop* page = mainRoot ? mainRoot->GetPage<UIPageSendGiftAndShop>()
                                        : root   ? root->GetPage<UIPageSendGiftAndShop>()
                                                 : nullptr;
    if (!page) return nullptr;
    engine::OrderedJson out;
    out["panel"] = page->IsShowing() && page->IsShowingSendGift();
    const std::optional<int> cost = page->GetSendGiftCost();
    if (page->IsShowing() && page->IsShowingSendGiftDialog() && cost)
        out["cost"] = *cost;
    else
        out["cost"] = nullptr;
    return out;
}

// The profile dialogs: null while neither shows; else whether the own profile shows, the uid the
// other-player dialog shows (0 while closed), its follow button ("cancel" or "add" by its
// picture; null while hidden or closed) and fan count, and the own name, gender and country.
engine::OrderedJson ProfileJson(const UIPageUGC& page) {
    const bool isOwn = IsShown(page.imageMyInfo.Get());
    const bool isOther = IsShown(page.imageOtherUserInfo.Get());
    if (!isOwn && !isOther) return nullptr;
    const auto text = [](const engine::Ref<engine::Text>& shown) {
        return shown ? shown->GetText() : std::string();
    };
    engine::OrderedJson out;
    out["own"] = isOwn;
    out["other"] = isOther ? page.GetOtherUserInfoUid() : 0;
    out["follow"] = nullptr;
    const engine::Button* follow = page.buttonFollowOtherUser.Get();
    if (isOther && follow && follow->GetGameObject()->ActiveSelf()) {
        const auto* image = follow->GetGameObject()->GetComponent<engine::Image>();
        const std::string sprite =
            image && image->GetSprite() ? image->GetSprite()->name : std::string();
        out["follow"] = sprite.find("cancel") != std::string::npos ? "cancel" : "add";
    }
    out["fans"] = isOther ? engine::OrderedJson(text(page.textOtherUserInfoFansCount))
                          : engine::OrderedJson(nullptr);
    out["name"] = text(page.textMyInfoName);
    out["gender"] = text(page.textMyInfoGender);
    out["country"] = text(page.textMyInfoPlace);
    return out;
}

// The friends dialog: null while closed; else the player rows the followed tab shows, the
// friends' rows, the followed news rows shown, the friends' news rows and the current tab.
engine::OrderedJson FriendsJson(const UIPageUGC& page) {
    if (!IsShown(page.imageMyFriends.Get())) return nullptr;
    const auto rows = [](const auto& list) { return list ? static_cast<int>(list->size()) : 0; };
    engine::OrderedJson out;
    out["followed"] = page.CountShownFriendRows(true);
    out["friends"] = rows(page.listFriendInfo_Friends);
    out["news"] = page.CountShownFriendMessages(true);
    out["friendsNews"] = rows(page.listFriendMessage_Friends);
    out["tab"] = page.IsMyFriendsFollowedTab() ? "followed" : "friends";
    return out;
}

// The notice dialog and its red tips, given while it is closed too (the tips are lit by their
// flags and the button's shows on the menu): whether it shows, its tab, the rows the gift tab
// shows, the rows of the reply and like tabs, the notice button's and the tabs' tips, and the
// achievements granted so far by type number.
engine::OrderedJson NoticesJson(const UIPageUGC& page) {
    // A tip is lit by its own flag, whether or not its dialog shows now.
    const auto isTipShown = [](const engine::Ref<engine::Image>& tip) {
        return tip && tip->GetGameObject()->ActiveSelf();
    };
    engine::OrderedJson out;
    out["open"] = IsShown(page.imageNotice.Get());
    out["tab"] = page.GetNoticeTab();
    out["gift"] = UIPageUGC::CountShownNotices(page.listNoticeGift);
    out["reply"] = page.listNoticeComment.size();
    out["like"] = page.listNoticeSupport.size();
    out["red"] = isTipShown(page.imageNoticeRedTip);
    out["redGift"] = isTipShown(page.imageNoticeGiftRedTip);
    out["redReply"] = isTipShown(page.imageNoticeCommentRedTip);
    out["redLike"] = isTipShown(page.imageNoticeSupportRedTip);
    engine::OrderedJson granted = engine::OrderedJson::array();
    for (size_t i = 0; i < GameData::isAchievemented.size(); ++i)
        if (GameData::isAchievemented[i]) granted.push_back(i);
    out["achievements"] = std::move(granted);
    return out;
}

// The mail dialog and the unread mail: whether it shows, the rows of the latest reply and the
// unread ones among them, the mail button's tip, and the open mail as the pane shows it (its
// title, star, collected state and the collect button's caption, empty while the button is
// hidden; null before a mail was opened).
engine::OrderedJson MailJson(const UIPageUGC& page) {
    engine::OrderedJson out;
    out["open"] = IsShown(page.imageEmail.Get());
    out["rows"] = page.CountEmails();
    out["unread"] = page.CountUnreadEmails();
    out["red"] = page.imageEmailRedTip && page.imageEmailRedTip->GetGameObject()->ActiveSelf();
    const std::optional<UIPageUGC::ShownEmail> shown = page.GetShownEmail();
    out["current"] = shown ? engine::OrderedJson(shown->title) : engine::OrderedJson(nullptr);
    out["star"] = shown ? engine::OrderedJson(shown->isStar) : engine::OrderedJson(nullptr);
    out["collected"] = shown ? engine::OrderedJson(shown->isGot) : engine::OrderedJson(nullptr);
    out["reward"] = shown ? engine::OrderedJson(shown->reward) : engine::OrderedJson(nullptr);
    return out;
}

// The player rank boards: null unless they show; else the rows each board shows and the own
// ranks as shown.
engine::OrderedJson RanksJson(const UIPageUGC& page) {
    if (!IsShown(page.panelPlayerRank.Get())) return nullptr;
    const auto text = [](const engine::Ref<engine::Text>& part) {
        return part ? part->GetText() : std::string();
    };
    engine::OrderedJson out;
    out["rich"] = UIPageUGC::CountShownRankRows(page.contentRichRank.Get());
    out["score"] = UIPageUGC::CountShownRankRows(page.contentScoreRank.Get());
    out["myRich"] = text(page.textMyRichRank);
    out["myScore"] = text(page.textMyScoreRank);
    return out;
}

// The start scene's real-name registration: whether its panel shows, and whether the player is
// registered. What was typed into it is never given.
engine::OrderedJson RealNameJson() {
    const UIRootMain* root = UIRootMain::GetInstance();
    const UIPageMain* page = root ? root->GetPage<UIPageMain>() : nullptr;
    if (!page) return nullptr;
    engine::OrderedJson out;
    out["shown"] = IsShown(page->imageAntiAddictionRegister);
    out["registered"] = !GameData::antiAddictionID.empty();
    return out;
}

// The start scene's community page: whether it shows, its tab, the covers of the tab, its caches,
// the paged order's end, the detail dialog (its level's sid, 0 while closed), the givers shown,
// the main page's waiting panel, the my-levels and search dialogs. The played level and the
// community play flag are kept across scenes, so they are given in a community level as well (the
// page's fields null there); null elsewhere.
engine::OrderedJson CommunityJson() {
    const UIRootMain* root = UIRootMain::GetInstance();
    const UIPageMain* main = root ? root->GetPage<UIPageMain>() : nullptr;
    const UIPageUGC* page = main ? main->uiPageUGC.Get() : nullptr;
    if (!page && !NetworkController::IsPlayingNetworkMap()) return nullptr;
    engine::OrderedJson out;
    if (page) {
        out["page"] = IsShown(page->GetGameObject());
        out["tab"] = page->indexOfTopItems;
        out["slots"] = ShownTabCovers(*page);
        out["caches"] = {{"time_publish", page->allMapInfos_Time.size()},
                         {"played", page->allMapInfos_Played.size()},
                         {"support", page->allMapInfos_Support.size()},
                         {"reward", page->allMapInfos_Reward.size()},
                         {"random", page->allMapInfos_Random.size()},
                         {"big", page->allMapInfos_BigRecommond.size()},
                         {"small", page->allMapInfos_LittleRecommond.size()}};
        out["endReached"] = page->IsEndReached(AllMapOrder(page->curOrderType));
        const MapInfo* shown = page->GetShownMapInfo();
        const bool isDetailShown = shown && IsShown(page->imageMapInfo.Get());
        out["detail"] = isDetailShown ? shown->sid : 0;
        out["detailTab"] = isDetailShown ? page->indexOfMapInfoRight : -1;
        out["givers"] = isDetailShown ? ShownCovers(page->listMapInfoPaidHeadImages) : 0;
        out["panel"] = PanelJson(main->commonLoading.Get());
        // The detail's comment and best-time rows shown, and the comment answered by the last
        // one written (0: a plain comment).
        out["comments"] = isDetailShown ? ShownCovers(page->listMapInfoComments) : 0;
        out["records"] = isDetailShown ? ShownCovers(page->imageMapinfoRanks) : 0;
        out["at_cid"] = page->at_cid;
        out["myLevels"] = MyLevelsJson(*page);
        out["search"] = SearchJson(*page);
        out["profile"] = ProfileJson(*page);
        out["friends"] = FriendsJson(*page);
        out["notices"] = NoticesJson(*page);
        out["mail"] = MailJson(*page);
        out["ranks"] = RanksJson(*page);
    } else {
        for (const char* key :
             {"page", "tab", "slots", "caches", "endReached", "detail", "detailTab", "givers",
              "panel", "comments", "records", "at_cid", "myLevels", "search", "profile", "friends",
              "notices", "mail", "ranks"})
            out[key] = nullptr;
    }
    out["playedSid"] = UIPageUGC::PlayedSid;
    out["isPlayNetworkMap"] = NetworkController::IsPlayingNetworkMap();
    return out;
}

// The game scene's community result board: whether it shows, its time and best time as shown;
// null outside the game scene.
engine::OrderedJson ResultJson() {
    const UIRoot* root = UIRoot::GetInstance();
    const UIPageUGCInGame* page = root ? root->GetPage<UIPageUGCInGame>() : nullptr;
    if (!page) return nullptr;
    const auto text = [](const engine::Ref<engine::Text>& part) {
        return part ? part->GetText() : std::string();
    };
    engine::OrderedJson out;
    out["shown"] = page->IsShowingSuccess();
    out["time"] = text(page->textTime);
    out["record"] = text(page->textRecord);
    return out;
}

// The start scene's settings page: whether it shows, its delete confirmation and its message
// box's text (null while hidden), with the language and the music volume as set; null outside
// the start scene.
engine::OrderedJson SettingsJson() {
    const UIRootMain* root = UIRootMain::GetInstance();
    const UIPageSettingPhone* page = root ? root->GetPage<UIPageSettingPhone>() : nullptr;
    if (!page) return nullptr;
    engine::OrderedJson out;
    out["shown"] = page->IsShowing();
    out["deleteConfirm"] = page->IsDeleteConfirmShown();
    out["language"] = GameData::languageIndex;
    out["musicVol"] = GameData::musicVol;
    out["tip"] = page->IsSettingTipShown() ? engine::OrderedJson(page->GetSettingTip())
                                           : engine::OrderedJson(nullptr);
    return out;
}

// The game scene's coin-props page: whether it shows, the coins it shows and the count of its
// prop the level page shows; the pack result page: whether it shows, its level, time and record
// texts. Null outside the game scene.
engine::OrderedJson QuickBuyJson() {
    const UIRoot* root = UIRoot::GetInstance();
    const UIPageQuickBuyProps* page = root ? root->GetPage<UIPageQuickBuyProps>() : nullptr;
    if (!page) return nullptr;
    engine::OrderedJson out;
    out["shown"] = page->IsShowing();
    out["coins"] = page->textMyCoinCount ? page->textMyCoinCount->GetText() : std::string();
    const UIPageScene* scene = root->GetPage<UIPageScene>();
    const engine::Ref<engine::Text>* held = nullptr;
    if (scene && page->GetCurPropsType() == PropsType::CHECKPOINT)
        held = &scene->textCheckPointCount;
    if (scene && page->GetCurPropsType() == PropsType::SOULTIP) held = &scene->textSoulTipCount;
    out["held"] = held && *held ? engine::OrderedJson((*held)->GetText()) : engine::OrderedJson();
    return out;
}
engine::OrderedJson DLCResultJson() {
    const UIRoot* root = UIRoot::GetInstance();
    const UIPageDLCSuccess* page = root ? root->GetPage<UIPageDLCSuccess>() : nullptr;
    if (!page) return nullptr;
    const auto text = [](const engine::Ref<engine::Text>& part) {
        return part ? part->GetText() : std::string();
    };
    engine::OrderedJson out;
    out["shown"] = page->IsShowing();
    out["level"] = text(page->textDLCLevel);
    out["time"] = text(page->textTime);
    out["record"] = text(page->textRecord);
    return out;
}

}  // namespace

std::string StateDump::ClassNameOf(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop the qualifiers before the class itself, leaving those inside template arguments.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

engine::OrderedJson StateDump::Make(int64_t frames) {
    const GameController* controller = GameController::GetInstance();
    engine::OrderedJson dump;
    dump["frame"] = frames;
    dump["scene"] = engine::Engine::Current().Scenes().ActiveSceneIndex();
    dump["trail"] = SceneTrail::Text();
    dump["page"] = PageName();
    dump["world"] = WorldJson();
    dump["mapID"] = MapID();
    dump["state"] = controller ? StateName(controller->GetStateMachine()) : nullptr;
    dump["inside"] = GameController::IsInside();
    dump["player"] = PlayerJson(controller);
    dump["camera"] = CameraJson();
    dump["actors"] = ActorCounts();
    dump["completed"] = IsCompleted();
    dump["skin"] = GameData::indexOfPlayer;
    dump["progress"] = ProgressJson();
    // Accounts: who the run is logged in as (0 before a login), and the kind of account bound.
    dump["account"] = {{"uid", UserInfo::uid}, {"bindType", static_cast<int>(GameData::bindType)}};
    dump["tutorial"] = TutorialJson();
    dump["home"] = HomeJson();
    dump["objects"] = Objects();
    dump["editor"] = EditorJson();
    // The editor's save road: the id the server gave the edited level (0 without the editor or
    // before a save), and whether a level waits in the device cache for its upload.
    {
        const UIRoot* root = UIRoot::GetInstance();
        const UIPageEditorPhone* editor = root ? root->GetUiPageEditorPhone() : nullptr;
        dump["editorSave"] = {{"sid", editor ? editor->saveMapSid : 0},
                              {"cached", !GameData::cacheMapData.empty()}};
    }
    dump["community"] = CommunityJson();
    dump["result"] = ResultJson();
    dump["settings"] = SettingsJson();
    dump["quickBuy"] = QuickBuyJson();
    dump["dlcResult"] = DLCResultJson();
    dump["gift"] = GiftJson();
    dump["realName"] = RealNameJson();
    // The map the next game scene opens (the pack hubs' fix-up shows here), and the music track
    // playing (null for none).
    dump["nextMapID"] = SceneHelper::GetNextMapID();
    {
        const AudioController* audio = AudioController::GetInstance();
        const std::optional<MusicType> music = audio ? audio->GetCurMusic() : std::nullopt;
        dump["music"] =
            music ? engine::OrderedJson(std::string(MUSIC_TYPE_NAMES[static_cast<size_t>(*music)]))
                  : engine::OrderedJson(nullptr);
    }
    return dump;
}

bool StateDump::CheckFolder(const std::filesystem::path& file, std::string* error) {
    return engine::Files::CheckOutputFolder(file, error);
}

bool StateDump::Write(const std::filesystem::path& file, const engine::OrderedJson& dump,
                      std::string* error) {
    return engine::Files::WriteOutput(file, engine::DumpOrderedJson(dump, 2) + "\n", error);
}

}  // namespace twofold
