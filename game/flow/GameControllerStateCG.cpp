/*
 * Runs the wait between a finished story level and whatever follows its picture. OnEnter silences
 * game input and clears two run-state flags, which Tick then uses as once-per-visit latches for
 * the video and for the continue press. Tick only raises events, and leaving the state is started
 * from elsewhere, while OnExit gives the input back.
 */
#include "game/flow/GameControllerStateCG.h"

#include "engine/input/Input.h"
#include "game/content/EventHub.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/MapDataUtils.h"
#include "game/content/TutorialState.h"
#include "game/core/PlayerBody.h"
#include "game/flow/GameController.h"

namespace twofold {

namespace {

constexpr float TIME_PLAY_VIDEO = 4.0f;      // s
constexpr float TIME_MASK_TEXT = 3.3f;       // s
constexpr float TIME_TOUCH_CONTINUE = 2.5f;  // s
constexpr int MASK_TEXT_START = 50;
constexpr int MASK_TEXT_LENGTH = 6;
constexpr int TEXT_TOUCH_CONTINUE = 85;

void SetIgnoreAllInput(bool value) {
    EventHub::Raise(InputIgnoreSet{true, value});
}

bool IsEagleBack() {
    const TutorialState* tutorial = TutorialState::Current();
    return tutorial && tutorial->curTutorialType == TutorialType::EagleBack;
}

// Read from the platform directly: game input is being ignored in this state.
bool IsContinuePressed() {
    // A held key counts just on the frame it goes down, but a finger already resting on the screen
    // counts at once.
    return engine::Input::GetKeyDown(engine::KeyCode::Return) || engine::Input::TouchCount() > 0;
}

}  // namespace

void GameControllerStateCG::OnEnter(GameController* owner) {
    EventHub::Raise(ChapterBoardShown{false});
    SetIgnoreAllInput(true);
    if (PlayerBody* player = owner->GetPlayerBody()) player->TryIdle();
    GameDataController* data = GameDataController::GetInstance();
    // Both latches must be cleared on entry; one left set by an earlier visit would block the
    // video or the continue press.
    data->SetIsPlayedMovie(false);
    data->SetIsCGShowWorldDone(false);
}

void GameControllerStateCG::Tick(GameController* owner) {
    const float time = owner->GetTimeInCurState();
    GameDataController* data = GameDataController::GetInstance();
    const int mapID = data->GetCurMapID();

    if (MapDataUtils::IsVideoMap(mapID)) {
        // The latch keeps later frames from starting the video again: at 4.1 s it plays, at 4.2 s
        // the flag is already set.
        if (time > TIME_PLAY_VIDEO && !data->GetIsPlayedMovie()) {
            data->SetIsPlayedMovie(true);
            EventHub::Raise(PlayChapterVideoEvent{mapID});
        }
        // Video maps stop here, so they offer no continue prompt and ignore the press.
        return;
    }

    const bool hasPage = GameController::GetUIPageScene() != nullptr;
    const bool isEagleBack = IsEagleBack();
    // No latch here: the event is raised again on each frame after 3.3 s.
    if (time > TIME_MASK_TEXT && isEagleBack && hasPage)
        EventHub::Raise(MaskTextShown{MASK_TEXT_START, MASK_TEXT_LENGTH});
    if (time > TIME_TOUCH_CONTINUE && !isEagleBack) {
        // Also raised on each frame, even after the press was taken.
        if (hasPage) EventHub::Raise(LevelDialogOffered{TEXT_TOUCH_CONTINUE});
        if (!data->GetIsCGShowWorldDone() && IsContinuePressed()) {
            // Set first: a success point may leave this state from inside ShowWorld.
            data->SetIsCGShowWorldDone(true);
            EventHub::Raise(ChapterBoardContinued{});
        }
    }
}

void GameControllerStateCG::FixedTick(GameController*) {}

void GameControllerStateCG::OnExit(GameController*) {
    SetIgnoreAllInput(false);
}

}  // namespace twofold
