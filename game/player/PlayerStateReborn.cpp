/*
 * Brings the player back to life. Entering the state freezes the body, refills health and starts
 * the born animation and sound; the next Tick already asks for Idle. Leaving it frees the body's
 * position, lets game input through and clears the transfer mark on one portal, so a block left
 * from before the rebirth does not outlast it.
 */
#include "game/player/PlayerStateReborn.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/core/ActorManager.h"
#include "game/look/AudioController.h"
#include "game/objects/Gravity.h"
#include "game/objects/Portal.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"

namespace twofold {

namespace {
constexpr int ANIMATION_BORN = 10;
}  // namespace

void PlayerStateReborn::OnEnter(Player* selfActor) {
    selfActor->PlayAnimation(PlayerHelper::GetPlayerSpriteName(ANIMATION_BORN), false);
    if (Gravity* gravity = selfActor->GetGravity())
        gravity->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ALL);
    selfActor->SetFullHealth();
    AudioController::GetInstance()->Play(SoundType::player_reborn);
}

void PlayerStateReborn::Tick(Player* selfActor) {
    selfActor->SetVelocity({0.0f, 0.0f});
    selfActor->TryIdle();
}

void PlayerStateReborn::FixedTick(Player*) {}

void PlayerStateReborn::OnExit(Player* selfActor) {
    if (Gravity* gravity = selfActor->GetGravity())
        gravity->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ROTATION);
    if (InputController* input = InputController::GetInstance()) input->SetIsIngoreGameInput(false);
    // Only the first live portal: the level's own, the one a transfer runs through.
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::PORTAL)) {
        if (!ActorManager::IsLive(entry)) continue;
        if (Portal* portal = entry->GetAbility<Portal>(AbilityType::PORTAL))
            portal->isTransfering = false;
        // The return stands outside the ability check, so the search ends at the first live actor
        // even if it has no Portal; later portals keep their mark.
        return;
    }
}

}  // namespace twofold
