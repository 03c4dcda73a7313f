#include "game/story/VideoController.h"

#include <array>

namespace twofold {

namespace {

// The maps whose end plays videos 0..4.
constexpr std::array<int, 5> VIDEO_MAPS{6, 12, 19, 25, 32};

}  // namespace

int VideoController::GetVideoIndex(int mapID) {
    for (std::size_t i = 0; i < VIDEO_MAPS.size(); ++i) {
        if (VIDEO_MAPS[i] == mapID) return static_cast<int>(i);
    }
    return -1;
}

void VideoController::PlayVideo(int index) {
    if (index < 0 || index >= VIDEO_COUNT) return;
    playedVideos.push_back(index);
}

}  // namespace twofold
