#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/ui/UIPage.h"

namespace engine {
class Image;
}  // namespace engine

namespace twofold {

// The level editor's scene-model page. Set up, it closes unless the desktop editor is open
// (IS_OPEN_EDITOR without IS_USE_FOR_PHONE_EDITOR). The scene model and the item picker arrive
// with the editor.
class UIPageEditor : public UIPage {
  public:
    UIPageEditor() = default;
    UIPageEditor(const UIPageEditor& other) = default;
    ENGINE_CLONEABLE(UIPageEditor)

    void InitPage() override;
    // Closes the item picker and puts this page's canvas just below the level page.
    void CloseUIPageItem();
    // Makes `images` (shared, not copied) the editor's scene model.
    // TODO(wire): for now it keeps nothing.
    void SetImages(std::vector<engine::Ref<engine::Image>>&) {}
};

}  // namespace twofold
