#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace twofold {

// The canvas element work the level's actors need: place, parent, turn, mirror, size and create
// their images. UIUtils offers the same calls under the same names to every other folder and
// passes them on here, so there is one implementation. Positions are anchored positions in
// reference canvas pixels; game angles are clockwise degrees, stored as the world rotation
// (0, 0, -angle) and read back in (-360, 0]; level images draw at MathUtil::IMAGE_SCALE times their
// pixel size. A null element or image is ignored (a getter then gives zero or null). Main thread
// only.
class ElementHelper {
  public:
    ElementHelper() = delete;

    static engine::Vector2 GetPosition(const engine::RectTransform* element);
    static void SetPosition(engine::RectTransform* element, engine::Vector2 position);
    static void SetPosition(engine::RectTransform* element, float x, float y);
    // x and y of the world position.
    static engine::Vector2 GetWorldPosition(const engine::Transform* element);
    static void SetLocalPosition(engine::Transform* element, engine::Vector3 position);

    static engine::Transform* GetParent(const engine::Transform* element);
    static void SetParent(engine::Transform* element, engine::Transform* parent,
                          bool isStayWorldPos);

    // World rotation (0, 0, -angle): unmirrored, whatever the parents carry.
    static void SetAngle(engine::Transform* element, float angle);
    // Minus the world z rotation normalised to [0, 360), so in (-360, 0]: 90 reads as -270.
    static float GetAngle(const engine::Transform* element);
    // True: world rotation (0, 180, current world z). False: world rotation (0, 0, 0).
    static void SetMirror(engine::Transform* element, bool isMirror);
    // `t` and every transform above it have no rotation; false for null.
    static bool IsUnturnedUp(const engine::Transform* t);
    // SetAngle for an element whose parent and everything above it are unturned: no walk up.
    static void SetAngleUnturnedAbove(engine::Transform* element, float angle);

    // Preserve aspect on, the rectangle at the sprite's pixel size, then the game scale
    // through SetScale (axes swapped when the image stands turned by a quarter).
    static void SetNativeSize(engine::Image* image);
    // Under a parent that already carries the game scale (local x scale at least half of it)
    // the request is ignored and the own x and y scale are only capped at 1, z set to 1; the
    // local scale becomes `scale` otherwise.
    static void SetScale(engine::Image* image, engine::Vector3 scale);

    // A new active root canvas object with the default name; the caller places it.
    static engine::Image* CreatImage();
    // The same, the object named `name` from the start.
    static engine::Image* CreatImage(std::string name);

  private:
    // Local rotation that gives `element` the world rotation (0, mirrored ? 180 : 0, z).
    static void SetWorldRotation(engine::Transform* element, bool mirrored, float z);
};

}  // namespace twofold
