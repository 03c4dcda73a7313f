#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/RasterizerCommon.h"
#include "engine/render/RenderWorkers.h"
#include "engine/render/Texture.h"

// Quads drawn at once or recorded into a batch, and a batch drawn in bands of rows over the
// render workers.
namespace engine {

namespace {

using rasterizer::BoxOf;
using rasterizer::CeilSafe;
using rasterizer::ExtendBounds;
using rasterizer::FillPixels;
using rasterizer::FloorSafe;
using rasterizer::Pack;
using rasterizer::TexelBox;

}  // namespace

void Rasterizer::DrawQuad(const QuadParams& quad) {
    if (batching_) return Record(quad);
    Flush();
    Scratch& s = scratch_[0];
    s.lineSetCount = 0, s.nextLineSet = 0;  // textures may have changed since the last quad
    s.bandLo = 0, s.bandHi = 1 << 30;
    s.colLo = 0, s.colHi = 1 << 30;
    out_ = target_.Pixels();
    if (clips_) {
        s.clips = *clips_;
    } else {
        s.clips = {};
    }
    DrawNow(quad, s);
}

void Rasterizer::BeginBatch() {
    EndBatch();
    batching_ = true;
}

void Rasterizer::Record(const QuadParams& quad) {
    const size_t clipCount = clips_ ? clips_->size() : 0;
    size_t clipFirst = clipPool_.size();
    // Clips change rarely between quads: share the last copy when it is the same.
    if (!queue_.empty() && queue_.back().clipCount == clipCount &&
        (clipCount == 0 || std::memcmp(clipPool_.data() + queue_.back().clipFirst, clips_->data(),
                                       clipCount * sizeof(ClipQuad)) == 0)) {
        clipFirst = queue_.back().clipFirst;
    } else if (clipCount > 0) {
        clipPool_.insert(clipPool_.end(), clips_->begin(), clips_->end());
    }
    int colLo, colHi, rowLo, rowHi;
    if (!FrameBox(quad, {clipPool_.data() + clipFirst, clipCount}, colLo, colHi, rowLo, rowHi))
        return;
    const int64_t area = static_cast<int64_t>(colHi - colLo) * (rowHi - rowLo);
    queue_.push_back({quad, clipFirst, clipCount, colLo, colHi, rowLo, rowHi, area, 0, 0});
    if (clipCount == 0) {
        OpaqueRows(queue_.back());
        if (!TrimClear(queue_.back())) queue_.pop_back();
    }
}

const Rasterizer::ClearMargins* Rasterizer::MarginsOf(const Texture& texture,
                                                      const std::array<int, 4>& box) {
    for (ClearMargins& known : clearMargins_) {
        if (known.texture == &texture && known.stamp == texture.Stamp() && known.box == box) {
            known.used = endedBatches_;
            return &known;
        }
    }
    const int x0 = box[0], y0 = box[1], x1 = box[2], y1 = box[3];
    constexpr int64_t MAX_SCAN = 1 << 18;
    if (static_cast<int64_t>(x1 - x0 + 1) * (y1 - y0 + 1) > MAX_SCAN) return nullptr;
    std::array<int, 4> inner{x1 + 1, y1 + 1, x0 - 1, y0 - 1};
    for (int y = y0; y <= y1; ++y) {
        const Color32* row = texture.Pixels() + static_cast<size_t>(y) * texture.Width();
        int lo = x0;
        while (lo <= x1 && row[lo].a == 0)
            ++lo;
        if (lo > x1) continue;
        int hi = x1;
        while (row[hi].a == 0)
            --hi;
        inner = {std::min(inner[0], lo), std::min(inner[1], y), std::max(inner[2], hi), y};
    }
    const bool empty = inner[2] < inner[0];
    // A changed texture's entry is replaced, so a texture drawn into every frame keeps one.
    for (ClearMargins& known : clearMargins_) {
        if (known.texture == &texture && known.box == box) {
            known = {&texture, texture.Stamp(), box, inner, empty, endedBatches_};
            return &known;
        }
    }
    clearMargins_.push_back({&texture, texture.Stamp(), box, inner, empty, endedBatches_});
    return &clearMargins_.back();
}

bool Rasterizer::TrimClear(Queued& q) {
    // Worth looking at only for big quads: the look costs about a pixel per column and row.
    constexpr int64_t MIN_AREA = 1 << 14;
    const QuadParams& quad = q.quad;
    const Texture* tex = quad.texture;
    if (!tex || q.area < MIN_AREA || tex->Width() <= 0 || tex->Height() <= 0) return true;
    const TexelBox box = BoxOf(*tex, quad.source);
    const ClearMargins* margins = MarginsOf(*tex, {box.x0, box.y0, box.x1, box.y1});
    if (!margins || (!margins->empty && margins->inner == margins->box)) return true;
    // Where each column and row of the quad reads, exactly as it is drawn; a clear texel
    // leaves its pixel as it was.
    int colLo, colHi, rowLo, rowHi;
    if (!PixelMap(quad, texelColumns_, texelRows_, colLo, colHi, rowLo, rowHi)) return true;
    if (margins->empty) return false;
    // The first and last pixel whose texel lies in [lo, hi], along changes ending at `end`.
    const auto inside = [](const std::vector<std::pair<int, int>>& changes, int end, int lo, int hi,
                           int& first, int& last) {
        first = end, last = end;
        for (size_t i = 0; i < changes.size(); ++i) {
            if (changes[i].second < lo || changes[i].second > hi) continue;
            if (first == end) first = changes[i].first;
            last = i + 1 < changes.size() ? changes[i + 1].first : end;
        }
        return first < last;
    };
    const std::array<int, 4>& in = margins->inner;
    int c0, c1, r0, r1;
    if (!inside(texelColumns_, colHi, in[0], in[2], c0, c1) ||
        !inside(texelRows_, rowHi, in[1], in[3], r0, r1))
        return false;
    q.colLo = std::max(q.colLo, c0), q.colHi = std::min(q.colHi, c1);
    q.rowLo = std::max(q.rowLo, r0), q.rowHi = std::min(q.rowHi, r1);
    if (q.colLo >= q.colHi || q.rowLo >= q.rowHi) return false;
    q.area = static_cast<int64_t>(q.colHi - q.colLo) * (q.rowHi - q.rowLo);
    return true;
}

void Rasterizer::OpaqueRows(Queued& q) {
    const QuadParams& quad = q.quad;
    const Affine2D& m = quad.localToFrame;
    if (m.b != 0.0f || m.c != 0.0f || quad.radial || quad.repeat) return;
    if (std::lround(Mathf::Clamp01(quad.tint.a) * 255.0f) != 255) return;
    // Colour-only shaders keep alpha; any other image shader or blend may not.
    if (const Shader* shader = quad.shader) {
        if (shader->Blend() != BlendMode::Alpha) return;
        if (shader->Pixel() && quad.material && !shader->IsColourOnly()) return;
    }
    float x0, y0, x1, y1;
    ExtendBounds(m, quad.local, x0, y0, x1, y1);
    // Whole pixels inside the quad, so their centres are inside by half a pixel.
    if (!(x0 <= 0.0f && x1 >= static_cast<float>(target_.Width()))) return;
    const int lo = std::max(0, CeilSafe(y0)), hi = std::min(target_.Height(), FloorSafe(y1));
    if (lo >= hi) return;
    if (const Texture* tex = quad.texture) {
        if (tex->filter != FilterMode::Point || tex->Width() <= 0 || tex->Height() <= 0) return;
        const TexelBox box = BoxOf(*tex, quad.source);
        // Known answers of this batch first; a big box is not worth the scan.
        for (const OpaqueBox& known : opaqueBoxes_) {
            if (known.texture == tex && known.box == std::array{box.x0, box.y0, box.x1, box.y1}) {
                if (!known.opaque) return;
                q.opaqueLo = lo, q.opaqueHi = hi;
                return;
            }
        }
        constexpr int64_t MAX_SCAN = 1 << 18;
        if (static_cast<int64_t>(box.x1 - box.x0 + 1) * (box.y1 - box.y0 + 1) > MAX_SCAN) return;
        bool opaque = true;
        for (int y = box.y0; y <= box.y1 && opaque; ++y) {
            const Color32* row = tex->Pixels() + static_cast<size_t>(y) * tex->Width();
            for (int x = box.x0; x <= box.x1; ++x)
                opaque &= row[x].a == 255;
        }
        opaqueBoxes_.push_back({tex, {box.x0, box.y0, box.x1, box.y1}, opaque});
        if (!opaque) return;
    }
    q.opaqueLo = lo, q.opaqueHi = hi;
}

void Rasterizer::ClearFirst(Color32 color) {
    clear_ = color;
}

void Rasterizer::Flush() {
    if (!clear_ || batching_) return;
    target_.Fill(*clear_);
    clear_.reset();
}

namespace {

// Tiles of the target compared between batches: small enough that a moving sprite dirties
// little around it, large enough that their bookkeeping stays far below their drawing.
constexpr int TILE = 64;

bool damageOn = true;

// Batches a texture's clear margins are kept for unused, so a texture drawn every frame keeps
// them across the frame's few batches.
constexpr uint64_t MARGINS_KEPT = 8;

uint64_t Bits(float a, float b) {
    uint32_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return static_cast<uint64_t>(x) << 32 | y;
}

uint64_t Bits(const void* p) {
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p));
}

