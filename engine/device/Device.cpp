/*
 * Answers questions about the machine and the user's session, and tells listeners about quit,
 * focus and pause. Many queries look first at an override held by the object and ask the operating
 * system only when it is unset, so a test or host can fix the answer. Local time is kept both as
 * calendar fields and as a count of 100 ns ticks from the year 1. The three listener lists share
 * one id counter and one scheme of adding, removing and raising, which lets a listener subscribe
 * or unsubscribe while it is being called.
 */
#include "engine/device/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TransformChanges.h"
#include "engine/store/SettingsStore.h"

namespace engine {

namespace {

struct LanguageName {
    std::string_view code;
    std::string_view name;
};

// ISO 639-1 codes; Chinese is split by region below.
constexpr std::array<LanguageName, 44> LANGUAGES = {{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},    {"fr", "French"},
    {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},   {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},    {"ja", "Japanese"},
    {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"nb", "Norwegian"},
    {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sr", "Serbian"},    {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"ms", "Malay"},
}};

// Changes ASCII letters only, so the result does not depend on the process locale; other bytes
// pass through.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Script and region are searched for anywhere in the rest, Traditional first: "-Hant-CN" contains
// both "hant" and "-cn" and gives ChineseTraditional. With neither kind of mark the plain
// "Chinese" is returned.
std::string_view ChineseVariant(std::string_view rest) {
    // rest is what follows the language code: "_TW.UTF-8", "-Hant", "@..." and so on.
    const std::string lowered = Lower(rest);
    const auto has = [&](std::string_view part) { return lowered.find(part) != std::string::npos; };
    if (has("hant") || has("_tw") || has("_hk") || has("_mo") || has("-tw") || has("-hk") ||
        has("-mo")) {
        return "ChineseTraditional";
    }
    if (has("hans") || has("_cn") || has("_sg") || has("-cn") || has("-sg")) {
        return "ChineseSimplified";
    }
    return "Chinese";
}

// Days relative to 1970-01-01, negative before it: 1970-01-02 gives 1. The month must be 1 to 12,
// as the calendar conversion is unspecified otherwise.
int64_t DaysFromCivil(int year, int month, int day) {
    const std::chrono::sys_days days = std::chrono::year{year} /
                                       std::chrono::month{static_cast<unsigned>(month)} /
                                       std::chrono::day{static_cast<unsigned>(day)};
    return days.time_since_epoch().count();
}

// A tick is 100 ns, so ten million make a second.
constexpr int64_t TICKS_PER_SECOND = 10'000'000;
constexpr int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t EPOCH_DAYS_FROM_YEAR_ONE = 719'162;

}  // namespace

// Cuts the locale at the first separator and looks up the lowered code: "pt_BR.UTF-8" splits into
// "pt" and "_BR.UTF-8" and gives Portuguese. The rest matters only for "zh". An empty, "C" or
// "POSIX" locale names no language and counts as English.
std::string Device::LanguageFromLocale(std::string_view locale) {
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) {
        return "English";
    }
    const std::size_t end = locale.find_first_of("_-.@");
    const std::string code = Lower(locale.substr(0, end));
    const std::string_view rest = end == std::string_view::npos ? "" : locale.substr(end);
    if (code == "zh") return std::string(ChineseVariant(rest));
    // The whole code must match, so "fil" does not pass for "fi" but ends as Unknown.
    for (const LanguageName& entry : LANGUAGES) {
        if (entry.code == code) return std::string(entry.name);
    }
    return "Unknown";
}

// The variables are tried in the order POSIX gives them precedence, and one set to an empty string
// counts as unset. The first non-empty one decides, even if its language turns out Unknown.
std::string Device::SystemLanguage() const {
    if (!languageOverride_.empty()) return languageOverride_;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') return LanguageFromLocale(value);
    }
    return "English";
}

bool Device::OpenUrl(const std::string& url) {
    constexpr std::string_view HTTPS = "https://";
    if (url.size() <= HTTPS.size() || url.compare(0, HTTPS.size(), HTTPS) != 0) {
        Log::Warning("not opened, only https pages are: " + url);
        return false;
    }
    if (urlOpener_) return urlOpener_(url);
    if (platform_ != PlatformKind::Desktop) {
        Log::Info("web page to open: " + url);
        return true;
    }
    // The address is one argument of the opener: nothing in it reaches a shell.
    std::string program = "xdg-open";
    // argv needs writable character pointers, hence the local copies; they have to live until the
    // spawn call returns.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns an error number rather than -1. Zero means that the opener was started,
    // not that a page was shown.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("no browser could be started for " + url);
        return false;
    }
    // Reaped in the background, so that no finished opener stays behind.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

std::string Device::DeviceModel() const {
    if (!modelOverride_.empty()) return modelOverride_;
    utsname info{};
    if (::uname(&info) != 0) return "Unknown";
    return std::string(info.sysname) + " " + info.machine;
}

void Device::SetScreenSize(int width, int height) {
    // Compares the clamped sizes, so passing -5 while 0 is stored marks nothing. It must run
    // before the fields below are overwritten.
    if (std::max(width, 0) != screenWidth_ || std::max(height, 0) != screenHeight_)
        TransformChanges::MarkAll();  // canvases span the screen
    screenWidth_ = std::max(width, 0);
    screenHeight_ = std::max(height, 0);
}

