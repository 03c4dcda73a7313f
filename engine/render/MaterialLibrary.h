#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;
class Material;
class Shader;
class Texture;

// The engine's materials and shaders. Materials come by resource path ("Materials\Grey",
// "Materials\LightBlend", ...), one shared instance per path for the engine's life, so they
// compare by identity. Shaders are built in and found by name ("Shader/MosaicVF").
//
// Image shaders: Shader/Grey, Shader/ReversalColor, Shader/LightBlend (additive),
// Shader/Main (the warm paused look), Shader/Overlay (overlay blend), Shader/PixelCorner
// ("_Width", "_Height" in pixels, "_Scale"). Frame shaders: Shader/MosaicVF ("_MosaicSize"),
// Shader/Snow ("_Interval", "_Interval2", "_Interval3"), Shader/BrightnessSaturationContrast
// ("_Brightness", "_Saturation", "_Contrast", 1 each by default).
class MaterialLibrary : public EngineSystem {
  public:
    explicit MaterialLibrary(Engine& engine);

    // The shared material of a resource path (either separator); null, with one log line per
    // path, when the engine has none by that name. "Materials\Friction" is a physics material:
    // no shader, floats "friction" and "bounciness".
    std::shared_ptr<Material> Load(std::string_view resourcePath);
    // The current engine's library.
    static MaterialLibrary& Current();

    // Null when no built-in shader has that name.
    static std::shared_ptr<const Shader> FindShader(std::string_view name);
    // Whether the current engine runs camera image effects (true without an engine); tests and
    // weaker platforms turn it off per engine with SetSupportsImageEffects.
    static bool SupportsImageEffects();
    void SetSupportsImageEffects(bool supported) { supportsImageEffects_ = supported; }
    static bool IsShaderSupported(std::string_view name) { return FindShader(name) != nullptr; }
    // The shader a material draws with: its own, else the built-in "Shader/<material name>".
    static std::shared_ptr<const Shader> ShaderOf(const Material& material);

    // Copies `src` into `dst` through the material (null, or no usable shader: a plain copy).
    // `dst` takes the size of `src`.
    static void Blit(const Texture& src, Texture& dst, const Material* material);

  private:
    std::map<std::string, std::shared_ptr<Material>, std::less<>> loaded_;
    std::set<std::string, std::less<>> reported_;
    bool supportsImageEffects_ = true;
};

}  // namespace engine
