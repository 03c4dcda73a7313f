#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/content/AbilityType.h"
#include "game/content/SpriteData.h"
#include "tests/support/TestEngine.h"

namespace twofold {
class Actor;
class GameController;
class InputController;
class Player;
class TutorialController;
class UIPageMain;
class UIPageScene;
struct MapData;
}  // namespace twofold

namespace twofold::test {

// A level record of sprite `name` at canvas position (x, y) px (origin at the canvas centre, y
// up); angle in whole degrees.
SpriteData Placed(std::string name, int64_t x, int64_t y, int32_t layer, int64_t angle = 0,
                  std::string config = "");

// A level record at the centre of grid cell (col, row): column from the left edge, row from
// the bottom edge.
SpriteData Cell(std::string name, int col, int row, int32_t layer);

// Writes Scene-atlas pictures prefix + "01" .. prefix + count (two digits), 20 x 27 sprite px:
// the frames of an animation the test needs played. Before the atlas is first loaded.
void WriteFrames(TestEngine& t, const std::string& prefix, int count);

// Writes the English texts with every line reading "line N", so that a test sees which line a
// text shows. Before the texts are first read.
void WriteNumberedEnglish(TestEngine& t);
// The same in memory, without the language file: English lines 0 .. count - 1 read "line N" and
// the texts count as read.
void UseNumberedEnglish(int count);

// Writes Map/<mapID>.json holding only the map id and its memory count.
void WriteLevel(TestEngine& t, int mapID, int memoryCount = 1);

// Shows a map with this id and memory count (-1: not given) and no records on the level page.
void ShowMapId(UIPageScene* page, int mapID, int memoryCount = -1);

// The parts of a small level scene that tests reach.
struct LevelScene {
    UIPageScene* page = nullptr;
    InputController* input = nullptr;
    TutorialController* tutorial = nullptr;
};

// A UI root holding the level page, then a camera, an input controller and a tutorial
// controller, each on its own object.
LevelScene BuildLevelScene();

// The level camera and the game scene's UI tree as the game scene builds them, after one frame
// (the level page has begun and found its bands). Returns the level page.
UIPageScene* OpenLevelPage(TestEngine& t);

// The parts of a level flow on the level page that tests reach.
struct LevelFlow {
    UIPageScene* page = nullptr;
    GameController* controller = nullptr;
    Player* player = nullptr;
    TutorialController* tutorial = nullptr;
};

// OpenLevelPage showing map `mapID` with `memoryCount` memory points and no records, then a
// level flow that has made its player, then a tutorial controller. No frame runs once the level
// flow exists, so the level never starts by itself.
LevelFlow OpenLevelFlow(TestEngine& t, int mapID, int memoryCount);

// Writes level `mapID` (one memory point), makes it the next map, adds a game controller and
// runs two frames.
GameController* OpenLevel(TestEngine& t, int mapID);

// Writes `level` as its map file, makes it the next map, opens the registered game scene and
// runs `frames` frames.
void OpenGameScene(TestEngine& t, const MapData& level, int frames);

// A bare start scene for the server client's tests: the start scene's root with its main page,
// the page's waiting panel and its small wait tip, nothing else.
UIPageMain* OpenBareStartScene();

// A grid cell: column from the left edge, row from the bottom edge.
struct GridCell {
    int col;
    int row;
};

// The extra cells given, then a floor over the whole row 0.
std::vector<GridCell> FloorAnd(std::vector<GridCell> extra = {});

// An actor with `types` on a native-size image at the centre of cell (col, row); a non-empty
// `name` names its object before the abilities are added.
Actor* PlaceActor(std::initializer_list<AbilityType> types, int col, int row,
                  const std::string& name = "");

// The world switched for the level and, in order, for each actor given.
void SetWorld(bool inside, const std::vector<Actor*>& actors);

// Map `mapID` with `memoryCount` memory points on FloorAnd's floor of ground blocks.
MapData FloorLevel(int mapID, int memoryCount);

// Opens map 99 of one ground block per cell, in order, as OpenGameScene does, for three frames.
void OpenGroundLevel(TestEngine& t, const std::vector<GridCell>& cells);

// The running player's level (map 902): a floor of 300 ground cells in row 0 and 300 more in two
// rows above the player's head, 600 tiles in all.
MapData RunningLevel();
// The level sources (.lvl) in `folder`, sorted by file name: the shipped ones from assets/levels.
std::vector<std::filesystem::path> LevelSources(const std::filesystem::path& folder);

// The keys of a player running to and fro on RunningLevel, held through the engine's input
// injection: the run-right key until the player is past TURN_LEFT_X, then the run-left key until
// it is past TURN_RIGHT_X, and so on. Lets both keys go when destroyed.
class RunningKeys {
  public:
    static constexpr float TURN_LEFT_X = 700.0f;    // px, inside the level page's right wall
    static constexpr float TURN_RIGHT_X = -700.0f;  // px
    RunningKeys() = default;
    RunningKeys(const RunningKeys&) = delete;
    RunningKeys& operator=(const RunningKeys&) = delete;
    ~RunningKeys();

    // Before each frame: presses the key of the direction the player should run in now.
    void Update(Player& player);

  private:
    bool isRight = true;
    bool isHeld = false;
};

}  // namespace twofold::test
