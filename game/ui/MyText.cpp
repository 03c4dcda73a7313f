/*
 * Puts a localised line on the text component of its object. Showing and language changes both go
 * through FindText, which keeps the component once found, and then Apply, which picks the size for
 * the current language and leaves the rest to TextHelper.
 */
#include "game/ui/MyText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/GameString.h"
#include "game/ui/TextHelper.h"

namespace twofold {

void MyText::OnCreate() {
    BaseBehaviour::OnCreate();
    GameData::Load();
}

bool MyText::FindText() {
    if (!text) text = GetGameObject()->GetComponent<engine::Text>();
    return static_cast<bool>(text);
}

void MyText::Apply() {
    // Stays 0 for a language other than these two, which TextHelper takes as keeping the text's
    // size.
    int32_t size = 0;
    if (GameData::languageIndex == static_cast<int>(Language::Chinese)) {
        size = cnFontSize;
    } else if (GameData::languageIndex == static_cast<int>(Language::English)) {
        size = enFontSize;
    }
    TextHelper::SetText(text.Get(), IndexOfGameString, isInBook, size);
}

void MyText::OnShown() {
    if (!text) {
        if (!FindText()) return;
        Apply();
    }
    if (needChange) OnChangeLanguage();
}

void MyText::OnChangeLanguage() {
    if (!GetGameObject()->ActiveInHierarchy()) needChange = true;
    // A text never shown yet has not been looked for.
    if (FindText()) Apply();
}

}  // namespace twofold
