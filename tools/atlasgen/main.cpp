// atlasgen: placeholder sprite sheets from plain sprite lists.
//
//   atlasgen <lists folder> <atlas folder> <atlas name>...
//
// Reads "<lists folder>/<name>.txt" for each name and writes "<atlas folder>/<name>.png" (every
// sprite drawn in its style, packed in rows) and "<atlas folder>/<name>.json" (the sheet index
// the engine's sprite atlas reads). A list line is `name width height style` in sprite pixels
// (drawn at the game's image scale), the style a drawing style or a picture written in the list
// (see SpriteList.h); '#' starts a comment. Files whose bytes would not change are left
// untouched. Exits 1 with "file:line: reason" on a bad list.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "tools/atlasgen/SpriteList.h"

namespace fs = std::filesystem;
using atlasgen::Entry;
using atlasgen::Style;
using engine::Color32;
using engine::Texture;

namespace {

// Turns each named sprite list into a packed sheet image and an index of where its sprites lie.
// For one atlas, the list is read into entries, the sheet width is chosen, and packing writes a
// position into each entry; drawing and the index both read those positions, so packing has to
// come first. Drawing paints each entry through a canvas that shifts and clips to that sprite's
// rectangle. Variation comes from the sprite's name alone, through its trailing number or its
// hash, so the same list gives the same pixels. The two output files are written last, once the
// sheet has been encoded.
constexpr int SHEET_WIDTH = 1024;  // px; the widest sprite (a 945 px slab) fits one row
constexpr int PADDING = 1;         // px between sprites, so no sampling reaches a neighbour
// Ties the list's side limit to the sheet: 1 + 1022 + 1 = 1024, so a sprite of the largest allowed
// width still has a pad on both sides. Changing one constant without the other stops the build.
static_assert(atlasgen::MAX_SIDE == SHEET_WIDTH - 2 * PADDING);

// The sheet width: SHEET_WIDTH, or less when every sprite fits one row.
int SheetWidth(const std::vector<Entry>& entries) {
    // Starts with the left pad, and each sprite then brings its own right pad: widths 10 and 20
    // give 1 + 11 + 21 = 33.
    int row = PADDING;
    for (const Entry& e : entries)
        row += e.width + PADDING;
    return std::min(SHEET_WIDTH, row);
}

// Shelf packing, tallest first, in rows of `width`; returns the sheet height.
int Pack(std::vector<Entry>& entries, int width) {
    // Sorts pointers, not the entries, so the list keeps its own order for drawing and for the
    // index while the positions land in the real entries. The vector must not grow while these
    // pointers are in use.
    std::vector<Entry*> order;
    for (Entry& e : entries)
        order.push_back(&e);
    // Stable, so sprites of equal height keep their list order and an unchanged list packs the
    // same way each time.
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return a->height > b->height; });
    int x = PADDING, y = PADDING, rowHeight = 0;
    for (Entry* e : order) {
        // x already includes the pad on the left, so only the sprite and its right pad are added.
        // With widths 10 and 20 in a 33 px sheet, the second test is 12 + 20 + 1 = 33, which is
        // not greater, and both stay in one row.
        if (x + e->width + PADDING > width) {
            y += rowHeight + PADDING;
            x = PADDING;
            rowHeight = 0;
        }
        e->x = x;
        e->y = y;
        x += e->width + PADDING;
        // As heights only fall, the first sprite of a row sets this value and later ones cannot
        // raise it.
        rowHeight = std::max(rowHeight, e->height);
    }
    // Adds the last row, which no wrap has closed, and the bottom pad: a single row 20 px high
    // gives 1 + 20 + 1 = 22.
    return y + rowHeight + PADDING;
}

// ---- drawing, in sprite-local coordinates (0, 0 at the top-left) ----

