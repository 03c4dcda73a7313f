/*
 * Switches the root's pages between map, editor, game over and home by showing some and closing
 * others. Each page is looked up on the given root and skipped when absent, so a root holding only
 * some of them still works. Nothing is stored here between calls.
 */
#include "game/frontend/UIRootPages.h"

#include <utility>

#include "game/content/GameSetting.h"
#include "game/content/MapData.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/level_ui/UIPageGameOver.h"
#include "game/level_ui/UIPageMovePart.h"
#include "game/level_ui/UIPageScene.h"
#include "game/story/UIPageHomeInside.h"
#include "game/ui/UIRoot.h"

namespace twofold {

namespace {

void Show(UIPage* page) {
    if (page) page->Show();
}

void Close(UIPage* page) {
    if (page) page->Close();
}

}  // namespace

void UIRootPages::ShowUIPageScene(UIRoot& root, MapData&& mapData) {
    if (UIPageScene* page = root.GetPage<UIPageScene>()) {
        page->Show();
        // The map is handed over after the page is shown. Without a scene page the move does not
        // happen, and the caller's mapData is left as it was.
        page->GetLevelView().ShowMap(std::move(mapData));
    }
    Show(root.GetPage<UIPageMovePart>());
    if (UIPageEditor* editor = root.GetPage<UIPageEditor>()) editor->CloseUIPageItem();
}

void UIRootPages::ShowUIPageEditor(UIRoot& root) {
    // Only one of the two editors is shown; the other is closed in case it was open.
    if (GameSetting::IS_USE_FOR_PHONE_EDITOR) {
        Close(root.GetPage<UIPageEditor>());
        Show(root.GetPage<UIPageEditorPhone>());
    } else {
        Show(root.GetPage<UIPageEditor>());
        Close(root.GetPage<UIPageEditorPhone>());
    }
    Close(root.GetPage<UIPageScene>());
    Close(root.GetPage<UIPageMovePart>());
    Close(root.GetPage<UIPageGameOver>());
    Close(root.GetPage<UIPageHomeInside>());
}

void UIRootPages::ShowGameOver(UIRoot& root, int mapIDForDLC) {
    // Calls the page's own Show, because the helper above has no way to pass the map ID.
    if (UIPageGameOver* fade = root.GetPage<UIPageGameOver>()) fade->Show(mapIDForDLC);
    Close(root.GetPage<UIPageHomeInside>());
}

void UIRootPages::ShowUIPageHome(UIRoot& root) {
    if (UIPageEditor* editor = root.GetPage<UIPageEditor>()) editor->CloseUIPageItem();
    Show(root.GetPage<UIPageHomeInside>());
}

void UIRootPages::CloseUIPageHome(UIRoot& root) {
    Close(root.GetPage<UIPageHomeInside>());
}

}  // namespace twofold
