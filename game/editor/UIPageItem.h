#pragma once

#include "engine/core/Object.h"
#include "game/ui/UIPage.h"

namespace engine {
class Button;
}  // namespace engine

namespace twofold {

// The desktop editor's sprite picker: a scrolling grid of a button per sprite of the level-object
// catalogue, twelve to a row. Pressing one makes it the editor's current sprite and closes the
// picker. A child of the UIPageEditor page. Main thread only.
class UIPageItem : public UIPage {
  public:
    static constexpr int ITEMS_PER_ROW = 12;
    static constexpr float ITEM_PITCH = 118.0f;  // px between two buttons
    // Where the first button stands in the scroll content (canvas px).
    static constexpr float FIRST_X = -660.0f;
    static constexpr float FIRST_Y = 1000.0f;

    UIPageItem() = default;
    UIPageItem(const UIPageItem& other) = default;
    ENGINE_CLONEABLE(UIPageItem)

    // Base set-up, then InitAllItems.
    void InitPage() override;
    // A button for every catalogue entry, in catalogue order, in the scroll content (the page
    // itself without a scroll view). Sprites smaller than a cell show at their native size.
    void InitAllItems();
    // Both make the button's name the editor's current sprite and close the picker.
    void OnClickItem(engine::Button* button);
    void SetSpriteConfig(engine::Button* button);
};

}  // namespace twofold
