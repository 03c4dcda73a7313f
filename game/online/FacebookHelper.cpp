#include "game/online/FacebookHelper.h"

#include <string>

#include "engine/core/Log.h"

namespace twofold {

void FacebookHelper::OnCreate() {
    engine::Log::Info("no social network on this platform");
}

void FacebookHelper::Share() {
    engine::Log::Info("no social network to share the level on");
}

void FacebookHelper::ShareNetworkMap(int32_t sid, const std::string& coverUrl) {
    (void)coverUrl;
    engine::Log::Info("no social network to share community level " + std::to_string(sid) + " on");
}

}  // namespace twofold
