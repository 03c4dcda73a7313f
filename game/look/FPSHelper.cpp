#include "game/look/FPSHelper.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/render/Renderer.h"
#include "game/core/TimeHelper.h"

namespace twofold {

namespace {
// Frame times are inexact floats: a steady 60 fps sums to a little over its window and would be
// cut to 59 without this slack, far below any real difference of rates.
constexpr float CUT_SLACK = 1e-3f;
}  // namespace

void FPSHelper::Tick() {
    ++m_FrameCount;
    timePassed += TimeHelper::GetDeltaTime();
    if (timePassed > fpsMeasuringDelta) {
        m_FPS = static_cast<float>(m_FrameCount) / timePassed;
        m_FrameCount = 0;
        timePassed = 0.0f;
    }
}

int FPSHelper::GetShownFPS() const {
    return static_cast<int>(std::floor(m_FPS + CUT_SLACK));
}

engine::Color FPSHelper::ColorOf(int shownFPS) {
    if (shownFPS >= FPS_GREEN) return {0.0f, 1.0f, 0.0f, 1.0f};
    if (shownFPS >= FPS_YELLOW) return {1.0f, 1.0f, 0.0f, 1.0f};
    return {1.0f, 0.0f, 0.0f, 1.0f};
}

void FPSHelper::OnDrawOverlay() {
    engine::Engine* current = engine::Engine::TryCurrent();
    engine::Renderer* renderer = current ? current->FindSystem<engine::Renderer>() : nullptr;
    if (!renderer) return;
    const int shown = GetShownFPS();
    // The label's first line at the top of its box in the top-left corner.
    const float top = static_cast<float>(current->GetDevice().ScreenHeight());
    renderer->DrawOverlayLabel({0.0f, top - static_cast<float>(LABEL_SIZE)}, std::to_string(shown),
                               ColorOf(shown), LABEL_SIZE);
}

}  // namespace twofold
