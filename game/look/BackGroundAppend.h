#pragma once

#include "engine/core/Object.h"
#include "game/core/Ability.h"
#include "game/core/Actor.h"

namespace twofold {

// Marks a copy that a scrolling backdrop layer made of itself (type BACKGROUNDAPPEND); the
// copy's layer is its parent, and no game code sets the main actor.
class BackGroundAppend : public Ability {
  public:
    BackGroundAppend() { abilityType = AbilityType::BACKGROUNDAPPEND; }

    void SetMainActor(Actor* actor) { actorMainActor = actor; }
    Actor* GetMainActor() const { return actorMainActor.Get(); }

    engine::Ref<Actor> actorMainActor;
};

}  // namespace twofold
