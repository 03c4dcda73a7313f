#pragma once

#include <string_view>

namespace twofold {

// The analytics glue. For now its calls do nothing; the analytics SDK arrives with the online
// services.
class GAHelper {
  public:
    GAHelper() = delete;

    static void OnCreate() {}
    // A design event by name.
    static void SendEvent(std::string_view) {}
};

}  // namespace twofold
