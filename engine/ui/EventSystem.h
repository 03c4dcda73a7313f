#pragma once

#include <map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PinchRecognizer.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIRaycaster.h"

namespace engine {

class Engine;
class GameObject;

// Turns Input's touches (the mouse's left button is touch 0) and wheel into pointer events on
// canvas elements, once per frame right after Input's own input phase. Per pointer:
// - down: enter to the hit object and its ancestors, then down to the nearest down handler
//   (none: the nearest click handler, else the nearest up handler takes the press);
// - moves: exit / enter as the topmost target changes; after DRAG_THRESHOLD pixels from the
//   press point, begin-drag then drag (every moving frame) to the nearest drag handler; a drag
//   cancels the click, and a press object that is not the drag object gets its up at once;
// - up: up to the press object, click when the release is over it and no drag began (never for
//   a cancelled touch), end-drag, then exit from everything entered.
// The wheel sends scroll to the nearest scroll handler under the mouse. A pinch recogniser is
// fed from the same touches. Handlers must be active and enabled to receive events.
class EventSystem final : public EngineSystem {
  public:
    static constexpr float DRAG_THRESHOLD = 5.0f;  // window pixels
    // Pointer id of scroll events (touches use their finger id, the mouse button 0).
    static constexpr int WHEEL_POINTER_ID = -1;

    explicit EventSystem(Engine& engine);

    // The current engine's event system (made on first request); null without an engine.
    static EventSystem* Current();
    // Touches that are down this frame (ended and cancelled ones not counted).
    static int TouchCount();

    // The topmost raycast target's object under a screen point (window pixels), or null.
    // Cost: one walk of the scenes.
    GameObject* Raycast(Vector2 screen);
    // The live pointer with this id, or null (valid until the next input phase).
    const PointerEventData* GetPointer(int pointerId) const;
    // The object that took the latest press (null after a press on nothing); input fields drop
    // their focus when it moves elsewhere.
    GameObject* GetSelected() const { return selected_.Get(); }
    void SetSelected(GameObject* object) { selected_ = object; }

    PinchRecognizer& Pinch() { return pinch_; }

    void OnInput() override;
    void OnShutdown() override;

  private:
    struct Pointer {
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;  // objects sent enter, deepest first
        bool seen = false;
    };

    GameObject* HitTest(Vector2 screen);
    void Press(Pointer& p, GameObject* hit);
    void Drag(Pointer& p);
    void Release(Pointer& p, GameObject* hit, bool canceled);
    void UpdateHover(Pointer& p, GameObject* hit);
    void ProcessScroll();

    UIRaycaster raycaster_;
    bool raycastDirty_ = true;
    std::map<int, Pointer> pointers_;
    Ref<GameObject> selected_;
    PinchRecognizer pinch_;
};

}  // namespace engine