// A running hash of 64-bit words, order-sensitive; Finish mixes every bit into every other.
struct Hasher {
    uint64_t h;
    void Add(uint64_t v) {
        h = (h ^ v) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 32;
    }
    uint64_t Finish() const {
        uint64_t x = h;
        x ^= x >> 30;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 27;
        x *= 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }
};

void AddAffine(Hasher& h, const Affine2D& m) {
    h.Add(Bits(m.a, m.b));
    h.Add(Bits(m.c, m.d));
    h.Add(Bits(m.tx, m.ty));
}

void AddRect(Hasher& h, const Rect& r) {
    h.Add(Bits(r.x, r.y));
    h.Add(Bits(r.width, r.height));
}

void AddColor(Hasher& h, const Color& c) {
    h.Add(Bits(c.r, c.g));
    h.Add(Bits(c.b, c.a));
}

// Of changes (where, what) sorted by where, the first starting at or before `at`, which must not
// come before the first.
const std::pair<int, int>* ChangeAtOrBefore(const std::vector<std::pair<int, int>>& changes,
                                            int at) {
    return std::upper_bound(changes.data(), changes.data() + changes.size(), at,
                            [](int x, const std::pair<int, int>& p) { return x < p.first; }) -
           1;
}

}  // namespace

namespace rasterizer {

bool UsesDamage() {
    return damageOn;
}

void UseDamage(bool on) {
    damageOn = on;
}

}  // namespace rasterizer

