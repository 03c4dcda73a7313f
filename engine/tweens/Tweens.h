#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tweens/Tween.h"

namespace engine {

class Graphic;
class RectTransform;
class Transform;

// Starts tweens on the current engine's TweenManager. Durations are in seconds (0 jumps to the
// end at the first update); start values are read when each tween starts, after its delay. A
// null target (or no current engine) gives a handle that does nothing.
class Tweens {
  public:
    Tweens() = delete;

    // Anchored position, in canvas pixels.
    static TweenHandle AnchorPos(RectTransform* target, Vector2 to, float duration);
    static TweenHandle AnchorPosX(RectTransform* target, float to, float duration);
    static TweenHandle AnchorPosY(RectTransform* target, float to, float duration);

    static TweenHandle LocalMove(Transform* target, Vector3 to, float duration);
    static TweenHandle LocalMoveX(Transform* target, float to, float duration);
    static TweenHandle LocalMoveY(Transform* target, float to, float duration);
    // LocalMoveY(...).SetLoops(loops, type) without a second look-up of the tween.
    static TweenHandle LocalMoveY(Transform* target, float to, float duration, int loops,
                                  LoopType type);
    // The same for a caller that keeps no handle: none is made (measured: the shared count's
    // atomic take and drop were half the start of a backdrop debris piece's bob).
    static void PlayLocalMoveY(Transform* target, float to, float duration, int loops,
                               LoopType type);
    // World position.
    static TweenHandle Move(Transform* target, Vector3 worldTo, float duration);

    // Local scale; the uniform form sets all three axes.
    static TweenHandle Scale(Transform* target, Vector3 to, float duration);
    static TweenHandle Scale(Transform* target, float uniform, float duration);

    static TweenHandle Fade(Graphic* target, float alpha, float duration);
    static TweenHandle ColorTo(Graphic* target, Color to, float duration);

    // Local euler angles in degrees, each component on its own with no wrapping.
    static TweenHandle LocalRotate(Transform* target, Vector3 euler, float duration);

    // Calls `setter` with values from `from` to `to`. The target, when given, only bounds the
    // tween's life and lets Kill find it; the setter is never called once it is destroyed.
    static TweenHandle Value(float from, float to, float duration,
                             std::function<void(float)> setter, Object* target = nullptr);

    // Kills the tweens whose target is exactly `target` (the component or object passed when
    // they were made) and returns how many.
    static int Kill(const Object* target, bool complete = false);
};

}  // namespace engine
