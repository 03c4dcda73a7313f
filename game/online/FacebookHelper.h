#pragma once

#include <cstdint>
#include <string>

namespace twofold {

// The social network's glue. There is no social network on this platform: each call notes so
// in the log and never fails towards the caller.
class FacebookHelper {
  public:
    FacebookHelper() = delete;

    // Once, when the audio controller is created.
    static void OnCreate();
    // Shares the story level's page.
    static void Share();
    // Shares a community level by its id and cover address.
    static void ShareNetworkMap(int32_t sid, const std::string& coverUrl);
};

}  // namespace twofold
