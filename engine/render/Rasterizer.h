#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material;

// A region pixels must fall in: the pixel centre, mapped by `frameToUnit`, lands in [0, 1)^2.
struct ClipQuad {
    Affine2D frameToUnit;
};

// One side pair of a quad on the frame: a x + c y + t must lie in [0, 1); inv = 1 / a.
struct SpanBound {
    double a, c, t, inv;
    bool flat;  // a is 0: the row is wholly in or out
};

// One textured quad. Frame coordinates: x right, y down, pixel (c, r) covers [c, c+1) x [r, r+1).
struct QuadParams {
    Affine2D localToFrame;
    Rect local;                        // the quad in local space
    const Texture* texture = nullptr;  // null: plain white
    Rect source;                       // texels, y from the texture's top; v = 0 is its bottom
    bool repeat = false;               // texels outside the texture wrap around
    Color tint = Color::White();       // straight alpha, opacity included
    const Material* material = nullptr;
    const Shader* shader = nullptr;  // the material's; null: the plain look
    Rect materialRect;               // local rectangle across which the shader's uv runs 0..1
    bool radial = false;             // keep only a radial sweep of materialRect
    float fillAmount = 1.0f;
    int fillOrigin = 0;  // 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
};

namespace rasterizer {
// Whether a batch that begins with the clear draws again only the tiles of the target whose
// drawing changed since the last such batch (on by default). Off, every batch draws the whole
// target; the pixels are the same either way.
bool UsesDamage();
void UseDamage(bool on);
}  // namespace rasterizer

// Draws quads into an RGBA target (premultiplied "over", or the shader's blend), clipped by a
// stack of quads. Pixel art samples nearest-neighbour; Bilinear textures are filtered.
class Rasterizer {
  public:
    explicit Rasterizer(Texture& target) : target_(target), scratch_(1) {}

    void SetClips(const std::vector<ClipQuad>* clips) { clips_ = clips; }
    void DrawQuad(const QuadParams& quad);
    // Between BeginBatch and EndBatch, DrawQuad only records the quad and the clips in force;
    // EndBatch draws them all, in order, one band of rows at a time so the band stays in cache;
    // bands touch disjoint rows, so they are drawn on the RenderWorkers threads. The pixels equal
    // those of drawing each quad at once, on one thread. Textures, materials and shaders must
    // outlive EndBatch and stay unchanged until it returns.
    void BeginBatch();
    void EndBatch();
    // The target is filled with `color` before anything more is drawn: by the next batch, band
    // by band, leaving out rows that an opaque quad of the batch covers from edge to edge, or
    // by Flush.
    void ClearFirst(Color32 color);
    // Fills the target now if a clear is still due (outside a batch).
    void Flush();
    // Frame-coordinate helpers for immediate drawing.
    void FillRect(Rect frameRect, Color color);
    void DrawLine(Vector2 from, Vector2 to, float width, Color color);

  private:
    struct LineRun {
        int begin, end;
        bool copy;  // opaque texels; otherwise blended
    };
    // The drawn texel lines of unturned quads that look alike (one texture box, step, start,
    // length and tint), by texel row: repeated sprites and tiles share them within a batch.
    struct LineSet {
        const void* texels = nullptr;
        Shader::PixelFunction shade = nullptr;  // colour-only, so no material to tell apart
        std::array<int32_t, 9> key{};           // texel stride, box, step, tint, length n
        int n = 0;
        std::array<int32_t, 8> starts{};  // walk starts known to pick the same texels
        size_t startCount = 0;
        std::vector<uint32_t> pixels;            // one line of n per texel row of the box
        std::vector<std::vector<LineRun>> runs;  // per texel row; its runs that are not clear
        std::vector<uint8_t> ready;              // per texel row
    };
    // What one drawing thread changes while it draws: the shared queue, clips and textures are
    // only read while bands are drawn on several threads.
    struct Scratch {
        std::vector<SpanBound> bounds;  // of ForEachSpan
        std::vector<uint32_t> line;     // of DrawFast: one span's texels
        std::vector<LineRun> lineRuns;  // and its runs that are not clear
        std::vector<LineSet> lineSets;
        size_t lineSetCount = 0, nextLineSet = 0;  // valid sets; the one to replace next
        std::span<const ClipQuad> clips;           // those of the quad being drawn
        int bandLo = 0, bandHi = 1 << 30;          // rows drawn now
        int colLo = 0, colHi = 1 << 30;            // and columns
    };
    struct Queued {
        QuadParams quad;
        size_t clipFirst, clipCount;  // in clipPool_
        int colLo, colHi;             // columns the quad may touch
        int rowLo, rowHi;             // rows the quad may touch
        int64_t area;                 // pixels of its frame box
        int opaqueLo, opaqueHi;       // rows it covers opaquely across the whole target
    };
    struct Band {
        int lo, hi;    // rows
        int64_t cost;  // guessed
        int colLo = 0, colHi = 1 << 30;
        int tileRow = -1;  // drawn from that row of tiles' quads; -1: from the whole queue
    };
    // What the last batch that began with the clear left on the target.
    struct Kept {
        bool valid = false;
        uint64_t stamp = 0;  // the target's when that batch ended
        int width = 0, height = 0;
        std::vector<uint64_t> tiles;  // per tile: a hash of all that decides its pixels
        std::vector<uint8_t> always;  // per tile: drawn by a quad that must be drawn every time
    };
    struct OpaqueBox {
        const Texture* texture;
        std::array<int, 4> box;  // texels x0, y0, x1, y1 inclusive
        bool opaque;
    };

