#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The door out of the home interior (type HOMEDOOR), a child actor made by HomeInside: a trigger
// beside the interior's left wall.
class HomeDoor : public Ability {
  public:
    HomeDoor() { abilityType = AbilityType::HOMEDOOR; }

    void OnAdd(Actor* actor) override;
    // The player's collider registers the door and shows its bubble; any collider entering while
    // the chain waits in Home_Move moves it on to Home_Door.
    void OnOverlapEnter(engine::Collider2D* other) override;
    // The player's collider clears the door; the bubble goes unless the stand is current.
    void OnOverlapExit(engine::Collider2D* other) override;
    // Out of the interior, unless the player is in the air or the interior is closed; moves the
    // first-home chain on at Home_Door and Stroy_3.
    void DoAction() override;
    // The "door_event_pad" bubble over the door.
    void RefreshEventBGPos();

    float colliderSizeX = 140.0f;     // px
    float colliderSizeY = 176.0f;     // px
    float colliderOffsetX = -170.0f;  // px
    float colliderOffsetY = -140.0f;  // px
};

}  // namespace twofold
