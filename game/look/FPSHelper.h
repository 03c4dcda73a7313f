#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace twofold {

// Developers' frame-rate display: frames per window of scaled time, shown without background in
// the top-left corner (inside 200 x 200 px), green from 40, yellow from 20, red below. At time
// scale 0 no window ends, so the last rate stays. Only development runs make one (--diagnostics).
// Main thread only.
class FPSHelper : public engine::Component {
  public:
    static constexpr int LABEL_SIZE = 40;  // window px
    static constexpr int FPS_GREEN = 40;
    static constexpr int FPS_YELLOW = 20;

    FPSHelper() = default;
    FPSHelper(const FPSHelper& other) = default;
    ENGINE_CLONEABLE(FPSHelper)

    void OnBegin() override { timePassed = 0.0f; }
    void Tick() override;
    void LateTick() override { OnDrawOverlay(); }
    void OnDrawOverlay();

    // The rate as shown: m_FPS cut to a whole number.
    int GetShownFPS() const;
    static engine::Color ColorOf(int shownFPS);

    float fpsMeasuringDelta = 0.5f;  // s
    float timePassed = 0.0f;         // s
    int32_t m_FrameCount = 0;
    float m_FPS = 0.0f;
};

}  // namespace twofold
