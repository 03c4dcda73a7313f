#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "game/content/MapInfo.h"
#include "game/ui/UIPage.h"

namespace twofold {

class MapCover;

// The start scene's community page: the page (closed once set up) and its share button.
// TODO(wire): its lists and dialogs, with the community pages.
class UIPageUGC : public UIPage {
  public:
    UIPageUGC() = default;
    UIPageUGC(const UIPageUGC& other) = default;
    ENGINE_CLONEABLE(UIPageUGC)

    // ---- editor: where the page reopens after the editor ----
    // Set when the player left the editor: the page reopens on the player's own levels.
    // TODO(wire): read and cleared by the page's set-up, with the community pages.
    static inline bool isExistFromEditor = false;
    static void ResetToDefaults() { isExistFromEditor = false; }
    TWOFOLD_REGISTER_RESET(UIPageUGC, Statics, &UIPageUGC::ResetToDefaults);

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }

    // ButtonExit closes the page.
    void OnClick(engine::Button* button) override;

    // Makes the page under `parent` (the start scene's UI root) with its whole object tree.
    static UIPageUGC* CreatPage(engine::GameObject* parent);

    // ==== frame, tabs and lists (UIPageUGC.cpp, UIPageUGCLists.cpp) ====

    // The level shown in the detail panel. TODO(wire): set by the level detail.
    const MapInfo& GetCurMapinfo() const { return curMapInfo; }
    MapInfo curMapInfo;

    // ==== level detail (UIPageUGCDetail.cpp) ====

    // Opens the start scene's share page for the level detail's cover.
    void OnClickShareMap();

    // Scene wiring: the cover of the level detail shown. TODO(wire): set by the level detail.
    engine::Ref<MapCover> mapCoverMapInfo;
    // The level-detail panel, active while a level's detail shows. TODO(wire): built with the
    // level detail.
    engine::Ref<engine::GameObject> imageMapInfo;
};

}  // namespace twofold
