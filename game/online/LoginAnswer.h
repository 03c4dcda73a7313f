#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace twofold {

// The members of a login answer (guest, account, registration, link), all required. Read only
// whole: an answer with a member missing or of another kind is no answer, so nothing of it is
// half taken.
struct LoginAnswer {
    std::string token;
    int32_t uid = 0;
    std::string nickname;
    int32_t fans = 0;
    int32_t gender = 0;
    std::string country;
    std::string head;
    int32_t played_stage = 0;
    int32_t published_stage = 0;
    int32_t followed = 0;
    std::string progress;

    // The answer, or none with one warning naming the first member missing or of another kind
    // (never its value: the answer carries the login token).
    static std::optional<LoginAnswer> Read(const engine::Json& payload, std::string_view reqType);
    // The profile fields into UserInfo, the head apart.
    void TakeProfile() const;
};

}  // namespace twofold
