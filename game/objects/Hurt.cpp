/*
 * Turns the actor's collision box into a low trigger and takes health from the player who enters
 * it. The overlap only recognises the player; HurtPlayer then decides from the state of game and
 * player whether the touch costs health.
 */
#include "game/objects/Hurt.h"

#include "engine/physics/Collider2D.h"
#include "game/core/Actor.h"
#include "game/core/PlayerBody.h"
#include "game/flow/GameController.h"
#include "game/objects/Collision.h"
#include "game/objects/Health.h"

namespace twofold {

namespace {
constexpr float THORN_HEIGHT = 48.0f;     // px
constexpr float THORN_OFFSET_Y = -30.0f;  // px, centre below the cell's
}  // namespace

void Hurt::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (Collision* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION)) {
        collision->SetColliderSizeY(THORN_HEIGHT);
        collision->SetColliderOffsetY(THORN_OFFSET_Y);
        collision->SetTrigger(true);
    }
}

// Acts on entering only, so a player who stays on the thorns is not hurt again by this trigger
// until leaving and coming back.
void Hurt::OnOverlapEnter(engine::Collider2D* other) {
    if (!other || !IsPlayer(other->GetGameObject())) return;
    HurtPlayer();
}

void Hurt::HurtPlayer() {
    PlayerBody* player = PlayerBody::Current();
    GameController* controller = GameController::GetInstance();
    if (!player || !controller || !controller->IsPlaying()) return;
    if (player->IsInState(PlayerStateType::Hurt)) return;
    Health* health = player->GetAbility<Health>(AbilityType::HEALTH);
    if (!health || health->GetHealth() <= 0) return;
    // The loss puts the player into the hurt state first.
    health->DoDelta(-damage);
}

}  // namespace twofold
