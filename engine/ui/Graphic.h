#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Base of every drawn canvas element (images, texts): a tint colour whose alpha is the opacity.
class Graphic : public Component {
  public:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    ENGINE_CLONEABLE(Graphic)

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float GetAlpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool IsRaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
