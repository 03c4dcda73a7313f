// The version check: versions compare by their numbers, and a server that needs a newer client
// makes this one quit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/store/SettingsStore.h"
#include "game/online/ForceUpdateVersion.h"
#include "game/online/NetworkController.h"
#include "tests/peer/Peer.h"
#include "tests/peer/PeerState.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::ForceUpdateVersion;
using twofold::NetworkController;

// Numbers are compared as numbers, not as text: 1.10 is newer than 1.9 although the character 1
// sorts before 9. A missing number counts as 0, so 1.2.0 is not newer than 1.2. The twenty-digit
// numbers exceed 64 bits and must still compare correctly.
TEST(ForceUpdateVersion, VersionsCompareNumberByNumber) {
    const struct Case {
        const char* required;
        const char* local;
        std::optional<bool> isNewer;
    } cases[] = {
        {"force_update_v1.3", "force_update_v1.2", true},
        {"force_update_v1.2", "force_update_v1.2", false},
        {"force_update_v1.10", "force_update_v1.2", true},
        {"force_update_v1.10", "force_update_v1.9", true},
        {"force_update_v1.9", "force_update_v1.10", false},
        {"force_update_v1.2.0", "force_update_v1.2", false},
        {"force_update_v1.2.1", "force_update_v1.2", true},
        {"force_update_v2", "force_update_v1.99.99", true},
        {"force_update_v01.3", "force_update_v1.3", false},
        {"force_update_v99999999999999999999.1", "force_update_v99999999999999999999.0", true},
        // Texts of another form: no answer, whichever side holds them.
        {"force_update_v", "force_update_v1.2", std::nullopt},
        {"force_update_v1..2", "force_update_v1.2", std::nullopt},
        {"force_update_v1.2.", "force_update_v1.2", std::nullopt},
        {"force_update_v1.2b", "force_update_v1.2", std::nullopt},
        {"force_update_v-1", "force_update_v1.2", std::nullopt},
        {"force_update_v 1.3", "force_update_v1.2", std::nullopt},
        {"update_v9", "force_update_v1.2", std::nullopt},
        {"FORCE_UPDATE_V9", "force_update_v1.2", std::nullopt},
        {"force_update_v1.3", "1.2", std::nullopt},
    };
    // An empty optional equals only another empty one, so "no answer" is told apart from "not
    // newer".
    for (const Case& c : cases)
        EXPECT_EQ(ForceUpdateVersion::IsNewer(c.required, c.local), c.isNewer)
            << c.required << " against " << c.local;
}

TEST(ForceUpdateVersion, ThisClientsOwnVersionIsOfTheCheckedForm) {
    // If this text were malformed, IsNewer would give no answer whatever the server required, as
    // the last case above shows for a local "1.2".
    EXPECT_TRUE(ForceUpdateVersion::Numbers(NetworkController::GetForceUpdateVision()));
}

TEST(VersionCheck, AServerNeedingAFarNewerClientMakesTheGameQuitTenSecondsLater) {
    twofold::test::Peer peer;
    twofold::test::TestEngine t;
    std::vector<std::string> lines;
    engine::Log::Subscribe(
        [&lines](engine::LogKind, const std::string& line) { lines.push_back(line); });
    // Counts lines equal to the whole text, so a longer line that merely contains it does not
    // count.
    const auto logged = [&lines](const std::string& text) {
        int count = 0;
        for (const std::string& line : lines)
            count += line == text;
        return count;
    };
    int quits = 0;
    // Counts the quits instead of ending the test process, and shows that there is exactly one.
    NetworkController::SetQuitApplication([&quits] { ++quits; });
    engine::SettingsStore& settings = t.Get().Settings();
    settings.SetString(NetworkController::SERVER_URL_FOREIGN_KEY, peer.BaseUrl());
    NetworkController::ConfigureServer("", peer.CaFile());
    NetworkController::SetRequestTimeout(10.0);
    // Fixes the reported network state, so the result does not depend on the machine's own
    // connection.
    t.Get().GetDevice().SetReachabilityOverride(engine::Reachability::LAN);
    peer.GetState().minVersion = "force_update_v99";

    NetworkController::GetInstance()->Login_ClientVersion();
    // The wait for the server's answer ends at this log line, so the ten seconds are measured from
    // here and not from the request.
    ASSERT_TRUE(t.RunFramesUntil([&] { return logged("ForceVersionWrong") == 1; }, 10.0));
    EXPECT_EQ(logged("QuitGame1"), 1);
    // The two runs bracket the delay: no quit after 9.5 seconds, one after 10.2. The margins leave
    // room for whole frames and for the frame in which the wait ended.
    t.RunSeconds(9.5);
    EXPECT_EQ(quits, 0);
    t.RunSeconds(0.7);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(logged("QuitGame2"), 1);
}

}  // namespace
