/*
 * Sets up the slab once, when the ability is added: it sizes the collision box, adds the
 * grey-inside ability and turns off the image's touch target.
 */
#include "game/objects/BigGround.h"

#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/objects/Collision.h"

namespace twofold {

void BigGround::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    // Reuses the actor's Collision or adds one, so the size is set either way.
    if (Collision* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION)) {
        collision->SetColliderSizeX(collisionSizeX);
        collision->SetColliderSizeY(collisionSizeY);
    }
    actor->AddAbility(AbilityType::GREYINSIDE);
    if (engine::Image* image = actor->GetImage()) image->SetRaycastTarget(false);
}

}  // namespace twofold
