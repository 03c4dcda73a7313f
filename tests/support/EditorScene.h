#pragma once

#include "tests/support/TestEngine.h"

namespace twofold {
class CameraConreoller;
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

}  // namespace twofold::test
