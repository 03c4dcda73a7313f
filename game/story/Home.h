#pragma once

#include <string>

#include "game/core/Ability.h"

namespace twofold {

// The house seen from outside on the home map (type HOME): a looping picture and a trigger in
// front of its door. Once every tutorial is done, the player standing there can walk in with the
// action button; during the first-home tutorial the chain itself takes the player in and out.
class Home : public Ability {
  public:
    Home() { abilityType = AbilityType::HOME; }

    void OnAdd(Actor* actor) override;
    // The player's collider: registers as the current home and shows the bubble, only after the
    // tutorials and while the interior is closed.
    void OnOverlapEnter(engine::Collider2D* other) override;
    // The player's collider: clears the current home and hides the bubble, except during the
    // first-home tutorial or inside.
    void OnOverlapExit(engine::Collider2D* other) override;
    // Into the interior: the page shown, the door's sound, the camera at the home origin.
    void DoAction() override;
    // The "door_in_event_pad" bubble over the door.
    void RefreshEventBGPos();
    // The level page's bubble `spriteName` over a collider of that offset and height on the
    // actor (the home's and its door's place it alike).
    static void ShowEventBGOver(Actor* actor, float colliderOffsetX, float colliderOffsetY,
                                float colliderSizeY, const std::string& spriteName);

    float colliderSizeX = 216.0f;     // px
    float colliderSizeY = 324.0f;     // px
    float colliderOffsetX = -216.0f;  // px
    float colliderOffsetY = -108.0f;  // px
};

}  // namespace twofold
