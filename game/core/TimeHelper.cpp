/*
 * Wraps the engine clock, measures spans between local dates, formats times as text and rolls the
 * daily data over. The formatters build in the shared buffer `sb`, clearing it first and returning
 * a copy, so a later call does not change an earlier result. CheckIsTodayDate also writes to
 * GameData and saves it.
 */
#include "game/core/TimeHelper.h"

#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/content/GameData.h"
#include "game/content/SkinCatalogue.h"
#include "game/core/StringHelper.h"

namespace twofold {

namespace {

constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
constexpr int64_t TICKS_PER_DAY = 86'400LL * 1000 * TICKS_PER_MILLISECOND;

void AppendTwoDigits(std::string& out, int64_t value) {
    if (value <= 9) out += StringHelper::StrZero;
    out += std::to_string(value);
}

// Date only, so texts of two moments of one day compare equal.
std::string ShortDateText(const engine::LocalDateTime& now) {
    return std::to_string(now.year) + "/" + std::to_string(now.month) + "/" +
           std::to_string(now.day);
}

}  // namespace

std::string TimeHelper::sb;

void TimeHelper::SetTimeScale(float timeScale) {
    engine::Time::SetTimeScale(timeScale);
}

float TimeHelper::GetTimeScale() {
    return engine::Time::TimeScale();
}

// Exact float comparison, suited to values that were set as such, like 0 or 1.
bool TimeHelper::IsTimeScale(float timeScale) {
    return engine::Time::TimeScale() == timeScale;
}

double TimeHelper::GetCurTime() {
    return engine::Time::RealtimeSinceStartup();
}

float TimeHelper::GetDeltaTime() {
    return engine::Time::DeltaTime();
}

float TimeHelper::GetFixedDeltaTime() {
    return engine::Time::FixedDeltaTime();
}

int32_t TimeHelper::GetIntervalTime(const engine::LocalDateTime& dateBegin,
                                    const engine::LocalDateTime& dateEnd) {
    // The order of the two dates does not matter here, unlike in GetIntervalTimeByDay.
    const int64_t ticks = std::llabs(dateEnd.ticks100ns - dateBegin.ticks100ns);
    const int64_t ms = ticks / TICKS_PER_MILLISECOND;
    constexpr int64_t MAX_MS = std::numeric_limits<int32_t>::max();
    // Clamped before the cast, as an int32_t holds about 24.8 days of milliseconds.
    return static_cast<int32_t>(ms > MAX_MS ? MAX_MS : ms);
}

// Counts full 24-hour spans, not midnights passed: 23:00 to 01:00 the next day gives 0.
int32_t TimeHelper::GetIntervalTimeByDay(const engine::LocalDateTime& dateBegin,
                                         const engine::LocalDateTime& dateEnd) {
    // Integer division truncates toward zero, as wanted for earlier end dates.
    return static_cast<int32_t>((dateEnd.ticks100ns - dateBegin.ticks100ns) / TICKS_PER_DAY);
}

std::string TimeHelper::TransTimeSecondIntToString(int64_t second) {
    StringHelper::Clear(sb);
    // 36000 s is 10 hours and 600 s is 10 minutes, the points where a part gains its second digit.
    // 3725 gives "01:02:05"; hours run on past 99.
    if (second < 36000) sb += StringHelper::StrZero;
    sb += std::to_string(second / 3600);
    sb += ':';
    if (second % 3600 < 600) sb += StringHelper::StrZero;
    sb += std::to_string(second % 3600 / 60);
    sb += ':';
    if (second % 60 < 10) sb += StringHelper::StrZero;
    sb += std::to_string(second % 60);
    return sb;
}

std::string TimeHelper::GetTodayRemainTime() {
    const engine::LocalDateTime now = engine::Engine::Current().GetDevice().Now();
    StringHelper::Clear(sb);
    // Counts to 23:59:59, so the parts need no borrowing: 21:30:15 gives "02:29:44".
    AppendTwoDigits(sb, 23 - now.hour);
    sb += ':';
    AppendTwoDigits(sb, 59 - now.minute);
    sb += ':';
    AppendTwoDigits(sb, 59 - now.second);
    return sb;
}

bool TimeHelper::CheckIsTodayDate() {
    const std::string today = ShortDateText(engine::Engine::Current().GetDevice().Now());
    if (today == GameData::todayDate) return true;
    // From here on a new day is set up. With the date stored, later calls on the same day return
    // true and leave the skins alone.
    GameData::todayDate = today;
    const std::vector<int> skins = SkinCatalogue::GetRandomSkinWithOutOwn(2);
    // With fewer than two skins to offer, the slots left over keep their earlier values.
    if (skins.size() > 0) GameData::todaySkin_PagePause_1 = skins[0];
    if (skins.size() > 1) GameData::todaySkin_PagePause_2 = skins[1];
    GameData::todayTryOnTempSkin1 = false;
    GameData::todayTryOnTempSkin2 = false;
    GameData::Save();
    return false;
}

}  // namespace twofold
