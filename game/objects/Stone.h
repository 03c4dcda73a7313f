#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/core/Ability.h"

namespace twofold {

// A stone block: a solid one-cell box, grey inside, whose "_a" look is swapped once, when
// added, for a random variant of the level's scene (six in scene 0, three in scenes 1 and 2).
class Stone : public Ability {
  public:
    Stone() { abilityType = AbilityType::STONE; }
    ENGINE_SCENE_POOLED(Stone)

    void OnAdd(Actor* actor) override;

    // Picks the look; the actor's own name stays as placed.
    void SetRandomSprite();
    // The variant shown; empty while the placed look is kept.
    const std::optional<std::string>& GetFinalName() const { return finalName; }

  private:
    std::optional<std::string> finalName;
    // Variants per scene index; 1 keeps the placed look.
    std::array<int, 4> stoneSpriteCount{6, 3, 3, 1};
};

}  // namespace twofold
