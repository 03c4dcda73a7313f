#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/native/TouchKeyboard.h"

namespace twofold::test {

// A scripted on-screen keyboard: while it lives every keyboard opened is one of its own, whose
// text and status the test sets. Main thread only.
class KeyboardDouble {
  public:
    class Keyboard final : public engine::TouchKeyboard {
      public:
        explicit Keyboard(std::string shown) : text(std::move(shown)) {}
        std::string GetText() const override { return text; }
        void SetText(const std::string& shown) override { text = shown; }
        Status GetStatus() const override { return status; }
        bool GetActive() const override { return status == Status::Visible && isActive; }

        std::string text;
        Status status = Status::Visible;
        bool isActive = true;
    };

    KeyboardDouble() {
        engine::TouchKeyboard::SetOpener([this](const std::string& text) {
            opened.push_back(std::make_shared<Keyboard>(text));
            return opened.back();
        });
    }
    ~KeyboardDouble() { engine::TouchKeyboard::SetOpener(nullptr); }
    KeyboardDouble(const KeyboardDouble&) = delete;
    KeyboardDouble& operator=(const KeyboardDouble&) = delete;

    // The latest keyboard opened; null before the first.
    Keyboard* Last() const { return opened.empty() ? nullptr : opened.back().get(); }

    // Every keyboard opened, oldest first, with the text it opened with.
    std::vector<std::shared_ptr<Keyboard>> opened;
};

}  // namespace twofold::test
