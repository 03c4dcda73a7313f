#include "game/online/NetworkController.h"

#include "engine/core/Log.h"

namespace twofold {

// The outside account bound to this device on the server.

void NetworkController::Account_account_bind(const std::string&, const std::string&) {
    // TODO(wire): the account_bind request.
    LogUnwired("Account_account_bind", "account_bind", nullptr);
}

void NetworkController::Account_Bind_Success(const engine::Json& payload, const std::string&) {
    // TODO(wire): the account_bind reply.
    LogUnwired("Account_Bind_Success", "account_bind", &payload);
}

void NetworkController::Account_Bind_Fail(const engine::Json& payload, const std::string&) {
    // TODO(wire): the account_bind failure.
    LogUnwired("Account_Bind_Fail", "account_bind", &payload);
}

}  // namespace twofold
