#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

// One glyph's coverage (0..255 a pixel, row 0 at the top) placed relative to the pen on the
// baseline; trimmed to its ink, so a space has no pixels but still an advance.
struct GlyphBitmap {
    int advance = 0;  // px the pen moves
    int left = 0;     // px from the pen to the first column
    int top = 0;      // px from the baseline up to the first row
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

// A font file opened at one pixel size (the em box's height in px); served by the SDL_ttf
// backend. Owns its handle; not copyable. Main thread only.
class FontFace {
  public:
    // Face `index` of a font file (collections hold several); null when it does not open.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, int index,
                                          int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int Ascent() const;    // px above the baseline
    int Descent() const;   // px below the baseline, positive
    int LineSkip() const;  // px from one baseline to the next
    bool HasGlyph(char32_t c) const;
    // Extra px between two glyphs of this face (usually 0 or negative).
    int Kerning(char32_t left, char32_t right) const;
    // A glyph this face lacks renders as the face's missing-glyph box.
    GlyphBitmap Render(char32_t c) const;

  private:
    struct Impl;
    explicit FontFace(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
