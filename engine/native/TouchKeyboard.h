#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// The device's on-screen keyboard, polled by its opener once a frame: its text, whether it is
// still up and how it ended. Main thread only.
class TouchKeyboard {
  public:
    // Visible while up; then how it closed: Done (Enter), Canceled (Esc) or LostFocus (it went
    // away otherwise, a scene load for one).
    enum class Status { Visible, Done, Canceled, LostFocus };

    // Opens a keyboard holding `text`; returns its handle. What opens it is the installed
    // opener (SetOpener), else the desktop line.
    using Opener = std::function<std::shared_ptr<TouchKeyboard>(const std::string& text)>;
    static std::shared_ptr<TouchKeyboard> Open(const std::string& text);
    // Null puts the desktop line back.
    static void SetOpener(Opener opener);

    virtual ~TouchKeyboard() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual Status GetStatus() const = 0;
    // Up and taking keys.
    virtual bool GetActive() const = 0;
};

// The desktop form: a line over everything at the bottom of the screen shows the text; text
// entry is on while it is up; typed text is added, Backspace takes the last character back,
// Enter ends it as Done and Esc as Canceled.
class DesktopTouchKeyboard final : public TouchKeyboard {
  public:
    explicit DesktopTouchKeyboard(const std::string& text);
    ~DesktopTouchKeyboard() override;
    DesktopTouchKeyboard(const DesktopTouchKeyboard&) = delete;
    DesktopTouchKeyboard& operator=(const DesktopTouchKeyboard&) = delete;

    std::string GetText() const override;
    void SetText(const std::string& text) override;
    Status GetStatus() const override;
    bool GetActive() const override;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
