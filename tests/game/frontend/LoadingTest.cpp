/*
 * Checks the loading scene: the record of logins on three successive days, the text form of the
 * stored dates, the set-up that runs once after two seconds, and the channel logos. Shorter tests
 * cover the black loading scene and the reset of the user values. A launch is simulated by
 * clearing the values in memory, fixing the device clock, opening scene 0 and saving, so the
 * progress file is what links one launch to the next. Flags and game data are static, hence the
 * process resets around the cases.
 */
#include "game/frontend/Loading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/UserInfo.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameScenes.h"
#include "tests/support/NativeDoubles.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::GameData;
using twofold::Loading;
using twofold::SceneHelper;
using twofold::test::TestEngine;

// The attribution double records the tokens it is sent, so finding td0001 there means that the
// three-day event went out.
constexpr const char* CONFIG = R"({"attributionTokens": {"threeDay": "td0001"}})";

// A launch at this local time (day of March 2026 unless given).
struct When {
    // The month comes last so that most cases need only a day and an hour: {1, 10} is 1 March
    // 10:00, and {1, 23, 30, 0, 4} is 1 April 23:30.
    int day;
    int hour;
    int minute = 0;
    int second = 0;
    int month = 3;
};

engine::LocalDateTime At(const When& w) {
    return engine::Device::MakeLocalDateTime(2026, w.month, w.day, w.hour, w.minute, w.second);
}

// Expected values go through the code's own formatter, so the table below tests which date is
// kept; the exact text form is pinned by a test with literal strings.
std::string Text(const When& w) {
    return Loading::FormatLoginDay(At(w));
}

// Scene 0 opened at `when`, as a new run would: the saved values read back from the progress
// file, then saved as the first scene change would.
void Launch(TestEngine& t, const When& when) {
    // Without this, values left in memory by the previous launch could hide a failure to store or
    // read them.
    GameData::ResetToDefaults();
    t.Get().GetDevice().SetNowOverride(At(when));
    t.Get().Scenes().LoadScene(SceneHelper::SCENE_LOADING);
    t.RunFrames(1);
    ASSERT_EQ(t.Get().Scenes().ActiveSceneIndex(), SceneHelper::SCENE_LOADING);
    GameData::Save();
}

int CountOf(const std::vector<std::string>& tokens, const std::string& token) {
    int n = 0;
    for (const std::string& t : tokens)
        n += t == token ? 1 : 0;
    return n;
}

