#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type TIPTRIGGERINSIDE; made by the ability factory.
// TODO(wire): the player on the sign's foot spot shows the level page's help pad
// (UIPageScene::ShowTipHelpPad with the config's tip id, inside: true), stepping off hides it.
class TipTriggerInside : public Ability {
  public:
    TipTriggerInside() { abilityType = AbilityType::TIPTRIGGERINSIDE; }
};

}  // namespace twofold
