#pragma once

#include <optional>
#include <string_view>

#include "engine/io/Json.h"

namespace twofold {

// A reply text of the game server: one JSON object, whose payload is its member "body" when it
// has one and the whole object otherwise. The server may wrap or not; both read alike.
class ReplyEnvelope {
  public:
    ReplyEnvelope() = delete;

    // The payload of `replyText`, of whatever JSON kind it is; nothing for an empty text or a
    // text that is not JSON. Never throws.
    static std::optional<engine::Json> ReadPayload(std::string_view replyText);
};

}  // namespace twofold
