#pragma once

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace twofold {

class Actor;

// Static helpers over the physics world: world gravity, line casts that leave one actor and the
// non-solid layers out, and the top of an actor's solid part. No state. Main thread only, not
// during a physics step.
class PhysicsHelper {
  public:
    PhysicsHelper() = default;

    static constexpr float NORMAL_GRAVITY_Y = -9.8f;  // physics units/s^2
    // Bit n admits layer n: every layer but 5 (UI), 8 and 10 (tutorial masks).
    static constexpr int LAYER_MASK = -1313;
    // The same without 11 (no-gravity zones), which beams cross.
    static constexpr int LAYER_MASK_LASER = -3361;

    // World gravity (0, 0): the editor's idle state.
    static void SetNoneGravity();
    // World gravity (0, NORMAL_GRAVITY_Y) while a level runs.
    static void SetNormalGravity();

    // First collider on the line (physics units) outside the mask's excluded layers and not on
    // `filterActor`'s object (null filters nothing); an empty hit when there is none. Layers
    // are left as they are.
    static engine::RaycastHit2D GetClosestRaycastHit2D(engine::Vector2 startPos,
                                                       engine::Vector2 endPos,
                                                       const Actor* filterActor);
    // The same through no-gravity zones (LAYER_MASK_LASER).
    static engine::RaycastHit2D GetClosestRaycastHit2D_Laser(engine::Vector2 startPos,
                                                             engine::Vector2 endPos,
                                                             const Actor* filterActor);

    // Canvas y (px) of the top of the actor's solid part: its box collider's top edge when it
    // has no gravity or is a box or bomb riding an elevator (0 without a COLLISION ability),
    // else the top edge of its grid cell. 0 for null or an actor without a canvas rectangle.
    static float GetColliderY(Actor* actor);

  private:
    static engine::RaycastHit2D Cast(engine::Vector2 startPos, engine::Vector2 endPos,
                                     const Actor* filterActor, int layerMask);
};

}  // namespace twofold
