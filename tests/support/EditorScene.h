#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "tests/support/TestEngine.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace twofold {
class Actor;
class CameraConreoller;
enum class AbilityType : int32_t;
class UIPageEditor;
class UIPageEditorPhone;
}  // namespace twofold

namespace twofold::test {

// The parts of an open phone editor that tests reach.
struct EditorScene {
    UIPageEditorPhone* page = nullptr;
    UIPageEditor* model = nullptr;
    CameraConreoller* camera = nullptr;
};

// Writes theme 0's template level (map 91): the big ground "w1" over rows 0-3 of the first 35
// columns, as the shipped template holds it.
void WriteEditorTemplate(TestEngine& t);

// The phone editor as a player opens it: both editor switches set, the template written, the
// registered game scene loaded and `frames` frames run (the page has set itself up after 2).
EditorScene OpenEditorScene(TestEngine& t, int frames = 3);
// OpenEditorScene, then the template and the backdrop cleared away and a frame run: an empty
// level to build a case on.
EditorScene OpenEmptyEditorScene(TestEngine& t);
// OpenEmptyEditorScene with the pen tutorial closed and the view at its origin.
EditorScene OpenEmptyEditorAtOrigin(TestEngine& t);
// The view at its origin and the pen turned down-left, as the drawing cases expect it.
void TurnPenDownLeftAtOrigin(const EditorScene& scene);
// An angle read back in [0, 360).
float Turn(float angle);
// Closes the editor's palette, menu, save, read, theme and attribute panels and the pen tutorial.
void CloseEditorPanels(UIPageEditorPhone* page);

// The canvas centre of grid cell (col, row) with the view at its origin, px.
float CellX(int col);
float CellY(int row);
engine::Vector2 CellCentre(int col, int row);
// The live actors of a registry list that are not on their way out.
std::vector<Actor*> LiveActors(AbilityType type);
// Where the player sees a canvas element, window px.
engine::Vector2 OnScreen(const engine::RectTransform* rect);

}  // namespace twofold::test
