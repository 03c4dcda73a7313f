#include "game/story/StroyController.h"

#include "game/content/AbilityType.h"
#include "game/content/ButtonType.h"
#include "game/content/GameString.h"
#include "game/content/TutorialType.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Pickable.h"
#include "game/player/CameraConreoller.h"
#include "game/player/Player.h"
#include "game/story/TutorialController.h"

namespace twofold {

namespace {

// Where the question and surprise bubbles sit under the player's rectangle.
constexpr engine::Vector2 BUBBLE_OVER_PLAYER{0.0f, 35.0f};

constexpr engine::Vector2 LEFT{-1.0f, 0.0f};
constexpr engine::Vector2 RIGHT{1.0f, 0.0f};

// Scene 4's timeline, s of scene clock: looks left, runs right, looks left again, the two tips,
// then the camera pans over the level until the end.
constexpr float SCENE4_LOOK_LEFT_UNTIL = 0.8f;
constexpr float SCENE4_RUN_UNTIL = 1.8f;
constexpr float SCENE4_TIPS_AFTER = 2.0f;
constexpr float SCENE4_PAN_AFTER = 4.0f;
constexpr float SCENE4_END_AFTER = 6.8f;
constexpr int LINE_FIRST_LEVEL = 26;
constexpr int LINE_FIND_PIECE = 27;

// Scene 7's timeline, s of scene clock: the eagle's call and the surprise, then the end.
constexpr float SCENE7_EAGLE_AFTER = 1.0f;
constexpr float SCENE7_END_AFTER = 3.0f;

}  // namespace

// ---- the record of calls ----

std::vector<std::string> StroyController::GetRecentCalls() const {
    return {recentCalls.begin(), recentCalls.end()};
}

void StroyController::Record(const char* name) {
    // Per-frame steps run for as long as a scene lasts; keep the record bounded.
    if (recentCalls.size() == RECENT_CALL_COUNT) recentCalls.pop_front();
    recentCalls.emplace_back(name);
}

// ---- parts the scenes share ----

Player* StroyController::ThePlayer() {
    GameController* controller = GameController::GetInstance();
    return controller ? controller->GetPlayer() : nullptr;
}

UIPageScene* StroyController::Page() {
    return GameController::GetUIPageScene();
}

void StroyController::ShowQuestionOverPlayer() {
    UIPageScene* page = Page();
    Player* player = ThePlayer();
    if (page && player) page->ShowEventBG_Qusetion(player->GetRectTransform(), BUBBLE_OVER_PLAYER);
}

void StroyController::ShowSurpriseOverPlayer() {
    UIPageScene* page = Page();
    Player* player = ThePlayer();
    if (page && player) page->ShowEventBG_Surprise(player->GetRectTransform(), BUBBLE_OVER_PLAYER);
}

void StroyController::TryPlaying() {
    if (GameController* controller = GameController::GetInstance()) controller->TryPlaying();
}

void StroyController::ShowActionAndPad() {
    UIPageScene* page = Page();
    if (!page) return;
    page->ShowButton(ButtonType::Button_Action);
    page->SetButtonDisable(ButtonType::Button_Action);
    page->ShowMoveButton();
}

float StroyController::DeltaTime() {
    return TimeHelper::GetDeltaTime();
}

void StroyController::UpdateTimeInStroy() {
    timeInStroy += DeltaTime();
}

// ---- scene 4: the first level, after the eagle brought the player ----

void StroyController::OnEnterStroy4() {
    Record("OnEnterStroy4");
    timeInStroy = 0.0f;
    isShowedQuestion = false;
    isShowEventBG = false;
    isScanedMap = false;
}

void StroyController::OnUpdateStroy4() {
    Record("OnUpdateStroy4");
    UIPageScene* page = Page();
    // A tip in place holds the scene and its clock; one still sliding in does not.
    if (page && page->IsTipShowOver()) return;
    UpdateTimeInStroy();
    Player* player = ThePlayer();
    if (!player) return;
    const float t = timeInStroy;
    if (t <= SCENE4_LOOK_LEFT_UNTIL) {
        player->TryIdle();
        player->SetForward(LEFT);
    } else if (t < SCENE4_RUN_UNTIL) {
        player->SetForward(RIGHT);
        player->TryRun();
        player->MoveHorizontal();
    } else if (t < SCENE4_TIPS_AFTER) {
        player->TryIdle();
        player->SetForward(LEFT);
    } else if (t > SCENE4_TIPS_AFTER) {
        if (!isShowEventBG) {
            if (page)
                page->ShowTip({GameString::GetString(LINE_FIRST_LEVEL),
                               GameString::GetString(LINE_FIND_PIECE)});
            isShowEventBG = true;
        }
        if (t > SCENE4_PAN_AFTER) {
            if (!isScanedMap) {
                isScanedMap = true;
                player->SetForward(RIGHT);
            } else {
                if (CameraConreoller* camera = CameraConreoller::GetInstance())
                    camera->ScanMap(false);
                if (page) page->SetSideColliderTirgger(true);
                if (t > SCENE4_END_AFTER) OnStroy4End();
            }
        }
    }
}

void StroyController::OnStroy4End() {
    Record("OnStroy4End");
    TryPlaying();
    if (TutorialController* tutorial = TutorialController::GetInstance())
        tutorial->TryTutorial(TutorialType::EnterTheDoor);
    ShowActionAndPad();
}

// ---- scene 7: the first level, after the success object was picked up ----

void StroyController::OnEnterStroy7() {
    Record("OnEnterStroy7");
    timeInStroy = 0.0f;
    if (Player* player = ThePlayer()) player->SetForward(LEFT);
    isShowedQuestion = false;
    isShowEagle = false;
}

void StroyController::OnUpdateStroy7() {
    Record("OnUpdateStroy7");
    UpdateTimeInStroy();
    if (timeInStroy > SCENE7_EAGLE_AFTER && !isShowEagle) {
        // Each picked piece asks; the eagle comes once none is left shown.
        ActorManager::ActorList& actors =
            ActorManager::GetInstance()->GetAbilityActors(AbilityType::PICKABLE);
        // By index against the live count: a call may change the list.
        for (std::size_t i = 0; i < actors.size(); ++i) {
            if (!ActorManager::IsLive(actors[i])) continue;
            Actor* actor = actors[i].Get();
            if (!actor->IsExistAbility(AbilityType::OBJECTSUCCESS)) continue;
            if (auto* pickable = actor->GetAbility<Pickable>(AbilityType::PICKABLE))
                pickable->ShowEagle();
        }
        isShowEagle = true;
    }
    if (timeInStroy > SCENE7_EAGLE_AFTER && !isShowedQuestion) {
        ShowSurpriseOverPlayer();
        isShowedQuestion = true;
    }
    if (timeInStroy > SCENE7_END_AFTER) OnStroy7End();
}

void StroyController::OnStroy7End() {
    Record("OnStroy7End");
    TryPlaying();
    if (TutorialController* tutorial = TutorialController::GetInstance())
        tutorial->TryTutorial(TutorialType::EagleBack);
    if (UIPageScene* page = Page()) page->HideEventBG();
}

}  // namespace twofold
