#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/render/FontFace.h"

namespace engine {

namespace {

// SDL_ttf keeps one FreeType library for the process; started on first use, never stopped,
// because faces may outlive any one engine.
bool EnsureInit() {
    static const bool ok = TTF_WasInit() > 0 || TTF_Init() == 0;
    return ok;
}

}  // namespace

struct FontFace::Impl {
    TTF_Font* font = nullptr;
    ~Impl() {
        if (font) TTF_CloseFont(font);
    }
};

FontFace::FontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, int index,
                                         int pixelSize) {
    if (!EnsureInit() || pixelSize <= 0) return nullptr;
    TTF_Font* font = TTF_OpenFontIndex(file.string().c_str(), pixelSize, index);
    if (!font) return nullptr;
    // Light hinting keeps glyph shapes close to the outline at small pixel sizes.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontKerning(font, 1);
    auto impl = std::make_unique<Impl>();
    impl->font = font;
    return std::unique_ptr<FontFace>(new FontFace(std::move(impl)));
}

int FontFace::Ascent() const {
    return TTF_FontAscent(impl_->font);
}
int FontFace::Descent() const {
    return std::max(0, -TTF_FontDescent(impl_->font));
}
int FontFace::LineSkip() const {
    return TTF_FontLineSkip(impl_->font);
}

bool FontFace::HasGlyph(char32_t c) const {
    return TTF_GlyphIsProvided32(impl_->font, static_cast<Uint32>(c)) != 0;
}

int FontFace::Kerning(char32_t left, char32_t right) const {
    return TTF_GetFontKerningSizeGlyphs32(impl_->font, static_cast<Uint32>(left),
                                          static_cast<Uint32>(right));
}

GlyphBitmap FontFace::Render(char32_t c) const {
    GlyphBitmap out;
    TTF_Font* font = impl_->font;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY, &advance) !=
        0) {
        return out;
    }
    out.advance = advance;
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (!surface) return out;
    // The surface puts the pen at x = max(0, -minX) and the baseline at the ascent, pushed down
    // by what rises above the ascent.
    const int ascent = TTF_FontAscent(font);
    const int penX = std::max(0, -minX);
    const int baselineY = ascent + std::max(0, maxY - ascent);

    SDL_LockSurface(surface);
    const SDL_PixelFormat* fmt = surface->format;
    const auto alphaAt = [&](int x, int y) -> uint8_t {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        return static_cast<uint8_t>((p & fmt->Amask) >> fmt->Ashift);
    };
    // Trim to the ink so callers can bound and blit only covered pixels.
    int x0 = surface->w, y0 = surface->h, x1 = 0, y1 = 0;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x + 1);
            y1 = std::max(y1, y + 1);
        }
    }
    if (x0 < x1 && y0 < y1) {
        out.left = x0 - penX;
        out.top = baselineY - y0;
        out.width = x1 - x0;
        out.height = y1 - y0;
        out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                out.coverage[static_cast<size_t>(y - y0) * out.width + (x - x0)] = alphaAt(x, y);
            }
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace engine
