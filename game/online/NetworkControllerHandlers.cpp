#include "game/online/NetworkController.h"

#include "engine/core/Log.h"
#include "game/online/ServerErrorCode.h"

namespace twofold {

// The reply handlers of the operation families, by the order of the routing table. Until a
// family is built its handlers only log what reached them.

}  // namespace twofold
