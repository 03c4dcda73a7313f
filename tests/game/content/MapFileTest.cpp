#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/crypto/EncipheredLines.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/content/MapUtils.h"
#include "game/content/ReadMapUtils.h"
#include "game/core/Ability.h"
#include "game/core/Actor.h"
#include "game/core/LevelView.h"
#include "game/level_ui/UIPageScene.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/TestEngine.h"

namespace fs = std::filesystem;
using engine::GameObject;
using twofold::AbilityType;
using twofold::Actor;
using twofold::LevelView;
using twofold::MapData;
using twofold::MapFileError;
using twofold::MapUtils;
using twofold::ReadMapUtils;
using twofold::SpriteData;
using twofold::test::TestEngine;

namespace {

using Lines = std::vector<std::string>;

// The stored form of plain lines, each enciphered, joined by `lineEnd` (also after the last
// line when `finalLineEnd`).
std::string Stored(const Lines& plain, const std::string& lineEnd = "\n",
                   bool finalLineEnd = true) {
    std::string text;
    for (size_t i = 0; i < plain.size(); ++i) {
        // Each line is enciphered by itself, so a case can splice raw faulty text between good
        // lines and still know which line number must be reported.
        text += MapUtils::Encrypt(plain[i]);
        // With finalLineEnd false the last stored line runs up to the end of the text, which
        // checks that the reader needs no terminator to accept it.
        if (i + 1 < plain.size() || finalLineEnd) text += lineEnd;
    }
    return text;
}

// The six lines of one object: marked name, x, y, layer, config, angle. Layer is fixed at -56 and
// angle at 0, so the expected records end in -56, the config and 0. Coordinates stay text so that
// a case can pass "abc" or "12.9".
Lines Object(const std::string& name, const std::string& x, const std::string& y,
             const std::string& config = "") {
    return {"SpriteName:" + name, x, y, "-56", config, "0"};
}

Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// `stored` with a tab after each line's fifth character and a space before each line end.
std::string SpacedOut(const std::string& stored) {
    std::string text;
    size_t column = 0;
    for (const char c : stored) {
        if (c == '\n') {
            // The space lands before the line feed, so it trails the line being ended and does not
            // open the next one.
            text += ' ';
            column = 0;
        } else if (++column == 6) {
            // The tab goes in before the sixth character is appended, so ABCDEFG becomes ABCDE, a
            // tab, then FG. The column counts stored characters and not the tab, so a line gets at
            // most one.
            text += '\t';
        }
        text += c;
    }
    return text;
}

// A map of `count` ground cells, every seventh with a longer config; `perRow` cells a row.
MapData CubesMap(int count, int perRow) {
    MapData map;
    map.mapID = 12;
    map.memoryCount = 2;
    // The list must exist before push_back goes through it, as a default MapData holds none.
    map.spriteDatas.emplace();
    // x steps by 54 and wraps after perRow cells, when y drops by 54: with 500 a row, cell 501
    // sits at (54, -54). Rows of 500 reach x 26946, inside the 100000 canvas bound. The longer
    // config makes stored lines of several cipher blocks, so line lengths vary within a map.
    for (int k = 0; k < count; ++k)
        map.spriteDatas->push_back({"cube_a_" + std::to_string(k), 54 * (k % perRow),
                                    -54 * (k / perRow), -56,
                                    k % 7 == 0 ? "a longer config of several blocks" : "", 90});
    return map;
}

// The lines of `text` that end with `lineEnd`.
Lines LinesOf(const std::string& text, const std::string& lineEnd) {
    Lines lines;
    // Text after the last lineEnd is dropped, so N terminated lines give N entries and no empty
    // one at the end. The separator must match the text: splitting CRLF text at the line feed
    // would leave a carriage return on each entry.
    for (size_t start = 0, end; (end = text.find(lineEnd, start)) != std::string::npos;
         start = end + lineEnd.size())
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Gives each test its own scratch folder, named when the fixture is built and removed after the
// test.
class MapFileTest : public ::testing::Test {
  protected:
    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = dir / name;
        // A failed write is recorded without stopping the test. The fixture does not create dir
        // itself, so this depends on WriteText making the missing parent folder.
        EXPECT_TRUE(engine::Files::WriteText(path, text));
        return path.string();
    }
    void TearDown() override {
        // This overload of remove_all reports through ec instead of throwing, so a folder that was
        // never created, as in tests that only parse text, does not fail the test.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The process id keeps test programs running side by side apart, and the test name does so for
    // tests within one run. current_test_info() is null outside a running test, so the fixture has
    // to be built by the framework.
    fs::path dir = fs::temp_directory_path() /
                   ("twofold-mapfile-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(MapFileTest, ReadsLinesByTheirMarkers) {
    // The memory line is found by its marker, before or after the objects, and memoryCount is -1
    // without one. The five lines after a name are taken by position. An empty config is still an
    // enciphered line with text in it, which is why truly blank lines can be skipped without
    // losing a value.
    const struct {
        const char* what;
        std::string text;
        int mapID;
        int memoryCount;
        std::vector<SpriteData> sprites;
    } cases[] = {
        {"two lines", Stored({"7", "MemoryCount:5"}), 7, 5, {}},
        {"id from line 0, not the name", Stored({"8", "MemoryCount:-1"}), 8, -1, {}},
        {"no memory line",
         Stored(Join({{"3"}, Object("m", "10", "20")})),
         3,
         -1,
         {{"m", 10, 20, -56, "", 0}}},
        {"memory line after the objects",
         Stored(Join({{"3"}, Object("m", "1", "2"), {"MemoryCount:4"}})),
         3,
         4,
         {{"m", 1, 2, -56, "", 0}}},
        {"fractions truncate toward zero",
         Stored(Join({{"3"}, Object("m", "12.9", "-12.9")})),
         3,
         -1,
         {{"m", 12, -12, -56, "", 0}}},
        {"positions at the canvas bounds",
         Stored(Join({{"3"}, Object("m", "100000", "-100000")})),
         3,
         -1,
         {{"m", 100000, -100000, -56, "", 0}}},
        {"value lines are values, whatever they hold",
         Stored(Join({{"3", "MemoryCount:1"},
                      {"SpriteName:m", "0", "0", "-56", "", "0"},
                      {"SpriteName:tip", "1", "2", "-44", "a; b c", "-90"}})),
         3,
         1,
         {{"m", 0, 0, -56, "", 0}, {"tip", 1, 2, -44, "a; b c", -90}}},
        {"empty lines are skipped",
         Stored({"3"}) + "\n\n" + Stored(Object("m", "1", "1")),
         3,
         -1,
         {{"m", 1, 1, -56, "", 0}}},
        {"carriage returns and no final line end",
         Stored(Join({{"4"}, Object("m", "5", "6", "1;1")}), "\r\n", false),
         4,
         -1,
         {{"m", 5, 6, -56, "1;1", 0}}},
        {"lone carriage returns",
         Stored(Join({{"4"}, Object("m", "5", "6")}), "\r"),
         4,
         -1,
         {{"m", 5, 6, -56, "", 0}}},
        {"white space inside and after a stored line",
         SpacedOut(Stored(Join({{"4"}, Object("a long name of several blocks", "5", "6")}))),
         4,
         -1,
         {{"a long name of several blocks", 5, 6, -56, "", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MapFileError error;
        // The file name stays 7.json while the expected ids are 7, 8, 3 and 4, so an id taken from
        // the name would fail here.
        const auto map = MapUtils::ReadMapFile(Write("7.json", c.text), &error);
        ASSERT_TRUE(map) << error.Message();
        EXPECT_EQ(map->mapID, c.mapID);
        EXPECT_EQ(map->memoryCount, c.memoryCount);
        // The format has no line for the topic or the memory cells, so a read leaves them at their
        // defaults.
        EXPECT_EQ(map->topic, 0);
        EXPECT_FALSE(map->memoryGridPositionsX || map->memoryGridPositionsY);
        // A level without objects yields an empty list and not an absent one, so the list can be
        // dereferenced after a successful read.
        ASSERT_TRUE(map->spriteDatas);
        EXPECT_EQ(*map->spriteDatas, c.sprites);
    }
}

// Plain digits are read inline; every other text reads as the general parsers read it.
TEST_F(MapFileTest, ValuesReadTheSameWhateverTheirDigits) {
    // Reduction keeps the sign: 999999 = 2777 * 360 + 279, hence 279 and -279. '/' and ':' are the
    // ASCII neighbours of '0' and '9', which a range check off by one would let through.
    // 4294967240 is 2^32 - 56 and would wrap to a believable -56 if it were merely cut to 32 bits.
    const struct {
        bool isLayer;  // else the angle
        std::string text;
        std::optional<int64_t> read;  // nullopt: refused
    } cases[] = {
        {false, "7", 7},
        {false, "-7", -7},
        {false, "00999999", 279},    // eight digits, reduced modulo 360
        {false, "-00999999", -279},  // a sign and eight digits
        {false, "000999999", 279},   // nine digits
        {false, "+90", 90},          // the general parser's own syntax
        {false, " 90", 90},
        {false, "90.7", 90},
        {false, "1/", std::nullopt},  // the characters on either side of the digits
        {false, "1:", std::nullopt},
        {false, "/1", std::nullopt},
        {false, ":1", std::nullopt},
        {false, "123456a8", std::nullopt},
        {false, "-", std::nullopt},
        {false, "--1", std::nullopt},
        {false, "1-", std::nullopt},
        {true, "-00000056", -56},
        {true, "-0000000056", -56},
        {true, "4294967240", std::nullopt},  // past 32 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Either the layer or the angle carries the tested text and the other stays valid, so a
        // refusal can come only from the field under test.
        const Lines object = {"SpriteName:m",          "1", "2", c.isLayer ? c.text : "-56", "",
                              c.isLayer ? "0" : c.text};
        MapFileError error;
        const auto map = MapUtils::ReadMapText(Stored(Join({{"3"}, object})), "3.json", &error);
        // Comparing presence lets one loop cover accepted and refused texts, and the ASSERT stops
        // before an absent map is dereferenced.
        ASSERT_EQ(map.has_value(), c.read.has_value()) << error.Message();
        if (!map) {
            EXPECT_EQ(error.line, c.isLayer ? 5 : 7);
            EXPECT_NE(error.reason.find(c.isLayer ? "not a 32-bit integer" : "not a number"),
                      std::string::npos)
                << error.reason;
            continue;
        }
        const SpriteData& read = map->spriteDatas->at(0);
        EXPECT_EQ(c.isLayer ? int64_t{read.layer} : read.angle, *c.read);
    }
}

TEST_F(MapFileTest, BadFilesFailWithTheFileAndLine) {
    // Twenty Base64 characters decode to 15 bytes, whereas 24 characters ending in == give 16, one
    // whole block, and 24 ending in a single = give 17. The cases use these sizes to tell text
    // that is not Base64 from Base64 that cannot be deciphered.
    const std::string notCipher = "AAAAAAAAAAAAAAAAAAAA";  // 15 bytes: not whole blocks
    const struct {
        const char* what;
        std::string text;
        int line;
        const char* reason;
    } cases[] = {
        {"empty file", "", 0, "no map id"},
        {"not Base64", Stored({"3"}) + "@@@@\n", 2, "not Base64"},
        {"does not decipher", Stored({"3"}) + notCipher + "\n", 2, "does not decipher"},
        {"bad padding", Stored({"3"}) + "AAAAAAAAAAAAAAAAAAAAAA==\n", 2, "does not decipher"},
        {"data after padding", Stored({"3"}) + MapUtils::Encrypt("4") + "Zg==\n", 2, "not Base64"},
        {"padding after padding", Stored({"3"}) + MapUtils::Encrypt("4") + " =\n", 2, "not Base64"},
        {"one block's length, a character not Base64", Stored({"3"}) + "AAAAAAAAAAAAAAAAAAAAA@==\n",
         2, "not Base64"},
        {"one block's length, padding inside", Stored({"3"}) + "AAAAAAAAAA==AAAAAAAAAAAA\n", 2,
         "not Base64"},
        {"one block's length, one padding character (17 bytes)",
         Stored({"3"}) + "AAAAAAAAAAAAAAAAAAAAAAA=\r\n", 2, "does not decipher"},
        {"the first fault in the file, not the first bad line",
         Stored(Join({{"3"}, Object("m", "1", "abc")})) + "@@@@\n", 4, "y 'abc'"},
        {"map id", Stored({"three", "MemoryCount:1"}), 1, "map id"},
        {"empty first line", "\n" + Stored({"3"}), 1, "map id"},
        {"memory count", Stored({"3", "MemoryCount:x"}), 2, "memory count"},
        {"position", Stored(Join({{"3"}, Object("m", "1", "abc")})), 4, "y 'abc'"},
        {"layer", Stored(Join({{"3"}, {"SpriteName:m", "1", "2", "1.5", "", "0"}})), 5, "layer"},
        {"angle", Stored(Join({{"3"}, {"SpriteName:m", "1", "2", "3", "", "x"}})), 7, "angle"},
        {"object cut short", Stored({"3", "SpriteName:m", "1", "2", "3", ""}), 2, "cut short"},
        {"marker in a last config", Stored(Join({{"3"}, Object("m", "1", "2", "SpriteName:n")})), 6,
         "config holds a level-file marker"},
        {"marker inside a config",
         Stored(Join({{"3", "MemoryCount:1"}, Object("trigger", "0", "0", "MemoryCount:2")})), 7,
         "config holds a level-file marker"},
        {"marker inside a name", Stored(Join({{"3"}, Object("aSpriteName:b", "0", "0")})), 2,
         "name holds a level-file marker"},
        {"stray line", Stored({"3"}) + "\n" + Stored({"stray"}) + Stored(Object("m", "1", "1")), 3,
         "'stray' is neither"},
        {"marker not at the start of its line",
         Stored(Join({{"3"}, Object("m", "1", "1")})) + Stored({"xSpriteName:m"}), 8, "is neither"},
    };
    const std::string path = (dir / "9.json").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write("9.json", c.text);
        MapFileError error;
        EXPECT_FALSE(MapUtils::ReadMapFile(path, &error));
        // The error carries the path just as it was passed in, so the caller's own spelling
        // appears in the message.
        EXPECT_EQ(error.file, path);
        EXPECT_EQ(error.line, c.line);
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
    }
    MapFileError error;
    EXPECT_FALSE(MapUtils::ReadMapFile((dir / "missing.json").string(), &error));
    // A missing file has no line to blame, so its message goes from the path straight to the
    // reason, without a line number between them.
    EXPECT_EQ(error.Message(), (dir / "missing.json").string() + ": missing or unreadable");
}

// Hundreds of lines: faults are found and counted across the reader's batches of lines.
TEST_F(MapFileTest, LongFilesReadWholeAndNameTheLineAtFault) {
    const MapData map = CubesMap(300, 300);
    std::string crlf;
    // Turns each line feed into CRLF, so the round trip below covers long input with line ends of
    // two characters.
    for (const char c : MapUtils::ToFileText(map)) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    const auto back = MapUtils::ReadMapText(crlf, "12.json");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, map);

    const Lines lines = LinesOf(crlf, "\r\n");
    // This has to be an ASSERT: the cases index lines up to 1500, and a shorter list would be
    // overrun.
    ASSERT_EQ(lines.size(), 2u + 6 * 300);
    // Rejoins with a plain line feed although the lines were split from CRLF text; the reported
    // line numbers do not depend on the separator.
    auto joined = [](const Lines& parts) {
        std::string text;
        for (const std::string& part : parts)
            text += part + "\n";
        return text;
    };
    const struct {
        const char* what;
        size_t line;  // 1-based; 0: the last line is dropped
        std::string stored;
        int reportedLine;
        const char* reason;
    } cases[] = {
        {"not Base64 late in the file", 1000, "@@@@", 1000, "not Base64"},
        {"bad padding late in the file", 1500, "AAAAAAAAAAAAAAAAAAAAAA==", 1500,
         "does not decipher"},
        {"a value that is not a number", 1000, MapUtils::Encrypt("x"), 1000, "x 'x'"},
        {"the last object cut short", 0, "", 3 + 6 * 299, "4 of its 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Lines bad = lines;
        if (c.line == 0)
            bad.pop_back();
        else
            bad[c.line - 1] = c.stored;
        MapFileError error;
        EXPECT_FALSE(MapUtils::ReadMapText(joined(bad), "12.json", &error));
        EXPECT_EQ(error.line, c.reportedLine);
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
        // Cleared so that a line number left by ReadMapText cannot make the check on ReadMapLines
        // pass. Both entry points must number the same fault alike.
        error = {};
        EXPECT_FALSE(MapUtils::ReadMapLines(bad, "12.json", &error));
        EXPECT_EQ(error.line, c.reportedLine);
    }
}

// A file big enough to be deciphered in parts on several threads reads as a small one: the
// first fault in the file is reported, not a fault of a part deciphered sooner.
TEST_F(MapFileTest, BigFilesReportTheirFirstFaultWhicheverPartHoldsIt) {
    const MapData map = CubesMap(2000, 500);
    const std::string text = MapUtils::ToFileText(map);
    // If the text were no longer than this limit, the test would still pass but would exercise
    // just the path that small files take.
    ASSERT_GT(text.size(), engine::EncipheredLines::AHEAD_CHARS);
    const auto back = MapUtils::ReadMapText(text, "12.json");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, map);

    const Lines lines = LinesOf(text, "\n");
    // The late faults are stored text that cannot be decoded or deciphered; the early ones
    // decipher well but hold the wrong content, which shows only once the line is interpreted. The
    // two kinds come to light at different stages, and the smaller line number must win all the
    // same.
    const struct {
        const char* what;
        std::vector<std::pair<size_t, std::string>> bad;  // 1-based line, stored text
        int reportedLine;
        const char* reason;
    } cases[] = {
        {"a fault late in the file", {{11500, "@@@@"}}, 11500, "not Base64"},
        {"an early value fault before a late line fault",
         {{11500, "@@@@"}, {40, MapUtils::Encrypt("x")}},
         40,
         "is not a number"},
        {"a stray line in the middle before a late fault",
         {{11999, "AAAAAAAAAAAAAAAAAAAAAA=="}, {6003, MapUtils::Encrypt("stray")}},
         6003,
         "is neither"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps the faults of one case out of the next.
        Lines bad = lines;
        for (const auto& [line, stored] : c.bad)
            bad[line - 1] = stored;
        std::string joined;
        for (const std::string& line : bad)
            joined += line + "\n";
        MapFileError error;
        EXPECT_FALSE(MapUtils::ReadMapText(joined, "12.json", &error));
        EXPECT_EQ(error.line, c.reportedLine);
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
        error = {};
        EXPECT_FALSE(MapUtils::ReadMapLines(bad, "12.json", &error));
        EXPECT_EQ(error.line, c.reportedLine);
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
    }
}

TEST_F(MapFileTest, SaveThenReadGivesBackAllButThemeAndMemoryCells) {
    // Every field gets a value other than its default, so the fields that the file cannot carry
    // are seen to be lost and not merely unset.
    MapData map;
    map.mapID = 12;
    map.memoryCount = 3;
    map.topic = 4;
    map.spriteDatas = std::vector<SpriteData>{
        {"m", -906, -486, -56, "", 0},
        {"switch_a_on_01", 100000, -100000, -59, "3;1", -270},
        {"cube_a_1", 54, 54, -56, "a config with spaces and ünïcode", 90},
    };
    map.memoryGridPositionsX = std::vector<int32_t>{1};
    map.memoryGridPositionsY = std::vector<int32_t>{2};
    // The old content is not a valid level, so the read below succeeds only if SaveMap replaced
    // it.
    const std::string path = Write("12.json", "an older file");
    ASSERT_TRUE(MapUtils::SaveMap(map, path));

    const auto back = MapUtils::ReadMapFile(path);
    ASSERT_TRUE(back);
    // After the trip the topic is back at 0 and the cell lists are absent, not empty.
    MapData expected = map;
    expected.topic = 0;
    expected.memoryGridPositionsX.reset();
    expected.memoryGridPositionsY.reset();
    EXPECT_EQ(*back, expected);

    // Each line on its own: the empty config is one padding block.
    const auto text = engine::Files::ReadText(path);
    ASSERT_TRUE(text);
    // Two head lines and six for each of three objects make 20 line feeds, so the last line is
    // terminated too.
    EXPECT_EQ(std::count(text->begin(), text->end(), '\n'), 2 + 6 * 3);
    EXPECT_NE(text->find("\n" + MapUtils::Encrypt("") + "\n"), std::string::npos);
    EXPECT_EQ(MapUtils::Encrypt("").size(), 24u);
    EXPECT_EQ(MapUtils::Decrypt(MapUtils::Encrypt("SpriteName:m")), "SpriteName:m");

    // Null texts are written as empty ones.
    MapData nulls;
    // This format cannot tell null from empty: both are stored as an enciphered empty line and
    // come back as "". The community JSON keeps the two apart.
    nulls.spriteDatas = std::vector<SpriteData>{{std::nullopt, 1, 2, 3, std::nullopt, 4}};
    ASSERT_TRUE(MapUtils::SaveMap(nulls, path));
    EXPECT_EQ(MapUtils::ReadMapFile(path)->spriteDatas->at(0), (SpriteData{"", 1, 2, 3, "", 4}));
}

TEST(ReadMapUtils, LoadsByMapIdAndLogsOneLineForABadFile) {
    TestEngine t;
    std::vector<std::string> logged;
    // Collects messages of any kind, so the counts below cover all logging and not just errors.
    engine::Log::Subscribe([&](engine::LogKind, const std::string& m) { logged.push_back(m); });
    // An editor template's file keeps the map id it holds; a story level's must hold its own.
    t.WriteAsset("Map/95.json", Stored({"96", "MemoryCount:2"}));
    t.WriteAsset("Map/7.json", Stored({"8", "MemoryCount:2"}));
    t.WriteAsset("Map/9.json", Stored({"9"}) + "@@@@\n");

    const auto map = ReadMapUtils::GetMapData(95);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->mapID, 96);
    EXPECT_EQ(map->memoryCount, 2);
    EXPECT_TRUE(logged.empty());
    EXPECT_FALSE(ReadMapUtils::GetMapData(7));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Map/7.json:1: map id 8 in the file of map 7"), std::string::npos)
        << logged[0];
    logged.clear();

    EXPECT_FALSE(ReadMapUtils::GetMapData(9));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Map/9.json:2: not Base64"), std::string::npos) << logged[0];
    EXPECT_FALSE(ReadMapUtils::GetMapData(10));
    // The list was cleared after map 7, so these two entries belong to maps 9 and 10, one for each
    // failed call.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[1].find("10.json: missing"), std::string::npos) << logged[1];

    // Android reads the text resource, whose final line feed leaves an empty last line.
    t.Get().GetDevice().SetPlatform(engine::Device::PlatformKind::Android);
    t.WriteAsset("Map/11.json", Stored({"11", "MemoryCount:1"}, "\n", true));
    // The path argument plays no part on this platform: the level is looked up by its id.
    EXPECT_EQ(MapUtils::ReadMap("unused", 11)->memoryCount, 1);
    MapFileError error;
    EXPECT_FALSE(MapUtils::ReadMap("unused", 12, &error));
    EXPECT_EQ(error.Message(), "Map\\12: no such level resource");
}

TEST(ReadMapUtils, ReadMapShowsOnlyAGoodLevel) {
    TestEngine t;
    GameObject* rootObject = GameObject::CreateUI("UIRoot");
    auto* page =
        GameObject::CreateUI("UIPageScene", rootObject)->AddComponent<twofold::UIPageScene>();
    rootObject->AddComponent<twofold::UIRoot>();
    t.WriteAsset("Map/5.json", Stored({"5", "MemoryCount:0"}));
    // The object has a name but none of its five values, so this level fails as cut short.
    t.WriteAsset("Map/6.json", Stored({"6", "SpriteName:m"}));

    EXPECT_TRUE(ReadMapUtils::ReadMap(5));
    EXPECT_EQ(page->GetCurMapID(), 5);
    EXPECT_FALSE(ReadMapUtils::ReadMap(6));
    // A failed read must leave the level already on the page in place.
    EXPECT_EQ(page->GetCurMapID(), 5);
    // Destroying the root takes the page below it away too, so the next call fails although 5.json
    // is still a good level.
    engine::DestroyImmediate(rootObject);
    EXPECT_FALSE(ReadMapUtils::ReadMap(5));  // no level page
}

// An ability of any type, for the position rules.
class TypedAbility : public twofold::Ability {
  public:
    // abilityType is a member of the base class, so it has to be assigned in the body and cannot
    // stand in the initializer list.
    explicit TypedAbility(AbilityType type) { abilityType = type; }
};

TEST(MapUtilsSpriteData, PositionFollowsTheFirstPlacedAbility) {
    TestEngine t;
    // Each object is placed at (540, -270). TV, and PUSHABLE followed by PORTAL, shift the record
    // by (-54, -54); ELEVATOR shifts it by (-54, -27). ELEVATOR followed by PORTAL still gives
    // (-54, -27), so shifts do not add up.
    const struct {
        std::vector<AbilityType> abilities;
        int64_t x;
        int64_t y;
    } cases[] = {
        {{}, 540, -270},
        {{AbilityType::PUSHABLE, AbilityType::PORTAL}, 486, -324},
        {{AbilityType::TV}, 486, -324},
        {{AbilityType::ELEVATOR}, 486, -297},
        {{AbilityType::ELEVATOR, AbilityType::PORTAL}, 486, -297},
    };
    for (const auto& c : cases) {
        GameObject* object = GameObject::CreateUI("lifts_platform(Clone)");
        auto* image = object->AddComponent<engine::Image>();
        auto* actor = object->AddComponent<Actor>();
        for (AbilityType type : c.abilities)
            actor->AddAbility(std::make_unique<TypedAbility>(type));
        twofold::UIUtils::SetPosition(actor->GetRectTransform(), 540.0f, -270.0f);
        actor->SetLayer(-59);
        actor->SetConfig("2");
        // The angle is cut toward zero as well: -89.9 is recorded as -89, where rounding would
        // give -90.
        actor->SetAngle(-89.9f);
        const SpriteData data = LevelView::GetSpriteData(image);
        // These objects report their own name with the copy suffix, unlike the stone object below.
        EXPECT_EQ(data, (SpriteData{"lifts_platform(Clone)", c.x, c.y, -59, "2", -89}))
            << c.abilities.size();
        engine::DestroyImmediate(object);
    }

    // Ground and stone take the shown sprite's name without the copy suffix, and positions
    // truncate toward zero.
    GameObject* object = GameObject::CreateUI("anything");
    auto* image = object->AddComponent<engine::Image>();
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "land_u_m(Clone)";
    image->SetSprite(sprite);
    auto* actor = object->AddComponent<Actor>();
    actor->AddAbility(std::make_unique<TypedAbility>(AbilityType::STONE));
    twofold::UIUtils::SetPosition(actor->GetRectTransform(), -12.9f, 12.9f);
    const SpriteData data = LevelView::GetSpriteData(actor);
    EXPECT_EQ(data.spriteName, "land_u_m");
    // -12.9 tells truncation from rounding down, which would give -13.
    EXPECT_EQ(data.spritePosX, -12);
    EXPECT_EQ(data.spritePosY, 12);
    // The cast gives the null pointer the type Image*, so it is the call for an image that is
    // tested. It returns a default record instead of failing.
    EXPECT_EQ(LevelView::GetSpriteData(static_cast<engine::Image*>(nullptr)), SpriteData{});
    engine::DestroyImmediate(object);
}

}  // namespace
