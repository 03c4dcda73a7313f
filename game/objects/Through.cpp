/*
 * Shapes the actor's Collision, adding one if needed, into a ledge.
 */
#include "game/objects/Through.h"

#include "game/core/Actor.h"
#include "game/objects/Collision.h"

namespace twofold {

namespace {
constexpr float LEDGE_HEIGHT = 48.0f;    // px
// 30 + 48 / 2 = 54 px, so a new height needs a new offset to keep the top in place.
constexpr float LEDGE_OFFSET_Y = 30.0f;  // px, centre above the cell's
}  // namespace

void Through::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (Collision* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION)) {
        collision->SetColliderSizeY(LEDGE_HEIGHT);
        collision->SetColliderOffsetY(LEDGE_OFFSET_Y);
    }
}

}  // namespace twofold
