#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/FrameEffect.h"
#include "engine/render/MaterialLibrary.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Material;
class Shader;
class Texture;
}  // namespace engine

namespace twofold {

// The story text's flicker of the whole frame, on the game scene's camera object: after Play,
// every 0.1 s of scaled time the band pattern changes, four times, then the frame is plain
// again. Idle (or without support), the frame passes unchanged. Main thread only.
class RenderTextureSnowEffect : public BaseBehaviour, public engine::FrameEffect {
  public:
    RenderTextureSnowEffect() = default;
    // A copy makes its own material.
    RenderTextureSnowEffect(const RenderTextureSnowEffect& other);
    ENGINE_CLONEABLE(RenderTextureSnowEffect)

    static constexpr float STEP_TIME = 0.1f;  // s
    static constexpr int32_t STEP_COUNT = 4;

    void Tick() override;
    void OnRenderFrame(const engine::Texture& src, engine::Texture& dst) override;
    bool PassesFrameThrough() const override { return !isPlay; }

    // Starts the flicker afresh.
    void Play();
    // Ends it at once.
    void OnPlayEnd() { isPlay = false; }
    // Made on first use; null without image-effect support or a usable shader.
    const std::shared_ptr<engine::Material>& GetMaterial();

    std::shared_ptr<const engine::Shader> shader =
        engine::MaterialLibrary::FindShader("Shader/Snow");
    std::shared_ptr<engine::Material> _material;
    // "_Interval": the band pattern.
    int32_t interval = 10;
    // "_Interval3": the band height in rows.
    int32_t interval3 = 2;
    // "_Interval2": the sideways shift.
    float offset = 0.001f;
    bool isPlay = false;
    // Scaled seconds since the last step.
    float passedTime = 0.0f;
    int32_t flashCount = 0;
};

}  // namespace twofold
