/*
 * Runs the built-in shaders as plain functions on the CPU and hands out the materials that refer
 * to them. An image shader maps one colour at a time, a frame shader fills a whole texture, and
 * PixelPass lets the first kind serve as the second. Load keeps its materials in the library
 * instance, while FindShader, ShaderOf and Blit are static and need only the shader table. Blit
 * gives the destination the source's size before a frame function runs, because those functions
 * index both textures by the source's dimensions.
 */
#include "engine/render/MaterialLibrary.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// The weights add up to 1, so a grey colour gives back its own value and white stays 1.
float Luminance(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// For shaders that differ only in their blend mode.
Color Identity(Color c, Vector2, const Material&) {
    return c;
}

Color Grey(Color c, Vector2, const Material&) {
    const float l = Luminance(c);
    return {l, l, l, c.a};
}

Color Reversal(Color c, Vector2, const Material&) {
    return {1.0f - c.r, 1.0f - c.g, 1.0f - c.b, c.a};
}

// The paused look: grey toned towards the warm pause background.
Color MainLook(Color c, Vector2, const Material&) {
    const float l = Luminance(c);
    return {l, l * 0.84f, l * 0.76f, c.a};
}

// Cuts a three-cell staircase out of each corner, cells of _Scale pixels of a rectangle of
// _Width x _Height pixels; without a size the image is left whole.
Color PixelCorner(Color c, Vector2 uv, const Material& m) {
    const float w = m.GetFloat("_Width"), h = m.GetFloat("_Height");
    if (w <= 0.0f || h <= 0.0f) return c;
    const float cell = static_cast<float>(std::max(1, m.GetInt("_Scale", 1)));
    const float px = uv.x * w, py = uv.y * h;
    // Distances to the nearer edge fold the four corners into one. With cells of 4 in a width of
    // 100, px 97.5 lies 2.5 from the right edge and falls in column 0.
    const int cx = static_cast<int>(std::min(px, w - px) / cell);
    const int cy = static_cast<int>(std::min(py, h - py) / cell);
    // The cells cut are (0,0), (1,0) and (0,1); only alpha changes, the colour stays.
    if (cx + cy < 2) c.a = 0.0f;
    return c;
}

void CopyFrame(const Texture& src, Texture& dst, const Material&) {
    std::copy_n(src.Pixels(), static_cast<size_t>(src.Width()) * src.Height(), dst.Pixels());
}

// Blocks of _MosaicSize pixels from the top-left corner, each the colour of its centre.
void Mosaic(const Texture& src, Texture& dst, const Material& m) {
    const int size = m.GetInt("_MosaicSize");
    // A missing parameter reads as 0 and ends here too; the loops below step by size and would not
    // advance on 0.
    if (size <= 1) return CopyFrame(src, dst, m);
    const int w = src.Width(), h = src.Height();
    for (int by = 0; by < h; by += size) {
        // A block cut off by the edge may have its centre outside: with 10 rows and size 4 the
        // last block starts at 8, and its centre, 10, becomes row 9.
        const int sy = std::min(by + size / 2, h - 1);
        for (int bx = 0; bx < w; bx += size) {
            const Color32 c = src.GetPixel(std::min(bx + size / 2, w - 1), sy);
            for (int y = by; y < std::min(by + size, h); ++y) {
                std::fill_n(dst.Pixels() + static_cast<size_t>(y) * w + bx, std::min(size, w - bx),
                            c);
            }
        }
    }
}

// A flicker: bands of _Interval3 rows, every (_Interval + 2)-th one shifted sideways by
// _Interval2 x ten widths' worth of pixels, with a sprinkle of snow.
void Snow(const Texture& src, Texture& dst, const Material& m) {
    const int w = src.Width(), h = src.Height();
    const int interval = std::max(0, m.GetInt("_Interval", 10));
    const int band = std::max(1, m.GetInt("_Interval3", 2));
    const int shift = static_cast<int>(std::lround(m.GetFloat("_Interval2", 0.001f) * w * 10.0f));
    for (int y = 0; y < h; ++y) {
        // The divisor is at least 2, so it is never zero and unshifted bands always lie between
        // shifted ones. By default rows 0 and 1 shift, then 24 and 25.
        const bool shifted = (y / band) % (interval + 2) == 0;
        Color32* out = dst.Pixels() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            // Clamping repeats the edge pixel where the shifted row has nothing to show.
            const int sx = shifted ? std::clamp(x - shift, 0, w - 1) : x;
            out[x] = src.GetPixel(sx, y);
            // Snow depends only on position and _Interval, so the same flakes return until that
            // parameter changes. Unsigned arithmetic lets the products wrap without undefined
            // behaviour.
            const uint32_t hash = (static_cast<uint32_t>(x) * 73856093u) ^
                                  (static_cast<uint32_t>(y) * 19349663u) ^
                                  (static_cast<uint32_t>(interval) * 83492791u);
            if (hash % 211u == 0u) out[x] = {255, 255, 255, 255};
        }
    }
}

