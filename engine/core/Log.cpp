/*
 * Masks registered secrets in a message, then passes the same masked text to stderr, to an
 * optional mirror file and to the subscribed listeners. Settings, secrets and subscribers sit in
 * one shared state behind one mutex. Writing holds that mutex for masking and file output, but
 * releases it before listeners run. A secret is masked only in messages written after it was
 * added. The call stack helper stands apart and uses none of this state.
 */
#include "engine/core/Log.h"

#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Subscriber {
    int id;
    Log::Listener listener;
};

// The mutex guards all the other fields; functions here lock it before touching them.
struct LogState {
    std::mutex mutex;
    std::vector<Subscriber> subscribers;
    std::set<std::string> secrets;
    std::ofstream mirror;
    int nextId = 1;
    bool echoInfo = false;
};

// Built on first use, so logging already works from the constructors of other statics.
LogState& State() {
    static LogState state;
    return state;
}

// Marks every byte covered by any occurrence of any secret, then turns each covered run into
// one "***", so overlapping or adjacent secrets leave no fragment behind.
std::string RedactLocked(const LogState& state, std::string_view text) {
    if (state.secrets.empty()) return std::string(text);
    std::vector<bool> covered(text.size(), false);
    bool any = false;
    for (const std::string& secret : state.secrets) {
        // Stepping by one byte finds matches that overlap themselves: "aba" in "ababa" is found at
        // 0 and 2, so all five bytes are covered and the result is a single "***".
        for (std::size_t pos = text.find(secret); pos != std::string_view::npos;
             pos = text.find(secret, pos + 1)) {
            std::fill(covered.begin() + static_cast<std::ptrdiff_t>(pos),
                      covered.begin() + static_cast<std::ptrdiff_t>(pos + secret.size()), true);
            any = true;
        }
    }
    if (!any) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The mask is written at the first byte of a covered run and the rest are dropped, so its
        // width does not tell the secret's length: "key=abcd;" with secret "abcd" gives
        // "key=***;".
        if (!covered[i]) {
            out += text[i];
        } else if (i == 0 || !covered[i - 1]) {
            out += "***";
        }
    }
    return out;
}

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not valid.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t i) {
    // Read as unsigned, since a plain char may be negative from 0x80 up and would fail the range
    // checks.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // These bounds apply to the second byte alone; later bytes may be anything from 0x80 to 0xBF.
    // E0 80 80 is refused because its second byte is below 0xA0.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        // Stray continuation bytes, C0 and C1 (which could only start overlong forms) and F5
        // upwards end here.
        return 0;
    }
    // A sequence cut off by the end of the text is invalid, and this check keeps the loop below in
    // bounds.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char c = byte(i + k);
        const unsigned char lo = k == 1 ? low : 0x80;
        const unsigned char hi = k == 1 ? high : 0xBF;
        if (c < lo || c > hi) return 0;
    }
    return length;
}

// Turns a message into exactly one line of valid UTF-8: line breaks become visible escapes, so a
// message of several lines cannot look like several entries in the file.
std::string MirrorLine(LogKind kind, const std::string& text) {
    std::string line = "[";
    line += Log::KindName(kind);
    line += "] ";
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n') {
            line += "\\n";
            ++i;
            continue;
        }
        if (c == '\r') {
            line += "\\r";
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            // The bytes of U+FFFD, the replacement character. Moving on by a single byte keeps
            // what follows a broken lead: E2 41 becomes U+FFFD and then "A".
            line += "\xEF\xBF\xBD";
            ++i;
        } else {
            line.append(text, i, length);
            i += length;
        }
    }
    line += '\n';
    return line;
}

// Takes the mutex itself, so the caller must not hold it: std::mutex cannot be locked twice by one
// thread.
bool IsSubscribed(LogState& state, int id) {
    std::lock_guard lock(state.mutex);
    return std::any_of(state.subscribers.begin(), state.subscribers.end(),
                       [id](const Subscriber& s) { return s.id == id; });
}

}  // namespace

std::string_view Log::KindName(LogKind kind) {
    switch (kind) {
        case LogKind::Info:
            return "Info";
        case LogKind::Warning:
            return "Warning";
        case LogKind::Error:
            return "Error";
    }
    // Reached when the value is none of the named kinds, for example after a cast from an integer.
    return "Unknown";
}

