#include "game/editor/UIPageEditor.h"

#include "engine/ui/Canvas.h"
#include "game/content/GameSetting.h"
#include "game/ui/UIUtils.h"

namespace twofold {

void UIPageEditor::InitPage() {
    UIPage::InitPage();
    if (!GameSetting::IS_OPEN_EDITOR || GameSetting::IS_USE_FOR_PHONE_EDITOR) Close();
}

void UIPageEditor::CloseUIPageItem() {
    // TODO(wire): textOpenEditor reads "Open" and the item picker closes.
    if (engine::Canvas* c = GetCanvas()) c->SetSortingOrder(UIUtils::UIPageSceneSortLayer - 1);
}

}  // namespace twofold
