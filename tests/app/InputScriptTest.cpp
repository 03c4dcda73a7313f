/*
 * Checks the line-based input scripts that the app replays: text is parsed into events stamped
 * with a frame number, and canvas positions turn into window pixels on the way. The parser tests
 * compare whole event lists or error texts, while two tests pass the parsed recording to the
 * engine's replayer and run frames to see it arrive. The last test reads scripts from disk and
 * tries paths that are not regular files. The window size handed to the parser matters throughout,
 * because the same line lands on other pixels in another window.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "engine/io/Files.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestEngine.h"

using engine::InputEvent;
namespace KeyCode = engine::KeyCode;
using engine::TimedInputEvent;
using engine::TouchPhase;
using engine::Vector2;
using twofold::InputScript;

namespace {

// For scripts that must parse. A refused script fails the test with the parser's message, yet the
// caller still gets an empty list, so no empty optional is dereferenced. The check on `rec` is
// also what tells a valid script without events from a refused one, as both come back empty.
std::vector<TimedInputEvent> Events(const std::string& text, int w = 1920, int h = 1080) {
    std::string error;
    const auto rec = InputScript::Parse(text, w, h, &error);
    EXPECT_TRUE(rec) << error;
    return rec ? rec->Events() : std::vector<TimedInputEvent>{};
}

TEST(InputScript, ReadsKeyAndTouchLinesSkippingBlanksAndComments) {
    // The uneven spacing is part of the test: a CRLF ending, an indented comment, tabs between
    // words, and a key name with blanks around it and capitals in it must read like their tidy
    // forms.
    const std::string script =
        "# warm-up\n"
        "\n"
        "0 down d\r\n"
        "0 down right alt\n"
        "   # indented comment\n"
        "3 up d\n"
        "5 touch 1 down 0 0\n"
        "6 touch 1 move 100 -50.5\n"
        "7 touch 1 up 100 -50.5\n"
        "7 up   Right Alt  \n"
        "8\tdown \tleft\tshift\t";
    // Script positions count from the canvas centre. In a 1920x1080 window one canvas unit is one
    // pixel, so 100 -50.5 becomes 960 + 100 = 1060 and 540 - 50.5 = 489.5. The two events of frame
    // 7 keep the order of their lines.
    const std::vector<TimedInputEvent> expected = {
        {0, InputEvent::Key('d', true)},
        {0, InputEvent::Key(KeyCode::RightAlt, true)},
        {3, InputEvent::Key('d', false)},
        {5, InputEvent::TouchAt(1, TouchPhase::Began, {960.0f, 540.0f})},
        {6, InputEvent::TouchAt(1, TouchPhase::Moved, {1060.0f, 489.5f})},
        {7, InputEvent::TouchAt(1, TouchPhase::Ended, {1060.0f, 489.5f})},
        {7, InputEvent::Key(KeyCode::RightAlt, false)},
        {8, InputEvent::Key(KeyCode::LeftShift, true)},
    };
    EXPECT_EQ(Events(script), expected);
    EXPECT_TRUE(Events("").empty());
    EXPECT_TRUE(Events("# nothing\n\n").empty());
}

TEST(InputScript, MouseLinesAreTheLeftButtonAndThePointerAtCanvasPositions) {
    const std::string script =
        "0 mouse move -960 -540\n"
        "2 mouse down 0 0\n"
        "3 mouse move 100 -50.5\n"
        "4 mouse up 100 -50.5\n"
        "4 mouse down 480 270\n"
        "6 mouse up 480 270\n";
    // The pointer may move with the button up, as the first line does. Button events carry a
    // position of their own, so the press at 480 270 needs no move before it and lands at 960 +
    // 480, 540 + 270.
    const std::vector<TimedInputEvent> expected = {
        {0, InputEvent::MouseMove({0.0f, 0.0f})},
        {2, InputEvent::MouseButton(0, true, {960.0f, 540.0f})},
        {3, InputEvent::MouseMove({1060.0f, 489.5f})},
        {4, InputEvent::MouseButton(0, false, {1060.0f, 489.5f})},
        {4, InputEvent::MouseButton(0, true, {1440.0f, 810.0f})},
        {6, InputEvent::MouseButton(0, false, {1440.0f, 810.0f})},
    };
    EXPECT_EQ(Events(script), expected);
}

TEST(InputScript, TextLinesTypeTheRestOfTheLineBlanksAndAll) {
    const std::string script =
        "0 text Mia's  first level \n"
        "1\ttext\t tabbed\r\n"
        "2 text \xe5\x85\xb3\xe5\x8d\xa1 1\n"
        "3 text    \n";
    // Exactly one blank or tab after the word "text" is the separator, and what follows is typed
    // as it stands. Four blanks in the last line therefore type three, and the tabbed line keeps
    // its blank but loses the carriage return of its line ending.
    const std::vector<TimedInputEvent> expected = {
        {0, InputEvent::Text("Mia's  first level ")},
        {1, InputEvent::Text(" tabbed")},
        {2, InputEvent::Text("\xe5\x85\xb3\xe5\x8d\xa1 1")},
        {3, InputEvent::Text("   ")},
    };
    EXPECT_EQ(Events(script), expected);
    // Nothing is left to type in any of these: no separator, a separator with nothing behind it,
    // and a bare carriage return that counts as line ending.
    for (const char* bad : {"0 text", "0 text ", "0 text\r"}) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(bad, 1920, 1080, &error)) << bad;
        EXPECT_NE(error.find("text to type"), std::string::npos) << error;
    }
}

// The script as a replay: a tap focuses the field, the text lines land in it, a text line
// before the tap is dropped.
TEST(InputScript, ReplayedTextGoesIntoTheFocusedField) {
    twofold::test::UiTestScene s;
    engine::GameObject* box = s.Box("Field", nullptr, {-400.0f, 0.0f}, {600.0f, 100.0f});
    auto* field = box->AddComponent<engine::InputField>();
    field->SetTextComponent(
        engine::GameObject::CreateUI("Text", box)->AddComponent<engine::Text>());
    // The parser needs the window's size to place the tap. At 192x108 the scale is 0.1, so -400 0
    // becomes 96 - 40 = 56 and 54, the middle of the field.
    const Vector2 size = {192.0f, 108.0f};
    auto rec = InputScript::Parse(
        "0 text dropped\n"
        "2 touch 0 down -400 0\n"
        "3 touch 0 up -400 0\n"
        "5 text Twofold \n"
        "6 text steps\n",
        static_cast<int>(size.x), static_cast<int>(size.y), nullptr);
    ASSERT_TRUE(rec);
    s.t.Get().System<engine::InputReplayer>().Play(std::move(*rec));
    // Eight frames play script frames 0 to 7, one more than the last text line needs.
    s.t.RunFrames(8);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(field->GetText(), "Twofold steps");
    EXPECT_EQ(field->GetTextComponent()->GetText(), "Twofold steps");
}

TEST(InputScript, KeyNamesAreSdlNamesInLowerCase) {
    struct Case {
        const char* name;
        int code;  // KeyCode::None: unknown
    };
    // Names are matched whole: "right" is the arrow and "right alt" the modifier, but "rightalt"
    // is nothing. Function keys run from f1 to f12 without leading zeros, with codes in sequence,
    // hence F1 + 11 for f12. The keypad's enter shares the code of return.
    for (const Case c : {Case{"d", 'd'},
                         Case{"D", 'd'},
                         Case{"1", KeyCode::Alpha0 + 1},
                         Case{"/", '/'},
                         Case{"space", KeyCode::Space},
                         Case{"return", KeyCode::Return},
                         Case{"keypad enter", KeyCode::Return},
                         Case{"escape", KeyCode::Escape},
                         Case{"backspace", KeyCode::Backspace},
                         Case{"up", KeyCode::UpArrow},
                         Case{"left", KeyCode::LeftArrow},
                         Case{"right alt", KeyCode::RightAlt},
                         Case{"left shift", KeyCode::LeftShift},
                         Case{"right ctrl", KeyCode::RightControl},
                         Case{"f1", KeyCode::F1},
                         Case{"f12", KeyCode::F1 + 11},
                         Case{"", KeyCode::None},
                         Case{"f0", KeyCode::None},
                         Case{"f13", KeyCode::None},
                         Case{"f01", KeyCode::None},
                         Case{"rightalt", KeyCode::None},
                         Case{"right", KeyCode::RightArrow},
                         Case{"hyper", KeyCode::None},
                         Case{"\xc3\xa9", KeyCode::None}}) {
        SCOPED_TRACE(c.name);
        const auto code = InputScript::KeyCodeFromName(c.name);
        if (c.code == KeyCode::None) {
            EXPECT_FALSE(code);
        } else {
            EXPECT_EQ(code, c.code);
        }
    }
}

TEST(InputScript, TouchesMapTheReferenceCanvasOntoTheWindowBottomUp) {
    struct Case {
        int w, h;
        Vector2 canvas, window;
    };
    // The scale is the window height over 1080, measured from the window's centre. In 1280x720 it
    // is 2/3, so -480 270 becomes 640 - 320 = 320 and 360 + 180 = 540. In 2560x1080 it is 1, and
    // the canvas's left edge sits at 1280 - 960 = 320 instead of 0.
    for (const Case c : {
             Case{1920, 1080, {-960.0f, -540.0f}, {0.0f, 0.0f}},
             Case{1920, 1080, {960.0f, 540.0f}, {1920.0f, 1080.0f}},
             Case{1280, 720, {0.0f, 0.0f}, {640.0f, 360.0f}},
             Case{1280, 720, {960.0f, 540.0f}, {1280.0f, 720.0f}},
             Case{1280, 720, {-480.0f, 270.0f}, {320.0f, 540.0f}},
             // A wider screen shows more columns at the same height.
             Case{2560, 1080, {-960.0f, 0.0f}, {320.0f, 540.0f}},
         }) {
        SCOPED_TRACE(testing::Message()
                     << c.w << "x" << c.h << " " << c.canvas.x << "," << c.canvas.y);
        const Vector2 got = InputScript::CanvasToWindow(c.canvas, c.w, c.h);
        EXPECT_NEAR(got.x, c.window.x, 1e-3f);
        EXPECT_NEAR(got.y, c.window.y, 1e-3f);
    }
    // The same mapping once more through a parsed line, so that the parser is seen to use the
    // window size it was given.
    const auto events = Events("2 touch 0 down -480 270", 1280, 720);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event.position, (Vector2{320.0f, 540.0f}));
}

TEST(InputScript, ABadLineIsAnErrorNamingItsLine) {
    struct Case {
        const char* script;
        int line;
        const char* says;  // part of the reason
    };
    for (const Case c : {
             Case{"0 down d\nx down d", 2, "frame number"},
             Case{"-1 down d", 1, "frame number"},
             Case{"# note\n\n3 jump d", 3, "unknown event 'jump'"},
             Case{"4", 1, "followed by"},
             Case{"0 down", 1, "key name"},
             Case{"0 down   ", 1, "key name"},
             Case{"0 down rightalt", 1, "unknown key name 'rightalt'"},
             Case{"0 up d", 1, "not down"},
             Case{"0 down d\n1 down d", 2, "already down"},
             Case{"5 down d\n3 up d", 2, "frame order"},
             Case{"0 touch 1 move 0 0", 1, "not down"},
             Case{"0 touch 1 down 0 0\n1 touch 1 down 0 0", 2, "while down"},
             Case{"0 touch 1 down 0 0\n1 touch 1 up 0 0\n2 touch 1 up 0 0", 3, "not down"},
             Case{"0 touch x down 0 0", 1, "id"},
             Case{"0 touch -2 down 0 0", 1, "id"},
             Case{"0 touch 1 press 0 0", 1, "down, move or up"},
             Case{"0 touch 1 down 0", 1, "position"},
             Case{"0 touch 1 down 0 nan", 1, "position"},
             Case{"0 touch 1 down 0 0 9", 1, "after the touch position"},
             Case{"0 mouse up 0 0", 1, "not down"},
             Case{"0 mouse down 0 0\n1 mouse down 5 5", 2, "while down"},
             Case{"0 mouse click 0 0", 1, "down, move or up"},
             Case{"0 mouse", 1, "down, move or up"},
             Case{"0 mouse move 0", 1, "position"},
             Case{"0 mouse down inf 0", 1, "position"},
             Case{"0 mouse down 0 0 left", 1, "after the mouse position"},
             // Numbers stand alone, without a '+'.
             Case{"+1 down d", 1, "frame number"},
             Case{"0 touch +1 down 0 0", 1, "id"},
             Case{"0 touch 1 down +5 0", 1, "position"},
         }) {
        SCOPED_TRACE(c.script);
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.script, 1920, 1080, &error));
        // Finding the prefix at position 0 means the message begins with it, so the number cannot
        // merely turn up somewhere later in the text.
        EXPECT_EQ(error.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(InputScript, FrameZeroIsTheFirstFrameOfTheReplay) {
    twofold::test::TestEngine t;
    auto rec = InputScript::Parse("0 down space\n2 up space\n", 1920, 1080, nullptr);
    ASSERT_TRUE(rec);
    t.Get().System<engine::InputReplayer>().Play(std::move(*rec));
    t.RunFrames(1);
    EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::Space));
    t.RunFrames(1);
    EXPECT_TRUE(engine::Input::GetKey(KeyCode::Space));
    t.RunFrames(1);
    EXPECT_TRUE(engine::Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(engine::Input::GetKey(KeyCode::Space));
}

TEST(InputScript, ReadFileTakesARegularFileAndRefusesFifosAndDevicesAtOnce) {
    // The process id keeps test runs going on side by side out of each other's folder. Clearing it
    // first removes what an earlier process with the same id may have left.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("twofold-input-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(engine::Files::WriteText(folder / "run.input", "0 down d\n2 up d\n"));
    ASSERT_TRUE(engine::Files::WriteText(folder / "bad.input", "0 down d\n1 jump\n"));
    std::string error;
    EXPECT_EQ(InputScript::ReadFile(folder / "run.input", &error), "0 down d\n2 up d\n");
    // Reading also parses: a file that opens well but holds a bad line gives no text, only the
    // parser's message.
    EXPECT_EQ(InputScript::ReadFile(folder / "bad.input", &error), std::nullopt);
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;

    const bool fifoMade = ::mkfifo((folder / "pipe").c_str(), 0600) == 0;
    // Reading /dev/zero would never reach an end, and opening a FIFO nobody writes to would block.
    // A reader that did not look at the kind of file first would hang here instead of failing.
    std::vector<std::filesystem::path> refused = {"/dev/zero", folder};
    if (fifoMade) refused.push_back(folder / "pipe");
    for (const std::filesystem::path& file : refused) {
        error.clear();
        EXPECT_EQ(InputScript::ReadFile(file, &error), std::nullopt) << file;
        EXPECT_NE(error.find("'" + file.string() + "' is a"), std::string::npos) << error;
    }
    std::filesystem::remove_all(folder);
    // The skip leaves the test at once, so it comes after the other refusals are checked and the
    // folder is removed.
    if (!fifoMade) GTEST_SKIP() << "no FIFO can be made here";
}

}  // namespace
