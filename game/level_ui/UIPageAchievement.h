#pragma once

#include "engine/core/Object.h"
#include "game/ui/UIPage.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace twofold {

// The achievement toast, held by both scene roots: a panel that slides up from below the screen,
// and slides back 3 s after it started, on unscaled time. Closed once set up.
class UIPageAchievement : public UIPage {
  public:
    UIPageAchievement() = default;
    UIPageAchievement(const UIPageAchievement& other) = default;
    ENGINE_CLONEABLE(UIPageAchievement)

    static constexpr int NAME_TEXT_FIRST = 308;  // line of achievement 0's name
    static constexpr float HIDDEN_Y = -1080.0f;  // px, the panel below the screen
    static constexpr float SHOWN_Y = -340.0f;    // px
    static constexpr float SLIDE_TIME = 0.5f;    // s
    static constexpr float STAY_TIME = 3.0f;     // s from the toast's start to its return

    // The page with its panel "Image", its icon and its name, under `parent`.
    static UIPageAchievement* CreatPage(engine::GameObject* parent);

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }
    // Fills the toast for an AchievementType value and shows it.
    void SetAchievement(int index);
    // Shows the page if hidden and slides the panel in and out again; the page stays active.
    void Show() override;
    // The page's child "Image", looked up on first use.
    engine::Image* GetImageBG();

    // Scene wiring.
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<engine::Text> textAchiecementName;
    engine::Ref<engine::Image> imageBG;
};

}  // namespace twofold
