#pragma once

#include "engine/core/Object.h"
#include "game/ui/UIPage.h"

namespace engine {
class GameObject;
class RawImage;
}  // namespace engine

namespace twofold {

// The page behind a full-screen chapter-end video: black, with the picture the playing video
// draws on "VideoDisplay". The video controller opens and closes it. Closed once set up.
class UIPageVideo : public UIPage {
  public:
    UIPageVideo() = default;
    UIPageVideo(const UIPageVideo& other) = default;
    ENGINE_CLONEABLE(UIPageVideo)

    // The page with its full-screen picture "VideoDisplay", under `parent`.
    static UIPageVideo* CreatPage(engine::GameObject* parent);

    void InitPage() override;

    // Where the video players draw.
    engine::Ref<engine::RawImage> videoDisplay;
};

}  // namespace twofold
