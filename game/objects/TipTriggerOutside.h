#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type TIPTRIGGEROUTSIDE; made by the ability factory.
// TODO(wire): the player on the sign's foot spot shows the level page's help pad
// (UIPageScene::ShowTipHelpPad with the config's tip id, inside: false), stepping off hides it.
class TipTriggerOutside : public Ability {
  public:
    TipTriggerOutside() { abilityType = AbilityType::TIPTRIGGEROUTSIDE; }
};

}  // namespace twofold
