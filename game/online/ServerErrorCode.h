#pragma once

#include <array>
#include <string_view>

#include "engine/io/Json.h"

namespace twofold {

// The server error codes the client reacts to: each code with the operation whose failure
// handler reads it and how it is compared there. As text, the decimal text of "errCode" is
// compared, so the number 644 and the string "644" both match; as integer, "errCode" must be a
// JSON integer, so a code sent as a string matches no integer row.
class ServerErrorCode {
  public:
    ServerErrorCode() = delete;

    enum class Compare { Text, Integer };
    struct Row {
        int code;
        std::string_view reqType;
        Compare compare;
    };

    static constexpr std::array<Row, 17> TABLE = {{
        {601, "account_bind", Compare::Text},             // device already bound
        {602, "common_modifyUser", Compare::Text},        // nickname failed the word check
        {603, "account_processDownload", Compare::Text},  // no progress uploaded
        {605, "common_getPlayerInfo", Compare::Text},     // no such player
        {611, "common_buyAvatar", Compare::Text},         // skin already owned
        {615, "login_register", Compare::Text},           // account already registered
        {620, "mystage_publish", Compare::Text},          // already published: success
        {624, "stage_supportComment", Compare::Integer},  // counts as success
        {625, "stage_unsupportComment", Compare::Integer},
        {627, "stage_actionCollect", Compare::Integer},
        {628, "stage_actionUncollect", Compare::Integer},
        {629, "stage_actionSupport", Compare::Integer},
        {630, "stage_actionUnsupport", Compare::Integer},
        {631, "stage_actionComplain", Compare::Integer},
        {639, "login_register", Compare::Text},  // device bound to another account
        {644, "stage_listAll", Compare::Text},   // no more levels
        {645, "stage_getTag", Compare::Text},    // no tags yet
    }};

    // The payload's "errCode" compared as text with `code`.
    static bool IsCodeAsText(const engine::Json& payload, int code);
    // The payload's "errCode" compared as an integer with `code`.
    static bool IsCodeAsInteger(const engine::Json& payload, int code);
    // The row of `code` for `reqType`, compared by its kind; false when there is no such row.
    static bool Matches(const engine::Json& payload, std::string_view reqType, int code);
};

}  // namespace twofold
