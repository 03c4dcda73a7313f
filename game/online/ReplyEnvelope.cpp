/*
 * Checks a reply text against its limits, parses it and unwraps the payload.
 */
#include "game/online/ReplyEnvelope.h"

namespace twofold {

std::optional<engine::Json> ReplyEnvelope::ReadPayload(std::string_view replyText,
                                                       const ReplyCap& cap) {
    if (replyText.empty() || !ReplyLimits::Fits(replyText, cap)) return std::nullopt;
    std::optional<engine::Json> reply = engine::ParseJson(replyText);
    if (!reply) return std::nullopt;
    if (reply->is_object()) {
        // A "body" of null still counts: the caller gets a JSON null, not nullopt.
        if (auto body = reply->find("body"); body != reply->end()) return *body;
    }
    return reply;
}

}  // namespace twofold
