/*
 * Turns a resource path into a Font backed by an ordered list of font files, and serves glyphs,
 * metrics and kerning from it. Font::Load goes through a FontLibrary owned by the engine, which
 * gathers candidate files and caches the result. Each Font then opens its files lazily per pixel
 * size in AtSize, and Glyph picks the first file that has a character. Other queries build on
 * these two, so a size's faces and glyphs are made once and reused.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/TextLayout.h"

namespace engine {

namespace {

constexpr const char* DEFAULT_FONT = "Font\\Book";
constexpr const char* DEJAVU_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* WQY_MICROHEI = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Sizes are clamped so a stray value cannot ask FreeType for a giant bitmap.
constexpr int MIN_SIZE = 1;
constexpr int MAX_SIZE = 1000;
// Any size proves that a file opens.
constexpr int PROBE_SIZE = 16;

// Ties a resource path to fallback files; the order in files is the order in which glyphs are
// looked up.
struct SystemFont {
    const char* path;
    std::array<const char*, 2> files;
};
// The game's three fonts on the system: the first file draws what it has, the second fills in.
constexpr std::array<SystemFont, 3> SYSTEM_FONTS{{
    {"Font\\Book", {DEJAVU_SANS, WQY_MICROHEI}},
    {"Font\\Japanese", {WQY_MICROHEI, DEJAVU_SANS}},
    {"Font\\Russian", {DEJAVU_SANS, WQY_MICROHEI}},
}};

// One Font per resource path for the engine's lifetime, a failed path included, so a missing
// font is reported once.
class FontLibrary : public EngineSystem {
  public:
    explicit FontLibrary(Engine& engine) : engine_(engine) {}

    // A resolved asset that opens goes ahead of the system files, so its glyphs win and the system
    // fonts only fill its gaps. Paths outside SYSTEM_FONTS have the asset alone.
    std::shared_ptr<Font> Load(std::string_view resourcePath) {
        if (auto it = fonts_.find(resourcePath); it != fonts_.end()) return it->second;
        std::vector<std::filesystem::path> files;
        std::optional<std::filesystem::path> brokenAsset;
        if (auto asset = engine_.GetResources().Resolve(resourcePath)) {
            if (FontFace::Open(*asset, 0, PROBE_SIZE)) {
                files.push_back(*asset);
            } else {
                brokenAsset = asset;
            }
        }
        for (const SystemFont& known : SYSTEM_FONTS) {
            if (resourcePath != known.path) continue;
            for (const char* file : known.files) {
                // The error_code overload makes an unreadable path count as absent instead of
                // throwing.
                std::error_code ec;
                if (std::filesystem::is_regular_file(file, ec)) files.emplace_back(file);
            }
        }
        auto font = std::make_shared<Font>(std::string(resourcePath), files);
        if (font->IsEmpty()) {
            // An empty font gets this one warning even if a broken asset caused it; the other
            // message is for a broken asset that a system font replaced.
            Log::Warning("Font: no usable font file for \"" + std::string(resourcePath) + "\"");
        } else if (brokenAsset) {
            Log::Warning("Font: \"" + std::string(resourcePath) + "\" is not a font (" +
                         brokenAsset->string() + "); the system font is used");
        }
        fonts_.emplace(std::string(resourcePath), font);
        return font;
    }

  private:
    Engine& engine_;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts_;
};

int ClampSize(int size) {
    return std::clamp(size, MIN_SIZE, MAX_SIZE);
}

}  // namespace

std::shared_ptr<Font> Font::Load(std::string_view resourcePath) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        Log::Warning("Font: no engine to load \"" + std::string(resourcePath) + "\"");
        // This empty font is not cached, so a later call made with an engine running can still
        // load the real one.
        return std::make_shared<Font>(std::string(resourcePath),
                                      std::vector<std::filesystem::path>{});
    }
    return engine->System<FontLibrary>().Load(resourcePath);
}

std::shared_ptr<Font> Font::Default() {
    return Load(DEFAULT_FONT);
}

// Returns null for empty text, an unusable default font or a layout without area, so callers must
// test the result.
std::shared_ptr<Texture> Font::RenderLine(std::string_view text, int size, Color32 color) {
    if (text.empty()) return nullptr;
    auto font = Default();
    if (font->IsEmpty()) return nullptr;
    TextLayout layout = TextLayout::Build(*font, {TextRun{std::string(text), color, 0}},
                                          ClampSize(size), 1.0f, 0.0f);
    layout.Align(0.0f, 0.0f);
    const PixelBounds ink = layout.InkBounds(*font);
    // Ink may reach past the laid-out width, as with a slanted last letter, so the texture takes
    // the larger of the two. A layout 40 wide with ink ending at 43 gives 43 pixels.
    const int width = std::max(layout.Width(), ink.Empty() ? 0 : ink.x1);
    const int height = layout.Height();
    if (width <= 0 || height <= 0) return nullptr;
    auto texture = Texture::Create(width, height);
    layout.Draw(*font, *texture, 0, 0);
    texture->name = "Label";
    return texture;
}

Font::Font(std::string resourcePath, const std::vector<std::filesystem::path>& files)
    : path_(std::move(resourcePath)) {
    // A file counts only when FreeType opens it, so an undecodable file makes an empty font.
    for (const auto& file : files) {
        if (FontFace::Open(file, 0, PROBE_SIZE)) files_.push_back(file);
    }
}

Font::SizeCache& Font::AtSize(int size) {
    // Clamping before the lookup lets out-of-range sizes share an entry: 0 and 1 both use size 1,
    // and 5000 uses 1000.
    size = ClampSize(size);
    auto [it, added] = sizes_.try_emplace(size);
    SizeCache& cache = it->second;
    if (!added) return cache;
    // A face that fails to open is still stored as null, which keeps face indices equal to file
    // indices; users of faces must therefore check for null.
    for (const auto& file : files_)
        cache.faces.push_back(FontFace::Open(file, 0, size));
    // Line metrics come from the first file, so fallback glyphs never change line height.
    for (const auto& face : cache.faces) {
        if (!face) continue;
        // The line skip is raised to at least ascent plus descent so that lines cannot overlap:
        // ascent 15, descent 4 and a skip of 17 give 19.
        cache.metrics = {face->Ascent(), face->Descent(),
                         std::max(face->LineSkip(), face->Ascent() + face->Descent())};
        break;
    }
    return cache;
}

Font::Metrics Font::GetMetrics(int size) {
    return AtSize(size).metrics;
}

const Font::CachedGlyph& Font::Glyph(char32_t c, int size) {
    SizeCache& cache = AtSize(size);
    if (auto it = cache.glyphs.find(c); it != cache.glyphs.end()) return it->second;
    CachedGlyph glyph;
    int chosen = -1;
    for (size_t i = 0; i < cache.faces.size(); ++i) {
        if (cache.faces[i] && cache.faces[i]->HasGlyph(c)) {
            chosen = static_cast<int>(i);
            break;
        }
    }
    if (chosen < 0) {
        // No file has it: the first face's missing-glyph box shows that something is there.
        for (size_t i = 0; i < cache.faces.size() && chosen < 0; ++i) {
            if (cache.faces[i]) chosen = static_cast<int>(i);
        }
    }
    if (chosen >= 0) {
        glyph.bitmap = cache.faces[static_cast<size_t>(chosen)]->Render(c);
        glyph.file = chosen;
    }
    // The glyph is cached even when no face could draw it, so the search is not repeated for that
    // character and size.
    return cache.glyphs.emplace(c, std::move(glyph)).first->second;
}

const GlyphBitmap& Font::GetGlyph(char32_t c, int size) {
    return Glyph(c, size).bitmap;
}

// Kerning is defined within one font file, so a pair drawn from two different files gets 0.
// Looking up both glyphs first also renders and caches them.
int Font::Kerning(char32_t left, char32_t right, int size) {
    if (files_.empty()) return 0;
    const CachedGlyph& a = Glyph(left, size);
    const CachedGlyph& b = Glyph(right, size);
    if (a.file != b.file) return 0;
    const auto& face = AtSize(size).faces[static_cast<size_t>(a.file)];
    return face ? face->Kerning(left, right) : 0;
}

}  // namespace engine
