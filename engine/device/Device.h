#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SettingsStore;

// A wall-clock reading in local time. ticks100ns counts 100 ns steps since
// 0001-01-01 00:00:00 of the same local clock (proleptic Gregorian calendar).
struct LocalDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t ticks100ns = 0;
};

// How the machine reaches the internet: not at all, through a carrier (mobile) network, or
// through a local area network (Wi-Fi or cable).
enum class Reachability { None, Carrier, LAN };

// What the engine knows about the machine it runs on, with setters so tests and other
// platforms can stand in. Main thread only.
class Device {
  public:
    enum class PlatformKind { Desktop, Android, IOS, MacDesktop };
    PlatformKind Platform() const { return platform_; }
    void SetPlatform(PlatformKind platform) { platform_ = platform; }

    // "English", "French", "ChineseSimplified", ... or "Unknown"; read from LC_ALL, then
    // LC_MESSAGES, then LANG (the first that is set and not empty) unless overridden.
    std::string SystemLanguage() const;
    // An empty name drops the override.
    void SetSystemLanguage(std::string language) { languageOverride_ = std::move(language); }
    // Maps a POSIX locale name ("pt_BR.UTF-8", "zh_TW", "C") to a language name.
    static std::string LanguageFromLocale(std::string_view locale);

    // From uname on desktop ("Linux x86_64") unless set.
    std::string DeviceModel() const;
    void SetDeviceModel(std::string model) { modelOverride_ = std::move(model); }

    // Pixels; negative sizes are stored as 0.
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

    // Which way the screen is turned; LandscapeLeft (the usual landscape) unless set.
    enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown };
    ScreenOrientation Orientation() const { return orientation_; }
    void SetOrientation(ScreenOrientation orientation) { orientation_ = orientation; }

    using Reachability = engine::Reachability;
    // Unless overridden, desktop: LAN while a network interface other than loopback is up and
    // running with an address, else None (desktops have no carrier network).
    Reachability InternetReachability() const;
    // nullopt drops the override.
    void SetReachabilityOverride(std::optional<Reachability> reachability) {
        reachabilityOverride_ = reachability;
    }

    LocalDateTime Now() const;
    void SetNowOverride(std::optional<LocalDateTime> now) { nowOverride_ = now; }
    // Fills ticks100ns from the fields; fields are taken as given, not normalised.
    static LocalDateTime MakeLocalDateTime(int year, int month, int day, int hour, int minute,
                                           int second);
    // The universal (UTC) time now.
    std::chrono::system_clock::time_point UtcNow() const;
    void SetUtcNowOverride(std::optional<std::chrono::system_clock::time_point> now) {
        utcNowOverride_ = now;
    }

    // Settings key of the desktop's unique identifier.
    static constexpr const char* UNIQUE_IDENTIFIER_KEY = "deviceUniqueIdentifier";
    // The machine's unique identifier. Unless set, a random UUID (lower-case, 8-4-4-4-12 hex)
    // made on the first ask and kept in `settings` under UNIQUE_IDENTIFIER_KEY (saved at once);
    // a stored value that is no UUID is replaced.
    std::string UniqueIdentifier(SettingsStore& settings) const;
    // Other platforms and tests set the identifier; empty drops the override.
    void SetUniqueIdentifierOverride(std::string id) { identifierOverride_ = std::move(id); }
    // 8-4-4-4-12 hexadecimal digits (either case).
    static bool IsUuid(std::string_view text);

    // Opens a web page in the desktop's browser as an argument vector, never through a shell;
    // only https addresses are opened. Other platforms log the address. False when refused or
    // when the browser could not be started. A set opener (tests, other platforms) replaces it.
    bool OpenUrl(const std::string& url);
    void SetUrlOpener(std::function<bool(const std::string&)> opener) {
        urlOpener_ = std::move(opener);
    }

    // Listeners run in subscription order. During a raise a listener may unsubscribe itself
    // or others (they are then skipped) or subscribe new ones (first called on the next raise).
    int OnQuit(std::function<void()> listener);
    int OnFocus(std::function<void(bool)> listener);
    int OnPause(std::function<void(bool)> listener);
    void Unsubscribe(int id);

    void RaiseQuit();
    void RaiseFocus(bool focused);
    void RaisePause(bool paused);

  private:
    template <typename Fn>
    struct Listeners {
        struct Entry {
            int id;
            Fn fn;
            bool alive;
        };
        std::vector<Entry> entries;
        int raising = 0;
    };

    template <typename Fn>
    int Add(Listeners<Fn>& list, Fn fn);
    template <typename Fn>
    bool Remove(Listeners<Fn>& list, int id);
    template <typename Fn, typename... Args>
    void Raise(Listeners<Fn>& list, Args... args);

    PlatformKind platform_ = PlatformKind::Desktop;
    std::string languageOverride_;
    std::string modelOverride_;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    std::optional<LocalDateTime> nowOverride_;
    std::optional<std::chrono::system_clock::time_point> utcNowOverride_;
    std::string identifierOverride_;
    std::optional<Reachability> reachabilityOverride_;
    std::function<bool(const std::string&)> urlOpener_;
    Listeners<std::function<void()>> quit_;
    Listeners<std::function<void(bool)>> focus_;
    Listeners<std::function<void(bool)>> pause_;
    int nextId_ = 1;
};

}  // namespace engine
