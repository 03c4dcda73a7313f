#include "engine/render/CullGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformChanges.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Side of a cell in the object's own units: a few tiles, so a screen spans a few dozen cells.
constexpr float CELL = 256.0f;
// A subtree spanning more cells than this is kept on a list of its own, tested one by one.
constexpr int64_t MAX_CELLS_FILED = 64;
// A query spanning more cells than this tests every child's bounds instead.
constexpr int64_t MAX_CELLS_ASKED = 4096;

struct Box {
    float x0 = std::numeric_limits<float>::infinity();
    float y0 = std::numeric_limits<float>::infinity();
    float x1 = -std::numeric_limits<float>::infinity();
    float y1 = -std::numeric_limits<float>::infinity();
    bool unbounded = false;

    void Add(Vector2 p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            unbounded = true;
            return;
        }
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    bool Empty() const { return !unbounded && !(x0 <= x1 && y0 <= y1); }
    bool Meets(const Rect& r) const {
        if (unbounded) return true;
        return x1 >= r.x && x0 <= r.XMax() && y1 >= r.y && y0 <= r.YMax();
    }
};

// The cells [cx0, cx1] x [cy0, cy1] a box or a query spans; false when it spans too many or
// lies beyond the cell numbers.
struct CellRange {
    int64_t cx0 = 0, cy0 = 0, cx1 = -1, cy1 = -1;
    int64_t Count() const { return (cx1 - cx0 + 1) * (cy1 - cy0 + 1); }
    bool operator==(const CellRange&) const = default;
};

bool RangeOf(float x0, float y0, float x1, float y1, int64_t limit, CellRange& out) {
    constexpr float LIMIT = 1.0e9f;
    if (!(std::fabs(x0) < LIMIT && std::fabs(y0) < LIMIT && std::fabs(x1) < LIMIT &&
          std::fabs(y1) < LIMIT))
        return false;
    out.cx0 = static_cast<int64_t>(std::floor(x0 / CELL));
    out.cy0 = static_cast<int64_t>(std::floor(y0 / CELL));
    out.cx1 = static_cast<int64_t>(std::floor(x1 / CELL));
    out.cy1 = static_cast<int64_t>(std::floor(y1 / CELL));
    return out.Count() <= limit;
}

// Where File puts a child of these bounds: nowhere, on the wide list, or in a range of cells.
struct Filing {
    int where = 0;  // 0 cells, 1 wide, 2 nowhere
    CellRange range;

    static Filing Of(const Box& b) {
        Filing f;
        if (b.Empty()) {
            f.where = 2;
        } else if (b.unbounded || !RangeOf(b.x0, b.y0, b.x1, b.y1, MAX_CELLS_FILED, f.range)) {
            f.where = 1;
            f.range = {};
        }
        return f;
    }
    bool operator==(const Filing&) const = default;
};

uint64_t CellKey(int64_t cx, int64_t cy) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
}

// Whether a component may draw outside its object's rectangle, by its dynamic type.
// A subtree's every component is asked each time it is filed again: the answers are kept in a
// small table by the type's address, where two types that share a slot take turns.
bool DrawsBeyondItsRect(const Component& c) {
    struct Known {
        const std::type_info* type = nullptr;
        bool beyond = false;
    };
    static std::array<Known, 64> known{};
    const std::type_info* type = &typeid(c);
    Known& slot =
        known[(reinterpret_cast<uintptr_t>(type) / alignof(std::type_info)) % known.size()];
    if (slot.type != type) slot = {type, dynamic_cast<const Text*>(&c) != nullptr};
    return slot.beyond;
}

// Adds to `box` what the subtree of `object` may cover, in the grid's space: `m` maps the
// object's space there, `rect` is its laid-out rectangle (null without one). The layout is the
// renderer's: each child against its parent's rectangle.
void AddSubtree(const GameObject& object, const Affine2D& m, const Rect* rect, Box& box) {
    if (box.unbounded) return;
    const int components = object.ComponentCount();
    for (int i = 0; i < components; ++i) {
        if (DrawsBeyondItsRect(*object.GetComponentAt(i))) {
            box.unbounded = true;
            return;
        }
    }
    if (rect) {
        box.Add(m.Apply(rect->Min()));
        box.Add(m.Apply({rect->XMax(), rect->y}));
        box.Add(m.Apply(rect->Max()));
        box.Add(m.Apply({rect->x, rect->YMax()}));
    }
    const int children = object.ChildCount();
    for (int i = 0; i < children && !box.unbounded; ++i) {
        const GameObject* child = object.GetChild(i);
        if (const RectTransform* crt = child->GetRectTransform()) {
            const Rect childRect = crt->RectIn(rect);
            AddSubtree(*child, m * crt->LocalMatrixAt(crt->LocalPositionIn(rect)), &childRect, box);
        } else {
            AddSubtree(*child, m * child->GetTransform()->LocalMatrix(), nullptr, box);
        }
    }
}

