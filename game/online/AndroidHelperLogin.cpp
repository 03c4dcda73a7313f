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

// The outside logins' answers: register or log in to the game account, or bind it to the
// device.

void AndroidHelper::RegisterQQWXAndOtherAcount(const std::string&, int32_t, const std::string&,
                                               const std::string&) {
    // TODO(wire): registers the stored WeChat, QQ or channel account.
    LogUnwired("RegisterQQWXAndOtherAcount", "register");
}

void AndroidHelper::LoginQQWXAndOtherAcount(std::function<void()>) {
    // TODO(wire): logs in with the stored WeChat, QQ or channel account.
    LogUnwired("LoginQQWXAndOtherAcount", "login");
}

void AndroidHelper::BindQQWXAndOtherAcount() {
    // TODO(wire): one step of the bind timer.
    LogUnwired("BindQQWXAndOtherAcount", "bind");
}

void AndroidHelper::OnWXLogin(const std::string&, const std::string&, const std::string&) {
    // TODO(wire): the WeChat login or binding (isLoginRegister) with union id, nickname and
    // picture address.
    LogUnwired("OnWXLogin", isLoginRegister ? "register" : "bind");
}

void AndroidHelper::OnWXLoginFail(bool isCancelled) {
    // TODO(wire): the WeChat login's failure or cancel message.
    LogUnwired("OnWXLoginFail", isCancelled ? "cancelled" : "failed");
}

void AndroidHelper::OnQQLogin(const std::string&, const std::string&, const std::string&) {
    // TODO(wire): the QQ login or binding (isLoginRegister) with union id, nickname and
    // picture address.
    LogUnwired("OnQQLogin", isLoginRegister ? "register" : "bind");
}

void AndroidHelper::OnQQLoginFail() {
    // TODO(wire): the QQ login's failure message.
    LogUnwired("OnQQLoginFail", "failed");
}

void AndroidHelper::OnKorstChannelLogin(const std::string&, const std::string&) {
    // TODO(wire): the channel account's login or binding (isLoginRegister) with account id and
    // nickname.
    LogUnwired("OnKorstChannelLogin", isLoginRegister ? "register" : "bind");
}

void AndroidHelper::OnKorstChannelLoginFail(bool isUntrusted) {
    // TODO(wire): the channel login's failure message (untrusted account or failed login).
    LogUnwired("OnKorstChannelLoginFail", isUntrusted ? "untrusted" : "failed");
}

void AndroidHelper::OnGoogleLogin(const std::string&, const std::string&, const std::string&) {
    // TODO(wire): the Google login or binding (isregisterGPGP) with account id, display name and
    // photo address.
    LogUnwired("OnGoogleLogin", isregisterGPGP ? "register" : "bind");
}

void AndroidHelper::OnGoogleLoginFail(const std::string& status, const std::string& message) {
    // TODO(wire): the Google login's failure message.
    LogUnwired("OnGoogleLoginFail", "status " + status + ": " + message);
}

void AndroidHelper::OnGoogleLoginCancel() {
    // TODO(wire): the Google login's cancel message.
    LogUnwired("OnGoogleLoginCancel", "cancelled");
}

}  // namespace twofold
