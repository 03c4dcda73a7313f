/*
 * Decides whether a failed reply carries a code the client knows for that operation: Matches finds
 * the row, and the row picks the text or the integer comparison.
 */
#include "game/online/ServerErrorCode.h"

#include <string>

#include "game/online/ReplyError.h"

namespace twofold {

bool ServerErrorCode::IsCodeAsText(const engine::Json& payload, int code) {
    return ReplyError::HasErrCode(payload) &&
           ReplyError::ErrCodeText(payload) == std::to_string(code);
}

bool ServerErrorCode::IsCodeAsInteger(const engine::Json& payload, int code) {
    if (!ReplyError::HasErrCode(payload)) return false;
    const engine::Json& value = payload.at("errCode");
    // Unsigned values are compared unsigned, since a huge one such as 18446744073709551615 would
    // turn into -1 as int64_t.
    if (value.is_number_unsigned()) return value.get<uint64_t>() == static_cast<uint64_t>(code);
    return value.is_number_integer() && value.get<int64_t>() == code;
}

bool ServerErrorCode::Matches(const engine::Json& payload, std::string_view reqType, int code) {
    for (const Row& row : TABLE) {
        // Both must agree, as one operation can own several codes.
        if (row.code != code || row.reqType != reqType) continue;
        return row.compare == Compare::Text ? IsCodeAsText(payload, code)
                                            : IsCodeAsInteger(payload, code);
    }
    return false;
}

}  // namespace twofold
