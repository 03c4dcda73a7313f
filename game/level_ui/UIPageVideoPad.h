#pragma once

#include "engine/core/Object.h"
#include "game/core/UIPage.h"

namespace twofold {

class VideoPadController;

// The in-play tips menu the AD button opens (memory hint, walkthrough video); closed once set
// up. For now showing opens only the page; the menu and the video pad arrive with the in-level
// interface.
class UIPageVideoPad : public UIPage {
  public:
    UIPageVideoPad() = default;
    UIPageVideoPad(const UIPageVideoPad& other) = default;
    ENGINE_CLONEABLE(UIPageVideoPad)

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }
    void Show() override {
        UIPage::Show();
        // TODO(wire): ShowTipsMenu (time scale 0, sound muted, video pad hidden).
    }

    // The walkthrough-video pad's controls ("ImageVideoTipPad").
    // TODO(wire): ShowVideoTipPad calls its Init with the level's video address, and OnClick
    // routes "ButtonVideoLeft", "Button_Play_Pause" and "ButtonVideoRight" to it.
    engine::Ref<VideoPadController> videoController;
};

}  // namespace twofold
