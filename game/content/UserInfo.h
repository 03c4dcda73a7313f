#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ProcessReset.h"

namespace twofold {

// The logged-in player's public profile, as the game server last described it: every number 0
// and every text empty until the first login reply, refilled by each login and profile reply,
// never saved on the device. "unknow" in a text marks a value the player has not chosen. Main
// thread only.
struct UserInfo {
    static inline int32_t uid = 0;
    static inline std::string nickname;
    // A decimal number is the index of a built-in head, anything else a picture address.
    static inline std::string head;
    static inline int32_t fans = 0;
    static inline int32_t followed = 0;
    // 1 male, any other value female.
    static inline int32_t gender = 0;
    // The country's name in the current language.
    static inline std::string country;
    static inline int32_t played_stage = 0;
    static inline int32_t published_stage = 0;
    // The player's values on the rich and score boards.
    static inline int32_t rich = 0;
    static inline int32_t score = 0;
    // Stock of the props: checkpoint saves, notes, soul tips and video tips.
    static inline int32_t checkpointCount = 0;
    static inline int32_t noteCount = 0;
    static inline int32_t tipCount = 0;
    static inline int32_t videoTipCount = 0;

    static void ResetToDefaults() {
        uid = 0;
        nickname.clear();
        head.clear();
        fans = 0;
        followed = 0;
        gender = 0;
        country.clear();
        played_stage = 0;
        published_stage = 0;
        rich = 0;
        score = 0;
        checkpointCount = 0;
        noteCount = 0;
        tipCount = 0;
        videoTipCount = 0;
    }
    TWOFOLD_REGISTER_RESET(UserInfo, Statics, &UserInfo::ResetToDefaults);
};

}  // namespace twofold
