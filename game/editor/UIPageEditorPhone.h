#pragma once

#include "game/core/BaseBehaviour.h"

namespace twofold {

// The phone level editor page. For now only the attribute-panel resets the level clearing
// calls; the editor arrives with its own subsystem.
class UIPageEditorPhone : public BaseBehaviour {
  public:
    UIPageEditorPhone() = default;
    UIPageEditorPhone(const UIPageEditorPhone& other) = default;
    ENGINE_CLONEABLE(UIPageEditorPhone)

    // Puts the attribute selection image back under the editor page.
    void ResetAttributeParent() {}
    // Hides the attribute panel and returns the selected actor to its own layer.
    void HideAttribute() {}
};

}  // namespace twofold
