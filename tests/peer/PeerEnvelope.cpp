/*
 * Decides whether the raw bytes of a request are exactly one of the game's envelopes. Parse reads
 * them into a JSON value that keeps member order, writes that value out again with the Append
 * functions and compares the two texts; then it finds the operation in a table and checks the
 * members against its record. The text comparison catches white space, other escapes and repeated
 * keys, which the JSON value no longer shows, and CheckFields catches missing, extra, misplaced or
 * mistyped members. The first failed check ends the work and leaves its message in Parsed::error.
 */
#include "tests/peer/PeerEnvelope.h"

#include <cstdint>
#include <cstdio>
#include <limits>

namespace twofold::test {

namespace {

using Field = PeerEnvelope::Field;
using Kind = PeerEnvelope::Kind;
using Json = PeerEnvelope::Json;
using Operation = PeerEnvelope::Operation;

constexpr const char* LOGIN = "/prod/login";
constexpr const char* STAGE = "/prod/stage";
constexpr const char* MYSTAGE = "/prod/mystage";
constexpr const char* COMMON = "/prod/common";
constexpr const char* ACCOUNT = "/prod/account";
// The notice has a path of its own: Parse refuses account_notice when it is passed
// "/prod/account".
constexpr const char* NOTICE = "/notice/prod/account";

Field I32(const char* name) {
    return {name, Kind::I32, {}};
}
Field I64(const char* name) {
    return {name, Kind::I64, {}};
}
Field Text(const char* name) {
    return {name, Kind::Text, {}};
}
Field Bool(const char* name) {
    return {name, Kind::Bool, {}};
}

// The order of the fields in a row is the order CheckFields demands, so swapping two of them
// changes which requests are accepted. An empty field list with the body flag true still asks for
// an empty "body" object; with the flag false, as for stage_listRandom, a "body" member is
// refused.
std::vector<Operation> MakeOperations() {
    const auto sidAuthor = std::vector<Field>{I32("sid"), I32("author_id")};
    const auto sidCid = std::vector<Field>{I32("sid"), I32("cid")};
    const auto sid = std::vector<Field>{I32("sid")};
    Field gift{"gift", Kind::Object, {}};
    for (const char* name : {"gift_0", "gift_1", "gift_2", "gift_3", "gift_4", "gift_5", "gift_6"})
        gift.fields.push_back(I32(name));
    const Field tags{"tags", Kind::Object, {Text("main"), {"sub", Kind::TextArray, {}}}};
    // {reqType, route, whether the envelope has a token, whether it has a body, body fields}
    return {
        {"login_canSkipAntiAddiction", LOGIN, false, true, {}},
        {"login_register",
         LOGIN,
         false,
         true,
         {Text("account"), Text("password"), Text("nickname"), I32("gender"), Text("country"),
          Text("head"), I32("channel"), Text("language"), Text("device_id")}},
        {"login_bind",
         LOGIN,
         false,
         true,
         {Text("token"), I32("uid"), Text("account"), Text("password"), Text("nickname"),
          I32("gender"), Text("country"), Text("head"), I32("channel")}},
        {"login_guest", LOGIN, false, true, {Text("language"), Text("token"), I32("uid")}},
        {"login_user", LOGIN, false, true, {Text("account"), Text("password")}},
        {"mystage_create",
         MYSTAGE,
         true,
         true,
         {Text("name"), Text("cover"), Text("note"), Text("data")}},
        {"mystage_save",
         MYSTAGE,
         true,
         true,
         {I32("sid"), Text("name"), Text("cover"), Text("note"), Text("data")}},
        {"mystage_delete", MYSTAGE, true, true, sid},
        {"mystage_recall", MYSTAGE, true, true, sid},
        {"mystage_list", MYSTAGE, true, true, {}},
        {"mystage_publish", MYSTAGE, true, true, {I32("sid"), I32("time_cost")}},
        {"stage_listAll", STAGE, true, true, {Text("order"), I32("start"), I32("end")}},
        {"stage_recommend", STAGE, true, true, {}},
        {"stage_history", STAGE, true, true, {}},
        {"stage_detail", STAGE, true, true, sid},
        {"stage_followed", STAGE, true, true, {}},
        {"stage_collection", STAGE, true, true, {}},
        {"stage_addComment",
         STAGE,
         true,
         true,
         {I32("sid"), I32("author_id"), Text("head"), Text("name"), Text("content"),
          I32("at_cid")}},
        {"stage_deleteComment", STAGE, true, true, {I32("sid"), I32("cid"), I32("author_id")}},
        {"stage_supportComment", STAGE, true, true, sidCid},
        {"stage_unsupportComment", STAGE, true, true, sidCid},
        {"stage_complainComment", STAGE, true, true, sidCid},
        {"stage_listComment", STAGE, true, true, sid},
        {"stage_listRecords", STAGE, true, true, sid},
        {"stage_start", STAGE, true, true, sidAuthor},
        {"stage_finish", STAGE, true, true, {I32("sid"), I32("author_id"), I32("time_cost")}},
        {"stage_actionCollect", STAGE, true, true, sidAuthor},
        {"stage_actionUncollect", STAGE, true, true, sidAuthor},
        {"stage_actionSupport", STAGE, true, true, sidAuthor},
        {"stage_actionUnsupport", STAGE, true, true, sidAuthor},
        {"stage_actionReward", STAGE, true, true, {I32("sid"), I32("author_id"), gift}},
        {"stage_actionRewardFree", STAGE, true, true, sidAuthor},
        {"stage_actionComplain", STAGE, true, true, sidAuthor},
        {"stage_setTag", STAGE, true, true, {I32("sid"), tags}},
        {"stage_getTag", STAGE, true, true, sid},
        {"stage_listRandom", STAGE, true, false, {}},
        {"common_uploadImg", COMMON, true, true, {Text("base64_str")}},
        {"common_uploadTxt", COMMON, true, true, {Text("txt_str")}},
        {"common_modifyUser",
         COMMON,
         true,
         true,
         {Text("nickname"), I32("gender"), Text("country"), Text("head")}},
        {"common_getPlayerInfo", COMMON, true, true, {I32("uid")}},
        {"common_getMyInfo", COMMON, true, true, {}},
        {"common_followPlayer", COMMON, true, true, {I32("uid")}},
        {"common_unfollowPlayer", COMMON, true, true, {I32("uid")}},
        {"common_timeNow", COMMON, true, true, {}},
        {"common_finishedSidList", COMMON, true, true, {}},
        {"common_upLoadFBFriendsList", COMMON, true, true, {{"friends_list", Kind::TextArray, {}}}},
        {"common_followedAndFriendsList", COMMON, true, true, {}},
        {"common_friendUpdates", COMMON, true, true, {}},
        {"common_notifies", COMMON, true, true, {}},
        {"common_mails", COMMON, true, true, {Text("channel")}},
        {"common_mailRead", COMMON, true, true, {I64("ts_create")}},
        {"common_mailStar", COMMON, true, true, {I64("ts_create"), Bool("is_star")}},
        {"common_mailGetAttach", COMMON, true, true, {I64("ts_create")}},
        {"common_mailGetAll", COMMON, true, true, {{"ts_create_list", Kind::I64Array, {}}}},
        {"common_buyAvatar", COMMON, true, true, {Text("id")}},
        {"common_buyTheme", COMMON, true, true, {Text("id"), Bool("is_sGold")}},
        {"common_buyItem", COMMON, true, true, {Text("id")}},
        {"common_setUserProgress", COMMON, true, true, {Text("progress")}},
        {"common_getMallList", COMMON, true, true, {}},
        {"common_getRankScore", COMMON, true, true, {}},
        {"common_getRankRich", COMMON, true, true, {}},
        {"common_getNotice", COMMON, true, true, {}},
        {"account_bind", ACCOUNT, false, true, {Text("account_id"), Text("device_id")}},
        {"account_processUpload", ACCOUNT, false, true, {Text("account_id"), Text("game_process")}},
        {"account_processDownload", ACCOUNT, false, true, {Text("account_id")}},
        {"account_notice", NOTICE, false, true, {Text("client_channel")}},
        {"login_clientVersion", LOGIN, true, true, {Text("channel")}},
        {"common_gotNotifies", COMMON, true, true, {Text("type"), I32("sid"), I32("author_id")}},
        {"common_useItem", COMMON, true, true, {Text("item"), I32("count")}},
    };
}

void AppendUnit(std::string& out, unsigned unit) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04X", unit & 0xFFFFu);
    out += buffer;
}

void AppendString(std::string& out, const std::string& utf8) {
    out += '"';
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    if (c >= 0x20 && c <= 0x7E) {
                        out += static_cast<char>(c);
                    } else {
                        AppendUnit(out, c);
                    }
            }
            ++i;
            continue;
        }
        // The reader has checked the UTF-8, so the lead byte tells the length.
        const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        // The mask drops the length bits of the lead byte, then each following byte adds six bits:
        // the euro sign, E2 82 AC, gives 2, then 0x82, then 0x20AC.
        unsigned codePoint = c & (length == 4 ? 0x07u : length == 3 ? 0x0Fu : 0x1Fu);
        for (int k = 1; k < length && i + static_cast<size_t>(k) < utf8.size(); ++k)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        i += static_cast<size_t>(length);
        // A code point above 0xFFFF takes two units, a surrogate pair. U+1F600 less 0x10000 is
        // 0xF600; its upper bits, 0x3D, give D83D and its lower ten, 0x200, give DE00.
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            AppendUnit(out, 0xD800 + (codePoint >> 10));
            AppendUnit(out, 0xDC00 + (codePoint & 0x3FF));
        } else {
            AppendUnit(out, codePoint);
        }
    }
    out += '"';
}

