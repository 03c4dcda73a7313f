/*
 * Checks which attribution tokens are tracked and how often, with a written build configuration as
 * their source and a double that records them in order. The three-day and Facebook events carry a
 * second, per-user token that goes out only the first time, guarded by flags in GameData.
 */
#include "game/online/AdjustHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/content/GameData.h"
#include "tests/support/NativeDoubles.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::AdjustHelper;
using twofold::GameData;
using Tokens = std::vector<std::string>;

constexpr const char* CONFIG = R"({
    "adSlotCodeId": "123456789",
    "attributionTokens": {"threeDay": "td0001", "threeDayUser": "tu0001", "level3": "lv0003",
                          "shareFB": "sf0001", "shareFBUser": "su0001"},
    "pushAppId": "12345678-1234-4234-8234-123456789abc",
    "pictureHosts": []
})";

class AdjustHelperTest : public ::testing::Test {
  protected:
    AdjustHelperTest() : doubles(t.Get()) { t.WriteAsset("Config/BuildConfig.json", CONFIG); }

    twofold::test::TestEngine t;
    twofold::test::NativeDoubles doubles;
};

TEST_F(AdjustHelperTest, UserEventsGoOutOnceThreeDaysPerRunFacebookPerSavedProgress) {
    AdjustHelper::SendThreeDayEvent();
    AdjustHelper::SendThreeDayEvent();
    AdjustHelper::SendLevel3Event();
    AdjustHelper::SendShareFBEvent();
    AdjustHelper::SendShareFBEvent();
    // The user token follows the event's own on the first send only, so two three-day sends give
    // td0001, tu0001, td0001.
    EXPECT_EQ(doubles.attribution->tokens,
              (Tokens{"td0001", "tu0001", "td0001", "lv0003", "sf0001", "su0001", "sf0001"}));

    // A new run: the three-day flag starts false again, the Facebook flag is read back saved.
    GameData::isThreeDayed = false;
    // Cleared by hand, so the true seen after loading can come only from saved progress.
    GameData::isFacebooked = false;
    GameData::LoadIsFacebooked();
    EXPECT_TRUE(GameData::isFacebooked);
    doubles.attribution->tokens.clear();
    AdjustHelper::SendThreeDayEvent();
    AdjustHelper::SendShareFBEvent();
    // tu0001 goes out again because its flag was reset, while su0001 stays away because the loaded
    // flag says it was already sent.
    EXPECT_EQ(doubles.attribution->tokens, (Tokens{"td0001", "tu0001", "sf0001"}));
}

// Uses its own engine instead of the fixture because it needs a different configuration. A token
// in the wrong format counts as no token: nothing is tracked, and one warning names the event.
TEST(AdjustHelperConfigTest, AnEventWithoutAConfiguredTokenIsNotTracked) {
    twofold::test::TestEngine t;
    twofold::test::NativeDoubles doubles(t.Get());
    t.WriteAsset("Config/BuildConfig.json",
                 R"({"attributionTokens": {"level3": "TOO-LONG-AND-UPPER"}})");
    std::vector<std::string> warnings;
    engine::Log::Subscribe([&](engine::LogKind kind, const std::string& line) {
        if (kind == engine::LogKind::Warning) warnings.push_back(line);
    });
    AdjustHelper::SendLevel3Event();
    EXPECT_TRUE(doubles.attribution->tokens.empty());
    int noToken = 0;
    for (const std::string& line : warnings)
        noToken += line.find("no token for the level-3 event") != std::string::npos ? 1 : 0;
    EXPECT_EQ(noToken, 1);
}

}  // namespace
