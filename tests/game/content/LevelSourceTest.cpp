/*
 * Checks the text form of levels in both directions: LevelSource::Parse turns statements into
 * MapData, and LevelSource::Write turns MapData back into statements. The cases use small strings
 * built in place, so an expected sprite can be worked out by hand from its line. Faults are
 * checked by a part of their reason text, and for Parse by file and line number too. The last test
 * takes level files from TWOFOLD_LEVELS_DIR through both the source form and the stored form of
 * MapUtils, and expects equal data at each end.
 */
#include "game/content/LevelSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "game/content/MapUtils.h"

using twofold::LevelSource;
using twofold::MapData;
using twofold::MapFileError;
using twofold::MapUtils;
using twofold::SpriteData;

namespace {

TEST(LevelSource, ParsesStatementsInOrder) {
    // The text mixes what the parser has to tolerate: both kinds of line end, blank and comment
    // lines, leading and trailing blanks, memory given before map, and a last line without a line
    // end.
    const std::string source =
        "# a level\r\n"
        "\n"
        "  memory 3\n"
        "map 7\r\n"
        "cell m 0 0 -56 0\n"
        "cell cube_a_1 17 9 -56 90   \n"
        "obj switch_a_on_01 -12 300 -59 -270 3;1\n"
        "\t# indented comment\n"
        "obj tip -5 -6 -44 0   two words  \r\n"
        "cell m -1 -2 -56 0";
    MapFileError error;
    const auto map = LevelSource::Parse(source, "7.lvl", &error);
    ASSERT_TRUE(map) << error.Message();
    EXPECT_EQ(map->mapID, 7);
    EXPECT_EQ(map->memoryCount, 3);
    // A cell is 108 px wide and high, and cell (0, 0) has its centre at (-906, -486). Cell (17, 9)
    // is therefore at -906 + 17 * 108 = 930 and -486 + 9 * 108 = 486. Negative cells follow the
    // same rule, while obj statements keep their pixels as written. The blanks around the config
    // are dropped, the one inside it stays.
    const std::vector<SpriteData> expected = {
        {"m", -906, -486, -56, "", 0},
        {"cube_a_1", 930, 486, -56, "", 90},
        {"switch_a_on_01", -12, 300, -59, "3;1", -270},
        {"tip", -5, -6, -44, "two words", 0},
        {"m", -1014, -702, -56, "", 0},
    };
    EXPECT_EQ(*map->spriteDatas, expected);

    const auto bare = LevelSource::Parse("map 0\n", "x.lvl");
    ASSERT_TRUE(bare);
    // A missing memory line gives -1, which keeps it apart from an explicit "memory 0".
    EXPECT_EQ(bare->memoryCount, -1);
    EXPECT_TRUE(bare->spriteDatas->empty());
}

TEST(LevelSource, BadLinesNameTheirLine) {
    const struct {
        const char* source;
        // Lines count from 1; 0 stands for a fault of the whole text, such as a missing map line.
        int line;
        const char* reason;
    } cases[] = {
        {"map 1\nwall m 0 0 -56 0\n", 2, "unknown statement 'wall'"},
        {"map 1\nmap 2\n", 2, "given twice"},
        {"map 1\nmemory 1\nmemory 2\n", 3, "given twice"},
        {"map one\n", 1, "one 32-bit integer"},
        {"map 1 2\n", 1, "one 32-bit integer"},
        {"memory\nmap 1\n", 1, "one 32-bit integer"},
        {"# only a comment\nmemory 2\n", 0, "no map line"},
        {"map 1\nobj m 0 0 -56\n", 2, "needs NAME X Y"},
        {"map 1\ncell m 0\n", 2, "needs NAME COL ROW"},
        {"map 1\nobj m 1.5 0 -56 0\n", 2, "X and Y"},
        {"map 1\ncell m a 0 -56 0\n", 2, "COL and ROW"},
        {"map 1\nobj m 0 0 low 0\n", 2, "LAYER"},
        {"map 1\nobj m 0 0 -56 90.5\n", 2, "ANGLE"},
        {"map 1\nobj trigger 0 0 -56 0 MemoryCount:3\n", 2, "config holds a level-file marker"},
        {"map 1\nobj SpriteName:m 0 0 -56 0\n", 2, "name holds a level-file marker"},
    };
    for (const auto& c : cases) {
        MapFileError error;
        EXPECT_FALSE(LevelSource::Parse(c.source, "bad.lvl", &error)) << c.source;
        EXPECT_EQ(error.file, "bad.lvl");
        EXPECT_EQ(error.line, c.line) << c.source;
        // A substring is enough, so the rest of the message can be reworded without touching this
        // table.
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << c.source << error.reason;
    }
}

TEST(LevelSource, WriteGivesASourceThatParsesBack) {
    MapData map;
    map.mapID = 201;
    map.spriteDatas = std::vector<SpriteData>{
        {"m", 174, 54, -56, "", 0},      // a cell centre
        {"m", 175, 54, -56, "", 0},      // one px off
        {"m", -1014, -702, -56, "", 0},  // a cell left of and below the canvas
        {"tip", 100000, 7, -44, "a b;c", 0}, {"laser_01", 0, 0, -57, std::nullopt, -90},
    };
    std::string error;
    const auto source = LevelSource::Write(map, &error);
    ASSERT_TRUE(source) << error;
    // Write picks cell when a position is exactly a cell centre and obj otherwise: x 174 is -906 +
    // 10 * 108, so column 10, but 175 is on no centre and keeps its pixels.
    EXPECT_EQ(*source,
              "map 201\n"
              "cell m 10 5 -56 0\n"
              "obj m 175 54 -56 0\n"
              "cell m -1 -2 -56 0\n"
              "obj tip 100000 7 -44 0 a b;c\n"
              "obj laser_01 0 0 -57 -90\n");
    // The source form has no way to tell a config that is absent from one that is empty, so
    // nullopt comes back as "".
    MapData expected = map;
    (*expected.spriteDatas)[4].config = "";
    EXPECT_EQ(*LevelSource::Parse(*source, "201.lvl"), expected);

    // Each sprite holds something that the line format could not carry or that lies outside its
    // limits. The limit on coordinates is inclusive: 100000 was written above, 100001 is refused
    // here.
    const struct {
        SpriteData sprite;
        const char* fault;
    } refused[] = {
        {{"", 0, 0, 0, "", 0}, "empty or holds blanks"},
        {{"two words", 0, 0, 0, "", 0}, "empty or holds blanks"},
        {{"m", 0, 0, 0, "line\nbreak", 0}, "line break"},
        {{"m", 0, 0, 0, " 3", 0}, "surrounding blanks"},
        {{"m", 0, 0, 0, "SpriteName:x", 0}, "marker"},
        {{"m", 0, 100001, 0, "", 0}, "y 100001 is outside"},
        {{"m", 0, 0, 0, "", 450}, "angle outside -359..359"},
    };
    for (const auto& r : refused) {
        MapData one;
        one.spriteDatas = std::vector<SpriteData>{r.sprite};
        EXPECT_FALSE(LevelSource::Write(one, &error)) << r.fault;
        EXPECT_NE(error.find(r.fault), std::string::npos) << error;
    }
}

// The shipped fixture levels parse, and survive enciphering and reading back.
TEST(LevelSource, FixtureLevelsEncodeAndReadBack) {
    const struct {
        const char* file;
        int mapID;
    } levels[] = {{"41.lvl", 41}, {"1.lvl", 1}, {"201.lvl", 201}};
    for (const auto& level : levels) {
        const std::string path = std::string(TWOFOLD_LEVELS_DIR) + "/" + level.file;
        const auto text = engine::Files::ReadText(path);
        ASSERT_TRUE(text) << path;
        MapFileError error;
        const auto map = LevelSource::Parse(*text, path, &error);
        ASSERT_TRUE(map) << error.Message();
        EXPECT_EQ(map->mapID, level.mapID);
        bool hasExit = false;
        // Parsing alone would also succeed for a level with sprites missing, so a known object is
        // looked for as well.
        for (const SpriteData& s : *map->spriteDatas)
            hasExit = hasExit || s.spriteName == "entrance_r";
        EXPECT_TRUE(hasExit) << path;

        std::vector<std::string> lines;
        const std::string stored = MapUtils::ToFileText(*map);
        // Cuts the stored text into the lines ReadMapLines takes. A line is pushed when its line
        // end is found, so characters after the last line end would not be passed on.
        for (size_t start = 0, end; (end = stored.find('\n', start)) != std::string::npos;
             start = end + 1)
            lines.push_back(stored.substr(start, end - start));
        const auto back = MapUtils::ReadMapLines(lines, path);
        ASSERT_TRUE(back) << path;
        EXPECT_EQ(*back, *map);
        // The second leg starts from the data that was read back, so a loss in either form shows
        // up as a difference from the first parse.
        EXPECT_EQ(LevelSource::Parse(*LevelSource::Write(*back), path), map);
    }
}

}  // namespace
