/*
 * Sends event names through the static GAHelper and compares what the analytics and bridge doubles
 * recorded with the names expected, and for repeats also the log lines that carry the helper's
 * prefix. The helper remembers its last name across calls, so the rows of a table either reset it
 * or use a new name each time. The platform, the edition flags and the bridge object decide
 * whether a name also goes to the bridge.
 */
#include "game/online/GAHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/content/GameSetting.h"
#include "game/look/AudioController.h"
#include "game/online/AndroidHelper.h"
#include "tests/support/NativeDoubles.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::GAHelper;
using twofold::GameSetting;
using Names = std::vector<std::string>;

class GAHelperTest : public ::testing::Test {
  protected:
    // The doubles are built on the engine inside t, so t has to stay declared before doubles:
    // members are initialised in declaration order.
    GAHelperTest() : doubles(t.Get()) {
        engine::Log::Subscribe([this](engine::LogKind, const std::string& line) {
            if (line.starts_with(GAHelper::LOG_PREFIX)) logged.push_back(line);
        });
    }

    twofold::test::TestEngine t;
    twofold::test::NativeDoubles doubles;
    Names logged;
};

TEST_F(GAHelperTest, ANameIsNeverSentTwiceInARow) {
    const struct {
        const char* what;
        Names sent;
        Names events;
    } cases[] = {
        {"only the last name is remembered", {"A", "A", "B", "A"}, {"A", "B", "A"}},
        {"an empty first name repeats the start value", {"", "Dead"}, {"Dead"}},
        {"one source after another", {"Dead", "Dead", "Dead"}, {"Dead"}},
        {"events sent together all go out",
         {"Tutorial35", "Tutorial37"},
         {"Tutorial35", "Tutorial37"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the remembered name back to "Dead", so a row does not depend on the last name of
        // the row before. From there A, A, B, A gives A, B, A: the second A repeats, the last one
        // follows B.
        GAHelper::ResetToDefaults();
        doubles.analytics->events.clear();
        logged.clear();
        for (const std::string& name : c.sent)
            GAHelper::SendEvent(name);
        EXPECT_EQ(doubles.analytics->events, c.events);
        // Stops the test on a wrong count, because back() on an empty list below would be
        // undefined. Each row expects at least one event.
        ASSERT_EQ(logged.size(), c.events.size());
        EXPECT_EQ(logged.back(), GAHelper::LOG_PREFIX + c.events.back());
    }

    // The typed form sends fixed names through the same rule.
    doubles.analytics->events.clear();
    // Three types go in and two names come out: a type whose name equals the one just sent adds
    // nothing.
    for (auto type :
         {GAHelper::GAEventType::MainStoreFirstFinish, GAHelper::GAEventType::DLCLevelFirstFinish,
          GAHelper::GAEventType::MainStoreEnter})
        GAHelper::SendEvent(type);
    EXPECT_EQ(doubles.analytics->events, (Names{"Level0101userF", "Level0101C"}));
}

TEST_F(GAHelperTest, OnlyTheChannelSdkBuildOnAndroidWithTheBridgeMirrorsEvents) {
    using Kind = engine::Device::PlatformKind;
    // The order of the rows matters: the bridge object made in the second row stays for the later
    // ones, so the row without a bridge must come first.
    const struct {
        const char* what;
        bool isChannel;
        Kind platform;
        bool hasBridge;
        bool isMirrored;
    } cases[] = {
        {"channel SDK without the bridge (made by the next case)", true, Kind::Android, false,
         false},
        {"channel SDK on Android", true, Kind::Android, true, true},
        {"channel SDK on a desktop", true, Kind::Desktop, true, false},
        {"Google Play on Android", false, Kind::Android, true, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameSetting::IS_ANDROID_VESSIMORA_VERSION = c.isChannel;
        GameSetting::IS_ANDROID_GP_VERSION = !c.isChannel;
        t.Get().GetDevice().SetPlatform(c.platform);
        if (c.hasBridge) twofold::AndroidHelper::CreateBridgeObject();
        doubles.bridge->Clear();
        // A new name per row, CompleteLevel1 to CompleteLevel4, keeps the repeat rule from
        // swallowing a send.
        const std::string name = "CompleteLevel" + std::to_string(++n);
        GAHelper::SendEvent(name);
        EXPECT_EQ(doubles.bridge->Described(),
                  c.isMirrored ? Names{"AnalyticsOnEvent(\"" + name + "\")"} : Names{});
        EXPECT_EQ(doubles.analytics->events.back(), name) << "always sent to the analytics";
    }
}

TEST_F(GAHelperTest, TheFirstAudioControllerStartsTheAnalyticsOnce) {
    twofold::AudioController::GetInstance();
    // Frames pass between the two calls, so the second one comes after the controller has had time
    // to start.
    t.RunFrames(2);
    twofold::AudioController::GetInstance();
    EXPECT_EQ(doubles.analytics->initializations, 1);
}

}  // namespace
