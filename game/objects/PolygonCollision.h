#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/core/Ability.h"

namespace twofold {

// The pointed-bottom collider of a ground or stone tile: flat top, vertical sides down to the
// cell's middle, then two slopes meeting at the middle of the bottom edge. Points are in the
// object's own units (13.5 = 54 canvas px under IMAGE_SCALE). Made once, in OnAdd; before that
// every switch is a no-op and IsEnable answers false.
class PolygonCollision : public Ability {
  public:
    PolygonCollision();

    void OnAdd(Actor* actor) override;

    // Takes (or adds) the object's polygon collider and gives it `points`, once.
    void AddPolygonCollider();
    // The polygon collider exists and is enabled.
    bool IsEnable() const override;
    void EnableCollider() override;
    void DisableCollider() override;
    engine::PolygonCollider2D* GetPolygonCollider2D() const { return polygonCollider2D.Get(); }

  private:
    engine::Ref<engine::PolygonCollider2D> polygonCollider2D;
    std::vector<engine::Vector2> points;
};

}  // namespace twofold
