#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Put on an object whose many children spread over a plane (a level's layer of tiles): the
// renderer then visits only the children whose drawing may reach the frame, so a frame costs
// what it shows rather than what the layer holds. The grid keeps the bounds of each child's
// whole subtree in the object's own space, filed by cells, and works out again those of the
// children whose subtree changed, as the drawing journal of TransformChanges tells; a change of
// the object itself or of its list of children files them all anew. A subtree holding a text is
// always visited (a text may overflow its rectangle). Main thread only.
class CullGrid : public Component {
  public:
    CullGrid();
    // A copy starts with nothing filed.
    CullGrid(const CullGrid& other);
    ~CullGrid() override;
    ENGINE_CLONEABLE(CullGrid)

    // Off, the renderer visits every child as if there were no grids (for comparisons and
    // measurements); on by default.
    static void SetEnabled(bool on);
    static bool IsEnabled();
    // Hands the changes made since the previous call to the live grids; the renderer calls it
    // once a frame, before drawing.
    static void TakeChanges();

    // The indices of the children, ascending, whose subtree may draw inside `visible` (a
    // rectangle of this object's space), each child laid out against `ownRect` (null: the object
    // has no rectangle) as the renderer lays it out.
    const std::vector<int>& ChildrenIn(const Rect* ownRect, const Rect& visible);

    // How many times this grid filed all its children anew.
    int Rebuilds() const;

  private:
    struct Index;
    void MarkChild(const GameObject* child);
    void MarkAll();

    std::unique_ptr<Index> index_;
};

}  // namespace engine
