#pragma once

namespace twofold {

// The social network's glue. For now OnCreate only notes that there is no social network on this
// platform; logins, sharing and app links arrive with the online services.
class FacebookHelper {
  public:
    FacebookHelper() = delete;

    // Once, when the audio controller is created. Never fails towards the caller.
    static void OnCreate();
};

}  // namespace twofold
