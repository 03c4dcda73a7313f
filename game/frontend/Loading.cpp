/*
 * Runs the start-up scene: progress is loaded first, then the login days kept in GameData are
 * brought up to date, and Tick later sets up the shared services and asks for the start scene
 * once. The login record is a small state machine whose state is which of the three day texts are
 * empty. Days are stored as fixed-width text, so FormatLoginDay and ParseLoginDay must keep the
 * same layout.
 */
#include "game/frontend/Loading.h"

#include <charconv>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/core/GameObjetHelper.h"
#include "game/core/TimeHelper.h"
#include "game/flow/SceneHelper.h"
#include "game/look/AtlasHelper.h"
#include "game/look/MaterialHelper.h"
#include "game/online/AdjustHelper.h"

namespace twofold {

namespace {

constexpr int TWEEN_CAPACITY = 4000;
constexpr int TARGET_FRAME_RATE = 60;
constexpr int64_t TICKS_PER_DAY = int64_t{864'000'000'000};

// Whole days from `from` to `to`, truncated toward zero (1: at least 24 and under 48 hours).
int64_t DaysBetween(const engine::LocalDateTime& from, const engine::LocalDateTime& to) {
    // Ticks are 100 ns, so a day is 864,000,000,000 of them. A gap of 47 hours gives 1 and one of
    // 23 hours gives 0, whatever midnights lie between.
    return (to.ticks100ns - from.ticks100ns) / TICKS_PER_DAY;
}

bool ReadNumber(const std::string& text, size_t at, size_t width, int lo, int hi, int& out) {
    const char* first = text.data() + at;
    const char* last = first + width;
    const auto [end, ec] = std::from_chars(first, last, out);
    // The number must fill its whole field: for "1x" from_chars stops at the x, end differs from
    // last and the text is refused. The caller has to make sure that at + width lies inside the
    // text.
    return ec == std::errc() && end == last && out >= lo && out <= hi;
}

int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 and 2000 are leap years, 1900 is not. The month must already be 1 to 12, because it
    // indexes the table.
    const bool isLeap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && isLeap ? 29 : DAYS[month - 1];
}

}  // namespace

std::string Loading::FormatLoginDay(const engine::LocalDateTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month,
                  time.day, time.hour, time.minute, time.second);
    return text;
}

std::optional<engine::LocalDateTime> Loading::ParseLoginDay(const std::string& text) {
    // YYYY-MM-DDTHH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, 0, 4, 1, 9999, year) || !ReadNumber(text, 5, 2, 1, 12, month) ||
        !ReadNumber(text, 11, 2, 0, 23, hour) || !ReadNumber(text, 14, 2, 0, 59, minute) ||
        !ReadNumber(text, 17, 2, 0, 59, second)) {
        return std::nullopt;
    }
    // The day is read last because its upper limit needs a checked year and month: 2024-02-29
    // passes, 2026-02-29 does not.
    if (!ReadNumber(text, 8, 2, 1, DaysInMonth(year, month), day)) return std::nullopt;
    return engine::Device::MakeLocalDateTime(year, month, day, hour, minute, second);
}

void Loading::OnCreate() {
    BaseBehaviour::OnCreate();
    // Must come before the login check, which reads and rewrites the login days in GameData.
    GameData::Load();
    CheckAdjustThreeDayEvent();
    if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) {
        GameObjetHelper::SetActive(korstLogoBG, true);
    } else if (GameSetting::IS_ANDROID_RIVPOD_VERSION) {
        GameObjetHelper::SetActive(rivPodLogoBG, true);
    }
}

// Launches on 1 March at 10:00, 2 March at 11:00 and 3 March at 12:00 are 1 day apart each time:
// the first fills loginDay1, the second loginDay2, and the third sends the event and empties the
// record.
void Loading::CheckAdjustThreeDayEvent() {
    const engine::LocalDateTime now = engine::Engine::Current().GetDevice().Now();
    const std::string nowText = FormatLoginDay(now);
    const auto restart = [&nowText] {
        GameData::loginDay1 = nowText;
        GameData::loginDay2.clear();
        GameData::loginDay3.clear();
    };
    if (GameData::loginDay1.empty()) {
        GameData::loginDay1 = nowText;
        return;
    }
    // A stored day that is no date (written by another format, or damaged) starts the record
    // again from this launch.
    if (GameData::loginDay2.empty()) {
        const auto day1 = ParseLoginDay(GameData::loginDay1);
        // Any gap other than 1, 0 included, makes this launch the new first day.
        if (!day1 || DaysBetween(*day1, now) != 1) {
            restart();
            return;
        }
        GameData::loginDay2 = nowText;
        return;
    }
    const auto day2 = ParseLoginDay(GameData::loginDay2);
    if (!day2) {
        restart();
        return;
    }
    GameData::loginDay3 = nowText;
    // A gap of 0 matches neither branch below: the first two days stay, and the next launch is
    // measured against loginDay2 again.
    const int64_t days = DaysBetween(*day2, now);
    if (days == 1) {
        AdjustHelper::SendThreeDayEvent();
        GameData::loginDay1.clear();
        GameData::loginDay2.clear();
        GameData::loginDay3.clear();
    } else if (days >= 2) {
        restart();
    }
}

void Loading::SetUpGlobalServices() {
    // The engine's tweens keep no separate pool for sequences: the room for 4000 tweens covers
    // what the pages chain.
    engine::Engine::Current().Tweens().SetCapacity(TWEEN_CAPACITY);
    engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    GameString::LoadLanguage();
    MaterialHelper* materials = MaterialHelper::GetInstance();
    materials->GetFrictionMaterial();
    materials->GetGreyMaterial();
    materials->GetPixelCornerMaterial();
    AtlasHelper* atlases = AtlasHelper::GetInstance();
    atlases->GetSceneAtlas();
    atlases->GetUIPhoneAtlas();
}

void Loading::Tick() {
    BaseBehaviour::Tick();
    timePassed += TimeHelper::GetDeltaTime();
    if (timePassed <= START_DELAY || isLoaded) return;
    // Set before the load is requested: the load runs in the background, so Tick can come again
    // before the scene is replaced and would otherwise request it once more.
    isLoaded = true;
    SetUpGlobalServices();
    // Straight to the start scene, not through the black scene: nothing to save yet.
    engine::Engine::Current().Scenes().LoadSceneAsync(SceneHelper::SCENE_START);
}

}  // namespace twofold
