#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace twofold {

// Typewriter on a canvas text: reveals line `index` of the current language one character
// (UTF-8) at a time, at most one per frame, on unscaled time; the line is read when it begins.
// Finishing shows the whole line and, once when asked, one close button of the pause page. An
// empty line finishes at once. Main thread only.
class TextPrinter : public engine::Component {
  public:
    TextPrinter() = default;
    TextPrinter(const TextPrinter& other) = default;
    ENGINE_CLONEABLE(TextPrinter)

    void OnBegin() override;
    void Tick() override { OnStartWriter(); }

    // One typing step.
    void OnStartWriter();
    // Typing goes on from currentPos (from the first character after a finish).
    void StartEffect();
    // Completes at once: the whole line, typing stopped and rewound.
    void OnFinish();

    // Despite the name, seconds between two characters; 0 means the whole line in 0.5 s and is
    // replaced by 0.5 / length at the first typing step.
    float charsPerSecond = 0.0f;
    int32_t index = 0;
    engine::Ref<engine::Text> myText;
    // On finishing, make the pause page's close button curDetel active (cleared when used).
    bool isShowCloseButton = false;
    int32_t curDetel = 0;

    std::optional<std::string> words;
    bool isActive = false;
    float timer = 0.0f;  // s since the last character
    int32_t currentPos = 0;

  private:
    void FetchWords();
    void ShowText(const std::string& shown);

    // words, one string per character.
    std::vector<std::string> letters;
};

}  // namespace twofold
