#include "game/flow/GameControllerStateCG.h"

#include "engine/input/Input.h"
#include "game/content/EventHub.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/SuccessPoint.h"
#include "game/story/TutorialController.h"

namespace twofold {

namespace {

constexpr float TIME_PLAY_VIDEO = 4.0f;      // s
constexpr float TIME_MASK_TEXT = 3.3f;       // s
constexpr float TIME_TOUCH_CONTINUE = 2.5f;  // s
constexpr int MASK_TEXT_START = 50;
constexpr int MASK_TEXT_LENGTH = 6;
constexpr int TEXT_TOUCH_CONTINUE = 85;

void SetIgnoreAllInput(bool value) {
    if (InputController* input = InputController::GetInstance()) input->SetIsIngoreAllInput(value);
}

bool IsEagleBack() {
    const TutorialController* tutorial = TutorialController::GetInstance();
    return tutorial && tutorial->GetCurTutorialType() == TutorialType::EagleBack;
}

// Read from the platform directly: game input is being ignored in this state.
bool IsContinuePressed() {
    return engine::Input::GetKeyDown(engine::KeyCode::Return) || engine::Input::TouchCount() > 0;
}

void ShowWorldOfSuccessPoints() {
    ActorManager::ActorList& actors =
        ActorManager::GetInstance()->GetAbilityActors(AbilityType::SUCCESSPOINT);
    // By index against the live count: a call may change the list.
    for (std::size_t i = 0; i < actors.size(); ++i) {
        if (!ActorManager::IsLive(actors[i])) continue;
        if (SuccessPoint* point = actors[i]->GetAbility<SuccessPoint>(AbilityType::SUCCESSPOINT))
            point->ShowWorld();
    }
}

}  // namespace

void GameControllerStateCG::OnEnter(GameController* owner) {
    if (UIPageScene* page = GameController::GetUIPageScene()) page->ShowCG(false);
    SetIgnoreAllInput(true);
    if (Player* player = owner->GetPlayer()) player->TryIdle();
    GameDataController* data = GameDataController::GetInstance();
    data->SetIsPlayedMovie(false);
    data->SetIsCGShowWorldDone(false);
}

void GameControllerStateCG::Tick(GameController* owner) {
    const float time = owner->GetTimeInCurState();
    GameDataController* data = GameDataController::GetInstance();
    const int mapID = data->GetCurMapID();

    if (MapDataUtils::IsVideoMap(mapID)) {
        if (time > TIME_PLAY_VIDEO && !data->GetIsPlayedMovie()) {
            data->SetIsPlayedMovie(true);
            EventHub::Raise(PlayChapterVideoEvent{mapID});
        }
        return;
    }

    UIPageScene* page = GameController::GetUIPageScene();
    const bool isEagleBack = IsEagleBack();
    if (time > TIME_MASK_TEXT && isEagleBack && page)
        page->ShowMaskText(MASK_TEXT_START, MASK_TEXT_LENGTH);
    if (time > TIME_TOUCH_CONTINUE && !isEagleBack) {
        if (page && !page->GetIsShowDialogText())
            page->ShowDialog(GameString::GetString(TEXT_TOUCH_CONTINUE));
        if (!data->GetIsCGShowWorldDone() && IsContinuePressed()) {
            // Set first: a success point may leave this state from inside ShowWorld.
            data->SetIsCGShowWorldDone(true);
            ShowWorldOfSuccessPoints();
        }
    }
}

void GameControllerStateCG::FixedTick(GameController*) {}

void GameControllerStateCG::OnExit(GameController*) {
    SetIgnoreAllInput(false);
}

}  // namespace twofold
