#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The player mechanism ability of type FLAG; made by the ability factory. For now only the
// fade-out flag of its fired line; firing arrives with the player mechanisms.
class Flag : public Ability {
  public:
    Flag() { abilityType = AbilityType::FLAG; }

    // The fired line fades out.
    void SetIsFadeOutLine(bool value) { isFadaOutLine = value; }
    bool GetIsFadeOutLine() const { return isFadaOutLine; }

  private:
    bool isFadaOutLine = false;
};

}  // namespace twofold
