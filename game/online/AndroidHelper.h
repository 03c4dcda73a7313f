#pragma once

#include <string_view>

namespace twofold {

// The bridge to the phone's native side. For now its calls do nothing; the bridge arrives with
// the online services.
class AndroidHelper {
  public:
    // The one bridge, made on first use.
    static AndroidHelper* GetInstance() {
        static AndroidHelper helper;
        return &helper;
    }

    // Passes a level name ("level_7", "level_2_3") to the channel edition's analytics.
    void AnalyticsStartLevel(std::string_view) {}

  private:
    AndroidHelper() = default;
};

}  // namespace twofold
