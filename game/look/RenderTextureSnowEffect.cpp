/*
 * Runs a short, timed flicker: Play resets the counters, Tick picks new pattern values at each
 * step, and OnRenderFrame hands them to the shader while isPlay holds. Both the step count and
 * OnPlayEnd end it by clearing that flag.
 */
#include "game/look/RenderTextureSnowEffect.h"

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/core/TimeHelper.h"

namespace twofold {

RenderTextureSnowEffect::RenderTextureSnowEffect(const RenderTextureSnowEffect& other)
    : BaseBehaviour(other),
      engine::FrameEffect(other),
      shader(other.shader),
      interval(other.interval),
      interval3(other.interval3),
      offset(other.offset),
      isPlay(other.isPlay),
      passedTime(other.passedTime),
      flashCount(other.flashCount) {}

void RenderTextureSnowEffect::Play() {
    isPlay = true;
    interval = 10;
    offset = 0.001f;
    passedTime = 0.0f;
    flashCount = 0;
}

void RenderTextureSnowEffect::Tick() {
    BaseBehaviour::Tick();
    if (!isPlay) return;
    passedTime += TimeHelper::GetDeltaTime();
    // At most one step is taken per tick and the excess time is dropped. With 0.04 s frames a step
    // comes at 0.12 s, so four take 0.48 s.
    if (passedTime <= STEP_TIME) return;
    engine::Random& random = engine::Random::Shared();
    interval = random.Range(0, 10);
    offset += random.Range(0, 2) == 0 ? 0.001f : 0.002f;
    passedTime = 0.0f;
    // The fourth step clears the flag, so its values go undrawn. The patterns seen are the one
    // Play sets and those of the first three steps, with the shift ending between 0.004 and 0.007.
    if (++flashCount >= STEP_COUNT) isPlay = false;
}

void RenderTextureSnowEffect::OnRenderFrame(const engine::Texture& src, engine::Texture& dst) {
    const engine::Material* through = nullptr;
    if (isPlay) {
        if (const auto& m = GetMaterial()) {
            m->SetInt("_Interval", interval);
            m->SetInt("_Interval3", interval3);
            m->SetFloat("_Interval2", offset);
            through = m.get();
        }
    }
    engine::MaterialLibrary::Blit(src, dst, through);
}

const std::shared_ptr<engine::Material>& RenderTextureSnowEffect::GetMaterial() {
    if (!_material && shader && engine::MaterialLibrary::SupportsImageEffects() &&
        engine::MaterialLibrary::IsShaderSupported(shader->Name()))
        _material = std::make_shared<engine::Material>("Snow", shader);
    return _material;
}

}  // namespace twofold
