// Test play: the level as drawn turns into a running level on the spot, and stopping puts every
// object back where it stood when the test began.
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/content/AbilityType.h"
#include "game/content/ButtonType.h"
#include "game/content/GameDataController.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Eagle.h"
#include "game/objects/Pushable.h"
#include "game/player/CameraConreoller.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WaitTips.h"

namespace twofold {

namespace {

// Far past the editor's corner: the camera clamps it to the level's start corner.
constexpr engine::Vector2 EDITOR_CORNER{10000.0f, 10000.0f};

// The objects a level needs before it can be played, with the line naming each when missing.
constexpr AbilityType REQUIRED_OBJECTS[] = {AbilityType::EAGLE, AbilityType::PORTAL,
                                            AbilityType::OBJECTINSIDE, AbilityType::OBJECTSUCCESS};
// Entry k holds the line for entry k of REQUIRED_OBJECTS, so the two arrays must be extended and
// reordered together.
constexpr int MISSING_OBJECT_LINES[] = {
    UIPageEditorPhone::TEXT_PLAY_NO_EAGLE, UIPageEditorPhone::TEXT_PLAY_NO_PORTAL,
    UIPageEditorPhone::TEXT_PLAY_NO_KEY, UIPageEditorPhone::TEXT_PLAY_NO_PIECE};
// This catches a differing length only; two swapped entries would still compile and name the wrong
// object.
static_assert(std::size(REQUIRED_OBJECTS) == std::size(MISSING_OBJECT_LINES));

// An ability list can hold entries that are no longer live, so a non-empty list does not prove the
// object exists; each entry is tested until one passes.
bool HasLive(AbilityType type) {
    for (const engine::Ref<Actor>& entry : ActorManager::GetInstance()->GetAbilityActors(type))
        if (ActorManager::IsLive(entry)) return true;
    return false;
}

// With several live actors the first in list order wins. The result is null when there is none, so
// callers must check it.
Actor* FirstLive(AbilityType type) {
    for (const engine::Ref<Actor>& entry : ActorManager::GetInstance()->GetAbilityActors(type))
        if (ActorManager::IsLive(entry)) return entry.Get();
    return nullptr;
}

// The eagle back on its perch as drawn, whatever it did during the test.
void ResetEagle() {
    Actor* actor = FirstLive(AbilityType::EAGLE);
    if (!actor) return;
    if (auto* animation = actor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION)) {
        // The stop event is cleared before the stop, so that a handler left from the test is gone
        // when the animation ends.
        animation->ClearStopEvent();
        animation->StopAnimation();
    }
    actor->GetGameObject()->SetActive(true);
    // The sprite is set after the animation has been stopped, since a running one could replace it
    // with its next frame.
    actor->SetSprite(AtlasTpye::SCENE, "eg_01");
    if (auto* eagle = actor->GetAbility<Eagle>(AbilityType::EAGLE)) {
        eagle->SetIsDisappeared(false);
        eagle->SetIsCanAppear(false);
    }
}

}  // namespace

// Builds one tip from a lead text and the missing objects' lines, joined by commas. With a live
// eagle and portal but neither of the other two, the tip ends in the key line, a comma and the
// piece line. The lead text is returned even when nothing is missing, so callers must go by
// isMissing and not by an empty string.
std::string UIPageEditorPhone::GetMissingObjectsTip(bool& isMissing) {
    std::string tip = GameString::GetString(TEXT_PLAY_MISSING);
    std::string missing;
    for (size_t k = 0; k < std::size(REQUIRED_OBJECTS); ++k) {
        if (HasLive(REQUIRED_OBJECTS[k])) continue;
        if (!missing.empty()) missing += ",";
        const int line = MISSING_OBJECT_LINES[k];
        missing += GameString::GetString(line);
    }
    isMissing = !missing.empty();
    return tip + missing;
}

void UIPageEditorPhone::ShowLevelWaitTip(const std::string& text) {
    UIPageScene* scene = GameController::GetUIPageScene();
    if (WaitTips* tips = scene ? scene->waitTips.Get() : nullptr) tips->ShowWaitTip(text, true);
}