void BrightnessSaturationContrast(const Texture& src, Texture& dst, const Material& m) {
    const float brightness = m.GetFloat("_Brightness", 1.0f);
    const float saturation = m.GetFloat("_Saturation", 1.0f);
    const float contrast = m.GetFloat("_Contrast", 1.0f);
    const size_t n = static_cast<size_t>(src.Width()) * src.Height();
    for (size_t i = 0; i < n; ++i) {
        Color c = src.Pixels()[i].ToColor();
        c.r *= brightness, c.g *= brightness, c.b *= brightness;
        // Taken after brightness, so saturation 0 gives the grey of the brightened colour;
        // contrast then pulls towards 0.5, which is all that is left at 0.
        const float l = Luminance(c);
        const auto adjust = [&](float v) {
            return Mathf::Lerp(0.5f, Mathf::Lerp(l, v, saturation), contrast);
        };
        dst.Pixels()[i] = Color32::From({adjust(c.r), adjust(c.g), adjust(c.b), c.a});
    }
}

// An image shader over a whole picture: uv spans the picture, row 0 at the top.
void PixelPass(const Texture& src, Texture& dst, const Material& m) {
    // A frame function receives only the material, so the shader is looked up again. Its pixel
    // function must not be null, which Blit checks beforehand.
    const auto shader = MaterialLibrary::ShaderOf(m);
    const int w = src.Width(), h = src.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Sampled at pixel centres with v growing upwards: in a picture 4 rows high, row 0 has
            // v 0.875.
            const Vector2 uv{(x + 0.5f) / w, 1.0f - (y + 0.5f) / h};
            dst.SetPixel(x, y, Color32::From(shader->Pixel()(src.GetPixel(x, y).ToColor(), uv, m)));
        }
    }
}

const std::vector<std::shared_ptr<const Shader>>& BuiltinShaders() {
    static const std::vector<std::shared_ptr<const Shader>> shaders = [] {
        std::vector<std::shared_ptr<const Shader>> s;
        const auto add = [&](const char* name, Shader::PixelFunction pixel, BlendMode blend,
                             Shader::FrameFunction frame, bool isColourOnly = false) {
            s.push_back(std::make_shared<const Shader>(name, pixel, blend, frame, isColourOnly));
        };
        // Promises that alpha is kept and that the result depends on the colour alone. The
        // rasterizer relies on this to find opaque rows and to leave unchanged tiles undrawn, so a
        // shader reading uv or material values must not set it.
        constexpr bool COLOUR_ONLY = true;
        add("Shader/Default", Identity, BlendMode::Alpha, CopyFrame);
        add("Shader/Grey", Grey, BlendMode::Alpha, PixelPass, COLOUR_ONLY);
        add("Shader/ReversalColor", Reversal, BlendMode::Alpha, PixelPass, COLOUR_ONLY);
        add("Shader/LightBlend", Identity, BlendMode::Additive, CopyFrame);
        add("Shader/Main", MainLook, BlendMode::Alpha, PixelPass, COLOUR_ONLY);
        add("Shader/Overlay", Identity, BlendMode::Overlay, CopyFrame);
        add("Shader/PixelCorner", PixelCorner, BlendMode::Alpha, PixelPass);
        add("Shader/MosaicVF", nullptr, BlendMode::Alpha, Mosaic);
        add("Shader/Snow", nullptr, BlendMode::Alpha, Snow);
        add("Shader/BrightnessSaturationContrast", nullptr, BlendMode::Alpha,
            BrightnessSaturationContrast);
        return s;
    }();
    return shaders;
}

