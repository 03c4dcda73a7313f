#include "game/player/PlayerStateLand.h"

#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/TutorialState.h"
#include "game/core/MathUtil.h"
#include "game/look/AudioController.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"

namespace twofold {

namespace {

constexpr int ANIMATION_LAND = 1;
constexpr const char* DUST = "ef_down_";

}  // namespace

void PlayerStateLand::OnEnter(Player* selfActor) {
    selfActor->PlayAnimation(PlayerHelper::GetPlayerSpriteName(ANIMATION_LAND), true);
    selfActor->SetVelocity({0.0f, 0.0f});
    selfActor->PlayerEffect(DUST, true);
    AudioController::GetInstance()->Play(SoundType::player_land);
    if (TutorialState::IsInTutorialNow(TutorialType::Home_Jump))
        EventHub::Raise(TutorialTried{TutorialType::Home_SecondJump});
    // TODO(wire): in Home_SecondJump above row 4, UIPageScene::ShowDialog(5) once
    // (TutorialController::GetIsHideDialogAfterSecondJump / SetIsHideDialogAfterSecondJump).
}

void PlayerStateLand::Tick(Player* selfActor) {
    selfActor->TryIdle();
}

void PlayerStateLand::FixedTick(Player*) {}

void PlayerStateLand::OnExit(Player*) {}

}  // namespace twofold
