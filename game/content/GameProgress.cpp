/*
 * Converts saved progress to and from a small JSON text and writes a received one into GameData.
 * Sending goes through FromGameData and ToJson. Receiving starts with FromJson and ends in
 * ApplyToGameData or in ApplyDownloadToGameData, which calls the former first and then marks what
 * the received level implies was passed. The level travels as text and is parsed only when
 * applied, so FromJson can accept a level that the apply step refuses.
 */
#include "game/content/GameProgress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/NumberFormat.h"
#include "engine/io/Json.h"
#include "game/content/GameData.h"
#include "game/content/MapDataUtils.h"

namespace twofold {

namespace {

// Casting a double outside the int32_t range is undefined, so the value is clamped first and
// infinities end at the limits. NaN needs its own test because clamp would hand it on to the cast.
// 1.2345 s gives 1234 ms.
int32_t SecondsToMs(float seconds) {
    const double ms = std::trunc(static_cast<double>(seconds) * 1000.0);
    if (std::isnan(ms)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(ms, lo, hi));
}

// A tutorial the download marks done once the received level reaches its threshold, and the
// count of mechanic pages it opens (none: the count stays).
struct PassedTutorial {
    bool* flag;
    int threshold;
    std::optional<int> detailCount;
};

// In the order they are applied: a later row's count wins.
const std::array<PassedTutorial, 8>& PassedTutorials() {
    // Each row holds the address of a GameData flag, so setting it through the row changes
    // GameData itself.
    static const std::array<PassedTutorial, 8> rows = {{
        {&GameData::isFinishAllTutorial, 1, 0},
        {&GameData::isFinishReadSceneTuorial, 2, std::nullopt},
        {&GameData::isFinishBubbleTuorial, 5, std::nullopt},
        {&GameData::isFinishBoomTuorial, 7, 10},
        {&GameData::isFinishDamageableOutsideTuorial, 11, 8},
        {&GameData::isFinishDamageableInsideTuorial, 16, 9},
        {&GameData::isFinishNongravityTuorial, 22, 14},
        {&GameData::isFinishTVTuorial, 24, 15},
    }};
    return rows;
}

}  // namespace

GameProgress GameProgress::FromGameData() {
    GameProgress progress;
    progress.mainCurLevel = engine::NumberFormat::FormatInt(GameData::curLevel);
    progress.dlcPassTimes.reserve(DLC_PASS_TIME_COUNT);
    for (int pack = 1; pack <= GameData::DLC_COUNT; ++pack) {
        // Times go out pack by pack in level order; ApplyToGameData computes its offsets from this
        // same layout.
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
    // An explicit null is treated like a missing key, so the default stays; a plain JSON number is
    // refused.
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
            // One bad entry refuses the whole text, since dropping it would shift every later time
            // to another level. The index in the message counts from 0.
            if (!fits) return fail("dlcPassTimes[" + std::to_string(i) + "]: not a 32-bit integer");
            progress.dlcPassTimes.push_back(entry.get<int32_t>());
        }
    }
    return progress;
}

bool GameProgress::ApplyToGameData(std::string* error) const {
    // Parsed before the first write, so a refusal leaves GameData untouched.
    const std::optional<int32_t> level = ReceivedLevel();
    if (!level) {
        if (error) *error = "mainCurLevel: '" + mainCurLevel + "' is not a decimal integer";
        return false;
    }
    GameData::curLevel = std::clamp(*level, 0, GameData::MAX_CUR_LEVEL);
    const size_t count = dlcPassTimes.size();
    for (int pack = 1; pack <= GameData::DLC_COUNT; ++pack) {
        const size_t first = static_cast<size_t>(pack - 1) * GameData::DLC_LEVEL_COUNT;
        // A pack is written whole or not at all. With ten levels a pack and 25 entries, packs 1
        // and 2 take entries 0 to 19, then pack 3 would need 30 and the loop ends.
        if (first + GameData::DLC_LEVEL_COUNT > count) break;
        GameData::DLCTimeRecord& record = *GameData::GetDLCTimeRecord(pack);
        for (int k = 0; k < GameData::DLC_LEVEL_COUNT; ++k)
            record[k] = static_cast<float>(dlcPassTimes[first + k] * 0.001);
    }
    return true;
}

std::optional<int32_t> GameProgress::ReceivedLevel() const {
    int32_t level = 0;
    if (!engine::NumberFormat::ParseInt(mainCurLevel, level)) return std::nullopt;
    return level;
}

bool GameProgress::ApplyDownloadToGameData(std::string* error) const {
    if (!ApplyToGameData(error)) return false;
    // The received number, not the stored level: the stored one stops below the finished story.
    const int level = std::clamp(ReceivedLevel().value_or(0), 0, FINISHED_STORY_LEVEL);
    for (const PassedTutorial& row : PassedTutorials()) {
        // A flag already set skips its whole row, the page count included, so a repeated download
        // leaves detailCount alone. On a device with no flags set, level 12 applies the rows up to
        // threshold 11 and detailCount goes 0, 10, 8.
        if (*row.flag || level < row.threshold) continue;
        *row.flag = true;
        if (row.detailCount) GameData::detailCount = *row.detailCount;
    }
    // Both flags change only when the story first becomes finished here, so a later download does
    // not forbid automatic entry again.
    if (!GameData::isFinishAllLevel && level >= FINISHED_STORY_LEVEL) {
        GameData::isForbidAutoEnterLevel = true;
        GameData::isFinishAllLevel = true;
    }
    // Maps before the level were passed: all their collectibles and their chapter end. Nothing
    // the device holds beyond that is taken back.
    for (int m = 1; m < level && m <= GameData::STORY_LEVEL_COUNT; ++m) {
        const size_t i = static_cast<size_t>(m - 1);
        GameData::collectCount[i] =
            std::max(GameData::collectCount[i], MapDataUtils::GetCollectTotalCount(m));
        GameData::isShowedCG[i] = true;
    }
    return true;
}

}  // namespace twofold
