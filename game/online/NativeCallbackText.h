#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace twofold {

// The fields of a native callback's one text, joined by commas. Free texts (a nickname, an
// address, a message) may hold commas themselves, so each form splits only where its fixed
// fields end.
class NativeCallbackText {
  public:
    NativeCallbackText() = delete;

    // id, name, address: split at the first and the last comma (the name keeps the rest).
    static std::optional<std::array<std::string, 3>> IdNameAddress(std::string_view text);
    // id, name: split at the first comma.
    static std::optional<std::array<std::string, 2>> IdName(std::string_view text);
    // code, result, message: split at the first two commas (the message keeps the rest).
    static std::optional<std::array<std::string, 3>> CodeResultMessage(std::string_view text);
};

}  // namespace twofold