// What counts is the time elapsed, not the calendar date. From 1 March 10:00, a launch 20 hours
// later is still the same day, one after 47:59:59 is the next day, and one after 48 hours starts
// the record again. Across the month's end, 31 March 23:00 to 1 April 23:30 is 24.5 hours and so
// the next day.
TEST(Loading, ThreeDayRecordOverLaunches) {
    struct Case {
        const char* name;
        // Stored before the first launch (a text of another format, say).
        std::string stored1, stored2;
        // Run in order against one progress file, each continuing from what the one before it
        // saved.
        std::vector<When> launches;
        // The stored texts after the last launch. All three are empty once the event has been
        // sent, since sending it clears the record.
        std::string day1, day2, day3;
        // The number of events over all the launches of the case, not just the last: six
        // successive days give two, after the third and the sixth.
        int events;
    };
    const std::string none;
    // The third day is measured from the second, not from the latest launch. In the case with
    // launches on 2 March at 11:00 and 15:00 and on 3 March at 12:00, the last is 21 hours after
    // the one before it but 25 hours after the second day, so it sends the event.
    const Case cases[] = {
        {"first launch", none, none, {{1, 10}}, Text({1, 10}), none, none, 0},
        {"three days in a row", none, none, {{1, 10}, {2, 11}, {3, 12}}, none, none, none, 1},
        {"20 hours later is the same day: restart",
         none,
         none,
         {{1, 10}, {2, 6}},
         Text({2, 6}),
         none,
         none,
         0},
        {"just under 48 hours is the next day",
         none,
         none,
         {{1, 10}, {3, 9, 59, 59}},
         Text({1, 10}),
         Text({3, 9, 59, 59}),
         none,
         0},
        {"48 hours at the second launch: restart",
         none,
         none,
         {{1, 10}, {3, 10}},
         Text({3, 10}),
         none,
         none,
         0},
        {"over a month's end",
         none,
         none,
         {{31, 23}, {1, 23, 30, 0, 4}},
         Text({31, 23}),
         Text({1, 23, 30, 0, 4}),
         none,
         0},
        {"third launch on the second's day keeps the second day",
         none,
         none,
         {{1, 10}, {2, 11}, {2, 15}},
         Text({1, 10}),
         Text({2, 11}),
         Text({2, 15}),
         0},
        {"the clock went back at the third launch",
         none,
         none,
         {{1, 10}, {2, 11}, {1, 9}},
         Text({1, 10}),
         Text({2, 11}),
         Text({1, 9}),
         0},
        {"same day, then the next day sends",
         none,
         none,
         {{1, 10}, {2, 11}, {2, 15}, {3, 12}},
         none,
         none,
         none,
         1},
        {"third launch three days after the second: restart",
         none,
         none,
         {{1, 10}, {2, 11}, {5, 11}},
         Text({5, 11}),
         none,
         none,
         0},
        {"a count after the event starts afresh",
         none,
         none,
         {{1, 10}, {2, 11}, {3, 12}, {4, 12}, {5, 12}, {6, 12}},
         none,
         none,
         none,
         2},
        {"first day in a locale's format: restart",
         "3/1/2026 10:00:00 AM",
         none,
         {{2, 10}},
         Text({2, 10}),
         none,
         none,
         0},
        {"second day unreadable: restart",
         Text({1, 10}),
         "2026-02-30T10:00:00",
         {{3, 10}},
         Text({3, 10}),
         none,
         none,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The login values are static and outlive the engine of the previous case.
        twofold::test::ResetGameProcessState();
        TestEngine t;
        twofold::test::NativeDoubles doubles(t.Get());
        t.WriteAsset("Config/BuildConfig.json", CONFIG);
        twofold::RegisterGameScenes(t.Get());
        // Stored texts are planted only when the first one is given. Loading before changing them
        // keeps the other saved values as they are.
        if (!c.stored1.empty()) {
            GameData::Load();
            GameData::loginDay1 = c.stored1;
            GameData::loginDay2 = c.stored2;
            GameData::Save();
        }
        for (const When& when : c.launches)
            Launch(t, when);
        // Clears the memory first, so that the checks see what the file holds and not what the
        // last launch left behind.
        GameData::ResetToDefaults();
        GameData::Load();
        EXPECT_EQ(GameData::loginDay1, c.day1);
        EXPECT_EQ(GameData::loginDay2, c.day2);
        EXPECT_EQ(GameData::loginDay3, c.day3);
        // The doubles live as long as the case, so their list covers all of its launches.
        EXPECT_EQ(CountOf(doubles.attribution->tokens, "td0001"), c.events);
    }
}

// Single digits must be padded with zeros: hour 9, minute 5, second 7 become 09:05:07.
TEST(Loading, StoredDayTextsAreIsoAndOnlyRealDatesReadBack) {
    EXPECT_EQ(Text({1, 9, 5, 7}), "2026-03-01T09:05:07");
    // Each text fails for its own reason: empty, a space in place of the T, month 13, 29 February
    // outside a leap year, hour 24, a sign among the digits, a trailing Z, and full-width digits
    // that are not ASCII.
    for (const char* bad : {"", "2026-03-01 09:05:07", "2026-13-01T09:05:07", "2025-02-29T00:00:00",
                            "2026-03-01T24:00:00", "+026-03-01T09:05:07", "2026-03-01T09:05:07Z",
                            "１２３４-03-01T09:05:07"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Loading::ParseLoginDay(bad).has_value());
    }
    // 2024 is a leap year, so the date refused above for 2025 is accepted here, with the last
    // second of the day.
    const auto leap = Loading::ParseLoginDay("2024-02-29T23:59:59");
    ASSERT_TRUE(leap.has_value());
    EXPECT_EQ(leap->ticks100ns,
              engine::Device::MakeLocalDateTime(2024, 2, 29, 23, 59, 59).ticks100ns);
}

TEST(Loading, TheFrameThatPassesTwoSecondsSetsUpOnce) {
    TestEngine t;
    std::vector<std::string> lines;
    const int id = engine::Log::Subscribe(
        [&lines](engine::LogKind, const std::string& line) { lines.push_back(line); });
    twofold::RegisterGameScenes(t.Get());
    t.Get().Scenes().LoadScene(SceneHelper::SCENE_LOADING);
    t.RunFrames(1);
    engine::GameObject* root = t.Get().Scenes().ActiveScene()->FindRoot("Loading");
    ASSERT_NE(root, nullptr);
    Loading* loading = root->GetComponent<Loading>();
    ASSERT_NE(loading, nullptr);
    // The start-up picture shows; neither channel logo on this edition.
    EXPECT_TRUE(root->FindChild("ImageBG")->ActiveInHierarchy());
    EXPECT_FALSE(root->FindChild("korstLogoBG")->ActiveInHierarchy());
    EXPECT_FALSE(root->FindChild("rivPodLogoBG")->ActiveInHierarchy());

    // 30 serves as a marker: the set-up writes 60, so a rate still at 30 shows that it has not
    // run. Clearing the strings gives a second, independent sign.
    engine::Time::SetTargetFrameRate(30);
    twofold::GameString::ResetToDefaults();
    // Moves the timer close to the limit instead of waiting; the frames then carry it across two
    // seconds.
    loading->timePassed = 1.97f;
    t.RunFrames(1);  // 1.99 s
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
    EXPECT_FALSE(twofold::GameString::isLoaded);
    t.RunFrames(1);  // 2.01 s
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_TRUE(twofold::GameString::isLoaded);

    // Straight on to the start scene, with no black scene between.
    engine::Time::SetTargetFrameRate(30);
    std::vector<int> scenes = {t.Get().Scenes().ActiveSceneIndex()};
    for (int frame = 0; frame < 30; ++frame) {
        t.RunFrames(1);
        const int scene = t.Get().Scenes().ActiveSceneIndex();
        // Records changes only, so thirty frames shrink to the path taken, and a black scene in
        // between would appear as a further entry.
        if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
    }
    EXPECT_EQ(scenes, (std::vector<int>{SceneHelper::SCENE_LOADING, SceneHelper::SCENE_START}));
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30) << "the set-up runs once";
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("not built"), std::string::npos) << line;
    // The listener writes into a local vector, so it is removed before that vector goes.
    engine::Log::Unsubscribe(id);
}

