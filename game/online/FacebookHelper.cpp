#include "game/online/FacebookHelper.h"

#include <string>

#include "engine/core/Log.h"

namespace twofold {

void FacebookHelper::OnCreate() {
    engine::Log::Info("no social network on this platform");
}

void FacebookHelper::Login(FBLoginType) {
    // TODO(wire): the social network's login.
    engine::Log::Info("no social network to log in to");
}

void FacebookHelper::RequestUserInfo() {
    // TODO(wire): the social network's profile requests.
    engine::Log::Info("no social network profile to ask for");
}

void FacebookHelper::Share() {
    engine::Log::Info("no social network to share the level on");
}

void FacebookHelper::ShareNetworkMap(int32_t sid, const std::string& coverUrl) {
    (void)coverUrl;
    engine::Log::Info("no social network to share community level " + std::to_string(sid) + " on");
}

}  // namespace twofold
