#pragma once

#include <string>

#include "game/core/Ability.h"
#include "game/core/MathUtil.h"

namespace twofold {

// One tile of a no-gravity zone (type NOGRAVITY); made by the ability factory. It marks its cell,
// shows the piece of the zone's border its neighbours call for and carries a trigger collider
// that the player's states and the jet cube make solid or pass-through. Main thread only.
class NoGravity : public Ability {
  public:
    NoGravity() { abilityType = AbilityType::NOGRAVITY; }

    // A trigger collider one cell (108 px) high.
    void OnAdd(Actor* actor) override;
    // Loops its border piece; the topmost tile of a column moves to engine layer 11.
    void OnGameStateEnterStart() override;

    // The border piece of `actor` among the other live zone tiles: "nog_11_" .. "nog_33_" for
    // the corners and edges of a zone at least 2 x 2, "nog_22_" otherwise.
    std::string GetFrameAnimationName(Actor* actor) const;
    // Other live zone tiles in this tile's column, any distance above it.
    int GetUpNonGravityCount() const;
    // `actor` stands in this zone tile's grid cell; false for a null actor.
    bool IsInNoGravity(Actor* actor) const override {
        return selfActor && actor && MathUtil::IsSameGird(selfActor, actor);
    }
    // True lets bodies pass through the tile, false makes it solid.
    void SetTrigger(bool isTrigger);

    float colliderSizeY = MathUtil::GIRD_LENGTH;
    std::string name11 = "nog_11_";
    std::string name12 = "nog_12_";
    std::string name13 = "nog_13_";
    std::string name21 = "nog_21_";
    std::string name22 = "nog_22_";
    std::string name23 = "nog_23_";
    std::string name31 = "nog_31_";
    std::string name32 = "nog_32_";
    std::string name33 = "nog_33_";
};

}  // namespace twofold
