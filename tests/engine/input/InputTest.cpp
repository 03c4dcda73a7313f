/*
 * Injects input events, runs engine frames and checks what Input reports after each one. Injected
 * events wait for the input phase of the next frame, which turns them into key, mouse, touch and
 * text state that stays readable until the phase after it. The tests therefore inject first, run a
 * frame, and read last. The recording tests feed events by frame number instead, and log key
 * changes from a component that ticks inside the frame. Input's static calls work on the current
 * engine, so a TestEngine must be alive for injected events to have any effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "tests/support/TestEngine.h"

using engine::Input;
using engine::InputEvent;
using engine::InputRecording;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
namespace KeyCode = engine::KeyCode;
using twofold::test::TestEngine;

namespace {

// down and up mark changes within the last frame, while held is the state after all its events.
// All three are true when a held key is released and pressed again in one frame.
struct KeyState {
    bool down, held, up;
    bool operator==(const KeyState&) const = default;
};

KeyState StateOf(int key) {
    return {Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key)};
}

std::string Describe(KeyState s) {
    return std::string("down=") + (s.down ? "1" : "0") + " held=" + (s.held ? "1" : "0") +
           " up=" + (s.up ? "1" : "0");
}

// Each row injects its events before one frame and states what that frame reports for J.
struct KeyStep {
    // An empty list still runs a frame, which is how the rows check that down and up last for one
    // frame only.
    std::vector<bool> events;  // true = down, false = up, in order
    KeyState expect;
    const char* why;
};

}  // namespace

TEST(Input, KeyDownHeldAndUpAtExactFrames) {
    TestEngine t;
    // The rows share one engine and each starts from the state the row before left, so they cannot
    // be reordered or removed singly.
    const KeyStep steps[] = {
        {{}, {false, false, false}, "nothing pressed yet"},
        {{true}, {true, true, false}, "pressed"},
        {{}, {false, true, false}, "held"},
        {{true}, {false, true, false}, "auto-repeat of a held key is no new press"},
        {{false}, {false, false, true}, "released"},
        {{}, {false, false, false}, "idle again"},
        {{false}, {false, false, false}, "an up without a down is ignored"},
        {{true, false}, {true, false, true}, "tapped inside one frame: both reported"},
        {{true, false, true, false}, {true, false, true}, "two taps in one frame"},
        {{true}, {true, true, false}, "pressed"},
        {{false, true}, {true, true, true}, "released and pressed again in one frame"},
        {{false}, {false, false, true}, "released"},
    };
    int frame = 0;
    for (const KeyStep& s : steps) {
        // The key is built from KeyCode::A but read back as 'j', so this also checks that letter
        // codes are the lower-case characters, 106 for j.
        for (bool down : s.events)
            Input::InjectKey(KeyCode::A + ('j' - 'a'), down);
        t.RunFrames(1);
        EXPECT_EQ(StateOf('j'), s.expect)
            << "frame " << frame << " (" << s.why << "): " << Describe(StateOf('j'));
        // J is the only key used in these steps, so any key going down must be J going down.
        EXPECT_EQ(Input::AnyKeyDown(), s.expect.down) << "frame " << frame;
        ++frame;
    }
    // Keys are independent and the state stays readable until the next input phase.
    Input::InjectKey(KeyCode::RightAlt, true);
    Input::InjectKey(KeyCode::Escape, true);
    t.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::RightAlt));
    EXPECT_TRUE(Input::GetKeyDown(27));
    EXPECT_FALSE(Input::GetKey('d'));
}

TEST(Input, TouchPhasesFollowTheFinger) {
    TestEngine t;
    Input::InjectTouch(3, TouchPhase::Began, {100, 200});
    t.RunFrames(1);
    // GetTouch takes an index into the current list, not a finger id: finger 3 is found at index
    // 0.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));

    t.RunFrames(1);
    // No event came in, yet the phase moves on from Began, so a resting finger needs no further
    // events to stay listed.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // Two moves in one frame: one Moved with the summed delta; a second finger joins.
    Input::InjectTouch(3, TouchPhase::Moved, {110, 200});
    Input::InjectTouch(3, TouchPhase::Moved, {130, 190});
    Input::InjectTouch(4, TouchPhase::Began, {500, 500});
    t.RunFrames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    Touch first = Input::GetTouch(0);
    EXPECT_EQ(first.phase, TouchPhase::Moved);
    EXPECT_EQ(first.position, Vector2(130, 190));
    // The delta is measured from the position of the last frame: (130, 190) less (100, 200). The
    // last move alone would give (20, -10).
    EXPECT_EQ(first.deltaPosition, Vector2(30, -10));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    Input::InjectTouch(3, TouchPhase::Ended, {131, 190});
    Input::InjectTouch(4, TouchPhase::Canceled, {500, 500});
    t.RunFrames(1);
    // Touches that ended or were canceled stay listed for one frame so that their last phase can
    // be read, and are gone in the next.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(131, 190));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    t.RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);

    // A tap inside one frame is seen as Began, then Ended on the next frame.
    Input::InjectTouch(7, TouchPhase::Began, {10, 10});
    Input::InjectTouch(7, TouchPhase::Ended, {12, 10});
    t.RunFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // A touch shows one phase per frame, so the end is held back until this frame, together with
    // its position. Keys differ: a tap in one frame reports down and up at once.
    t.RunFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(12, 10));
    t.RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);

    // Moves and ends of a finger that never began do not invent a touch.
    Input::InjectTouch(9, TouchPhase::Moved, {1, 1});
    Input::InjectTouch(9, TouchPhase::Ended, {1, 1});
    t.RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: an empty touch
}

TEST(Input, MouseLeftButtonIsTouchZero) {
    TestEngine t;
    Input::InjectMouseMove({40, 50});
    t.RunFrames(1);
    EXPECT_EQ(Input::MousePosition(), Vector2(40, 50));
    EXPECT_EQ(Input::TouchCount(), 0);  // hovering is no touch

    Input::InjectMouseButton(0, true, {40, 50});
    Input::InjectMouseButton(1, true, {40, 50});
    t.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(1));
    // No key was injected, so mouse buttons count for AnyKeyDown as well.
    EXPECT_TRUE(Input::AnyKeyDown());
    ASSERT_EQ(Input::TouchCount(), 1);  // the right button is no touch
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Input::InjectMouseMove({60, 45});
    // Scroll steps within one frame add up, 1 + 2 = 3, and the sum is back to zero in the next
    // frame without scrolling.
    Input::InjectScroll(1.0f);
    Input::InjectScroll(2.0f);
    t.RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The mouse went from (40, 50) to (60, 45), and its touch moves with it while the left button
    // is held.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, -5));
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), 3.0f);

    // The release carries its own position, which moves the pointer without a separate move event.
    // The touch reports Ended, not Moved, although it changed place too.
    Input::InjectMouseButton(0, false, {61, 45});
    t.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::MousePosition(), Vector2(61, 45));
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), 0.0f);
    // A button number that does not exist reads as not pressed.
    EXPECT_FALSE(Input::GetMouseButton(99));
}

TEST(Input, TextArrivesOnlyWhileTextEntryIsOn) {
    TestEngine t;
    // Text sent while entry is off is dropped, not kept: it does not appear once entry is switched
    // on below.
    Input::InjectText("ignored");
    t.RunFrames(1);
    EXPECT_EQ(Input::InputString(), "");

    Input::SetTextEntry(true);
    EXPECT_TRUE(Input::IsTextEntryOn());
    Input::InjectText("h");
    // Pieces injected before the same frame are joined in order, and characters of several bytes
    // come through unchanged. The next frame starts with an empty string.
    Input::InjectText("\xC3\xA9t\xC3\xA9");
    t.RunFrames(1);
    EXPECT_EQ(Input::InputString(), "h\xC3\xA9t\xC3\xA9");
    t.RunFrames(1);
    EXPECT_EQ(Input::InputString(), "");
}

TEST(Input, ReleaseAllLetsGoOfEverythingHeld) {
    TestEngine t;
    Input::InjectKey('d', true);
    Input::InjectMouseButton(0, true, {5, 5});
    Input::InjectTouch(2, TouchPhase::Began, {9, 9});
    t.RunFrames(1);
    // One call releases keys, buttons and fingers, and each shows its usual release in the next
    // frame. The mouse's touch ends as with a normal button release, while a real finger is
    // canceled.
    Input::InjectReleaseAll();
    t.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp('d'));
    EXPECT_FALSE(Input::GetKey('d'));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);  // the mouse's touch
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
}

TEST(Input, WithoutAnEngineNothingIsPressed) {
    // An engine still alive from elsewhere would receive the calls below and make the checks
    // meaningless.
    ASSERT_EQ(engine::Engine::TryCurrent(), nullptr);
    // Without an engine the event goes nowhere, and each query returns its empty answer instead of
    // failing.
    Input::InjectKey('a', true);
    EXPECT_FALSE(Input::GetKey('a'));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::InputString(), "");
    EXPECT_FALSE(Input::IsReplaying());
}

namespace {

// Notes, each frame, which keys went down and up, as "frame:+code" / "frame:-code".
class KeyLog : public engine::Component {
  public:
    // The log belongs to the test and must outlive the component; a copy of the component writes
    // to the same log.
    KeyLog(std::vector<std::string>* log, std::vector<int> keys) : log_(log), keys_(keys) {}
    KeyLog(const KeyLog&) = default;
    ENGINE_CLONEABLE(KeyLog)

    std::function<void()> onTick;

    void Tick() override {
        const auto frame = std::to_string(engine::Time::FrameCount());
        // Keys are noted in the order given, and down before up for each. A tap within one frame
        // therefore logs as + then -, whatever other keys changed in that frame.
        for (int k : keys_) {
            if (Input::GetKeyDown(k)) log_->push_back(frame + ":+" + std::to_string(k));
            if (Input::GetKeyUp(k)) log_->push_back(frame + ":-" + std::to_string(k));
        }
        // Runs after the keys are noted, so what the callback does cannot alter this frame's
        // entries.
        if (onTick) onTick();
    }

  private:
    std::vector<std::string>* log_;
    std::vector<int> keys_;
};

}  // namespace

TEST(InputRecording, ReplaysAtExactFramesFromTheNextInputPhase) {
    TestEngine t;
    std::vector<std::string> log;
    auto* logger = engine::GameObject::Create("log")->AddComponent<KeyLog>(
        &log, std::vector<int>{'j', 'l', KeyCode::Escape});
    t.RunFrames(3);  // frames 0..2: the replay's frame 0 is engine frame 3

    InputRecording rec;
    // The last argument is how many frames the key stays down. Held for 2 from frame 0, it goes up
    // at frame 2; held for 0, it goes down and up in the same frame.
    rec.Press(0, 'j', 2);
    rec.Press(4, 'l', 0);
    rec.Add(4, InputEvent::Key(KeyCode::Escape, true));
    Input::Replay(rec);
    EXPECT_TRUE(Input::IsReplaying());
    t.RunFrames(10);
    // Each entry is the replay frame plus 3: j at 0 and 2 gives 3 and 5, and the events of frame 4
    // give 7.
    EXPECT_EQ(log, (std::vector<std::string>{"3:+106", "5:-106", "7:+108", "7:-108", "7:+27"}));
    EXPECT_FALSE(Input::IsReplaying());
    // The end of a replay releases nothing: Escape was given no up event, so it is still held.
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));

    // Started from inside a frame, the replay's frame 0 is the next frame.
    log.clear();
    InputRecording again;
    again.Press(0, 'j', 1);
    logger->onTick = [&] {
        logger->onTick = nullptr;
        Input::Replay(again);
    };
    // Frames 0 to 12 have run. The replay is started during frame 13, after its input phase, so j
    // goes down in 14 and up in 15.
    t.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"14:+106", "15:-106"}));
}

TEST(InputRecording, AHeldFrameMovesEveryEventStillToComeOneFrameLater) {
    TestEngine t;
    std::vector<std::string> log;
    engine::GameObject::Create("log")->AddComponent<KeyLog>(&log, std::vector<int>{'j', 'l'});
    InputRecording rec;
    rec.Press(0, 'j', 1);
    rec.Press(3, 'l', 0);
    Input::Replay(rec);  // the replay's frame 0 is engine frame 0
    t.RunFrames(2);
    auto& replayer = t.Get().System<engine::InputReplayer>();
    // Hold delays by one frame and is called again before each frame to be held. Frames 0 and 1
    // have played, 2 to 4 are held, and replay frame 2 comes at engine frame 5, so l moves from 3
    // to 6.
    for (int held = 0; held < 3; ++held) {
        replayer.Hold();
        t.RunFrames(1);
    }
    t.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"0:+106", "1:-106", "6:+108", "6:-108"}))
        << "events already in stay where they were";
    replayer.Hold();  // a finished replay has nothing to move
    EXPECT_FALSE(Input::IsReplaying());
}

TEST(InputRecording, RecorderCapturesWhatWasInjectedAndReplaysIdentically) {
    InputRecording captured;
    {
        TestEngine t;
        t.RunFrames(2);
        // Frames are numbered from the first one after Start, so engine frame 2 becomes frame 0 of
        // the recording.
        t.Get().System<engine::InputRecorder>().Start();
        Input::InjectKey('a', true);
        t.RunFrames(1);
        t.RunFrames(2);
        Input::InjectTouch(1, TouchPhase::Began, {3.5f, 4.25f});
        Input::InjectKey('a', false);
        t.RunFrames(1);
        // The recording is kept outside this block because the engine and its recorder end with
        // it, and the replay below needs a new engine with nothing pressed.
        captured = t.Get().System<engine::InputRecorder>().Stop();
    }
    InputRecording expected;
    expected.Add(0, InputEvent::Key('a', true));
    // Frames without events leave no entry but still count, which puts these two at frame 3. They
    // are listed in the order they were injected.
    expected.Add(3, InputEvent::TouchAt(1, TouchPhase::Began, {3.5f, 4.25f}));
    expected.Add(3, InputEvent::Key('a', false));
    EXPECT_EQ(captured, expected) << captured.ToText();

    // Replayed while recording, the second recording matches the first.
    TestEngine t;
    auto& recorder = t.Get().System<engine::InputRecorder>();
    // Recorder and replay must start before the same frame; a frame run between them would shift
    // the second recording against the first.
    recorder.Start();
    Input::Replay(captured);
    // Length is the last event's frame plus one, here 4, so this runs just enough frames to play
    // everything.
    t.RunFrames(static_cast<int>(captured.Length()));
    EXPECT_EQ(recorder.Stop(), captured);
}

TEST(InputRecording, TextFormRoundTripsAndRejectsBadLines) {
    InputRecording rec;
    rec.Add(0, InputEvent::Key(KeyCode::RightAlt, true));
    // Values such as 0.1f must come back as the same float, so the text has to carry enough
    // digits.
    rec.Add(2, InputEvent::TouchAt(1, TouchPhase::Stationary, {0.1f, -7.0f}));
    rec.Add(2, InputEvent::MouseMove({1919.5f, 0}));
    rec.Add(3, InputEvent::MouseButton(1, false, {3, 4}));
    rec.Add(3, InputEvent::Scroll(-1.5f));
    // Each event takes one line, so a line break or backslash inside the text has to be escaped,
    // and the outer spaces must survive too.
    rec.Add(4, InputEvent::Text(" two\nlines \\ "));
    rec.Add(9, InputEvent::ReleaseAll());
    std::string error;
    // The comment line and the blank line in front must be skipped without becoming events.
    const auto back = InputRecording::Parse("# header\n\n" + rec.ToText(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, rec) << back->ToText();
    // Counts frames, not events: the last event is at frame 9.
    EXPECT_EQ(back->Length(), 10);

    const struct {
        const char* text;
        const char* reason;
    } bad[] = {
        {"x key 97 down", "line 1"},
        {"-1 key 97 down", "line 1"},
        {"0 key 97 sideways", "line 1"},
        {"0 key 97 down extra", "line 1"},
        {"0 key 97 down\n1 jump", "line 2"},
        {"0 touch 1 hovering 3 4", "line 1"},
        {"0 touch 1 began 3", "line 1"},
        {"0 text bad \\q escape", "line 1"},
        {"0 scroll lots", "line 1"},
        {"0 move nan 3", "line 1"},
        {"10000000000000 key 97 down", "line 1"},
        // Numbers stand alone and words are split at spaces only.
        {"+0 key 97 down", "line 1"},
        {"0 key +97 down", "line 1"},
        {"0 move 3 +4", "line 1"},
        {"0\tkey 97 down", "line 1"},
        {"0 key 97\tdown", "line 1"},
    };
    for (const auto& b : bad) {
        // Clears the message of the row before, which could otherwise pass the check for this one.
        error.clear();
        EXPECT_FALSE(InputRecording::Parse(b.text, &error)) << b.text;
        // Searching backwards from position 0 can match only at the start, so the message must
        // begin with the line number. Lines count from 1, and one bad line rejects the whole text
        // even after a good one.
        EXPECT_EQ(error.rfind(b.reason, 0), 0u) << b.text << " -> " << error;
    }
}
