#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/FontFace.h"
#include "engine/render/Texture.h"

namespace engine {

// A typeface by resource path: an ordered list of font files, the first that has a glyph
// drawing it; faces and glyphs are opened and rasterised lazily per pixel size and kept.
// Shared through std::shared_ptr; main thread only.
class Font {
  public:
    // Line metrics at one size, in px.
    struct Metrics {
        int ascent = 0;
        int descent = 0;     // below the baseline, positive
        int lineHeight = 0;  // baseline to baseline
    };

    // The font at a resource path, one instance per path per engine. A file under the assets
    // folder at that path wins; "Font\Book", "Font\Japanese" and "Font\Russian" otherwise map
    // to the system's fonts. No usable file: an empty font and one log line naming the path.
    static std::shared_ptr<Font> Load(std::string_view resourcePath);
    // "Font\Book".
    static std::shared_ptr<Font> Default();
    // One line of plain text in `color` at `size` px with the default font, as wide as its
    // advance and one line high; null for empty text or an unusable font. Cost: one layout.
    static std::shared_ptr<Texture> RenderLine(std::string_view text, int size, Color32 color);

    // A font over the given files (face 0 of each, unusable ones skipped).
    Font(std::string resourcePath, const std::vector<std::filesystem::path>& files);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return path_; }
    // True when no file opened: nothing can be drawn with it.
    bool IsEmpty() const { return files_.empty(); }

    Metrics GetMetrics(int size);
    // The glyph of the first file that has it (else the first file's missing-glyph box).
    // The reference stays valid for the font's lifetime. Empty font: an empty glyph.
    const GlyphBitmap& GetGlyph(char32_t c, int size);
    // Kerning between two glyphs, only when one file draws both.
    int Kerning(char32_t left, char32_t right, int size);

  private:
    struct CachedGlyph {
        GlyphBitmap bitmap;
        int file = 0;
    };
    struct SizeCache {
        std::vector<std::unique_ptr<FontFace>> faces;  // one per file, null when it fails
        Metrics metrics;
        std::unordered_map<char32_t, CachedGlyph> glyphs;
    };
    SizeCache& AtSize(int size);
    const CachedGlyph& Glyph(char32_t c, int size);

    std::string path_;
    std::vector<std::filesystem::path> files_;
    std::map<int, SizeCache> sizes_;
};

}  // namespace engine
