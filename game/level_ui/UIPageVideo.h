#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/ui/UIPage.h"

namespace engine {
class GameObject;
class VideoPlayer;
}  // namespace engine

namespace twofold {

// The page behind a full-screen chapter-end video: it shows the video and closes when it ends
// (or cannot be played), then tells the video controller on the next frame. Closed once set up.
class UIPageVideo : public UIPage {
  public:
    UIPageVideo() = default;
    UIPageVideo(const UIPageVideo& other) = default;
    ENGINE_CLONEABLE(UIPageVideo)

    // The page with its full-screen picture "VideoDisplay" and player, under `parent`.
    static UIPageVideo* CreatPage(engine::GameObject* parent);

    void InitPage() override;
    // Shows the page and plays `url` full screen.
    void PlayFullScreen(const std::string& url);

    engine::Ref<engine::VideoPlayer> videoPlayer;

  private:
    void OnEnded();
    engine::Routine EndOnNextFrame();

    int endListener = 0;
    int errorListener = 0;
    bool isEnding = false;
};

}  // namespace twofold