// Writes nested values by calling itself, without white space and in the members' own order. On
// false `out` is left half written, and Canonical drops it.
bool AppendValue(std::string& out, const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            out += "null";
            return true;
        case Json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            return true;
        case Json::value_t::number_integer:
            out += std::to_string(value.get<int64_t>());
            return true;
        // The parser stores a number without a minus sign as unsigned and one with it as signed,
        // so both cases occur. "-0" is written back as "0" and so fails the comparison in Parse.
        case Json::value_t::number_unsigned:
            out += std::to_string(value.get<uint64_t>());
            return true;
        case Json::value_t::string:
            AppendString(out, value.get_ref<const std::string&>());
            return true;
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const Json& element : value) {
                if (!first) out += ',';
                first = false;
                if (!AppendValue(out, element)) return false;
            }
            out += ']';
            return true;
        }
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) out += ',';
                first = false;
                AppendString(out, key);
                out += ':';
                if (!AppendValue(out, member)) return false;
            }
            out += '}';
            return true;
        }
        // Numbers with a fraction or an exponent, and integers too large for 64 bits, are held as
        // floating point and end here.
        default:
            return false;
    }
}

// The library counts unsigned numbers as integers too, hence the second test to pick out the
// signed ones. An unsigned number is compared with `high` alone, which is enough because the
// callers pass a negative `low`; `high` must not be negative, or the cast would make it huge. As
// I32, 2147483648 is refused, being one over the maximum.
bool IsInteger(const Json& v, int64_t low, int64_t high) {
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        const int64_t n = v.get<int64_t>();
        return n >= low && n <= high;
    }
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(high);
    return false;
}

