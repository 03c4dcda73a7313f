#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twofold {

// The version texts of the version check: "force_update_v" followed by dot-separated decimal
// numbers ("force_update_v1.10.2"). Versions compare by their numbers, one by one from the left,
// a missing number counting as 0: 1.10 is newer than 1.9, and 1.2 and 1.2.0 are the same.
class ForceUpdateVersion {
  public:
    ForceUpdateVersion() = delete;

    static constexpr std::string_view PREFIX = "force_update_v";

    // The numbers after the prefix, each as its digits without leading zeros ("0" for zero);
    // nullopt for a text of another form (no prefix, an empty or non-decimal number).
    static std::optional<std::vector<std::string>> Numbers(std::string_view text);
    // Whether `required` names a newer version than `local`; nullopt when either text is of
    // another form.
    static std::optional<bool> IsNewer(std::string_view required, std::string_view local);
};

}  // namespace twofold
