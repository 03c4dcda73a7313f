/*
 * Connects one SDL window to the engine: SDL events go in as Input events, Device notifications
 * and quit requests, and the Renderer's frame comes out stretched over the window. PumpEvents
 * drains SDL's queue and passes keys and window changes to Impl, which holds the SDL handles and
 * the state kept between events, such as held Alt keys and finger numbers. Present draws the
 * latest frame and shows it. The Push methods put made-up events on the same SDL queue, so they
 * take effect at the next PumpEvents and follow the same path as real input.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

// libdbus, which SDL video opens, keeps a buffer it never frees; leak-checked builds (tests, the
// sanitized game) would fail on it at exit. Weak, so that a definition in a program wins.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace engine {

namespace {

// Left, middle, right, back, forward in SDL's numbering to the engine's 0, 2, 1, 3, 4.
int EngineButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            // PumpEvents tests for a negative result and drops the press, so buttons beyond these
            // five never reach Input.
            return -1;
    }
}

// The inverse of EngineButton, used for pushed events: the index is the engine's number, so 2
// gives the middle button. Numbers outside 0 to 4 become the left button.
Uint8 SdlButton(int button) {
    constexpr Uint8 MAP[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE, SDL_BUTTON_X1,
                             SDL_BUTTON_X2};
    return button >= 0 && button < 5 ? MAP[button] : SDL_BUTTON_LEFT;
}

// SDL gives keys without a character codes far above 127, so the ASCII test cannot catch them.
// Letters come out in lower case: 'A' (65) gives 'a' (97), while Escape (27) passes unchanged.
int GameKeyCode(SDL_Keycode k) {
    // Printable ASCII and the control keys below it share the game's codes.
    if (k >= 0 && k < 128) return (k >= 'A' && k <= 'Z') ? k - 'A' + 'a' : k;
    // Relies on both sets of codes running without gaps from F1 to F12: SDLK_F5 gives KeyCode::F1
    // + 4.
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode::F1 + (k - SDLK_F1);
    switch (k) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        // Layouts with AltGr report the right Alt key as the mode switch.
        case SDLK_MODE:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        // The keypad's Enter shares the main key's code, so the game cannot tell the two apart.
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        // The phone's back key pauses like Escape on desktop.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        default:
            return KeyCode::None;
    }
}

// A variable that is set but empty counts as not set.
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Null counts as headless because SDL_GetCurrentVideoDriver returns it when no video driver is
// running.
bool HeadlessDriver(const char* driver) {
    return !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

constexpr int FIRST_FINGER_ID = 1;  // touch 0 is the mouse

// Video, once started, stays up for the rest of the process: stopping it unloads the X11
// libraries, which strands what they allocated, and a second window would start it again.
bool StartVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // Fingers arrive as touches of their own and the left button is touch 0: SDL must not also
    // turn fingers into mouse presses, nor the mouse into fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Leaves SIGINT and SIGTERM to the process; SDL would otherwise catch them and turn them into
    // SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

// Owns the window, the renderer and the streaming texture. Open fills it in step by step, so any
// handle may still be null when it is destroyed.
struct SdlPlatform::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    bool textInput = false;
    bool minimized = false;
    bool leftAlt = false;
    bool rightAlt = false;
    std::map<SDL_FingerID, int> fingers;

    ~Impl() {
        // Children go before parents: the texture belongs to the renderer, and the renderer draws
        // into the window.
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }

    Uint32 WindowId() const { return SDL_GetWindowID(window); }
    // The size in pixels, which on a high-DPI display is larger than the window size in points.
    // The window is asked only when the renderer cannot answer.
    void Drawable(int& w, int& h) const {
        if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0)
            SDL_GetWindowSizeInPixels(window, &w, &h);
    }
    void UpdateScreenSize(Engine& engine) const {
        int w = 0, h = 0;
        Drawable(w, h);
        engine.GetDevice().SetScreenSize(w, h);
    }
    // SDL window points (top-left origin) to window pixels with the origin bottom-left.
    Vector2 ToScreen(int x, int y) const {
        int pw = 0, ph = 0, ww = 0, wh = 0;
        Drawable(pw, ph);
        SDL_GetWindowSize(window, &ww, &wh);
        // Pixels per point; 1 stands in when the window reports no size, which avoids a division
        // by zero.
        const float sx = ww > 0 ? static_cast<float>(pw) / ww : 1.0f;
        const float sy = wh > 0 ? static_cast<float>(ph) / wh : 1.0f;
        // With 800x600 points over 1600x1200 pixels both scales are 2: the point (10, 0) becomes
        // (20, 1199), the top row, and (10, 599) becomes (20, 1).
        return {x * sx, static_cast<float>(ph - 1) - y * sy};
    }
    // SDL reports fingers as fractions of the window from its top-left corner. The clamp keeps the
    // far edge on the last pixel: on a 1600x1200 drawable, (1, 1) gives (1599, 0) rather than a
    // pixel outside it.
    Vector2 FingerToScreen(float nx, float ny) const {
        int pw = 0, ph = 0;
        Drawable(pw, ph);
        const float x = std::clamp(nx * pw, 0.0f, static_cast<float>(std::max(pw - 1, 0)));
        const float y = std::clamp(ny * ph, 0.0f, static_cast<float>(std::max(ph - 1, 0)));
        return {x, static_cast<float>(ph - 1) - y};
    }
    // Returns the small touch id kept for an SDL finger. An unknown finger gets one only when
    // create is set; otherwise the result is -1 and the caller drops the event.
    int FingerSlot(SDL_FingerID id, bool create) {
        if (auto it = fingers.find(id); it != fingers.end()) return it->second;
        if (!create) return -1;
        // The lowest free id, so fingers keep small ids the way phones number them.
        for (int slot = FIRST_FINGER_ID;; ++slot) {
            // With ids 1 and 3 held, a new finger gets 2. The search always ends, since only
            // finitely many ids are taken.
            const bool taken = std::any_of(fingers.begin(), fingers.end(),
                                           [slot](const auto& f) { return f.second == slot; });
            if (!taken) {
                fingers[id] = slot;
                return slot;
            }
        }
    }

    void OnKey(Engine& engine, const SDL_KeyboardEvent& key, SdlPlatform& self);
    void OnWindow(Engine& engine, const SDL_WindowEvent& w);
    void Draw(const Texture* frame);
};

SdlPlatform::SdlPlatform(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defaulted here rather than in the header because unique_ptr needs the complete Impl to delete
// it.
SdlPlatform::~SdlPlatform() = default;

// Tells whether a window could really be shown. The environment is checked first, so that SDL is
// not started when it already rules a display out.
bool SdlPlatform::DisplayAvailable() {
    if (!EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY")) return false;
    if (EnvSet("SDL_VIDEODRIVER") && HeadlessDriver(std::getenv("SDL_VIDEODRIVER"))) return false;
    // Remembers whether video was running before this call, so the headless case below stops only
    // what was started here and not a subsystem already in use.
    const bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!StartVideo()) return false;
    if (HeadlessDriver(SDL_GetCurrentVideoDriver())) {
        if (!wasUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

std::unique_ptr<SdlPlatform> SdlPlatform::Open(Engine& engine, const WindowOptions& options) {
    if (!StartVideo()) {
        Log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Sizes are raised to at least 1, so a zero or negative option still asks for a valid window.
    impl->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(options.width, 1), std::max(options.height, 1), flags);
    // From here on, an early return destroys impl, which releases whatever has been created so
    // far.
    if (!impl->window) {
        Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    // A renderer that waits for vertical sync is preferred, which lets Present pace the loop; the
    // software renderer is the fallback.
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!impl->renderer)
        impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        Log::Error(std::string("cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    // SDL turns text input on with video; it follows Input's text entry switch instead.
    SDL_StopTextInput();
    // The Device learns the real drawable size before the first frame, as it may differ from the
    // requested one. The window then shows black instead of undefined contents until Present is
    // called.
    impl->UpdateScreenSize(engine);
    impl->Draw(nullptr);
    SDL_RenderPresent(impl->renderer);
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(impl)));
}

int SdlPlatform::KeyCodeFromName(const std::string& sdlKeyName) {
    const SDL_Keycode k = SDL_GetKeyFromName(sdlKeyName.c_str());
    return k == SDLK_UNKNOWN ? KeyCode::None : GameKeyCode(k);
}

// Handles the fullscreen shortcuts itself and queues the other keys that have a game code.
void SdlPlatform::Impl::OnKey(Engine& engine, const SDL_KeyboardEvent& key, SdlPlatform& self) {
    const bool down = key.type == SDL_KEYDOWN;
    const SDL_Keycode sym = key.keysym.sym;
    // The Alt keys are tracked from their own events as well as from the modifier bits, because
    // events from PushKey carry no modifiers. Pushing Left Alt down and then Return down therefore
    // still toggles fullscreen.
    if (sym == SDLK_LALT) leftAlt = down;
    if (sym == SDLK_RALT || sym == SDLK_MODE) rightAlt = down;
    const bool alt = leftAlt || rightAlt || (key.keysym.mod & KMOD_ALT) != 0;
    if (sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && alt)) {
        // Acts on the first press only; a held key would otherwise flip the window back and forth.
        // The return below also swallows repeats and the release, so F11 never reaches Input from
        // here.
        if (down && !key.repeat) self.SetFullscreen(!self.IsFullscreen());
        return;
    }
    // Input gets one press and one release per key, not the system's auto-repeat.
    if (key.repeat) return;
    const int code = GameKeyCode(sym);
    if (code != KeyCode::None) engine.System<Input>().Queue(InputEvent::Key(code, down));
}

// Passes window changes on to the Device and drops held input when focus goes.
void SdlPlatform::Impl::OnWindow(Engine& engine, const SDL_WindowEvent& w) {
    Device& device = engine.GetDevice();
    switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            device.RaiseFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys released while another window has focus are never reported to us.
            leftAlt = rightAlt = false;
            // Forgotten fingers get no slot afterwards, so a late move or lift from one is ignored
            // until it touches down again. ReleaseAll is queued before the focus notice is raised.
            fingers.clear();
            engine.System<Input>().Queue(InputEvent::ReleaseAll());
            device.RaiseFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag pairs the notices: one pause per minimize and one resume after it. A shown
            // or maximized event without an earlier minimize, such as when the window first opens,
            // raises nothing.
            if (!minimized) {
                minimized = true;
                device.RaisePause(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (minimized) {
                minimized = false;
                device.RaisePause(false);
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            // SDL can send both events for one resize. The size is read afresh rather than taken
            // from the event, so handling both gives the same result.
            UpdateScreenSize(engine);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            engine.RequestQuit();
            break;
        default:
            break;
    }
}

// Empties SDL's event queue without waiting, translating each event in arrival order.
void SdlPlatform::PumpEvents(Engine& engine) {
    Impl& s = *impl_;
    Input& input = engine.System<Input>();
    // SDL is told only when the switch changes, once per pump and before any event is read.
    if (Input::IsTextEntryOn() != s.textInput) {
        s.textInput = !s.textInput;
        if (s.textInput) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                engine.RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                // Window events naming another window are ignored, so the Push methods have to
                // fill in this window's id.
                if (e.window.windowID == s.WindowId()) s.OnWindow(engine, e.window);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                s.OnKey(engine, e.key, *this);
                break;
            case SDL_TEXTINPUT:
                input.Queue(InputEvent::Text(e.text.text));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    input.Queue(InputEvent::MouseMove(s.ToScreen(e.motion.x, e.motion.y)));
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Presses that SDL made up from a finger are skipped, because that finger already
                // arrives as a touch and would count twice.
                if (e.button.which != SDL_TOUCH_MOUSEID && EngineButton(e.button.button) >= 0) {
                    input.Queue(InputEvent::MouseButton(EngineButton(e.button.button),
                                                        e.type == SDL_MOUSEBUTTONDOWN,
                                                        s.ToScreen(e.button.x, e.button.y)));
                }
                break;
            case SDL_MOUSEWHEEL: {
                float steps = e.wheel.preciseY;
                // A flipped wheel reports the opposite sign, as with natural scrolling; this turns
                // it back, so -1.5 becomes 1.5. preciseY keeps the fractions that smooth wheels
                // and touchpads send.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
                if (e.wheel.which != SDL_TOUCH_MOUSEID && steps != 0.0f) {
                    input.Queue(InputEvent::Scroll(steps));
                }
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse, seen above
                // Only a touch down may create a slot. Moves and lifts of a finger that is not
                // known give -1 and go no further.
                const int slot = s.FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (slot < 0) break;
                const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
                input.Queue(
                    InputEvent::TouchAt(slot, phase, s.FingerToScreen(e.tfinger.x, e.tfinger.y)));
                // Released after the Ended event has been queued with this slot, so the next
                // finger down can reuse the number.
                if (e.type == SDL_FINGERUP) s.fingers.erase(e.tfinger.fingerId);
                break;
            }
            default:
                break;
        }
    }
}

// Fills the back buffer but does not present it; the callers decide that. A null or empty frame
// leaves it black.
void SdlPlatform::Impl::Draw(const Texture* frame) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (!frame || frame->Width() <= 0 || frame->Height() <= 0) return;
    // The texture is kept from frame to frame and rebuilt only when the frame's size changes.
    if (!texture || textureWidth != frame->Width() || textureHeight != frame->Height()) {
        if (texture) SDL_DestroyTexture(texture);
        // Color32 is r, g, b, a in memory order.
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                    frame->Width(), frame->Height());
        if (!texture) {
            textureWidth = textureHeight = 0;
            return;
        }
        // The frame replaces what is under it, so its alpha values do not darken it against the
        // black clear.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        textureWidth = frame->Width();
        textureHeight = frame->Height();
    }
    SDL_UpdateTexture(texture, nullptr, frame->Pixels(),
                      frame->Width() * static_cast<int>(sizeof(Color32)));
    // Null rectangles stretch the whole frame over the whole window, whatever their proportions: a
    // 320x240 frame in a 1280x720 window is scaled by 4 across and 3 down.
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
}

// Without a Renderer system the window is still cleared and presented, as black. With a vsync
// renderer the present may block until the next refresh.
void SdlPlatform::Present(Engine& engine) {
    const Renderer* renderer = engine.FindSystem<Renderer>();
    impl_->Draw(renderer ? &renderer->Frame() : nullptr);
    SDL_RenderPresent(impl_->renderer);
}

// Copies what the window shows, at window resolution rather than the frame's. Nothing is
// presented, so the screen does not change. Null when the window has no area or SDL cannot read
// it.
std::shared_ptr<Texture> SdlPlatform::ReadWindow() const {
    int w = 0, h = 0;
    impl_->Drawable(w, h);
    if (w <= 0 || h <= 0) return nullptr;
    // The back buffer is undefined after a present: draw the last frame again and read that.
    if (impl_->texture) {
        // The texture still holds the last uploaded frame, so no Renderer is needed to repeat it.
        SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
        SDL_RenderClear(impl_->renderer);
        SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, nullptr);
    } else {
        impl_->Draw(nullptr);
    }
    auto out = Texture::Create(w, h);
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out->Pixels(),
                             w * static_cast<int>(sizeof(Color32))) != 0) {
        Log::Warning(std::string("cannot read the window back: ") + SDL_GetError());
        return nullptr;
    }
    // A window is opaque whatever alpha its buffer returns, so every pixel is made solid.
    for (int i = 0; i < w * h; ++i)
        out->Pixels()[i].a = 255;
    return out;
}

// Desktop fullscreen covers the screen without changing the display mode. The new size reaches the
// Device later, through the size events that PumpEvents handles.
void SdlPlatform::SetFullscreen(bool on) {
    SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlPlatform::IsFullscreen() const {
    // The desktop flag includes SDL's plain fullscreen bit, so this is true in either fullscreen
    // mode.
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

int SdlPlatform::DrawableWidth() const {
    int w = 0, h = 0;
    impl_->Drawable(w, h);
    return w;
}

int SdlPlatform::DrawableHeight() const {
    int w = 0, h = 0;
    impl_->Drawable(w, h);
    return h;
}

// Takes SDL's key names, such as "Return". The modifier and repeat fields stay zero, so the event
// counts as a first press with no modifiers held.
void SdlPlatform::PushKey(const std::string& sdlKeyName, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = impl_->WindowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDL_GetKeyFromName(sdlKeyName.c_str());
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    SDL_PushEvent(&e);
}

// The point is in window points from the top-left corner, since PumpEvents converts it with
// ToScreen, and fractions are cut off: 10.9 becomes 10. An echo is marked as made by a finger,
// which PumpEvents must ignore.
void SdlPlatform::PushMouseButton(int button, bool down, Vector2 point, bool isEcho) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = impl_->WindowId();
    e.button.which = isEcho ? SDL_TOUCH_MOUSEID : 0;
    e.button.button = SdlButton(button);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(point.x);
    e.button.y = static_cast<Sint32>(point.y);
    SDL_PushEvent(&e);
}

void SdlPlatform::PushMouseMotion(Vector2 point, bool isEcho) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = impl_->WindowId();
    e.motion.which = isEcho ? SDL_TOUCH_MOUSEID : 0;
    // An echo looks like a finger's drag, with the left button held; a plain motion holds none.
    e.motion.state = isEcho ? SDL_BUTTON_LMASK : 0;
    e.motion.x = static_cast<Sint32>(point.x);
    e.motion.y = static_cast<Sint32>(point.y);
    SDL_PushEvent(&e);
}

void SdlPlatform::PushText(const std::string& utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = impl_->WindowId();
    // The event's buffer is fixed, so longer text is cut. One byte is left over, and as the event
    // starts zeroed it ends the string.
    const size_t n = std::min(utf8.size(), sizeof(e.text.text) - 1);
    std::memcpy(e.text.text, utf8.data(), n);
    SDL_PushEvent(&e);
}

// Coordinates are fractions of the window from its top-left corner. A canceled touch is sent as a
// lift and so arrives in Input as Ended. Push Began first: a move or lift for an unknown finger is
// dropped. An echo poses as a touch made by the mouse, which PumpEvents skips.
void SdlPlatform::PushFinger(int64_t fingerId, TouchPhase phase, Vector2 normalized, bool isEcho) {
    SDL_Event e{};
    e.type = phase == TouchPhase::Began                                    ? SDL_FINGERDOWN
             : phase == TouchPhase::Ended || phase == TouchPhase::Canceled ? SDL_FINGERUP
                                                                           : SDL_FINGERMOTION;
    e.tfinger.windowID = impl_->WindowId();
    e.tfinger.touchId = isEcho ? SDL_MOUSE_TOUCHID : 0;
    e.tfinger.fingerId = fingerId;
    e.tfinger.x = normalized.x;
    e.tfinger.y = normalized.y;
    e.tfinger.pressure = 1.0f;
    SDL_PushEvent(&e);
}

// Sends only the notice and does not alter the real window, so Minimized runs the pause handling
// while the window stays as it is.
void SdlPlatform::PushWindowEvent(WindowEvent event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = impl_->WindowId();
    switch (event) {
        case WindowEvent::FocusGained:
            e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
        case WindowEvent::FocusLost:
            e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            break;
        case WindowEvent::Minimized:
            e.window.event = SDL_WINDOWEVENT_MINIMIZED;
            break;
        case WindowEvent::Restored:
            e.window.event = SDL_WINDOWEVENT_RESTORED;
            break;
        case WindowEvent::Close:
            e.window.event = SDL_WINDOWEVENT_CLOSE;
            break;
    }
    SDL_PushEvent(&e);
}

// Needs no window id, because PumpEvents answers SDL_QUIT with a quit request wherever it comes
// from.
void SdlPlatform::PushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

}  // namespace engine
