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

// A toast page, closed once set up: each Show slides its toast image up from below the screen
// to y -340 in 0.5 s and back down 3 s after the call, on unscaled time; the page itself stays
// open. "ButtonCloseCommonTips" hides the tip box. Main thread only.
class UIPageCommon : public UIPage {
  public:
    static constexpr float TOAST_HIDDEN_Y = -1080.0f;  // px
    static constexpr float TOAST_SHOWN_Y = -340.0f;    // px
    static constexpr float TOAST_MOVE = 0.5f;          // s
    static constexpr float TOAST_STAY = 3.0f;          // s from the call to the way back

    UIPageCommon() = default;
    UIPageCommon(const UIPageCommon& other) = default;
    ENGINE_CLONEABLE(UIPageCommon)

    // A stretched page "UIPageCommon" under `root` with its canvas, the tip box
    // "ImageCommonTips" (its text "TextCommonTips" and close button "ButtonCloseCommonTips")
    // and the toast image "Image".
    static UIPageCommon* CreatPage(engine::GameObject* root);

    void InitPage() override;
    // The base show, then the toast from the start, even while one is under way.
    void Show() override;
    void OnClick(engine::Button* button) override;
    // Shows the page; the index is not used.
    void SetAchievement(int index);

    engine::Ref<engine::Image> imageCommonTips;
    engine::Ref<engine::Text> textCommonTips;
    // When not set: the image of the child "Image", found on first use.
    engine::Ref<engine::Image> imageBG;

  private:
    engine::Image* GetImageBG();
};

}  // namespace twofold
