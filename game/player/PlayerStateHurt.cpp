/*
 * Entry freezes the body and starts the one-shot hurt animation and its sound; the physics step
 * then asks for Dead, and exit lifts the freeze. The frame update plays no part.
 */
#include "game/player/PlayerStateHurt.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/look/AudioController.h"
#include "game/objects/Gravity.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"

namespace twofold {

namespace {
constexpr int ANIMATION_HURT = 9;
}  // namespace

void PlayerStateHurt::OnEnter(Player* selfActor) {
    selfActor->PlayAnimation(PlayerHelper::GetPlayerSpriteName(ANIMATION_HURT), false);
    if (Gravity* gravity = selfActor->GetGravity())
        gravity->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ALL);
    AudioController::GetInstance()->Play(SoundType::player_dead);
}

void PlayerStateHurt::Tick(Player*) {}

void PlayerStateHurt::FixedTick(Player* selfActor) {
    selfActor->SetVelocity({0.0f, 0.0f});
    // Asked without waiting for the animation: the dead state starts none of its own on entry, so
    // this one is not replaced there.
    selfActor->TryDead();
}

void PlayerStateHurt::OnExit(Player* selfActor) {
    if (Gravity* gravity = selfActor->GetGravity())
        gravity->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ROTATION);
}

}  // namespace twofold
