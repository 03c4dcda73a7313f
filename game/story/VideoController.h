#pragma once

#include <vector>

#include "game/core/LazySingleton.h"

namespace twofold {

// The chapter-end videos, made on first GetInstance. For now PlayVideo only records the index
// asked for; playback, the video page and its music arrive with the chapter-end videos. Main
// thread only.
class VideoController : public LazySingleton<VideoController> {
  public:
    // The game scene's video players: 0..4 end the chapters, 5..9 play in the ending's chain.
    static constexpr int VIDEO_COUNT = 10;

    // Video of a chapter-end map: 6 -> 0, 12 -> 1, 19 -> 2, 25 -> 3, 32 -> 4; -1 for any other.
    static int GetVideoIndex(int mapID);
    // An index outside 0..VIDEO_COUNT-1 names no video and is ignored.
    void PlayVideo(int index);
    // Indices played so far, in order.
    const std::vector<int>& GetPlayedVideos() const { return playedVideos; }
    // The video started last; -1 before any.
    int GetPreVideoIndex() const { return playedVideos.empty() ? -1 : playedVideos.back(); }
    // The video started last has ended: away from home the level page reveals the lines that
    // follow it (video 0: lines 147-150, ... 9: line 184); at home the outside music plays.
    void OnVideoPlayEnd();

  private:
    friend class LazySingleton<VideoController>;
    VideoController() = default;

    std::vector<int> playedVideos;
};

}  // namespace twofold
