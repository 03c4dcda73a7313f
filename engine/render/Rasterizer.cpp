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
using rasterizer::TexelBox;

}  // namespace

void Rasterizer::DrawQuad(const QuadParams& quad) {
    if (batching_) return Record(quad);
    Flush();
    Scratch& s = scratch_[0];
    s.lineSetCount = 0, s.nextLineSet = 0;  // textures may have changed since the last quad
    s.bandLo = 0, s.bandHi = 1 << 30;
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
    queue_.push_back({quad, clipFirst, clipCount, rowLo, rowHi, area, 0, 0});
    if (clipCount == 0) OpaqueRows(queue_.back());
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

void Rasterizer::EndBatch() {
    if (!batching_) return;
    batching_ = false;
    // Rows of about 256 KiB: a band and the textures drawn into it stay in the core's cache.
    const int width = std::max(1, target_.Width());
    const int bandRows = std::clamp(65536 / width, 8, 256);
    const std::optional<Color32> clear = clear_;
    clear_.reset();
    int rowEnd = clear ? target_.Height() : 0;
    int64_t area = clear ? static_cast<int64_t>(width) * target_.Height() : 0;
    for (const Queued& q : queue_) {
        rowEnd = std::max(rowEnd, q.rowHi);
        area += q.area;
    }
    const int threads = RenderWorkers::ThreadsFor(area);
    if (scratch_.size() < static_cast<size_t>(threads)) scratch_.resize(threads);
    for (Scratch& s : scratch_)
        s.lineSetCount = 0, s.nextLineSet = 0;
    SplitBands(rowEnd, bandRows, threads, clear.has_value());
    const auto drawBand = [&](int index, int thread) {
        Scratch& s = scratch_[static_cast<size_t>(thread)];
        const Band& band = bands_[static_cast<size_t>(index)];
        s.bandLo = band.lo, s.bandHi = band.hi;
        // What lies under the last quad that covers the band's rows opaquely is not drawn.
        size_t first = queue_.size();
        while (first > 0 &&
               !(queue_[first - 1].opaqueLo <= s.bandLo && queue_[first - 1].opaqueHi >= s.bandHi))
            --first;
        if (first > 0) {
            --first;
        } else if (clear) {
            rasterizer::Fill(target_.Pixels() + static_cast<size_t>(s.bandLo) * width,
                             static_cast<size_t>(s.bandHi - s.bandLo) * width, *clear);
        }
        for (size_t k = first; k < queue_.size(); ++k) {
            const Queued& q = queue_[k];
            if (q.rowHi <= s.bandLo || q.rowLo >= s.bandHi) continue;
            s.clips = {clipPool_.data() + q.clipFirst, q.clipCount};
            DrawNow(q.quad, s);
        }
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
        s.lineSetCount = 0, s.nextLineSet = 0;
        s.clips = {};
    }
    queue_.clear();
    clipPool_.clear();
    opaqueBoxes_.clear();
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
