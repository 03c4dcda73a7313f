#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Ability.h"
#include "game/core/Actor.h"
#include "game/core/UIUtils.h"

namespace twofold {

// The level-object ability of type ELEVATOR; made by the ability factory. For now only the
// list of bodies riding it, which the registry rebuilds every frame; the lift's movement that
// carries them arrives with the level objects.
class Elevator : public Ability {
  public:
    Elevator() { abilityType = AbilityType::ELEVATOR; }

    // Listed once each, in ascending anchored y (px); a rider added twice stays where it is.
    void AddGravityActorsOnElevator(Actor* actor) {
        if (!actor) return;
        auto same = [actor](const engine::Ref<Actor>& r) { return r.Get() == actor; };
        if (std::find_if(gravityActorsOnElevator.begin(), gravityActorsOnElevator.end(), same) !=
            gravityActorsOnElevator.end())
            return;
        const float y = YOf(actor);
        auto higher =
            std::find_if(gravityActorsOnElevator.begin(), gravityActorsOnElevator.end(),
                         [y](const engine::Ref<Actor>& r) { return r && YOf(r.Get()) > y; });
        gravityActorsOnElevator.insert(higher, engine::Ref<Actor>(actor));
    }
    void RemoveAllGravityActorsOnElevator() { gravityActorsOnElevator.clear(); }
    const std::vector<engine::Ref<Actor>>& GetGravityActorsOnElevator() const {
        return gravityActorsOnElevator;
    }

  private:
    static float YOf(Actor* actor) { return UIUtils::GetPosition(actor->GetRectTransform()).y; }

    std::vector<engine::Ref<Actor>> gravityActorsOnElevator;
};

}  // namespace twofold
