/*
 * Builds the rating prompt in code and reacts to its buttons. CreatPage creates the objects and
 * stores references to the stars and texts on the page; OnClick then tells the buttons apart
 * purely by object name, so the names given in CreatPage and tested in OnClick must stay in step.
 * A star press goes to ChooseStars, which records the count that the rate button later compares
 * with the threshold.
 */
#include "game/level_ui/UIPageRate.h"

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/ui/TextHelper.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr int LANGUAGE_CHINESE = 1;
// Exclusive bound: 3 stars only close the page, 4 and 5 also ask for the channel's rating.
constexpr int GOOD_RATING_ABOVE = 3;  // stars

constexpr engine::Vector2 PANEL_SIZE{1100.0f, 620.0f};  // px
constexpr engine::Vector2 STAR_SIZE{140.0f, 140.0f};    // px
constexpr engine::Vector2 BUTTON_SIZE{320.0f, 110.0f};  // px
constexpr engine::Color PANEL_COLOR{0.12f, 0.14f, 0.22f, 0.95f};
constexpr int CAPTION_SIZE = 48;  // px

// The last character of a button's name as a digit, or -1.
int LastDigit(std::string_view name) {
    // Only one digit is read, so "ButtonStar4" gives 4, "ButtonStar" gives -1, and "ButtonStar12"
    // would give 2. STAR_COUNT must therefore stay at 9 or below.
    if (name.empty() || name.back() < '0' || name.back() > '9') return -1;
    return name.back() - '0';
}

}  // namespace

UIPageRate* UIPageRate::CreatPage(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreateModalPage("UIPageRate", parent);
    auto* page = object->AddComponent<UIPageRate>();
    engine::GameObject* panel = UIUtils::CreatePlaced("ImageBG", object, PANEL_SIZE);
    panel->AddComponent<engine::Image>()->SetColor(PANEL_COLOR);
    auto* title = UIUtils::CreatePlaced("TextTitle", panel, {900.0f, 100.0f}, {0.0f, 200.0f})
                      ->AddComponent<engine::Text>();
    title->SetAlignment(engine::TextAnchor::MiddleCenter);
    title->SetRaycastTarget(false);
    page->textTitleSize = title;
    for (int n = 1; n <= STAR_COUNT; ++n) {
        const std::string name = "ButtonStar" + std::to_string(n);
        // The offset centres the row on star 3 with 170 px between stars: star 1 sits at -340,
        // star 3 at 0, star 5 at 340. The 3 is the middle of five and has to change with
        // STAR_COUNT.
        engine::Button* star = UIUtils::CreatePhoneButton(name.c_str(), panel, STAR_SIZE,
                                                          {(n - 3) * 170.0f, 30.0f}, "rate_star");
        // Stars are appended in number order, so star n is imageStars[n - 1]; ChooseStars relies
        // on this to light them from the left.
        page->imageStars.emplace_back(star->GetGameObject()->GetComponent<engine::Image>());
    }
    // A plain button face: the caption is a language line.
    engine::Button* rate =
        UIUtils::CreatePhoneButton("ButtonRate", panel, BUTTON_SIZE, {0.0f, -190.0f}, "btn_green");
    auto* caption =
        UIUtils::CreateStretched("Text", rate->GetGameObject())->AddComponent<engine::Text>();
    caption->SetAlignment(engine::TextAnchor::MiddleCenter);
    caption->SetFontSize(CAPTION_SIZE);
    caption->SetRaycastTarget(false);
    page->textRateButton = caption;
    UIUtils::CreatePhoneButton("ButtonCloseRate", panel, {100.0f, 100.0f}, {500.0f, 260.0f},
                               "btn_back");
    return page;
}

void UIPageRate::InitPage() {
    UIPage::InitPage();
    // Five is a real starting choice: pressing the rate button without touching a star counts as
    // five and asks for the channel's rating.
    curStarCount = STAR_COUNT;
    for (const auto& star : imageStars)
        UIUtils::SetAlpha(star.Get(), 1.0f);
    Close();
}

void UIPageRate::Show() {
    UIPage::Show();
    // Size and texts are set on each Show rather than in CreatPage, so a language changed in
    // between is picked up the next time the page opens.
    if (textTitleSize)
        textTitleSize->SetFontSize(GameData::languageIndex == LANGUAGE_CHINESE ? TITLE_SIZE_CHINESE
                                                                               : TITLE_SIZE_OTHER);
    TextHelper::SetText(textRateButton.Get(), TEXT_RATE_BUTTON);
    TextHelper::SetText(textTitleSize.Get(), TEXT_RATE_TITLE);
}

void UIPageRate::OnClick(engine::Button* button) {
    if (!button) return;
    const std::string& name = button->GetGameObject()->GetName();
    if (name.starts_with("ButtonStar")) {
        const int count = LastDigit(name);
        // The range check rejects -1 from LastDigit as well as 0 and 6 to 9, so curStarCount stays
        // within 1 to STAR_COUNT.
        if (count >= 1 && count <= STAR_COUNT) ChooseStars(count);
    } else if (name == "ButtonRate") {
        // The rating is requested before closing, and the page closes whatever the count was.
        if (curStarCount > GOOD_RATING_ABOVE) AskChannelRating();
        Close();
    } else if (name == "ButtonCloseRate") {
        Close();
    }
}

void UIPageRate::ChooseStars(int count) {
    // All stars are cleared first so that a lower choice also turns off the ones beyond it: going
    // from 5 to 2 leaves only the first two lit. Alpha is used, so the unlit star objects stay
    // active.
    for (const auto& star : imageStars)
        UIUtils::SetAlpha(star.Get(), 0.0f);
    for (int i = 0; i < count && i < static_cast<int>(imageStars.size()); ++i)
        UIUtils::SetAlpha(imageStars[static_cast<size_t>(i)].Get(), 1.0f);
    curStarCount = count;
}

// The build flags are tested in order and the first one set wins. Two builds raise the same event
// with a different flag, the other opens an address read from the settings.
void UIPageRate::AskChannelRating() {
    if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) {
        EventHub::Raise(ChannelRateEvent{true});
    } else if (GameSetting::IS_ANDROID_RIVPOD_VERSION) {
        // Without a running engine there are neither settings nor a device, so the request is
        // silently dropped.
        if (engine::Engine* engine = engine::Engine::TryCurrent()) {
            const std::string url = engine->Settings().GetString(STORE_REVIEW_URL_KEY);
            engine->GetDevice().OpenUrl(url);
        }
    } else if (GameSetting::IS_ANDROID_GP_VERSION) {
        EventHub::Raise(ChannelRateEvent{false});
    }
}

}  // namespace twofold
