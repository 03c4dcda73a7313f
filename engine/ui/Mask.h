#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Clips what its object's descendants draw to its object's rectangle (rotation and scale
// included). The object's own graphic is drawn unless showMaskGraphic is off.
class Mask : public Component {
  public:
    Mask() = default;
    Mask(const Mask&) = default;
    ENGINE_CLONEABLE(Mask)

    bool GetShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

    // True when a point of the canvas's world plane (canvas pixels) lies inside the rectangle.
    bool Contains(Vector2 canvasWorld) const;
    // True when no enabled mask on an ancestor of `object` (itself excluded) cuts the point
    // away; the event system uses it so clipped elements take no hits.
    static bool IsVisibleThroughMasks(const GameObject* object, Vector2 canvasWorld);

  private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
