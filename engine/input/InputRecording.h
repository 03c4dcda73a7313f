#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"

namespace engine {

class Engine;

// One device event as Input receives it (see the Inject calls).
struct InputEvent {
    enum class Kind { Key, Touch, MouseMove, MouseButton, Scroll, Text, ReleaseAll };

    Kind kind = Kind::Key;
    int code = 0;  // key code, finger id or mouse button
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};
    float steps = 0.0f;
    std::string text{};

    static InputEvent Key(int keyCode, bool down);
    static InputEvent TouchAt(int fingerId, TouchPhase phase, Vector2 position);
    static InputEvent MouseMove(Vector2 position);
    static InputEvent MouseButton(int button, bool down, Vector2 position);
    static InputEvent Scroll(float steps);
    static InputEvent Text(std::string utf8);
    static InputEvent ReleaseAll();

    bool operator==(const InputEvent&) const = default;
};

// An event and the frame it is seen in, counted from 0 = the first frame whose input phase
// starts after the replay (or recording) began.
struct TimedInputEvent {
    int64_t frame = 0;
    InputEvent event;
    bool operator==(const TimedInputEvent&) const = default;
};

// A recorded input: events in frame order (events of one frame keep the order they were added).
class InputRecording {
  public:
    void Add(int64_t frame, InputEvent event);
    // Key down at `frame`, up `holdFrames` later (0: down and up in the same frame).
    void Press(int64_t frame, int keyCode, int64_t holdFrames = 1);
    const std::vector<TimedInputEvent>& Events() const { return events_; }
    bool Empty() const { return events_.empty(); }
    // Frames a replay takes: the last event's frame + 1 (0 when empty).
    int64_t Length() const;

    // One event a line: "<frame> key <code> down|up", "<frame> touch <id> began|moved|
    // stationary|ended|canceled <x> <y>", "<frame> move <x> <y>", "<frame> button <b>
    // down|up <x> <y>", "<frame> scroll <steps>", "<frame> text <utf8 rest of line>",
    // "<frame> release". Blank lines and lines starting with '#' are skipped on reading.
    std::string ToText() const;
    // nullopt with the 1-based line number and the reason in `error` when a line is bad.
    static std::optional<InputRecording> Parse(const std::string& text, std::string* error);

    bool operator==(const InputRecording&) const = default;

  private:
    std::vector<TimedInputEvent> events_;
};

// Replays one recording by injecting each event into Input just before the input phase of its
// frame. Made through Engine::System; Input pulls from it, so system order does not matter.
class InputReplayer final : public EngineSystem {
  public:
    explicit InputReplayer(Engine& engine);

    // Replaces any replay in progress.
    void Play(InputRecording recording);
    void Stop();
    bool IsPlaying() const { return playing_; }
    // The replay waits out the coming frame: every event still to come lands a frame later.
    void Hold() {
        if (playing_) ++startFrame_;
    }

    // Called by Input at the start of the input phase of engine frame `frame`.
    void Feed(int64_t frame);

  private:
    Engine& engine_;
    InputRecording recording_;
    size_t next_ = 0;
    int64_t startFrame_ = 0;
    bool playing_ = false;
};

// Captures every event Input applies (devices, tests and replays alike) with its frame.
class InputRecorder final : public EngineSystem {
  public:
    explicit InputRecorder(Engine& engine);

    // Starts a fresh recording; frame 0 is the next input phase to run.
    void Start();
    // Stops and hands over what was captured.
    InputRecording Stop();
    bool IsRecording() const { return recording_; }
    const InputRecording& Captured() const { return captured_; }

    // Called by Input for each event it applies in engine frame `frame`.
    void Capture(int64_t frame, const InputEvent& event);

  private:
    Engine& engine_;
    InputRecording captured_;
    int64_t startFrame_ = 0;
    bool recording_ = false;
};

}  // namespace engine
