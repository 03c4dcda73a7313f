/*
 * Routes rewarded-video calls to the AndroidHelper calls of whichever build the GameSetting flags
 * select. Loading, the readiness test and playing each look up the build and the bridge afresh, so
 * no state is kept here. Play tests readiness itself, so callers need not ask first, and when it
 * can show nothing it reports a closed video.
 */
#include "game/online/BridgeRewardVideoService.h"

#include "engine/core/Log.h"
#include "game/content/GameSetting.h"
#include "game/online/AndroidHelper.h"

namespace twofold {

namespace {

enum class Build { ChannelSDK, StoreChannel, GooglePlay, None };

// The first set flag wins: with both the RIVPOD and GP flags on, the result is StoreChannel.
Build CurrentBuild() {
    if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) return Build::ChannelSDK;
    if (GameSetting::IS_ANDROID_RIVPOD_VERSION) return Build::StoreChannel;
    if (GameSetting::IS_ANDROID_GP_VERSION) return Build::GooglePlay;
    return Build::None;
}

// Raises closed without rewarded, so a Play that cannot start a video still gets an answer but
// grants nothing.
void AnswerNoVideo() {
    engine::Log::Info("no rewarded video ready");
    ADHelper::HandleRewardBasedVideoClosed();
}

}  // namespace

void BridgeRewardVideoService::Load() {
    AndroidHelper* bridge = AndroidHelper::GetInstance();
    if (!bridge) return;
    switch (CurrentBuild()) {
        case Build::ChannelSDK:
            bridge->CallIsExistRewardAD();
            break;
        case Build::StoreChannel:
            bridge->LoadADCSJ();
            break;
        case Build::GooglePlay:  // the native side loads its videos itself
        case Build::None:
            break;
    }
}

// Acts only in the GP build, the one with a video source that Load leaves alone.
void BridgeRewardVideoService::LoadRequestedByNative() {
    if (AndroidHelper* bridge = AndroidHelper::GetInstance();
        bridge && GameSetting::IS_ANDROID_GP_VERSION)
        bridge->LoadGPAD();
}

bool BridgeRewardVideoService::IsReady() const {
    AndroidHelper* bridge = AndroidHelper::GetInstance();
    switch (CurrentBuild()) {
        case Build::ChannelSDK:
            return bridge && bridge->isExistAD;
        case Build::StoreChannel:
            return bridge && bridge->IsRewardVideoReady();
        case Build::GooglePlay:
            // Comes before the bridge test, so skipping works with no bridge; Play keeps the same
            // order.
            if (GameSetting::IS_SKIP_AD) return true;
            return bridge && bridge->IsGPADReady();
        case Build::None:
            return false;
    }
    return false;
}

void BridgeRewardVideoService::Play() {
    AndroidHelper* bridge = AndroidHelper::GetInstance();
    const Build build = CurrentBuild();
    // Rewards at once, with no closed call from here.
    if (build == Build::GooglePlay && GameSetting::IS_SKIP_AD) {
        ADHelper::HandleRewardBasedVideoRewarded();
        return;
    }
    // The cases below rely on this test and use the bridge unchecked.
    if (!bridge) return AnswerNoVideo();
    switch (build) {
        case Build::ChannelSDK:
            if (!bridge->isExistAD) return AnswerNoVideo();
            bridge->CallPlayRewardAD();
            return;
        case Build::StoreChannel:
            if (!bridge->IsRewardVideoReady()) return AnswerNoVideo();
            // Asked again right before the show: a video gone stale is loaded anew.
            if (bridge->IsRewardVideoReady()) {
                bridge->PlayVedioCSJ();
                return;
            }
            bridge->LoadADCSJ();
            return AnswerNoVideo();
        case Build::GooglePlay:
            if (!bridge->IsGPADReady()) return AnswerNoVideo();
            bridge->PlayGPAD();
            return;
        case Build::None:
            return AnswerNoVideo();
    }
}

}  // namespace twofold
