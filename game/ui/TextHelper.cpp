/*
 * Sets the string of a text component and then the font that can draw it. The overloads funnel
 * into each other: those without a language use the current one from GameData, and the font choice
 * is made in SetTextFont alone. The isInBook variants bypass that last step.
 */
#include "game/ui/TextHelper.h"

#include <memory>

#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/GameString.h"
#include "game/look/FontHelper.h"

namespace twofold {

void TextHelper::SetText(engine::Text* text, int32_t indexOfGameString) {
    SetText(text, indexOfGameString, static_cast<int32_t>(GameData::languageIndex));
}

// With a line number and three arguments this overload is the one chosen, so a bool passed third
// would be read as a language number, true as 1. The isInBook form needs its font size as well.
void TextHelper::SetText(engine::Text* text, int32_t indexOfGameString, int32_t language) {
    if (!text) return;
    text->SetText(GameString::GetString(indexOfGameString, language));
    SetTextFont(text, language);
}

void TextHelper::SetText(engine::Text* text, int32_t indexOfGameString, bool isInBook,
                         int32_t fontsize) {
    if (!text) return;
    if (isInBook) {
        text->SetText(GameString::GetString(indexOfGameString));
    } else {
        SetText(text, indexOfGameString);
    }
    // Applied on both paths, so a book text can change size while keeping its font.
    if (fontsize != 0) text->SetFontSize(fontsize);
}

void TextHelper::SetText(engine::Text* text, const std::string& str) {
    if (!text) return;
    text->SetText(str);
    SetTextFont(text, static_cast<int32_t>(GameData::languageIndex));
}

void TextHelper::SetText(engine::Text* text, const std::string& str, bool isInBook) {
    if (!text) return;
    if (isInBook) {
        text->SetText(str);
    } else {
        SetText(text, str);
    }
}

void TextHelper::SetTextFont(engine::Text* text, int32_t language) {
    if (!text) return;
    std::shared_ptr<engine::Font> font;
    switch (static_cast<Language>(language)) {
        case Language::Japanese:
            font = FontHelper::GetInstance()->GetJananeseFont();
            break;
        case Language::Russian:
            font = FontHelper::GetInstance()->GetRussianFont();
            break;
        case Language::English:
        case Language::Chinese:
        case Language::French:
        case Language::German:
        case Language::Portuguese:
        case Language::Spanish:
            font = FontHelper::GetInstance()->GetChineseFont();
            break;
        default:
            // Leaves before the assignment below: font is still null here and would replace the
            // one the text has.
            return;
    }
    if (text->GetFont() != font) text->SetFont(std::move(font));
}

}  // namespace twofold
