#include "game/online/NetworkController.h"

namespace twofold {

// The player's mail: the list, reading, stars and attachments.

void NetworkController::Common_Email_Success(const engine::Json& payload) {
    // TODO(wire): the common_mails reply.
    LogUnwired("Common_Email_Success", "common_mails", &payload);
}

void NetworkController::Common_EmailGetAll_Success(const engine::Json& payload) {
    // TODO(wire): the common_mailGetAll reply.
    LogUnwired("Common_EmailGetAll_Success", "common_mailGetAll", &payload);
}

}  // namespace twofold
