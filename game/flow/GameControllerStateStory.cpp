/*
 * Drives a story scene by raising events, paced by a frame counter that lives in
 * GameDataController. OnEnter arms the counter, Tick lowers it and acts on its value, and OnExit
 * lifts the input lock and hides the letterbox.
 */
#include "game/flow/GameControllerStateStory.h"

#include <limits>

#include "game/content/EventHub.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/core/PlayerBody.h"
#include "game/flow/GameController.h"

namespace twofold {

namespace {

constexpr int ENTER_STROY_FRAME_WAIT = 2;

void SetIgnoreAllInput(bool value) {
    EventHub::Raise(InputIgnoreSet{true, value});
}

}  // namespace

void GameControllerStateStory::OnEnter(GameController*) {
    GameDataController::GetInstance()->SetIsEtneredStroy(ENTER_STROY_FRAME_WAIT);
    if (GameController::GetUIPageScene()) EventHub::Raise(HudButtonsHidden{});
}

void GameControllerStateStory::Tick(GameController* owner) {
    GameDataController* data = GameDataController::GetInstance();
    int wait = data->GetEnterStroyFrameWait();
    // The count keeps falling while the scene runs; stop short of overflowing.
    if (wait > std::numeric_limits<int>::min()) --wait;
    // Stored before the early return so the next tick resumes from it: 2 becomes 1 (wait), 0
    // (enter), then negative (step only).
    data->SetIsEtneredStroy(wait);
    if (wait > 0) return;

    const int stroyIndex = data->GetStroyIndex();
    if (wait == 0) {
        if (GameController::GetUIPageScene()) EventHub::Raise(MovieStyleShown{});
        SetIgnoreAllInput(true);
        if (PlayerBody* player = owner->GetPlayerBody()) player->TryIdle();
        EventHub::Raise(StoryStepDue{stroyIndex, true});
    }
    // Also reached on the entering tick, so that frame raises both events, with the index read
    // before either.
    EventHub::Raise(StoryStepDue{stroyIndex, false});
}

void GameControllerStateStory::FixedTick(GameController*) {}

void GameControllerStateStory::OnExit(GameController*) {
    SetIgnoreAllInput(false);
    if (GameController::GetUIPageScene()) EventHub::Raise(MovieStyleHidden{false});
}

}  // namespace twofold
