// Hostile level data: every reader (level file, level source, community level) refuses what the
// game cannot use, naming the line or key, and nothing of a refused level reaches the page.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/content/CommunityMapJson.h"
#include "game/content/LevelSource.h"
#include "game/content/MapBounds.h"
#include "game/content/MapDataUtils.h"
#include "game/content/MapUtils.h"
#include "game/content/ReadMapUtils.h"
#include "game/core/MathUtil.h"
#include "game/level_ui/UIPageScene.h"
#include "game/ui/UIRoot.h"
#include "tests/support/TestEngine.h"

using twofold::CommunityMapJson;
using twofold::LevelSource;
using twofold::MapData;
using twofold::MapDataUtils;
using twofold::MapFileError;
using twofold::MapUtils;
using twofold::SpriteData;
using twofold::test::TestEngine;

namespace {

using Lines = std::vector<std::string>;

// Lines are encrypted one by one, so line n of the plain text is also line n of the stored one and
// the line numbers in errors can be worked out from the plain text.
std::vector<std::string> StoredLines(const Lines& plain) {
    std::vector<std::string> stored;
    for (const std::string& line : plain)
        stored.push_back(MapUtils::Encrypt(line));
    return stored;
}

// For tests that write a real file; those calling ReadMapLines pass the result of StoredLines
// directly.
std::string Stored(const Lines& plain) {
    std::string text;
    for (const std::string& line : StoredLines(plain))
        text += line + "\n";
    return text;
}

// An object takes six lines in a fixed order: name, x, y, layer, config, angle. The values are
// strings so that a test can pass text that is no number, or one too large for any integer type.
Lines Object(const std::string& name, const std::string& x = "0", const std::string& y = "0",
             const std::string& layer = "-56", const std::string& config = "",
             const std::string& angle = "0") {
    return {"SpriteName:" + name, x, y, layer, config, angle};
}

Lines Level(const std::string& mapID, const std::string& memory, const Lines& objects) {
    Lines lines = {mapID, "MemoryCount:" + memory};
    lines.insert(lines.end(), objects.begin(), objects.end());
    return lines;
}

// One level in the three forms the game reads, each holding the same values.
struct AnyReader {
    // The order of these fields matters, since one table below fills them by position: in {"1",
    // "0", "m", "0", "0", "-56", "", "450"} the last value is the angle. The defaults form a level
    // that the readers accept, so a refusal comes from what a case changes.
    std::string mapID = "1";
    std::string memory = "1";
    std::string name = "m";
    std::string x = "0";
    std::string y = "0";
    std::string layer = "-56";
    std::string config;
    std::string angle = "0";

    Lines File() const { return Level(mapID, memory, Object(name, x, y, layer, config, angle)); }
    std::string Source() const {
        std::string text = "map " + mapID + "\nmemory " + memory + "\nobj " + name + " " + x + " " +
                           y + " " + layer + " " + angle;
        return config.empty() ? text + "\n" : text + " " + config + "\n";
    }
    // Name and config go in without escaping, so test values must not hold a quote or a backslash.
    // The other values are written bare, as JSON numbers.
    std::string Json() const {
        return R"({"mapID":)" + mapID + R"(,"memoryCount":)" + memory +
               R"(,"spriteDatas":[{"spriteName":")" + name + R"(","spritePosX":)" + x +
               R"(,"spritePosY":)" + y + R"(,"layer":)" + layer + R"(,"config":")" + config +
               R"(","angle":)" + angle + "}]}";
    }
};

