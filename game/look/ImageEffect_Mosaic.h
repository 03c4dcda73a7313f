#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/FrameEffect.h"

namespace engine {
class Material;
class Shader;
class Texture;
}  // namespace engine

namespace twofold {

// The main menu's screen transition on the main camera: pixelates the frame into blocks whose
// size steps between 0 and 200 through "Shader/MosaicVF" ("_MosaicSize"). At size 0 (or with no
// shader) the frame passes unchanged. Main thread only.
class ImageEffect_Mosaic : public engine::Component, public engine::FrameEffect {
  public:
    ImageEffect_Mosaic() = default;
    // A copy makes its own material.
    ImageEffect_Mosaic(const ImageEffect_Mosaic& other);
    ENGINE_CLONEABLE(ImageEffect_Mosaic)

    static constexpr const char* SHADER_NAME = "Shader/MosaicVF";

    // Finds the shader; disables the component without image-effect or shader support.
    void OnBegin() override;
    // On scaled time: once AnimateSpeedTime has run out, one step of AnimateSpeedStep towards
    // the target (the excess time dropped). Reaching 0 with target 0 disables the component and
    // hides the main menu's touch blocker; at 200 the screen stays pixelated.
    void Tick() override;
    // Destroys the material; the next use makes it again.
    void OnHidden() override;
    void OnRenderFrame(const engine::Texture& src, engine::Texture& dst) override;

    // Out of the mosaic (200 -> 0) and into it (0 -> 200); see AnimateAction.
    float OnEnterAnimate(bool bExecute) { return AnimateAction(true, bExecute); }
    float OnExitAnimate(bool bExecute) { return AnimateAction(false, bExecute); }
    // Enables the component and shows the main menu's touch blocker (when the start scene's UI
    // root exists); bExecute jumps to the start size first. Returns the expected seconds:
    // AnimateSpeedTime x (|MosaicSize - target| div AnimateSpeedStep).
    float AnimateAction(bool bIn, bool bExecute);
    void ClearMosaicEffect() { MosaicSize = _targetMosaicSize = 0; }
    // Made on first use; null without image-effect support or a usable shader.
    const std::shared_ptr<engine::Material>& material();

    std::shared_ptr<const engine::Shader> MosaicShader;
    std::shared_ptr<engine::Material> MosaicMaterial;
    int32_t MosaicSize = 0;
    int32_t _targetMosaicSize = 0;
    // Seconds between two steps.
    float AnimateSpeedTime = 0.01f;
    int32_t AnimateSpeedStep = 20;
    // Seconds left until the next step.
    float _animateSpeedTime = 0.0f;
};

}  // namespace twofold
