#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/ui/UIPage.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace twofold {

// The rating prompt: one to five stars; four or five send the player to the channel's rating.
// The choice is neither stored nor sent. Closed once set up.
class UIPageRate : public UIPage {
  public:
    UIPageRate() = default;
    UIPageRate(const UIPageRate& other) = default;
    ENGINE_CLONEABLE(UIPageRate)

    static constexpr int TITLE_SIZE_CHINESE = 65;
    static constexpr int TITLE_SIZE_OTHER = 54;
    // Language line of the rate button's caption.
    static constexpr int TEXT_RATE_BUTTON = 68;
    // The question over the stars.
    static constexpr int TEXT_RATE_TITLE = 914;
    static constexpr int STAR_COUNT = 5;
    // Settings key of the store's review page, opened by the store build.
    static constexpr const char* STORE_REVIEW_URL_KEY = "storeReviewUrl";

    // The page with its title, stars "ButtonStar1".."ButtonStar5", "ButtonRate" and
    // "ButtonCloseRate", under `parent`.
    static UIPageRate* CreatPage(engine::GameObject* parent);

    // Five stars lit, closed.
    void InitPage() override;
    // Shows the page with the title at 65 in Chinese (GameData::languageIndex 1), else 54, and
    // the rate button's caption in the current language; the stars keep the last choice.
    void Show() override;
    void OnClick(engine::Button* button) override;
    void OnClose() { Close(); }

    int GetCurStarCount() const { return curStarCount; }

    // Scene wiring: the stars left to right, the title and the rate button's caption.
    std::vector<engine::Ref<engine::Image>> imageStars;
    engine::Ref<engine::Text> textTitleSize;
    engine::Ref<engine::Text> textRateButton;

  private:
    void ChooseStars(int count);
    // The channel's rating by the build's edition; nothing on other builds.
    static void AskChannelRating();

    int curStarCount = STAR_COUNT;
};

}  // namespace twofold