TEST(Loading, AChannelEditionShowsItsOwnLogoOverTheStartUpPicture) {
    struct Case {
        const char* name;
        // Points at the static edition flag, which lets one loop body switch on a different
        // edition for each case.
        bool* flag;
        bool korst, rivPod;
    };
    const Case cases[] = {
        {"Korst channel", &twofold::GameSetting::IS_ANDROID_VESSIMORA_VERSION, true, false},
        {"Rivpod channel", &twofold::GameSetting::IS_ANDROID_RIVPOD_VERSION, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also clears the flag set by the previous case; otherwise both logos would be asked for
        // in the second.
        twofold::test::ResetGameProcessState();
        TestEngine t;
        // The three pictures need real files, because the check at the end wants a sprite on each
        // image, including the logo that stays hidden.
        for (const char* sprite : {"loading_bg", "logo_korst", "logo_rivpod"})
            t.WriteSpritePng("UIPhone", sprite, 1, 1, {1, 2, 3, 255});
        *c.flag = true;
        twofold::RegisterGameScenes(t.Get());
        t.Get().Scenes().LoadScene(SceneHelper::SCENE_LOADING);
        t.RunFrames(1);
        engine::GameObject* root = t.Get().Scenes().ActiveScene()->FindRoot("Loading");
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->FindChild("korstLogoBG")->ActiveInHierarchy(), c.korst);
        EXPECT_EQ(root->FindChild("rivPodLogoBG")->ActiveInHierarchy(), c.rivPod);
        for (const char* name : {"ImageBG", "korstLogoBG", "rivPodLogoBG"})
            EXPECT_NE(root->FindChild(name)->GetComponent<engine::Image>()->GetSprite(), nullptr)
                << name;
    }
    // The last case's flag would otherwise stay set for the tests that run afterwards.
    twofold::test::ResetGameProcessState();
}

TEST(LoadingBlack, WithoutARecordedSceneItLoadsTheStartScene) {
    TestEngine t;
    std::vector<std::string> lines;
    const int id = engine::Log::Subscribe(
        [&lines](engine::LogKind, const std::string& line) { lines.push_back(line); });
    twofold::RegisterGameScenes(t.Get());
    // The fallback applies only when no scene is recorded, which -1 stands for; a value left by an
    // earlier test would make the rest meaningless.
    ASSERT_EQ(SceneHelper::GetNextSceneID(), -1);
    t.Get().Scenes().LoadScene(SceneHelper::SCENE_LOADING_BLACK);
    t.RunFrames(6);
    EXPECT_EQ(t.Get().Scenes().ActiveSceneIndex(), SceneHelper::SCENE_START);
    int notes = 0;
    for (const std::string& line : lines)
        notes += line.find("no next scene recorded") != std::string::npos ? 1 : 0;
    // Exactly one note: the fallback is reported, and not repeated on each of the six frames.
    EXPECT_EQ(notes, 1);
    engine::Log::Unsubscribe(id);
}

// Gives each listed field a value that is neither zero nor empty, so one that the reset skips
// keeps it and fails the check.
TEST(UserInfo, EveryFieldIsZeroOrEmptyAfterTheProcessReset) {
    using twofold::UserInfo;
    UserInfo::uid = 7;
    UserInfo::nickname = "n";
    UserInfo::head = "3";
    UserInfo::fans = 1;
    UserInfo::followed = 2;
    UserInfo::gender = 1;
    UserInfo::country = "c";
    UserInfo::played_stage = 3;
    UserInfo::published_stage = 4;
    UserInfo::rich = 5;
    UserInfo::score = 6;
    UserInfo::checkpointCount = 7;
    UserInfo::noteCount = 8;
    UserInfo::tipCount = 9;
    UserInfo::videoTipCount = 10;
    twofold::test::ResetGameProcessState();
    // The array copies the values, so it has to be built after the reset. A new numeric field
    // needs a line both above and here to be covered.
    const int numbers[] = {UserInfo::uid,       UserInfo::fans,         UserInfo::followed,
                           UserInfo::gender,    UserInfo::played_stage, UserInfo::published_stage,
                           UserInfo::rich,      UserInfo::score,        UserInfo::checkpointCount,
                           UserInfo::noteCount, UserInfo::tipCount,     UserInfo::videoTipCount};
    for (int n : numbers)
        EXPECT_EQ(n, 0);
    // The joined text is empty only if all three strings are.
    EXPECT_EQ(UserInfo::nickname + UserInfo::head + UserInfo::country, "");
}

}  // namespace
