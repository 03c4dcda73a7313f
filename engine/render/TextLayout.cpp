/*
 * Turns styled text into lines of placed glyphs, then measures, trims, aligns and draws them.
 * Build flattens the runs into single characters with their size resolved, lets LineBuilder break
 * them into lines, and finally stacks the baselines. The result keeps code points and sizes but no
 * bitmaps, so InkBounds and Draw look the glyphs up again in the font they are given. Both add the
 * line offsets that Align sets, so Align must come before them when the text is not flush left.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render/Font.h"

namespace engine {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// One decoded character with its run's size and colour, so line breaking need not know about runs.
struct Item {
    char32_t c;
    int size;
    Color32 color;
};

// Decodes one code point at `i` and advances it; malformed input yields U+FFFD and skips a
// single byte so the rest still shows.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    // The smallest value that needs this sequence length. It exposes overlong forms: C0 80 would
    // decode to 0, which is below 0x80, and is refused.
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        // A continuation byte without a lead, or a byte that starts no valid sequence.
        ++i;
        return REPLACEMENT;
    }
    // The last byte needed is at i + extra. A text that ends after E2 82 needs index 2 with size
    // 2, so it counts as cut off.
    if (i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return REPLACEMENT;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            // Skipping the lead byte alone lets the byte that broke the sequence be decoded
            // itself: E2 41 42 shows as U+FFFD, 'A', 'B'.
            ++i;
            return REPLACEMENT;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC, the euro sign.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses overlong forms, values past the end of Unicode, and surrogates, which UTF-8 may not
    // encode.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return REPLACEMENT;
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

bool IsSpace(char32_t c) {
    // U+3000 is the ideographic space. The no-break space U+00A0 is left out on purpose of its
    // meaning: no line breaks after it.
    return c == U' ' || c == 0x3000;
}

// Scripts written without spaces: a line may break before or after any of their characters.
bool IsCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

std::vector<Item> Flatten(const std::vector<TextRun>& runs, int baseSize) {
    std::vector<Item> items;
    for (const TextRun& run : runs) {
        const int size = run.size > 0 ? run.size : baseSize;
        for (size_t i = 0; i < run.text.size();) {
            char32_t c = NextCodePoint(run.text, i);
            if (c == U'\t') c = U' ';
            // Other control characters have no glyph worth drawing; '\n' is kept as a break.
            if (c != U'\n' && (c < 0x20 || c == 0x7F)) continue;
            items.push_back({c, size, run.color});
        }
    }
    return items;
}

// Builds lines greedily, one character at a time.
class LineBuilder {
  public:
    LineBuilder(Font& font, int baseSize, float wrapWidth)
        : font_(font), baseSize_(baseSize), wrapWidth_(wrapWidth) {}

    // Keeps `cur_` and `xs_` in step, one position per item, with `pen_` at the end of the line so
    // far.
    void Add(const Item& item) {
        if (item.c == U'\n') {
            // Emitted even when empty: "a\n\nb" gives three lines.
            Emit(cur_);
            Reset({});
            return;
        }
        const size_t i = cur_.size();
        const bool space = IsSpace(item.c);
        // Records the index of the item that would start the next line. Spaces are excluded, so a
        // run of them stays at the end of the old line. As i is above 0 here, a `lastBreak_` of 0
        // can mean that there is none.
        if (i > 0 && !space && (IsSpace(cur_[i - 1].c) || IsCjk(cur_[i - 1].c) || IsCjk(item.c))) {
            lastBreak_ = i;
        }
        const int step = Advance(i > 0 ? &cur_[i - 1] : nullptr, item);
        // Spaces may hang over the edge, as they do not count towards the width. The first item is
        // always taken, so a glyph wider than the box gets a line instead of looping. The 0.01
        // absorbs float rounding in the wrap width.
        if (wrapWidth_ > 0.0f && !space && i > 0 &&
            static_cast<float>(pen_ + step) > wrapWidth_ + 0.01f) {
            // Without a break point the word itself is cut before this item. With 10 px per
            // character, no kerning and a wrap of 50, "ab cdef" overflows at 'e': the break is at
            // 3, "ab " is emitted, and "cd" moves down with 'e' following at 20.
            const size_t at = lastBreak_ > 0 ? lastBreak_ : i;
            std::vector<Item> moved(cur_.begin() + static_cast<std::ptrdiff_t>(at), cur_.end());
            cur_.resize(at);
            Emit(cur_);
            Reset(moved);
            // Placed anew against the shorter line. This ends: the moved part holds no break
            // point, so a second overflow cuts right before the item, which then comes first.
            Add(item);
            return;
        }
        xs_.push_back(pen_);
        pen_ += step;
        cur_.push_back(item);
    }

    std::vector<TextLayout::Line> Finish() {
        // The last line has no '\n' to emit it. After a trailing '\n' this adds an empty line.
        Emit(cur_);
        return std::move(lines_);
    }

  private:
    int Advance(const Item* prev, const Item& item) {
        int step = font_.GetGlyph(item.c, item.size).advance;
        // Kerning is looked up for a single size, so neighbours of different sizes get none.
        if (prev && prev->size == item.size) step += font_.Kerning(prev->c, item.c, item.size);
        return step;
    }

    void Reset(const std::vector<Item>& items) {
        cur_.clear();
        xs_.clear();
        pen_ = 0;
        lastBreak_ = 0;
        for (const Item& item : items) {
            // Positions are measured again from 0, as the old ones were relative to the previous
            // line.
            xs_.push_back(pen_);
            pen_ += Advance(cur_.empty() ? nullptr : &cur_.back(), item);
            cur_.push_back(item);
        }
    }

    void Emit(const std::vector<Item>& items) {
        TextLayout::Line line;
        // A blank line takes its height from the base size; any other line from its largest item.
        int sizeForMetrics = items.empty() ? baseSize_ : 0;
        for (size_t k = 0; k < items.size(); ++k) {
            const Item& item = items[k];
            // Positions come from `xs_`, so `items` must be `cur_` itself and Reset must wait
            // until after this call.
            line.glyphs.push_back({item.c, xs_[k], item.size, item.color});
            if (!IsSpace(item.c)) {
                // Overwritten at each visible item, so the width ends at the last one: trailing
                // spaces are left out, leading ones count.
                line.width = xs_[k] + font_.GetGlyph(item.c, item.size).advance;
            }
            sizeForMetrics = std::max(sizeForMetrics, item.size);
        }
        const Font::Metrics m = font_.GetMetrics(sizeForMetrics);
        line.ascent = m.ascent;
        line.descent = m.descent;
        line.baseline = m.lineHeight;  // the line's height until the block is stacked
        lines_.push_back(std::move(line));
    }

    Font& font_;
    int baseSize_;
    float wrapWidth_;
    std::vector<Item> cur_;
    std::vector<int> xs_;
    int pen_ = 0;
    size_t lastBreak_ = 0;
    std::vector<TextLayout::Line> lines_;
};

}  // namespace

TextLayout TextLayout::Build(Font& font, const std::vector<TextRun>& runs, int baseSize,
                             float lineSpacing, float wrapWidth) {
    TextLayout layout;
    const std::vector<Item> items = Flatten(runs, baseSize);
    if (items.empty()) return layout;
    LineBuilder builder(font, baseSize, wrapWidth);
    for (const Item& item : items)
        builder.Add(item);
    layout.lines_ = builder.Finish();
    int baseline = 0;
    for (size_t i = 0; i < layout.lines_.size(); ++i) {
        Line& line = layout.lines_[i];
        // Read before the field is overwritten: until now `baseline` holds the line's height.
        const int height = line.baseline;
        // The first baseline sits one ascent below the top; each later gap uses the lower line's
        // own height. Ascent 12, height 20 and spacing 1.5 give 12, 42, 72.
        baseline =
            i == 0 ? line.ascent : baseline + static_cast<int>(std::lround(height * lineSpacing));
        line.baseline = baseline;
    }
    return layout;
}

int TextLayout::Width() const {
    int width = 0;
    for (const Line& line : lines_)
        width = std::max(width, line.width);
    return width;
}

int TextLayout::Height() const {
    if (lines_.empty()) return 0;
    return std::max(0, lines_.back().baseline + lines_.back().descent);
}

void TextLayout::TruncateTo(float maxHeight) {
    // Starts at 1 to keep the first line whatever its height. With bottoms at 16, 46 and 76 and a
    // limit of 50, two lines stay. An empty layout is left alone.
    size_t keep = 1;
    while (keep < lines_.size() &&
           static_cast<float>(lines_[keep].baseline + lines_[keep].descent) <= maxHeight + 0.01f) {
        ++keep;
    }
    if (keep < lines_.size()) lines_.resize(keep);
}

void TextLayout::Align(float boxWidth, float alignX) {
    for (Line& line : lines_) {
        // A line wider than the box gets a negative offset and sticks out on both sides when
        // centred. floor rounds left in either case: 19.5 gives 19, -2.5 gives -3.
        line.offset =
            static_cast<int>(std::floor((boxWidth - static_cast<float>(line.width)) * alignX));
    }
}

PixelBounds TextLayout::InkBounds(Font& font) const {
    PixelBounds b{0, 0, 0, 0};
    // Without the flag the initial zero box would pull the bounds to the origin. Fully transparent
    // glyphs count here, although Draw skips them.
    bool any = false;
    for (const Line& line : lines_) {
        for (const Glyph& g : line.glyphs) {
            const GlyphBitmap& bm = font.GetGlyph(g.c, g.size);
            if (bm.width <= 0 || bm.height <= 0) continue;
            const int x0 = line.offset + g.x + bm.left;
            // `top` is measured upwards from the baseline while y runs down, hence the
            // subtraction.
            const int y0 = line.baseline - bm.top;
            if (!any) {
                b = {x0, y0, x0 + bm.width, y0 + bm.height};
                any = true;
                continue;
            }
            b.x0 = std::min(b.x0, x0);
            b.y0 = std::min(b.y0, y0);
            b.x1 = std::max(b.x1, x0 + bm.width);
            b.y1 = std::max(b.y1, y0 + bm.height);
        }
    }
    return b;
}

void TextLayout::Draw(Font& font, Texture& target, int x, int y) const {
    Color32* pixels = target.Pixels();
    const int w = target.Width();
    const int h = target.Height();
    for (const Line& line : lines_) {
        for (const Glyph& g : line.glyphs) {
            if (g.color.a == 0) continue;
            const GlyphBitmap& bm = font.GetGlyph(g.c, g.size);
            const int gx = x + line.offset + g.x + bm.left;
            const int gy = y + line.baseline - bm.top;
            // Only the part of the glyph inside the target is visited.
            const int col0 = std::max(0, -gx), col1 = std::min(bm.width, w - gx);
            // A glyph at gx -3 that is 8 wide starts at its column 3. One wholly outside gives an
            // empty range, so the loops do nothing.
            const int row0 = std::max(0, -gy), row1 = std::min(bm.height, h - gy);
            for (int row = row0; row < row1; ++row) {
                const int py = gy + row;
                for (int col = col0; col < col1; ++col) {
                    const int px = gx + col;
                    const uint8_t cov = bm.coverage[static_cast<size_t>(row) * bm.width + col];
                    // Besides saving work, this keeps `oa` above 0 for the division below.
                    if (cov == 0) continue;
                    Color32& dst = pixels[static_cast<size_t>(py) * w + px];
                    // Straight-alpha "over": overlapping glyphs never darken each other's edges.
                    const float sa = (cov / 255.0f) * (g.color.a / 255.0f);
                    const float da = dst.a / 255.0f;
                    const float oa = sa + da * (1.0f - sa);
                    const auto mix = [&](uint8_t s, uint8_t d) {
                        // Weights each colour by its share of the resulting alpha. Over an empty
                        // pixel the glyph's colour stays as it is and just its alpha is scaled;
                        // white at alpha 128 over opaque black gives 128.
                        const float v = (s * sa + d * da * (1.0f - sa)) / oa;
                        return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
                    };
                    dst = {mix(g.color.r, dst.r), mix(g.color.g, dst.g), mix(g.color.b, dst.b),
                           static_cast<uint8_t>(std::clamp(std::lround(oa * 255.0f), 0L, 255L))};
                }
            }
        }
    }
}

}  // namespace engine