class Canvas {
  public:
    // Keeps references only, so the sheet and the entry must outlive the canvas. The entry's x and
    // y must already be set by Pack.
    Canvas(Texture& sheet, const Entry& e) : sheet_(sheet), e_(e) {}
    int W() const { return e_.width; }
    int H() const { return e_.height; }
    void Set(int x, int y, Color32 c) {
        // The shapes below all reach the sheet through this test, so they may run past the
        // sprite's edge without painting on a neighbour. Callers depend on it and do not trim
        // their own shapes.
        if (x < 0 || y < 0 || x >= W() || y >= H()) return;
        sheet_.SetPixel(e_.x + x, e_.y + y, c);
    }
    // A zero or negative width or height paints nothing, which lets callers pass sizes such as w -
    // 4 for very small sprites.
    void Rect(int x0, int y0, int w, int h, Color32 c) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                Set(x, y, c);
    }
    void Fill(Color32 c) { Rect(0, 0, W(), H(), c); }
    void Rim(Color32 c) {
        Rect(0, 0, W(), 1, c);
        Rect(0, H() - 1, W(), 1, c);
        Rect(0, 0, 1, H(), c);
        Rect(W() - 1, 0, 1, H(), c);
    }
    void Disc(float cx, float cy, float r, Color32 c) {
        for (int y = 0; y < H(); ++y)
            for (int x = 0; x < W(); ++x) {
                // Measures from the pixel's centre, which keeps discs symmetric: in a 4 px wide
                // sprite with cx = 2, the outer columns lie at -1.5 and +1.5.
                const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                if (dx * dx + dy * dy <= r * r) Set(x, y, c);
            }
    }
    void Ring(float cx, float cy, float r, float thickness, Color32 c) {
        for (int y = 0; y < H(); ++y)
            for (int x = 0; x < W(); ++x) {
                const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                const float d2 = dx * dx + dy * dy;
                // r is the outer radius and the band grows inwards: r = 10 with thickness 2.5
                // keeps distances from 7.5 to 10. Squares are compared to avoid a square root.
                if (d2 <= r * r && d2 >= (r - thickness) * (r - thickness)) Set(x, y, c);
            }
    }

  private:
    Texture& sheet_;
    const Entry& e_;
};

// Leaving out the alpha gives an opaque colour.
constexpr Color32 Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r, g, b, a};
}

// 3 x 5 capitals and digits, rows top first, three bits a row.
const std::map<char, std::array<uint8_t, 5>>& Font() {
    // Within a row, 4 is the left pixel, 2 the middle and 1 the right, so the rows 2, 6, 2, 2, 7
    // of '1' read .#., ##., .#., .#., ###. There are no lower-case keys, so text has to be in
    // capitals before the lookup. The map is built on the first call and shared after that.
    static const std::map<char, std::array<uint8_t, 5>> glyphs = {
        {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}},
        {'3', {7, 1, 7, 1, 7}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}},
        {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}}, {'8', {7, 5, 7, 5, 7}},
        {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
        {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}},
        {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
        {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}},
        {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
        {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}}, {'Q', {2, 5, 5, 6, 3}},
        {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}},
        {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}},
        {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
    };
    return glyphs;
}

// The words of a button's name without its "btn"/"on"/"off" parts, in capitals.
std::vector<std::string> LabelWords(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        // Skips the empty parts that doubled or outer underscores leave, and the part BTN. Other
        // parts stay: "btn_sound_on" gives SOUND and ON.
        if (!word.empty() && word != "BTN") words.push_back(word);
        word.clear();
    };
    for (char c : name) {
        if (c == '_') {
            flush();
        } else {
            // The cast to unsigned char is needed because toupper is undefined for negative values
            // other than EOF, and plain char may be signed.
            word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    // The last word has no underscore after it, so it is stored here.
    flush();
    return words;
}

void DrawLabel(Canvas& c, std::string_view name, Color32 ink) {
    std::vector<std::string> words = LabelWords(name);
    // A character takes 4 px, three of glyph and one of gap, and 2 px are kept for the rim: a
    // button 30 px wide holds 28 / 4 = 7 characters.
    const int perLine = std::max(1, (c.W() - 2) / 4);
    std::vector<std::string> lines;
    for (const std::string& w : words) {
        // Fills lines greedily; the 1 is the space that joins the words. With 7 per line, "GO" and
        // "BACK" fit as 2 + 1 + 4 = 7.
        if (!lines.empty() && lines.back().size() + 1 + w.size() <= static_cast<size_t>(perLine)) {
            lines.back() += ' ' + w;
        } else {
            // A word longer than a line is cut, not carried over to the next one.
            lines.push_back(w.substr(0, perLine));
        }
    }
    const int maxLines = std::max(1, (c.H() - 2) / 6);
    // Lines that do not fit the height are dropped from the end, so the first words of the name
    // survive.
    if (static_cast<int>(lines.size()) > maxLines) lines.resize(maxLines);
    // A line takes 6 px but the last one needs no gap below it, hence the + 1: two lines in 20 px
    // start at (20 - 12 + 1) / 2 = 4.
    const int top = (c.H() - static_cast<int>(lines.size()) * 6 + 1) / 2;
    for (size_t l = 0; l < lines.size(); ++l) {
        const int width = static_cast<int>(lines[l].size()) * 4 - 1;
        const int left = (c.W() - width) / 2;
        for (size_t i = 0; i < lines[l].size(); ++i) {
            const auto glyph = Font().find(lines[l][i]);
            // The space has no glyph and ends up here; its 4 px stay empty because positions come
            // from the index i.
            if (glyph == Font().end()) continue;
            for (int row = 0; row < 5; ++row)
                for (int bit = 0; bit < 3; ++bit)
                    if (glyph->second[row] & (4 >> bit))
                        c.Set(left + static_cast<int>(i) * 4 + bit,
                              top + static_cast<int>(l) * 6 + row, ink);
        }
    }
}

// The running number of an animation frame ("run_03" -> 3), 1 for other names.
int FrameNumber(std::string_view name) {
    // Walks back from the end of the name to the first digit of its trailing number.
    size_t end = name.size(), start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1])))
        --start;
    if (start == end) return 1;
    // Reads at most four digits, so stoi cannot overflow: a name ending in 12345 gives 1234. A
    // number of 0 is raised to 1, which keeps the result between 1 and 9999, and the drawing
    // styles can count on f being at least 1.
    return std::max(1,
                    std::stoi(std::string(name.substr(start, std::min<size_t>(end - start, 4)))));
}

