#include "game/content/LevelCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "game/content/LevelSource.h"
#include "tests/support/LevelScene.h"

namespace {

using twofold::LevelCheck;
using twofold::LevelSource;

const std::set<std::string, std::less<>> PICTURES = {
    "m", "ml", "nut_01", "space_cracks_01", "entrance_r", "entrance_l", "box_a"};

// A small closed level: ground along row 0 over columns 0-9, its last column a wall.
std::string Level(const std::string& head, const std::string& extra) {
    std::string text = head + "\n";
    for (int column = 0; column < 9; ++column)
        text += "cell m " + std::to_string(column) + " 0 -56 0\n";
    for (int row = 0; row < 9; ++row)
        text += "cell ml 9 " + std::to_string(row) + " -56 0\n";
    return text + extra;
}

std::vector<std::string> Findings(const std::string& text,
                                  const std::set<std::string, std::less<>>& pictures = PICTURES) {
    twofold::MapFileError error;
    const auto level = LevelSource::Parse(text, "test.lvl", &error);
    EXPECT_TRUE(level) << error.Message();
    return level ? LevelCheck::Check(*level, pictures) : std::vector<std::string>{"unreadable"};
}

struct Case {
    const char* what;
    std::string head;
    std::string extra;
    std::string finding;
};

// Each faulty level has one fault and gets exactly the finding that names it.
TEST(LevelCheck, EachFaultGivesItsOneFinding) {
    // Map 41 has no counts of its own; map 1 asks for 2 collectibles and no memory point here;
    // map 2 asks for 4 collectibles and has the memory cell (16, 5).
    const std::string nuts2 = "cell nut_01 1 1 -57 0\ncell nut_01 2 1 -57 0\n";
    const std::string nuts4 = nuts2 + "cell nut_01 3 1 -57 0\ncell nut_01 4 1 -57 0\n";
    const std::string wide = "cell m 17 0 -56 0\n";
    const Case cases[] = {
        {"a collectible short", "map 1", "cell nut_01 1 1 -57 0\n",
         "1 collectibles placed, the map's count is 2"},
        {"a collectible too many", "map 1", nuts2 + "cell nut_01 3 1 -57 0\n",
         "3 collectibles placed, the map's count is 2"},
        {"a memory cell outside the level", "map 2\nmemory 1", nuts4,
         "memory cell (16, 5) lies outside the level"},
        {"ground on the memory cell", "map 2\nmemory 1", nuts4 + wide + "cell m 16 5 -56 0\n",
         "memory cell (16, 5) holds m: no room for a memory point"},
        {"more memory points than cells", "map 2\nmemory 2", nuts4 + wide,
         "memory 2 but the map's table gives 1 memory cells"},
        {"an object left of the level", "map 41", "obj box_a -1000 -400 -57 0\n",
         "box_a at (-1, 1) lies outside the level"},
        {"an object below the level", "map 41", "cell box_a 3 -1 -57 0\n",
         "box_a at (3, -1) lies outside the level"},
        {"an object beyond the closing wall", "map 41", "cell box_a 12 1 -57 0\n",
         "box_a at (12, 1) lies outside the level"},
        {"two tiles stacked", "map 41", "cell m 4 0 -56 0\n",
         "two objects of layer -56 on cell (4, 0): m and m"},
        {"a portal walled in", "map 41",
         "cell space_cracks_01 5 5 -58 0\ncell m 4 5 -56 0\ncell m 6 5 -56 0\n"
         "cell m 5 4 -56 0\ncell m 5 6 -56 0\n",
         "space_cracks_01 at (5, 5) is walled in on all four sides"},
        {"an exit in the ground", "map 41", "cell entrance_r 3 0 -58 0\n",
         "entrance_r at (3, 0) lies inside solid ground"},
        {"a name the catalogue lacks", "map 41", "cell mystery_tile 3 3 -56 0\n",
         "sprite name \"mystery_tile\" is not in the catalogue"},
        {"a name without a picture", "map 41", "cell stone_a 3 3 -58 0\n",
         "sprite name \"stone_a\" has no picture in the scene atlas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Findings(Level(c.head, c.extra)), std::vector<std::string>{c.finding});
    }
}

// A pack-sized level: ground along row 0 over columns 0-41, its last column a wall 20 cells high.
std::string WideLevel(const std::string& head, const std::string& extra) {
    std::string text = head + "\n";
    for (int column = 0; column < 42; ++column)
        text += "cell m " + std::to_string(column) + " 0 -56 0\n";
    for (int row = 0; row < 20; ++row)
        text += "cell ml 42 " + std::to_string(row) + " -56 0\n";
    return text + extra;
}

// The doors of hub 402 on the source cells that read as its door cells, less those skipped.
std::string DoorsOf402(const std::set<int>& skipped = {}) {
    static constexpr int CELLS[10][2] = {{13, 5}, {12, 10}, {11, 14}, {18, 7},  {21, 7},
                                         {24, 7}, {31, 6},  {31, 11}, {31, 15}, {20, 17}};
    std::string text;
    for (int i = 0; i < 10; ++i) {
        if (skipped.contains(i)) continue;
        text += "cell space_cracks_01 " + std::to_string(CELLS[i][0] - 1) + " " +
                std::to_string(CELLS[i][1] - 1) + " -58 0\n";
    }
    return text;
}

// The pack rules: a pack level asks for exactly its memory cells and has an exit; a hub has its
// ten doors on its door cells and its pack exit. Each faulty map gets the findings naming it.
TEST(LevelCheck, PackLevelsAndHubsFollowTheirTables) {
    const std::string exit = "cell entrance_r 30 1 -58 0\n";
    const std::string packExit = "cell entrance_l 0 1 -58 0\n";
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> findings;
    } cases[] = {
        {"a pack level without an exit",
         WideLevel("map 202\nmemory 1", ""),
         {"no exit: the level cannot end"}},
        {"fewer points than the level's two cells",
         WideLevel("map 217\nmemory 1", exit),
         {"memory 1 but the map's table gives 2 memory cells"}},
        {"no point for the level's cell",
         WideLevel("map 211\nmemory 0", exit),
         {"memory 0 but the map's table gives 1 memory cells"}},
        {"a hub lacking its last door",
         WideLevel("map 402\nmemory 0", DoorsOf402({9}) + packExit),
         {"no door for level 220: its portal belongs at (19, 16)"}},
        {"a door placed on its table cell itself",
         WideLevel("map 402\nmemory 0",
                   DoorsOf402({0}) + "cell space_cracks_01 13 5 -58 0\n" + packExit),
         {"space_cracks_01 at (13, 5) stands on no door cell of the hub: it leads to no level",
          "no door for level 211: its portal belongs at (12, 4)"}},
        {"a hub without its pack exit",
         WideLevel("map 402\nmemory 0", DoorsOf402()),
         {"no pack exit: the hub cannot be left"}},
        {"a whole hub", WideLevel("map 402\nmemory 0", DoorsOf402() + packExit), {}},
        {"a pack level with its cells and its exit", WideLevel("map 217\nmemory 2", exit), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Findings(c.text), c.findings);
    }
}

// What may look like a fault is none: a key on a portal's cell, an object placed by its position
// over a tile, the nut count of a map without a count of its own, a memory point's cell in the
// air, a box on the memory cell (it can be pushed away).
TEST(LevelCheck, SoundLevelsHaveNoFindings) {
    EXPECT_EQ(Findings(Level("map 41",
                             "cell space_cracks_01 5 1 -58 0\ncell box_a 5 1 -57 0\n"
                             "obj box_a -690 -433 -56 0\n")),
              std::vector<std::string>{});
    EXPECT_EQ(Findings(Level("map 2\nmemory 1",
                             "cell nut_01 1 1 -57 0\ncell nut_01 2 1 -57 0\ncell nut_01 3 1 -57 0\n"
                             "cell nut_01 4 1 -57 0\ncell box_a 16 5 -57 0\ncell m 17 0 -56 0\n")),
              std::vector<std::string>{});
    // An editor template: one big ground slab and nothing else; the slab is the level's floor,
    // and a box on it up to the slab's centre column lies inside the level.
    const std::set<std::string, std::less<>> withSlab = {"w1", "box_a"};
    EXPECT_EQ(
        Findings("map 91\nmemory 0\nobj w1 930 -324 -56 0\ncell box_a 17 4 -57 0\n", withSlab),
        std::vector<std::string>{});
}

// Every shipped level agrees with the map tables (its collectibles, its memory cells) and draws
// only pictures of the scene atlas the build makes: the build runs the same check.
TEST(LevelCheck, EveryShippedLevelPasses) {
    const auto index =
        engine::Files::ReadText(std::filesystem::path(TWOFOLD_ATLAS_DIR) / "Scene.json");
    ASSERT_TRUE(index) << "build twofold_atlases";
    const auto pictures = LevelCheck::SheetNames(*index);
    ASSERT_TRUE(pictures) << "Scene.json is no sheet index";
    const std::vector<std::filesystem::path> levels =
        twofold::test::LevelSources(TWOFOLD_LEVELS_DIR);
    ASSERT_FALSE(levels.empty());
    for (const std::filesystem::path& file : levels) {
        SCOPED_TRACE(file.filename().string());
        const auto text = engine::Files::ReadText(file);
        ASSERT_TRUE(text);
        EXPECT_EQ(Findings(*text, *pictures), std::vector<std::string>{});
    }
}

}  // namespace
