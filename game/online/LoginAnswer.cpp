/*
 * Turns a login answer's JSON into a LoginAnswer and copies its profile into UserInfo. Read tries
 * the members one after another through ReadText and ReadInt32 and stops at the first that is
 * missing or of the wrong kind, so one warning is logged and the caller gets no value. TakeProfile
 * is the second step, for an answer that was read whole.
 */
#include "game/online/LoginAnswer.h"

#include "engine/core/Log.h"
#include "game/content/UserInfo.h"

namespace twofold {

namespace {

bool ReadText(const engine::Json& payload, const char* key, std::string& out) {
    const auto it = payload.find(key);
    if (it == payload.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Writes out only when the key is there and engine::JsonInt32 yields a value; otherwise out keeps
// what it held.
bool ReadInt32(const engine::Json& payload, const char* key, int32_t& out) {
    const auto it = payload.find(key);
    const std::optional<int32_t> value =
        it == payload.end() ? std::nullopt : engine::JsonInt32(*it);
    if (value) out = *value;
    return value.has_value();
}

}  // namespace

std::optional<LoginAnswer> LoginAnswer::Read(const engine::Json& payload,
                                             std::string_view reqType) {
    LoginAnswer a;
    const char* bad = nullptr;
    // Text is the default kind; only the branches for the body and the numbers replace it.
    const char* kind = "text";
    if (!payload.is_object()) {
        bad = "body";
        kind = "object";
    } else if (!ReadText(payload, "token", a.token)) {
        bad = "token";
    } else if (!ReadInt32(payload, "uid", a.uid)) {
        bad = "uid";
        kind = "32-bit integer";
    } else if (!ReadText(payload, "nickname", a.nickname)) {
        bad = "nickname";
    } else if (!ReadInt32(payload, "fans", a.fans)) {
        bad = "fans";
        kind = "32-bit integer";
    } else if (!ReadInt32(payload, "gender", a.gender)) {
        bad = "gender";
        kind = "32-bit integer";
    } else if (!ReadText(payload, "country", a.country)) {
        bad = "country";
    } else if (!ReadText(payload, "head", a.head)) {
        bad = "head";
    } else if (!ReadInt32(payload, "played_stage", a.played_stage)) {
        bad = "played_stage";
        kind = "32-bit integer";
    } else if (!ReadInt32(payload, "published_stage", a.published_stage)) {
        bad = "published_stage";
        kind = "32-bit integer";
    } else if (!ReadInt32(payload, "followed_count", a.followed)) {
        bad = "followed_count";
        kind = "32-bit integer";
    } else if (!ReadText(payload, "progress", a.progress)) {
        bad = "progress";
    }
    if (!bad) return a;
    engine::Log::Warning(std::string(reqType) + ": answer without \"" + bad + "\" as " + kind +
                         ", taken as a failure");
    return std::nullopt;
}

// Leaves token and progress to the caller as well: the login handlers store the token themselves,
// and a first guest login still needs the old UserInfo::head.
void LoginAnswer::TakeProfile() const {
    UserInfo::uid = uid;
    UserInfo::nickname = nickname;
    UserInfo::fans = fans;
    UserInfo::gender = gender;
    UserInfo::country = country;
    UserInfo::played_stage = played_stage;
    UserInfo::published_stage = published_stage;
    UserInfo::followed = followed;
}

}  // namespace twofold
