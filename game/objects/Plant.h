#pragma once

#include <string>

#include "game/core/Ability.h"

namespace twofold {

// A swaying plant (type PLANT): a 108 x 54 px trigger that bends and comes back when a body
// enters it, and again for the running player while no sway is under way. Grey inside.
class Plant : public Ability {
  public:
    Plant() { abilityType = AbilityType::PLANT; }

    void OnAdd(Actor* actor) override;
    void OnOverlapEnter(engine::Collider2D* other) override;
    void OnOverlapStay(engine::Collider2D* other) override;

    // One forward-and-back run of the frames named after the object; nothing while one plays.
    void PlayAnimation();
    // Editor only: every "_a" of the name becomes "_" + a random letter a..k; the object takes
    // the new name and shows that sprite.
    void SetRandomSprite();

    // Every non-overlapping `from` in `text` becomes `to`, left to right.
    static void ReplaceAll(std::string& text, const std::string& from, const std::string& to);
    // The object takes `name`; `finalName` is `name` without "(Clone)" and is the sprite shown.
    static void ApplyRandomName(Actor* actor, std::string& finalName, const std::string& name);

    std::string finalName;
    int plantSpriteCount = 11;
};

}  // namespace twofold
