/*
 * Entry does the work: it clears the horizontal speed, asks for the game over and freezes the
 * body. Both updates are empty, so the request to leave has to come from outside this state.
 */
#include "game/player/PlayerStateDead.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/flow/GameController.h"
#include "game/objects/Gravity.h"
#include "game/player/Player.h"

namespace twofold {

void PlayerStateDead::OnEnter(Player* selfActor) {
    selfActor->SetVelocityX(0.0f);
    if (GameController* controller = GameController::GetInstance()) controller->TryGameOver();
    // The hurt state lifts its own freeze on exit, so the body has to be frozen again here.
    if (Gravity* gravity = selfActor->GetGravity())
        gravity->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ALL);
}

void PlayerStateDead::Tick(Player*) {}

void PlayerStateDead::FixedTick(Player*) {}

void PlayerStateDead::OnExit(Player* selfActor) {
    if (Gravity* gravity = selfActor->GetGravity())
        gravity->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ROTATION);
}

}  // namespace twofold
