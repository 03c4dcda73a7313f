#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The picture stand inside the home (type HOMEDATA): a trigger whose action opens the gallery.
// Deaf during the first-home tutorial and story step Stroy_3.
class HomeData : public Ability {
  public:
    HomeData() { abilityType = AbilityType::HOMEDATA; }

    void OnAdd(Actor* actor) override;
    // The player's collider registers the stand and shows its bubble.
    void OnOverlapEnter(engine::Collider2D* other) override;
    // The player's collider clears the stand; the bubble goes unless the door is current.
    void OnOverlapExit(engine::Collider2D* other) override;
    // Opens the gallery of story pictures.
    void DoAction() override;
    // The "photo_event_pad" bubble over the stand.
    void RefreshEventBGPos();

    float colliderSizeX = 140.0f;  // px
    float colliderSizeY = 120.0f;  // px

  private:
    // The stand listens: no tutorial chain in the way and `other` is the player's.
    bool IsHearing(engine::Collider2D* other) const;
};

}  // namespace twofold
