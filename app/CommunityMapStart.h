#pragma once

#include <cstdint>

namespace twofold {

// --community-map: opens a community level the way the community page does. The player's own
// profile is asked for (its prop stock), then the level's detail through a level cover; once
// the detail arrives its level data is downloaded, and the download starts the game scene.
// Main thread, after the game's scenes are registered and the server is configured.
class CommunityMapStart {
  public:
    CommunityMapStart() = delete;

    static void Start(int32_t sid);
    // The level scene is up with the downloaded community level.
    static bool IsLevelOpen();
};

}  // namespace twofold
