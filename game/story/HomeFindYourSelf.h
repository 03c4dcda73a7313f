#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The marker of story scene 3 on the home map (type HOMEFINDYOURSELF), seen in the inside world
// only. The player reaching it during Stroy_3 opens the level page's picture board once.
class HomeFindYourSelf : public Ability {
  public:
    HomeFindYourSelf() { abilityType = AbilityType::HOMEFINDYOURSELF; }

    // A one-cell trigger, and shown in the inside world only, applied at once.
    void OnAdd(Actor* actor) override;
    // During Stroy_3, the player's first entry: the board in its find-yourself form, the story
    // controller told, the trigger switched off for good.
    void OnOverlapEnter(engine::Collider2D* other) override;
    // Once its disappearing starts, the picture's alpha drops 0.02 a frame.
    void Tick() override;
    // The picture rises 100 px in 1 s and fades out.
    void PlayHideAnimation();
    bool IsPlayDisappearAnimation() const { return isPlayDisappearAnimation; }
    bool IsShowedCG() const { return isShowedCG; }

  private:
    bool isShowedCG = false;
    bool isPlayDisappearAnimation = false;
};

}  // namespace twofold
