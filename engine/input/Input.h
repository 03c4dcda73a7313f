#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;
class InputRecording;
struct InputEvent;

// Key codes as the game stores them: letters are their lower-case character codes.
namespace KeyCode {
constexpr int None = 0;
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Alpha0 = 48;  // Alpha0 + n for the digit n
constexpr int A = 97;       // A + n for the n-th letter
constexpr int Delete = 127;
constexpr int UpArrow = 273;
constexpr int DownArrow = 274;
constexpr int RightArrow = 275;
constexpr int LeftArrow = 276;
constexpr int F1 = 282;  // F1 + n - 1 for Fn
constexpr int RightShift = 303;
constexpr int LeftShift = 304;
constexpr int RightControl = 305;
constexpr int LeftControl = 306;
constexpr int RightAlt = 307;
constexpr int LeftAlt = 308;
}  // namespace KeyCode

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Screen positions are in window pixels with the origin at the BOTTOM-left, y up.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;
};

// The one place input reaches the game. Devices (the SDL backend), tests and recorded inputs
// all feed it through the Inject calls; what is injected before a frame is seen in that frame
// (applied in the frame's input phase). The mouse's left button acts as touch 0 on desktop.
// A key pressed and released inside one frame reports both down and up that frame; a touch
// that begins and ends inside one frame reports Began, then Ended on the next frame. Ups of
// keys that are not held are ignored, as are repeated downs of held keys. Without a current
// engine the queries answer "nothing pressed" and the Inject calls do nothing.
// Mouse buttons: 0 left, 1 right, 2 middle, 3 back, 4 forward. Touches are listed in the order
// they began; the SDL backend numbers fingers from 1 (0 is the mouse).
class Input final : public EngineSystem {
  public:
    explicit Input(Engine& engine);

    // Queries about the current frame (static: the current engine's input).
    static bool GetKey(int keyCode);
    static bool GetKeyDown(int keyCode);
    static bool GetKeyUp(int keyCode);
    static bool AnyKeyDown();  // a key or mouse button went down this frame
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    static float MouseScrollDelta();  // wheel steps this frame, positive away from the user
    // Text typed this frame (UTF-8), for text fields while text entry is on (text injected
    // while it is off is dropped). The SDL backend follows the switch with its text input.
    static const std::string& InputString();
    static void SetTextEntry(bool on);
    static bool IsTextEntryOn();

    // Injection (devices, tests, replays).
    static void InjectKey(int keyCode, bool down);
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void InjectMouseMove(Vector2 position);
    static void InjectMouseButton(int button, bool down, Vector2 position);
    static void InjectScroll(float steps);
    static void InjectText(const std::string& utf8);
    // Releases every held key and mouse button and cancels every touch (focus lost).
    static void InjectReleaseAll();
    static void Inject(const InputEvent& event);

    // Plays a recorded input from the next input phase on (see InputReplayer).
    static void Replay(const InputRecording& recording);
    static bool IsReplaying();

    // Queues an event on this engine's input (the static calls use the current engine's).
    void Queue(const InputEvent& event);
    // The engine frame whose input phase comes next: this frame's until it has run.
    int64_t NextInputFrame() const;

    void OnInput() override;

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine
