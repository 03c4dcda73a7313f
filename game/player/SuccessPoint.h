#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The player mechanism ability of type SUCCESSPOINT; made by the ability factory.
class SuccessPoint : public Ability {
  public:
    SuccessPoint() { abilityType = AbilityType::SUCCESSPOINT; }

    // For now only counts its calls; recording the progress and opening the world map arrive
    // with the success point.
    void ShowWorld() { ++showWorldCount; }
    int GetShowWorldCount() const { return showWorldCount; }

    // The current level has been completed; cleared by the level start.
    inline static bool isSuccessed = false;

  private:
    int showWorldCount = 0;
};

}  // namespace twofold
