/*
 * Gives the actor's image the light material, then adds HIDEATINSIDE; without an actor neither
 * step is taken.
 */
#include "game/objects/Light.h"

#include "game/core/Actor.h"
#include "game/look/MaterialHelper.h"

namespace twofold {

void Light::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!selfActor) return;
    selfActor->SetImageMaterial(MaterialHelper::GetInstance()->GetLightMaterial());
    selfActor->AddAbility(AbilityType::HIDEATINSIDE);
}

}  // namespace twofold