uint64_t Rasterizer::HashOf(const Queued& q, bool placed, bool& always) {
    const QuadParams& quad = q.quad;
    if (q.clipFirst != clipHashFirst_ || q.clipCount == 0) {
        Hasher c{q.clipCount};
        for (size_t k = 0; k < q.clipCount; ++k)
            AddAffine(c, clipPool_[q.clipFirst + k].frameToUnit);
        clipHash_ = c.Finish();
        clipHashFirst_ = q.clipCount == 0 ? SIZE_MAX : q.clipFirst;
    }
    Hasher h{clipHash_};
    if (placed) {
        AddAffine(h, quad.localToFrame);
        AddRect(h, quad.local);
    } else {
        h.Add(1);
        // The texel box: PixelMap's texel indices are clamped to it.
        if (const Texture* t = quad.texture) {
            const rasterizer::TexelBox box = BoxOf(*t, quad.source);
            h.Add(static_cast<uint64_t>(static_cast<uint32_t>(box.x0)) << 32 |
                  static_cast<uint32_t>(box.y0));
            h.Add(static_cast<uint64_t>(static_cast<uint32_t>(box.x1)) << 32 |
                  static_cast<uint32_t>(box.y1));
        }
    }
    if (const Texture* t = quad.texture) {
        h.Add(Bits(t));
        h.Add(t->Stamp());
        h.Add(static_cast<uint64_t>(static_cast<uint32_t>(t->Width())) << 32 |
              static_cast<uint32_t>(t->Height()));
        h.Add(static_cast<uint64_t>(t->filter));
    } else {
        h.Add(0);
    }
    if (placed) AddRect(h, quad.source);
    AddColor(h, quad.tint);
    h.Add(Bits(quad.material));
    if (const Shader* shader = quad.shader) {
        h.Add(Bits(shader));
        h.Add(Bits(reinterpret_cast<const void*>(shader->Pixel())));
        h.Add(static_cast<uint64_t>(shader->Blend()) << 1 | (shader->IsColourOnly() ? 1 : 0));
        // Other image shaders read the material's values (they have no stamp) or may read
        // anything else: their quads are drawn every time.
        if (shader->Pixel() && quad.material && !shader->IsColourOnly()) always = true;
    } else {
        h.Add(0);
    }
    AddRect(h, quad.materialRect);
    h.Add(Bits(quad.fillAmount, 0.0f));
    h.Add(static_cast<uint64_t>(static_cast<uint32_t>(quad.fillOrigin)) << 3 |
          (quad.repeat ? 4u : 0u) | (quad.radial ? 2u : 0u) | (quad.fillClockwise ? 1u : 0u));
    return h.Finish();
}

