/*
 * Entry picks the zone or the stand animation and stops the body. The frame update then keeps the
 * horizontal speed at 0, swaps the animation when the player enters or leaves a zone, settles a
 * load on the head and looks for missing ground. Vertical speed is cleared on entry only.
 */
#include "game/player/PlayerStateIdle.h"

#include "game/content/TutorialState.h"
#include "game/look/AtlasTpye.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"

namespace twofold {

namespace {

constexpr int ANIMATION_STAND = 8;
constexpr int ANIMATION_IN_ZONE = 11;
constexpr const char* PUT_MEMORY_PICTURE = "player_put_01";

}  // namespace

void PlayerStateIdle::OnEnter(Player* selfActor) {
    const int animation =
        PlayerHelper::IsInNoGravity(selfActor) ? ANIMATION_IN_ZONE : ANIMATION_STAND;
    selfActor->PlayAnimation(PlayerHelper::GetPlayerSpriteName(animation), true);
    selfActor->SetVelocity({0.0f, 0.0f});
    idleTimeCost = 0.0f;
}

void PlayerStateIdle::Tick(Player* selfActor) {
    selfActor->SetVelocityX(0.0f);
    if (PlayerHelper::IsInNoGravity(selfActor)) {
        PlayerHelper::KeepAnimation(selfActor, ANIMATION_IN_ZONE);
    } else {
        const InputController* input = InputController::GetInstance();
        // While input is ignored, an animation already playing is left alone instead of being
        // replaced by the stand loop.
        if (!input || !input->GetIsIngoreGameInput())
            PlayerHelper::KeepAnimation(selfActor, ANIMATION_STAND);
        // Set after the animation call and again in each frame for as long as this tutorial runs.
        if (TutorialState::IsInTutorialNow(TutorialType::PutMemory))
            selfActor->SetSprite(AtlasTpye::PLAYER, PUT_MEMORY_PICTURE);
    }
    PlayerHelper::SnapLoadOnHead();
    PlayerHelper::CheckFall(selfActor);
}

void PlayerStateIdle::FixedTick(Player*) {}

void PlayerStateIdle::OnExit(Player*) {}

}  // namespace twofold
