#pragma once

#include "engine/core/Object.h"
#include "game/core/Ability.h"
#include "game/core/Actor.h"

namespace twofold {

// Sits on every piece a multi-cell builder makes and leads back to the object it belongs to.
class Append : public Ability {
  public:
    Append() { abilityType = AbilityType::APPEND; }

    void SetMainActor(Actor* actor) { actorMainActor = actor; }
    // The owner; null once it is destroyed.
    Actor* GetMainActor() const { return actorMainActor.Get(); }

  private:
    engine::Ref<Actor> actorMainActor;
};

}  // namespace twofold
