/*
 * Keeps input events sorted by frame, converts them to and from a line-based text form, and plays
 * or captures them against a running engine. Player and recorder both count frames from the next
 * input phase at the time they start, so a recording made at one point can be played at another.
 * Input::OnInput drives both: it calls Feed before it applies its queue and Capture after each
 * applied event.
 */
#include "engine/input/InputRecording.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/WordReader.h"

namespace engine {

namespace {

// About 500 years at 60 frames a second; keeps frame arithmetic far from overflow.
constexpr int64_t MAX_FRAME = 1'000'000'000'000;

// Words are separated by spaces only; numbers stand alone, without a '+'.
constexpr std::string_view SPACE = " ";
constexpr NumberFormat::Syntax STRICT = NumberFormat::Syntax::Strict;

// The order must match TouchPhase, because ToText indexes this table with the enum value and
// ParseEvent casts the index back. "ended" at index 3 stands for TouchPhase::Ended.
constexpr std::string_view PHASE_NAMES[] = {"began", "moved", "stationary", "ended", "canceled"};

// Keeps typed text on a single line, since Parse splits its input at newlines. Backslashes are
// doubled so that a typed backslash followed by n is not read back as a newline.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            // Parse drops a carriage return at the end of a line, so an unescaped one at the end
            // of the text would be lost.
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

bool Unescape(std::string_view s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // Steps onto the character after the backslash; a backslash that ends the text is an
        // error. On failure out holds whatever was decoded so far.
        if (++i >= s.size()) return false;
        switch (s[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

// Leaves down untouched when the word is neither of the two.
bool ParseDown(std::string_view word, bool& down) {
    if (word == "down" || word == "up") {
        down = word == "down";
        return true;
    }
    return false;
}

bool ParsePosition(WordReader& words, Vector2& p) {
    return NumberFormat::ParseFloat(words.NextWord(), p.x, STRICT) &&
           NumberFormat::ParseFloat(words.NextWord(), p.y, STRICT);
}

// One line after its frame number; false when it is not a well-formed event.
bool ParseEvent(WordReader& words, InputEvent& e, std::string& why) {
    const std::string_view kind = words.NextWord();
    bool ok = false;
    if (kind == "key") {
        e.kind = InputEvent::Kind::Key;
        ok = NumberFormat::ParseInt(words.NextWord(), e.code, STRICT) &&
             ParseDown(words.NextWord(), e.down);
    } else if (kind == "touch") {
        e.kind = InputEvent::Kind::Touch;
        ok = NumberFormat::ParseInt(words.NextWord(), e.code, STRICT);
        const std::string_view phase = words.NextWord();
        const auto* it = std::find(std::begin(PHASE_NAMES), std::end(PHASE_NAMES), phase);
        ok = ok && it != std::end(PHASE_NAMES);
        // The cast happens only after the name was found; the end position would give a value
        // outside the enum.
        if (ok) e.phase = static_cast<TouchPhase>(it - std::begin(PHASE_NAMES));
        ok = ok && ParsePosition(words, e.position);
    } else if (kind == "move") {
        e.kind = InputEvent::Kind::MouseMove;
        ok = ParsePosition(words, e.position);
    } else if (kind == "button") {
        e.kind = InputEvent::Kind::MouseButton;
        ok = NumberFormat::ParseInt(words.NextWord(), e.code, STRICT) &&
             ParseDown(words.NextWord(), e.down) && ParsePosition(words, e.position);
    } else if (kind == "scroll") {
        e.kind = InputEvent::Kind::Scroll;
        ok = NumberFormat::ParseFloat(words.NextWord(), e.steps, STRICT);
    } else if (kind == "text") {
        e.kind = InputEvent::Kind::Text;
        // The text is the rest of the line after one separating space.
        std::string_view rest = words.Rest();
        // Only one space is removed, so further leading spaces belong to the text: two spaces
        // before "hi" give " hi". With nothing after the separator the text is empty, which is
        // accepted.
        if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        if (!Unescape(rest, e.text)) {
            why = "bad escape in text";
            return false;
        }
        // Returns ahead of the check for leftover words, as text may contain anything up to the
        // end of the line.
        return true;
    } else if (kind == "release") {
        e.kind = InputEvent::Kind::ReleaseAll;
        ok = true;
    } else {
        why = "unknown event '" + std::string(kind) + "'";
        return false;
    }
    // Extra words make the event malformed, so "key 97 down twice" is refused rather than cut
    // short.
    if (ok && !words.NextWord().empty()) ok = false;
    if (!ok) why = "malformed " + std::string(kind) + " event";
    return ok;
}

}  // namespace

InputEvent InputEvent::Key(int keyCode, bool isDown) {
    return {.kind = Kind::Key, .code = keyCode, .down = isDown};
}

InputEvent InputEvent::TouchAt(int fingerId, TouchPhase touchPhase, Vector2 at) {
    return {.kind = Kind::Touch, .code = fingerId, .phase = touchPhase, .position = at};
}

InputEvent InputEvent::MouseMove(Vector2 at) {
    return {.kind = Kind::MouseMove, .position = at};
}

InputEvent InputEvent::MouseButton(int button, bool isDown, Vector2 at) {
    return {.kind = Kind::MouseButton, .code = button, .down = isDown, .position = at};
}

InputEvent InputEvent::Scroll(float wheelSteps) {
    return {.kind = Kind::Scroll, .steps = wheelSteps};
}

InputEvent InputEvent::Text(std::string utf8) {
    return {.kind = Kind::Text, .text = std::move(utf8)};
}

InputEvent InputEvent::ReleaseAll() {
    return {.kind = Kind::ReleaseAll};
}

// Keeps events_ sorted by frame, which Length and InputReplayer::Feed rely on. Negative frames
// become 0. With events at frames 2, 5 and 9, a new one for frame 5 goes between 5 and 9.
void InputRecording::Add(int64_t frame, InputEvent event) {
    frame = std::max<int64_t>(frame, 0);
    // After every event of the same frame, so same-frame events keep their order.
    const auto at =
        std::upper_bound(events_.begin(), events_.end(), frame,
                         [](int64_t f, const TimedInputEvent& e) { return f < e.frame; });
    events_.insert(at, TimedInputEvent{frame, std::move(event)});
}

// Press(10, 97, 3) puts the down at frame 10 and the up at frame 13. With a hold of 0 or less both
// fall on the same frame, and adding the down first keeps them in the order that Input needs to
// report both.
void InputRecording::Press(int64_t frame, int keyCode, int64_t holdFrames) {
    Add(frame, InputEvent::Key(keyCode, true));
    Add(frame + std::max<int64_t>(holdFrames, 0), InputEvent::Key(keyCode, false));
}

// The last event's frame plus one, because frames count from 0: events at frames 0 and 4 give a
// length of 5.
int64_t InputRecording::Length() const {
    return events_.empty() ? 0 : events_.back().frame + 1;
}

// Writes one line per event, such as "12 key 97 down", in the form that ParseEvent reads; a new
// event kind needs a branch in both.
std::string InputRecording::ToText() const {
    std::string out;
    for (const TimedInputEvent& t : events_) {
        const InputEvent& e = t.event;
        std::string line = std::to_string(t.frame) + " ";
        const std::string at =
            NumberFormat::FormatFloat(e.position.x) + " " + NumberFormat::FormatFloat(e.position.y);
        switch (e.kind) {
            case InputEvent::Kind::Key:
                line += "key " + std::to_string(e.code) + (e.down ? " down" : " up");
                break;
            case InputEvent::Kind::Touch:
                line += "touch " + std::to_string(e.code) + " " +
                        std::string(PHASE_NAMES[static_cast<int>(e.phase)]) + " " + at;
                break;
            case InputEvent::Kind::MouseMove:
                line += "move " + at;
                break;
            case InputEvent::Kind::MouseButton:
                line += "button " + std::to_string(e.code) + (e.down ? " down " : " up ") + at;
                break;
            case InputEvent::Kind::Scroll:
                line += "scroll " + NumberFormat::FormatFloat(e.steps);
                break;
            case InputEvent::Kind::Text:
                line += "text " + Escape(e.text);
                break;
            case InputEvent::Kind::ReleaseAll:
                line += "release";
                break;
        }
        out += line + "\n";
    }
    return out;
}

// Stops at the first bad line and returns nullopt, with no partial recording. error may be null
// and is written only on failure.
std::optional<InputRecording> InputRecording::Parse(const std::string& text, std::string* error) {
    InputRecording rec;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // text.
        ++lineNo;
        std::string_view line = raw;
        // Accepts text with CRLF line ends, where getline leaves the carriage return in place.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string_view::npos || line[first] == '#') continue;
        std::string why;
        int64_t frame = 0;
        InputEvent e;
        WordReader words(line, SPACE);
        if (!NumberFormat::ParseInt64(words.NextWord(), frame, STRICT) || frame < 0 ||
            frame > MAX_FRAME) {
            why = "a line starts with its frame number (0 to " + std::to_string(MAX_FRAME) + ")";
        } else {
            ParseEvent(words, e, why);
        }
        // A non-empty why is the failure signal here, not ParseEvent's return value, so each of
        // its failing paths has to set a message.
        if (!why.empty()) {
            if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        }
        // Lines need not be in frame order, since Add sorts them; lines of the same frame keep
        // their order in the text.
        rec.Add(frame, std::move(e));
    }
    return rec;
}

InputReplayer::InputReplayer(Engine& engine) : engine_(engine) {}

// Replaces a recording that is still playing. An empty one leaves the replayer idle.
void InputReplayer::Play(InputRecording recording) {
    recording_ = std::move(recording);
    next_ = 0;
    // Maps the recording's frame 0 to the next input phase. Started in frame 100 after its input
    // phase, this is 101, and an event at frame 5 is fed in frame 106.
    startFrame_ = engine_.System<Input>().NextInputFrame();
    playing_ = !recording_.Empty();
}

// Events already handed to Input are not taken back, and nothing is released here.
void InputReplayer::Stop() {
    playing_ = false;
    recording_ = {};
    next_ = 0;
}

void InputReplayer::Feed(int64_t frame) {
    if (!playing_) return;
    Input& input = engine_.System<Input>();
    const auto& events = recording_.Events();
    // Comparing with <= rather than == also feeds events whose frame was passed over, still in
    // order. It depends on the events being sorted.
    while (next_ < events.size() && events[next_].frame <= frame - startFrame_) {
        input.Queue(events[next_].event);
        ++next_;
    }
    // Playing ends as soon as the last event is queued, so the replay already counts as finished
    // when that event is applied.
    if (next_ >= events.size()) playing_ = false;
}

InputRecorder::InputRecorder(Engine& engine) : engine_(engine) {}

// Discards anything captured earlier. Frame 0 is the next input phase, the same base that Play
// uses.
void InputRecorder::Start() {
    captured_ = {};
    startFrame_ = engine_.System<Input>().NextInputFrame();
    recording_ = true;
}

InputRecording InputRecorder::Stop() {
    recording_ = false;
    InputRecording out = std::move(captured_);
    // A moved-from recording has no guaranteed content, so it is reset; a second Stop without a
    // Start then returns an empty recording.
    captured_ = {};
    return out;
}

void InputRecorder::Capture(int64_t frame, const InputEvent& event) {
    // Stores frames relative to the start: with a start at 200, an event applied in frame 205 is
    // kept as frame 5.
    if (recording_) captured_.Add(frame - startFrame_, event);
}

}  // namespace engine
