#include "game/online/ServerLogMask.h"

#include <array>

#include "engine/io/Json.h"

namespace twofold {

namespace {

constexpr std::array<std::string_view, 5> SECRET_KEYS = {"token", "password", "account",
                                                         "account_id", "device_id"};

bool IsLoginOrAccount(std::string_view reqType) {
    return reqType.starts_with("login_") || reqType.starts_with("account_");
}

void MaskValues(engine::OrderedJson& value, std::string_view reqType) {
    if (value.is_array()) {
        for (engine::OrderedJson& element : value)
            MaskValues(element, reqType);
        return;
    }
    if (!value.is_object()) return;
    for (auto it = value.begin(); it != value.end(); ++it) {
        // An absent secret stays visible as null: it helps and tells nothing.
        if (ServerLogMask::IsMaskedKey(it.key(), reqType) && !it.value().is_null()) {
            it.value() = std::string(ServerLogMask::MASK);
        } else {
            MaskValues(it.value(), reqType);
        }
    }
}

}  // namespace

bool ServerLogMask::IsMaskedKey(std::string_view key, std::string_view reqType) {
    for (std::string_view secret : SECRET_KEYS) {
        if (key == secret) return true;
    }
    return key == "error_msg" && IsLoginOrAccount(reqType);
}

std::string ServerLogMask::Mask(std::string_view text, std::string_view reqType) {
    if (text.empty()) return {};
    std::optional<engine::OrderedJson> json = engine::ParseOrderedJson(text);
    if (!json) return "(not JSON, " + std::to_string(text.size()) + " bytes)";
    MaskValues(*json, reqType);
    return engine::DumpOrderedJson(*json);
}

}  // namespace twofold
