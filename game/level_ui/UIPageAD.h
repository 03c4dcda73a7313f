#pragma once

#include "engine/core/Object.h"
#include "game/ui/UIPage.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace twofold {

// The level's hint for a rewarded video, with a button that shares the level instead. Play
// stands still while it shows. The caption's colour is the ready state: white when a video is
// ready, grey otherwise. Closed once set up.
class UIPageAD : public UIPage {
  public:
    UIPageAD() = default;
    UIPageAD(const UIPageAD& other) = default;
    ENGINE_CLONEABLE(UIPageAD)

    static constexpr float PANEL_BASE_SCALE = 4.0f;
    static constexpr float GREY_CAPTION = 190.0f / 255.0f;

    // The page with its panel, "ButtonAD" (picture and caption), "ButtonFaceBook" and
    // "ButtonClose", under `parent`.
    static UIPageAD* CreatPage(engine::GameObject* parent);

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }
    void Show() override;
    void OnClick(engine::Button* button) override;
    // A video became ready while the page shows: the ready look.
    void OnADLoaded();
    // No video: the grey look.
    void OnADNull();
    bool IsReadyLook() const;

    // Scene wiring.
    engine::Ref<engine::Image> imageBG;
    engine::Ref<engine::Image> imageAD;
    engine::Ref<engine::Text> textAD;
};

}  // namespace twofold
