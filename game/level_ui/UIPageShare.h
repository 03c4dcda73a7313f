#pragma once

#include "engine/core/Object.h"
#include "game/core/UIPage.h"

namespace engine {
class Image;
}  // namespace engine

namespace twofold {

// The share-card page, held by both scene roots; closed once set up. For now only the author
// head of the result card, filled when a community level starts; the card and the channels
// arrive with the in-level interface.
class UIPageShare : public UIPage {
  public:
    UIPageShare() = default;
    UIPageShare(const UIPageShare& other) = default;
    ENGINE_CLONEABLE(UIPageShare)

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }

    // Scene wiring: the level author's head on the result card.
    engine::Ref<engine::Image> imageOwnerHead;
};

}  // namespace twofold
