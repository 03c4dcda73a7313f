/*
 * Checks tag parsing, text layout, drawing and font loading, mostly by measuring labels and
 * reading the pixels they draw. MakeText builds a label, RenderedTexture draws it when asked, and
 * InkBox reduces the pixels to bounds that a test compares with the label's rectangle. LogCounter
 * listens to the log to show how often a font problem is reported. Tests that make labels or load
 * fonts create a TestEngine first. Limits are loose where glyph shapes decide the result, and
 * exact where caching, colours or sizes must match.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/support/TestEngine.h"

using engine::Color32;
using engine::Font;
using engine::GameObject;
using engine::HorizontalWrapMode;
using engine::RichText;
using engine::Text;
using engine::TextAnchor;
using engine::TextRun;
using engine::Texture;
using engine::VerticalWrapMode;
using twofold::test::TestEngine;

namespace {

constexpr Color32 WHITE{255, 255, 255, 255};

// x1 and y1 lie one past the last inked pixel: ink in columns 3 to 7 gives x0 = 3, x1 = 8 and a
// width of 5.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels with any alpha, y down
    bool Empty() const { return x0 >= x1; }
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
};

// The box starts inside out, with the minimums at the texture's size and the maximums at 0, so the
// first inked pixel sets all four edges. With no ink it stays that way: Empty() is true and the
// width and height are not usable.
Box InkBox(const Texture& t) {
    Box b{t.Width(), t.Height(), 0, 0};
    for (int y = 0; y < t.Height(); ++y) {
        for (int x = 0; x < t.Width(); ++x) {
            if (t.GetPixel(x, y).a == 0) continue;
            b.x0 = std::min(b.x0, x);
            b.y0 = std::min(b.y0, y);
            b.x1 = std::max(b.x1, x + 1);
            b.y1 = std::max(b.y1, y + 1);
        }
    }
    return b;
}

// Everything else stays at its default, and the tests lean on that: rich text on, upper left
// alignment, lines wrapped at the width and cut off at the height.
Text* MakeText(const std::string& s, float w, float h, int size = 40) {
    GameObject* go = GameObject::CreateUI("Label");
    go->GetRectTransform()->SetSizeDelta({w, h});
    Text* text = go->AddComponent<Text>();
    text->SetFontSize(size);
    text->SetText(s);
    return text;
}

// Counts log lines that mention `needle` while alive.
struct LogCounter {
    explicit LogCounter(std::string n) : needle(std::move(n)) {
        // The callback holds `this`, so a counter has to stay where it was built and must not be
        // copied.
        id = engine::Log::Subscribe([this](engine::LogKind, const std::string& m) {
            // Counts lines, not matches: a line that names the needle twice adds one.
            if (m.find(needle) != std::string::npos) ++count;
        });
    }
    // Without this, later log lines would call into a destroyed counter.
    ~LogCounter() { engine::Log::Unsubscribe(id); }
    std::string needle;
    int id = 0;
    int count = 0;
};

}  // namespace

TEST(RichText, ParsesTagsAndKeepsWhatItDoesNotKnow) {
    constexpr Color32 RED{255, 0, 0, 255};
    constexpr Color32 GREEN{0, 255, 0, 255};
    constexpr Color32 CLEAR_WHITE{255, 255, 255, 0};
    struct Case {
        const char* input;
        // Each run is its text, its colour and its size, where size 0 means that no size tag
        // applies.
        std::vector<TextRun> runs;
    };
    // Tags nest, so closing green inside red returns to red, not white. An open tag lasts to the
    // end of the text, and a tag pair with nothing inside yields no run. Eight hex digits carry
    // alpha in the last two, so ffffff00 is fully clear. Rejected tags merge with the text around
    // them into one run, and in "<<color=#FF0000>x" the first "<" is text while the tag right
    // after it still works.
    const std::vector<Case> cases = {
        {"plain", {{"plain", WHITE, 0}}},
        {"", {}},
        {"a<color=#FF0000>b</color>c", {{"a", WHITE, 0}, {"b", RED, 0}, {"c", WHITE, 0}}},
        {"<color=#ffffff00>sj</color>Hi", {{"sj", CLEAR_WHITE, 0}, {"Hi", WHITE, 0}}},
        {"<color=#FF0000>r<color=#00FF00>g</color>r</color>w",
         {{"r", RED, 0}, {"g", GREEN, 0}, {"r", RED, 0}, {"w", WHITE, 0}}},
        {"<color=#FF0000>open to the end", {{"open to the end", RED, 0}}},
        {"<color=#FF0000></color>", {}},
        {"a<size=20>b</size>c", {{"a", WHITE, 0}, {"b", WHITE, 20}, {"c", WHITE, 0}}},
        // Unknown, unmatched and malformed tags are text.
        {"<b>bold</b>", {{"<b>bold</b>", WHITE, 0}}},
        {"x</color>y", {{"x</color>y", WHITE, 0}}},
        {"<color=#12345>x", {{"<color=#12345>x", WHITE, 0}}},
        {"<color=#GG0000>x", {{"<color=#GG0000>x", WHITE, 0}}},
        {"<color=red>x", {{"<color=red>x", WHITE, 0}}},
        {"<color=#FF0000", {{"<color=#FF0000", WHITE, 0}}},
        {"<size=0>x<size=-3>y<size=abc>", {{"<size=0>x<size=-3>y<size=abc>", WHITE, 0}}},
        {"1 < 2 > 0", {{"1 < 2 > 0", WHITE, 0}}},
        {"<<color=#FF0000>x", {{"<", WHITE, 0}, {"x", RED, 0}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichText::Parse(c.input), c.runs) << c.input;
    }
    // Plain does no parsing: even a valid tag comes back as text in one white run.
    EXPECT_EQ(RichText::Plain("<color=#FF0000>x"),
              (std::vector<TextRun>{{"<color=#FF0000>x", WHITE, 0}}));
}

TEST(Text, PreferredSizeGrowsWithTheText) {
    TestEngine t;
    Text* text = MakeText("a", 300, 100);
    float last = text->GetPreferredWidth();
    EXPECT_GT(last, 0.0f);
    for (const char* s : {"ab", "abc", "abc def"}) {
        text->SetText(s);
        EXPECT_GT(text->GetPreferredWidth(), last) << s;
        last = text->GetPreferredWidth();
    }
    const float oneLine = text->GetPreferredHeight();
    text->SetText("abc\ndef");
    // A little less than double, so the exact gap between two lines does not matter.
    EXPECT_GT(text->GetPreferredHeight(), oneLine * 1.8f);
    // Wrapping at the rectangle's width stacks lines; the preferred width ignores wrapping.
    text->SetText("word word word word word word word word");
    const float wide = text->GetPreferredWidth();
    EXPECT_GT(wide, 300.0f);
    // More than 2.5 lines means the words were wrapped onto at least three.
    EXPECT_GT(text->GetPreferredHeight(), oneLine * 2.5f);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // Without wrapping the same words stand on one line, so the height falls back while the width
    // stays as it was.
    EXPECT_FLOAT_EQ(text->GetPreferredHeight(), oneLine);
    EXPECT_FLOAT_EQ(text->GetPreferredWidth(), wide);
    // Tags take no room when rich text is on, and show as written when it is off.
    text->SetText("<color=#FF0000>ab</color>");
    const float rich = text->GetPreferredWidth();
    text->SetRichText(false);
    // As written the text has 25 characters instead of 2, so a factor of 3 leaves plenty of room
    // for narrow glyphs.
    EXPECT_GT(text->GetPreferredWidth(), rich * 3.0f);
    text->SetText("");
    EXPECT_EQ(text->GetPreferredWidth(), 0.0f);
    // Empty text does not keep the height of a line.
    EXPECT_EQ(text->GetPreferredHeight(), 0.0f);
}

TEST(Text, AlignmentMovesInkToItsSide) {
    TestEngine t;
    struct Case {
        TextAnchor anchor;
        int column;  // 0 left, 1 centre, 2 right
        int row;     // 0 upper, 1 middle, 2 lower
    };
    const std::vector<Case> cases = {
        {TextAnchor::UpperLeft, 0, 0},    {TextAnchor::UpperCenter, 1, 0},
        {TextAnchor::UpperRight, 2, 0},   {TextAnchor::MiddleLeft, 0, 1},
        {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
        {TextAnchor::LowerLeft, 0, 2},    {TextAnchor::LowerCenter, 1, 2},
        {TextAnchor::LowerRight, 2, 2},
    };
    // Far larger than two letters at size 40, so ink on one side cannot pass for ink on the other.
    constexpr int W = 300, H = 200;
    for (const Case& c : cases) {
        Text* text = MakeText("Hx", W, H);
        text->SetAlignment(c.anchor);
        const Texture* tex = text->RenderedTexture();
        ASSERT_NE(tex, nullptr);
        ASSERT_EQ(tex->Width(), W);
        ASSERT_EQ(tex->Height(), H);
        // The rectangle is measured from its centred pivot, which gives -150, -100, 300, 200. The
        // texture covers just that area, so the margins below are distances to the label's own
        // edges.
        EXPECT_EQ(text->RenderedRect(), engine::Rect(-W / 2.0f, -H / 2.0f, W, H));
        const Box ink = InkBox(*tex);
        ASSERT_FALSE(ink.Empty());
        const int left = ink.x0, right = W - ink.x1, top = ink.y0, bottom = H - ink.y1;
        const int slack = 6;  // glyph side bearings
        switch (c.column) {
            case 0:
                EXPECT_LE(left, slack) << int(c.anchor);
                break;
            case 1:
                EXPECT_NEAR(left, right, slack) << int(c.anchor);
                break;
            default:
                EXPECT_LE(right, slack) << int(c.anchor);
                break;
        }
        switch (c.row) {
            case 0:
                // Looser than the sideways limit, because a line keeps room above its capitals and
                // below its baseline where "Hx" draws nothing.
                EXPECT_LT(top, 20) << int(c.anchor);
                break;
            case 1:
                EXPECT_NEAR(top, bottom, 20) << int(c.anchor);
                break;
            default:
                EXPECT_LT(bottom, 20) << int(c.anchor);
                break;
        }
        // Rules out ink that fills the whole height, which would pass the margin check above. The
        // lower row gets the same check mirrored.
        if (c.row == 0) {
            EXPECT_GT(bottom, H / 2);
        }
        if (c.row == 2) {
            EXPECT_GT(top, H / 2);
        }
    }
}

TEST(Text, RebuildsOnlyWhenSomethingThatShowsChanged) {
    TestEngine t;
    Text* text = MakeText("Hello", 200, 60);
    const Texture* first = text->RenderedTexture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text->RenderedTexture(), first);
    // Colour is a tint the renderer applies; re-applied values are no change.
    text->SetColor(engine::Color(1, 0, 0, 0.5f));
    text->SetText("Hello");
    text->SetFontSize(40);
    text->SetAlignment(TextAnchor::UpperLeft);
    text->GetPreferredWidth();
    // Moving the pivot shifts the rectangle but keeps its size, so the same pixels still fit.
    text->GetGameObject()->GetRectTransform()->SetPivot({0, 0});
    EXPECT_EQ(text->RenderedTexture(), first);
    // The count is needed beside the pointer, since a rebuild could hand back the same address.
    EXPECT_EQ(text->RebuildCount(), 1);

    int expected = 1;
    // The first call has to redraw and the second has to reuse the result, so the count rises by
    // exactly one per step. A failed ASSERT leaves only this lambda; the steps after it still run.
    const auto changed = [&](const char* what) {
        ASSERT_NE(text->RenderedTexture(), nullptr) << what;
        text->RenderedTexture();
        EXPECT_EQ(text->RebuildCount(), ++expected) << what;
    };
    text->SetText("Hello!");
    changed("text");
    text->SetFontSize(30);
    changed("size");
    text->SetAlignment(TextAnchor::MiddleCenter);
    changed("alignment");
    text->GetGameObject()->GetRectTransform()->SetSizeDelta({250, 60});
    changed("rectangle");
    text->SetFont(Font::Load("Font\\Russian"));
    changed("font");
    text->SetLineSpacing(2.0f);
    changed("line spacing");
}

TEST(Text, MissingOrBrokenFontGivesNothingAndOneLogLine) {
    TestEngine t;
    t.WriteAsset("Font/Broken.ttf", "not a font at all");
    t.WriteAsset("Font/Russian.ttf", "not a font either");
    struct Case {
        const char* path;
        bool draws;  // a game font falls back to the system's file
    };
    for (const Case& c :
         {Case{"Font\\Nowhere", false}, Case{"Font\\Broken", false}, Case{"Font\\Russian", true}}) {
        // Subscribed before a label asks for the font, so the line logged by the load is caught. A
        // fresh counter for each path starts again at 0.
        LogCounter log(c.path);
        Text* a = MakeText("Hello", 200, 60);
        a->SetFontPath(c.path);
        EXPECT_EQ(a->RenderedTexture() != nullptr, c.draws) << c.path;
        EXPECT_EQ(a->GetPreferredWidth() > 0.0f, c.draws) << c.path;
        Text* b = MakeText("Again", 200, 60);
        b->SetFontPath(c.path);
        EXPECT_EQ(b->RenderedTexture() != nullptr, c.draws) << c.path;
        // GetFont gives an object even when nothing could be loaded; IsEmpty tells the two apart.
        EXPECT_EQ(b->GetFont()->IsEmpty(), !c.draws) << c.path;
        // Two labels share the path, yet one line is logged: the report is per path, not per
        // label. The broken Russian file is reported too, although its text still draws.
        EXPECT_EQ(log.count, 1) << c.path;
    }
}

TEST(Font, GameFontsResolveAndAnAssetFileWins) {
    TestEngine t;
    for (const char* path : {"Font\\Book", "Font\\Japanese", "Font\\Russian"}) {
        auto font = Font::Load(path);
        ASSERT_FALSE(font->IsEmpty()) << path;
        EXPECT_EQ(Font::Load(path), font) << "one instance per path";
    }
    // Every script the game's languages use has ink in its font.
    const std::vector<std::pair<const char*, char32_t>> glyphs = {
        {"Font\\Book", U'A'},          {"Font\\Book", U'\u4E2D'},     {"Font\\Book", U'\u00E9'},
        {"Font\\Japanese", U'\u3042'}, {"Font\\Japanese", U'\u30AB'}, {"Font\\Russian", U'\u0416'},
    };
    for (const auto& [path, c] : glyphs) {
        EXPECT_GT(Font::Load(path)->GetGlyph(c, 32).width, 0)
            << path << " U+" << std::hex << int(c);
    }
    // An unknown name works when the assets bring the file.
    const std::filesystem::path mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    // copy_file does not create folders. It throws when the source is missing, so this test fails
    // on a machine without that font at that path.
    std::filesystem::create_directories(t.AssetsFolder() / "Font");
    std::filesystem::copy_file(mono, t.AssetsFolder() / "Font" / "Mono.ttf");
    auto font = Font::Load("Font\\Mono");
    ASSERT_FALSE(font->IsEmpty());
    // In a fixed-width font a narrow "i" and a wide "W" advance equally, which shows that the
    // copied file is in use and not a proportional substitute.
    EXPECT_EQ(font->GetGlyph(U'i', 32).advance, font->GetGlyph(U'W', 32).advance);
}

TEST(Text, ColourRunsReachThePixels) {
    TestEngine t;
    Text* text = MakeText("<color=#FF0000>II</color><color=#0000FF80>II</color>", 300, 60);
    const Texture* tex = text->RenderedTexture();
    ASSERT_NE(tex, nullptr);
    const Box ink = InkBox(*tex);
    // Four equal letters put the middle of the ink in the gap between the red pair and the blue
    // pair, so each pixel can be judged by its side.
    const int mid = (ink.x0 + ink.x1) / 2;
    bool red = false, blue = false, other = false;
    for (int y = ink.y0; y < ink.y1; ++y) {
        for (int x = ink.x0; x < ink.x1; ++x) {
            const Color32 p = tex->GetPixel(x, y);
            if (p.a == 0) continue;
            // Soft glyph edges may lower the alpha but must not touch the colour, hence the exact
            // channel values. The blue run's alpha of 0x80 is 128, so no blue pixel may exceed
            // that.
            if (x < mid && p.r == 255 && p.g == 0 && p.b == 0)
                red = true;
            else if (x >= mid && p.b == 255 && p.r == 0 && p.a <= 128)
                blue = true;
            else
                other = true;
        }
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blue);
    EXPECT_FALSE(other);
    // A clear run keeps its room but draws nothing: the game indents lines this way.
    Text* plain = MakeText("Hi", 300, 60);
    Text* indented = MakeText("<color=#FFFFFF00>sj</color>Hi", 300, 60);
    const Box a = InkBox(*plain->RenderedTexture());
    const Box b = InkBox(*indented->RenderedTexture());
    // The clear letters push "Hi" to the right by their own width without adding ink, so the ink
    // starts later but is just as wide.
    EXPECT_GT(b.x0, a.x0 + 20);
    EXPECT_EQ(b.Width(), a.Width());
}

TEST(Text, WrapTruncateAndOverflow) {
    TestEngine t;
    const std::string sentence = "one two three four five six seven";
    Text* text = MakeText(sentence, 200, 50);
    const Box truncated = InkBox(*text->RenderedTexture());
    EXPECT_LE(truncated.x1, 200);
    EXPECT_LT(truncated.Height(), 50) << "only the first line is kept";

    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    const engine::Rect tall = text->RenderedRect();
    EXPECT_GT(tall.height, 100.0f);
    // The 50 px rectangle has its top at 25. Growth must leave that edge alone: at a height of
    // 180, for example, the bottom would be at 25 - 180 = -155.
    EXPECT_FLOAT_EQ(tall.YMax(), 25.0f) << "grows downward from an upper-aligned top";
    EXPECT_GT(InkBox(*text->RenderedTexture()).Height(), 100);

    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    const engine::Rect wide = text->RenderedRect();
    // The text is left-aligned, so the left edge stays at -100 and the extra width goes to the
    // right.
    EXPECT_FLOAT_EQ(wide.x, -100.0f);
    EXPECT_GT(wide.width, 400.0f);
    EXPECT_EQ(text->RenderedTexture()->Width(), static_cast<int>(wide.width));
    // Vertical overflow is still on, but unwrapped text has only one line left to draw.
    EXPECT_LT(InkBox(*text->RenderedTexture()).Height(), 50);

    // Scripts without spaces break between characters; a word too long for a line is cut.
    for (const char* s : {"\u4F60\u597D\u4E16\u754C\u4F60\u597D\u4E16\u754C\u4F60\u597D",
                          "abcdefghijklmnopqrstuvwxyzabcdefghijkl"}) {
        Text* narrow = MakeText(s, 120, 400);
        // One line at size 40 is well below 80 px, so this height proves a break although the text
        // has no space in it.
        EXPECT_GT(narrow->GetPreferredHeight(), 80.0f) << s;
        // One pixel past the 120 px width is tolerated.
        EXPECT_LE(InkBox(*narrow->RenderedTexture()).x1, 121) << s;
    }
}

TEST(Text, BestFitShrinksToTheRectangle) {
    TestEngine t;
    // Size 80 is far too large for 200 x 60, so the fit has to shrink it.
    Text* text = MakeText("a fairly long line of words to fit", 200, 60, 80);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(8);
    text->SetResizeTextMaxSize(80);
    const Texture* tex = text->RenderedTexture();
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->Width(), 200);
    EXPECT_EQ(tex->Height(), 60);
    const Box ink = InkBox(*tex);
    EXPECT_GT(ink.Width(), 150) << "the largest size that fits, not the smallest";
    // A short text stops at the maximum size.
    text->SetText("a");
    // One letter would fit this rectangle at a larger size, so here the maximum decides and not
    // the space.
    text->SetResizeTextMaxSize(20);
    EXPECT_LT(InkBox(*text->RenderedTexture()).Height(), 20);
}

TEST(Text, OddInputIsDrawnSafely) {
    TestEngine t;
    // The lengths are given because a plain literal would end at the nul. In the first string 0xFF
    // never occurs in UTF-8, 0xC3 lacks its second byte, and the text stops two bytes into a
    // three-byte character.
    const std::vector<std::string> inputs = {
        std::string("bad \xFF\xC3 utf8 \xE4\xBD", 14),
        std::string("nul\0inside", 10),
        "tab\there\r\n",
        "    ",
        "\n\n",
    };
    for (const std::string& s : inputs) {
        // Nothing is compared here: the loop passes when drawing and measuring return for every
        // input, even with no room to draw in.
        Text* text = MakeText(s, 0, 0);
        text->RenderedTexture();
        text->GetPreferredHeight();
    }
    EXPECT_NE(MakeText(inputs[0], 300, 60)->RenderedTexture(), nullptr);
    EXPECT_EQ(MakeText("    ", 300, 60)->RenderedTexture(), nullptr) << "blank draws nothing";
    // A zero-size rectangle still shows its first line.
    EXPECT_NE(MakeText("Hi", 0, 0)->RenderedTexture(), nullptr);
    // Runaway sizes are bounded instead of allocated.
    Text* huge = MakeText(std::string(20000, 'W'), 1e9f, -5, 200);
    // With wrapping off, 20000 letters at size 200 form one line that would be millions of pixels
    // wide.
    huge->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // NaN makes every ordered comparison false, so a simple range check can let it through into
    // the line height.
    huge->SetLineSpacing(std::numeric_limits<float>::quiet_NaN());
    ASSERT_NE(huge->RenderedTexture(), nullptr);
    EXPECT_LE(huge->RenderedTexture()->Width(), 4096);
    // The reported rectangle has to be bounded along with the texture, or the pixels would be
    // stretched over a different area.
    EXPECT_EQ(huge->RenderedTexture()->Height(), huge->RenderedRect().height);
}

TEST(Text, CopiesDrawTheSame) {
    TestEngine t;
    Text* text = MakeText("<color=#00FF00>Copy</color> me", 300, 60);
    text->SetAlignment(TextAnchor::LowerRight);
    text->SetFont(Font::Load("Font\\Russian"));
    // Taken before the copy exists. Equal bytes later mean equal size and pixels, and the changed
    // alignment and font make a setting lost in copying show up.
    const auto png = text->RenderedTexture()->EncodePng();
    GameObject* copy = engine::Instantiate(text->GetGameObject());
    Text* other = copy->GetComponent<Text>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetFont(), text->GetFont());
    EXPECT_EQ(other->RenderedTexture()->EncodePng(), png);
}

TEST(Font, RenderLineIsOneTightLine) {
    TestEngine t;
    // Empty text gives no texture at all, not one of zero width.
    EXPECT_EQ(Font::RenderLine("", 40, WHITE), nullptr);
    auto label = Font::RenderLine("FPS 60", 40, Color32{0, 255, 0, 255});
    ASSERT_NE(label, nullptr);
    const auto metrics = Font::Default()->GetMetrics(40);
    // The height comes from the font and not from the letters, so labels with different text line
    // up.
    EXPECT_EQ(label->Height(), metrics.ascent + metrics.descent);
    const Box ink = InkBox(*label);
    EXPECT_LE(ink.x0, 5);
    EXPECT_GE(ink.x1, label->Width() - 5);
    // The colour checks in the loop would pass on a blank texture, so the inked pixels are counted
    // as well.
    int inked = 0;
    for (int y = 0; y < label->Height(); ++y) {
        for (int x = 0; x < label->Width(); ++x) {
            const Color32 p = label->GetPixel(x, y);
            if (p.a == 0) continue;
            ++inked;
            EXPECT_EQ(p.r, 0);
            EXPECT_EQ(p.g, 255);
        }
    }
    EXPECT_GT(inked, 100);
}
