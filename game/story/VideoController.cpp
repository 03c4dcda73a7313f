#include "game/story/VideoController.h"

#include <array>

namespace twofold {

namespace {

constexpr std::array<int, VideoController::VIDEO_COUNT> VIDEO_MAPS{6, 12, 19, 25, 32};

}  // namespace

int VideoController::GetVideoIndex(int mapID) {
    for (int i = 0; i < VIDEO_COUNT; ++i) {
        if (VIDEO_MAPS[static_cast<std::size_t>(i)] == mapID) return i;
    }
    return -1;
}

void VideoController::PlayVideo(int index) {
    if (index < 0 || index >= VIDEO_COUNT) return;
    playedVideos.push_back(index);
}

}  // namespace twofold
