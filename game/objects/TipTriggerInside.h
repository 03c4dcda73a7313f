#pragma once

#include "game/objects/TipTriggerBase.h"

namespace twofold {

// The inside world's help-pad sign (type TIPTRIGGERINSIDE), pad picture "help_text_b"; a restart
// hides the pad.
class TipTriggerInside : public TipTriggerBase {
  public:
    TipTriggerInside() : TipTriggerBase(AbilityType::TIPTRIGGERINSIDE, true) {}
};

}  // namespace twofold
