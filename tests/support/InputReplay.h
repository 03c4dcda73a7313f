#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "app/InputScript.h"
#include "engine/core/Engine.h"
#include "engine/input/InputRecording.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/support/TestEngine.h"

namespace twofold::test {

// Replays `script` (the app's --input lines, frames counted from the next frame) on `t`, as the
// app's --input does on its canvas. Answers why the script cannot be read, or an empty text.
// For tests that link the app's library.
inline std::string PlayInputScript(TestEngine& t, std::string_view script) {
    std::string why;
    const engine::Vector2 canvas = engine::CanvasScaler::REFERENCE_RESOLUTION;
    auto recording =
        InputScript::Parse(script, static_cast<int>(canvas.x), static_cast<int>(canvas.y), &why);
    if (!recording) return why.empty() ? std::string("unreadable input") : why;
    t.Get().System<engine::InputReplayer>().Play(std::move(*recording));
    return {};
}

}  // namespace twofold::test
