#include "game/story/StroyController.h"

namespace twofold {

std::vector<std::string> StroyController::GetRecentCalls() const {
    return {recentCalls.begin(), recentCalls.end()};
}

void StroyController::Record(const char* name) {
    // Per-frame steps run for as long as a scene lasts; keep the record bounded.
    if (recentCalls.size() == RECENT_CALL_COUNT) recentCalls.pop_front();
    recentCalls.emplace_back(name);
}

}  // namespace twofold
