#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// Places the active children of its object in a grid of equal cells, in sibling order, inside
// its rectangle less the padding: rows or columns first (start axis) from one corner (start
// corner), as many cells per row as fit (or a fixed column or row count), the whole block
// aligned by childAlignment. Each child gets top-left anchors and the cell size; its pivot is
// kept. Lays out in LateTick every frame, or at once through Layout(). Canvas pixels.
class GridLayoutGroup : public Component {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    // Where the block of cells sits when it is smaller than the rectangle.
    using Alignment = TextAnchor;
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;
    ENGINE_CLONEABLE(GridLayoutGroup)

    void LateTick() override;
    // Places the children now.
    void Layout();

    Vector2 GetCellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    Vector2 GetSpacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& padding) { padding_ = padding; }
    Corner GetStartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { startCorner_ = corner; }
    Axis GetStartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { startAxis_ = axis; }
    Alignment GetChildAlignment() const { return alignment_; }
    void SetChildAlignment(Alignment alignment) { alignment_ = alignment; }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { constraint_ = constraint; }
    // At least 1.
    int GetConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }

  private:
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Padding padding_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Alignment alignment_ = Alignment::UpperLeft;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
