#pragma once

#include "engine/core/Math.h"
#include "game/core/Ability.h"

namespace twofold {

// A fixed shift (canvas px) of the actor from its placed position, applied again at each
// restart after the level restore has put the actor back.
class FixedPos : public Ability {
  public:
    FixedPos() { abilityType = AbilityType::FIXEDPOS; }

    void OnGameStateEnterRestart() override;

    // Moves the actor by (offsetX x screen ratio, offsetY) px and remembers the shift.
    void Fixed(float offsetX, float offsetY);
    engine::Vector2 GetOffset() const { return offset; }

  private:
    void Shift();

    engine::Vector2 offset;
};

}  // namespace twofold
