#pragma once

#include "engine/core/Object.h"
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

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }

    // ButtonExit closes the page.
    void OnClick(engine::Button* button) override;

    // Opens the start scene's share page for the level detail's cover.
    void OnClickShareMap();

    // Scene wiring: the cover of the level detail shown. TODO(wire): set by the level detail.
    engine::Ref<MapCover> mapCoverMapInfo;
};

}  // namespace twofold