bool enabled = true;

std::vector<CullGrid*>& LiveGrids() {
    static std::vector<CullGrid*> grids;
    return grids;
}

}  // namespace

struct CullGrid::Index {
    bool rebuild = true;
    bool hasRect = false;
    Rect rect;
    int rebuilds = 0;
    std::vector<const GameObject*> children;  // as filed, in sibling order
    std::vector<Box> bounds;
    std::vector<uint8_t> filedWide;  // per child: on `wide` rather than in cells
    std::vector<uint8_t> stale;      // per child: to be worked out again
    std::vector<int> staleList;
    std::unordered_map<const GameObject*, int> slots;
    std::unordered_map<uint64_t, std::vector<int>> cells;
    std::vector<int> wide;
    std::vector<int> result;
    // Of the last query's cells: the children filed there and the wide ones, ascending.
    std::vector<int> candidates;
    CellRange candidateRange;
    bool candidatesValid = false;

    Box BoundsOf(const GameObject& child) const {
        Box box;
        const Rect* own = hasRect ? &rect : nullptr;
        if (const RectTransform* crt = child.GetRectTransform()) {
            const Rect childRect = crt->RectIn(own);
            AddSubtree(child, crt->LocalMatrixAt(crt->LocalPositionIn(own)), &childRect, box);
        } else {
            AddSubtree(child, child.GetTransform()->LocalMatrix(), nullptr, box);
        }
        return box;
    }

    void File(int i) {
        candidatesValid = false;
        const Box& b = bounds[static_cast<size_t>(i)];
        CellRange range;
        if (b.Empty()) {
            filedWide[static_cast<size_t>(i)] = 2;  // draws nothing: filed nowhere
            return;
        }
        if (b.unbounded || !RangeOf(b.x0, b.y0, b.x1, b.y1, MAX_CELLS_FILED, range)) {
            filedWide[static_cast<size_t>(i)] = 1;
            wide.push_back(i);
            return;
        }
        filedWide[static_cast<size_t>(i)] = 0;
        for (int64_t cy = range.cy0; cy <= range.cy1; ++cy)
            for (int64_t cx = range.cx0; cx <= range.cx1; ++cx)
                cells[CellKey(cx, cy)].push_back(i);
    }

    void Unfile(int i) {
        const auto drop = [i](std::vector<int>& list) {
            const auto it = std::find(list.begin(), list.end(), i);
            if (it == list.end()) return;
            *it = list.back();
            list.pop_back();
        };
        candidatesValid = false;
        const uint8_t where = filedWide[static_cast<size_t>(i)];
        if (where == 2) return;
        if (where == 1) {
            drop(wide);
            return;
        }
        const Box& b = bounds[static_cast<size_t>(i)];
        CellRange range;
        RangeOf(b.x0, b.y0, b.x1, b.y1, MAX_CELLS_FILED, range);
        for (int64_t cy = range.cy0; cy <= range.cy1; ++cy) {
            for (int64_t cx = range.cx0; cx <= range.cx1; ++cx) {
                const auto it = cells.find(CellKey(cx, cy));
                if (it != cells.end()) drop(it->second);
            }
        }
    }

    void Rebuild(const GameObject& owner, const Rect* ownRect) {
        ++rebuilds;
        rebuild = false;
        hasRect = ownRect != nullptr;
        rect = ownRect ? *ownRect : Rect{};
        const int count = owner.ChildCount();
        children.resize(static_cast<size_t>(count));
        bounds.resize(static_cast<size_t>(count));
        filedWide.assign(static_cast<size_t>(count), 0);
        stale.assign(static_cast<size_t>(count), 0);
        candidatesValid = false;
        staleList.clear();
        slots.clear();
        slots.reserve(static_cast<size_t>(count));
        for (auto& [key, list] : cells)
            list.clear();
        wide.clear();
        for (int i = 0; i < count; ++i) {
            const GameObject* child = owner.GetChild(i);
            children[static_cast<size_t>(i)] = child;
            slots[child] = i;
            bounds[static_cast<size_t>(i)] = BoundsOf(*child);
            File(i);
        }
    }
};

CullGrid::CullGrid() : index_(std::make_unique<Index>()) {
    LiveGrids().push_back(this);
}

CullGrid::CullGrid(const CullGrid& other) : Component(other), index_(std::make_unique<Index>()) {
    LiveGrids().push_back(this);
}

CullGrid::~CullGrid() {
    auto& grids = LiveGrids();
    grids.erase(std::remove(grids.begin(), grids.end(), this), grids.end());
}

void CullGrid::SetEnabled(bool on) {
    enabled = on;
}

bool CullGrid::IsEnabled() {
    return enabled;
}

