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

}  // namespace twofold