const Rasterizer::TexelRuns* Rasterizer::RunsOf(const Texture& texture,
                                                const std::array<int, 6>& key) {
    for (TexelRuns& known : texelRuns_) {
        if (known.texture == &texture && known.stamp == texture.Stamp() && known.key == key) {
            known.used = batches_;
            return &known;
        }
    }
    const int x0 = key[0], x1 = key[2], y0 = key[4], y1 = key[5];
    const int w = x1 - x0 + 1;
    constexpr int64_t MAX_SCAN = 1 << 18;
    if (static_cast<int64_t>(w) * (y1 - y0 + 1) > MAX_SCAN) return nullptr;
    TexelRuns runs{&texture, texture.Stamp(), key, std::vector<int>(static_cast<size_t>(w), 0),
                   batches_};
    std::vector<uint8_t>& differs = runsScratch_;
    differs.assign(static_cast<size_t>(w), 0);
    for (int y = y0; y <= y1; ++y) {
        const Color32* row = texture.Pixels() + static_cast<size_t>(y) * texture.Width() + x0;
        for (int x = 1; x < w; ++x)
            differs[static_cast<size_t>(x)] |= row[x] == row[x - 1] ? 0 : 1;
    }
    for (int x = 1; x < w; ++x) {
        runs.columns[static_cast<size_t>(x)] =
            differs[static_cast<size_t>(x)] ? x : runs.columns[static_cast<size_t>(x) - 1];
    }
    texelRuns_.push_back(std::move(runs));
    return &texelRuns_.back();
}

