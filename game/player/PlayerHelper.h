#pragma once

#include <array>
#include <string>

#include "engine/core/ProcessReset.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace twofold {

class Actor;
class Player;

// The player's foot rays: three short casts straight down from under its collider, middle,
// left and right, in physics units. Hits are kept in one static array that every probe
// overwrites. Main thread only, not during a physics step.
class PlayerHelper {
  public:
    PlayerHelper() = default;

    // Layers 8, 9 (the player) and 10 (tutorial masks) are never seen by the rays.
    static constexpr int LAYER_MASK_FOOT = ~((1 << 8) | (1 << 9) | (1 << 10));
    static constexpr int RAY_MIDDLE = 0;
    static constexpr int RAY_LEFT = 1;
    static constexpr int RAY_RIGHT = 2;

    // Casts the three rays of `actor` (at `rectTransform`) from offsetY units below its world
    // position, 0.54 units long, 0.35 units apart, into the static array.
    static void GetRaycastHitsAtFoot(const engine::RectTransform* rectTransform, const Actor* actor,
                                     float offsetY);
    // A copy of entry `index` (RAY_MIDDLE, RAY_LEFT, RAY_RIGHT); empty outside 0..2.
    static engine::RaycastHit2D GetRaycastHit2DAtFoot(int index);
    // The first hit on the segment (units) whose collider's centre lies below the actor's
    // unshifted collider bottom (0.44 units under its centre); else an empty hit.
    static engine::RaycastHit2D GetClosestRaycastHit2D(engine::Vector2 startPos,
                                                       engine::Vector2 endPos, const Actor* actor);
    // Whether `raycastHit2D` carries the player: its top lies at most (3 + distanceWithGround +
    // 1) px below startY (units, the rays' start), and, off elevators, it is a floor below the
    // player's row that the player has not sunk into.
    static bool IsGrounded(Player* player, float startY, const engine::RaycastHit2D& raycastHit2D,
                           float distanceWithGround);

    // Animation prefixes by index: 0 second jump, 1 land, 2 run, 5 jump, 7 fall, 8 stand, 11 in
    // a no-gravity zone, ... with the worn skin's number inserted (not for 9 and 10).
    static std::string GetPlayerSpriteName(int index);
    // Plays prefix `index`, looping, unless an animation of that prefix is already playing.
    static void KeepAnimation(Player* player, int index);
    // Asks for Fall unless the player is grounded, in a no-gravity zone, on an elevator or carried
    // by a portal.
    static void CheckFall(Player* player);

    // ---- shared steps of the action states ----
    // The player stands in a live no-gravity tile's cell.
    static bool IsInNoGravity(Player* player);
    // A shown jet cube that is not faded out holds the player down in a no-gravity zone.
    static bool IsHeldByBoom();
    // The canvas y (px) a player in a zone is snapped to: its cell's centre, 8 px higher while
    // its collider is offset.
    static float GetRowSnapY(Player* player);
    // Puts the player at GetRowSnapY when it lies more than `tolerance` px away; x kept.
    static void SnapToRow(Player* player, float tolerance);
    // In a zone a rising player stops: row snap (unless a jet cube holds it), vertical speed 0
    // and Idle. False, doing nothing, outside zones.
    static bool StopInNoGravity(Player* player);
    // A gravity body resting on the player's head, outside no-gravity zones, is put on the
    // middle of its row, so that it sits on the head instead of sinking into it.
    static void SnapLoadOnHead();
    // The level page's idle countdown back to its full 90 s, unless it has run out (-1).
    static void RestartIdleCountdown();

  private:
    static std::array<engine::RaycastHit2D, 3> raycastHit2Ds;
    TWOFOLD_REGISTER_RESET(PlayerHelper, Statics, [] { raycastHit2Ds = {}; });
};

}  // namespace twofold
