#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

namespace twofold {

// The game's entry to the engine log and to debug lines. Lines go to the renderer's overlay for
// the next drawn frame, in window pixels (origin bottom-left), red, at depth 100 whatever depth
// the points carry. Main thread only.
class DebugHelper {
  public:
    DebugHelper() = delete;

    static constexpr float LINE_DEPTH = 100.0f;

    // Info and warning lines of the engine log (redacted there like every line).
    static void Log(std::string_view message);
    static void Warning(std::string_view message);

    static void DrawLine(engine::Vector3 start, engine::Vector3 end);
    // Bottom, left, right, then top edge.
    static void DrawRect(engine::Rect rect);
    // The rectangle of the box (centre and size), in the space of DrawLine.
    static void DrawBounds(const engine::Bounds2D& box);
};

}  // namespace twofold
