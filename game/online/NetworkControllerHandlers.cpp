#include "game/online/NetworkController.h"

#include "engine/core/Log.h"
#include "game/online/ServerErrorCode.h"

namespace twofold {

// The reply handlers of the operation families, by the order of the routing table. Until a
// family is built its handlers only log what reached them.

void NetworkController::Common_BuyItem_Success(const engine::Json& payload) {
    // TODO(wire): the common_buyItem reply.
    LogUnwired("Common_BuyItem_Success", "common_buyItem", &payload);
}

void NetworkController::Common_BuyItem_Fail() {
    // TODO(wire): the common_buyItem failure.
    LogUnwired("Common_BuyItem_Fail", "common_buyItem", nullptr);
}

}  // namespace twofold