// Gives the end of CheckFields' message "... is not ...". The switch has no default, so a compiler
// that warns about unhandled enum values points out a new Kind without a phrase.
std::string Describe(Kind kind) {
    switch (kind) {
        case Kind::I32:
            return "a 32-bit integer";
        case Kind::I64:
            return "a 64-bit integer";
        case Kind::Text:
            return "a text or null";
        case Kind::Bool:
            return "true or false";
        case Kind::TextArray:
            return "an array of texts";
        case Kind::I64Array:
            return "an array of 64-bit integers";
        case Kind::Object:
            return "an object";
    }
    return "?";
}

// Texts and arrays may be null; numbers, flags and objects may not. An empty array passes. Of an
// Object only the type is tested here, its members being left to CheckFields.
bool Matches(const Json& v, Kind kind) {
    constexpr int64_t I32_MIN = std::numeric_limits<int32_t>::min();
    constexpr int64_t I32_MAX = std::numeric_limits<int32_t>::max();
    constexpr int64_t I64_MIN = std::numeric_limits<int64_t>::min();
    constexpr int64_t I64_MAX = std::numeric_limits<int64_t>::max();
    switch (kind) {
        case Kind::I32:
            return IsInteger(v, I32_MIN, I32_MAX);
        case Kind::I64:
            return IsInteger(v, I64_MIN, I64_MAX);
        case Kind::Text:
            return v.is_string() || v.is_null();
        case Kind::Bool:
            return v.is_boolean();
        case Kind::TextArray:
            if (v.is_null()) return true;
            if (!v.is_array()) return false;
            for (const Json& e : v)
                if (!e.is_string()) return false;
            return true;
        case Kind::I64Array:
            if (v.is_null()) return true;
            if (!v.is_array()) return false;
            for (const Json& e : v)
                if (!IsInteger(e, I64_MIN, I64_MAX)) return false;
            return true;
        case Kind::Object:
            return v.is_object();
    }
    return false;
}

