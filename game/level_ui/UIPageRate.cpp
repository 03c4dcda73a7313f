#include "game/level_ui/UIPageRate.h"

#include "engine/ui/Text.h"
#include "game/content/GameData.h"

namespace twofold {

namespace {
constexpr int LANGUAGE_CHINESE = 1;
}  // namespace

void UIPageRate::Show() {
    UIPage::Show();
    if (textTitleSize)
        textTitleSize->SetFontSize(GameData::languageIndex == LANGUAGE_CHINESE ? TITLE_SIZE_CHINESE
                                                                               : TITLE_SIZE_OTHER);
}

}  // namespace twofold
