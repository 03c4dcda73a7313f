#pragma once

#include "game/objects/TipTriggerBase.h"

namespace twofold {

// The outside world's help-pad sign (type TIPTRIGGEROUTSIDE), pad picture "help_text_a".
class TipTriggerOutside : public TipTriggerBase {
  public:
    TipTriggerOutside() : TipTriggerBase(AbilityType::TIPTRIGGEROUTSIDE, false) {}
};

}  // namespace twofold
