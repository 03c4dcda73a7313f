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

    // Fires or stops. TODO(wire): the fired line itself; for now the flag.
    void Fire() { isFire = true; }
    void StopFire() { isFire = false; }
    bool GetIsFire() const { return isFire; }

  private:
    bool isFadaOutLine = false;
    bool isFire = false;
};

}  // namespace twofold
