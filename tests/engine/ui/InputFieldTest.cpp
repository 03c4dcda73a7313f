/*
 * Drives an InputField with simulated touches, typed text and key strokes, then checks its text,
 * focus, status and callbacks. FieldScene builds the field with its label and placeholder, and its
 * listeners copy what the field reports into the EditLog vectors. Tap, Type and Key inject input
 * and then run frames, because the field polls for it. A field takes text only while focused, so a
 * test taps it before typing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::GameObject;
using engine::Input;
using engine::InputField;
using engine::Text;
using engine::Vector2;
namespace KeyCode = engine::KeyCode;
using twofold::test::UiTestScene;

namespace {

// Declared first so it outlives the engine: fields still report when the scene unloads.
struct EditLog {
    std::vector<std::string> values;
    std::vector<std::string> ends;
};

// Bases are built left to right and destroyed right to left, so EditLog has to stay in front of
// UiTestScene. Swapped, the listeners would push into dead vectors while the engine shuts down.
struct FieldScene : EditLog, UiTestScene {
    FieldScene() {
        field = MakeField("Field", {-400, 0});
        text = field->GetTextComponent();
        placeholder = dynamic_cast<Text*>(field->GetPlaceholder());
        // Only this field is logged. Fields that a test adds through MakeField leave values and
        // ends alone.
        field->OnValueChanged().AddListener([this](const std::string& v) { values.push_back(v); });
        field->OnEndEdit().AddListener([this](const std::string& v) { ends.push_back(v); });
    }
    InputField* MakeField(const std::string& name, Vector2 at) {
        GameObject* o = Box(name, nullptr, at, {600, 100});
        auto* f = o->AddComponent<InputField>();
        GameObject* label = GameObject::CreateUI("Text", o);
        f->SetTextComponent(label->AddComponent<Text>());
        GameObject* hint = GameObject::CreateUI("Placeholder", o);
        f->SetPlaceholder(hint->AddComponent<Text>());
        return f;
    }
    void Tap(Vector2 p) {
        Down(p);
        Up(p);
    }
    void Type(const std::string& s) {
        Input::InjectText(s);
        t.RunFrames(1);
    }
    void Key(int code) {
        // Press and release both go in before the single frame runs, so a stroke that starts and
        // ends within one frame has to count.
        Input::InjectKey(code, true);
        Input::InjectKey(code, false);
        t.RunFrames(1);
    }

    InputField* field = nullptr;
    Text* text = nullptr;
    Text* placeholder = nullptr;
};

}  // namespace

TEST(InputField, PollsTypedTextWhileFocusedAndEndsOnReturn) {
    FieldScene s;
    s.Type("ignored");
    EXPECT_EQ(s.field->GetText(), "") << "no focus, no text entry";
    EXPECT_TRUE(s.placeholder->IsEnabled());

    s.Tap({-400, 0});
    EXPECT_TRUE(s.field->IsFocused());
    EXPECT_TRUE(Input::IsTextEntryOn());
    EXPECT_EQ(s.field->GetStatus(), InputField::Status::Editing);
    s.Type("ab");
    s.Type("c");
    s.Key(KeyCode::Backspace);
    EXPECT_EQ(s.field->GetText(), "ab");
    EXPECT_EQ(s.text->GetText(), "ab");
    EXPECT_FALSE(s.placeholder->IsEnabled());
    s.Key(KeyCode::Return);
    EXPECT_FALSE(s.field->IsFocused());
    EXPECT_FALSE(Input::IsTextEntryOn());
    EXPECT_EQ(s.field->GetStatus(), InputField::Status::Done);
    // One report per change, not per character: "ab" arrives in one frame and is reported once,
    // "c" makes "abc", and Backspace makes "ab" again. Return adds nothing here.
    EXPECT_EQ(s.values, (std::vector<std::string>{"ab", "abc", "ab"}));
    EXPECT_EQ(s.ends, (std::vector<std::string>{"ab"}));

    // Escape gives the text back; a press elsewhere drops the focus.
    s.Tap({-400, 0});
    s.Type("xyz");
    s.Key(KeyCode::Escape);
    EXPECT_EQ(s.field->GetText(), "ab");
    EXPECT_EQ(s.field->GetStatus(), InputField::Status::Canceled);
    s.Tap({-400, 0});
    // The field covers x -700 to -100 and y -50 to 50, so this press misses it.
    s.Tap({400, 300});
    EXPECT_EQ(s.field->GetStatus(), InputField::Status::LostFocus);
    EXPECT_FALSE(Input::IsTextEntryOn());
    // Each of the three edits reports its end once: Return with "ab", Escape with the restored
    // "ab", and the lost focus with the unchanged "ab".
    EXPECT_EQ(s.ends, (std::vector<std::string>{"ab", "ab", "ab"}));
}

TEST(InputField, LimitAndContentTypeFilterEveryWayIn) {
    struct Case {
        InputField::ContentType type;
        // 0 means no limit.
        int limit;
        std::vector<std::string> typed;  // one entry per frame; "\b" is a Backspace
        std::string expect;
    };
    using CT = InputField::ContentType;
    // In the third case Backspace removes the whole two-byte "é", leaving "h", so two of the next
    // four characters fit under the limit of 3. For integers a minus counts only as the first
    // character: "4" followed by "-5" gives "45".
    const Case cases[] = {
        {CT::Standard, 0, {"hello"}, "hello"},
        {CT::Standard, 3, {"héllo"}, "hél"},  // characters, not bytes
        {CT::Standard, 3, {"hé", "\b", "日本語!"}, "h日本"},
        {CT::Standard, 0, {"a\tb\nc"}, "abc"},
        {CT::IntegerNumber, 0, {"-12a3", "-"}, "-123"},
        {CT::IntegerNumber, 0, {"4", "-5"}, "45"},
        {CT::IntegerNumber, 2, {"123"}, "12"},
    };
    for (const Case& c : cases) {
        FieldScene s;
        s.field->SetContentType(c.type);
        s.field->SetCharacterLimit(c.limit);
        s.Tap({-400, 0});
        for (const std::string& frame : c.typed) {
            if (frame == "\b") {
                s.Key(KeyCode::Backspace);
            } else {
                s.Type(frame);
            }
        }
        EXPECT_EQ(s.field->GetText(), c.expect) << c.expect;
    }
    FieldScene s;
    s.field->SetContentType(CT::IntegerNumber);
    // The minus is dropped as well, since "4" already stands before it.
    s.field->SetText("x4-y2");
    EXPECT_EQ(s.field->GetText(), "42") << "code sets are filtered too";
    // Lowering the limit cuts the text already held, without waiting for the next edit.
    s.field->SetCharacterLimit(1);
    EXPECT_EQ(s.field->GetText(), "4");
}

TEST(InputField, FocusMovesBetweenFieldsWithTextEntryKept) {
    FieldScene s;
    InputField* other = s.MakeField("Other", {400, 0});
    s.Tap({-400, 0});
    s.Type("a");
    s.Tap({400, 0});
    EXPECT_FALSE(s.field->IsFocused());
    EXPECT_EQ(s.field->GetStatus(), InputField::Status::LostFocus);
    EXPECT_TRUE(other->IsFocused());
    // Losing focus turned text entry off in the first test. Here the end of the old field's edit
    // must not switch it off for the field that has just taken over.
    EXPECT_TRUE(Input::IsTextEntryOn());
    s.Type("b");
    EXPECT_EQ(s.field->GetText(), "a");
    EXPECT_EQ(other->GetText(), "b");
    // Hiding the focused field ends its edit and the text entry.
    other->GetGameObject()->SetActive(false);
    EXPECT_FALSE(other->IsFocused());
    EXPECT_FALSE(Input::IsTextEntryOn());
}