// FNV-1a of the name: the backdrop styles vary their shapes and tints by it, run to run alike.
uint32_t NameHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    // Going through uint8_t makes the hash the same whether char is signed or not. The unsigned
    // product wraps modulo 2^32, as intended.
    for (const char ch : name)
        hash = (hash ^ static_cast<uint8_t>(ch)) * 16777619u;
    return hash;
}

// The next value of a small deterministic sequence.
uint32_t NextHash(uint32_t& state) {
    // Each call moves the caller's state on, so the order and number of calls are part of the
    // picture. Adding, removing or swapping a call changes what is drawn after it.
    state = state * 1664525u + 1013904223u;
    // Drops the lowest bits, which repeat after short periods in a generator that wraps at a power
    // of two. Results range from 0 to 2^24 - 1.
    return state >> 8;
}

// A backdrop tint from the name: muted, bluish to greenish.
Color32 BackdropTint(uint32_t hash, uint8_t alpha) {
    // The ranges are red 60 to 129, green 90 to 169 and blue 120 to 209, so the casts lose
    // nothing.
    return Rgba(static_cast<uint8_t>(60 + hash % 70), static_cast<uint8_t>(90 + (hash >> 8) % 80),
                static_cast<uint8_t>(120 + (hash >> 16) % 90), alpha);
}

