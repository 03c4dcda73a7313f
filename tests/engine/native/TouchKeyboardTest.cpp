// The desktop keyboard: a line over the screen taking typed text, Backspace, Enter and Esc.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/native/TouchKeyboard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Input;
using engine::TouchKeyboard;
namespace KeyCode = engine::KeyCode;
using Status = TouchKeyboard::Status;

struct KeyboardScene {
    void Type(const std::string& text) {
        Input::InjectText(text);
        t.RunFrames(1);
    }
    void Key(int code) {
        Input::InjectKey(code, true);
        Input::InjectKey(code, false);
        t.RunFrames(1);
    }
    // The line's text as drawn; "" without the line.
    static std::string Shown() {
        for (engine::Canvas* canvas : engine::Canvas::LiveCanvases()) {
            engine::GameObject* root = canvas->GetGameObject();
            if (root->GetName() != "TouchKeyboard" || root->IsDestroyPending()) continue;
            return root->GetComponentInChildren<engine::Text>()->GetText();
        }
        return "";
    }
    twofold::test::TestEngine t;
};

TEST(TouchKeyboard, TheDesktopLineTakesTypedTextAndEndsDoneOnEnter) {
    KeyboardScene s;
    const std::shared_ptr<TouchKeyboard> keyboard = TouchKeyboard::Open("@Ann ");
    s.t.RunFrames(1);
    EXPECT_TRUE(Input::IsTextEntryOn());
    EXPECT_EQ(KeyboardScene::Shown(), "@Ann ");
    s.Type("héé");
    s.Key(KeyCode::Backspace);
    EXPECT_EQ(keyboard->GetText(), "@Ann hé") << "Backspace takes a whole character";
    EXPECT_EQ(KeyboardScene::Shown(), "@Ann hé");
    EXPECT_TRUE(keyboard->GetActive());
    s.Key(KeyCode::Return);
    EXPECT_EQ(keyboard->GetStatus(), Status::Done);
    EXPECT_FALSE(keyboard->GetActive());
    EXPECT_FALSE(Input::IsTextEntryOn());
    s.t.RunFrames(1);
    EXPECT_EQ(KeyboardScene::Shown(), "") << "the line goes";
    s.Type("late");
    EXPECT_EQ(keyboard->GetText(), "@Ann hé");
}

TEST(TouchKeyboard, EscCancelsAndAnInstalledOpenerReplacesTheLine) {
    KeyboardScene s;
    const std::shared_ptr<TouchKeyboard> keyboard = TouchKeyboard::Open("");
    s.Type("abc");
    s.Key(KeyCode::Escape);
    EXPECT_EQ(keyboard->GetStatus(), Status::Canceled);
    EXPECT_FALSE(Input::IsTextEntryOn());

    int opened = 0;
    TouchKeyboard::SetOpener([&](const std::string& text) {
        ++opened;
        return std::make_shared<engine::DesktopTouchKeyboard>(text);
    });
    TouchKeyboard::Open("x");
    TouchKeyboard::SetOpener(nullptr);
    TouchKeyboard::Open("y");
    EXPECT_EQ(opened, 1);
}

}  // namespace
