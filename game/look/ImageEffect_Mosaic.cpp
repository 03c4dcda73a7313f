/*
 * Steps a mosaic block size towards a target and draws the frame through a material that carries
 * this size. AnimateAction enables the component and sets target and countdown, Tick moves
 * MosaicSize, and OnRenderFrame reads it. MosaicTransition is raised with true when an animation
 * starts and with false once the size rests at 0; a run that ends at 200 raises no false.
 */
#include "game/look/ImageEffect_Mosaic.h"

#include <cstdlib>

#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Shader.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/core/TimeHelper.h"

namespace twofold {

namespace {

constexpr int32_t MOSAIC_FULL = 200;

}  // namespace

ImageEffect_Mosaic::ImageEffect_Mosaic(const ImageEffect_Mosaic& other)
    : engine::Component(other),
      engine::FrameEffect(other),
      MosaicShader(other.MosaicShader),
      MosaicSize(other.MosaicSize),
      _targetMosaicSize(other._targetMosaicSize),
      AnimateSpeedTime(other.AnimateSpeedTime),
      AnimateSpeedStep(other.AnimateSpeedStep),
      _animateSpeedTime(other._animateSpeedTime) {}

void ImageEffect_Mosaic::OnBegin() {
    MosaicShader = engine::MaterialLibrary::FindShader(SHADER_NAME);
    if (!engine::MaterialLibrary::SupportsImageEffects() || !MosaicShader ||
        !engine::MaterialLibrary::IsShaderSupported(SHADER_NAME))
        SetEnabled(false);
}

void ImageEffect_Mosaic::Tick() {
    // OnBegin disables the component when it finds no shader, but AnimateAction can enable it
    // again, so the lookup is repeated here.
    if (!MosaicShader) MosaicShader = engine::MaterialLibrary::FindShader(SHADER_NAME);
    _animateSpeedTime -= TimeHelper::GetDeltaTime();
    if (_animateSpeedTime > 0.0f) return;
    _animateSpeedTime = AnimateSpeedTime;
    // AnimateSpeedStep has to divide the distance, as 20 divides 200, for the size to land exactly
    // on its target.
    if (MosaicSize < _targetMosaicSize) {
        MosaicSize += AnimateSpeedStep;
    } else if (MosaicSize > _targetMosaicSize) {
        MosaicSize -= AnimateSpeedStep;
    } else if (MosaicSize == 0) {
        // Comes one step after the size reached 0: from 200 in steps of 20, ten steps reach 0 and
        // the eleventh lands here.
        SetEnabled(false);
        EventHub::Raise(MosaicTransition{false});
    }
}

void ImageEffect_Mosaic::OnHidden() {
    MosaicMaterial.reset();
}

void ImageEffect_Mosaic::OnRenderFrame(const engine::Texture& src, engine::Texture& dst) {
    const engine::Material* through = nullptr;
    if (MosaicSize > 0 && MosaicShader) {
        if (const auto& m = material()) {
            m->SetInt("_MosaicSize", MosaicSize);
            through = m.get();
        }
    }
    engine::MaterialLibrary::Blit(src, dst, through);
}

float ImageEffect_Mosaic::AnimateAction(bool bIn, bool bExecute) {
    SetEnabled(true);
    EventHub::Raise(MosaicTransition{true});
    // Without the jump the run starts from the current size, so leaving from 60 takes three steps
    // of 20.
    if (bExecute) MosaicSize = bIn ? MOSAIC_FULL : 0;
    _targetMosaicSize = bIn ? 0 : MOSAIC_FULL;
    _animateSpeedTime = AnimateSpeedTime;
    if (AnimateSpeedStep <= 0) return 0.0f;
    // From 200 to 0 this is 0.01 x 10 = 0.1 s. Tick makes at most one step per call, so frames
    // longer than 0.01 s stretch the real time.
    return AnimateSpeedTime *
           static_cast<float>(std::abs(MosaicSize - _targetMosaicSize) / AnimateSpeedStep);
}

const std::shared_ptr<engine::Material>& ImageEffect_Mosaic::material() {
    if (!MosaicMaterial && MosaicShader && engine::MaterialLibrary::SupportsImageEffects() &&
        engine::MaterialLibrary::IsShaderSupported(MosaicShader->Name()))
        MosaicMaterial = std::make_shared<engine::Material>("Mosaic", MosaicShader);
    return MosaicMaterial;
}

}  // namespace twofold
