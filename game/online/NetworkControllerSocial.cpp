#include "game/online/NetworkController.h"

#include "engine/core/Log.h"

namespace twofold {

// The social network's friends sent to the server.

void NetworkController::Common_UpLoadFBFriendsList(const std::vector<std::string>&) {
    // TODO(wire): the common_upLoadFBFriendsList request.
    LogUnwired("Common_UpLoadFBFriendsList", "common_upLoadFBFriendsList", nullptr);
}

}  // namespace twofold
