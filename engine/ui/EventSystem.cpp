/*
 * Turns the frame's touches and wheel steps into handler calls on the objects under them. OnInput
 * keeps one Pointer per finger id, takes it through hover, press, drag and release, and erases it
 * once its end is delivered. Handlers may change the scene, so a step that ran one sets
 * raycastDirty_ and the next HitTest rebuilds the raycaster first; otherwise hit tests share one
 * build. Objects needed after a handler call are kept as Ref, which reads as null once they are
 * destroyed.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

namespace {

bool Ended(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

template <class H>
bool HasHandler(const GameObject* o) {
    for (H* h : o->GetComponents<H>()) {
        // The handler interfaces do not derive from Component, so the enabled state is reached by
        // a cast across to the component that implements H.
        if (dynamic_cast<Component*>(h)->IsActiveAndEnabled()) return true;
    }
    return false;
}

// The hit object or its nearest ancestor with an active handler of kind H.
template <class H>
GameObject* FindHandler(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->GetParent()) {
        if (HasHandler<H>(o)) return o;
    }
    return nullptr;
}

// Calls every active handler of kind H on `target`. The handlers are listed first, so one
// that destroys or disables another only stops that one.
template <class H>
bool Execute(GameObject* target, const PointerEventData& data,
             void (H::*fn)(const PointerEventData&)) {
    if (!target) return false;
    std::vector<Ref<Component>> handlers;
    for (H* h : target->GetComponents<H>())
        handlers.emplace_back(dynamic_cast<Component*>(h));
    bool any = false;
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        // Checked right before the call, because an earlier handler in this list may have
        // destroyed or disabled this one.
        if (!c || !c->IsActiveAndEnabled()) continue;
        (dynamic_cast<H*>(c)->*fn)(data);
        any = true;
    }
    return any;
}

}  // namespace

EventSystem::EventSystem(Engine& engine) {
    engine.System<Input>();  // Input's input phase must come first
}

EventSystem* EventSystem::Current() {
    Engine* e = Engine::TryCurrent();
    return e ? &e->System<EventSystem>() : nullptr;
}

int EventSystem::TouchCount() {
    int n = 0;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        // Input still lists a finger in the frame it ends; it no longer counts here.
        if (!Ended(Input::GetTouch(i).phase)) ++n;
    }
    return n;
}

GameObject* EventSystem::Raycast(Vector2 screen) {
    // A caller may have changed the scene since the last build, so this entry point forces a new
    // one.
    raycastDirty_ = true;
    return HitTest(screen);
}

GameObject* EventSystem::HitTest(Vector2 screen) {
    if (raycastDirty_) {
        raycaster_.Rebuild();
        raycastDirty_ = false;
    }
    return raycaster_.Raycast(screen);
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    // Points into the live entry, which is erased when the finger ends, so callers should not keep
    // it.
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::OnInput() {
    // The scene may have changed since the last frame.
    raycastDirty_ = true;
    for (auto& [id, p] : pointers_)
        p.seen = false;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        auto it = pointers_.find(t.fingerId);
        if (t.phase == TouchPhase::Began) {
            if (it != pointers_.end()) {
                // A restarted finger: its end was lost, so close the old press first.
                Release(it->second, nullptr, true);
                UpdateHover(it->second, nullptr);
                pointers_.erase(it);
            }
            Pointer& p = pointers_[t.fingerId];
            p.seen = true;
            p.data.pointerId = t.fingerId;
            p.data.position = t.position;
            // Held as a Ref because the enter and exit handlers run by UpdateHover may destroy the
            // object before Press uses it.
            const Ref<GameObject> hit = HitTest(t.position);
            UpdateHover(p, hit.Get());
            Press(p, hit.Get());
            continue;
        }
        // Moves of a finger that went down before this system existed are not ours.
        if (it == pointers_.end()) continue;
        Pointer& p = it->second;
        p.seen = true;
        // Taken before the stored position is overwritten; swapped, the delta would be zero.
        p.data.delta = t.position - p.data.position;
        p.data.position = t.position;
        UpdateHover(p, HitTest(t.position));
        Drag(p);
        if (Ended(t.phase)) {
            // Tested again, as the drag handlers may have moved or removed what was under the
            // finger. The final movement has already been delivered by Drag.
            Release(p, HitTest(t.position), t.phase == TouchPhase::Canceled);
            UpdateHover(p, nullptr);
            pointers_.erase(it);
        }
    }
    // Fingers that vanished without an end (Input was reset) are closed as cancelled.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        Release(it->second, nullptr, true);
        UpdateHover(it->second, nullptr);
        it = pointers_.erase(it);
    }
    ProcessScroll();
    pinch_.Update();
}

void EventSystem::OnShutdown() {
    // Drops the pointers without up, end-drag or exit calls.
    pointers_.clear();
    selected_.Reset();
    pinch_.Reset();
}

void EventSystem::Press(Pointer& p, GameObject* hit) {
    PointerEventData& d = p.data;
    d.delta = Vector2::Zero();
    d.pressPosition = d.position;
    d.dragging = false;
    d.eligibleForClick = true;
    // The nearest down handler takes the press, even if a click handler sits closer to the hit.
    // Click and then up handlers are tried when there is none, so an object without a down handler
    // can still be pressed.
    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    const bool takesDown = press != nullptr;
    if (!press) press = FindHandler<IPointerClickHandler>(hit);
    if (!press) press = FindHandler<IPointerUpHandler>(hit);
    d.pointerPress = press;
    d.pointerDrag = FindHandler<IDragHandler>(hit);
    // Pressing where nothing takes the press clears the selection.
    selected_ = press;
    if (takesDown && Execute<IPointerDownHandler>(press, d, &IPointerDownHandler::OnPointerDown)) {
        raycastDirty_ = true;
    }
}

void EventSystem::Drag(Pointer& p) {
    PointerEventData& d = p.data;
    GameObject* drag = d.pointerDrag.Get();
    // Without a drag target the pointer stays eligible for a click however far it moves.
    if (!drag) return;
    bool began = false;
    if (!d.dragging) {
        // Measured in a straight line from the press, so a finger that wanders and returns has not
        // started a drag.
        if (Vector2::Distance(d.position, d.pressPosition) < DRAG_THRESHOLD) return;
        d.dragging = true;
        d.eligibleForClick = false;
        began = true;
        Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
        GameObject* press = d.pointerPress.Get();
        // When one object handles both, it keeps its press and gets the up call in Release, but no
        // click.
        if (press && press != drag) {
            // The press is taken over by the drag (a button inside a scroll view).
            Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);
            d.pointerPress.Reset();
        }
        raycastDirty_ = true;
    }
    // Read again, since the begin or up handler may have destroyed the target.
    drag = d.pointerDrag.Get();
    // A resting finger sends no OnDrag. The first call carries this frame's delta, not the whole
    // way since the press.
    if (!drag || (!began && d.delta == Vector2::Zero())) return;
    if (Execute<IDragHandler>(drag, d, &IDragHandler::OnDrag)) raycastDirty_ = true;
}

void EventSystem::Release(Pointer& p, GameObject* hit, bool canceled) {
    PointerEventData& d = p.data;
    if (GameObject* press = d.pointerPress.Get()) {
        // Taken before the up handler runs: it may change what lies under the pointer.
        const Ref<GameObject> clickTarget = FindHandler<IPointerClickHandler>(hit);
        Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);
        raycastDirty_ = true;
        // A click needs the press object to have survived its up handler and to be the nearest
        // click handler under the release. If a child took the press through its down handler and
        // its parent handles clicks, neither is clicked.
        if (!canceled && d.eligibleForClick && d.pointerPress.Get() == press &&
            clickTarget.Get() == press) {
            Execute<IPointerClickHandler>(press, d, &IPointerClickHandler::OnPointerClick);
        }
    }
    // Runs for cancelled pointers too, so a begun drag gets its end call while the target exists.
    if (d.dragging) {
        if (GameObject* drag = d.pointerDrag.Get()) {
            Execute<IEndDragHandler>(drag, d, &IEndDragHandler::OnEndDrag);
            raycastDirty_ = true;
        }
    }
    d.pointerPress.Reset();
    d.pointerDrag.Reset();
    d.dragging = false;
    d.eligibleForClick = false;
}

// Brings the hovered set in line with the hit object and its ancestors; a null hit exits
// everything. Moving from child B to child C of the same parent A exits B and enters C, while A
// gets neither call.
void EventSystem::UpdateHover(Pointer& p, GameObject* hit) {
    p.data.pointerEnter = hit;
    // Handles first: the handlers below may destroy any of these objects.
    std::vector<Ref<GameObject>> chain;
    for (GameObject* o = hit; o; o = o->GetParent())
        chain.emplace_back(o);
    const auto inChain = [&chain](const GameObject* o) {
        return std::any_of(chain.begin(), chain.end(),
                           [o](const Ref<GameObject>& c) { return c.Get() == o; });
    };
    std::vector<Ref<GameObject>> entered;
    std::vector<Ref<GameObject>> left;
    for (const Ref<GameObject>& h : p.hovered) {
        // Destroyed objects drop out here, without an exit call.
        if (GameObject* o = h.Get()) (inChain(o) ? entered : left).push_back(h);
    }
    // Exits first, deepest first, from the objects the pointer is no longer over.
    for (const Ref<GameObject>& h : left) {
        if (Execute<IPointerExitHandler>(h.Get(), p.data, &IPointerExitHandler::OnPointerExit)) {
            raycastDirty_ = true;
        }
    }
    // Then enters, deepest first, into the objects not entered yet.
    for (const Ref<GameObject>& c : chain) {
        GameObject* o = c.Get();
        if (!o) continue;
        const bool already = std::any_of(entered.begin(), entered.end(),
                                         [o](const Ref<GameObject>& h) { return h.Get() == o; });
        if (already) continue;
        if (Execute<IPointerEnterHandler>(o, p.data, &IPointerEnterHandler::OnPointerEnter)) {
            raycastDirty_ = true;
        }
    }
    // Objects without an enter handler are remembered as well, so the next update can tell which
    // ones the pointer was already over.
    p.hovered.clear();
    for (const Ref<GameObject>& c : chain) {
        if (c) p.hovered.push_back(c);
    }
}

void EventSystem::ProcessScroll() {
    const float steps = Input::MouseScrollDelta();
    if (steps == 0.0f) return;
    // The wheel uses a temporary record that never enters pointers_, so scrolling leaves hover,
    // press and selection alone.
    PointerEventData d;
    d.pointerId = WHEEL_POINTER_ID;
    d.position = Input::MousePosition();
    d.pressPosition = d.position;
    d.scrollDelta = Vector2(0.0f, steps);
    GameObject* hit = HitTest(d.position);
    d.pointerEnter = hit;
    if (Execute<IScrollHandler>(FindHandler<IScrollHandler>(hit), d, &IScrollHandler::OnScroll)) {
        raycastDirty_ = true;
    }
}

}  // namespace engine