// All refusals come before the first change, so a refused test leaves the editor as it was. After
// that the order is: take the memory count, start the game, swap the editor's controls for the
// stop button, save the scene and set up the level's buttons.
void UIPageEditorPhone::Play() {
    // A stroke or a move still held would go on drawing into the running level.
    if (!isRealseDrawMove || !isRealseSelectMove) return;
    bool isMissing = false;
    const std::string tip = GetMissingObjectsTip(isMissing);
    if (isMissing && !GameSetting::IS_UGC_ALWAYS_CAN_PLAY) {
        ShowLevelWaitTip(tip);
        return;
    }
    GameController* controller = GameController::GetInstance();
    if (!controller) return;
    // The count shown is what the level allows; the last test play's count-down starts over.
    memoryCount = GetMemoryCount();
    // Set before the start, so that code run by TryGameStart already sees a test play.
    IsPlayingFromEditor = true;
    controller->TryGameStart();
    HideAllEditorThings();
    ShowStopPlayButton();
    ClearAllSelectAttribute();
    GameDataController* data = GameDataController::GetInstance();
    data->SaveScene("");
    UIPageScene* scene = GameController::GetUIPageScene();
    // The game is already running here; without a scene page only the button setup is skipped.
    if (!scene) return;
    scene->HideButton(ButtonType::Button_Pause);
    scene->HideButton(ButtonType::Button_AD);
    if (!data->IsCanReadScene()) {
        scene->ShowButton(ButtonType::Button_ReadScene);
        scene->SetButtonDisable(ButtonType::Button_ReadScene);
    }
}

// Works on the page registered in UIRoot. The playing flag is cleared before the null checks, so
// it does not stay set when the page or the controller is missing.
void UIPageEditorPhone::StopPlay() {
    if (UIPageUGCInGame::GetIsPublishPlay()) UIPageUGCInGame::SetIsPublishPlay(false);
    UIRoot* root = UIRoot::GetInstance();
    UIPageEditorPhone* page = root ? root->GetPage<UIPageEditorPhone>() : nullptr;
    if (page && UIPageUGCInGame::GetIsPublishPlaySuccess()) page->ShowSaveMap();
    IsPlayingFromEditor = false;
    GameController* controller = GameController::GetInstance();
    if (!page || !controller) return;
    page->StopPlayOnPage(*controller);
}

void UIPageEditorPhone::StopPlayOnPage(GameController& controller) {
    controller.TryGameIdle();
    ShowAllEditorThings();
    CameraConreoller* camera = CameraConreoller::GetInstance();
    if (camera) camera->SetGameViewGird();
    // The level returns to the outside world before the scene is read back, which the world
    // button's sprite at the end relies on.
    if (GameController::IsInside()) controller.TryChangeToOutsideWorld();
    HideStopPlayButton();
    if (isShowNameHelps) HideNameHelp();
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::PUSHABLE)) {
        if (!ActorManager::IsLive(entry)) continue;
        // Pushes end before the read below, so that none goes on moving a box that has just been
        // put back.
        if (auto* box = entry->GetAbility<Pushable>(AbilityType::PUSHABLE)) box->StopPush();
    }
    GameDataController::GetInstance()->ReadAllAtBlackScreen(true);
    controller.DestroyPlayer();
    ResetEagle();
    if (camera) {
        camera->SetPosition(EDITOR_CORNER, true);
        // The slider follows the camera's new place. It is set without notifying, so its own
        // listener does not answer by moving the camera again.
        if (engine::Slider* slider = GetCameraViewSlider())
            slider->SetValueWithoutNotify(camera->GetCurGird());
    }
    ActorManager* actors = ActorManager::GetInstance();
    for (AbilityType type :
         {AbilityType::SWITCH, AbilityType::TRIGGER, AbilityType::PRESSSWITCHBASE}) {
        for (const engine::Ref<Actor>& entry : actors->GetAbilityActors(type)) {
            if (!ActorManager::IsLive(entry)) continue;
            // An actor that is both a switch and a press switch gets no label in this pass; the
            // PRESSSWITCHBASE pass labels the bases.
            if (type == AbilityType::SWITCH && entry->IsExistAbility(AbilityType::PRESSSWITCH))
                continue;
            ShowSwitchTriggerID(entry.Get());
        }
    }
    if (UIPageScene* scene = GameController::GetUIPageScene()) {
        scene->HideEventBG();
        scene->HideAllButton();
    }
    SetButtonSprite("ButtonChangeWorld", "world_change_btn");
}

}  // namespace twofold
