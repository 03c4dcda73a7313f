#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

namespace twofold {

// Types one line of the language file into a canvas text, a character at a time on unscaled
// time (the pause page's mechanic texts). Least form: it keeps its typing state; the typing
// itself is still to come.
class TextPrinter : public engine::Component {
  public:
    TextPrinter() = default;
    TextPrinter(const TextPrinter& other) = default;
    ENGINE_CLONEABLE(TextPrinter)

    // Completes the line at once; typing starts again from the first character after
    // StartEffect. TODO(wire): show the whole line and, with isShowCloseButton (then cleared),
    // activate the pause page's close button curDetel.
    void OnFinish() {
        isActive = false;
        timer = 0.0f;
        currentPos = 0;
    }
    // Typing resumes from currentPos.
    void StartEffect() { isActive = true; }

    // Seconds between two characters; 0: the whole line in 0.5 s.
    float charsPerSecond = 0.0f;
    // The line of the language file to type.
    int index = 0;
    engine::Ref<engine::Text> myText;
    bool isShowCloseButton = false;
    // Index into UIPagePauseGame::buttonCloses.
    int curDetel = 0;

    bool isActive = false;
    float timer = 0.0f;  // s since the last character
    int currentPos = 0;  // characters shown
};

}  // namespace twofold
