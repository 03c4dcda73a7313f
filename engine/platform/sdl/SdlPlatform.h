#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"

namespace engine {

class Engine;
class Texture;

struct WindowOptions {
    int width = 1280;  // window points
    int height = 720;
    bool fullscreen = false;
    std::string title = "Twofold";
};

// The desktop backend: one resizable SDL window. Events become Input injections (keys mapped to
// the game's key codes, positions in window pixels with the origin bottom-left), window focus and
// minimise become the Device's focus and pause events, closing requests quit; Present shows the
// renderer's frame. F11 and Alt+Return toggle fullscreen (those presses are not passed on).
// Main thread only; one at a time.
class SdlPlatform final : public Platform {
  public:
    // Starts SDL video and opens the window, setting the Device's screen size from its drawable
    // size; null (and one log line) when that fails.
    static std::unique_ptr<SdlPlatform> Open(Engine& engine, const WindowOptions& options = {});
    // A real display can be reached: DISPLAY or WAYLAND_DISPLAY is set and SDL video starts on a
    // driver other than the dummy and offscreen ones. Starts SDL video to find out; once started
    // on a display it stays up until the process ends (windows come and go).
    static bool DisplayAvailable();
    // The game's key code for an SDL key name ("Return", "Right Alt", "AC Back"), or
    // KeyCode::None for a key the game has no code for.
    static int KeyCodeFromName(const std::string& sdlKeyName);

    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    std::string Name() const override { return "sdl"; }
    void PumpEvents(Engine& engine) override;
    void Present(Engine& engine) override;

    void SetFullscreen(bool on);
    bool IsFullscreen() const;
    // Pixels of the window's drawing area (larger than its points on high-density screens).
    int DrawableWidth() const;
    int DrawableHeight() const;
    // The window's content as last presented, read back from the window (row 0 at the top,
    // opaque); null when it cannot be read. Costs a full redraw and a GPU readback.
    std::shared_ptr<Texture> ReadWindow() const;

    // Synthetic device events, queued in SDL and read by the next PumpEvents exactly as real
    // ones (tests, tools). Points are window points with SDL's top-left origin; finger points
    // are 0..1 across the window, also from the top-left. `isEcho` marks the copies SDL makes
    // of one device's events for the other (mouse events of a finger, fingers of the mouse).
    enum class WindowEvent { FocusGained, FocusLost, Minimized, Restored, Close };
    void PushKey(const std::string& sdlKeyName, bool down);
    void PushMouseButton(int button, bool down, Vector2 point, bool isEcho = false);
    void PushMouseMotion(Vector2 point, bool isEcho = false);
    void PushText(const std::string& utf8);
    void PushFinger(int64_t fingerId, TouchPhase phase, Vector2 normalized, bool isEcho = false);
    void PushWindowEvent(WindowEvent event);
    void PushQuit();

  private:
    struct Impl;
    explicit SdlPlatform(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