    void Record(const QuadParams& quad);
    // Hashes this batch's tiles into kept_ and marks in dirty_ those to draw; false when every
    // tile is to be drawn.
    bool FindDamage(Color32 clear, bool usable);
    // `placed`: with the quad's place and size (else PixelMap stands for them).
    uint64_t HashOf(const Queued& q, bool placed, bool& always);
    // Bands of the dirty tiles only, each limited to the columns of a run of them.
    int SplitDirtyBands(int maxThreads);
    void DrawBand(const Band& band, Scratch& s, const std::optional<Color32>& clear);
    // The rows [0, rowEnd) as bands of at most maxRows, in the order to draw them.
    void SplitBands(int rowEnd, int maxRows, int threads, bool clear);
    // Sets the rows of the target the quad covers edge to edge with opaque pixels, if any.
    void OpaqueRows(Queued& q);
    // Narrows the quad's columns and rows to those showing a texel that is not wholly clear,
    // where its texture's margins are clear; false when it shows none.
    bool TrimClear(Queued& q);
    void DrawNow(const QuadParams& quad, Scratch& s) const;
    // For an unturned quad without clips drawn by DrawFast, what it draws: the columns
    // [colLo, colHi) of every drawn row [rowLo, rowHi); the texel column and row (0 without a
    // texture) as pairs of the column (row) where it changes and the new one. False for other
    // quads.
    bool PixelMap(const QuadParams& quad, std::vector<std::pair<int, int>>& columns,
                  std::vector<std::pair<int, int>>& rows, int& colLo, int& colHi, int& rowLo,
                  int& rowHi) const;
    // Frame pixels the quad and its clips may touch: columns and rows, each [lo, hi).
    bool FrameBox(const QuadParams& quad, std::span<const ClipQuad> clips, int& colLo, int& colHi,
                  int& rowLo, int& rowHi) const;
    template <class PixelFn>
    void ForEachSpan(const QuadParams& quad, const Affine2D& unit, Scratch& s, PixelFn&& fn) const;
    // `shade`: a colour-only image shader applied to each tinted texel, or null.
    void DrawFast(const QuadParams& quad, const Affine2D& unit, Shader::PixelFunction shade,
                  Scratch& s) const;
    void DrawGeneric(const QuadParams& quad, const Affine2D& unit, Scratch& s) const;
    // The runs of a line's pixels that are opaque or partly clear; wholly clear ones are left out.
    static void FindRuns(const uint32_t* line, int n, std::vector<LineRun>& runs);
    static void DrawRuns(Color32* out, const uint32_t* line, const std::vector<LineRun>& runs,
                         int n);

    Texture& target_;
    Color32* out_ = nullptr;  // the target's pixels, taken on the caller's thread before drawing
    const std::vector<ClipQuad>* clips_ = nullptr;
    std::vector<Scratch> scratch_;  // one per drawing thread; [0] is the caller's
    bool batching_ = false;
    std::vector<Queued> queue_;
    std::vector<ClipQuad> clipPool_;
    std::vector<OpaqueBox> opaqueBoxes_;  // of this batch's textures
    std::optional<Color32> clear_;
    std::vector<Band> bands_;
    std::vector<int64_t> rowCosts_;
    Kept kept_;
    std::vector<uint64_t> tileHashes_;
    std::vector<uint8_t> tileAlways_;
    std::vector<uint8_t> dirty_;
    std::vector<std::pair<int, int>> texelColumns_, texelRows_;  // PixelMap's
    // Of a texture's content, its texel box and a range of its rows: each column of the box
    // numbered by the first of the run of columns equal on those rows it belongs to, so a
    // layer that slides under the screen by less than its runs of equal texels keeps its
    // tiles. Dropped when a batch did not use them.
    struct TexelRuns {
        const Texture* texture;
        uint64_t stamp;
        std::array<int, 6> key;  // box x0, y0, x1, y1; rows
        std::vector<int> columns;
        uint64_t used;
    };
    const TexelRuns* RunsOf(const Texture& texture, const std::array<int, 6>& key);
    // Of a texture's content and a texel box (x0, y0, x1, y1 inclusive), the box of its texels
    // that are not wholly clear. Dropped when a few batches did not use it.
    struct ClearMargins {
        const Texture* texture;
        uint64_t stamp;
        std::array<int, 4> box;
        std::array<int, 4> inner;
        bool empty;  // every texel is clear
        uint64_t used;
    };
    const ClearMargins* MarginsOf(const Texture& texture, const std::array<int, 4>& box);
    std::vector<ClearMargins> clearMargins_;
    uint64_t endedBatches_ = 0;
    std::vector<TexelRuns> texelRuns_;
    std::vector<uint8_t> runsScratch_;
    uint64_t batches_ = 0;
    int tileCols_ = 0, tileRows_ = 0;
    std::vector<uint32_t> rowQuadStart_, rowQuads_;  // per row of tiles, its quads in order
    size_t clipHashFirst_ = SIZE_MAX;                // the clip set hashed last
    // Of a batch's quads, by a hash of all they are drawn with: what each added to which tile.
    struct QuadTiles {
        struct Span {
            size_t first, count;  // in values
            bool always;
        };
        std::unordered_map<uint64_t, Span> byKey;
        std::vector<std::pair<uint32_t, uint64_t>> values;  // tile, value
        int width = -1, height = -1;                        // of the target
    };
    QuadTiles quadTiles_, quadTilesNext_;
    uint64_t clipHash_ = 0;
};

}  // namespace engine