bool Rasterizer::FindDamage(Color32 clear, bool usable) {
    ++batches_;
    // Runs of textures no longer drawn (or changed since) go.
    std::erase_if(texelRuns_, [&](const TexelRuns& r) { return r.used + 1 < batches_; });
    const int width = target_.Width(), height = target_.Height();
    tileCols_ = (width + TILE - 1) / TILE, tileRows_ = (height + TILE - 1) / TILE;
    const size_t tiles = static_cast<size_t>(tileCols_) * tileRows_;
    Hasher start{Pack(clear)};
    start.Add(static_cast<uint64_t>(static_cast<uint32_t>(width)) << 32 |
              static_cast<uint32_t>(height));
    tileHashes_.assign(tiles, start.Finish());
    tileAlways_.assign(tiles, 0);
    clipHashFirst_ = SIZE_MAX;
    const auto combine = [](uint64_t h, uint64_t v) {
        h = (h ^ v) * 0x9E3779B97F4A7C15ull;
        return h ^ (h >> 32);
    };
    // What each quad adds to its tiles depends on nothing but its fields, its clips, its
    // texture's content and the target's size: a quad of the last batch drawn alike again adds
    // the same, without working it out.
    if (quadTiles_.width != width || quadTiles_.height != height) {
        quadTiles_.byKey.clear();
        quadTiles_.values.clear();
        quadTiles_.width = width, quadTiles_.height = height;
    }
    QuadTiles& last = quadTiles_;
    QuadTiles& next = quadTilesNext_;
    next.byKey.clear();
    next.values.clear();
    const auto add = [&](uint32_t tile, uint64_t v, bool always) {
        uint64_t& t = tileHashes_[tile];
        t = (t ^ v) * 0xD6E8FEB86659FD93ull;
        t ^= t >> 29;
        tileAlways_[tile] |= always ? 1 : 0;
    };
    for (const Queued& q : queue_) {
        bool always = false;
        const uint64_t key = HashOf(q, true, always);
        if (const auto known = last.byKey.find(key); known != last.byKey.end()) {
            const QuadTiles::Span& span = known->second;
            const auto first = last.values.begin() + static_cast<ptrdiff_t>(span.first);
            const auto end = first + static_cast<ptrdiff_t>(span.count);
            next.byKey.try_emplace(key,
                                   QuadTiles::Span{next.values.size(), span.count, span.always});
            next.values.insert(next.values.end(), first, end);
            for (auto it = first; it != end; ++it)
                add(it->first, it->second, span.always);
            continue;
        }
        const size_t valuesFirst = next.values.size();
        always = false;
        // A quad that moves by less than a texel mostly shows the same texels in the same
        // pixels: such quads hash what each tile shows of them, not their place.
        int colLo = q.colLo, colHi = q.colHi, rowLo = q.rowLo, rowHi = q.rowHi;
        const bool mapped = q.clipCount == 0 &&
                            PixelMap(q.quad, texelColumns_, texelRows_, colLo, colHi, rowLo, rowHi);
        if (mapped) {
            // The queued box leaves out what draws nothing.
            colLo = std::max(colLo, q.colLo), colHi = std::min(colHi, q.colHi);
            rowLo = std::max(rowLo, q.rowLo), rowHi = std::min(rowHi, q.rowHi);
        }
        const uint64_t qh = HashOf(q, !mapped, always);
        const int c0 = colLo / TILE, c1 = (colHi - 1) / TILE;
        const int r0 = rowLo / TILE, r1 = (rowHi - 1) / TILE;
        const Texture* texture = q.quad.texture;
        TexelBox box{0, 0, 0, 0};
        if (mapped && texture) box = BoxOf(*texture, q.quad.source);
        for (int r = r0; r <= r1; ++r) {
            const size_t row = static_cast<size_t>(r) * tileCols_;
            uint64_t rh = qh;
            const int* columns = nullptr;
            if (mapped) {
                // The drawn rows of this row of tiles and where the texel rows they show change.
                const int lo = std::max(rowLo, r * TILE), hi = std::min(rowHi, r * TILE + TILE);
                int texLo = INT32_MAX, texHi = INT32_MIN;
                rh = combine(rh, static_cast<uint64_t>(lo) << 32 | static_cast<uint32_t>(hi));
                const auto end = texelRows_.data() + texelRows_.size();
                for (auto it = ChangeAtOrBefore(texelRows_, lo); it != end && it->first < hi;
                     ++it) {
                    const int y = std::max(it->first, lo);
                    rh = combine(
                        rh, static_cast<uint64_t>(y) << 32 | static_cast<uint32_t>(it->second));
                    texLo = std::min(texLo, it->second), texHi = std::max(texHi, it->second);
                }
                if (texture && colHi - colLo >= 4 * TILE) {
                    const TexelRuns* runs =
                        RunsOf(*texture, {box.x0, box.y0, box.x1, box.y1, texLo, texHi});
                    if (runs) columns = runs->columns.data();
                }
            }
            for (int c = c0; c <= c1; ++c) {
                uint64_t v = rh;
                if (mapped) {
                    // The drawn columns of the tile and where the texels they show change.
                    const int lo = std::max(colLo, c * TILE), hi = std::min(colHi, c * TILE + TILE);
                    v = combine(v, static_cast<uint64_t>(lo) << 32 | static_cast<uint32_t>(hi));
                    // From the change at or before the tile's first column.
                    const auto end = texelColumns_.data() + texelColumns_.size();
                    int last = INT32_MIN;
                    for (auto it = ChangeAtOrBefore(texelColumns_, lo); it != end && it->first < hi;
                         ++it) {
                        int t = it->second;
                        if (columns) t = columns[t - box.x0];
                        if (t == last) continue;
                        last = t;
                        const int x = std::max(it->first, lo);
                        v = combine(v, static_cast<uint64_t>(x) << 32 | static_cast<uint32_t>(t));
                    }
                }
                const uint32_t tile = static_cast<uint32_t>(row + c);
                add(tile, v, always);
                next.values.emplace_back(tile, v);
            }
        }
        next.byKey.try_emplace(
            key, QuadTiles::Span{valuesFirst, next.values.size() - valuesFirst, always});
    }
    std::swap(quadTiles_.byKey, quadTilesNext_.byKey);
    std::swap(quadTiles_.values, quadTilesNext_.values);
    usable = usable && kept_.valid && kept_.stamp == target_.Stamp() && kept_.width == width &&
             kept_.height == height && kept_.tiles.size() == tiles;
    dirty_.assign(tiles, 1);
    size_t dirtyCount = tiles;
    if (usable) {
        dirtyCount = 0;
        for (size_t t = 0; t < tiles; ++t) {
            dirty_[t] = tileHashes_[t] != kept_.tiles[t] || tileAlways_[t] || kept_.always[t];
            dirtyCount += dirty_[t];
        }
    }
    kept_.tiles.swap(tileHashes_);
    kept_.always.swap(tileAlways_);
    kept_.width = width, kept_.height = height;
    return dirtyCount < tiles;
}

