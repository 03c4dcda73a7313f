#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/InputRecording.h"

namespace twofold {

// The recorded-input file of --input, one event a line, frames counted from 0 = the first frame
// of the run, in frame order:
//   FRAME down KEY | FRAME up KEY       KEY: a lower-case SDL key name, the rest of the line
//   FRAME touch ID down|move|up X Y     X, Y: canvas px, (0, 0) at the centre of the 1920 x 1080
//                                       reference canvas, y up (as anchored positions)
//   FRAME mouse down|move|up X Y        the left mouse button pressed, the pointer moved (held
//                                       or not), the button released, at canvas px X, Y
//   FRAME text TEXT                     TEXT typed (UTF-8, the rest of the line after the one
//                                       blank behind "text"): a focused text field takes it
// Blank lines and lines starting with '#' are skipped. A key goes down only while up and up only
// while down; a touch likewise begins, then moves or ends; the mouse goes down only while up and
// up only while down.
class InputScript {
  public:
    // Hours of play with every frame holding events stay below it.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{16} << 20;

    InputScript() = delete;

    // The engine key code of an SDL key name ("d", "space", "right alt", "f5"; letters in either
    // case); nullopt for names the engine has no code for.
    static std::optional<int> KeyCodeFromName(std::string_view name);

    // Window px (origin bottom-left, y up) of a canvas position on a screen of the given size in
    // px, scaled as a root canvas matching the reference height.
    static engine::Vector2 CanvasToWindow(engine::Vector2 canvas, int screenWidth,
                                          int screenHeight);

    // The recording of a script for that screen size; nullopt with "line N: reason" in `error`.
    static std::optional<engine::InputRecording> Parse(std::string_view text, int screenWidth,
                                                       int screenHeight, std::string* error);

    // The text of a script file (a regular file within MAX_FILE_BYTES), every line checked
    // against the reference canvas; nullopt with the reason in `error`.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file,
                                               std::string* error);
};

}  // namespace twofold
