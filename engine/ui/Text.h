#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;
class Texture;

// Wrap: lines break at the rectangle's width. Overflow: lines run past it.
enum class HorizontalWrapMode { Wrap, Overflow };
// Truncate: lines that do not fit the rectangle's height are dropped (the first line always
// stays, so a short rectangle never hides the whole text). Overflow: they are kept.
enum class VerticalWrapMode { Truncate, Overflow };

// A canvas text: a UTF-8 string laid out in its object's rectangle and rasterised, one texel
// per canvas pixel, as white glyphs (rich-text colour runs keep their colour) that the renderer
// tints with the graphic's colour. Rich text understands <color=#RRGGBB>, <color=#RRGGBBAA>,
// </color>, <size=N> and </size>; anything else is shown as written.
class Text : public Graphic {
  public:
    Text();
    Text(const Text& other);  // fields only; the copy lays itself out again when first drawn
    ~Text() override;
    ENGINE_CLONEABLE(Text)

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    // Null draws with Font::Default(). Fonts come from Font::Load (one instance per path).
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    // Font::Load(resourcePath), then SetFont.
    void SetFontPath(std::string_view resourcePath);

    // Pixel height of a line's em box, in canvas pixels; clamped to 1..1000.
    int GetFontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor GetAlignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor);
    // Multiplies the distance between baselines (1 = the font's own line height).
    float GetLineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    HorizontalWrapMode GetHorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode GetVerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool IsRichText() const { return richText_; }
    void SetRichText(bool on);
    // Best fit: the largest size in [min, max] whose layout fits the rectangle is used in place
    // of the font size (the smallest when none fits).
    bool GetResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on);
    int GetResizeTextMinSize() const { return bestFitMin_; }
    int GetResizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMinSize(int size);
    void SetResizeTextMaxSize(int size);

    // Canvas pixels the text needs: width without wrapping (the widest line), height laid out at
    // the rectangle's current width when wrapping. Cached with the layout.
    float GetPreferredWidth();
    float GetPreferredHeight();

    // The rasterised text, rebuilt only when the text, font, size, style or rectangle size
    // changed; null when nothing would show (empty or blank text, unusable font).
    // Owned by this text and valid until its next change.
    const Texture* RenderedTexture();
    // Where RenderedTexture() goes, in the element's own space (pivot at the origin, y up): the
    // rectangle, grown where overflow lets ink out; its size is the texture's size in pixels.
    Rect RenderedRect();
    // How many times the texture was rebuilt (for tests and profiling).
    int RebuildCount() const { return rebuildCount_; }

  private:
    struct Cache;
    void Invalidate();
    Cache& EnsureLayout();
    Font& UsedFont();

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool richText_ = true;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;

    // Layout, preferred sizes and texture for the inputs they were made from; never copied.
    std::unique_ptr<Cache> cache_;
    int rebuildCount_ = 0;
};

}  // namespace engine
