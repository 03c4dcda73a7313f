#pragma once

#include <cstdint>
#include <string>

namespace twofold {

// What a login to the social network is for.
enum class FBLoginType { NULL_ = 0, REGISTER = 1, SHARE = 2, BIND = 3 };

// The social network's glue. There is no social network on this platform: each call notes so
// in the log and never fails towards the caller.
class FacebookHelper {
  public:
    FacebookHelper() = delete;

    // Once, when the audio controller is created.
    static void OnCreate();
    // Logs in to the social network for `fbLoginType`; the answer is AuthCallback.
    static void Login(FBLoginType fbLoginType);
    // Asks the social network for the player's profile (name, picture, friends).
    static void RequestUserInfo();
    // Shares the story level's page.
    static void Share();
    // Shares a community level by its id and cover address.
    static void ShareNetworkMap(int32_t sid, const std::string& coverUrl);
};

}  // namespace twofold
