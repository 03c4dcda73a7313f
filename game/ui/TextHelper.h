#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Text;
}

namespace twofold {

// Puts localised lines and literals on canvas texts with the font of their language: Japanese
// and Russian have their own, the six others share "Font\Book", any other language value keeps
// the text's font. A null text does nothing. Main thread only.
class TextHelper {
  public:
    TextHelper() = delete;

    // Line `indexOfGameString` in the current language (GameData::languageIndex).
    static void SetText(engine::Text* text, int32_t indexOfGameString);
    static void SetText(engine::Text* text, int32_t indexOfGameString, int32_t language);
    // isInBook: the line only, the font left alone. A fontsize other than 0 then becomes the
    // text's size.
    static void SetText(engine::Text* text, int32_t indexOfGameString, bool isInBook,
                        int32_t fontsize);
    // The literal, with the current language's font unless isInBook.
    static void SetText(engine::Text* text, const std::string& str);
    static void SetText(engine::Text* text, const std::string& str, bool isInBook);
    // Assigns the language's font only when the text does not use it already.
    static void SetTextFont(engine::Text* text, int32_t language);
};

}  // namespace twofold
