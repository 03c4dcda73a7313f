#include "game/story/VideoController.h"

#include <array>
#include <string>

#include "engine/core/Time.h"

#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/level_ui/UIPageVideo.h"
#include "game/look/AudioController.h"
#include "game/ui/UIRoot.h"

namespace twofold {

namespace {

// The maps whose end plays videos 0..4.
constexpr std::array<int, 5> VIDEO_MAPS{6, 12, 19, 25, 32};

// The mask-text run after each video: first line and line count.
struct Lines {
    int start;
    int length;
};
constexpr std::array<Lines, VideoController::VIDEO_COUNT> LINES_AFTER{{
    {147, 4},
    {151, 5},
    {156, 5},
    {161, 4},
    {165, 5},
    {170, 6},
    {176, 3},
    {179, 1},
    {182, 2},
    {184, 1},
}};
constexpr int VIDEO_ENDING_CHOICE = 5;
constexpr int FIRST_VIDEO_MUSIC = 4;  // MusicType of video 0
constexpr int FRAME_RATE = 60;
constexpr int FAKE_ENDING_LINES = 4;

}  // namespace

int VideoController::GetVideoIndex(int mapID) {
    for (std::size_t i = 0; i < VIDEO_MAPS.size(); ++i) {
        if (VIDEO_MAPS[i] == mapID) return static_cast<int>(i);
    }
    return -1;
}

void VideoController::PlayVideo(int index) {
    if (index < 0 || index >= VIDEO_COUNT || isPlaying) return;
    playedVideos.push_back(index);
    isPlaying = true;
    AudioController::GetInstance()->Play(static_cast<MusicType>(FIRST_VIDEO_MUSIC + index));
    engine::Time::SetTargetFrameRate(-1);
    UIRoot* root = UIRoot::GetInstance();
    if (UIPageVideo* page = root ? root->GetPage<UIPageVideo>() : nullptr)
        page->PlayFullScreen(VIDEO_FOLDER + std::string("video") + std::to_string(index) + ".mp4");
}

void VideoController::OnVideoPlayEnd() {
    if (!isPlaying) return;
    isPlaying = false;
    const int index = GetPreVideoIndex();
    UIPageScene* page = GameController::GetUIPageScene();
    if (index < 0 || !page) return;
    if (page->IsCurMapIsHome()) {
        AudioController::GetInstance()->Play(MusicType::outside_scene0);
        return;
    }
    engine::Time::SetTargetFrameRate(FRAME_RATE);
    const Lines& lines = LINES_AFTER[static_cast<std::size_t>(index)];
    const bool isFake = index == VIDEO_ENDING_CHOICE && page->IsFakeEnding();
    page->ShowMaskText(lines.start, isFake ? FAKE_ENDING_LINES : lines.length);
}

}  // namespace twofold
