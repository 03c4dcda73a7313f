#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type CUBEINSIDE; made by the ability factory.
class CubeInside : public Ability {
  public:
    CubeInside() { abilityType = AbilityType::CUBEINSIDE; }

    // The cube's animation for the world shown.
    void CheckWorld() {
        // TODO(wire): the inside-world or the outside-world animation.
    }
    // As Grass::CheckCover, without the conveyor step.
    void CheckCover(bool isCover) {
        // TODO(wire): closes over, or opens from, the object in the cube's cell.
        (void)isCover;
    }
    // Lets go of a covered jet cube shown again.
    void CheckIsBoomFly() {
        // TODO(wire): the covered jet cube forgotten and the cube's own look restored.
    }
};

}  // namespace twofold
