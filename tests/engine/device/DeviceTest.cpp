/*
 * Checks what Device reports about the machine it runs on, and how overrides and event listeners
 * change that. The fixture saves three locale variables before each test and restores them
 * afterwards, because the language cases rewrite the environment of the whole process. Each
 * fixture test gets its own Device, so overrides and listeners set in one do not reach the next.
 * The identifier test stands outside the fixture and works on settings files in a temporary
 * folder, which it removes at the end.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/store/SettingsStore.h"

namespace {

using engine::Device;
using engine::LocalDateTime;

// SetUp and TearDown pair these names with saved_ by index, so the order must not change between
// the two.
constexpr const char* LOCALE_VARIABLES[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

// Saves the locale variables and puts them back afterwards.
class DeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : LOCALE_VARIABLES) {
            const char* value = std::getenv(name);
            // Null means unset and is kept as nullopt, apart from a variable that is set but
            // empty. The text is copied because a later setenv may invalidate the pointer getenv
            // returned.
            saved_.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < saved_.size(); ++i)
            Set(LOCALE_VARIABLES[i], saved_[i]);
    }

    // nullopt removes the variable, while an empty string leaves it defined with no text. The
    // final 1 makes setenv replace a value that already exists.
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

    std::vector<std::optional<std::string>> saved_;
    Device device_;
};

// One environment and the language name it must give; nullopt stands for a variable that is not
// set at all.
struct LanguageCase {
    std::optional<std::string> lcAll;
    std::optional<std::string> lcMessages;
    std::optional<std::string> lang;
    std::string expected;
};

TEST_F(DeviceTest, SystemLanguageFromEnvironment) {
    const std::nullopt_t unset = std::nullopt;
    // The region decides only between the Chinese rows: CN and SG give simplified, TW and HK
    // traditional, and a bare zh plain Chinese. A charset or @modifier changes nothing. An
    // unlisted language gives Unknown, but C, POSIX or no locale at all gives English.
    const std::vector<LanguageCase> cases = {
        {unset, unset, "zh_CN.UTF-8", "ChineseSimplified"},
        {unset, unset, "zh_SG", "ChineseSimplified"},
        {unset, unset, "zh_TW", "ChineseTraditional"},
        {unset, unset, "zh_HK.Big5", "ChineseTraditional"},
        {unset, unset, "zh", "Chinese"},
        {unset, unset, "fr_FR.UTF-8", "French"},
        {unset, unset, "de_AT@euro", "German"},
        {unset, unset, "ja_JP.eucJP", "Japanese"},
        {unset, unset, "pt_BR.UTF-8", "Portuguese"},
        {unset, unset, "ru_RU", "Russian"},
        {unset, unset, "es_MX", "Spanish"},
        {unset, unset, "it_IT.UTF-8", "Italian"},
        {unset, unset, "EN_us", "English"},
        {unset, unset, "xx_YY", "Unknown"},
        {unset, unset, "C", "English"},
        {unset, unset, "C.UTF-8", "English"},
        {unset, unset, "POSIX", "English"},
        {unset, unset, "", "English"},
        {unset, unset, unset, "English"},
        {"fr_FR.UTF-8", "de_DE", "ja_JP", "French"},  // LC_ALL wins
        {unset, "de_DE", "ja_JP", "German"},          // then LC_MESSAGES
        {"", "", "ja_JP", "Japanese"},                // empty counts as unset
    };
    for (const LanguageCase& c : cases) {
        // All three variables are written for each row, so nothing carries over from the row
        // before. The same device_ answers for every row, so a language cached on the first call
        // would fail here.
        Set("LC_ALL", c.lcAll);
        Set("LC_MESSAGES", c.lcMessages);
        Set("LANG", c.lang);
        EXPECT_EQ(device_.SystemLanguage(), c.expected)
            << c.lcAll.value_or("-") << " " << c.lcMessages.value_or("-") << " "
            << c.lang.value_or("-");
    }
}

TEST_F(DeviceTest, OverridesReplaceWhatTheMachineSays) {
    Set("LC_ALL", "fr_FR");
    device_.SetSystemLanguage("Korean");
    EXPECT_EQ(device_.SystemLanguage(), "Korean");
    // An empty name drops the override instead of becoming the language, so the answer comes from
    // LC_ALL again.
    device_.SetSystemLanguage("");
    EXPECT_EQ(device_.SystemLanguage(), "French");

    // The real model differs from host to host, so all that can be checked before the override is
    // that there is one.
    EXPECT_FALSE(device_.DeviceModel().empty());
    device_.SetDeviceModel("Test Phone");
    EXPECT_EQ(device_.DeviceModel(), "Test Phone");

    EXPECT_EQ(device_.Platform(), Device::PlatformKind::Desktop);
    device_.SetPlatform(Device::PlatformKind::IOS);
    EXPECT_EQ(device_.Platform(), Device::PlatformKind::IOS);

    EXPECT_EQ(device_.ScreenWidth(), 1920);
    EXPECT_EQ(device_.ScreenHeight(), 1080);
    // A negative size is clamped to zero for that side alone: -5 reads as 0 while the width stays
    // 800.
    device_.SetScreenSize(800, -5);
    EXPECT_EQ(device_.ScreenWidth(), 800);
    EXPECT_EQ(device_.ScreenHeight(), 0);
}

TEST_F(DeviceTest, LocalDateTimeTicks) {
    // A tick is 100 ns, so a second has 10,000,000 ticks and a day 86,400 times that. Counting
    // starts at 1 January of year 1, which puts 1970 at 719,162 days, or 621,355,968,000,000,000
    // ticks.
    constexpr int64_t TICKS_PER_DAY = 864'000'000'000;
    EXPECT_EQ(Device::MakeLocalDateTime(1, 1, 1, 0, 0, 0).ticks100ns, 0);
    EXPECT_EQ(Device::MakeLocalDateTime(1970, 1, 1, 0, 0, 0).ticks100ns, 621'355'968'000'000'000);
    const LocalDateTime leap = Device::MakeLocalDateTime(2024, 2, 29, 12, 34, 56);
    const LocalDateTime march = Device::MakeLocalDateTime(2024, 3, 1, 12, 34, 56);
    // Both times have the same clock time, so a wrong leap year rule would show as a difference
    // other than one day. The remainder below is the time of day: 45,296 seconds.
    EXPECT_EQ(march.ticks100ns - leap.ticks100ns, TICKS_PER_DAY);
    EXPECT_EQ(leap.ticks100ns % TICKS_PER_DAY, (12 * 3600 + 34 * 60 + 56) * 10'000'000LL);

    device_.SetNowOverride(leap);
    EXPECT_EQ(device_.Now().ticks100ns, leap.ticks100ns);
    EXPECT_EQ(device_.Now().day, 29);
    device_.SetNowOverride(std::nullopt);

    const LocalDateTime now = device_.Now();
    EXPECT_GE(now.year, 2024);
    // Rebuilding from whole seconds loses the fraction that Now() may carry, so the two values can
    // differ by anything under one second.
    const LocalDateTime fields =
        Device::MakeLocalDateTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
    EXPECT_GE(now.ticks100ns, fields.ticks100ns);
    EXPECT_LT(now.ticks100ns, fields.ticks100ns + 10'000'000);  // within that second
}

TEST_F(DeviceTest, ListenersRunInOrderAndMayUnsubscribeDuringARaise) {
    std::vector<std::string> calls;
    // The listeners capture these ids by reference, since OnFocus returns an id only after the
    // listener has been built.
    int self = 0;
    int later = 0;
    device_.OnFocus([&](bool f) { calls.push_back(std::string("a") + (f ? "1" : "0")); });
    self = device_.OnFocus([&](bool) {
        calls.push_back("self");
        device_.Unsubscribe(self);
    });
    device_.OnFocus([&](bool) {
        calls.push_back("c");
        device_.Unsubscribe(later);  // removes one not yet called in this raise
        device_.OnFocus([&](bool) { calls.push_back("new"); });
    });
    later = device_.OnFocus([&](bool) { calls.push_back("later"); });

    device_.RaiseFocus(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "self", "c"}));
    calls.clear();
    // The listener added by c missed the first raise and runs in this one. Here c adds another,
    // which again has to wait, so new appears once.
    device_.RaiseFocus(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "c", "new"}));
}

TEST_F(DeviceTest, EventsAreSeparate) {
    std::vector<std::string> calls;
    const int quit = device_.OnQuit([&] { calls.push_back("quit"); });
    device_.OnPause([&](bool p) { calls.push_back(p ? "pause" : "resume"); });
    device_.OnFocus([&](bool) { calls.push_back("focus"); });

    device_.RaisePause(true);
    device_.RaisePause(false);
    device_.RaiseQuit();
    device_.Unsubscribe(quit);
    device_.Unsubscribe(12345);  // unknown ids are ignored
    device_.RaiseQuit();
    device_.RaiseFocus(true);
    // quit appears once although RaiseQuit ran twice, because its listener was removed in between.
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume", "quit", "focus"}));
}

TEST_F(DeviceTest, ReachabilityOverrideWinsUntilDropped) {
    using engine::Reachability;
    // A desktop reads its interfaces: a local network or nothing, never a carrier.
    const Reachability machine = Device().InternetReachability();
    EXPECT_NE(machine, Reachability::Carrier);
    // None is an override like the others and reports no network; only nullopt hands the answer
    // back to the machine.
    for (Reachability set : {Reachability::None, Reachability::Carrier, Reachability::LAN}) {
        device_.SetReachabilityOverride(set);
        EXPECT_EQ(device_.InternetReachability(), set);
    }
    device_.SetReachabilityOverride(std::nullopt);
    EXPECT_EQ(device_.InternetReachability(), machine);
}

TEST(DeviceIdentifier, IsMadeOnceKeptInTheSettingsAndRemadeWhenDamaged) {
    // The clock reading gives each run its own folder, so a file left by an earlier run cannot
    // supply the first identifier.
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("twofold-device-id-" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    const auto file = folder / "settings.json";
    std::string first;
    {
        engine::SettingsStore settings(file);
        first = Device().UniqueIdentifier(settings);
        EXPECT_TRUE(Device::IsUuid(first)) << first;
        // Eight digits, a hyphen, four digits and another hyphen come first, so index 14 is the
        // version digit.
        EXPECT_EQ(first[14], '4') << "a random (version 4) UUID";
        // A new Device gives the same identifier, so it is kept in the settings and not in the
        // object.
        EXPECT_EQ(Device().UniqueIdentifier(settings), first);
    }
    {
        engine::SettingsStore again(file);  // the next run reads it from the disk
        EXPECT_EQ(Device().UniqueIdentifier(again), first);
        engine::SettingsStore other(folder / "other-machine.json");
        EXPECT_NE(Device().UniqueIdentifier(other), first);

        // A stored value that is not a UUID is replaced by a new identifier, not returned.
        again.SetString(Device::UNIQUE_IDENTIFIER_KEY, "not an id");
        const std::string remade = Device().UniqueIdentifier(again);
        EXPECT_TRUE(Device::IsUuid(remade));
        EXPECT_NE(remade, first);

        Device phone;
        // The override is returned as given and need not be a UUID.
        phone.SetUniqueIdentifierOverride("android-id-42");
        EXPECT_EQ(phone.UniqueIdentifier(again), "android-id-42");
    }
    std::error_code ec;
    // With an error_code, a folder that cannot be removed does not throw and so does not fail the
    // test.
    std::filesystem::remove_all(folder, ec);
}

}  // namespace
