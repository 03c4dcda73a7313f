#include "game/online/NetworkController.h"

namespace twofold {

// The player rank boards.

void NetworkController::Common_GetRankScore_Success(const engine::Json& payload) {
    // TODO(wire): the common_getRankScore reply.
    LogUnwired("Common_GetRankScore_Success", "common_getRankScore", &payload);
}

void NetworkController::Common_GetRankScore_Fail() {
    // TODO(wire): the common_getRankScore failure.
    LogUnwired("Common_GetRankScore_Fail", "common_getRankScore", nullptr);
}

void NetworkController::Common_GetRankRich_Success(const engine::Json& payload) {
    // TODO(wire): the common_getRankRich reply.
    LogUnwired("Common_GetRankRich_Success", "common_getRankRich", &payload);
}

void NetworkController::Common_GetRankRich_Fail() {
    // TODO(wire): the common_getRankRich failure.
    LogUnwired("Common_GetRankRich_Fail", "common_getRankRich", nullptr);
}

}  // namespace twofold
