#pragma once

#include "game/online/ADHelper.h"

namespace twofold {

// The Android builds' rewarded videos through the native bridge. The build flags are looked at
// in the order channel SDK, store channel, Google Play; a build with none of them has no videos.
// A Play that starts no native video answers with a close at once, so the game never stays
// muted waiting for a video that will not come.
class BridgeRewardVideoService final : public ADHelper::RewardVideoService {
  public:
    void Load() override;
    bool IsReady() const override;
    void LoadRequestedByNative() override;
    void Play() override;
};

}  // namespace twofold