// Paints one packed entry in its style. Shapes are laid from back to front, so details and rims
// come after the fill they sit on. Width and height must be at least 1, as the cloud style takes a
// remainder by w.
void Draw(Texture& sheet, const Entry& e) {
    Canvas c(sheet, e);
    const int f = FrameNumber(e.name);
    const int w = c.W(), h = c.H();
    switch (e.style) {
        case Style::ground: {
            c.Fill(Rgba(122, 84, 52));
            // Alternate rows of specks are shifted by 3 px: y = 6 starts at x = 4, y = 12 at x =
            // 1.
            for (int y = 6; y < h; y += 6)
                for (int x = (y / 6) % 2 * 3 + 1; x < w; x += 6)
                    c.Rect(x, y, 2, 1, Rgba(96, 64, 40));
            // Painted after the specks so that the green band covers those in the top sixth.
            c.Rect(0, 0, w, std::max(1, h / 6), Rgba(86, 176, 64));
            c.Rim(Rgba(70, 46, 28));
            break;
        }
        case Style::stone:
            c.Fill(Rgba(136, 138, 148));
            // The + 1 keeps the step above zero: for h = 2, h / 3 is 0 and the loop would never
            // end. For h = 30 the joints fall at y = 10 and 21.
            for (int y = h / 3; y < h; y += h / 3 + 1)
                c.Rect(0, y, w, 1, Rgba(96, 98, 110));
            c.Rect(w / 2, 0, 1, h / 3, Rgba(96, 98, 110));
            c.Rect(w / 4, h / 3, 1, h / 3, Rgba(96, 98, 110));
            c.Rim(Rgba(72, 74, 86));
            break;
        case Style::wall:
            c.Fill(Rgba(58, 66, 92, 200));
            // Courses are 5 px high with upright joints every 8 px, moved by 4 px in every other
            // course to give a brick bond.
            for (int y = 0; y < h; y += 5) {
                c.Rect(0, y, w, 1, Rgba(44, 50, 72, 200));
                for (int x = (y / 5) % 2 * 4; x < w; x += 8)
                    c.Rect(x, y, 1, 5, Rgba(44, 50, 72, 200));
            }
            break;
        case Style::box:
            c.Fill(Rgba(208, 136, 54));
            for (int i = 0; i < std::min(w, h); ++i) {
                c.Set(i, i * h / w, Rgba(150, 90, 30));
                c.Set(w - 1 - i, i * h / w, Rgba(150, 90, 30));
            }
            c.Rim(Rgba(120, 70, 24));
            c.Rect(1, 1, w - 2, 1, Rgba(240, 180, 100));
            break;
        case Style::ledge:
            // Only the top of the sprite is painted, at least two rows and a darker line under
            // them; the rows below stay as they were.
            c.Rect(0, 0, w, std::max(2, h / 4), Rgba(176, 120, 64));
            c.Rect(0, std::max(2, h / 4), w, 1, Rgba(110, 70, 36));
            break;
        case Style::player: {
            const Color32 body = Rgba(236, 244, 255), dark = Rgba(40, 60, 110);
            // For a 16 x 30 sprite: bw = 8 and bx = 4, the head fills rows 1 to 10, the body rows
            // 11 to 23 and the legs rows 24 to 29, with no gap between them.
            const int bw = std::max(3, w / 2), bx = (w - bw) / 2;
            const int headH = h / 3, bodyY = headH + 1, legY = h - h / 5;
            c.Rect(bx + 1, 1, bw - 2, headH, body);
            c.Rect(bx, bodyY, bw, legY - bodyY, Rgba(70, 200, 230));
            c.Rect(bx + bw / 2 + 1, headH / 2, 2, 2, dark);  // eye, facing right
            // Legs swing with the frame number, so a run visibly cycles.
            const int swing = (f % 2 == 0) ? 2 : 0;
            // Even frames bring both legs 2 px inwards: with bx = 4 and bw = 8 they move from x =
            // 4 and 10 to x = 6 and 8.
            c.Rect(bx + swing, legY, 2, h - legY, dark);
            c.Rect(bx + bw - 2 - swing, legY, 2, h - legY, dark);
            break;
        }
        case Style::portal:
            c.Disc(w / 2.0f, h / 2.0f, std::min(w, h) / 2.0f, Rgba(70, 20, 110, 200));
            c.Ring(w / 2.0f, h / 2.0f, std::min(w, h) / 2.0f, 2.5f, Rgba(190, 90, 255));
            // The spark takes four places across the middle. At w = 32, frames 1 to 4 put it at
            // -2, +2, +6 and -6 px from the centre.
            c.Disc(w / 2.0f + ((f % 4) - 1.5f) * w / 8.0f, h / 2.0f, 2.0f, Rgba(255, 220, 255));
            break;
        case Style::pickup: {
            // The shape is a diamond, the pixels whose horizontal and vertical distances add up to
            // at most r. Odd frames are 1 px smaller, which makes it pulse: a 24 px sprite
            // alternates between r = 11 and 12.
            const int cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - (f % 2);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (std::abs(x - cx) + std::abs(y - cy) <= r)
                        c.Set(x, y,
                              std::abs(x - cx) + std::abs(y - cy) >= r - 1 ? Rgba(200, 140, 20)
                                                                           : Rgba(255, 216, 64));
            c.Rect(cx - 1, cy - r / 2, 2, 2, Rgba(255, 255, 220));
            break;
        }
        case Style::success:
            c.Fill(Rgba(40, 150, 70));
            c.Rect(2, 2, w - 4, h - 2, Rgba(140, 255, 160));
            c.Rect(w / 2 - 1, h / 3, 2, h / 2, Rgba(40, 150, 70));
            c.Rim(Rgba(20, 90, 40));
            break;
        case Style::door:
            c.Fill(Rgba(120, 100, 80));
            // Starting at row 2 with height h - 2, the opening reaches the bottom edge, where the
            // rim then takes the last row.
            c.Rect(2, 2, w - 4, h - 2, Rgba(60, 44, 32));
            c.Rim(Rgba(80, 64, 48));
            break;
        case Style::effect: {
            // Puffs that grow and fade over the run.
            const uint8_t alpha = static_cast<uint8_t>(std::max(60, 230 - 40 * (f - 1)));
            // The radius grows from 0.22 of the shorter side in frame 1 to 0.5 in frame 5 and then
            // stays. Alpha falls by 40 a frame from 230 and is held at 60 from frame 6 on.
            const float r = std::min(w, h) * (0.15f + 0.07f * std::min(f, 5));
            c.Disc(w * 0.3f, h * 0.6f, r, Rgba(255, 255, 255, alpha));
            c.Disc(w * 0.7f, h * 0.6f, r, Rgba(255, 255, 255, alpha));
            c.Disc(w * 0.5f, h * 0.4f, r * 0.8f, Rgba(255, 250, 200, alpha));
            break;
        }
        case Style::hazard:
            for (int x = 0; x < w; ++x) {
                // Makes a zigzag with its tip in the middle of each period. At w = h = 16 the
                // period is 4, rise runs 2, 1, 0, 1 and top runs 16, 8, 0, 8, giving four spikes.
                const int period = std::max(2, w / 4), rise = std::abs(x % period - period / 2);
                const int top = rise * h * 2 / std::max(1, period);
                // Holding top at h - 1 leaves each column at least one pixel, so the spikes stand
                // on a joined base line.
                c.Rect(x, std::min(h - 1, top), 1, h - std::min(h - 1, top),
                       f % 2 ? Rgba(220, 40, 40) : Rgba(255, 90, 70));
            }
            break;
        case Style::switch_:
            // The height is the remainder h - h * 2 / 3, not h / 3, so rounding leaves no bare row
            // at the bottom.
            c.Rect(0, h * 2 / 3, w, h - h * 2 / 3, Rgba(30, 120, 120));
            c.Rect(w / 2 - 1, h / 4, 2, h * 2 / 3 - h / 4, Rgba(60, 200, 200));
            // Odd frames lean left and even ones right. A name with no trailing number counts as
            // frame 1 and leans left.
            c.Disc(w / 2.0f + (f % 2 ? -3.0f : 3.0f), h / 4.0f, 3.0f, Rgba(120, 255, 240));
            break;
        case Style::mech:
            c.Fill(Rgba(150, 160, 180));
            // The marks start at x = 3 on odd frames and x = 0 on even ones, so they appear to run
            // along.
            for (int x = (f * 3) % 6; x < w; x += 6)
                c.Rect(x, h / 2, 2, 1, Rgba(100, 108, 128));
            c.Rim(Rgba(84, 90, 110));
            c.Set(2, 2, Rgba(230, 230, 240));
            c.Set(w - 3, 2, Rgba(230, 230, 240));
            c.Set(2, h - 3, Rgba(230, 230, 240));
            c.Set(w - 3, h - 3, Rgba(230, 230, 240));
            break;
        case Style::water:
            c.Fill(Rgba(60, 120, 220, 140));
            // The crest switches between rows 0 and 1 every 3 px and moves 1 px left per frame,
            // repeating after six frames.
            for (int x = 0; x < w; ++x)
                c.Set(x, ((x + f) / 3) % 2, Rgba(180, 220, 255, 200));
            break;
        case Style::zone:
            c.Fill(Rgba(120, 240, 255, 70));
            c.Rim(Rgba(120, 240, 255, 180));
            break;
        case Style::plant:
            // Odd frames push the three discs 1 px to the right while the stem stays, which reads
            // as swaying.
            for (int i = 0; i < 3; ++i)
                c.Disc(w * (0.3f + 0.2f * i) + (f % 2), h * (0.4f + 0.15f * (i % 2)),
                       std::min(w, h) * 0.22f, Rgba(60, 150 + 20 * i, 70, 220));
            c.Rect(w / 2, h / 2, 1, h - h / 2, Rgba(90, 70, 40));
            break;
        case Style::deco:
            c.Fill(Rgba(200, 180, 140, 110));
            c.Rim(Rgba(150, 130, 100, 180));
            break;
        case Style::creature:
            c.Disc(w / 2.0f, h * 0.55f, std::min(w, h) * 0.4f, Rgba(150, 100, 60));
            c.Rect(w / 2 + 2, h / 3, 2, 2, Rgba(20, 20, 20));
            c.Rect(w / 2 + w / 4, h / 2 - (f % 2), 3, 1, Rgba(250, 190, 40));
            break;
        case Style::button:
            c.Fill(Rgba(30, 34, 48, 200));
            c.Rim(Rgba(220, 224, 240, 230));
            DrawLabel(c, e.name, Rgba(255, 255, 255));
            break;
        case Style::panel: {
            // A frame for text the game writes itself: no label; "red" / "green" in the name
            // tint it, and "_b" plates (the inside world's) are violet.
            const bool red = e.name.find("red") != std::string::npos;
            const bool green = e.name.find("green") != std::string::npos;
            // The size test must come first: size() - 2 wraps round for a one-letter name, and
            // compare throws when the position lies past the end.
            const bool inside =
                e.name.size() > 2 && e.name.compare(e.name.size() - 2, 2, "_b") == 0;
            // Red is tested first, then green, then the "_b" ending, so a name that matches
            // several takes the earliest.
            c.Fill(red      ? Rgba(120, 36, 36, 220)
                   : green  ? Rgba(36, 110, 52, 220)
                   : inside ? Rgba(44, 26, 70, 215)
                            : Rgba(24, 28, 40, 220));
            c.Rim(Rgba(220, 224, 240, 230));
            break;
        }
        case Style::sky: {
            // A narrow strip the game stretches over the backdrop (its lower half is the
            // screen): haze thickening downwards, a band of distant hills, denser for "_b"
            // layers, which stand nearer.
            const uint32_t hash = NameHash(e.name);
            const bool near = e.name.size() > 2 && e.name.compare(e.name.size() - 2, 2, "_b") == 0;
            for (int y = h / 2; y < h; ++y) {
                // Alpha climbs from 20 at half height: with h = 100, row 50 gets 20 and row 99
                // gets 20 + 110 * 49 / 50 = 127.
                const int alpha = 20 + 110 * (y - h / 2) / std::max(1, h - h / 2);
                c.Rect(0, y, w, 1, Rgba(235, 240, 250, static_cast<uint8_t>(alpha)));
            }
            // With h = 100 the band starts at row 72, or at row 78 for a near layer, which is
            // lower but more opaque.
            const int top = h * (near ? 78 : 72) / 100;
            c.Rect(0, top, w, h - top, BackdropTint(hash, near ? 230 : 150));
            break;
        }
        case Style::cloud: {
            uint32_t state = NameHash(e.name);
            for (int i = 0; i < 6; ++i) {
                const float cx = static_cast<float>(NextHash(state) % static_cast<uint32_t>(w));
                // At h = 60 the centre lies between 9 and 29 and the radius below between 4.8 and
                // 7.8. The three draws have their own statements, which fixes their order.
                const float cy = h * 0.15f + static_cast<float>(NextHash(state) % (h / 3 + 1));
                const float r = h * (0.08f + 0.01f * static_cast<float>(NextHash(state) % 6));
                // Each cloud is three overlapping discs, the middle one raised by 0.4 r. Parts
                // beyond the sprite's sides are clipped.
                for (int k = -1; k <= 1; ++k)
                    c.Disc(cx + k * r, cy + (k == 0 ? -r * 0.4f : 0.0f), r,
                           Rgba(250, 252, 255, 200));
            }
            break;
        }
        case Style::building: {
            // A skyline standing on the sprite's bottom edge, with lit windows.
            uint32_t state = NameHash(e.name);
            const Color32 wall = BackdropTint(state, 255);
            const Color32 lit = Rgba(255, 236, 150);
            // The step is the building's own width, added at the end of the body. It is at least
            // 6, so the loop always moves on.
            for (int x = 0; x < w;) {
                const int bw = 6 + static_cast<int>(NextHash(state) % 12);
                // Heights run from a third of the sprite to all of it: at h = 60, 20 plus 0 to 40.
                const int bh = h / 3 + static_cast<int>(NextHash(state) % (h - h / 3 + 1));
                // Painting bw - 1 columns leaves a 1 px gap before the next building.
                c.Rect(x, h - bh, bw - 1, bh, wall);
                // Windows stay two pixels clear of the wall's edges and about one in three is lit.
                // Each window place draws a number, lit or not, so changing this grid also changes
                // the buildings to its right.
                for (int wy = h - bh + 2; wy < h - 2; wy += 4)
                    for (int wx = x + 2; wx < x + bw - 3; wx += 3)
                        if (NextHash(state) % 3 == 0) c.Set(wx, wy, lit);
                x += bw;
            }
            break;
        }
        case Style::star: {
            // The width chooses between two pictures: strips under 4 px get the shadow, wider
            // sprites get the stars.
            if (w < 4) {
                // The shadow over the level: dark at the top and bottom, clear in between.
                for (int y = 0; y < h; ++y) {
                    const int edge = std::min(y, h - 1 - y);
                    // Fades in from both ends over a sixth of the height: at h = 120, alpha is 140
                    // on the edge row, 70 ten rows in and 0 from twenty rows in.
                    const int alpha = std::max(0, 140 - edge * 140 / std::max(1, h / 6));
                    if (alpha > 0) c.Rect(0, y, w, 1, Rgba(0, 0, 20, static_cast<uint8_t>(alpha)));
                }
                break;
            }
            uint32_t state = NameHash(e.name);
            // One star for every 90 pixels of area, so a 90 x 100 sprite gets 100 and one under 90
            // pixels gets none.
            for (int i = 0; i < w * h / 90; ++i) {
                const int x = static_cast<int>(NextHash(state) % static_cast<uint32_t>(w));
                const int y = static_cast<int>(NextHash(state) % static_cast<uint32_t>(h));
                // About one star in seven is big and becomes a plus of five pixels; arms that
                // cross the sprite's edge are clipped.
                const bool big = NextHash(state) % 7 == 0;
                const Color32 ink = big ? Rgba(255, 240, 180) : Rgba(200, 210, 255, 220);
                c.Set(x, y, ink);
                if (big) {
                    c.Set(x - 1, y, ink);
                    c.Set(x + 1, y, ink);
                    c.Set(x, y - 1, ink);
                    c.Set(x, y + 1, ink);
                }
            }
            break;
        }
        case Style::debris: {
            // A tumbling chunk of the inside world, its outline from the name.
            uint32_t state = NameHash(e.name);
            const Color32 body = Rgba(110, 90, 150, 230), rim = Rgba(180, 160, 230, 240);
            for (int y = 0; y < h; ++y) {
                // Rows narrow away from the middle, with 0 to 2 px of roughness: at h = 20 the top
                // row is inset by 5 to 7 px and the middle row by 0 to 2.
                const int inset = static_cast<int>(NextHash(state) % 3) + std::abs(y - h / 2) / 2;
                c.Rect(inset, y, std::max(1, w - 2 * inset), 1, body);
            }
            c.Rect(w / 3, 1, std::max(1, w / 3), 1, rim);
            c.Set(w / 2, h / 2, rim);
            break;
        }
        case Style::spinner: {
            // Eight dots on a ring; the bright one steps round with the frame number.
            const float cx = w / 2.0f, cy = h / 2.0f, r = std::min(w, h) * 0.36f;
            for (int i = 0; i < 8; ++i) {
                const float a = 3.14159265f * 2.0f * static_cast<float>(i) / 8.0f;
                // Frame 1 lights dot 0 on the right and frame 9 lights it again. As y grows
                // downwards, the light travels clockwise.
                const bool lit = i == (f - 1 + 8) % 8;
                c.Disc(cx + r * std::cos(a), cy + r * std::sin(a), std::min(w, h) * 0.09f,
                       lit ? Rgba(255, 255, 255) : Rgba(150, 156, 176, 170));
            }
            break;
        }
        case Style::digit: {
            // The number the name ends in (else its last character), as large as the sprite
            // allows.
            size_t start = e.name.size();
            while (start > 0 && std::isdigit(static_cast<unsigned char>(e.name[start - 1])))
                --start;
            // With no trailing digits it steps back one character; the start > 0 test keeps an
            // empty name from wrapping below zero.
            if (start == e.name.size() && start > 0) --start;
            const std::string text = e.name.substr(start);
            const int span = std::max(1, static_cast<int>(text.size()) * 4 - 1);
            // Takes the largest whole scale that fits both ways: "12" spans 7 columns, so a 30 x
            // 20 sprite allows min(30 / 7, 20 / 5) = 4 and the text covers 28 x 20 px.
            const int scale = std::max(1, std::min(w / span, h / 5));
            const int left = (w - span * scale) / 2, top = (h - 5 * scale) / 2;
            for (size_t i = 0; i < text.size(); ++i) {
                const auto glyph = Font().find(text[i]);
                if (glyph == Font().end()) continue;
                const int x0 = left + static_cast<int>(i) * 4 * scale;
                for (int row = 0; row < 5; ++row)
                    for (int bit = 0; bit < 3; ++bit)
                        if (glyph->second[row] & (4 >> bit))
                            c.Rect(x0 + bit * scale, top + row * scale, scale, scale,
                                   Rgba(255, 244, 210));
            }
            break;
        }
        // Needs e.picture to point to a picture, which the other styles do not read.
        case Style::picture: {
            // Stretched over the sprite, nearest pixel; clear pixels leave the sheet clear.
            const atlasgen::Picture& p = *e.picture;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Multiplying before dividing spreads the source evenly: 8 columns over 24 px
                    // repeat each one three times, and x = 23 gives 184 / 24 = 7, the last column.
                    // As x stays below w, the index stays below p.width.
                    const Color32 colour = p.At(x * p.width / w, y * p.height / h);
                    if (colour.a > 0) c.Set(x, y, colour);
                }
            break;
        }
        // Still takes up room on the sheet and gets an index entry, but nothing is painted.
        case Style::blank:
            break;
    }
}

