#pragma once

#include <cstdint>
#include <string>

#include "game/content/AbilityType.h"

namespace twofold {

// One row of the sprite catalogue or of a backdrop list: a sprite name of the Scene atlas (also
// the name of an object showing it), the ability such an object receives (NULL_ for none) and
// the drawing layer the level editor gives it (its band and its order within the band).
struct Item {
    std::string name;
    AbilityType abilityType = AbilityType::NULL_;
    int32_t layer = 0;

    bool operator==(const Item&) const = default;
};

}  // namespace twofold
