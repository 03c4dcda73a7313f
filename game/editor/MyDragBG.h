#pragma once

#include "game/core/BaseBehaviour.h"

namespace twofold {

// Makes a drag on its object pan the editor's map like a drag on the background.
// TODO(wire): the panning arrives with the level editor; for now the component only marks the
// object as draggable.
class MyDragBG : public BaseBehaviour {
  public:
    MyDragBG() = default;
    MyDragBG(const MyDragBG& other) = default;
    ENGINE_CLONEABLE(MyDragBG)
};

}  // namespace twofold