// Reads the positions Pack has stored, so it must run after it. Entries appear in list order, not
// in packing order.
std::string IndexJson(const std::string& texture, const std::vector<Entry>& entries) {
    // Names hold only letters, digits and '_', so they need no escaping.
    std::string out = "{\"texture\": \"" + texture + "\",\n \"sprites\": [\n";
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        out += "  {\"name\": \"" + e.name + "\", \"rect\": [" + std::to_string(e.x) + ", " +
               std::to_string(e.y) + ", " + std::to_string(e.width) + ", " +
               std::to_string(e.height) + "]}";
        // JSON allows no comma after the last element, so only the entries before it get one.
        out += i + 1 < entries.size() ? ",\n" : "\n";
    }
    out += " ]}\n";
    return out;
}

// Writes through a temporary file, and not at all when the bytes are already there.
bool WriteIfChanged(const fs::path& file, std::string_view bytes) {
    // True also covers the case where the file already held these bytes, so callers cannot tell a
    // write from a skip.
    if (engine::Files::WriteAtomicIfChanged(file, bytes)) return true;
    std::fprintf(stderr, "%s: cannot write\n", file.string().c_str());
    return false;
}

bool BuildAtlas(const fs::path& lists, const fs::path& outFolder, const std::string& atlas) {
    const fs::path file = lists / (atlas + ".txt");
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read\n", file.string().c_str());
        return false;
    }
    std::string error;
    auto list = atlasgen::ReadSpriteList(in, file.string(), error);
    if (!list) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    std::vector<Entry>* entries = &list->entries;
    // Stops here because an empty list would still produce a tiny sheet made of nothing but
    // padding.
    if (entries->empty()) {
        std::fprintf(stderr, "%s: no sprites listed\n", file.string().c_str());
        return false;
    }
    // The order is fixed: Pack needs the width, the texture needs the height Pack returns, and
    // Draw needs the positions Pack stores in the entries.
    const int width = SheetWidth(*entries);
    const int height = Pack(*entries, width);
    Texture sheet(width, height);
    for (const Entry& e : *entries)
        Draw(sheet, e);
    // Nothing has been written up to this point, so a bad list or a failed encoding leaves the
    // earlier output files as they were.
    const auto png = sheet.EncodePng();
    if (!png) {
        std::fprintf(stderr, "%s: the sheet does not encode as PNG\n", atlas.c_str());
        return false;
    }
    const std::string texture = atlas + ".png";
    // The && writes the index only after the image has succeeded, so a failed image write leaves
    // the old index in place.
    return WriteIfChanged(outFolder / texture, std::string(png->begin(), png->end())) &&
           WriteIfChanged(outFolder / (atlas + ".json"), IndexJson(texture, *entries));
}

}  // namespace

int main(int argc, char** argv) {
    // The program name, two folders and at least one atlas name make four. Wrong usage exits with
    // 2, which sets it apart from a failed build's 1.
    if (argc < 4) {
        std::fprintf(stderr, "usage: atlasgen <lists folder> <atlas folder> <atlas name>...\n");
        return 2;
    }
    const fs::path lists = argv[1];
    const fs::path outFolder = argv[2];
    std::error_code ec;
    // An existing folder is not an error here. The error_code form reports a failure through ec
    // instead of throwing.
    fs::create_directories(outFolder, ec);
    if (ec) {
        std::fprintf(stderr, "%s: %s\n", outFolder.string().c_str(), ec.message().c_str());
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        // Stops at the first atlas that fails: those before it on the command line are already
        // written, and those after it are not tried.
        if (!BuildAtlas(lists, outFolder, argv[i])) return 1;
    }
    return 0;
}
