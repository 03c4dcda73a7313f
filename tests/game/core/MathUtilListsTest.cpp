/*
 * Checks the time texts and the list helpers of MathUtil: reading and comparing dates, ordering
 * map records, finding, sorting and cloning them. The time checks come first because the
 * publish-time ordering is judged with the same TimeStringToInt and CompareTime. Shuffled builds
 * repeatable records whose sid is their starting index, and Sids reduces a reordered list to its
 * members, so an ordering is tested both for its order and for keeping each record. Most tests
 * need no engine; those that touch the network singleton or the log create a TestEngine first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/content/MapInfo.h"
#include "game/core/MathUtil.h"
#include "game/online/NetworkController.h"
#include "tests/support/TestEngine.h"

using twofold::MapInfo;
using twofold::MathUtil;
using twofold::test::TestEngine;

namespace {

constexpr int64_t DAY = 86400;

TEST(MathUtilLists, TimeTextsCountCalendarSeconds) {
    // The row from 2020 to 2110 crosses 22 fourth years, 2024 to 2108, and 2100 is not a leap
    // year, which leaves the 21 extra days on top of 90 * 365.
    const struct {
        const char* later;
        const char* earlier;
        int64_t seconds;
    } pairs[] = {
        // The 31st and the next month's 1st are a day apart, not equal.
        {"2024-02-01 00:00:00", "2024-01-31 00:00:00", DAY},
        {"2024-03-01 00:00:00", "2024-02-28 00:00:00", 2 * DAY},  // leap year
        {"2023-03-01 00:00:00", "2023-02-28 00:00:00", DAY},
        {"2024-01-01 00:00:00", "2023-12-31 23:59:59", 1},
        {"2024-05-06 07:08:10", "2024-05-06 07:08:09", 1},
        // Far past the years where 32-bit counts wrapped.
        {"2200-01-01 00:00:00", "2199-12-31 23:59:59", 1},
        // 2100 is no leap year.
        {"2110-06-01 00:00:00", "2020-06-01 00:00:00", (90 * 365 + 21) * DAY},
        // Only the digits are read; a longer text keeps its first 19 characters' meaning.
        {"2024/02/01T00:00:00", "2024-01-31 00:00:00", DAY},
        {"2024-02-01 00:00:00.999", "2024-01-31 00:00:00", DAY},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(std::string(p.later) + " / " + p.earlier);
        const std::optional<int64_t> later = MathUtil::TimeStringToInt(p.later);
        const std::optional<int64_t> earlier = MathUtil::TimeStringToInt(p.earlier);
        // The optionals are dereferenced below, so a text that fails to parse has to end the test
        // here.
        ASSERT_TRUE(later && earlier);
        EXPECT_EQ(*later - *earlier, p.seconds);
        EXPECT_TRUE(MathUtil::CompareTime(p.later, p.earlier));
        EXPECT_FALSE(MathUtil::CompareTime(p.earlier, p.later));
        // The comparison is strict: a text is not later than itself, so false can mean earlier or
        // equal.
        EXPECT_FALSE(MathUtil::CompareTime(p.later, p.later)) << "equal texts";
    }
    // The pairs above check differences alone and would pass with any starting point. This fixes
    // the origin at the start of 1970: one day and one second give 86401.
    EXPECT_EQ(MathUtil::TimeStringToInt("1970-01-02 00:00:01"), DAY + 1);
}

TEST(MathUtilLists, BadTimeTextsHaveNoTimeAndCompareFalse) {
    // The texts fail in different ways: too short, shifted by a leading space, a letter or sign
    // among the digits, a wide digit of several bytes, or a well-formed date or clock value that
    // does not exist.
    for (const char* bad : {"", "2024-01-31", "2024-01-31 00:00:0", " 2024-01-31 00:00:00",
                            "2024-0a-31 00:00:00", "2024-01-31 00:00:-1", "2024-02-30 00:00:00",
                            "2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-00-10 00:00:00",
                            "2024-01-00 00:00:00", "2024-01-31 24:00:00", "2024-01-31 23:60:00",
                            "2024-01-31 23:59:60", "２024-01-31 00:00:00"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(MathUtil::TimeStringToInt(bad), std::nullopt);
        // Both argument positions are tried. A false result from CompareTime therefore does not
        // show that the other text is later, and a caller who must tell bad text apart has to
        // parse it.
        EXPECT_FALSE(MathUtil::CompareTime(bad, "2024-01-31 00:00:00"));
        EXPECT_FALSE(MathUtil::CompareTime("2024-01-31 00:00:00", bad));
    }
}

TEST(MathUtilLists, OffsetWithNowNeedsTheServersTime) {
    TestEngine t;
    EXPECT_EQ(MathUtil::GetTimeOffsetWithNow("2024-01-31 00:00:00"), std::nullopt) << "no client";
    // Asked before GetInstance below creates the controller; afterwards this could no longer show
    // that the question itself made none.
    EXPECT_TRUE(twofold::NetworkController::IsInstanceNull()) << "none is made for the question";
    twofold::NetworkController* network = twofold::NetworkController::GetInstance();
    EXPECT_EQ(MathUtil::GetTimeOffsetWithNow("2024-01-31 00:00:00"), std::nullopt)
        << "no server time yet";
    network->timeNow = "2024-03-01 12:00:00";
    // The offset is now minus the given time, so the past is positive. From 28 February to 1 March
    // 2024 it is two days, and a time five seconds ahead gives -5.
    EXPECT_EQ(MathUtil::GetTimeOffsetWithNow("2024-02-28 12:00:00"), 2 * DAY);
    EXPECT_EQ(MathUtil::GetTimeOffsetWithNow("2024-03-01 12:00:05"), -5);
    EXPECT_EQ(MathUtil::GetTimeOffsetWithNow("soon"), std::nullopt);
    // An unreadable server time gives no offset either, even when the text asked about is good.
    network->timeNow = "now";
    EXPECT_EQ(MathUtil::GetTimeOffsetWithNow("2024-02-28 12:00:00"), std::nullopt);
}

// `count` records whose keys repeat and run in no order, each sid its position.
std::vector<MapInfo> Shuffled(int count) {
    std::vector<MapInfo> infos(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        MapInfo& info = infos[static_cast<size_t>(i)];
        info.sid = i;
        // 37 leaves 4 when divided by 11, so played runs 0, 4, 8, 1, 5 and so on, and values
        // repeat from the twelfth record.
        info.played = (i * 37) % 11;
        // 53 leaves 1 when divided by 13, so support climbs from -4 to 8 and starts again.
        // Negative keys are thus part of the ordering, and short lists arrive in exactly the
        // reverse of the wanted order.
        info.support = (i * 53) % 13 - 4;
        // The day stays within 1 to 27, so each date exists in February. Records 3, 10, 17 and so
        // on get a text that has no time.
        const int day = 1 + (i * 29) % 27;
        info.time_publish = (i % 7 == 3) ? "unknown"
                                         : "2024-02-" + std::string(day < 10 ? "0" : "") +
                                               std::to_string(day) + " 10:00:00";
    }
    return infos;
}

std::vector<int> Sids(const std::vector<MapInfo>& infos) {
    std::vector<int> sids;
    for (const MapInfo& info : infos)
        sids.push_back(info.sid);
    // Sorting makes the result independent of the order under test; a lost or doubled record still
    // shows against 0 to count - 1.
    std::sort(sids.begin(), sids.end());
    return sids;
}

// Sizes that sort with the gaps 1; 4, 1; and 13, 4, 1.
TEST(MathUtilLists, OrderingsPutTheLargestFirstAndUnknownTimesLast) {
    for (int count : {0, 1, 8, 10, 40, 121}) {
        SCOPED_TRACE(count);
        std::vector<MapInfo> infos = Shuffled(count);
        std::vector<int> all(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            all[static_cast<size_t>(i)] = i;

        MathUtil::GetMapInfosOrderByPlayed(infos);
        EXPECT_EQ(Sids(infos), all) << "the same records";
        for (size_t i = 1; i < infos.size(); ++i)
            EXPECT_GE(infos[i - 1].played, infos[i].played) << i;

        // Each ordering starts from the arrangement the previous one left, not from a fresh list.
        MathUtil::GetMapInfosOrderBySupport(infos);
        EXPECT_EQ(Sids(infos), all);
        for (size_t i = 1; i < infos.size(); ++i)
            EXPECT_GE(infos[i - 1].support, infos[i].support) << i;

        MathUtil::GetMapInfosOrderByPublishTime(infos);
        EXPECT_EQ(Sids(infos), all);
        // Once a record without a time has been passed, a later one with a time is an error.
        bool isUnknownSeen = false;
        for (size_t i = 0; i < infos.size(); ++i) {
            const auto time = MathUtil::TimeStringToInt(infos[i].time_publish);
            if (!time) {
                isUnknownSeen = true;
                continue;
            }
            EXPECT_FALSE(isUnknownSeen) << "a known time after an unknown one at " << i;
            if (i > 0) {
                // CompareTime is also false for unreadable text, but with no unknown seen so far
                // the previous record has a time, so false here really means not later.
                EXPECT_FALSE(
                    MathUtil::CompareTime(infos[i].time_publish, infos[i - 1].time_publish))
                    << i;
            }
        }
    }
}

TEST(MathUtilLists, FindsTheFirstRecordOfASid) {
    std::vector<MapInfo> infos = Shuffled(5);
    // Sid 1 now stands at positions 1 and 3. The result points into the list that was passed, so
    // the addresses can be compared, and it is the earlier of the two.
    infos[3].sid = 1;
    EXPECT_EQ(MathUtil::IsMapinfoListContainMap(infos, 1), &infos[1]);
    EXPECT_EQ(MathUtil::IsMapinfoListContainMap(infos, 4), &infos[4]);
    EXPECT_EQ(MathUtil::IsMapinfoListContainMap(infos, 9), nullptr);
    EXPECT_EQ(MathUtil::IsMapinfoListContainMap({}, 0), nullptr);
}

TEST(MathUtilLists, SortLogsEveryElementInItsNewOrder) {
    TestEngine t;
    std::vector<std::string> lines;
    const int id = engine::Log::Subscribe([&lines](engine::LogKind kind, const std::string& text) {
        if (kind == engine::LogKind::Info) lines.push_back(text);
    });
    std::vector<int> list{3, -7, 12, 3, 0, 40, 5, 5, 1, 2};
    MathUtil::Sort(list);
    // The subscriber holds a reference to lines, so it is removed before that vector goes out of
    // scope and before the checks can log anything.
    engine::Log::Unsubscribe(id);
    EXPECT_EQ(list, (std::vector<int>{40, 12, 5, 5, 3, 3, 2, 1, 0, -7}));
    EXPECT_EQ(lines,
              (std::vector<std::string>{"40", "12", "5", "5", "3", "3", "2", "1", "0", "-7"}));
}

TEST(MathUtilLists, CloneSharesNothingWithItsSource) {
    EXPECT_TRUE(MathUtil::Clone({}).empty());

    std::vector<MapInfo> source = Shuffled(2);
    source[0].name = "Bridge";
    source[0].subTags = {"fast"};
    source[0].reward_list_uid = {7};
    // mapData is a shared pointer, so a plain copy of the record would point to the same map. The
    // clone has to make its own.
    source[0].mapData = std::make_shared<twofold::MapData>();
    source[0].mapData->mapID = 0;
    // The sprite list is optional; this fills it with one default record, which makes at(0) valid.
    source[0].mapData->spriteDatas.emplace(1);
    source[0].mapData->spriteDatas->at(0).spriteName = "Ground";
    const std::vector<MapInfo> copy = MathUtil::Clone(source);

    source[0].name = "Tower";
    source[0].subTags.push_back("hard");
    source[0].reward_list_uid[0] = 8;
    source[0].mapData->spriteDatas->at(0).spriteName = "Stone";
    source[0].mapData->memoryCount = 3;
    // Only source[0] exists after this, while the copy must still have two records.
    source.pop_back();

    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[0].name, "Bridge");
    EXPECT_EQ(copy[0].subTags, (std::vector<std::string>{"fast"}));
    EXPECT_EQ(copy[0].reward_list_uid, (std::vector<int32_t>{7}));
    ASSERT_NE(copy[0].mapData, nullptr);
    EXPECT_NE(copy[0].mapData, source[0].mapData);
    EXPECT_EQ(copy[0].mapData->spriteDatas->at(0).spriteName, "Ground");
    EXPECT_EQ(copy[0].mapData->memoryCount, -1);
    EXPECT_EQ(copy[1].sid, 1);
    EXPECT_EQ(copy[1].mapData, nullptr) << "nothing downloaded stays nothing";
}

}  // namespace