int Rasterizer::SplitDirtyBands(int maxThreads) {
    bands_.clear();
    const int width = target_.Width(), height = target_.Height();
    // Each row of tiles lists the quads that meet one of its dirty tiles, in order.
    rowQuadStart_.assign(static_cast<size_t>(tileRows_) + 1, 0);
    rowQuads_.clear();
    for (int r = 0; r < tileRows_; ++r) {
        rowQuadStart_[static_cast<size_t>(r)] = static_cast<uint32_t>(rowQuads_.size());
        const uint8_t* dirty = dirty_.data() + static_cast<size_t>(r) * tileCols_;
        if (std::find(dirty, dirty + tileCols_, 1) == dirty + tileCols_) continue;
        const int lo = r * TILE, hi = std::min(height, lo + TILE);
        for (size_t k = 0; k < queue_.size(); ++k) {
            const Queued& q = queue_[k];
            if (q.rowHi <= lo || q.rowLo >= hi) continue;
            const int c0 = q.colLo / TILE, c1 = (q.colHi - 1) / TILE;
            if (std::find(dirty + c0, dirty + c1 + 1, 1) != dirty + c1 + 1)
                rowQuads_.push_back(static_cast<uint32_t>(k));
        }
    }
    rowQuadStart_[static_cast<size_t>(tileRows_)] = static_cast<uint32_t>(rowQuads_.size());
    // A band per run of dirty tiles in a row of tiles, however long: each row of a quad costs a
    // setting up besides its pixels, so rows cut into short pieces cost several times more per
    // pixel. Its cost is the pixels it clears (a quarter each) and those of its quads inside it.
    constexpr int64_t CLEAR_SHARE = 4;
    int64_t total = 0;
    for (int r = 0; r < tileRows_; ++r) {
        const uint8_t* dirty = dirty_.data() + static_cast<size_t>(r) * tileCols_;
        const int lo = r * TILE, hi = std::min(height, lo + TILE);
        for (int c = 0; c < tileCols_;) {
            if (!dirty[c]) {
                ++c;
                continue;
            }
            int end = c;
            while (end < tileCols_ && dirty[end])
                ++end;
            Band band{lo, hi, 0, c * TILE, std::min(width, end * TILE), r};
            int64_t cost = static_cast<int64_t>(band.colHi - band.colLo) * (hi - lo) / CLEAR_SHARE;
            for (uint32_t i = rowQuadStart_[static_cast<size_t>(r)];
                 i < rowQuadStart_[static_cast<size_t>(r) + 1]; ++i) {
                const Queued& q = queue_[rowQuads_[i]];
                const int64_t w = std::min(q.colHi, band.colHi) - std::max(q.colLo, band.colLo);
                const int64_t h = std::min(q.rowHi, hi) - std::max(q.rowLo, lo);
                if (w > 0 && h > 0) cost += w * h;
            }
            band.cost = cost;
            total += cost;
            bands_.push_back(band);
            c = end;
        }
    }
    // A thread per PIXELS_PER_THREAD of guessed cost: the level's frame (about 100 dirty tiles)
    // draws on 4. Each thread reads the textures and rows of its bands into its own cache, so
    // the processor time grows with the threads: on that frame 1 thread took about 1.2 ms of
    // it, 3 or 4 about 1.5-1.7 ms in half the wall time, and the 7 that counting the cost twice
    // gave about 1.9 ms for a tenth less wall time.
    const int threads = std::clamp(RenderWorkers::ThreadsFor(total), 1, std::max(1, maxThreads));
    if (threads > 1) {
        // Long bands are cut across their rows, which costs little, so the threads end about
        // together.
        constexpr int64_t BANDS_PER_THREAD = 3;
        constexpr int MIN_ROWS = 16;
        const int64_t share = std::max<int64_t>(1, total / (threads * BANDS_PER_THREAD));
        const size_t whole = bands_.size();
        for (size_t b = 0; b < whole; ++b) {
            const Band band = bands_[b];
            const int rows = band.hi - band.lo;
            const int pieces = static_cast<int>(
                std::min<int64_t>((band.cost + share - 1) / share, rows / MIN_ROWS));
            if (pieces <= 1) continue;
            for (int p = 0; p < pieces; ++p) {
                Band piece = band;
                piece.lo = band.lo + rows * p / pieces;
                piece.hi = band.lo + rows * (p + 1) / pieces;
                piece.cost = band.cost * (piece.hi - piece.lo) / rows;
                if (p == 0) {
                    bands_[b] = piece;
                } else {
                    bands_.push_back(piece);
                }
            }
        }
    }
    std::stable_sort(bands_.begin(), bands_.end(),
                     [](const Band& x, const Band& y) { return x.cost > y.cost; });
    return std::min(threads, std::max(1, static_cast<int>(bands_.size())));
}

