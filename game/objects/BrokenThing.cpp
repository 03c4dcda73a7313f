#include "game/objects/BrokenThing.h"

#include "game/core/Actor.h"
#include "game/objects/HideAtInside.h"

namespace twofold {

void BrokenThing::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    if (auto* hide = actor->EnsureAbility<HideAtInside>(AbilityType::HIDEATINSIDE))
        hide->SetReverse(true);
    // TODO(wire): the bob, local y to a random target up to one cell away and back, 3..12 s.
}

}  // namespace twofold
