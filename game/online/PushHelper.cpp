/*
 * Posts a reminder push to this device and formats the time it is due, working through the
 * engine's push service. PostNotification asks the service for the device's ids; an answer with a
 * token goes on to PostReminder, which builds the JSON and hands it back to the service. The
 * methods that need the service look it up anew and do nothing while no engine exists.
 */
#include "game/online/PushHelper.h"

#include <array>
#include <cstdio>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/io/Json.h"
#include "engine/native/NativeSide.h"
#include "game/content/GameSetting.h"
#include "game/online/BuildConfig.h"

namespace twofold {

namespace {

constexpr auto REMINDER_DELAY = std::chrono::hours(24);

engine::PushService* Service() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine ? &engine->System<engine::NativeSide>().Push() : nullptr;
}

void PostReminder(const std::string& playerId) {
    engine::Engine* engine = engine::Engine::TryCurrent();
    engine::PushService* push = Service();
    // Both are looked up here, not passed in, so an ids answer that comes once the engine is gone
    // ends quietly.
    if (!engine || !push) return;
    engine::OrderedJson notification;
    notification["contents"] = {{"en", PushHelper::tip24_cn}};
    notification["send_after"] =
        PushHelper::FormatUniversal(engine->GetDevice().UtcNow() + REMINDER_DELAY);
    // An explicit array keeps a single id a list in the JSON.
    notification["include_player_ids"] = engine::OrderedJson::array({playerId});
    push->PostNotification(engine::DumpOrderedJson(notification), nullptr, nullptr);
}

}  // namespace

void PushHelper::ResetToDefaults() {
    // Must stay equal to the initialiser in the class, or a reset would differ from a fresh start.
    tip24_cn = "和她一起冒险，发现隐藏在背后的真相！";
    isPassAllLevel = false;
}

void PushHelper::OnBegin() {
    engine::PushService* push = Service();
    if (!push) return;
    if (GameSetting::IS_IOS_IN_VERSION)
        push->StartInit(BuildConfig::GetInstance()->pushAppId, &HandleNotificationOpened);
    push->SetInFocusDisplaying(engine::PushService::InFocusDisplay::Notification);
}

void PushHelper::PostNotification() {
    engine::PushService* push = Service();
    if (!push) return;
    push->IdsAvailable([](const std::string& playerId, const std::optional<std::string>& token) {
        // Only a missing token stops here; a present but empty one counts as a token.
        if (!token) {
            engine::Log::Info("push: no push token (no permission), no reminder posted");
            return;
        }
        PostReminder(playerId);
    });
}

void PushHelper::CancelNotification() {
    if (engine::PushService* push = Service()) push->ClearNotifications();
}

std::string PushHelper::FormatUniversal(std::chrono::system_clock::time_point time) {
    static constexpr std::array<const char*, 7> DAYS = {
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    static constexpr std::array<const char*, 12> MONTHS = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    // Floor rounds towards the past, so times before 1970 work too: 1.5 s before the epoch becomes
    // -2 s, day -1, clock 23:59:58.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const auto days = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date(days);
    const std::chrono::hh_mm_ss clock(seconds - days);
    // Counts from Sunday = 0, matching DAYS: Wednesday is 3. Months count from 1, hence the - 1
    // below.
    const unsigned weekday = std::chrono::weekday(days).c_encoding();
    char text[96];
    std::snprintf(
        text, sizeof text, "%s, %02u %s %04d %02d:%02d:%02d", DAYS[weekday],
        static_cast<unsigned>(date.day()), MONTHS[static_cast<unsigned>(date.month()) - 1],
        static_cast<int>(date.year()), static_cast<int>(clock.hours().count()),
        static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
    return text;
}

}  // namespace twofold
