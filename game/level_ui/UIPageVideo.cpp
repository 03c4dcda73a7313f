#include "game/level_ui/UIPageVideo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/ui/UIUtils.h"

namespace twofold {

UIPageVideo* UIPageVideo::CreatPage(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreateStretched("UIPageVideo", parent);
    object->AddComponent<engine::Canvas>();
    UIUtils::CreateStretched("ImageBlack", object)
        ->AddComponent<engine::Image>()
        ->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    engine::GameObject* display = UIUtils::CreateStretched("VideoDisplay", object);
    auto* picture = display->AddComponent<engine::RawImage>();
    auto* player = display->AddComponent<engine::VideoPlayer>();
    player->SetTargetRawImage(picture);
    auto* page = object->AddComponent<UIPageVideo>();
    page->videoPlayer = player;
    return page;
}

void UIPageVideo::InitPage() {
    UIPage::InitPage();
    if (engine::VideoPlayer* player = videoPlayer.Get(); player && !endListener) {
        const engine::Ref<UIPageVideo> self(this);
        endListener = player->loopPointReached.Add([self](engine::VideoPlayer&) {
            if (self) self->OnEnded();
        });
        errorListener =
            player->errorReceived.Add([self](engine::VideoPlayer&, const std::string& why) {
                engine::Log::Warning("the chapter video cannot be played: " + why);
                if (self) self->OnEnded();
            });
    }
    Close();
}

void UIPageVideo::PlayFullScreen(const std::string& url) {
    Show();
    isEnding = false;
    if (!videoPlayer) return OnEnded();
    videoPlayer->SetUrl(url);
    videoPlayer->Play();
}

void UIPageVideo::OnEnded() {
    if (isEnding) return;
    isEnding = true;
    StartRoutine(EndOnNextFrame());
}

engine::Routine UIPageVideo::EndOnNextFrame() {
    // Not inside the player's own event: the run that follows may start another video.
    co_await engine::NextFrame();
    if (videoPlayer) videoPlayer->Stop();
    Close();
    EventHub::Raise(VideoPlayEnded{});
}

}  // namespace twofold
