/*
 * Turns queued input events into the per-frame state that the static queries read. Once per input
 * phase OnInput lets a replayer add its events to the queue, clears what belonged to the previous
 * frame, then applies the queue in order and hands each event to an active recorder. Held keys and
 * buttons, the mouse position and the text-entry switch carry over between frames, while downs,
 * ups, scroll and text last until the next input phase. Devices, tests and replays all go through
 * the same queue, so they follow the same rules.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/input/InputRecording.h"

namespace engine {

namespace {

constexpr int MOUSE_BUTTONS = 5;
constexpr int MOUSE_TOUCH_ID = 0;

// pendingPhase has meaning only while endPending is set; it remembers whether the delayed end was
// Ended or Canceled.
struct TouchState {
    Touch touch;
    bool endPending = false;  // began and ended in one frame: Ended is shown next frame
    TouchPhase pendingPhase = TouchPhase::Ended;
};

}  // namespace

struct Input::Impl {
    explicit Impl(Engine& e) : engine(e) {}

    Engine& engine;
    std::vector<InputEvent> queue;
    // held lasts across frames, while down and up are emptied by BeginFrame. A key tapped within
    // one frame is in both down and up but no longer in held.
    std::unordered_set<int> held;
    std::unordered_set<int> down;
    std::unordered_set<int> up;
    bool anyDown = false;
    std::array<bool, MOUSE_BUTTONS> buttonHeld{};
    std::array<bool, MOUSE_BUTTONS> buttonDown{};
    std::array<bool, MOUSE_BUTTONS> buttonUp{};
    Vector2 mouse;
    float scroll = 0.0f;
    std::string text;
    bool textEntry = false;
    std::vector<TouchState> touches;
    // Starts at -1 so that frame 0 still counts as a frame whose input phase has not run.
    int64_t lastInputFrame = -1;

    void BeginFrame();
    void Apply(const InputEvent& e);
    void ApplyKey(int code, bool isDown);
    void ApplyButton(int button, bool isDown, Vector2 position);
    void ApplyTouch(int id, TouchPhase phase, Vector2 position);
    void ReleaseAll();
    TouchState* FindTouch(int id);
};

namespace {

Input* CurrentInput() {
    Engine* e = Engine::TryCurrent();
    return e ? &e->System<Input>() : nullptr;
}

bool Ended(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

bool ValidButton(int button) {
    return button >= 0 && button < MOUSE_BUTTONS;
}

}  // namespace

Input::Input(Engine& engine) : impl_(std::make_shared<Impl>(engine)) {}

void Input::Impl::BeginFrame() {
    down.clear();
    up.clear();
    anyDown = false;
    buttonDown.fill(false);
    buttonUp.fill(false);
    scroll = 0.0f;
    text.clear();
    // Finished touches must go before the loop below turns pending ends into real ones; the other
    // way round, a delayed end would be erased before any query saw it. A tap that begins and ends
    // in frame 10 reads Began in 10, Ended in 11 and is gone in 12.
    std::erase_if(touches, [](const TouchState& t) { return Ended(t.touch.phase); });
    for (TouchState& t : touches) {
        t.touch.deltaPosition = Vector2::Zero();
        if (t.endPending) {
            t.endPending = false;
            t.touch.phase = t.pendingPhase;
        } else {
            t.touch.phase = TouchPhase::Stationary;
        }
    }
}

// The pointer refers into the touches vector, so it is good only until a touch is added or erased.
TouchState* Input::Impl::FindTouch(int id) {
    for (TouchState& t : touches) {
        if (t.touch.fingerId == id) return &t;
    }
    return nullptr;
}

void Input::Impl::ApplyKey(int code, bool isDown) {
    if (isDown) {
        if (!held.insert(code).second) return;  // auto-repeat of a held key
        down.insert(code);
        anyDown = true;
    } else if (held.erase(code) > 0) {
        up.insert(code);
    }
}

void Input::Impl::ApplyTouch(int id, TouchPhase phase, Vector2 position) {
    TouchState* t = FindTouch(id);
    if (phase == TouchPhase::Began) {
        if (!t) {
            touches.emplace_back();
            // Taken after emplace_back, since growing the vector can move its elements. A
            // restarted finger skips this and keeps its place in the list.
            t = &touches.back();
        }
        // A begin on a live finger restarts it: its end was lost.
        *t = TouchState{};
        t->touch = Touch{id, TouchPhase::Began, position, Vector2::Zero()};
        return;
    }
    // Moves and ends of fingers never seen beginning (focus came back mid-touch) are ignored.
    if (!t || Ended(t->touch.phase) || t->endPending) return;
    // Must run before the position is overwritten, or the difference would be zero. Several moves
    // in one frame add up: from (10, 10) to (15, 10) and then (18, 10) gives a delta of (8, 0).
    t->touch.deltaPosition += position - t->touch.position;
    t->touch.position = position;
    if (Ended(phase)) {
        if (t->touch.phase == TouchPhase::Began) {
            // Writing the end now would hide Began from this frame's queries, so it waits for
            // BeginFrame. Later moves and ends of this finger are ignored meanwhile.
            t->endPending = true;
            t->pendingPhase = phase;
        } else {
            t->touch.phase = phase;
        }
    } else if (t->touch.phase != TouchPhase::Began &&
               (phase == TouchPhase::Moved || t->touch.deltaPosition != Vector2::Zero())) {
        // A touch that began this frame stays Began even when it moves, though its position and
        // delta are updated. An event marked Stationary that brings a new position is still shown
        // as Moved.
        t->touch.phase = TouchPhase::Moved;
    }
}

void Input::Impl::ApplyButton(int button, bool isDown, Vector2 position) {
    // The position is taken even when the button is out of range or its state does not change.
    mouse = position;
    if (!ValidButton(button)) return;
    if (isDown) {
        if (buttonHeld[button]) return;
        buttonHeld[button] = true;
        buttonDown[button] = true;
        anyDown = true;
    } else {
        if (!buttonHeld[button]) return;
        buttonHeld[button] = false;
        buttonUp[button] = true;
    }
    // The early returns above mean that only a real change of the left button reaches the touch,
    // so a repeated press does not restart touch 0.
    if (button == 0) {
        ApplyTouch(MOUSE_TOUCH_ID, isDown ? TouchPhase::Began : TouchPhase::Ended, position);
    }
}

void Input::Impl::ReleaseAll() {
    // A copy is needed because ApplyKey erases from held, which would invalidate an iterator over
    // it. Sorting makes the release order independent of the hash set's.
    std::vector<int> keys(held.begin(), held.end());
    std::sort(keys.begin(), keys.end());
    for (int k : keys)
        ApplyKey(k, false);
    for (int b = 0; b < MOUSE_BUTTONS; ++b) {
        // Buttons go before touches, so a held left button finishes touch 0 as Ended. The loop
        // below then finds that touch ended or pending and does not cancel it.
        if (buttonHeld[b]) ApplyButton(b, false, mouse);
    }
    for (TouchState& t : touches) {
        if (!Ended(t.touch.phase) && !t.endPending) {
            // A Canceled event never adds to or removes from touches, so the loop's iterators stay
            // valid.
            ApplyTouch(t.touch.fingerId, TouchPhase::Canceled, t.touch.position);
        }
    }
}

void Input::Impl::Apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Key:
            ApplyKey(e.code, e.down);
            break;
        case InputEvent::Kind::Touch:
            ApplyTouch(e.code, e.phase, e.position);
            break;
        case InputEvent::Kind::MouseMove:
            mouse = e.position;
            if (buttonHeld[0]) ApplyTouch(MOUSE_TOUCH_ID, TouchPhase::Moved, e.position);
            break;
        case InputEvent::Kind::MouseButton:
            ApplyButton(e.code, e.down, e.position);
            break;
        case InputEvent::Kind::Scroll:
            scroll += e.steps;
            break;
        case InputEvent::Kind::Text:
            // The switch is checked when the event is applied, not when it was injected.
            if (textEntry) text += e.text;
            break;
        case InputEvent::Kind::ReleaseAll:
            ReleaseAll();
            break;
    }
}

void Input::OnInput() {
    Impl& s = *impl_;
    const int64_t frame = s.engine.TimeData().frameCount;
    // Feeding comes before the queue is swapped out so that replayed events take effect this
    // frame, after those already queued.
    if (auto* replayer = s.engine.FindSystem<InputReplayer>()) replayer->Feed(frame);
    // From here on NextInputFrame answers with the following frame.
    s.lastInputFrame = frame;
    s.BeginFrame();
    InputRecorder* recorder = s.engine.FindSystem<InputRecorder>();
    if (recorder && !recorder->IsRecording()) recorder = nullptr;
    // Swapped out so that nothing queued while applying can invalidate the loop.
    std::vector<InputEvent> events;
    events.swap(s.queue);
    for (const InputEvent& e : events) {
        s.Apply(e);
        // Captures each event whether or not it changed anything, so repeated downs and replayed
        // events are recorded too.
        if (recorder) recorder->Capture(frame, e);
    }
}

// Replays and recordings take their frame 0 from this. In frame 7 it gives 7 before OnInput has
// run and 8 afterwards.
int64_t Input::NextInputFrame() const {
    const int64_t frame = impl_->engine.TimeData().frameCount;
    return impl_->lastInputFrame == frame ? frame + 1 : frame;
}

bool Input::GetKey(int keyCode) {
    Input* in = CurrentInput();
    return in && in->impl_->held.contains(keyCode);
}

bool Input::GetKeyDown(int keyCode) {
    Input* in = CurrentInput();
    return in && in->impl_->down.contains(keyCode);
}

bool Input::GetKeyUp(int keyCode) {
    Input* in = CurrentInput();
    return in && in->impl_->up.contains(keyCode);
}

bool Input::AnyKeyDown() {
    Input* in = CurrentInput();
    return in && in->impl_->anyDown;
}

int Input::TouchCount() {
    Input* in = CurrentInput();
    return in ? static_cast<int>(in->impl_->touches.size()) : 0;
}

Touch Input::GetTouch(int index) {
    Input* in = CurrentInput();
    // An index out of range yields a default Touch, whose phase is Began and finger is 0, so
    // callers need to check TouchCount rather than the result.
    if (!in || index < 0 || index >= static_cast<int>(in->impl_->touches.size())) return {};
    return in->impl_->touches[index].touch;
}

bool Input::GetMouseButton(int button) {
    Input* in = CurrentInput();
    // The range check has to come before the lookup, because std::array does not check its index.
    return in && ValidButton(button) && in->impl_->buttonHeld[button];
}

bool Input::GetMouseButtonDown(int button) {
    Input* in = CurrentInput();
    return in && ValidButton(button) && in->impl_->buttonDown[button];
}

bool Input::GetMouseButtonUp(int button) {
    Input* in = CurrentInput();
    return in && ValidButton(button) && in->impl_->buttonUp[button];
}

Vector2 Input::MousePosition() {
    Input* in = CurrentInput();
    return in ? in->impl_->mouse : Vector2::Zero();
}

float Input::MouseScrollDelta() {
    Input* in = CurrentInput();
    return in ? in->impl_->scroll : 0.0f;
}

const std::string& Input::InputString() {
    // Static so that the returned reference outlives the call when there is no engine. Otherwise
    // the reference is to the live text, which the next input phase clears; copy it to keep it
    // longer.
    static const std::string EMPTY;
    Input* in = CurrentInput();
    return in ? in->impl_->text : EMPTY;
}

void Input::SetTextEntry(bool on) {
    if (Input* in = CurrentInput()) in->impl_->textEntry = on;
}

bool Input::IsTextEntryOn() {
    Input* in = CurrentInput();
    return in && in->impl_->textEntry;
}

void Input::Queue(const InputEvent& event) {
    // Nothing changes for the queries until the next OnInput. An event queued after this frame's
    // input phase, or while events are being applied, waits for the next one.
    impl_->queue.push_back(event);
}

void Input::Inject(const InputEvent& event) {
    if (Input* in = CurrentInput()) in->Queue(event);
}

void Input::InjectKey(int keyCode, bool down) {
    Inject(InputEvent::Key(keyCode, down));
}

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    Inject(InputEvent::TouchAt(fingerId, phase, position));
}

void Input::InjectMouseMove(Vector2 position) {
    Inject(InputEvent::MouseMove(position));
}

void Input::InjectMouseButton(int button, bool down, Vector2 position) {
    Inject(InputEvent::MouseButton(button, down, position));
}

void Input::InjectScroll(float steps) {
    Inject(InputEvent::Scroll(steps));
}

void Input::InjectText(const std::string& utf8) {
    Inject(InputEvent::Text(utf8));
}

void Input::InjectReleaseAll() {
    Inject(InputEvent::ReleaseAll());
}

void Input::Replay(const InputRecording& recording) {
    if (Engine* e = Engine::TryCurrent()) {
        e->System<Input>();  // the replay counts frames from Input's next input phase
        e->System<InputReplayer>().Play(recording);
    }
}

bool Input::IsReplaying() {
    Engine* e = Engine::TryCurrent();
    if (!e) return false;
    const InputReplayer* r = e->FindSystem<InputReplayer>();
    return r && r->IsPlaying();
}

}  // namespace engine
