#include "game/online/NetworkController.h"

namespace twofold {

// The notices of the player's levels and comments.

void NetworkController::Common_Notice_Success(const engine::Json& payload) {
    // TODO(wire): the common_notifies reply.
    LogUnwired("Common_Notice_Success", "common_notifies", &payload);
}

}  // namespace twofold
