#pragma once

namespace twofold {

struct MapData;
class UIRoot;

// What the game scene's root does with pages of several folders at once (the level pages, the
// editors, the home interior). Lower code asks for these through events (WireGameEvents); each
// skips a page the scene lacks. Main thread only.
class UIRootPages {
  public:
    // Shows the level page, builds the map on it, shows the move part, then closes the editor's
    // item picker.
    static void ShowUIPageScene(UIRoot& root, MapData&& mapData);
    // The phone editor page (IS_USE_FOR_PHONE_EDITOR) or the placement page shows and the other
    // closes; then the level page, the move part, the fade page and the home interior close.
    static void ShowUIPageEditor(UIRoot& root);
    // Fades to black, then closes the home interior; on a pack hub the fade, once black, loads
    // pack level mapIDForDLC.
    static void ShowGameOver(UIRoot& root, int mapIDForDLC = 0);
    // Closes the editor's item picker, then shows the home interior.
    static void ShowUIPageHome(UIRoot& root);
    static void CloseUIPageHome(UIRoot& root);
};

}  // namespace twofold