// The last part of a resource path: "Materials\Grey" -> "Grey".
std::string_view Stem(std::string_view path) {
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

}  // namespace

MaterialLibrary::MaterialLibrary(Engine&) {}

MaterialLibrary& MaterialLibrary::Current() {
    return Engine::Current().System<MaterialLibrary>();
}

std::shared_ptr<Material> MaterialLibrary::Load(std::string_view resourcePath) {
    std::string key(resourcePath);
    // Both separators must lead to one key, or a path could yield two instances.
    std::replace(key.begin(), key.end(), '/', '\\');
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
    // Only the first and last parts of the path count; without a separator the folder is the whole
    // key, so a bare "Grey" finds nothing.
    const std::string_view folder = std::string_view(key).substr(0, key.find('\\'));
    const std::string name(Stem(key));
    std::shared_ptr<Material> material;
    if (folder == "Materials" && name == "Friction") {
        material = std::make_shared<Material>(name);
        // Bodies slide along walls instead of sticking to them.
        material->SetFloat("friction", 0.0f);
        material->SetFloat("bounciness", 0.0f);
    } else if (auto shader = folder == "Materials" ? FindShader("Shader/" + name) : nullptr) {
        material = std::make_shared<Material>(name, std::move(shader));
    }
    if (!material) {
        // The insertion succeeds only the first time, which keeps the log to one line; later calls
        // search again and return null silently.
        if (reported_.insert(key).second) {
            Log::Warning("no material at resource path '" + key + "'");
        }
        return nullptr;
    }
    loaded_[key] = material;
    return material;
}

bool MaterialLibrary::SupportsImageEffects() {
    Engine* engine = Engine::TryCurrent();
    const MaterialLibrary* library = engine ? engine->FindSystem<MaterialLibrary>() : nullptr;
    // Without a library the answer matches the default of its flag.
    return !library || library->supportsImageEffects_;
}

std::shared_ptr<const Shader> MaterialLibrary::FindShader(std::string_view name) {
    for (const auto& shader : BuiltinShaders()) {
        if (shader->Name() == name) return shader;
    }
    return nullptr;
}

std::shared_ptr<const Shader> MaterialLibrary::ShaderOf(const Material& material) {
    if (material.GetShader()) return material.GetShader();
    // A name that is itself a path works too: "Materials\Grey" gives "Shader/Grey".
    return FindShader("Shader/" + std::string(Stem(material.Name())));
}

void MaterialLibrary::Blit(const Texture& src, Texture& dst, const Material* material) {
    if (dst.Width() != src.Width() || dst.Height() != src.Height()) {
        dst = Texture(src.Width(), src.Height());
    }
    const auto shader = material ? ShaderOf(*material) : nullptr;
    // PixelPass calls the pixel function unchecked, so a shader pairing it with none falls back to
    // the copy.
    if (!shader || !shader->Frame() || (shader->Frame() == PixelPass && !shader->Pixel())) {
        CopyFrame(src, dst, Material(""));
        return;
    }
    // A shader was found only if a material was given, so the dereference is valid.
    shader->Frame()(src, dst, *material);
}

}  // namespace engine
