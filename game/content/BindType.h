#pragma once

#include <cstdint>

namespace twofold {

// The kind of account bound to the player; stored as "bindType" and sent on registration, so
// the numbers are fixed. A stored number outside the list is kept as it is. NULL_ (none) is
// spelled with a trailing underscore because NULL is a macro.
enum class BindType : int32_t {
    NULL_ = 0,
    RIV_QQ = 1,
    RIV_WX = 2,
    KORST_CHANEL = 3,
    GP_FB = 4,
    GP_GP = 5,
    IOS_OUT_APPLE = 6,
    IOS_OUT_FB = 7,
    IOS_IN_APPLE = 8,
    IOS_IN_ICLOUD = 9,
    IOS_OUT_ICLOUD = 10,
};

}  // namespace twofold
