#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace twofold {

// --community-map: opens a community level the way the game does. First the player logs in as
// the start scene would (online mode on; a known account with its stored credentials, else the
// guest of this device, a new one for a fresh data folder). On the login answer the server's
// save is taken (GameData::LoadNetSaveData), then the player's own profile (its prop stock), the
// finished-level list, the oldest allowed client version (when the server is reachable) and the
// level's detail through a level cover are asked for; once the
// detail arrives its level data is downloaded, and the download starts the game scene.
// Main thread, after the game's scenes are registered and the server is configured.
class CommunityMapStart {
  public:
    // Starts the login that leads to level `sid`.
    explicit CommunityMapStart(int32_t sid);

    // The level scene is up with the downloaded community level.
    static bool IsLevelOpen();
    // The level will not open: every request of the way has ended without it (the login, the
    // detail or the data refused, unreadable, dropped or given up).
    bool HasFailed() const;
    // Why it did not open, for the player's message.
    std::string FailureText() const;
    // Real seconds after which the wait is cut whatever happens: well above the longest the
    // requests can take by their own time-outs (every send of the login and of the detail and
    // every try of the download timing out in turn).
    static double MaxWaitSeconds();

  private:
    enum class Step { Login, Detail, NoData, Download };
    // The level's detail through a cover, as a community list would show it; the detail's play
    // button then downloads the level, which opens the game scene.
    static void AskForDetail(int32_t sid, const std::shared_ptr<Step>& step);
    // Shared with the login's and the detail's callbacks, which may outlive this object.
    std::shared_ptr<Step> step_;
};

}  // namespace twofold