void Rasterizer::DrawBand(const Band& band, Scratch& s, const std::optional<Color32>& clear) {
    s.bandLo = band.lo, s.bandHi = band.hi;
    s.colLo = band.colLo, s.colHi = band.colHi;
    const int width = target_.Width();
    const uint32_t* list = nullptr;
    size_t count = queue_.size();
    if (band.tileRow >= 0) {
        const uint32_t first = rowQuadStart_[static_cast<size_t>(band.tileRow)];
        list = rowQuads_.data() + first;
        count = rowQuadStart_[static_cast<size_t>(band.tileRow) + 1] - first;
    }
    const auto at = [&](size_t k) -> const Queued& { return queue_[list ? list[k] : k]; };
    // What lies under the last quad that covers the band's rows opaquely is not drawn.
    size_t first = count;
    while (first > 0 && !(at(first - 1).opaqueLo <= band.lo && at(first - 1).opaqueHi >= band.hi))
        --first;
    if (first > 0) {
        --first;
    } else if (clear) {
        const int colLo = std::max(0, band.colLo), colHi = std::min(width, band.colHi);
        if (colLo == 0 && colHi == width) {
            rasterizer::Fill(out_ + static_cast<size_t>(s.bandLo) * width,
                             static_cast<size_t>(s.bandHi - s.bandLo) * width, *clear);
        } else {
            for (int row = s.bandLo; row < s.bandHi; ++row)
                rasterizer::Fill(out_ + static_cast<size_t>(row) * width + colLo,
                                 static_cast<size_t>(colHi - colLo), *clear);
        }
    }
    for (size_t k = first; k < count; ++k) {
        const Queued& q = at(k);
        if (q.rowHi <= band.lo || q.rowLo >= band.hi) continue;
        if (q.colHi <= band.colLo || q.colLo >= band.colHi) continue;
        // Only the quad's queued box: it may leave out pixels that would show clear texels.
        s.bandLo = std::max(band.lo, q.rowLo), s.bandHi = std::min(band.hi, q.rowHi);
        s.colLo = std::max(band.colLo, q.colLo), s.colHi = std::min(band.colHi, q.colHi);
        s.clips = {clipPool_.data() + q.clipFirst, q.clipCount};
        DrawNow(q.quad, s);
    }
}

