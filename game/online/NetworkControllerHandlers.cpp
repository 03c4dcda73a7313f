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

void NetworkController::Common_ModifyUser_Success(const engine::Json& payload) {
    // TODO(wire): the common_modifyUser reply.
    LogUnwired("Common_ModifyUser_Success", "common_modifyUser", &payload);
}

void NetworkController::Common_ModifyUser_Fail(const engine::Json& payload) {
    // TODO(wire): the common_modifyUser failure.
    LogUnwired("Common_ModifyUser_Fail", "common_modifyUser", &payload);
}

void NetworkController::Common_GetPalyerInfo_Success(const engine::Json& payload) {
    // TODO(wire): the common_getPlayerInfo reply.
    LogUnwired("Common_GetPalyerInfo_Success", "common_getPlayerInfo", &payload);
}

void NetworkController::Common_GetPalyerInfo_Fail(const engine::Json& payload) {
    // TODO(wire): the common_getPlayerInfo failure.
    LogUnwired("Common_GetPalyerInfo_Fail", "common_getPlayerInfo", &payload);
}

void NetworkController::Common_GetMyInfo_Fail() {
    // TODO(wire): the common_getMyInfo failure.
    LogUnwired("Common_GetMyInfo_Fail", "common_getMyInfo", nullptr);
}

void NetworkController::Common_FollowPlayer_Success(const engine::Json& payload) {
    // TODO(wire): the common_followPlayer reply.
    LogUnwired("Common_FollowPlayer_Success", "common_followPlayer", &payload);
}

void NetworkController::Common_UnfollowPlayer_Success(const engine::Json& payload) {
    // TODO(wire): the common_unfollowPlayer reply.
    LogUnwired("Common_UnfollowPlayer_Success", "common_unfollowPlayer", &payload);
}

void NetworkController::Common_FollowedAndFriendsList_Success(const engine::Json& payload) {
    // TODO(wire): the common_followedAndFriendsList reply.
    LogUnwired("Common_FollowedAndFriendsList_Success", "common_followedAndFriendsList", &payload);
}

void NetworkController::Common_FriendUpdates_Success(const engine::Json& payload) {
    // TODO(wire): the common_friendUpdates reply.
    LogUnwired("Common_FriendUpdates_Success", "common_friendUpdates", &payload);
}

void NetworkController::Common_Notice_Success(const engine::Json& payload) {
    // TODO(wire): the common_notifies reply.
    LogUnwired("Common_Notice_Success", "common_notifies", &payload);
}

void NetworkController::Common_Email_Success(const engine::Json& payload) {
    // TODO(wire): the common_mails reply.
    LogUnwired("Common_Email_Success", "common_mails", &payload);
}

void NetworkController::Common_EmailGetAll_Success(const engine::Json& payload) {
    // TODO(wire): the common_mailGetAll reply.
    LogUnwired("Common_EmailGetAll_Success", "common_mailGetAll", &payload);
}

void NetworkController::Common_BuyItem_Success(const engine::Json& payload) {
    // TODO(wire): the common_buyItem reply.
    LogUnwired("Common_BuyItem_Success", "common_buyItem", &payload);
}

void NetworkController::Common_BuyItem_Fail() {
    // TODO(wire): the common_buyItem failure.
    LogUnwired("Common_BuyItem_Fail", "common_buyItem", nullptr);
}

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
