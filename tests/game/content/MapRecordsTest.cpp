/*
 * Pins the JSON records around a level: the community level text, the player's progress and the
 * shop's package list. Level tests write MapData to text and read it back, with Read, which keeps
 * the fields as written, or with ReadDownload, which also resets the id, pairs the memory cells
 * and refuses a level without objects. Progress tests move data between the static GameData and a
 * GameProgress record, turning seconds into milliseconds and back. GameData and GameUtils hold
 * process-wide state, so the tests that use it first put it into a known state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/content/CommunityMapJson.h"
#include "game/content/GameData.h"
#include "game/content/GameProgress.h"
#include "game/content/ItemPackage.h"
#include "game/content/MapData.h"
#include "game/core/GameUtils.h"
#include "tests/support/ProcessState.h"

using twofold::CommunityMapJson;
using twofold::GameData;
using twofold::GameProgress;
using twofold::GameUtils;
using twofold::ItemPackage;
using twofold::MapData;
using twofold::SpriteData;

namespace {

// One record has a null name and config and another an empty config, so a round trip that mixed up
// null and empty would be noticed. mapID stays at its default, and a test that needs an id sets
// its own.
MapData EditorLevel() {
    MapData map;
    map.memoryCount = 2;
    map.topic = 7;
    map.spriteDatas = std::vector<SpriteData>{
        {"m", -906, -486, -56, "", 0},
        {std::nullopt, 100000, -100000, -57, std::nullopt, -90},
        {"switch_a_on_01", 99999, -99999, -59, "3;1", 270},
    };
    map.memoryGridPositionsX = std::vector<int32_t>{14, 20};
    map.memoryGridPositionsY = std::vector<int32_t>{9, 0};
    return map;
}

TEST(CommunityMapJson, WritesKeysInOrderWithNullsAndWholeNumbers) {
    // The whole string is compared because key order is part of the expectation. Absent lists are
    // written as null and not left out.
    EXPECT_EQ(CommunityMapJson::Write(MapData{}).value_or(""),
              R"({"mapID":0,"memoryCount":-1,"topic":0,"spriteDatas":null,)"
              R"("memoryGridPositionsX":null,"memoryGridPositionsY":null})");

    MapData map;
    map.spriteDatas = std::vector<SpriteData>{{std::nullopt, -100000, -12, -56, "", -90}};
    // An empty list must come out as [] and an absent one as null; Y is left absent so that one
    // text shows both.
    map.memoryGridPositionsX = std::vector<int32_t>{};
    EXPECT_EQ(CommunityMapJson::Write(map).value_or(""),
              R"({"mapID":0,"memoryCount":-1,"topic":0,"spriteDatas":[{"spriteName":null,)"
              R"("spritePosX":-100000,"spritePosY":-12,"layer":-56,"config":"",)"
              R"("angle":-90}],"memoryGridPositionsX":[],"memoryGridPositionsY":null})");
}

TEST(CommunityMapJson, RoundTripKeepsEveryField) {
    const MapData map = EditorLevel();
    const auto back = CommunityMapJson::Read(CommunityMapJson::Write(map).value());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, map);
    // These checks spell out the pair most easily confused: an empty config stays an empty string,
    // and a null name stays null.
    EXPECT_EQ((*back->spriteDatas)[0].config, std::optional<std::string>(""));
    EXPECT_FALSE((*back->spriteDatas)[1].spriteName.has_value());
}

TEST(CommunityMapJson, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    const auto empty = CommunityMapJson::Read("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, MapData{});
    EXPECT_EQ(empty->memoryCount, -1);

    // A null memoryCount counts as missing and keeps -1 instead of becoming 0. Positions lose
    // their fraction toward zero, and 90.0 is accepted as 90.
    const auto map = CommunityMapJson::Read(R"({"topic":3,"cover":"x","memoryCount":null,
        "spriteDatas":[{"spriteName":"box_a","extra":{"a":[1]}},{"spritePosX":12.9,
        "spritePosY":-12.9,"angle":90.0}]})");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->topic, 3);
    EXPECT_EQ(map->memoryCount, -1);
    ASSERT_EQ(map->spriteDatas->size(), 2u);
    EXPECT_EQ((*map->spriteDatas)[0], (SpriteData{"box_a", 0, 0, 0, std::nullopt, 0}));
    EXPECT_EQ((*map->spriteDatas)[1], (SpriteData{std::nullopt, 12, -12, 0, std::nullopt, 90}));
    EXPECT_FALSE(map->memoryGridPositionsX);
}

TEST(CommunityMapJson, BadTextsNameTheKey) {
    // 2147483648 is 2^31, one past the largest 32-bit integer. 18446744073709551615 is 2^64 - 1,
    // which would turn into -1 if it were forced into a signed 64-bit value. Indexes in the
    // messages count from 0, so spriteDatas[1] is the second entry, and a null entry inside the
    // list is an error.
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {"{\"mapID\":", "level:"},
        {"[1,2]", "not a JSON object"},
        {R"({"mapID":"7"})", "mapID"},
        {R"({"memoryCount":2147483648})", "memoryCount"},
        {R"({"spriteDatas":{}})", "spriteDatas:"},
        {R"({"spriteDatas":[{"layer":1},null]})", "spriteDatas[1]"},
        {R"({"spriteDatas":[{"layer":1},{"config":5}]})", "spriteDatas[1].config"},
        {R"({"spriteDatas":[{"spritePosX":1e300}]})", "spriteDatas[0].spritePosX"},
        {R"({"spriteDatas":[{"angle":18446744073709551615}]})", "spriteDatas[0].angle"},
        {R"({"memoryGridPositionsY":[1,"2"]})", "memoryGridPositionsY[1]"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(CommunityMapJson::Read(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(CommunityMapJson, DownloadedLevelIsAlwaysACommunityLevel) {
    MapData map = EditorLevel();
    map.mapID = 5;
    const auto downloaded = CommunityMapJson::ReadDownload(CommunityMapJson::Write(map).value());
    ASSERT_TRUE(downloaded);
    // The id 5 written in the text is replaced by 0 on the download path, while the objects pass
    // through unchanged.
    EXPECT_EQ(downloaded->mapID, 0);
    EXPECT_EQ(downloaded->spriteDatas, map.spriteDatas);
    EXPECT_EQ(CommunityMapJson::Read(CommunityMapJson::Write(map).value())->mapID,
              5);  // a cache keeps it
}

// What the server sends in place of a level, or a level with nothing in it, is not played.
TEST(CommunityMapJson, ADownloadThatCannotBePlayedIsRefused) {
    // A reply with no known key and a level with no objects get different reasons. The second
    // covers a spriteDatas that is missing, null or empty, even when other level keys are present.
    // A single object is enough for the download to be taken.
    const struct {
        const char* text;
        const char* reason;  // null: the download is taken
    } cases[] = {
        {"{}", "level: holds none of the level's keys"},
        {R"({"code":500,"msg":"busy"})", "level: holds none of the level's keys"},
        {R"({"mapID":3,"memoryCount":2})", "spriteDatas: the level holds no objects"},
        {R"({"spriteDatas":null})", "spriteDatas: the level holds no objects"},
        {R"({"spriteDatas":[],"memoryGridPositionsX":[1]})",
         "spriteDatas: the level holds no objects"},
        {R"({"spriteDatas":[{"spriteName":"m"}]})", nullptr},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto map = CommunityMapJson::ReadDownload(c.text, &error);
        // A missing map must go with an expected reason and a present map with none, so one check
        // covers refusals and acceptances.
        EXPECT_EQ(!map, c.reason != nullptr) << c.text;
        EXPECT_EQ(error, c.reason ? c.reason : "") << c.text;
    }
}

TEST(CommunityMapJson, MemoryCellsArePairedToTheShorterArray) {
    // An x and a y at the same index form a cell, so xs of 1, 2, 3 with a single y of 4 leave just
    // (1, 4). When either list is null or missing there are no pairs, and both come back empty
    // instead of absent.
    const struct {
        const char* cells;
        std::vector<int32_t> xs;
        std::vector<int32_t> ys;
    } cases[] = {
        {R"("memoryGridPositionsX":[1,2,3],"memoryGridPositionsY":[4])", {1}, {4}},
        {R"("memoryGridPositionsX":[1],"memoryGridPositionsY":[4,5])", {1}, {4}},
        {R"("memoryGridPositionsX":[1,2],"memoryGridPositionsY":null)", {}, {}},
        {R"("memoryGridPositionsY":[4])", {}, {}},
    };
    for (const auto& c : cases) {
        // The single {} object is needed because a download without objects is refused whatever
        // its cells are.
        const auto map =
            CommunityMapJson::ReadDownload(std::string(R"({"spriteDatas":[{}],)") + c.cells + "}");
        ASSERT_TRUE(map) << c.cells;
        ASSERT_TRUE(map->memoryGridPositionsX && map->memoryGridPositionsY) << c.cells;
        EXPECT_EQ(*map->memoryGridPositionsX, c.xs) << c.cells;
        EXPECT_EQ(*map->memoryGridPositionsY, c.ys) << c.cells;
    }
}

// Starts each test with the pack times unset, because they live in GameData and outlast a single
// test.
class GameProgressTest : public ::testing::Test {
  protected:
    void SetUp() override { UnsetPackTimes(); }
    // Every pack's times unset (-1), as a first Load leaves them.
    static void UnsetPackTimes() {
        // Packs are numbered from 1 up to and including DLC_COUNT, and each record is filled in
        // place through the returned pointer.
        for (int pack = 1; pack <= GameData::DLC_COUNT; ++pack)
            GameData::GetDLCTimeRecord(pack)->fill(-1.0f);
    }
};

TEST_F(GameProgressTest, SendingWritesNinetyTimesInMilliseconds) {
    GameData::curLevel = 17;
    (*GameData::GetDLCTimeRecord(1))[0] = 12.3456f;
    (*GameData::GetDLCTimeRecord(9))[9] = 61.0f;
    const GameProgress progress = GameProgress::FromGameData();
    // 12.3456 s is 12345.6 ms and is cut to 12345, not rounded. An unset -1 is scaled like any
    // other time and sent as -1000. Slot 9 of pack 9 lands at (9 - 1) * 10 + 9 = 89, the last of
    // the 90.
    ASSERT_EQ(progress.dlcPassTimes.size(), 90u);
    EXPECT_EQ(progress.dlcPassTimes[0], 12345);
    EXPECT_EQ(progress.dlcPassTimes[1], -1000);
    EXPECT_EQ(progress.dlcPassTimes[89], 61000);

    const auto json = engine::ParseOrderedJson(progress.ToJson());
    ASSERT_TRUE(json);
    // The ordered parser keeps the keys as written, so begin() shows that the level comes first.
    // It is sent as a string, not as a number.
    EXPECT_EQ(json->begin().key(), "mainCurLevel");
    EXPECT_EQ((*json)["mainCurLevel"], "17");
    EXPECT_EQ((*json)["dlcPassTimes"].size(), 90u);
    const auto back = GameProgress::FromJson(progress.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->dlcPassTimes, progress.dlcPassTimes);
}

TEST_F(GameProgressTest, ReceivingClampsTheLevelAndTakesOnlyWholePacks) {
    // Levels are clamped to the range 0 to 31, so 40 gives 31 and -3 gives 0. Ten times make a
    // pack and an incomplete pack is ignored: 89 times fill 8 packs and 15 fill 1.
    const struct {
        const char* level;
        size_t times;
        int curLevel;
        int lastPackFilled;
    } cases[] = {
        {"40", 90, 31, 9}, {"31", 89, 31, 8}, {"12", 80, 12, 8}, {"-3", 15, 0, 1}, {"5", 0, 5, 0},
    };
    for (const auto& c : cases) {
        twofold::test::ResetGameProcessState();
        // Unset after the reset, so that a -1 found below means this case did not write the pack.
        UnsetPackTimes();
        GameProgress progress;
        progress.mainCurLevel = c.level;
        // Time i is 1000 + i ms, different in each slot, so a pack filled from the wrong offset is
        // noticed. Pack 3 starts at i = 20 and its first time must read 1.02 s.
        for (size_t i = 0; i < c.times; ++i)
            progress.dlcPassTimes.push_back(static_cast<int32_t>(1000 + i));
        ASSERT_TRUE(progress.ApplyToGameData()) << c.level;
        EXPECT_EQ(GameData::curLevel, c.curLevel) << c.level;
        for (int pack = 1; pack <= GameData::DLC_COUNT; ++pack) {
            const float first = (*GameData::GetDLCTimeRecord(pack))[0];
            if (pack <= c.lastPackFilled)
                EXPECT_FLOAT_EQ(first, (1000 + 10 * (pack - 1)) * 0.001f) << c.times;
            else
                EXPECT_EQ(first, -1.0f) << c.times << " pack " << pack;
        }
    }
}

TEST_F(GameProgressTest, ALevelThatIsNotADecimalIntegerChangesNothing) {
    GameData::curLevel = 9;
    for (const char* level : {"", "abc", "3.5", "99999999999"}) {
        GameProgress progress;
        progress.mainCurLevel = level;
        // These 90 times would be acceptable by themselves, so pack 1 staying at -1 shows that a
        // bad level keeps the whole record from being applied.
        progress.dlcPassTimes.assign(90, 5000);
        std::string error;
        EXPECT_FALSE(progress.ApplyToGameData(&error)) << level;
        EXPECT_NE(error.find("mainCurLevel"), std::string::npos);
        EXPECT_EQ(GameData::curLevel, 9);
        EXPECT_EQ((*GameData::GetDLCTimeRecord(1))[0], -1.0f);
    }
    std::string error;
    // The level has to be a JSON string here, so the number 3 is refused.
    EXPECT_FALSE(GameProgress::FromJson(R"({"mainCurLevel":3})", &error));
    EXPECT_FALSE(GameProgress::FromJson(R"({"dlcPassTimes":[1,"x"]})", &error));
    EXPECT_EQ(error, "dlcPassTimes[1]: not a 32-bit integer");
    const auto partial = GameProgress::FromJson(R"({"other":1,"dlcPassTimes":[7]})");
    ASSERT_TRUE(partial);
    // A missing level is read as an empty string, which ApplyToGameData refuses. Such a reply can
    // be parsed but not applied.
    EXPECT_EQ(partial->mainCurLevel, "");
    EXPECT_EQ(partial->dlcPassTimes, std::vector<int32_t>{7});
}

TEST(ItemPackage, ShopListIsReadInOrderOnceAndBadPackagesAreLeftOut) {
    // The list is process-wide and is filled once, so one left by another test would make the fill
    // below do nothing.
    GameUtils::itemPackages.reset();
    std::vector<std::string> warnings;
    const int id = engine::Log::Subscribe(
        [&](engine::LogKind, const std::string& message) { warnings.push_back(message); });
    // A price may be a number or a string of digits. "broken" has neither and "no_items" lacks its
    // items, so each is left out with one warning, while the packages around them stay in reply
    // order.
    const auto reply = engine::ParseOrderedJson(R"({
        "tip_2": {"price": 30, "items": {"tip": 3}},
        "broken": {"price": "cheap", "items": {}},
        "checkpoint_1": {"price": "20", "items": {"checkpoint": 1, "tip": 1}},
        "no_items": {"price": 5}
    })");
    ItemPackage::FillItemPackages(engine::OrderedJson());  // no list yet: a later reply fills
    EXPECT_FALSE(GameUtils::itemPackages);
    ItemPackage::FillItemPackages(*reply);
    // The callback writes into the local vector, so it must be removed before that vector is
    // destroyed.
    engine::Log::Unsubscribe(id);

    ASSERT_TRUE(GameUtils::itemPackages);
    ASSERT_EQ(GameUtils::itemPackages->size(), 2u);
    EXPECT_EQ((*GameUtils::itemPackages)[0].PackageName(), "tip_2");
    const ItemPackage* checkpoint = ItemPackage::Find("checkpoint_1");
    ASSERT_NE(checkpoint, nullptr);
    EXPECT_EQ(checkpoint->Price(), 20);
    EXPECT_EQ(checkpoint->Countent(), (ItemPackage::Content{{"checkpoint", 1}, {"tip", 1}}));
    EXPECT_EQ(ItemPackage::Find("tip_1"), nullptr);
    // Both fills ran while subscribed, so a count of two also shows that the reply without a list
    // logged nothing.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("'broken'"), std::string::npos);

    ItemPackage::FillItemPackages(*engine::ParseOrderedJson(R"({"tip_1":{"price":1,"items":{}}})"));
    EXPECT_EQ(GameUtils::itemPackages->size(), 2u);  // later replies leave the list
    // Leaves no list behind, so a test that runs later in this process can fill its own.
    GameUtils::itemPackages.reset();
}

}  // namespace
