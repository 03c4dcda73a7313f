/*
 * Turns the text of an input script into an InputRecording. Parse cuts the text into lines and
 * hands them to one ScriptReader, whose held keys, active touches and mouse button carry over from
 * line to line, so an event is accepted only if it fits the ones before it. Positions are
 * converted from canvas to window coordinates on the way, which ties a recording to the screen
 * size it was parsed for. The first bad line ends the parse with its number and reason. ReadFile
 * parses only to check a file and returns its text, not a recording.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>

#include "engine/core/NumberFormat.h"
#include "engine/core/WordReader.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/ui/CanvasScaler.h"

namespace twofold {

namespace {

constexpr int64_t MAX_FRAME = 1'000'000'000'000;

// Words are separated by spaces and tabs; numbers stand alone, without a '+'.
constexpr std::string_view BLANKS = " \t";
constexpr engine::NumberFormat::Syntax STRICT = engine::NumberFormat::Syntax::Strict;

// Lower case, outer blanks dropped, inner runs of blanks made one space.
std::string NormaliseKeyName(std::string_view name) {
    std::string out;
    engine::WordReader words(name, BLANKS);
    for (std::string_view word = words.NextWord(); !word.empty(); word = words.NextWord()) {
        // The space goes before every word but the first, so "  Left   SHIFT " becomes "left
        // shift" with no blank at either end.
        if (!out.empty()) out += ' ';
        // The inner cast matters where char is signed: tolower is undefined for negative values,
        // which bytes above 127 would become.
        for (const char c : word)
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Reads the lines into `rec`; "" on success, else the reason for line `lineNo`.
class ScriptReader {
  public:
    ScriptReader(int screenWidth, int screenHeight)
        : screenWidth_(screenWidth), screenHeight_(screenHeight) {}

    // An empty return means that the line was taken. The reader must see the lines of one script
    // in order, since the frame check and the down and up checks rest on earlier lines.
    std::string Line(std::string_view line, engine::InputRecording& rec) {
        engine::WordReader words(line, BLANKS);
        int64_t frame = 0;
        if (!engine::NumberFormat::ParseInt64(words.NextWord(), frame, STRICT) || frame < 0 ||
            frame > MAX_FRAME) {
            return "a line starts with its frame number (0 to " + std::to_string(MAX_FRAME) + ")";
        }
        // An equal frame passes, so several events can share one frame and are added in line
        // order. After a line for frame 10, another 10 is fine and 9 is refused.
        if (frame < lastFrame_) {
            return "frame " + std::to_string(frame) + " comes after frame " +
                   std::to_string(lastFrame_) + "; lines go in frame order";
        }
        const std::string_view kind = words.NextWord();
        std::string why;
        if (kind == "down" || kind == "up") {
            why = Key(frame, kind == "down", words.Rest(), rec);
        } else if (kind == "touch") {
            why = Touch(frame, words, rec);
        } else if (kind == "mouse") {
            why = Mouse(frame, words, rec);
        } else if (kind == "text") {
            why = Text(frame, words.Rest(), rec);
        } else if (kind.empty()) {
            why = "the frame number is not followed by down, up, touch, mouse or text";
        } else {
            why = "unknown event '" + std::string(kind) + "' (down, up, touch, mouse or text)";
        }
        if (why.empty()) lastFrame_ = frame;
        return why;
    }

  private:
    std::string Key(int64_t frame, bool down, std::string_view rest, engine::InputRecording& rec) {
        const std::string name = NormaliseKeyName(rest);
        if (name.empty()) return "a key name follows down or up";
        const std::optional<int> code = InputScript::KeyCodeFromName(name);
        if (!code) return "unknown key name '" + name + "'";
        // Held keys are remembered by code, not by the name as written, so two names for one code
        // count as the same key.
        const bool held = heldKeys_.count(*code) > 0;
        if (down && held) return "key '" + name + "' goes down while already down";
        if (!down && !held) return "key '" + name + "' goes up while not down";
        if (down) {
            heldKeys_.insert(*code);
        } else {
            heldKeys_.erase(*code);
        }
        rec.Add(frame, engine::InputEvent::Key(*code, down));
        return {};
    }

    std::string Touch(int64_t frame, engine::WordReader& words, engine::InputRecording& rec) {
        int id = 0;
        if (!engine::NumberFormat::ParseInt(words.NextWord(), id, STRICT) || id < 0) {
            return "touch is followed by its id (a whole number, 0 or more)";
        }
        const std::string_view phaseWord = words.NextWord();
        engine::TouchPhase phase = engine::TouchPhase::Began;
        if (phaseWord == "down") {
            phase = engine::TouchPhase::Began;
        } else if (phaseWord == "move") {
            phase = engine::TouchPhase::Moved;
        } else if (phaseWord == "up") {
            phase = engine::TouchPhase::Ended;
        } else {
            return "touch " + std::to_string(id) + " is followed by down, move or up";
        }
        engine::Vector2 canvas;
        // `||` works from left to right and each NextWord uses up a word, so X must be read before
        // Y.
        if (!engine::NumberFormat::ParseFloat(words.NextWord(), canvas.x, STRICT) ||
            !engine::NumberFormat::ParseFloat(words.NextWord(), canvas.y, STRICT)) {
            return "touch needs its canvas position X Y (numbers, px)";
        }
        if (!words.NextWord().empty()) return "unexpected text after the touch position";
        // The position has been read in full by now and the state changes only after the two
        // checks below, so a refused line neither alters the set nor adds an event. An id can be
        // used again after its touch went up.
        const bool active = activeTouches_.count(id) > 0;
        const std::string touch = "touch " + std::to_string(id);
        if (phase == engine::TouchPhase::Began && active) return touch + " goes down while down";
        if (phase != engine::TouchPhase::Began && !active) {
            return touch + (phase == engine::TouchPhase::Moved ? " moves" : " goes up") +
                   " while not down";
        }
        if (phase == engine::TouchPhase::Began) activeTouches_.insert(id);
        if (phase == engine::TouchPhase::Ended) activeTouches_.erase(id);
        rec.Add(frame,
                engine::InputEvent::TouchAt(
                    id, phase, InputScript::CanvasToWindow(canvas, screenWidth_, screenHeight_)));
        return {};
    }

    // The left button, as the window reports it: a press, a drag and a release are touch 0.
    std::string Mouse(int64_t frame, engine::WordReader& words, engine::InputRecording& rec) {
        const std::string_view action = words.NextWord();
        if (action != "down" && action != "move" && action != "up")
            return "mouse is followed by down, move or up";
        engine::Vector2 canvas;
        if (!engine::NumberFormat::ParseFloat(words.NextWord(), canvas.x, STRICT) ||
            !engine::NumberFormat::ParseFloat(words.NextWord(), canvas.y, STRICT)) {
            return "mouse needs its canvas position X Y (numbers, px)";
        }
        if (!words.NextWord().empty()) return "unexpected text after the mouse position";
        // A move is accepted with the button up or down, unlike a touch, which can move only while
        // it is down.
        if (action == "down" && isMouseDown_) return "the mouse goes down while down";
        if (action == "up" && !isMouseDown_) return "the mouse goes up while not down";
        const engine::Vector2 window =
            InputScript::CanvasToWindow(canvas, screenWidth_, screenHeight_);
        if (action == "move") {
            rec.Add(frame, engine::InputEvent::MouseMove(window));
        } else {
            // The state is updated first because the event below takes its pressed or released
            // value from it.
            isMouseDown_ = action == "down";
            rec.Add(frame, engine::InputEvent::MouseButton(LEFT_BUTTON, isMouseDown_, window));
        }
        return {};
    }

    // Typed text, as the keyboard's text input delivers it: the rest of the line after the one
    // blank that ends "text", blanks and all.
    static std::string Text(int64_t frame, std::string_view rest, engine::InputRecording& rec) {
        // The rest still starts with the blank after "text". Just that one is cut, so two blanks
        // before "hi" type " hi", and a line with a single blank and nothing more is refused.
        if (!rest.empty()) rest.remove_prefix(1);
        if (rest.empty()) return "text is followed by the text to type";
        rec.Add(frame, engine::InputEvent::Text(std::string(rest)));
        return {};
    }

    static constexpr int LEFT_BUTTON = 0;

    int screenWidth_;
    int screenHeight_;
    // Frame of the last accepted line. The start value of 0 lets the first line name any frame in
    // range.
    int64_t lastFrame_ = 0;
    std::set<int> heldKeys_;
    std::set<int> activeTouches_;
    bool isMouseDown_ = false;
};

}  // namespace

// Normalises the name itself, so a caller may pass any case and spacing; a name that Key has
// already normalised comes through unchanged.
std::optional<int> InputScript::KeyCodeFromName(std::string_view name) {
    const std::string key = NormaliseKeyName(name);
    if (key.empty()) return std::nullopt;
    if (key.size() == 1) {
        // SDL would take a control byte or a byte above ASCII as a code of its own.
        const unsigned char c = static_cast<unsigned char>(key[0]);
        if (c <= ' ' || c >= 127) return std::nullopt;
    }
    // The names and codes the window's keyboard uses, so a script presses what a person would.
    const int code = engine::SdlPlatform::KeyCodeFromName(key);
    if (code == engine::KeyCode::None) return std::nullopt;
    return code;
}

// Moves the origin from the centre of the canvas to a corner of the window, keeping the direction
// of y. The height alone sets the scale; the width only shifts the centre. With a factor of 0.5 in
// an 800 by 600 window, canvas (100, -40) gives 50 + 400 = 450 and -20 + 300 = 280. A height of 0
// or less falls back to a factor of 1.
engine::Vector2 InputScript::CanvasToWindow(engine::Vector2 canvas, int screenWidth,
                                            int screenHeight) {
    // The factor a default CanvasScaler gives: window rows per reference row.
    const float factor = screenHeight > 0 ? static_cast<float>(screenHeight) /
                                                engine::CanvasScaler::REFERENCE_RESOLUTION.y
                                          : 1.0f;
    return {canvas.x * factor + static_cast<float>(screenWidth) * 0.5f,
            canvas.y * factor + static_cast<float>(screenHeight) * 0.5f};
}

std::optional<engine::InputRecording> InputScript::Parse(std::string_view text, int screenWidth,
                                                         int screenHeight, std::string* error) {
    engine::InputRecording rec;
    ScriptReader reader(screenWidth, screenHeight);
    int lineNo = 0;
    for (size_t pos = 0; pos < text.size();) {
        // Without a further newline find returns npos, which min turns into the end of the text,
        // so an unfinished last line is read too. For "a\nb" (3 characters) `end` is 1 and then 3,
        // and `pos` becomes 2 and then 4, which ends the loop.
        const size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank lines and comments are skipped, so the number in an error matches
        // the line in the file.
        ++lineNo;
        // BLANKS does not hold '\r', so in a file with Windows line ends it would otherwise stick
        // to the last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t first = line.find_first_not_of(BLANKS);
        // '#' starts a comment only as the first character that is no blank; further on it belongs
        // to the event, as in typed text.
        if (first == std::string_view::npos || line[first] == '#') continue;
        const std::string why = reader.Line(line, rec);
        if (!why.empty()) {
            if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        }
    }
    return rec;
}

std::optional<std::string> InputScript::ReadFile(const std::filesystem::path& file,
                                                 std::string* error) {
    std::string why;
    std::optional<std::string> text = engine::Files::ReadText(file, MAX_FILE_BYTES, &why);
    if (text) {
        const engine::Vector2 reference = engine::CanvasScaler::REFERENCE_RESOLUTION;
        // The size only scales positions and never decides whether a line is accepted, so a text
        // that passes at the reference size passes at any other. The recording made here is
        // dropped.
        if (Parse(*text, static_cast<int>(reference.x), static_cast<int>(reference.y), &why)) {
            return text;
        }
    }
    // `why` holds the reason of whichever step failed, the reading or the parsing.
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace twofold
