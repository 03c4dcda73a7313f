#pragma once

#include <optional>
#include <string_view>

#include "engine/io/Json.h"
#include "game/online/ReplyLimits.h"

namespace twofold {

// A reply text of the game server: one JSON object, whose payload is its member "body" when it
// has one and the whole object otherwise. The server may wrap or not; both read alike.
class ReplyEnvelope {
  public:
    ReplyEnvelope() = delete;

    // The payload of `replyText`, of whatever JSON kind it is; nothing for an empty text, a
    // text that is not JSON, or one that nests deeper than ReplyLimits::MAX_DEPTH or holds more
    // elements than `cap` allows (refused before it is built). Never throws.
    static std::optional<engine::Json> ReadPayload(
        std::string_view replyText, const ReplyCap& cap = ReplyLimits::ForReqType(""));
};

}  // namespace twofold
