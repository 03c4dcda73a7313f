#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace twofold {

// --community-map: opens a community level the way the community page does. The player's own
// profile is asked for (its prop stock), then the level's detail through a level cover; once
// the detail arrives its level data is downloaded, and the download starts the game scene.
// Main thread, after the game's scenes are registered and the server is configured.
class CommunityMapStart {
  public:
    // Starts asking for level `sid`.
    explicit CommunityMapStart(int32_t sid);

    // The level scene is up with the downloaded community level.
    static bool IsLevelOpen();
    // The level will not open: every request of the way has ended without it (the detail or
    // the data refused, dropped or given up).
    bool HasFailed() const;
    // Why it did not open, for the player's message.
    std::string FailureText() const;
    // Real seconds after which the wait is cut whatever happens: well above the longest the
    // requests can take by their own time-outs (every send of the detail and every try of the
    // download timing out in turn).
    static double MaxWaitSeconds();

  private:
    enum class Step { Detail, NoData, Download };
    // Shared with the detail's callback, which may outlive this object.
    std::shared_ptr<Step> step_;
};

}  // namespace twofold
