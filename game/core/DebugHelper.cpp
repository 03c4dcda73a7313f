/*
 * Forwards messages to the engine log and draws debug shapes, each reduced to overlay lines:
 * DrawBounds becomes a DrawRect, which becomes four DrawLine calls.
 */
#include "game/core/DebugHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace twofold {

void DebugHelper::Log(std::string_view message) {
    engine::Log::Info(message);
}

void DebugHelper::Warning(std::string_view message) {
    engine::Log::Warning(message);
}

void DebugHelper::DrawLine(engine::Vector3 start, engine::Vector3 end) {
    engine::Engine* current = engine::Engine::TryCurrent();
    engine::Renderer* renderer = current ? current->FindSystem<engine::Renderer>() : nullptr;
    // Without a running engine or a renderer the line is dropped silently, so callers need no
    // check.
    if (!renderer) return;
    // The overlay is flat and in front of everything, which is what the depth LINE_DEPTH means.
    renderer->DrawOverlayLine(start.XY(), end.XY(), engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
}

void DebugHelper::DrawRect(engine::Rect rect) {
    const float x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    DrawLine({x, y}, {x + w, y});
    DrawLine({x, y}, {x, y + h});
    DrawLine({x + w, y}, {x + w, y + h});
    DrawLine({x, y + h}, {x + w, y + h});
}

// Turns centre and size into corner and size: centre (10, 10) with size (4, 2) gives the corner
// (8, 9).
void DebugHelper::DrawBounds(const engine::Bounds2D& box) {
    DrawRect({box.center.x - box.size.x / 2.0f, box.center.y - box.size.y / 2.0f, box.size.x,
              box.size.y});
}

}  // namespace twofold
