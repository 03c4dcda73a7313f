#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The exit of a chapter-pack hub map (type EXITCHOOSEDLC): a one-cell trigger that puts a
// temporary skin back to the real one and opens the start scene.
class ExitChooseDLC : public Ability {
  public:
    ExitChooseDLC() { abilityType = AbilityType::EXITCHOOSEDLC; }

    void OnAdd(Actor* actor) override;
    void OnOverlapEnter(engine::Collider2D* other) override;
};

}  // namespace twofold
