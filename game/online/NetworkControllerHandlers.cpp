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

void NetworkController::MyStage_Create_Success(const engine::Json& payload, const std::string&) {
    // TODO(wire): the mystage_create reply.
    LogUnwired("MyStage_Create_Success", "mystage_create", &payload);
}

void NetworkController::MyStage_Create_Fail(const std::string&) {
    // TODO(wire): the mystage_create failure.
    LogUnwired("MyStage_Create_Fail", "mystage_create", nullptr);
}

void NetworkController::MyStage_Save_Success(const engine::Json& payload) {
    // TODO(wire): the mystage_save reply.
    LogUnwired("MyStage_Save_Success", "mystage_save", &payload);
}

void NetworkController::MyStage_Save_Fail() {
    // TODO(wire): the mystage_save failure.
    LogUnwired("MyStage_Save_Fail", "mystage_save", nullptr);
}

void NetworkController::MyStage_Publish_Success(const engine::Json& payload) {
    // TODO(wire): the mystage_publish reply.
    LogUnwired("MyStage_Publish_Success", "mystage_publish", &payload);
}

void NetworkController::MyStage_Publish_Fail(const engine::Json& payload) {
    engine::Log::Info(" MyStage_Publish_Fail : " + PayloadText(payload, "mystage_publish"));
    if (ServerErrorCode::Matches(payload, "mystage_publish", 620)) {
        MyStage_Publish_Success(payload);
        return;
    }
    // TODO(wire): the ordinary mystage_publish failure.
    LogUnwired("MyStage_Publish_Fail", "mystage_publish", &payload);
}

void NetworkController::Stage_AddComment_Success(const engine::Json& payload) {
    // TODO(wire): the stage_addComment reply.
    LogUnwired("Stage_AddComment_Success", "stage_addComment", &payload);
}

void NetworkController::Stage_DeleteComment_Success(const engine::Json& payload) {
    // TODO(wire): the stage_deleteComment reply.
    LogUnwired("Stage_DeleteComment_Success", "stage_deleteComment", &payload);
}

void NetworkController::Stage_SupportComment_Success(const engine::Json& payload) {
    // TODO(wire): the stage_supportComment reply.
    LogUnwired("Stage_SupportComment_Success", "stage_supportComment", &payload);
}

void NetworkController::Stage_SupportComment_Fail(const engine::Json& payload) {
    if (ServerErrorCode::Matches(payload, "stage_supportComment", 624)) {
        Stage_SupportComment_Success(payload);
        return;
    }
    // TODO(wire): the ordinary stage_supportComment failure.
    LogUnwired("Stage_SupportComment_Fail", "stage_supportComment", &payload);
}

void NetworkController::Stage_UnsupportComment_Success(const engine::Json& payload) {
    // TODO(wire): the stage_unsupportComment reply.
    LogUnwired("Stage_UnsupportComment_Success", "stage_unsupportComment", &payload);
}

void NetworkController::Stage_UnsupportComment_Fail(const engine::Json& payload) {
    if (ServerErrorCode::Matches(payload, "stage_unsupportComment", 625)) {
        Stage_UnsupportComment_Success(payload);
        return;
    }
    // TODO(wire): the ordinary stage_unsupportComment failure.
    LogUnwired("Stage_UnsupportComment_Fail", "stage_unsupportComment", &payload);
}

void NetworkController::Stage_ReportComment_Fail(const engine::Json& payload) {
    // TODO(wire): the stage_complainComment failure.
    LogUnwired("Stage_ReportComment_Fail", "stage_complainComment", &payload);
}

void NetworkController::Stage_ListComment_Success(const engine::Json& payload) {
    // TODO(wire): the stage_listComment reply.
    LogUnwired("Stage_ListComment_Success", "stage_listComment", &payload);
}

void NetworkController::Stage_ListRecord_Success(const engine::Json& payload) {
    // TODO(wire): the stage_listRecords reply.
    LogUnwired("Stage_ListRecord_Success", "stage_listRecords", &payload);
}

void NetworkController::Stage_Finish_Success(const engine::Json& payload) {
    // TODO(wire): the stage_finish reply.
    LogUnwired("Stage_Finish_Success", "stage_finish", &payload);
}

void NetworkController::Stage_Reward_Success(const engine::Json& payload) {
    // TODO(wire): the stage_actionReward reply.
    LogUnwired("Stage_Reward_Success", "stage_actionReward", &payload);
}

void NetworkController::Stage_RewardFree_Success(const engine::Json& payload) {
    // TODO(wire): the stage_actionRewardFree reply.
    LogUnwired("Stage_RewardFree_Success", "stage_actionRewardFree", &payload);
}

void NetworkController::Common_UploadImg_Success(const engine::Json& payload, const std::string&) {
    // TODO(wire): the common_uploadImg reply.
    LogUnwired("Common_UploadImg_Success", "common_uploadImg", &payload);
}

void NetworkController::Common_UploadImg_Fail(const std::string& reply, const std::string&) {
    // TODO(wire): the common_uploadImg failure.
    const engine::Json text = reply;
    LogUnwired("Common_UploadImg_Fail", "common_uploadImg", &text);
}

void NetworkController::Common_UploadTxt_Success(const engine::Json& payload, const std::string&) {
    // TODO(wire): the common_uploadTxt reply.
    LogUnwired("Common_UploadTxt_Success", "common_uploadTxt", &payload);
}

void NetworkController::Common_UploadTxt_Fail(const std::string& reply, const std::string&) {
    // TODO(wire): the common_uploadTxt failure.
    const engine::Json text = reply;
    LogUnwired("Common_UploadTxt_Fail", "common_uploadTxt", &text);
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

void NetworkController::Common_TimeNow_Success(const engine::Json& payload) {
    // TODO(wire): the common_timeNow reply.
    LogUnwired("Common_TimeNow_Success", "common_timeNow", &payload);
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
