#pragma once

#include <memory>
#include <string>

namespace twofold {

// Rewarded videos. The video service answers on threads of its own through the Handle* and *_
// INMainUIthread calls, which only queue the answer; Tick, once per frame on the main thread,
// applies the queued answers in arrival order. A reward unmutes, puts the time scale back to
// what play stands at (0 while paused or held by a page), sends its analytics events and, on
// the pause page, puts on the suggested skin for a trial; the rewards of the gift and hint
// pages arrive with those pages. Everything else is main thread only.
class ADHelper {
  public:
    ADHelper() = delete;

    // The device's rewarded-video service. Called on the main thread; it reports back through
    // ADHelper's answer calls, from any thread, at any later time.
    class RewardVideoService {
      public:
        virtual ~RewardVideoService() = default;
        // Starts loading a video (also asks whether one exists).
        virtual void Load() = 0;
        virtual bool IsReady() const = 0;
        // Shows the video; answers with a reward and/or a close.
        virtual void Play() = 0;
    };

    // Replaces the service; null restores the desktop one, which never has a video and answers
    // a Play with a close at once.
    static void SetService(std::unique_ptr<RewardVideoService> service);
    // Drops the answers not yet applied and restores the desktop service, as the process starts.
    static void ResetToDefaults();

    // At the audio controller's start: asks for the first video (not on the Google Play build,
    // which loads from its per-frame work).
    static void OnBegin();
    // Applies the answers queued since the last Tick, then CacheADReadyChange.
    static void Tick();
    // When a video's readiness changed since the last look: the hint page (while it shows), the
    // tips menu and the touch controls' ad button follow it.
    static void CacheADReadyChange();

    static void RequestRewardAD();
    static bool IsExistRewardAD();
    // Mutes the game and shows a video; on the Google Play build (without IS_SKIP_AD) the show is
    // left to the next Tick, as that service needs its own thread to ask.
    static void PlayRewardVideoAD();

    // Answers of the service; any thread.
    static void HandleRewardBasedVideoRewarded();
    static void HandleRewardBasedVideoClosed();
    // A video has loaded: the hint page and the touch controls' ad button hear of it.
    static void HandleRewardBasedVideoLoaded();
    static void PlayGPAD_INMainUIthread();
    static void LoadGPAD_INMainUIthread();

    // Answers queued and not yet applied; any thread.
    static int PendingCount();
    // What the analytics labels a rewarded video with: the community level's sid while one is
    // played, else "chapter-level" of the level page's map ("0-0" without a level page).
    static std::string GetRewardLabel();
};

}  // namespace twofold
