#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace twofold {

// What the request road and the reply dispatch write to the log in place of a request or reply
// text: the values of "token", "password", "account", "account_id", "device_id" and
// "friends_list" (a list of account ids) at any depth,
// and of "error_msg" in login and account replies (it names another account there), replaced by
// MASK; then every other appearance of a secret (under another key, inside a text, in a key) of
// those values or of the secrets the game holds, when it is long enough to be one. A text that is
// not JSON, or nests too deep or holds too many elements to be read, shows only its length.
class ServerLogMask {
  public:
    ServerLogMask() = delete;

    static constexpr std::string_view MASK = "***";
    // A shorter value is no secret: masking it everywhere would only garble the log.
    static constexpr size_t MIN_SECRET_LENGTH = 8;

    // `text` of a request or reply of `reqType`, masked for the log; `secrets` are the ones the
    // game holds (the login token).
    static std::string Mask(std::string_view text, std::string_view reqType,
                            std::span<const std::string> secrets = {});
    // `line` with every appearance of each of `secrets` of at least MIN_SECRET_LENGTH
    // characters replaced by MASK.
    static std::string Hide(std::string line, std::span<const std::string> secrets);
    // Whether the value under `key` is masked in texts of `reqType`.
    static bool IsMaskedKey(std::string_view key, std::string_view reqType);
};

}  // namespace twofold
