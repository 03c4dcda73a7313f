#pragma once

#include <string>
#include <string_view>

namespace twofold {

// The analytics glue. For now it only keeps the last event name; the analytics SDK arrives with
// the online services.
class GAHelper {
  public:
    GAHelper() = delete;

    static void OnCreate() {}
    // A design event by name; a name equal to the previous one sent is ignored.
    static void SendEvent(std::string_view name) {
        if (name == preEventName) return;
        preEventName = name;
    }
    // The last event sent; empty before any.
    static const std::string& GetPreEventName() { return preEventName; }
    static void ResetToDefaults() { preEventName.clear(); }

  private:
    inline static std::string preEventName;
};

}  // namespace twofold
