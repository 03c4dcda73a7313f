/*
 * Runs PushHelper against a recording push service and a fixed device clock, so no real
 * notification is sent. The fixture supplies the app id through the build config, and the tests
 * then read back what the service was told: starts, id requests, posted bodies and clears. The
 * date format that goes into a reminder is tested on its own and needs no engine.
 */
#include "game/online/PushHelper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "game/content/GameSetting.h"
#include "tests/support/NativeDoubles.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace std::chrono;
using engine::PushService;
using twofold::GameSetting;
using twofold::PushHelper;

// The parameter year hides the chrono type of that name, hence the qualified std::chrono::year.
sys_seconds Utc(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    return sys_days(std::chrono::year{year} / month / day) + hours(hour) + minutes(minute) +
           seconds(second);
}

class PushHelperTest : public ::testing::Test {
  protected:
    PushHelperTest() : doubles(t.Get()) {
        // Written before any test calls OnBegin, which has to find the app id there.
        t.WriteAsset("Config/BuildConfig.json",
                     R"({"pushAppId": "12345678-1234-4234-8234-123456789abc"})");
    }

    twofold::test::TestEngine t;
    twofold::test::NativeDoubles doubles;
};

TEST_F(PushHelperTest, OnlyTheDomesticIosBuildStartsTheService) {
    // The false round has to come first: hasOpenedHandler is not reset between rounds and would
    // still be true after the iOS one.
    for (bool isIOSIn : {false, true}) {
        SCOPED_TRACE(isIOSIn);
        GameSetting::IS_IOS_IN_VERSION = isIOSIn;
        GameSetting::IS_ANDROID_GP_VERSION = !isIOSIn;
        doubles.push->startedAppIds.clear();
        doubles.push->inFocusDisplay.reset();
        PushHelper::OnBegin();
        EXPECT_EQ(doubles.push->startedAppIds,
                  isIOSIn ? std::vector<std::string>{"12345678-1234-4234-8234-123456789abc"}
                          : std::vector<std::string>{});
        EXPECT_EQ(doubles.push->hasOpenedHandler, isIOSIn);
        // Expected in both rounds: the display mode is set on every build, the service started on
        // only one.
        EXPECT_EQ(doubles.push->inFocusDisplay, PushService::InFocusDisplay::Notification);
    }
}

TEST_F(PushHelperTest, TheReminderGoesOutOnlyWithAPushTokenForTomorrowInUniversalTime) {
    // One day after this fixed time is the "02 January 2030 00:00:00" expected below.
    t.Get().GetDevice().SetUtcNowOverride(Utc(2030, 1, 1, 0, 0, 0));
    PushHelper::PostNotification();
    EXPECT_EQ(doubles.push->idRequests, 1);
    EXPECT_TRUE(doubles.push->posted.empty()) << "no permission, no token";

    // The token only opens the way for the post; the body addresses the player by playerId.
    doubles.push->pushToken = "token-7";
    doubles.push->playerId = "player-42";
    PushHelper::PostNotification();
    ASSERT_EQ(doubles.push->posted.size(), 1u);
    EXPECT_EQ(doubles.push->posted[0],
              R"({"contents":{"en":"和她一起冒险，发现隐藏在背后的真相！"},)"
              R"("send_after":"Wednesday, 02 January 2030 00:00:00",)"
              R"("include_player_ids":["player-42"]})");

    PushHelper::CancelNotification();
    EXPECT_EQ(doubles.push->clears, 1);
}

TEST(PushHelperFormatTest, WritesTheUniversalFullPatternInUtc) {
    // The rows cover padding (09:05:07), a leap day and the century year 2100, which has none. The
    // 999 ms added below must not turn 23:59:59 on 29 February into 1 March.
    const struct {
        sys_seconds time;
        const char* text;
    } cases[] = {
        {Utc(2030, 1, 2, 0, 0, 0), "Wednesday, 02 January 2030 00:00:00"},
        {Utc(2024, 2, 29, 23, 59, 59), "Thursday, 29 February 2024 23:59:59"},
        {Utc(1999, 12, 31, 9, 5, 7), "Friday, 31 December 1999 09:05:07"},
        {Utc(2100, 3, 1, 12, 0, 0), "Monday, 01 March 2100 12:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PushHelper::FormatUniversal(c.time), c.text);
        // Parts of a second are dropped, not rounded.
        EXPECT_EQ(PushHelper::FormatUniversal(c.time + milliseconds(999)), c.text);
    }
}

}  // namespace
