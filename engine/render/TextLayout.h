#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Font;

// A piece of text with one colour and size (0: the layout's base size).
struct TextRun {
    std::string text;  // UTF-8
    Color32 color{255, 255, 255, 255};
    int size = 0;
    bool operator==(const TextRun&) const = default;
};

// Ink extent in px, relative to the block's top-left corner (y down); empty when x0 >= x1.
struct PixelBounds {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// Runs broken into lines and placed in px (y down from the block's top). Lines break at '\n'
// and, with a wrap width, after spaces, around CJK characters, or inside a word too long for
// a line. Invalid UTF-8 shows as U+FFFD. Cost: one glyph look-up per character.
class TextLayout {
  public:
    struct Glyph {
        char32_t c = 0;
        int x = 0;  // pen position from the line's start
        int size = 0;
        Color32 color;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        int width = 0;     // advance without trailing spaces
        int baseline = 0;  // from the block's top
        int ascent = 0;
        int descent = 0;
        int offset = 0;  // set by Align
    };

    // wrapWidth <= 0 never wraps. lineSpacing multiplies the distance between baselines.
    static TextLayout Build(Font& font, const std::vector<TextRun>& runs, int baseSize,
                            float lineSpacing, float wrapWidth);

    const std::vector<Line>& Lines() const { return lines_; }
    int Width() const;   // the widest line
    int Height() const;  // first line's ascent to last line's descent
    // Drops the lines whose bottom falls below maxHeight; the first line always stays.
    void TruncateTo(float maxHeight);
    // Places each line in a box of boxWidth px: alignX 0 left, 0.5 centre, 1 right.
    void Align(float boxWidth, float alignX);
    PixelBounds InkBounds(Font& font) const;
    // Draws each glyph in its run colour with the block's top-left at (x, y) of the target, blended
    // over what is there; clipped to the target.
    void Draw(Font& font, Texture& target, int x, int y) const;

  private:
    std::vector<Line> lines_;
};

}  // namespace engine
