/*
 * Turns fixed-layout time texts into counts of seconds, and sorts, searches and copies lists of
 * maps. The time work rests on TimeStringToInt: comparison, the offset from server time and the
 * order by publish time go through it, and a text it cannot read travels on as an empty optional,
 * not as an error. The sorts share one in-place descending routine and differ in the key they hand
 * it.
 */
#include <chrono>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/NumberFormat.h"
#include "game/content/MapInfo.h"
#include "game/core/DebugHelper.h"
#include "game/core/MathUtil.h"

namespace twofold {

namespace {

constexpr size_t TIME_TEXT_LENGTH = 19;

// The decimal number of the digits at [pos, pos + count); none when one is not a digit.
std::optional<int> Field(std::string_view text, size_t pos, size_t count) {
    int value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Insertion passes with the gaps 1, 4, 13, 40, ... below the first one above count / 9, each
// element moving forward past elements whose key is strictly smaller.
template <class T, class Key>
void ShellSortDescending(std::vector<T>& list, Key key) {
    const size_t count = list.size();
    // Up to eight elements get the single gap 1, a plain insertion sort that leaves equal keys in
    // their order; from nine on the longer moves may reorder equals. For 100 elements count / 9 is
    // 11, so the gaps run 13, 4, 1.
    size_t gap = 1;
    while (gap <= count / 9)
        gap = 3 * gap + 1;
    for (; gap >= 1; gap /= 3) {
        for (size_t i = gap; i < count; ++i) {
            T moving = std::move(list[i]);
            // Read from `moving`, because list[i] has been moved from by now.
            const auto movingKey = key(moving);
            size_t j = i;
            // The test j >= gap must come first: j - gap is unsigned and would wrap around below
            // zero.
            for (; j >= gap && key(list[j - gap]) < movingKey; j -= gap)
                list[j] = std::move(list[j - gap]);
            list[j] = std::move(moving);
        }
    }
}

}  // namespace

// Fields are read by position, as in "1970-01-02 00:00:10", which gives 86400 + 10 = 86410. The
// separators are not checked, text after the 19th character is ignored and no time zone is
// applied.
std::optional<int64_t> MathUtil::TimeStringToInt(std::string_view time) {
    // Field does not check bounds, so shorter texts have to be turned away here.
    if (time.size() < TIME_TEXT_LENGTH) return std::nullopt;
    const auto year = Field(time, 0, 4), month = Field(time, 5, 2), day = Field(time, 8, 2);
    const auto hour = Field(time, 11, 2), minute = Field(time, 14, 2), second = Field(time, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year},
                                           std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    const std::chrono::sys_seconds at = std::chrono::sys_days{date} + std::chrono::hours{*hour} +
                                        std::chrono::minutes{*minute} +
                                        std::chrono::seconds{*second};
    return static_cast<int64_t>(at.time_since_epoch().count());
}

// False also covers equal and unreadable times, so false both ways round does not prove the two
// equal.
bool MathUtil::CompareTime(std::string_view time1, std::string_view time2) {
    const std::optional<int64_t> t1 = TimeStringToInt(time1), t2 = TimeStringToInt(time2);
    return t1 && t2 && *t1 > *t2;
}

std::optional<int64_t> MathUtil::GetTimeOffsetWithNow(std::string_view time) {
    // No client, no server time: nothing is made for the question.
    if (!serverTimeNow) return std::nullopt;
    const std::optional<std::string>& now = *serverTimeNow;
    const std::optional<int64_t> nowCount = now ? TimeStringToInt(*now) : std::nullopt;
    const std::optional<int64_t> timeCount = TimeStringToInt(time);
    if (!nowCount || !timeCount) return std::nullopt;
    // Seconds, positive when `time` lies before the server's now.
    return *nowCount - *timeCount;
}

// Gives the first match. The pointer leads into `mapInfos`, so it dangles once that vector
// reallocates or is destroyed.
const MapInfo* MathUtil::IsMapinfoListContainMap(const std::vector<MapInfo>& mapInfos,
                                                 int32_t sid) {
    for (const MapInfo& info : mapInfos)
        if (info.sid == sid) return &info;
    return nullptr;
}

void MathUtil::GetMapInfosOrderByPlayed(std::vector<MapInfo>& mapInfos) {
    ShellSortDescending(mapInfos, [](const MapInfo& info) { return info.played; });
}

void MathUtil::GetMapInfosOrderBySupport(std::vector<MapInfo>& mapInfos) {
    ShellSortDescending(mapInfos, [](const MapInfo& info) { return info.support; });
}

void MathUtil::GetMapInfosOrderByPublishTime(std::vector<MapInfo>& mapInfos) {
    // An unknown time (none) is smaller than every known one, so it sinks to the end.
    ShellSortDescending(mapInfos,
                        [](const MapInfo& info) { return TimeStringToInt(info.time_publish); });
}

void MathUtil::Sort(std::vector<int>& list) {
    ShellSortDescending(list, [](int value) { return value; });
    for (int value : list)
        DebugHelper::Log(engine::NumberFormat::FormatInt(value));
}

std::vector<MapInfo> MathUtil::Clone(const std::vector<MapInfo>& list) {
    std::vector<MapInfo> copy = list;
    // The vector copy still shares its map data with the source; giving each entry its own MapData
    // lets one list be edited without changing the other.
    for (MapInfo& info : copy)
        if (info.mapData) info.mapData = std::make_shared<MapData>(*info.mapData);
    return copy;
}

}  // namespace twofold
