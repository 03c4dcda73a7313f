#include "game/online/AndroidHelper.h"

#include <string>

#include "engine/core/Log.h"

namespace twofold {

namespace {

// A line for a handler whose flow is not built yet; never holds the answer's texts.
void LogUnwired(const char* handler, const std::string& what) {
    engine::Log::Info(std::string(handler) + ": not wired yet (" + what + ")");
}

}  // namespace

// The anti-addiction service's answers.

void AndroidHelper::OnAntiAddiction(const std::string& code, const std::string& result,
                                    const std::string& message) {
    // TODO(wire): the anti-addiction answers by code (registration, enable check, log-in and
    // log-out, play time used up).
    LogUnwired("OnAntiAddiction", "code " + code + ", result " + result + ", message " + message);
}

}  // namespace twofold
