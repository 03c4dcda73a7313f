#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsUnits.h"

namespace engine {

// An orthographic 2D camera. Its view is centred on its object's world position (world units,
// 100 canvas pixels per unit) and is 2 x orthographic size units high; the width follows the
// screen aspect. Screen points are window pixels, origin bottom-left, y up.
class Camera : public Component {
  public:
    static constexpr float PIXELS_PER_UNIT = engine::PIXELS_PER_UNIT;
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5.4f;  // 1080 px high at zoom 1

    Camera();
    Camera(const Camera& other);
    ENGINE_CLONEABLE(Camera)

    // The first camera made (creation order) whose object is active and which is enabled; null
    // when there is none.
    static Camera* Main();

    // Half the view height in world units; values at or below 0 are ignored.
    float GetOrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    // DEFAULT_ORTHOGRAPHIC_SIZE / orthographic size: 2 shows half as much.
    float GetZoom() const { return DEFAULT_ORTHOGRAPHIC_SIZE / orthographicSize_; }
    void SetZoom(float zoom);

    // World position of the view centre (the object's position, x and y).
    Vector2 GetPosition() const;
    void SetPosition(Vector2 world);

    // Clears the frame before anything is drawn.
    Color GetBackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }

    // World units seen per screen pixel at the current screen height.
    float UnitsPerScreenPixel() const;
    // World (units) <-> screen (window pixels, bottom-left origin). z is ignored / returned 0.
    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    // The part of the world in view, in world units.
    Rect ViewRect() const;

  private:
    void Register();

    float orthographicSize_ = DEFAULT_ORTHOGRAPHIC_SIZE;
    Color background_ = Color::Black();
};

}  // namespace engine
