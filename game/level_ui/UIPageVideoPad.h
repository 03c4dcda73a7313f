#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/ui/UIPage.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace twofold {

class VideoPadController;

// The in-play tips menu the AD button opens on story levels: the memory hint at once, or the
// level's walkthrough video on a pad. Play stands still and the sound is muted while either
// panel shows; every way out gives both back. Closed once set up.
class UIPageVideoPad : public UIPage {
  public:
    UIPageVideoPad() = default;
    UIPageVideoPad(const UIPageVideoPad& other) = default;
    ENGINE_CLONEABLE(UIPageVideoPad)

    // Settings keys of the domestic and foreign walkthrough-video servers' base addresses.
    static constexpr const char* VIDEO_URL_KEY = "videoTipUrl";
    static constexpr const char* VIDEO_URL_FOREIGN_KEY = "videoTipUrlForeign";
    static constexpr int TEXT_VIDEO_TIP_PROPS = 675;
    static constexpr int FIRST_VIDEO_MAP = 2;  // the first level has no video

    // The page with its tips menu "ImageTipsMenu" ("ButtonADTip", "ButtonVideoTip",
    // "ButtonCloseTipsMenu") and the video pad, under `parent`.
    static UIPageVideoPad* CreatPage(engine::GameObject* parent);

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }
    // The page, then the tips menu.
    void Show() override;
    void ShowTipsMenu();
    void OnClick(engine::Button* button) override;
    void ShowVideoTipPad();
    void HideVideoTipPad();
    // The hint button's normal look.
    void OnADLoaded();
    void OnADNull() {}

    // The walkthrough video's address of map `mapID` for this edition.
    static std::string GetVideoUrl(int mapID);

    // Scene wiring.
    engine::Ref<engine::Image> imageTipsMenu;
    engine::Ref<engine::Image> imageVideoTipPad;
    engine::Ref<engine::GameObject> textFreeADTip;
    engine::Ref<engine::GameObject> textUnLockVideoTip;
    engine::Ref<engine::GameObject> goVideoTipPropsIcon;
    engine::Ref<engine::Text> textVideoTipPropsCount;
    // The walkthrough-video pad's controls ("ImageVideoTipPad").
    engine::Ref<VideoPadController> videoController;
    engine::Ref<engine::Image> imageButtonAD;
    engine::Ref<engine::Text> textFreeAD;
    engine::Ref<engine::Text> textAd;
    // The address of the video opened last; empty at creation.
    std::string curURI;

  private:
    // Sound and time back, the page closed.
    void Leave();

    // Where the video stood when its pad was closed, s.
    double resumeTime = 0.0;
};

}  // namespace twofold
