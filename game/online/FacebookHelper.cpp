#include "game/online/FacebookHelper.h"

#include "engine/core/Log.h"

namespace twofold {

void FacebookHelper::OnCreate() {
    engine::Log::Info("no social network on this platform");
}

}  // namespace twofold
