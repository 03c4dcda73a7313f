/*
 * Cuts a comma-joined callback text into a fixed number of fields, or gives no value when it holds
 * too few commas. The fields are copied into strings, so they outlive the view passed in; empty
 * fields are kept as empty strings.
 */
#include "game/online/NativeCallbackText.h"

namespace twofold {

std::optional<std::array<std::string, 3>> NativeCallbackText::IdNameAddress(std::string_view text) {
    const size_t first = text.find(',');
    const size_t last = text.rfind(',');
    // A lone comma is found by both searches, so last == first means a field is missing. For
    // "7,a,b,c" the commas are at 1 and 5, giving "7", "a,b" and "c".
    if (first == std::string_view::npos || last == first) return std::nullopt;
    return std::array<std::string, 3>{std::string(text.substr(0, first)),
                                      std::string(text.substr(first + 1, last - first - 1)),
                                      std::string(text.substr(last + 1))};
}

std::optional<std::array<std::string, 2>> NativeCallbackText::IdName(std::string_view text) {
    const size_t first = text.find(',');
    if (first == std::string_view::npos) return std::nullopt;
    return std::array<std::string, 2>{std::string(text.substr(0, first)),
                                      std::string(text.substr(first + 1))};
}

std::optional<std::array<std::string, 3>> NativeCallbackText::CodeResultMessage(
    std::string_view text) {
    const size_t first = text.find(',');
    if (first == std::string_view::npos) return std::nullopt;
    const size_t second = text.find(',', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    return std::array<std::string, 3>{std::string(text.substr(0, first)),
                                      std::string(text.substr(first + 1, second - first - 1)),
                                      std::string(text.substr(second + 1))};
}

}  // namespace twofold
