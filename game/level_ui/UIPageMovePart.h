#pragma once

#include "engine/core/Object.h"
#include "game/ui/UIPage.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace twofold {

// The page holding the moving part of the level picture: its child "MovePart" carries the level
// page's three drawing bands, and the level camera slides that rectangle to scroll the level.
class UIPageMovePart : public UIPage {
  public:
    UIPageMovePart() = default;
    UIPageMovePart(const UIPageMovePart& other) = default;
    ENGINE_CLONEABLE(UIPageMovePart)

    void Show() override;
    // The base step, then takes the rectangle of the child "MovePart" and makes it the space
    // the physics bodies live in.
    void InitPage() override;
    // The moving rectangle; null before InitPage or without a "MovePart" child.
    engine::RectTransform* GetMoveRectTransform() const;

  private:
    engine::Ref<engine::RectTransform> transMovePart;
};

}  // namespace twofold
