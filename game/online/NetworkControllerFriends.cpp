#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/Request_Common.h"

namespace twofold {

// The followed players, the friends and their news.

void NetworkController::Common_FollowedAndFriendsList() {
    Request_Common_FollowedAndFriendsList request;
    Send(request, ModuleType_Common, "", nullptr, false);
}

void NetworkController::Common_FriendUpdates() {
    Request_Common_FriendUpdates request;
    Send(request, ModuleType_Common, "", nullptr, false);
}

void NetworkController::Common_FollowedAndFriendsList_Success(const engine::Json& payload) {
    // TODO(wire): the common_followedAndFriendsList reply.
    LogUnwired("Common_FollowedAndFriendsList_Success", "common_followedAndFriendsList", &payload);
}

void NetworkController::Common_FriendUpdates_Success(const engine::Json& payload) {
    // TODO(wire): the common_friendUpdates reply.
    LogUnwired("Common_FriendUpdates_Success", "common_friendUpdates", &payload);
}

}  // namespace twofold
