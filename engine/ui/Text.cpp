/*
 * Turns the text fields into a layout, then a texture, each made on demand and kept in one cache
 * object. Setters that change a field throw the whole cache away; a resize is noticed later, when
 * EnsureLayout compares the rectangle's whole-pixel size with the cached one. The public getters
 * for preferred sizes, texture and placement all go through EnsureLayout first, so they can be
 * called in any order. The texture is drawn last, and only when RenderedTexture asks for it.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/RectTransform.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/RichText.h"

namespace engine {

namespace {

constexpr int MIN_FONT_SIZE = 1;
constexpr int MAX_FONT_SIZE = 1000;

int ClampFontSize(int size) {
    return std::clamp(size, MIN_FONT_SIZE, MAX_FONT_SIZE);
}

// Share of the spare width left of a line: 0 for the left anchors, which take the default branch,
// 0.5 for centre, 1 for right.
float AlignX(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

float AlignY(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

// Bounds what one text may allocate (4096 x 4096 texels is twice the reference canvas).
constexpr int MAX_TEXTURE_SIDE = 4096;

// Re-applying a value leaves the cache alone, so setters may be called every frame.
template <class T>
bool Change(T& field, T value) {
    if (field == value) return false;
    field = value;
    return true;
}

// Whole pixels of a rectangle side; a hair under an integer counts as that integer.
int PixelSide(float side) {
    // The test is written as a negation because every comparison with NaN is false.
    if (!(side > 0.0f)) return 0;  // negative and NaN sizes too
    // Taking off a thousandth before rounding up absorbs float noise: 120.0004 gives 120, while
    // 120.3 gives 121.
    return static_cast<int>(
        std::ceil(std::min(side, static_cast<float>(MAX_TEXTURE_SIDE)) - 1e-3f));
}

}  // namespace

// A default-constructed Cache means nothing is computed yet. A new input of the layout needs a
// setter that calls Invalidate, or stale results stay in use.
struct Text::Cache {
    std::shared_ptr<Font> defaultFont;
    // Depends on the string and the rich-text flag, not on the rectangle, so a resize reuses the
    // parsed runs.
    std::optional<std::vector<TextRun>> runs;
    // Layout for one rectangle size (whole px).
    bool laidOut = false;
    int width = 0;
    int height = 0;
    TextLayout layout;
    // The texture's box relative to the rectangle's top-left corner (y down).
    int boxX0 = 0, boxY0 = 0, boxW = 0, boxH = 0;
    // Where the layout's origin lands inside the texture.
    int drawX = 0;
    int drawY = 0;
    bool hasInk = false;
    Rect local;
    // Measured without wrapping, so it survives a resize; preferredHeight does not.
    std::optional<float> preferredWidth;
    std::optional<std::pair<int, float>> preferredHeight;  // for one wrap width
    bool textureValid = false;
    std::shared_ptr<Texture> texture;
};

Text::Text() : cache_(std::make_unique<Cache>()) {}

Text::Text(const Text& other)
    : Graphic(other),
      text_(other.text_),
      font_(other.font_),
      fontSize_(other.fontSize_),
      alignment_(other.alignment_),
      lineSpacing_(other.lineSpacing_),
      horizontalOverflow_(other.horizontalOverflow_),
      verticalOverflow_(other.verticalOverflow_),
      richText_(other.richText_),
      bestFit_(other.bestFit_),
      bestFitMin_(other.bestFitMin_),
      bestFitMax_(other.bestFitMax_),
      cache_(std::make_unique<Cache>()) {}

// Defined here because unique_ptr needs the complete Cache type to delete it.
Text::~Text() = default;

// Assigns in place, so the Cache object keeps its address but drops its texture, default font and
// measurements. rebuildCount_ lives outside it and keeps counting.
void Text::Invalidate() {
    *cache_ = Cache{};
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    Invalidate();
}

void Text::SetFontPath(std::string_view resourcePath) {
    SetFont(Font::Load(resourcePath));
}

void Text::SetFontSize(int size) {
    // Clamping comes before the comparison, so asking for 5000 repeatedly compares 1000 with 1000
    // and rebuilds nothing.
    if (Change(fontSize_, ClampFontSize(size))) Invalidate();
}
void Text::SetAlignment(TextAnchor anchor) {
    if (Change(alignment_, anchor)) Invalidate();
}
void Text::SetLineSpacing(float spacing) {
    // NaN never equals itself, so storing it would make each later call with NaN look like a
    // change.
    if (!std::isfinite(spacing)) spacing = 1.0f;
    if (Change(lineSpacing_, spacing)) Invalidate();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (Change(horizontalOverflow_, mode)) Invalidate();
}
void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (Change(verticalOverflow_, mode)) Invalidate();
}
void Text::SetRichText(bool on) {
    if (Change(richText_, on)) Invalidate();
}
void Text::SetResizeTextForBestFit(bool on) {
    if (Change(bestFit_, on)) Invalidate();
}
void Text::SetResizeTextMinSize(int size) {
    if (Change(bestFitMin_, ClampFontSize(size))) Invalidate();
}
void Text::SetResizeTextMaxSize(int size) {
    if (Change(bestFitMax_, ClampFontSize(size))) Invalidate();
}

Font& Text::UsedFont() {
    if (font_) return *font_;
    // Looked up rather than stored, so GetFont() keeps saying what was set.
    if (!cache_->defaultFont) cache_->defaultFont = Font::Default();
    return *cache_->defaultFont;
}

// Brings runs, layout and box up to date for the current rectangle. The texture is only marked
// stale here; RenderedTexture redraws it.
Text::Cache& Text::EnsureLayout() {
    Cache& c = *cache_;
    if (!c.runs) c.runs = richText_ ? RichText::Parse(text_) : RichText::Plain(text_);

    Rect local;
    if (auto* rt = dynamic_cast<RectTransform*>(GetTransform())) local = rt->GetRect();
    const int width = PixelSide(local.width);
    const int height = PixelSide(local.height);
    // Stored before the early return: the rectangle can shift, or change by a fraction of a pixel,
    // while its whole-pixel size stays the same, and RenderedRect needs the current position.
    c.local = local;
    // laidOut is tested too, since a fresh cache holds 0 x 0 and would otherwise match an empty
    // rectangle.
    if (c.laidOut && c.width == width && c.height == height) return c;
    c.laidOut = true;
    c.width = width;
    c.height = height;
    c.textureValid = false;
    c.preferredHeight.reset();

    Font& font = UsedFont();
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    // A zero wrap width means "never wrap" to the layout, so a zero-wide box asks for a hair.
    const float wrapWidth = wrap ? std::max(static_cast<float>(width), 1e-3f) : 0.0f;
    const auto build = [&](int size) {
        return TextLayout::Build(font, *c.runs, size, lineSpacing_, wrapWidth);
    };

    int size = fontSize_;
    if (bestFit_) {
        // Largest size that fits; taller sizes never fit better, so a binary search will do.
        int lo = std::min(bestFitMin_, bestFitMax_);
        // The two limits are set independently, so either may be the larger.
        int hi = std::max(bestFitMin_, bestFitMax_);
        // Stays at the smallest size if no trial fits.
        size = lo;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            const TextLayout trial = build(mid);
            // With limits 10 and 40 the first trial is 25. If it fits, the search goes on in
            // 26..40 with 33; if not, in 10..24 with 17.
            if (trial.Height() <= height && trial.Width() <= width) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    c.layout = build(size);
    // Lines are dropped before the block is placed, so middle and lower anchors position what
    // remains.
    if (verticalOverflow_ == VerticalWrapMode::Truncate) {
        c.layout.TruncateTo(static_cast<float>(height));
    }
    c.layout.Align(static_cast<float>(width), AlignX(alignment_));

    // Block position inside the rectangle (y down), then the rectangle grown to the ink.
    const int top = static_cast<int>(
        std::floor(static_cast<float>(height - c.layout.Height()) * AlignY(alignment_)));
    // Measured after truncating and aligning, since both affect where ink falls. Its y values are
    // relative to the block, hence the added top below.
    PixelBounds ink = c.layout.InkBounds(font);
    c.hasInk = !ink.Empty();
    // Starting from the rectangle means the box never shrinks to the ink; it only grows. In a 200
    // x 50 rectangle, ink from x = -3 to 210 gives x0 = -3 and x1 = 210.
    int x0 = 0, y0 = 0, x1 = width, y1 = height;
    if (c.hasInk) {
        x0 = std::min(x0, ink.x0);
        x1 = std::max(x1, ink.x1);
        y0 = std::min(y0, ink.y0 + top);
        y1 = std::max(y1, ink.y1 + top);
    }
    // Ink past the cap is cut rather than allocated.
    x1 = std::min(x1, x0 + MAX_TEXTURE_SIDE);
    // The left and top edges stay put, so the right and bottom lose the excess: x0 = -10 with x1 =
    // 5000 ends at x1 = 4086.
    y1 = std::min(y1, y0 + MAX_TEXTURE_SIDE);
    // Shifts the drawing so the box's corner becomes texel (0, 0): x0 = -3 gives drawX = 3.
    c.drawX = -x0;
    c.drawY = top - y0;
    c.boxX0 = x0;
    c.boxY0 = y0;
    c.boxW = x1 - x0;
    c.boxH = y1 - y0;
    return c;
}

// Uses the set font size even when best fit has picked another one for drawing.
float Text::GetPreferredWidth() {
    Cache& c = EnsureLayout();
    if (!c.preferredWidth) {
        c.preferredWidth = static_cast<float>(
            TextLayout::Build(UsedFont(), *c.runs, fontSize_, lineSpacing_, 0.0f).Width());
    }
    return *c.preferredWidth;
}

float Text::GetPreferredHeight() {
    Cache& c = EnsureLayout();
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    // -1 cannot collide with a real width, which is at least 0.
    const int wrapKey = wrap ? c.width : -1;
    if (!c.preferredHeight || c.preferredHeight->first != wrapKey) {
        const float wrapWidth = wrap ? std::max(static_cast<float>(c.width), 1e-3f) : 0.0f;
        const TextLayout layout =
            TextLayout::Build(UsedFont(), *c.runs, fontSize_, lineSpacing_, wrapWidth);
        c.preferredHeight = std::make_pair(wrapKey, static_cast<float>(layout.Height()));
    }
    return c.preferredHeight->second;
}

const Texture* Text::RenderedTexture() {
    Cache& c = EnsureLayout();
    // Tested before the texture, so blank text allocates none.
    if (!c.hasInk) return nullptr;
    if (!c.textureValid) {
        c.texture = Texture::Create(c.boxW, c.boxH);
        c.texture->name = "Text";
        c.layout.Draw(UsedFont(), *c.texture, c.drawX, c.drawY);
        c.textureValid = true;
        ++rebuildCount_;
    }
    return c.texture.get();
}

// Flips the y-down box into y-up space, measuring from the rectangle's top edge. With y from -25
// to 25, boxY0 = -4 and boxH = 58, the top is 29 and the bottom is -29.
Rect Text::RenderedRect() {
    const Cache& c = EnsureLayout();
    const float yMax = c.local.YMax() - static_cast<float>(c.boxY0);
    return {c.local.x + static_cast<float>(c.boxX0), yMax - static_cast<float>(c.boxH),
            static_cast<float>(c.boxW), static_cast<float>(c.boxH)};
}

}  // namespace engine
