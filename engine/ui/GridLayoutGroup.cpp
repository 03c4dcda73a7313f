/*
 * Arranges an object's active child rectangles into equal cells by writing their anchors, size and
 * anchored position. Layout first settles how many cells fit or are fixed per axis, then how many
 * the children occupy, which gives the block to align, and last turns each sibling index into a
 * column and row. LateTick repeats this, so a position set by hand on a laid-out child does not
 * last.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine {

namespace {

// Places a child along one axis, `pos` measured from the parent's left (x) or top (y) edge.
void PlaceAlong(RectTransform& child, int axis, float pos, float size) {
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    Vector2 sizeDelta = child.GetSizeDelta();
    Vector2 anchored = child.GetAnchoredPosition();
    const Vector2 pivot = child.GetPivot();
    if (axis == 0) {
        sizeDelta.x = size;
        anchored.x = pos + size * pivot.x;
    } else {
        sizeDelta.y = size;
        // Anchored y grows upward while pos is measured downward, hence the minus signs: pos 10,
        // size 100 and pivot y 0.5 give -60.
        anchored.y = -pos - size * (1.0f - pivot.y);
    }
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

// Rounds up to whole lines; the small subtraction keeps an exact division from gaining a line.
// With 3 per line, 7 children give 2.332 and so 3 lines, 6 give 1.999 and so 2.
int CeilCount(int count, int perLine) {
    return static_cast<int>(std::ceil(static_cast<float>(count) / perLine - 0.001f));
}

}  // namespace

void GridLayoutGroup::LateTick() {
    Layout();
}

void GridLayoutGroup::Layout() {
    GameObject* self = GetGameObject();
    const RectTransform* rt = self ? self->GetRectTransform() : nullptr;
    if (!rt) return;
    std::vector<RectTransform*> children;
    for (int i = 0; i < self->ChildCount(); ++i) {
        GameObject* c = self->GetChild(i);
        if (c->ActiveSelf() && c->GetRectTransform()) children.push_back(c->GetRectTransform());
    }
    const int n = static_cast<int>(children.size());
    if (n == 0) return;

    const Vector2 size = rt->GetSize();
    const float padX = padding_.left + padding_.right;
    const float padY = padding_.top + padding_.bottom;
    int cellsX = 1;
    int cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        cellsY = CeilCount(n, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        cellsX = CeilCount(n, cellsY);
    } else {
        // One spacing is added to the room because k cells have only k - 1 gaps: width 320, cell
        // 100 and spacing 10 give 330 / 110 = 3 columns.
        const float stepX = cellSize_.x + spacing_.x;
        const float stepY = cellSize_.y + spacing_.y;
        cellsX = stepX <= 0.0f ? INT_MAX
                               : std::max(1, static_cast<int>(std::floor(
                                                 (size.x - padX + spacing_.x + 0.001f) / stepX)));
        cellsY = stepY <= 0.0f ? INT_MAX
                               : std::max(1, static_cast<int>(std::floor(
                                                 (size.y - padY + spacing_.y + 0.001f) / stepY)));
    }

    int perLine = 0;
    int usedX = 0;
    int usedY = 0;
    if (startAxis_ == Axis::Horizontal) {
        perLine = cellsX;
        usedX = std::clamp(cellsX, 1, n);
        usedY = std::clamp(cellsY, 1, CeilCount(n, perLine));
    } else {
        perLine = cellsY;
        usedY = std::clamp(cellsY, 1, n);
        usedX = std::clamp(cellsX, 1, CeilCount(n, perLine));
    }

    const Vector2 block{usedX * cellSize_.x + (usedX - 1) * spacing_.x,
                        usedY * cellSize_.y + (usedY - 1) * spacing_.y};
    // The remainder picks the column and the quotient the row of the alignment, taking none, half
    // or all of the spare room: 110 spare pixels, centred, shift the block by 55.
    const int a = static_cast<int>(alignment_);
    const float startX = padding_.left + (size.x - block.x - padX) * (a % 3) * 0.5f;
    const float startY = padding_.top + (size.y - block.y - padY) * (a / 3) * 0.5f;
    // Relies on the order of Corner's values: odd ones are on the right, the last two at the
    // bottom.
    const int corner = static_cast<int>(startCorner_);
    const bool fromRight = corner % 2 == 1;
    const bool fromBottom = corner / 2 == 1;

    for (int i = 0; i < n; ++i) {
        int col = startAxis_ == Axis::Horizontal ? i % perLine : i / perLine;
        int row = startAxis_ == Axis::Horizontal ? i / perLine : i % perLine;
        if (fromRight) col = usedX - 1 - col;
        if (fromBottom) row = usedY - 1 - row;
        PlaceAlong(*children[i], 0, startX + (cellSize_.x + spacing_.x) * col, cellSize_.x);
        PlaceAlong(*children[i], 1, startY + (cellSize_.y + spacing_.y) * row, cellSize_.y);
    }
}

}  // namespace engine
