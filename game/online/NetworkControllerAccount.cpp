#include "game/online/NetworkController.h"

#include "engine/core/Log.h"

namespace twofold {

// Account registration from an outside login, and linking an account to the player.

void NetworkController::Login_Register(BindType bindType, const std::string&, const std::string&,
                                       const std::string&, int32_t, const std::string&,
                                       const std::string&) {
    // TODO(wire): the login_register request.
    registerBindType = bindType;
    LogUnwired("Login_Register", "login_register", nullptr);
}

void NetworkController::Login_Bind(const std::string&, const std::string&, const std::string&,
                                   int32_t, const std::string&, const std::string&) {
    // TODO(wire): the login_bind request.
    LogUnwired("Login_Bind", "login_bind", nullptr);
}

void NetworkController::Login_Register_Success(const engine::Json& payload) {
    // TODO(wire): the login_register reply.
    LogUnwired("Login_Register_Success", "login_register", &payload);
}

void NetworkController::Login_Register_Fail(const engine::Json& payload) {
    // TODO(wire): the login_register failure.
    LogUnwired("Login_Register_Fail", "login_register", &payload);
}

void NetworkController::Login_Bind_Success(const engine::Json& payload) {
    // TODO(wire): the login_bind reply.
    LogUnwired("Login_Bind_Success", "login_bind", &payload);
}

}  // namespace twofold
