#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class GameObject;
class RawImage;
class VideoPlayer;
}  // namespace engine

namespace twofold {

// The game scene's chapter-end videos: ten players, one per video, each bound to its file and
// drawn on the video page. One video plays at a time with its music; the controller polls the
// players every frame, notices the end and hands over to the level page's mask texts (the
// outside music at home). Registers itself when created (a later one replaces it) and lives with
// the game scene. Main thread only.
class VideoController : public BaseBehaviour {
  public:
    // 0..4 end the chapters, 5..9 play in the ending's chain.
    static constexpr int VIDEO_COUNT = 10;
    // The videos' folder under the assets: VIDEO_FOLDER + "CG" + (index + 1) + ".mp4".
    static constexpr const char* VIDEO_FOLDER = "Video";
    // Unscaled seconds a started video may take to show its first playing frame; past that it
    // counts as ended, so that what follows it still runs.
    static constexpr double START_LIMIT = 5.0;

    VideoController() = default;
    // A copy is registered by its own OnCreate; it listens to its own players.
    VideoController(const VideoController& other);
    ENGINE_CLONEABLE(VideoController)

    // The controller's object "VideoController" under `parent` with its ten inactive players
    // "CG1".."CG10", each drawing on `display` (none when null).
    static VideoController* CreatController(engine::GameObject* parent, engine::RawImage* display);

    // Registers this controller and binds each player to its video's file.
    void OnCreate() override;
    void OnDestroyed() override;
    // CheckVideo, every frame.
    void Tick() override;

    // The registered controller, or null outside the game scene.
    static VideoController* GetInstance() { return instance.Get(); }
    // Video of a chapter-end map: 6 -> 0, 12 -> 1, 19 -> 2, 25 -> 3, 32 -> 4; -1 for any other.
    static int GetVideoIndex(int mapID);
    // The file of video `index`, relative to the assets folder.
    static std::string GetVideoUrl(int index);

    // Nothing while a video plays, nor for an index outside 0..VIDEO_COUNT-1. Otherwise: the
    // index is recorded, music 4 + index plays, the video page opens, the video's player is
    // shown, stopped, prepared and started, and the frame rate is uncapped.
    void PlayVideo(int index);
    bool IsCanPlay() const { return !IsPlayingVideo(); }
    // A video was started and has not been found finished, or a player plays.
    bool IsPlayingVideo() const;
    bool IsPlaying() const { return IsPlayingVideo(); }
    // Hides every player and the video page; no video is waited for any more.
    void HideVideo();
    // The video started last (0 before any).
    int GetPreVideoIndex() const { return indexOfVideo; }
    // Indices started so far, in order.
    const std::vector<int>& GetPlayedVideos() const { return playedVideos; }
    // The end of the started video: the first frame with no player playing after one with; a
    // player's error, or START_LIMIT unscaled seconds without a playing frame, ends it too.
    void CheckVideo();
    // The started video has ended (nothing when none was started): the video is hidden, 60
    // frames a second again, then at home the outside music plays, elsewhere the level page
    // reveals the lines that follow it (video 0: lines 147-150, ... 9: line 184).
    void OnVideoPlayEnd();

    std::array<engine::Ref<engine::VideoPlayer>, VIDEO_COUNT> videoPlayers;

  private:
    void ListenToPlayers();

    static engine::Ref<VideoController> instance;
    bool isWillPlay = false;
    bool isRealPlayed = false;
    int indexOfVideo = 0;

    std::vector<int> playedVideos;
    bool isFailed = false;            // the started video's player reported an error
    double timeStartPlay = 0.0;       // unscaled seconds when the video was started
    std::vector<int> errorListeners;  // one per player, by index
};

}  // namespace twofold
