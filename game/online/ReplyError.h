#pragma once

#include <string>

#include "engine/io/Json.h"

namespace twofold {

// The failure marker of a reply payload: a member "errCode" (an error of the game server, with
// "error_msg") or "errorType" (an error of its hosting service), whatever their values, so
// "errCode" 0 is a failure too.
class ReplyError {
  public:
    ReplyError() = delete;

    static bool HasErrCode(const engine::Json& payload);
    static bool HasErrorType(const engine::Json& payload);
    static bool IsFailure(const engine::Json& payload) {
        return HasErrCode(payload) || HasErrorType(payload);
    }
    // "errCode" as text: a string as it is, any other value as its JSON text; empty when
    // missing.
    static std::string ErrCodeText(const engine::Json& payload);
    // "error_msg" as text in the same way; empty when missing.
    static std::string ErrorMsgText(const engine::Json& payload);
};

}  // namespace twofold
