#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twofold {

// Story and chapter-pack progress as exchanged with the account service, sent and received as
// the JSON text {"mainCurLevel": "<decimal>", "dlcPassTimes": [ms, ...]}. Main thread only.
struct GameProgress {
    static constexpr int DLC_PASS_TIME_COUNT = 90;
    // A received level from which on the whole story counts as finished.
    static constexpr int FINISHED_STORY_LEVEL = 32;

    // GameData::curLevel as decimal text.
    std::string mainCurLevel;
    // Best pack times in ms: entry 10(n-1)+(k-1) is level k (1..10) of pack n (1..9).
    std::vector<int32_t> dlcPassTimes;

    // The saved progress for sending: always DLC_PASS_TIME_COUNT times, seconds x 1000
    // truncated toward zero.
    static GameProgress FromGameData();
    std::string ToJson() const;
    // Missing keys keep the defaults; unknown keys are ignored. nullopt, with `error` naming the
    // key, when the text is not such an object.
    static std::optional<GameProgress> FromJson(std::string_view text,
                                                std::string* error = nullptr);
    // Receiving: curLevel from mainCurLevel, clamped to 0..GameData::MAX_CUR_LEVEL; every pack
    // whose ten entries the array holds gets them x 0.001 s, later packs keep their times.
    // When mainCurLevel is not a decimal integer nothing changes and the result is false.
    // Does not save.
    bool ApplyToGameData(std::string* error = nullptr) const;
    // mainCurLevel as received, unbounded; nullopt when it is not a decimal integer.
    std::optional<int32_t> ReceivedLevel() const;
    // A download from the player's account: ApplyToGameData, then what the received level says
    // was passed (taken up to FINISHED_STORY_LEVEL): the tutorials of those levels done, in
    // order, each setting its count of mechanic pages; from FINISHED_STORY_LEVEL on the story
    // finished and the automatic entry into a level off; every story map before that level
    // with all its collectibles and its chapter end seen. Counts and flags are only ever
    // raised. False, nothing changed, when mainCurLevel is not a decimal integer. Does not
    // save.
    bool ApplyDownloadToGameData(std::string* error = nullptr) const;
};

}  // namespace twofold