void Rasterizer::EndBatch() {
    if (!batching_) return;
    batching_ = false;
    // Rows of about 256 KiB: a band and the textures drawn into it stay in the core's cache.
    const int width = std::max(1, target_.Width());
    const int bandRows = std::clamp(65536 / width, 8, 256);
    const std::optional<Color32> clear = clear_;
    clear_.reset();
    // Only a batch that begins with the clear draws every pixel it leaves, so only such a
    // batch can be compared with the last one.
    const bool damage =
        rasterizer::UsesDamage() && clear && target_.Width() > 0 && target_.Height() > 0;
    const bool partial = damage && FindDamage(*clear, true);
    out_ = target_.Pixels();
    int threads = 1;
    if (partial) {
        threads = SplitDirtyBands(RenderWorkers::ThreadCount());
    } else {
        int rowEnd = clear ? target_.Height() : 0;
        int64_t area = clear ? static_cast<int64_t>(width) * target_.Height() : 0;
        for (const Queued& q : queue_) {
            rowEnd = std::max(rowEnd, q.rowHi);
            area += q.area;
        }
        threads = RenderWorkers::ThreadsFor(area);
        SplitBands(rowEnd, bandRows, threads, clear.has_value());
    }
    if (scratch_.size() < static_cast<size_t>(threads)) scratch_.resize(threads);
    for (Scratch& s : scratch_)
        s.lineSetCount = 0, s.nextLineSet = 0;
    const auto drawBand = [&](int index, int thread) {
        DrawBand(bands_[static_cast<size_t>(index)], scratch_[static_cast<size_t>(thread)], clear);
    };
    const int count = static_cast<int>(bands_.size());
    if (threads > 1) {
        RenderWorkers::Run(count, threads, drawBand);
    } else {
        for (int band = 0; band < count; ++band)
            drawBand(band, 0);
    }
    for (Scratch& s : scratch_) {
        s.bandLo = 0, s.bandHi = 1 << 30;
        s.colLo = 0, s.colHi = 1 << 30;
        s.lineSetCount = 0, s.nextLineSet = 0;
        s.clips = {};
    }
    kept_.valid = damage;
    kept_.stamp = target_.Stamp();
    queue_.clear();
    clipPool_.clear();
    opaqueBoxes_.clear();
    ++endedBatches_;
    std::erase_if(clearMargins_,
                  [&](const ClearMargins& m) { return m.used + MARGINS_KEPT < endedBatches_; });
}

void Rasterizer::SplitBands(int rowEnd, int maxRows, int threads, bool clear) {
    bands_.clear();
    if (rowEnd <= 0) return;
    if (threads <= 1) {
        for (int lo = 0; lo < rowEnd; lo += maxRows)
            bands_.push_back({lo, std::min(lo + maxRows, rowEnd), 0});
        return;
    }
    // A row's cost is guessed from the widths of the quads that may touch it, a clear counting
    // for a fraction of its width; bands of about equal guessed cost, a few per thread, are
    // claimed dearest first, so no thread is left with a heavy band at the end.
    constexpr int BANDS_PER_THREAD = 4;
    constexpr int64_t CLEAR_SHARE = 4;  // a clear costs about a quarter of a blend
    constexpr int64_t ROW_COST = 64;    // setting up a row, in pixels
    const int width = std::max(1, target_.Width());
    rowCosts_.assign(static_cast<size_t>(rowEnd) + 1, 0);
    for (const Queued& q : queue_) {
        const int lo = std::clamp(q.rowLo, 0, rowEnd), hi = std::clamp(q.rowHi, 0, rowEnd);
        if (lo >= hi) continue;
        const int64_t cost = q.area / (q.rowHi - q.rowLo) + ROW_COST;
        rowCosts_[static_cast<size_t>(lo)] += cost;
        rowCosts_[static_cast<size_t>(hi)] -= cost;
    }
    const int64_t base = clear ? width / CLEAR_SHARE : 0;
    int64_t running = 0, total = 0;
    for (int row = 0; row < rowEnd; ++row) {
        running += rowCosts_[static_cast<size_t>(row)];
        rowCosts_[static_cast<size_t>(row)] = running + base;
        total += running + base;
    }
    const int64_t target = std::max<int64_t>(1, total / (threads * BANDS_PER_THREAD));
    int64_t cost = 0;
    int lo = 0;
    for (int row = 0; row < rowEnd; ++row) {
        cost += rowCosts_[static_cast<size_t>(row)];
        if (cost >= target || row + 1 - lo >= maxRows || row + 1 == rowEnd) {
            bands_.push_back({lo, row + 1, cost});
            lo = row + 1, cost = 0;
        }
    }
    std::stable_sort(bands_.begin(), bands_.end(),
                     [](const Band& x, const Band& y) { return x.cost > y.cost; });
}

void Rasterizer::FillRect(Rect frameRect, Color color) {
    QuadParams q;
    q.local = frameRect;
    q.tint = color;
    DrawQuad(q);
}

void Rasterizer::DrawLine(Vector2 from, Vector2 to, float width, Color color) {
    const Vector2 d = to - from;
    const float length = d.Magnitude();
    if (length <= 0.0f || width <= 0.0f) return;
    const Vector2 dir = d / length;
    QuadParams q;
    q.localToFrame = {dir.x, dir.y, -dir.y, dir.x, from.x, from.y};
    q.local = {0.0f, -width * 0.5f, length, width};
    q.tint = color;
    DrawQuad(q);
}

}  // namespace engine