int CullGrid::Rebuilds() const {
    return index_->rebuilds;
}

void CullGrid::MarkAll() {
    index_->rebuild = true;
}

void CullGrid::MarkChild(const GameObject* child) {
    Index& x = *index_;
    if (x.rebuild) return;
    const auto it = x.slots.find(child);
    if (it == x.slots.end()) {
        x.rebuild = true;  // not a child as filed: the list of children changed
        return;
    }
    const size_t i = static_cast<size_t>(it->second);
    if (x.stale[i]) return;
    x.stale[i] = 1;
    x.staleList.push_back(it->second);
}

void CullGrid::TakeChanges() {
    static std::vector<Transform*> changed;
    const bool complete = TransformChanges::TakeDrawn(changed);
    std::vector<CullGrid*>& grids = LiveGrids();
    if (grids.empty()) return;
    if (!complete) {
        for (CullGrid* grid : grids)
            grid->MarkAll();
        return;
    }
    // The grids by their objects, for the walk up from each changed transform.
    static std::vector<std::pair<const GameObject*, CullGrid*>> owners;
    owners.clear();
    for (CullGrid* grid : grids) {
        if (grid->GetGameObject()) owners.emplace_back(grid->GetGameObject(), grid);
    }
    std::sort(owners.begin(), owners.end());
    for (Transform* t : changed) {
        if (!t) continue;
        const GameObject* below = nullptr;
        for (const GameObject* o = t->GetGameObject(); o; below = o, o = o->GetParent()) {
            auto it = std::lower_bound(owners.begin(), owners.end(),
                                       std::pair<const GameObject*, CullGrid*>{o, nullptr});
            for (; it != owners.end() && it->first == o; ++it) {
                if (below) {
                    it->second->MarkChild(below);
                } else {
                    it->second->MarkAll();  // the object itself, or its list of children
                }
            }
        }
    }
}

const std::vector<int>& CullGrid::ChildrenIn(const Rect* ownRect, const Rect& visible) {
    Index& x = *index_;
    const GameObject* owner = GetGameObject();
    x.result.clear();
    if (!owner) return x.result;
    if (x.rebuild || x.hasRect != (ownRect != nullptr) || (ownRect && !(*ownRect == x.rect)) ||
        static_cast<size_t>(owner->ChildCount()) != x.children.size()) {
        x.Rebuild(*owner, ownRect);
    }
    for (const int i : x.staleList) {
        const size_t k = static_cast<size_t>(i);
        x.stale[k] = 0;
        // Most changes move a child within the cells it is filed in, or not at all.
        const Box fresh = x.BoundsOf(*x.children[k]);
        if (Filing::Of(fresh) == Filing::Of(x.bounds[k])) {
            x.bounds[k] = fresh;
            continue;
        }
        x.Unfile(i);
        x.bounds[k] = fresh;
        x.File(i);
    }
    x.staleList.clear();

    CellRange range;
    if (!RangeOf(visible.x, visible.y, visible.XMax(), visible.YMax(), MAX_CELLS_ASKED, range)) {
        for (int i = 0; i < static_cast<int>(x.children.size()); ++i) {
            const size_t k = static_cast<size_t>(i);
            if (x.filedWide[k] != 2 && x.bounds[k].Meets(visible)) x.result.push_back(i);
        }
    } else {
        // The children filed in the cells asked for, and the wide ones, stay the same while
        // nothing is filed anew and the view stays in the same cells (as when it holds still).
        if (!x.candidatesValid || !(range == x.candidateRange)) {
            x.candidates.clear();
            for (int64_t cy = range.cy0; cy <= range.cy1; ++cy) {
                for (int64_t cx = range.cx0; cx <= range.cx1; ++cx) {
                    const auto it = x.cells.find(CellKey(cx, cy));
                    if (it == x.cells.end()) continue;
                    x.candidates.insert(x.candidates.end(), it->second.begin(), it->second.end());
                }
            }
            x.candidates.insert(x.candidates.end(), x.wide.begin(), x.wide.end());
            std::sort(x.candidates.begin(), x.candidates.end());
            x.candidates.erase(std::unique(x.candidates.begin(), x.candidates.end()),
                               x.candidates.end());
            x.candidateRange = range;
            x.candidatesValid = true;
        }
        for (const int i : x.candidates) {
            if (x.bounds[static_cast<size_t>(i)].Meets(visible)) x.result.push_back(i);
        }
    }
    // A list of children changed behind the journal's back would be drawn wrong: file anew.
    for (const int i : x.result) {
        if (owner->GetChild(i) != x.children[static_cast<size_t>(i)]) {
            x.rebuild = true;
            return ChildrenIn(ownRect, visible);
        }
    }
    return x.result;
}

TWOFOLD_REGISTER_RESET(CullGrid, Statics, [] { CullGrid::SetEnabled(true); });

}  // namespace engine
