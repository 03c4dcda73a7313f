#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace twofold {

// Waiting dots on a canvas text: one more "." every half second, up to three, then none again.
// The rhythm counts frames (each adds the fixed step), not the clock. A panel message stops
// the dots until the object is shown again. Main thread only.
class WaittingText : public engine::Component {
  public:
    WaittingText() = default;
    WaittingText(const WaittingText& other) = default;
    ENGINE_CLONEABLE(WaittingText)

    // Takes the text component of the object and its text as content.
    void OnCreate() override;
    void Tick() override;
    // The dots start again and the text shows content as it is, dots included.
    void OnShown() override;

    // Stops the dots and shows `text`; content stays for the next show.
    void ShowAsPanel(const std::string& text);

    // The text with its dots as last shown.
    std::string content;
    engine::Ref<engine::Text> myText;
    float spendTime = 0.0f;
    int curPointCount = 0;
    float intervalTime = 0.5f;  // s of fixed steps
    bool isStopChage = false;
    int MaxPointCount = 3;

  private:
    void ShowContent();
};

}  // namespace twofold
