#pragma once

#include <string>
#include <string_view>

namespace twofold {

// What the request road and the reply dispatch write to the log in place of a request or reply
// text: the values of "token", "password", "account", "account_id" and "device_id" at any depth,
// and of "error_msg" in login and account replies (it names another account there), replaced by
// MASK; a text that is not JSON only by its length, since it cannot be searched for secrets.
class ServerLogMask {
  public:
    ServerLogMask() = delete;

    static constexpr std::string_view MASK = "***";

    // `text` of a request or reply of `reqType`, masked for the log.
    static std::string Mask(std::string_view text, std::string_view reqType);
    // Whether the value under `key` is masked in texts of `reqType`.
    static bool IsMaskedKey(std::string_view key, std::string_view reqType);
};

}  // namespace twofold
