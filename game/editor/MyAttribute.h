#pragma once

#include "game/core/BaseBehaviour.h"

namespace twofold {

// The phone editor's handle on a placed object. For now only whether its mirror mark shows.
// TODO(wire): the mark's image, selection and dragging arrive with the editor.
class MyAttribute : public BaseBehaviour {
  public:
    MyAttribute() = default;
    MyAttribute(const MyAttribute& other) = default;
    ENGINE_CLONEABLE(MyAttribute)

    // The mark telling that the object is turned 180 degrees about the vertical axis.
    void ShowImageMirror() { isShowImageMirror = true; }
    void HideImageMirror() { isShowImageMirror = false; }
    bool IsShowImageMirror() const { return isShowImageMirror; }

  private:
    bool isShowImageMirror = false;
};

}  // namespace twofold
