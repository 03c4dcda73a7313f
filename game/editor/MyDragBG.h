#pragma once

#include "engine/core/Math.h"
#include "engine/core/ProcessReset.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

// Makes a one-finger drag on its object pan the editor's view: the camera follows the finger,
// measured on the 1920 x 1080 reference canvas. Nothing while panning is forbidden, during a
// test play, outside the phone editor or while more than one finger is down.
class MyDragBG : public BaseBehaviour,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
  public:
    MyDragBG() = default;
    MyDragBG(const MyDragBG& other) = default;
    ENGINE_CLONEABLE(MyDragBG)

    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;

    bool IsTriggerDrag() const { return isDraging; }
    static void SetIsForbidDrag(bool isForbid) { isForbidDrag = isForbid; }
    static bool GetIsForbidDrag() { return isForbidDrag; }
    static void ResetToDefaults() { isForbidDrag = false; }

  private:
    // Panning is not forbidden, no test play runs, the phone editor is open and at most one
    // finger is down.
    static bool IsDragAllowed();

    // Pointer position at drag start over the screen size (0..1 on each axis).
    engine::Vector2 posBeginInput;
    engine::Vector2 posBeginMap;  // camera position at drag start
    int ID = -1;                  // pointer id of the drag; -1 when none
    bool isDraging = false;
    static inline bool isForbidDrag = false;
    TWOFOLD_REGISTER_RESET(MyDragBG, Statics, &MyDragBG::ResetToDefaults);
};

}  // namespace twofold
