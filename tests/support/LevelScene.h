#pragma once

#include <vector>

#include "tests/support/TestEngine.h"

namespace twofold {
class GameController;
class InputController;
class TutorialController;
class UIPageScene;
}  // namespace twofold

namespace twofold::test {

// Writes Map/<mapID>.json holding only the map id and its memory count.
void WriteLevel(TestEngine& t, int mapID, int memoryCount = 1);

// The parts of a small level scene that tests reach.
struct LevelScene {
    UIPageScene* page = nullptr;
    InputController* input = nullptr;
    TutorialController* tutorial = nullptr;
};

// A UI root holding the level page, then a camera, an input controller and a tutorial
// controller, each on its own object.
LevelScene BuildLevelScene();

// Writes level `mapID` (one memory point), makes it the next map, adds a game controller and
// runs two frames.
GameController* OpenLevel(TestEngine& t, int mapID);

// A grid cell: column from the left edge, row from the bottom edge.
struct GridCell {
    int col;
    int row;
};

// The extra cells given, then a floor over the whole row 0.
std::vector<GridCell> FloorAnd(std::vector<GridCell> extra = {});

// Writes map 99 of one ground block per cell, in order, makes it the next map, opens the game
// scene and runs three frames.
void OpenGroundLevel(TestEngine& t, const std::vector<GridCell>& cells);

}  // namespace twofold::test
