#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

// The kind of outside login the player chose last; the numbers are fixed.
enum class LoginType : int32_t {
    NULL_ = 0,
    RIV_QQ = 1,
    RIV_WX = 2,
    KORST_CHANEL = 3,
    IOS_CN_ICLOUD = 4,
    IOS_OUT_ICLOUD = 5,
    GP_GOOGLE = 6,
    GP_FB = 7,
};

// The start scene's record of the login kind in progress. Main thread only.
class LoginController : public BaseBehaviour {
  public:
    LoginController() = default;
    LoginController(const LoginController& other) = default;
    ENGINE_CLONEABLE(LoginController)

    // Remembers the login kind the player chose.
    void Login(LoginType loginType) { curLoginType = loginType; }

    LoginType curLoginType = LoginType::NULL_;
};

}  // namespace twofold
