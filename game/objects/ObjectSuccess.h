#pragma once

#include <string>

#include "game/core/Ability.h"

namespace twofold {

// A picture piece: a looping frame animation and the shared pick-up rule with the piece effect;
// the level's exit opens once no piece is left.
class ObjectSuccess : public Ability {
  public:
    ObjectSuccess() { abilityType = AbilityType::OBJECTSUCCESS; }

    void OnAdd(Actor* actor) override;
    void OnGameStateEnterIdle() override;
    void OnChangeToInsideWorld() override;
    void OnChangeToOutsideWorld() override;

    // Hides the hint bubble over the portal while pieces remain, in the inside world, or in a
    // phone-editor build outside a test play.
    void CheckTalkDialog();

    std::string pickedEffectName = "pic_get_";
};

}  // namespace twofold
