/*
 * Checks clock texts, intervals between dates, the once-a-day reset and the split between scaled
 * and real time. Tests that depend on today's date first pin the device clock with SetNow, so
 * results do not vary with the day they run. The reset keeps its state in static GameData fields,
 * which makes the order of calls within that test matter.
 */
#include "game/core/TimeHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "game/content/GameData.h"
#include "tests/support/TestEngine.h"

using engine::Device;
using twofold::GameData;
using twofold::TimeHelper;
using twofold::test::TestEngine;

namespace {

class TimeHelperTest : public ::testing::Test {
  protected:
    // Sets the local time that the helpers read as now; it holds until the next call, so set it
    // before asking for today's values.
    void SetNow(int year, int month, int day, int hour, int minute, int second) {
        t_.Get().GetDevice().SetNowOverride(
            Device::MakeLocalDateTime(year, month, day, hour, minute, second));
    }

    TestEngine t_;
};

// Hours are not wrapped into days: 360000 / 3600 = 100 gives "100:00:00". For 3725 the parts are 1
// x 3600 + 2 x 60 + 5, so "01:02:05".
TEST_F(TimeHelperTest, ClockTextOfSecondsPadsEveryPartAndNeverLimitsHours) {
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},     {59, "00:00:59"},      {600, "00:10:00"},
        {3725, "01:02:05"},  {35999, "09:59:59"},   {36000, "10:00:00"},
        {86399, "23:59:59"}, {360000, "100:00:00"}, {int64_t{3600} * 1000000, "1000000:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeHelper::TransTimeSecondIntToString(c.seconds), c.text) << c.seconds;
}

// The count runs to 23:59:59, the last second of the day. At 09:05:30 that leaves 23 - 9, 59 - 5
// and 59 - 30, so "14:54:29", and the last second itself gives zero.
TEST_F(TimeHelperTest, TimeLeftTodayCountsDownToMidnight) {
    const struct {
        int hour, minute, second;
        const char* text;
    } cases[] = {
        {9, 5, 30, "14:54:29"},
        {23, 59, 59, "00:00:00"},
        {0, 0, 0, "23:59:59"},
        {13, 49, 50, "10:10:09"},
    };
    for (const auto& c : cases) {
        SetNow(2024, 3, 5, c.hour, c.minute, c.second);
        EXPECT_EQ(TimeHelper::GetTodayRemainTime(), c.text) << c.hour << ":" << c.minute;
    }
    // Each call gives its own string although the builder is shared.
    SetNow(2024, 3, 5, 9, 5, 30);
    const std::string first = TimeHelper::GetTodayRemainTime();
    SetNow(2024, 3, 5, 0, 0, 0);
    // This call reuses the shared builder, so a result that merely pointed into it would change
    // before the comparison below.
    EXPECT_EQ(TimeHelper::TransTimeSecondIntToString(1), "00:00:01");
    EXPECT_EQ(first, "14:54:29");
}

TEST_F(TimeHelperTest, IntervalsBetweenDates) {
    const auto begin = Device::MakeLocalDateTime(2024, 2, 28, 6, 0, 0);
    const auto end = Device::MakeLocalDateTime(2024, 2, 29, 18, 0, 0);  // 36 hours later
    EXPECT_EQ(TimeHelper::GetIntervalTimeByDay(begin, end), 1);
    // The day count keeps its sign: 36 hours are 1.5 days, cut to 1 forward and to -1 backward.
    // The millisecond interval below has no sign and is the same both ways.
    EXPECT_EQ(TimeHelper::GetIntervalTimeByDay(end, begin), -1);  // toward zero, not -2
    EXPECT_EQ(TimeHelper::GetIntervalTime(begin, end), 36 * 3600 * 1000);
    EXPECT_EQ(TimeHelper::GetIntervalTime(end, begin), 36 * 3600 * 1000);

    auto fraction = begin;
    // One millisecond is 10,000 ticks, so 19,999 ticks are cut down to 1 and not rounded to 2.
    fraction.ticks100ns += 19'999;  // 1.9999 ms
    EXPECT_EQ(TimeHelper::GetIntervalTime(begin, fraction), 1);

    // 30 days is more milliseconds than 32 bits hold.
    const auto later = Device::MakeLocalDateTime(2024, 3, 29, 6, 0, 0);
    // 30 x 86,400,000 = 2,592,000,000 ms, which is held at the largest int in both directions
    // instead of wrapping to a negative number. The day count is not affected.
    EXPECT_EQ(TimeHelper::GetIntervalTime(begin, later), 2147483647);
    EXPECT_EQ(TimeHelper::GetIntervalTime(later, begin), 2147483647);
    EXPECT_EQ(TimeHelper::GetIntervalTimeByDay(begin, later), 30);
}

// CheckIsTodayDate returns true when the stored date is already today. Otherwise it stores the new
// date, picks two different skins, clears both try-on flags and returns false. Calling it
// therefore changes state, and a second call on the same day answers differently from the first.
TEST_F(TimeHelperTest, DailyResetRunsOncePerDay) {
    // The flags start as true so that clearing them can be seen.
    GameData::todayTryOnTempSkin1 = true;
    GameData::todayTryOnTempSkin2 = true;
    SetNow(2024, 3, 5, 8, 0, 0);
    EXPECT_FALSE(TimeHelper::CheckIsTodayDate());
    EXPECT_FALSE(GameData::todayDate.empty());
    EXPECT_NE(GameData::todaySkin_PagePause_1, 0);
    EXPECT_NE(GameData::todaySkin_PagePause_2, 0);
    EXPECT_NE(GameData::todaySkin_PagePause_1, GameData::todaySkin_PagePause_2);
    EXPECT_FALSE(GameData::todayTryOnTempSkin1);
    EXPECT_FALSE(GameData::todayTryOnTempSkin2);

    // Later the same day nothing is picked again. No skin has the id -1, so a
    // fresh pick always replaces it.
    GameData::todaySkin_PagePause_1 = -1;
    GameData::todayTryOnTempSkin1 = true;
    SetNow(2024, 3, 5, 23, 59, 59);
    EXPECT_TRUE(TimeHelper::CheckIsTodayDate());
    EXPECT_EQ(GameData::todaySkin_PagePause_1, -1);
    EXPECT_TRUE(GameData::todayTryOnTempSkin1);

    // Only one second has passed since the last check, so it is the change of date that triggers
    // the reset and not the time elapsed.
    SetNow(2024, 3, 6, 0, 0, 0);
    EXPECT_FALSE(TimeHelper::CheckIsTodayDate());
    EXPECT_NE(GameData::todaySkin_PagePause_1, -1);
    EXPECT_FALSE(GameData::todayTryOnTempSkin1);
    EXPECT_TRUE(TimeHelper::CheckIsTodayDate());
}

TEST_F(TimeHelperTest, ScaledTimeStopsWhileRealTimeRuns) {
    TimeHelper::SetTimeScale(0.0f);
    EXPECT_TRUE(TimeHelper::IsTimeScale(0.0f));
    // Read after the scale is set to 0, so the 0.02 s gained below passes entirely while scaled
    // time stands still.
    const double before = TimeHelper::GetCurTime();
    t_.RunFrames(1);
    EXPECT_EQ(TimeHelper::GetDeltaTime(), 0.0f);
    EXPECT_NEAR(TimeHelper::GetCurTime() - before, 0.02, 1e-9);

    TimeHelper::SetTimeScale(0.5f);
    EXPECT_FALSE(TimeHelper::IsTimeScale(1.0f));
    EXPECT_EQ(TimeHelper::GetTimeScale(), 0.5f);
    t_.RunFrames(1);
    // A frame lasts 0.02 s of real time, so half speed gives 0.02 x 0.5 = 0.01. The fixed step is
    // not scaled and stays at 0.02.
    EXPECT_FLOAT_EQ(TimeHelper::GetDeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(TimeHelper::GetFixedDeltaTime(), 0.02f);
}

}  // namespace
