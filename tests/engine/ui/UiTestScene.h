/*
 * Gives UI tests a small running scene and turns canvas points into touches. Each pointer helper
 * injects one touch phase and runs a frame, so the input has been handled by the time the test
 * looks at the result. PointerLog sits on an element and writes the events it receives into a
 * journal held by the test, which makes their order comparable.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/support/TestEngine.h"

namespace twofold::test {

// A 192 x 108 screen (one screen pixel = 10 canvas pixels) under a scaled overlay canvas, so
// canvas point (0, 0) is the screen centre. Pointer helpers take canvas points and run a frame.
class UiTestScene {
  public:
    // Belongs with the 192 x 108 screen set in the constructor and the 960 and 540 half sizes in
    // Screen; change them together.
    static constexpr float SCALE = 0.1f;

    UiTestScene() {
        t.Get().GetDevice().SetScreenSize(192, 108);
        canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        events = &t.Get().System<engine::EventSystem>();
    }

    // Canvas point (origin at the centre, canvas pixels) -> window pixels.
    static engine::Vector2 Screen(engine::Vector2 canvasPoint) {
        // Moves the origin from the centre to the corner, then scales: (-400, 0) becomes (56, 54).
        // The y direction is not flipped.
        return {(canvasPoint.x + 960.0f) * SCALE, (canvasPoint.y + 540.0f) * SCALE};
    }

    // An element with an Image, centred at `centre` (in its parent's space) with `size`.
    engine::GameObject* Box(const std::string& name, engine::GameObject* parent,
                            engine::Vector2 centre, engine::Vector2 size) {
        // A null parent puts the element on the canvas itself, where `centre` uses the same
        // coordinates as Down, Move and Up.
        engine::GameObject* o = engine::GameObject::CreateUI(name, parent ? parent : canvas);
        o->GetRectTransform()->SetAnchoredPosition(centre);
        o->GetRectTransform()->SetSizeDelta(size);
        o->AddComponent<engine::Image>();
        return o;
    }

    // One touch has to keep the same finger number from Down through Move to Up.
    void Down(engine::Vector2 p, int finger = 0) {
        engine::Input::InjectTouch(finger, engine::TouchPhase::Began, Screen(p));
        t.RunFrames(1);
    }
    void Move(engine::Vector2 p, int finger = 0) {
        engine::Input::InjectTouch(finger, engine::TouchPhase::Moved, Screen(p));
        t.RunFrames(1);
    }
    void Up(engine::Vector2 p, int finger = 0) {
        engine::Input::InjectTouch(finger, engine::TouchPhase::Ended, Screen(p));
        t.RunFrames(1);
    }
    // Down at `from`, moves in `steps` even steps to `to`, up there: steps + 2 frames.
    void Swipe(engine::Vector2 from, engine::Vector2 to, int steps, int finger = 0) {
        Down(from, finger);
        // Starts at 1 because Down already covered `from`, and the last step lands on `to`: from 0
        // to -100 in 4 steps gives -25, -50, -75 and -100. The Up that follows adds no movement.
        for (int i = 1; i <= steps; ++i)
            Move(from + (to - from) * (static_cast<float>(i) / steps), finger);
        Up(to, finger);
    }

    TestEngine t;
    // Both pointers refer to things inside the engine that `t` holds, so they are of no use after
    // it.
    engine::GameObject* canvas = nullptr;
    engine::EventSystem* events = nullptr;
};

// Writes every pointer event it gets into a journal as "tag.Event".
class PointerLog : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public engine::IScrollHandler {
  public:
    // The journal is borrowed, must not be null, and has to outlive this component, including
    // events that arrive while the scene is torn down.
    PointerLog(std::vector<std::string>* journal, std::string tag)
        : journal_(journal), tag_(std::move(tag)) {}
    // A copy shares the journal and the tag, so its entries look the same as those of the
    // original.
    PointerLog(const PointerLog&) = default;
    ENGINE_CLONEABLE(PointerLog)

    void OnPointerDown(const engine::PointerEventData& d) override { Write("Down", d); }
    void OnPointerUp(const engine::PointerEventData& d) override { Write("Up", d); }
    void OnPointerClick(const engine::PointerEventData& d) override { Write("Click", d); }
    void OnPointerEnter(const engine::PointerEventData& d) override { Write("Enter", d); }
    void OnPointerExit(const engine::PointerEventData& d) override { Write("Exit", d); }
    void OnBeginDrag(const engine::PointerEventData& d) override { Write("BeginDrag", d); }
    void OnDrag(const engine::PointerEventData& d) override { Write("Drag", d); }
    void OnEndDrag(const engine::PointerEventData& d) override { Write("EndDrag", d); }
    void OnScroll(const engine::PointerEventData& d) override { Write("Scroll", d); }

    // Data of the latest event only; each new one overwrites it.
    engine::PointerEventData last;

  private:
    // With the tag "a", a press adds "a.Down".
    void Write(const char* what, const engine::PointerEventData& d) {
        last = d;
        journal_->push_back(tag_ + "." + what);
    }
    std::vector<std::string>* journal_;
    std::string tag_;
};

}  // namespace twofold::test
