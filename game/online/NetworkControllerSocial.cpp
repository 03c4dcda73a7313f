#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/Request_Common.h"

namespace twofold {

// The social network's friends sent to the server.

void NetworkController::Common_UpLoadFBFriendsList(const std::vector<std::string>& friends) {
    // The server only keeps the list: no answer is read.
    Request_Common_UpLoadFBFriendsList request;
    request.body.friends_list = friends;
    Send(request, ModuleType_Common, "", nullptr, false);
}

// ---- profiles: the own profile's changes, other players' profiles, following ----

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

}  // namespace twofold