// Empty when `object` holds exactly `fields`, in their order and of their kinds.
std::string CheckFields(const Json& object, const std::vector<Field>& fields,
                        const std::string& where) {
    if (!object.is_object()) return where + " is not an object";
    // The counts are compared first, so that fields[i++] below cannot run past the end of the
    // record.
    if (object.size() != fields.size()) {
        return where + " has " + std::to_string(object.size()) + " members, the record " +
               std::to_string(fields.size());
    }
    size_t i = 0;
    for (const auto& [key, value] : object.items()) {
        // The messages use `i` after this step, so they count members from 1.
        const Field& field = fields[i++];
        if (key != field.name) {
            return where + " member " + std::to_string(i) + " is \"" + key + "\", the record's \"" +
                   field.name + "\"";
        }
        if (!Matches(value, field.kind))
            return where + "." + key + " is not " + Describe(field.kind);
        if (field.kind == Kind::Object) {
            // The path grows with each level. A stage_actionReward whose gift starts with gift_1
            // is reported as: the envelope.body.gift member 1 is "gift_1", the record's "gift_0".
            std::string error = CheckFields(value, field.fields, where + "." + key);
            if (!error.empty()) return error;
        }
    }
    return "";
}

}  // namespace

// The table is built on the first call and not changed afterwards, so the pointers Find gives out
// stay valid while the program runs.
const std::vector<PeerEnvelope::Operation>& PeerEnvelope::Operations() {
    static const std::vector<Operation> operations = MakeOperations();
    return operations;
}

const PeerEnvelope::Operation* PeerEnvelope::Find(const std::string& reqType) {
    for (const Operation& op : Operations())
        if (op.reqType == reqType) return &op;
    return nullptr;
}

std::optional<std::string> PeerEnvelope::Canonical(const Json& value) {
    std::string out;
    if (!AppendValue(out, value)) return std::nullopt;
    return out;
}

// Go by `error` to tell whether the envelope was accepted: `reqType` and `operation` may be set on
// a refused one, for example when the path is wrong. `token` and `body` are filled only after the
// checks have passed.
PeerEnvelope::Parsed PeerEnvelope::Parse(const std::string& raw, const std::string& path) {
    Parsed parsed;
    Json json;
    try {
        // The parser also refuses invalid UTF-8, and AppendString relies on that.
        json = Json::parse(raw);
    } catch (const std::exception& e) {
        parsed.error = std::string("not JSON: ") + e.what();
        return parsed;
    }
    if (!json.is_object()) {
        parsed.error = "not an object";
        return parsed;
    }
    // Taken before the remaining checks, so that a refused request can still be told by its
    // reqType.
    if (json.contains("reqType") && json["reqType"].is_string())
        parsed.reqType = json["reqType"].get<std::string>();
    const std::optional<std::string> canonical = Canonical(json);
    if (!canonical) {
        parsed.error = "holds a number with a fraction";
        return parsed;
    }
    // A key written twice is held once in `json`, so the rewritten text is shorter than the raw
    // one and the request is refused here.
    if (*canonical != raw) {
        size_t at = 0;
        // Stops at the first byte that differs. When one text is the beginning of the other, `at`
        // is the shorter length, and substr() there gives an empty text instead of throwing: a
        // line feed after the closing brace is shown against "".
        while (at < raw.size() && at < canonical->size() && raw[at] == (*canonical)[at])
            ++at;
        parsed.error = "not in the canonical form from byte " + std::to_string(at) + ": \"" +
                       raw.substr(at, 24) + "\" where \"" + canonical->substr(at, 24) +
                       "\" belongs";
        return parsed;
    }
    parsed.operation = Find(parsed.reqType);
    if (parsed.operation == nullptr) {
        parsed.error = parsed.reqType.empty() ? "no text \"reqType\" first"
                                              : "unknown reqType \"" + parsed.reqType + "\"";
        return parsed;
    }
    const Operation& op = *parsed.operation;
    if (path != op.path) {
        parsed.error = op.reqType + " belongs to " + op.path + ", not " + path;
        return parsed;
    }
    // The envelope is described as a record itself, so CheckFields tests its members' number,
    // order and kinds like those of the body. stage_listRandom thus expects exactly "reqType" and
    // "token".
    std::vector<Field> envelope{Text("reqType")};
    if (op.hasToken) envelope.push_back(Text("token"));
    if (op.hasBody) envelope.push_back({"body", Kind::Object, op.body});
    parsed.error = CheckFields(json, envelope, "the envelope");
    if (!parsed.error.empty()) return parsed;
    // A null token passes CheckFields as a Text and leaves `token` at nullopt; an empty text
    // counts as a token.
    if (op.hasToken && json["token"].is_string()) parsed.token = json["token"].get<std::string>();
    if (op.hasBody) parsed.body = json["body"];
    return parsed;
}

}  // namespace twofold::test
