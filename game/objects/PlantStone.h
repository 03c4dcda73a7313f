#pragma once

#include <string>

#include "game/core/Ability.h"

namespace twofold {

// A stone or dust detail with a random look (type PLANTSTONE); grey inside, no collider.
class PlantStone : public Ability {
  public:
    PlantStone() { abilityType = AbilityType::PLANTSTONE; }

    void OnAdd(Actor* actor) override;

    // Editor only: a random variant of the name's family ("scene2_stone_", "w3", "w4", "w6_rd",
    // "w7_rd", "w8_rd", "rd", first match wins); a name of no family is kept.
    void SetRandomSprite();
    // The variant of `name` for the random draw `pick` (0-based, below the family's count), or
    // `name` itself outside every family. Sets plantSpriteCount for the letter families.
    std::string GetRandomName(const std::string& name, int pick);
    // The number of variants of the family `name` belongs to; 0 for none.
    static int GetFamilyCount(const std::string& name);

    std::string finalName;
    int plantSpriteCount = 4;
};

}  // namespace twofold
