/*
 * Tests reply payloads for error members by presence alone and reads them as text.
 */
#include "game/online/ReplyError.h"

namespace twofold {

namespace {

bool Has(const engine::Json& payload, const char* key) {
    // The object test comes first, so arrays, strings and null simply have no members.
    return payload.is_object() && payload.contains(key);
}

std::string TextOf(const engine::Json& payload, const char* key) {
    if (!Has(payload, key)) return {};
    const engine::Json& value = payload.at(key);
    if (value.is_string()) return value.get<std::string>();
    // The number 5 and the string "5" both give "5"; a JSON null gives "null".
    return engine::DumpJson(value);
}

}  // namespace

bool ReplyError::HasErrCode(const engine::Json& payload) {
    return Has(payload, "errCode");
}

bool ReplyError::HasErrorType(const engine::Json& payload) {
    return Has(payload, "errorType");
}

std::string ReplyError::ErrCodeText(const engine::Json& payload) {
    return TextOf(payload, "errCode");
}

std::string ReplyError::ErrorMsgText(const engine::Json& payload) {
    return TextOf(payload, "error_msg");
}

}  // namespace twofold
