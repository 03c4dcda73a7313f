#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The solid shell of the home interior (type HOMEINSIDE): a floor, two side walls on child
// actors and the door child. The player's ground test counts it as ground.
class HomeInside : public Ability {
  public:
    HomeInside() { abilityType = AbilityType::HOMEINSIDE; }

    void OnAdd(Actor* actor) override;
    // A child actor holding one solid wall colliderSizeX_side x colliderSizeY_side px at
    // (offsetX, colliderOffsetY_side).
    void CreatSideCollider(float offsetX);
    // A child actor holding the door (HOMEDOOR).
    void CreatDoorActor();

    float colliderSizeX_side = 108.0f;    // px
    float colliderSizeY_side = 864.0f;    // px
    float colliderOffsetX_side = 400.0f;  // px
    float colliderOffsetY_side = -12.0f;  // px
    float colliderSizeX = 752.0f;         // px, the floor
    float colliderSizeY = 108.0f;         // px
    float colliderOffsetY = -282.0f;      // px
};

}  // namespace twofold