// Looks only at local interfaces: one that is up, running, not loopback and has an IPv4 or IPv6
// address is enough for LAN. No remote host is contacted.
Reachability Device::InternetReachability() const {
    if (reachabilityOverride_) return *reachabilityOverride_;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return Reachability::None;
    bool up = false;
    for (const ifaddrs* a = list; a != nullptr && !up; a = a->ifa_next) {
        // getifaddrs may list an interface without an address, and the family is read through that
        // pointer.
        if (a->ifa_addr == nullptr) continue;
        const int family = a->ifa_addr->sa_family;
        const unsigned flags = a->ifa_flags;
        up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) != 0 &&
             (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
    }
    ::freeifaddrs(list);
    return up ? Reachability::LAN : Reachability::None;
}

// The fields are stored as given and the ticks computed from them: 1970-01-01 00:00:01 is 719,162
// days and 1 second, or 621,355,968,010,000,000 ticks.
LocalDateTime Device::MakeLocalDateTime(int year, int month, int day, int hour, int minute,
                                        int second) {
    LocalDateTime t{year, month, day, hour, minute, second, 0};
    const int64_t days = DaysFromCivil(year, month, day) + EPOCH_DAYS_FROM_YEAR_ONE;
    const int64_t seconds = int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
    t.ticks100ns = days * TICKS_PER_DAY + seconds * TICKS_PER_SECOND;
    return t;
}

LocalDateTime Device::Now() const {
    if (nowOverride_) return *nowOverride_;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    LocalDateTime t = MakeLocalDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                        local.tm_hour, local.tm_min, local.tm_sec);
    // to_time_t truncates toward the second the fields describe; add the part below it.
    const auto sub = now - std::chrono::system_clock::from_time_t(seconds);
    const int64_t subTicks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(sub).count() / 100;
    // Only the ticks carry the fraction, the fields stop at the second: 0.25 s adds 2,500,000. The
    // bounds keep the ticks within the second that the fields name.
    if (subTicks > 0 && subTicks < TICKS_PER_SECOND) t.ticks100ns += subTicks;
    return t;
}

std::chrono::system_clock::time_point Device::UtcNow() const {
    return utcNowOverride_ ? *utcNowOverride_ : std::chrono::system_clock::now();
}

// Checks the 8-4-4-4-12 shape with hex digits of either case; version and variant digits are not
// looked at.
bool Device::IsUuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// A stored value that is not shaped like a UUID is replaced by a new one, which is stored before
// it is returned.
std::string Device::UniqueIdentifier(SettingsStore& settings) const {
    if (!identifierOverride_.empty()) return identifierOverride_;
    const std::string stored = settings.GetString(UNIQUE_IDENTIFIER_KEY);
    if (IsUuid(stored)) return stored;
    // Not engine::Random: its seed is fixed in headless runs, and every machine needs its own.
    std::random_device entropy;
    std::array<uint8_t, 16> bytes{};
    // Four 32-bit words fill the 16 bytes, the low byte of each first.
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t word = entropy();
        for (size_t k = 0; k < 4; ++k)
            bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    static constexpr char HEX[] = "0123456789abcdef";
    std::string id;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 land at characters 8, 13, 18 and 23, where IsUuid
        // expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        id += HEX[bytes[i] >> 4];
        id += HEX[bytes[i] & 0x0f];
    }
    settings.SetString(UNIQUE_IDENTIFIER_KEY, id);
    if (!settings.Save()) Log::Warning("device id: kept for this run only");
    return id;
}

// Ids come from one counter for all lists, so an id belongs to at most one of them and Unsubscribe
// can try each in turn.
template <typename Fn>
int Device::Add(Listeners<Fn>& list, Fn fn) {
    const int id = nextId_++;
    list.entries.push_back({id, std::move(fn), true});
    return id;
}

template <typename Fn>
bool Device::Remove(Listeners<Fn>& list, int id) {
    // An entry already marked dead does not match, so removing it twice gives false.
    const auto it = std::find_if(list.entries.begin(), list.entries.end(),
                                 [id](const auto& e) { return e.id == id && e.alive; });
    if (it == list.entries.end()) return false;
    if (list.raising > 0) {
        // Erasing would shift the entries a raise is walking; mark and sweep afterwards.
        it->alive = false;
        // Frees what the listener captured at once. A listener removing itself keeps running,
        // since Raise calls a copy.
        it->fn = nullptr;
    } else {
        list.entries.erase(it);
    }
    return true;
}

// `raising` counts nested raises of the same list. Dead entries are swept only when the outermost
// one ends, as the outer loops still hold indexes into the list.
template <typename Fn, typename... Args>
void Device::Raise(Listeners<Fn>& list, Args... args) {
    ++list.raising;
    // Taken once, so listeners added during this raise wait for the next one. The list cannot
    // shrink meanwhile, which keeps each index valid.
    const std::size_t count = list.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Tested right before the call, so a listener removed by an earlier one in the same raise
        // is skipped.
        if (!list.entries[i].alive) continue;
        // A copy, because the listener may subscribe and so move the entries.
        Fn fn = list.entries[i].fn;
        fn(args...);
    }
    if (--list.raising == 0) {
        std::erase_if(list.entries, [](const auto& e) { return !e.alive; });
    }
}

int Device::OnQuit(std::function<void()> listener) {
    return Add(quit_, std::move(listener));
}
int Device::OnFocus(std::function<void(bool)> listener) {
    return Add(focus_, std::move(listener));
}
int Device::OnPause(std::function<void(bool)> listener) {
    return Add(pause_, std::move(listener));
}

// Stops at the first list that held the id; an unknown id changes nothing.
void Device::Unsubscribe(int id) {
    if (Remove(quit_, id)) return;
    if (Remove(focus_, id)) return;
    Remove(pause_, id);
}

void Device::RaiseQuit() {
    Raise(quit_);
}
void Device::RaiseFocus(bool focused) {
    Raise(focus_, focused);
}
void Device::RaisePause(bool paused) {
    Raise(pause_, paused);
}

}  // namespace engine
