#pragma once

#include <vector>

#include "game/content/LazySingleton.h"

namespace twofold {

// The chapter-end videos, made on first GetInstance: played full screen on the video page with
// their music, one at a time. Main thread only.
class VideoController : public LazySingleton<VideoController> {
  public:
    // The game scene's video players: 0..4 end the chapters, 5..9 play in the ending's chain.
    static constexpr int VIDEO_COUNT = 10;

    // Video of a chapter-end map: 6 -> 0, 12 -> 1, 19 -> 2, 25 -> 3, 32 -> 4; -1 for any other.
    static int GetVideoIndex(int mapID);
    // Where the game's videos lie: VIDEO_FOLDER + "video" + index + ".mp4".
    static constexpr const char* VIDEO_FOLDER = "Video/";
    // Nothing while a video plays; else the index is recorded, music 4 + index plays, the frame
    // rate is uncapped and the video page plays it full screen. An index outside
    // 0..VIDEO_COUNT-1 names no video and is ignored.
    void PlayVideo(int index);
    bool IsPlaying() const { return isPlaying; }
    // Indices played so far, in order.
    const std::vector<int>& GetPlayedVideos() const { return playedVideos; }
    // The video started last; -1 before any.
    int GetPreVideoIndex() const { return playedVideos.empty() ? -1 : playedVideos.back(); }
    // The video started last has ended (nothing when none plays): away from home 60 frames a
    // second again and the level page reveals the lines that follow it (video 0: lines 147-150,
    // ... 9: line 184); at home the outside music plays.
    void OnVideoPlayEnd();

  private:
    friend class LazySingleton<VideoController>;
    VideoController() = default;

    std::vector<int> playedVideos;
    bool isPlaying = false;
};

}  // namespace twofold
