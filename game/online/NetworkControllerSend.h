#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/online/NetworkController.h"
#include "game/online/RequestEnvelope.h"

namespace twofold {

// NetworkController's own writing of a request record onto its road, for the files that hold its
// operations; nothing else includes it.
template <class Record>
void NetworkController::Send(Record& record, const std::string& moduleType, std::string other,
                             std::function<void()> callBack, bool isSingleSend) {
    if constexpr (requires { record.token; }) record.token = TokenOrNull();
    StartRoutine(Post(moduleType, std::string(Record::reqType), RequestEnvelope::Write(record),
                      std::move(other), std::move(callBack), isSingleSend, 0));
}

}  // namespace twofold
