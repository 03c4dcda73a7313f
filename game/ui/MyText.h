#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Text;
}

namespace twofold {

// A scene text showing line IndexOfGameString in the current language, with the Chinese or the
// English font size; applied when first shown, and again on each show after a language change
// it missed while inactive. Main thread only.
class MyText : public BaseBehaviour {
  public:
    MyText() = default;
    MyText(const MyText& other) = default;
    ENGINE_CLONEABLE(MyText)

    // Loads the saved settings, so the language is known before any text is applied.
    void OnCreate() override;
    void OnShown() override;
    // Applies the line now; an inactive text also applies it again when next shown.
    void OnChangeLanguage();

    int32_t IndexOfGameString = 0;
    // The line only: the text keeps its own font.
    bool isInBook = false;
    // Sizes in English and in Chinese; 0 keeps the text's size.
    int32_t enFontSize = 0;
    int32_t cnFontSize = 0;

    // The canvas text of the same object, found on first use.
    engine::Ref<engine::Text> text;
    // A language change happened while inactive; never cleared.
    bool needChange = false;

  private:
    // Finds the text when not known yet; whether it is known.
    bool FindText();
    void Apply();
};

}  // namespace twofold
