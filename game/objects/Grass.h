#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type GRASS; made by the ability factory.
class Grass : public Ability {
  public:
    Grass() { abilityType = AbilityType::GRASS; }

    // The vine's sprite for the world shown.
    void CheckSprite() {
        // TODO(wire): the inside or the outside sprite of the vine.
    }
    // isCover closes the vine over the box, jet cube or flag in its cell; false opens it.
    void CheckCover(bool isCover) {
        // TODO(wire): the covered sprite and the covered object hidden, or shown again.
        (void)isCover;
    }
    // Lets go of a covered jet cube shown again.
    void CheckIsBoomFly() {
        // TODO(wire): the covered jet cube forgotten and the vine's own look restored.
    }
};

}  // namespace twofold
