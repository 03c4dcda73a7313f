#pragma once

#include "game/core/Ability.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace twofold {

// The level-object ability of type BUBBLE; made by the ability factory.
class Bubble : public Ability {
  public:
    Bubble() { abilityType = AbilityType::BUBBLE; }

    // Whether touching `object` launches the player: only the player's object, only while the
    // bubble can move. Inside, the touch is a death instead ("Dead" sent; nothing during a portal
    // transfer; a forced rewind while a snapshot exists, else one health point) and no launch.
    // Outside, a launch unless the bubble shows its burst frames or the player rises.
    // TODO(wire): the bubble's sensor overlap calls it, then BrustPlayer and Brust.
    bool IsBrustPlayer(engine::GameObject* object);

    // Set by the gun while the bubble flies; its burst frames are showing.
    bool isCanMove = false;
    bool isShowingBrust = false;
};

}  // namespace twofold
