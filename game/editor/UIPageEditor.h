#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Image;
}  // namespace engine

namespace twofold {

// The level editor's scene-model page. For now it takes nothing; the scene model arrives with
// the editor.
class UIPageEditor : public BaseBehaviour {
  public:
    UIPageEditor() = default;
    UIPageEditor(const UIPageEditor& other) = default;
    ENGINE_CLONEABLE(UIPageEditor)

    // Makes `images` (shared, not copied) the editor's scene model; for now it keeps nothing.
    void SetImages(std::vector<engine::Ref<engine::Image>>&) {}
};

}  // namespace twofold
