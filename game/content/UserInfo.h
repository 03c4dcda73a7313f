#pragma once

#include <cstdint>

#include "engine/core/ProcessReset.h"

namespace twofold {

// The logged-in player as the server last described them. TODO(wire): filled from the server's
// player replies with the community pages. Main thread only.
struct UserInfo {
    static inline int32_t uid = 0;
    // Stock of the checkpoint-save and soul-tip props.
    static inline int32_t checkpointCount = 0;
    static inline int32_t tipCount = 0;

    static void ResetToDefaults() {
        uid = 0;
        checkpointCount = 0;
        tipCount = 0;
    }
    TWOFOLD_REGISTER_RESET(UserInfo, Statics, &UserInfo::ResetToDefaults);
};

}  // namespace twofold