TEST(LevelBounds, EveryReaderRefusesAValueOutOfBoundsNamingItsLineOrKey) {
    // Starts from the default level and applies one change, so that each case spells out just what
    // differs. Two bad values in one level would leave open which of them a reader names.
    const auto with = [](auto change) {
        AnyReader level;
        change(level);
        return level;
    };
    const struct {
        const char* what;
        AnyReader level;
        int fileLine;
        int sourceLine;
        const char* key;
        // A part of the expected message, not all of it; it is searched for with find().
        const char* reason;
        const char* sourceReason = nullptr;  // when the source says it otherwise
    } cases[] = {
        {"angle INT64_MIN", with([](auto& l) { l.angle = "-9223372036854775808"; }), 8, 3,
         "spriteDatas[0].angle", "angle -9223372036854775808 is outside -1000000..1000000"},
        // The file and the JSON read it as a double, which rounds to INT64_MIN.
        {"angle past INT64_MIN", with([](auto& l) { l.angle = "-9223372036854775809"; }), 8, 3,
         "spriteDatas[0].angle", "angle -9223372036854775808 is outside",
         "ANGLE must be a whole number"},
        {"angle 1000001", with([](auto& l) { l.angle = "1000001"; }), 8, 3, "spriteDatas[0].angle",
         "angle 1000001"},
        {"layer INT32_MAX", with([](auto& l) { l.layer = "2147483647"; }), 6, 3,
         "spriteDatas[0].layer", "layer 2147483647 is outside -100..19"},
        {"layer below the background band", with([](auto& l) { l.layer = "-101"; }), 6, 3,
         "spriteDatas[0].layer", "layer -101"},
        {"x 3e11", with([](auto& l) { l.x = "300000000000"; }), 4, 3, "spriteDatas[0].spritePosX",
         "x 300000000000 is outside -100000..100000 px"},
        {"y 3e11", with([](auto& l) { l.y = "-300000000000"; }), 5, 3, "spriteDatas[0].spritePosY",
         "y -300000000000"},
        {"x near INT64_MAX", with([](auto& l) { l.x = "9223372036854775807"; }), 4, 3,
         "spriteDatas[0].spritePosX", "x 9223372036854775807"},
        {"marker in a config", with([](auto& l) { l.config = "MemoryCount:9"; }), 7, 3,
         "spriteDatas[0].config", "config holds a level-file marker: 'MemoryCount:9'"},
        {"marker in a name", with([](auto& l) { l.name = "aSpriteName:b"; }), 3, 3,
         "spriteDatas[0].spriteName", "name holds a level-file marker"},
        {"exit to map 99999", with([](auto& l) {
             // The config is checked as a map number because this object is an exit. On a
             // "switch_a_on_01" the same "99999" is accepted, as the next test shows.
             l.name = "entrance_r";
             l.config = "99999";
         }),
         7, 3, "spriteDatas[0].config", "config '99999' of the exit"},
        {"exit to abc", with([](auto& l) {
             l.name = "entrance_r";
             l.config = "abc";
         }),
         7, 3, "spriteDatas[0].config", "of the exit"},
        {"exit to -1", with([](auto& l) {
             l.name = "entrance_r";
             l.config = "-1";
         }),
         7, 3, "spriteDatas[0].config", "of the exit"},
        {"map id -1", with([](auto& l) { l.mapID = "-1"; }), 1, 1, "mapID", "map id -1 is none"},
        {"map id INT_MIN", with([](auto& l) { l.mapID = "-2147483648"; }), 1, 1, "mapID",
         "map id -2147483648"},
        {"map id 35", with([](auto& l) { l.mapID = "35"; }), 1, 1, "mapID", "map id 35"},
        {"memory count INT_MIN", with([](auto& l) { l.memory = "-2147483648"; }), 2, 2,
         "memoryCount", "memory count -2147483648 is outside -1..100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MapFileError error;
        // The lines come from memory; "1.json" is only the label that must come back in
        // error.file.
        EXPECT_FALSE(MapUtils::ReadMapLines(StoredLines(c.level.File()), "1.json", &error));
        EXPECT_EQ(error.file, "1.json");
        EXPECT_EQ(error.line, c.fileLine) << error.Message();
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;

        // Cleared so that the checks on the source cannot be met by what the file reader left
        // behind.
        error = {};
        EXPECT_FALSE(LevelSource::Parse(c.level.Source(), "1.lvl", &error));
        EXPECT_EQ(error.line, c.sourceLine) << error.Message();
        const char* sourceReason = c.sourceReason ? c.sourceReason : c.reason;
        EXPECT_NE(error.reason.find(sourceReason), std::string::npos) << error.reason;

        std::string why;
        EXPECT_FALSE(CommunityMapJson::Read(c.level.Json(), &why));
        // A result of 0 demands the key at the very start of the message, while the reason may
        // stand anywhere in it.
        EXPECT_EQ(why.find(std::string(c.key) + ": "), 0u) << why;
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

TEST(LevelBounds, ValuesAtTheBoundsAreKeptAndAnglesReducedKeepingTheirSign) {
    const struct {
        const char* what;
        AnyReader level;
        // The object expected after reading. Angles are reduced with the C++ remainder, which
        // takes the sign of the left side: 450 gives 90, -370 gives -10, and -1000000 gives -280,
        // since 2777 full turns make 999720.
        SpriteData sprite;
    } cases[] = {
        {"extreme corner and top layer",
         {"1", "100", "m", "-100000", "100000", "19", "", "0"},
         {"m", -100000, 100000, 19, "", 0}},
        {"bottom layer, angle at its bound",
         {"1", "-1", "m", "0", "0", "-100", "", "-1000000"},
         {"m", 0, 0, -100, "", -1000000 % 360}},
        {"angle one turn and a quarter",
         {"1", "0", "m", "0", "0", "-56", "", "450"},
         {"m", 0, 0, -56, "", 90}},
        {"negative angle stays negative",
         {"1", "0", "m", "0", "0", "-56", "", "-370"},
         {"m", 0, 0, -56, "", -10}},
        {"exit to the next tutorial",
         {"41", "0", "entrance_r", "0", "0", "-58", "42", "0"},
         {"entrance_r", 0, 0, -58, "42", 0}},
        {"community level, another object's numeric config",
         {"0", "0", "switch_a_on_01", "0", "0", "-59", "99999", "0"},
         {"switch_a_on_01", 0, 0, -59, "99999", 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MapFileError error;
        const auto file = MapUtils::ReadMapLines(StoredLines(c.level.File()), "f", &error);
        ASSERT_TRUE(file) << error.Message();
        EXPECT_EQ(file->spriteDatas->at(0), c.sprite);
        const auto source = LevelSource::Parse(c.level.Source(), "s", &error);
        ASSERT_TRUE(source) << error.Message();
        // Source and file are compared as whole maps, the JSON by its objects only.
        EXPECT_EQ(*source, *file);
        std::string why;
        const auto json = CommunityMapJson::Read(c.level.Json(), &why);
        ASSERT_TRUE(json) << why;
        EXPECT_EQ(json->spriteDatas, file->spriteDatas);
    }
}

TEST(LevelBounds, TheLevelFileIsReadByItsStructure) {
    TestEngine t;
    const Lines good = Level("1", "1", Object("m"));
    auto plus = [](Lines lines, const Lines& more) {
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    Lines garbled = plus(good, Object("chip_b_01", "0", "108"));
    garbled[8] = "SpriteNbme:chip_b_01";  // one flipped bit
    Lines cut = plus(good, Object("entrance_r", "108", "0"));
    cut.resize(good.size() + 1);  // the next object's name line, none of its values
    Lines overCap = {"1", "MemoryCount:1"};
    for (int i = 0; i <= static_cast<int>(twofold::MapBounds::MAX_OBJECT_COUNT); ++i) {
        // One object a cell, so only the total is over its bound.
        overCap = plus(std::move(overCap), Object("m", std::to_string(i % 900 * 108 - 906),
                                                  std::to_string(i / 900 * 108)));
    }
    const struct {
        const char* what;
        // The map number the caller asks for. For 1 and 401 the id on the file's first line has to
        // agree with it; the loop at the end of this test shows 0 and 95 taking another id.
        int loadedAs;
        Lines lines;
        int line;
        const char* reason;
    } cases[] = {
        {"garbled name line", 1, garbled, 9, "'SpriteNbme:chip_b_01' is neither"},
        {"stray line between objects", 1, plus(good, {"stray"}), 9, "is neither"},
        {"file cut after a name line", 1, cut, 9, "object cut short: 0 of its 5"},
        {"story map whose file says 7", 1, Level("7", "1", {}), 1, "map id 7 in the file of map 1"},
        {"pack hub whose file says 0", 401, Level("0", "1", {}), 1,
         "map id 0 in the file of map 401"},
        {"memory count twice", 1, plus(good, {"MemoryCount:2"}), 9, "memory count given twice"},
        {"one object over the cap", 1, overCap, 2 + 6 * 10000 + 1, "more than 10000 objects"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "Map/" + std::to_string(c.loadedAs) + ".json";
        t.WriteAsset(name, Stored(c.lines));
        MapFileError error;
        EXPECT_FALSE(MapUtils::ReadMap((t.AssetsFolder() / name).string(), c.loadedAs, &error));
        EXPECT_EQ(error.line, c.line) << error.Message();
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
    }

    // Editor templates and community levels keep the id their file holds; a level cut exactly
    // between two objects is a shorter level, since the format has no count or end mark.
    for (const int loadedAs : {0, 95}) {
        // The id 96 differs from both requested numbers, so the result shows that the id came from
        // the file and not from the caller.
        t.WriteAsset("Map/t.json", Stored(Level("96", "1", Object("m"))));
        const auto map = MapUtils::ReadMap((t.AssetsFolder() / "Map/t.json").string(), loadedAs);
        ASSERT_TRUE(map) << loadedAs;
        EXPECT_EQ(map->mapID, 96);
    }
}

// Objects placed at (x, y) on a layer, in the three forms the game reads.
struct Placed {
    int64_t x;
    int64_t y;
    int32_t layer;
};

// Config and angle stay at the defaults of Object, so the objects differ only in place and layer.
Lines PlacedFile(const std::vector<Placed>& objects) {
    Lines lines = {"1", "MemoryCount:1"};
    for (const Placed& o : objects) {
        const Lines one = Object("lifts_platform", std::to_string(o.x), std::to_string(o.y),
                                 std::to_string(o.layer));
        lines.insert(lines.end(), one.begin(), one.end());
    }
    return lines;
}

std::string PlacedSource(const std::vector<Placed>& objects) {
    std::string text = "map 1\nmemory 1\n";
    for (const Placed& o : objects) {
        text += "obj lifts_platform " + std::to_string(o.x) + " " + std::to_string(o.y) + " " +
                std::to_string(o.layer) + " 0\n";
    }
    return text;
}

// The angle is left out here while the file form says 0. The objects of both are compared as equal
// below, so a missing angle has to read as 0.
std::string PlacedJson(const std::vector<Placed>& objects) {
    std::string list;
    for (const Placed& o : objects) {
        if (!list.empty()) list += ",";
        list += R"({"spriteName":"lifts_platform","spritePosX":)" + std::to_string(o.x) +
                R"(,"spritePosY":)" + std::to_string(o.y) + R"(,"layer":)" +
                std::to_string(o.layer) + R"(,"config":""})";
    }
    return R"({"mapID":1,"memoryCount":1,"spriteDatas":[)" + list + "]}";
}

// A cell is the grid cell of the object's position, truncated toward zero as the game's grid
// does: cell (8, 5) holds x -96..11 and y 0..107, cell (0, 5) x -1067..-853.
TEST(LevelBounds, EveryReaderRefusesACrowdedCellAtTheObjectThatCrowdsIt) {
    // The two layers of each band are its lowest and its highest: -100 and -61 for the background,
    // -60 and -21 for entities, -20 and 19 for the player. Each stands here twice, so every band
    // holds exactly four and the cell twelve objects, which is still accepted.
    const std::vector<Placed> fourEach = {
        {0, 0, -100}, {0, 0, -100}, {0, 0, -61}, {0, 0, -61}, {0, 0, -60}, {0, 0, -60},
        {0, 0, -21},  {0, 0, -21},  {0, 0, -20}, {0, 0, -20}, {0, 0, 19},  {0, 0, 19},
    };
    // The ranges above match (x + 960) / 108 cut to a whole number. x 11 gives 971 / 108 = 8 and x
    // 12 gives 972 / 108 = 9, so in the last case the fifth object lands in the next cell. Cutting
    // toward zero also sends both -107 / 108 and 107 / 108 to 0, so column 0 reaches from x -1067
    // to -853, almost twice the usual width.
    const struct {
        const char* what;
        std::vector<Placed> objects;
        int refused;  // index of the refused object, -1 when the level is taken
        const char* reason;
    } cases[] = {
        {"five on one cell centre",
         {{-42, 54, -57}, {-42, 54, -57}, {-42, 54, -57}, {-42, 54, -57}, {-42, 54, -57}},
         4,
         "cell (8, 5) holds more than 4 objects of the entity band"},
        {"five over one cell, off its centre",
         {{-96, 0, -56}, {11, 107, -57}, {0, 50, -58}, {-50, 100, -59}, {5, 5, -60}},
         4,
         "cell (8, 5) holds more than 4 objects of the entity band"},
        {"left of the canvas, cells meet at zero",
         {{-1067, 0, -56}, {-1000, 0, -56}, {-900, 0, -56}, {-853, 0, -56}, {-860, 0, -56}},
         4,
         "cell (0, 5) holds more than 4"},
        {"background band",
         {{0, 0, -100}, {0, 0, -99}, {0, 0, -80}, {0, 0, -61}, {0, 0, -70}},
         4,
         "of the background band"},
        {"player band",
         {{0, 0, -20}, {0, 0, 19}, {0, 0, 0}, {0, 0, -10}, {0, 0, 5}},
         4,
         "of the player band"},
        {"four of each band in one cell", fourEach, -1, ""},
        {"one px over the cell's edge",
         {{11, 0, -57}, {11, 0, -57}, {11, 0, -57}, {11, 0, -57}, {12, 0, -57}},
         -1,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MapFileError error;
        const auto file =
            MapUtils::ReadMapLines(StoredLines(PlacedFile(c.objects)), "1.json", &error);
        const auto source = LevelSource::Parse(PlacedSource(c.objects), "1.lvl", &error);
        std::string why;
        const auto json = CommunityMapJson::Read(PlacedJson(c.objects), &why);
        // An accepted level must come out of all three readers with the same objects. The continue
        // skips the refusal checks, which need a valid index.
        if (c.refused < 0) {
            ASSERT_TRUE(file) << error.Message();
            EXPECT_EQ(file->spriteDatas->size(), c.objects.size());
            EXPECT_EQ(source, file);
            ASSERT_TRUE(json) << why;
            EXPECT_EQ(json->spriteDatas, file->spriteDatas);
            continue;
        }
        EXPECT_FALSE(file);
        EXPECT_FALSE(source);
        EXPECT_FALSE(json);
        // The two reads above shared one error, so the source's message may have replaced the
        // file's. Each reader runs once more with a cleared error to show its own.
        error = {};
        MapUtils::ReadMapLines(StoredLines(PlacedFile(c.objects)), "1.json", &error);
        EXPECT_EQ(error.line, 3 + 6 * c.refused) << error.Message();  // its name line
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
        error = {};
        LevelSource::Parse(PlacedSource(c.objects), "1.lvl", &error);
        EXPECT_EQ(error.line, 3 + c.refused) << error.Message();
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
        // The key names the object without a field, because a crowded cell is not the fault of one
        // single value.
        EXPECT_EQ(why.find("spriteDatas[" + std::to_string(c.refused) + "]: "), 0u) << why;
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

// A full cell stays full however many other cells the level fills after it, whether the table
// was given room for none, a few or all of them beforehand.
TEST(LevelBounds, ACellKeepsItsCountWhileManyOtherCellsAreFilled) {
    constexpr int64_t G = twofold::MathUtil::GIRD_LENGTH;
    // 2404 is one entry for each of the 3 * 801 positions filled below, plus one for the first
    // cell.
    for (const size_t reserved : {size_t{0}, size_t{1}, size_t{200}, size_t{2404}, size_t{10000}}) {
        SCOPED_TRACE("room for " + std::to_string(reserved));
        twofold::MapBounds::CellCount cells;
        cells.Reserve(reserved);
        // Add answers true when the object goes over the bound, so the adds that just fill the
        // cell answer false.
        for (int i = 0; i < twofold::MapBounds::MAX_OBJECTS_PER_CELL; ++i)
            EXPECT_FALSE(cells.Add(0, 0, -56));
        // The positions lie one grid length apart and start at row 1, so none falls into the first
        // cell. With a length of 108, columns -9 and -8 (x -972 and -864) share a cell because of
        // the cut toward zero, but two objects are still below the bound.
        for (int64_t row = 1; row <= 3; ++row) {
            for (int64_t col = -400; col <= 400; ++col)
                EXPECT_FALSE(cells.Add(col * G, row * G, -56)) << "cell " << col << ", " << row;
        }
        EXPECT_TRUE(cells.Add(0, 0, -56)) << "the first cell is still full";
        EXPECT_FALSE(cells.Add(0, 0, -20)) << "another band of it is not";
        cells.Reserve(reserved + 5000);  // a filled table keeps what it counted
        EXPECT_TRUE(cells.Add(0, 0, -56));
    }
}

// Whole columns filled row after row, as a level lists its stacks: every cell counts its own
// objects, however the cells of neighbouring columns lie in the table.
TEST(LevelBounds, CellsOfFullColumnsAreCountedApart) {
    constexpr int64_t G = twofold::MathUtil::GIRD_LENGTH;
    constexpr int FULL = twofold::MapBounds::MAX_OBJECTS_PER_CELL;
    twofold::MapBounds::CellCount cells;
    // Room for the number of objects, not of cells: 5 columns of 601 rows make 3005 cells, which
    // at four each take 12020 objects.
    cells.Reserve(5 * 601 * FULL);
    for (int64_t col = -2; col <= 2; ++col) {
        for (int64_t row = -300; row <= 300; ++row) {
            for (int i = 0; i < FULL; ++i)
                ASSERT_FALSE(cells.Add(col * G, row * G, -56)) << "cell " << col << ", " << row;
        }
    }
    // The second pass starts only when every cell is full. A count lost on the way would make the
    // next add to that cell answer false, and counts mixed up between cells would have made an add
    // of the first pass answer true too early.
    for (int64_t col = -2; col <= 2; ++col) {
        for (int64_t row = -300; row <= 300; ++row) {
            ASSERT_TRUE(cells.Add(col * G, row * G, -56)) << "cell " << col << ", " << row;
            ASSERT_FALSE(cells.Add(col * G, row * G, -20)) << "cell " << col << ", " << row;
        }
    }
}

TEST(LevelBounds, ALevelNameLongerThanTheGameShowsIsRefused) {
    const std::string cjk = "\xE5\x85\xB3";  // one full-width character, three bytes
    // 64 of these characters take 192 bytes, so this name is accepted only if the limit counts
    // characters instead of bytes.
    std::string cjk64;
    for (int i = 0; i < 64; ++i)
        cjk64 += cjk;
    const struct {
        const char* what;
        std::string name;
        bool taken;
    } cases[] = {
        {"empty", "", true},
        {"64 letters", std::string(64, 'a'), true},
        {"65 letters", std::string(65, 'a'), false},
        {"64 full-width characters", cjk64, true},
        {"65 full-width characters", cjk64 + cjk, false},
        {"20 MB", std::string(20u << 20, 'n'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reason = twofold::MapBounds::CheckLevelName(c.name);
        // CheckLevelName gives a reason for a refused name and nothing for an accepted one, so an
        // empty result means the name is taken.
        EXPECT_EQ(!reason, c.taken);
        EXPECT_EQ(reason.value_or(""), c.taken ? "" : "name is longer than 64 characters");
    }
}

// The reproducer that crashed Box2D's broad phase: refused by the reader at the first object
// over the cell's bound, so no actor is made.
TEST(LevelBounds, AFloodOfObjectsInOneCellNeverReachesThePage) {
    TestEngine t;
    engine::GameObject* rootObject = engine::GameObject::CreateUI("UIRoot");
    // ReadMap is given just the map number, so the page that has to stay empty must exist before
    // the call.
    auto* page = engine::GameObject::CreateUI("UIPageScene", rootObject)
                     ->AddComponent<twofold::UIPageScene>();
    rootObject->AddComponent<twofold::UIRoot>();
    std::vector<std::string> logged;
    // The callback holds a reference to logged, so it is unsubscribed before that vector goes out
    // of scope.
    const int id =
        engine::Log::Subscribe([&](engine::LogKind, const std::string& m) { logged.push_back(m); });
    std::string text = Stored({"1", "MemoryCount:1"});
    // Encoded once and appended 23000 times, which works because every line is encrypted on its
    // own.
    const std::string object = Stored(Object("m"));
    for (int i = 0; i < 23000; ++i)
        text += object;
    t.WriteAsset("Map/1.json", text);

    EXPECT_FALSE(twofold::ReadMapUtils::ReadMap(1));
    engine::Log::Unsubscribe(id);
    EXPECT_TRUE(page->GetImagesList().empty());
    EXPECT_FALSE(page->GetMapData());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("1.json:27: cell (8, 5) holds more than 4 objects of the entity band"),
              std::string::npos)
        << logged[0];
    engine::DestroyImmediate(rootObject);
}

TEST(LevelBounds, WritersRefuseWhatNoReaderTakesBack) {
    TestEngine t;
    // The fields are name, x, y, layer, config and angle. Five copies at one position put the
    // last, index 4, over the bound of the cell.
    const SpriteData lift = {"lifts_platform", 0, 0, -57, "", 0};
    const struct {
        const char* what;
        std::vector<SpriteData> sprites;
        const char* reason;
    } cases[] = {
        {"marker in a name",
         {{"aSpriteName:b", 0, 0, -56, "", 0}},
         "name holds a level-file marker"},
        {"marker in a config", {{"m", 0, 0, -56, "MemoryCount:9", 0}}, "config holds"},
        {"x out of bounds", {{"m", 100001, 0, -56, "", 0}}, "object 0: x 100001"},
        {"x near INT64_MAX", {{"m", INT64_MAX, 0, -56, "", 0}}, "object 0: x 9223372036854775807"},
        {"exit to nowhere", {{"entrance_r", 0, 0, -58, "99999", 0}}, "of the exit"},
        {"five lifts in one cell",
         {lift, lift, lift, lift, lift},
         "object 4: cell (8, 5) holds more than 4 objects of the entity band"},
    };
    const std::string path = (t.AssetsFolder() / "Map/1.json").string();
    // Known text is put in place first, so that a save which touched the file before checking the
    // map would show at the end.
    t.WriteAsset("Map/1.json", "the old file");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MapData map;
        // Map id 1 is one the readers accept, so that a refusal has to come from the objects.
        map.mapID = 1;
        map.spriteDatas = c.sprites;
        std::string error;
        EXPECT_FALSE(MapUtils::SaveMap(map, path, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_FALSE(LevelSource::Write(map, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_FALSE(CommunityMapJson::Write(map, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // Checked once after all the cases, since a single SaveMap that wrote anything would have
    // changed the text.
    EXPECT_EQ(engine::Files::ReadText(path), "the old file");
}

TEST(LevelBounds, MapIdKinds) {
    // The ids in these two lists stand on either side of each edge: 34 and 35, 40 and 41, 43 and
    // 44, 90 and 91, 100 and 101, 200 and 201, 290 and 291, 400 and 401, 409 and 410. Moving a
    // range therefore means changing both lists.
    for (int id : {0, 1, 32, 33, 34, 41, 43, 91, 100, 201, 290, 401, 409})
        EXPECT_TRUE(MapDataUtils::IsKnownMapID(id)) << id;
    for (int id : {-1, 35, 40, 44, 90, 101, 200, 291, 400, 410, INT32_MIN, INT32_MAX})
        EXPECT_FALSE(MapDataUtils::IsKnownMapID(id)) << id;
    // Known is wider than shipped: a level may carry one of these ids although no shipped map has
    // it.
    for (int id : {0, 91, 100}) {
        EXPECT_TRUE(MapDataUtils::IsKnownMapID(id)) << id;
        EXPECT_FALSE(MapDataUtils::IsShippedMapID(id)) << id;
    }
}

}  // namespace
