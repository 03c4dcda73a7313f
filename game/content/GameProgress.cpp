#include "game/content/GameProgress.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/NumberFormat.h"
#include "engine/io/Json.h"
#include "game/content/GameData.h"

namespace twofold {

namespace {

int32_t SecondsToMs(float seconds) {
    const double ms = std::trunc(static_cast<double>(seconds) * 1000.0);
    if (std::isnan(ms)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(ms, lo, hi));
}

}  // namespace

GameProgress GameProgress::FromGameData() {
    GameProgress progress;
    progress.mainCurLevel = engine::NumberFormat::FormatInt(GameData::curLevel);
    progress.dlcPassTimes.reserve(DLC_PASS_TIME_COUNT);
    for (int pack = 1; pack <= GameData::DLC_COUNT; ++pack) {
        for (float seconds : *GameData::GetDLCTimeRecord(pack))
            progress.dlcPassTimes.push_back(SecondsToMs(seconds));
    }
    return progress;
}

std::string GameProgress::ToJson() const {
    engine::OrderedJson json = engine::OrderedJson::object();
    json["mainCurLevel"] = mainCurLevel;
    json["dlcPassTimes"] = dlcPassTimes;
    return engine::DumpOrderedJson(json);
}

std::optional<GameProgress> GameProgress::FromJson(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<GameProgress> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string parseError;
    const auto json = engine::ParseJson(text, &parseError);
    if (!json) return fail("progress: " + parseError);
    if (!json->is_object()) return fail("progress: not a JSON object");

    GameProgress progress;
    if (const auto it = json->find("mainCurLevel"); it != json->end() && !it->is_null()) {
        if (!it->is_string()) return fail("mainCurLevel: not a text");
        progress.mainCurLevel = it->get<std::string>();
    }
    if (const auto it = json->find("dlcPassTimes"); it != json->end() && !it->is_null()) {
        if (!it->is_array()) return fail("dlcPassTimes: not an array");
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& entry = (*it)[i];
            const bool fits = entry.is_number_integer() &&
                              entry.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                              entry.get<int64_t>() <= std::numeric_limits<int32_t>::max();
            if (!fits) return fail("dlcPassTimes[" + std::to_string(i) + "]: not a 32-bit integer");
            progress.dlcPassTimes.push_back(entry.get<int32_t>());
        }
    }
    return progress;
}

bool GameProgress::ApplyToGameData(std::string* error) const {
    int32_t level = 0;
    if (!engine::NumberFormat::ParseInt(mainCurLevel, level)) {
        if (error) *error = "mainCurLevel: '" + mainCurLevel + "' is not a decimal integer";
        return false;
    }
    GameData::curLevel = std::clamp(level, 0, GameData::MAX_CUR_LEVEL);
    const size_t count = dlcPassTimes.size();
    for (int pack = 1; pack <= GameData::DLC_COUNT; ++pack) {
        const size_t first = static_cast<size_t>(pack - 1) * GameData::DLC_LEVEL_COUNT;
        if (first + GameData::DLC_LEVEL_COUNT > count) break;
        GameData::DLCTimeRecord& record = *GameData::GetDLCTimeRecord(pack);
        for (int k = 0; k < GameData::DLC_LEVEL_COUNT; ++k)
            record[k] = static_cast<float>(dlcPassTimes[first + k] * 0.001);
    }
    return true;
}

}  // namespace twofold
