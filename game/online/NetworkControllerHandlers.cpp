#include "game/online/NetworkController.h"

#include "engine/core/Log.h"
#include "game/online/ServerErrorCode.h"

namespace twofold {

// The reply handlers of the operation families, by the order of the routing table. Until a
// family is built its handlers only log what reached them.

void NetworkController::Login_CanSkipAntiAddiction_Success(const engine::Json& payload) {
    // TODO(wire): the login_canSkipAntiAddiction reply.
    LogUnwired("Login_CanSkipAntiAddiction_Success", "login_canSkipAntiAddiction", &payload);
}

void NetworkController::Login_CanSkipAntiAddiction_Fail(const engine::Json& payload) {
    // TODO(wire): the login_canSkipAntiAddiction failure.
    LogUnwired("Login_CanSkipAntiAddiction_Fail", "login_canSkipAntiAddiction", &payload);
}

void NetworkController::Stage_Reward_Success(const engine::Json& payload) {
    // TODO(wire): the stage_actionReward reply.
    LogUnwired("Stage_Reward_Success", "stage_actionReward", &payload);
}

void NetworkController::Stage_RewardFree_Success(const engine::Json& payload) {
    // TODO(wire): the stage_actionRewardFree reply.
    LogUnwired("Stage_RewardFree_Success", "stage_actionRewardFree", &payload);
}

}  // namespace twofold
