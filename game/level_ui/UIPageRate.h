#pragma once

#include "engine/core/Object.h"
#include "game/core/UIPage.h"

namespace engine {
class Text;
}  // namespace engine

namespace twofold {

// The rating prompt; closed once set up. For now showing sizes the title for the language; the
// stars and the store hand-over arrive with the in-level interface.
class UIPageRate : public UIPage {
  public:
    UIPageRate() = default;
    UIPageRate(const UIPageRate& other) = default;
    ENGINE_CLONEABLE(UIPageRate)

    static constexpr int TITLE_SIZE_CHINESE = 65;
    static constexpr int TITLE_SIZE_OTHER = 54;

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }
    // Shows the page with the title at 65 in Chinese (GameData::languageIndex 1), else 54.
    void Show() override;

    // Scene wiring: the title.
    engine::Ref<engine::Text> textTitleSize;
};

}  // namespace twofold