void Log::Info(std::string_view message) {
    Write(LogKind::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogKind::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogKind::Error, message);
}

void Log::Write(LogKind kind, std::string_view message) {
    LogState& state = State();
    std::string text;
    std::vector<Subscriber> listeners;
    {
        std::lock_guard lock(state.mutex);
        text = RedactLocked(state, message);
        // Info stays off stderr unless echo is on; the mirror and the listeners get it either way.
        if (kind != LogKind::Info || state.echoInfo) {
            std::string line = "[";
            line += KindName(kind);
            line += "] ";
            line += text;
            line += '\n';
            std::fwrite(line.data(), 1, line.size(), stderr);
        }
        if (state.mirror.is_open()) {
            state.mirror << MirrorLine(kind, text);
            state.mirror.flush();  // a crash must not lose the lines before it
        }
        // A copy of the list, so a listener that subscribes another does not disturb the loop
        // below; the newcomer first hears the next message.
        listeners = state.subscribers;
    }
    // Called outside the lock so a listener may log or change subscriptions.
    for (const Subscriber& s : listeners) {
        // Checked again before each call, so a listener that an earlier one has just removed is
        // skipped.
        if (IsSubscribed(state, s.id)) s.listener(kind, text);
    }
}

int Log::Subscribe(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const int id = state.nextId++;
    state.subscribers.push_back({id, std::move(listener)});
    return id;
}

void Log::Unsubscribe(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // An id that is unknown or already removed changes nothing.
    std::erase_if(state.subscribers, [id](const Subscriber& s) { return s.id == id; });
}

// Replaces the current mirror, which is closed first: when the new file cannot be opened, the
// result is false and nothing is mirrored. An existing file is appended to.
bool Log::MirrorToFile(const std::filesystem::path& file) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.mirror.is_open()) state.mirror.close();
    std::error_code ec;
    // The error code overload does not throw; a folder that could not be made shows up as a failed
    // open below.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    state.mirror.clear();
    state.mirror.open(file, std::ios::binary | std::ios::app);
    return state.mirror.is_open();
}

void Log::StopMirror() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.mirror.is_open()) state.mirror.close();
}

void Log::AddSecret(std::string secret) {
    // An empty string would match at every position while covering no byte.
    if (secret.empty()) return;
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.secrets.insert(std::move(secret));
}

void Log::RemoveSecret(const std::string& secret) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Secrets form a set, so one removal is enough even for a secret that was added twice.
    state.secrets.erase(secret);
}

std::string Log::Redact(std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return RedactLocked(state, text);
}

void Log::SetEchoInfo(bool echo) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echoInfo = echo;
}

std::string Log::CallStack(int skipFrames) {
    constexpr int MAX_FRAMES = 48;
    void* frames[MAX_FRAMES];
    const int count = backtrace(frames, MAX_FRAMES);
    if (count <= 0) return {};
    char** names = backtrace_symbols(frames, count);
    if (!names) return {};
    std::string out;
    // Frame 0 is this function.
    for (int i = 1 + std::max(skipFrames, 0); i < count; ++i) {
        // "folder/module(function+offset) [address]": the module's folder and the address say
        // nothing a reader can use.
        std::string_view name = names[i];
        if (const size_t bracket = name.rfind(" ["); bracket != std::string_view::npos)
            name = name.substr(0, bracket);
        const size_t open = name.find('(');
        // The slash is looked for before the parenthesis only, so "/opt/app/game(run+0x1f)
        // [0x4010]" becomes "game(run+0x1f)". With no parenthesis the whole name is searched.
        const size_t slash = name.substr(0, open).rfind('/');
        if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
        if (!out.empty()) out += " <- ";
        out += name;
    }
    // backtrace_symbols returns the array and its strings as one block, so one free releases both;
    // it comes after the loop because the views point into it.
    std::free(names);
    return out;
}

// Leaves the id counter running, so an id kept from before the reset cannot match a later
// subscriber.
void Log::ResetForTests() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.subscribers.clear();
    state.secrets.clear();
    if (state.mirror.is_open()) state.mirror.close();
    state.echoInfo = false;
}

}  // namespace engine
