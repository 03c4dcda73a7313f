#pragma once

#include <memory>
#include <string>

namespace twofold {

// Rewarded videos. Each answer of the video service (a reward, a close, a load, the Google
// video's requests) raises its flag; an answer on the main thread does so at once, with the
// sound and time scale back and the "FinishGuideAD" event, one from another thread is queued
// and Tick moves it into its flag. Tick, once per frame on the main thread, then acts on the
// flags in the order Google play, Google load, close (the touch controls' ad button is put
// right), reward (the reward of the page the player is on: the gift page's free gift, the
// memory-point hint of the level, the pause page's skin try-on, the skin-ad page's skin), each
// cleared first. Everything else
// is main thread only.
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
        // The native side asked for a load (Google Play build); by default a Load.
        virtual void LoadRequestedByNative() { Load(); }
        // Shows the video; answers with a reward and/or a close.
        virtual void Play() = 0;
    };

    // The gift page's free gift: called first when a reward is granted; it sends the free gift
    // for the scene's level and hides the gift page's dialogs when that page shows its gift
    // panel, and then answers true (the reward is taken). Null: no gift page.
    using FreeGiftTaker = bool (*)();
    static void SetFreeGiftTaker(FreeGiftTaker taker);

    // Replaces the service; null restores the platform's own: the bridge's on Android, else
    // the desktop one, which never has a video and answers a Play with a close at once.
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

    // Requests (loads) a video the build's way; the Google Play build's native side loads its
    // own. RequestRewardAD is the same.
    static void RequestRewardBasedVideo();
    static void RequestRewardAD();
    static bool IsExistRewardAD();
    // Mutes the game, begins the build's video (on the Google Play build without IS_SKIP_AD the
    // show is left to the next Tick) and sends "ClickGuideAD" with the reward label, if any.
    static void PlayRewardVideoAD();

    // Answers of the service; any thread.
    static void HandleRewardBasedVideoRewarded();
    static void HandleRewardBasedVideoClosed();
    // A video has loaded: the hint page and the touch controls' ad button hear of it.
    static void HandleRewardBasedVideoLoaded();
    static void PlayGPAD_INMainUIthread();
    static void LoadGPAD_INMainUIthread();

    // Runs one of the answer calls above for the native side's callbacks: the answer is queued
    // for Tick even on the main thread, as the native side answers outside the game's frame.
    static void QueueNativeAnswer(void (*handler)());

    // Answers not yet taken by Tick: the queued ones, and on the main thread the raised flags.
    static int PendingCount();
    // What the analytics labels a rewarded video with: the community level's sid while one is
    // played, else "chapter-level" of the level page's map; empty without either (no event).
    static std::string GetRewardLabel();
};

}  // namespace twofold
