#pragma once

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

// The iOS builds' counterpart of the bridge: only the account-id prefixes of the iOS logins.
class IOSHelper : public BaseBehaviour {
  public:
    IOSHelper() = default;
    IOSHelper(const IOSHelper& other) = default;
    ENGINE_CLONEABLE(IOSHelper)

    // Apple account, foreign and domestic build; iCloud user, domestic and foreign.
    static constexpr const char* APPLE_OUT = "AP_OUT_";
    static constexpr const char* APPLE_CN = "AP_CN_";
    static constexpr const char* ICloud_CN = "IC_CN_";
    static constexpr const char* ICloud_OUT = "IC_OUT_";
};

}  // namespace twofold
