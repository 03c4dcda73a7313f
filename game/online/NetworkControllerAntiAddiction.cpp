// The real-name registration's question to the server: may the player close the registration
// panel without registering? The answer goes to the start scene through RealNameSkipAnswered,
// only while its root is there.
#include "engine/io/Json.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/ReplyReader.h"
#include "game/online/Request_Login.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

using R = ReplyReader;

constexpr std::string_view REQ_TYPE = "login_canSkipAntiAddiction";

// A reply without "can" lets nobody skip.
constexpr ReplyKey SKIP_REPLY[] = {R::Optional("can", ReplyKind::Boolean)};

}  // namespace

void NetworkController::Login_CanSkipAntiAddiction() {
    // The Google Play and foreign iOS builds have no real-name registration to skip.
    if (GameSetting::IS_ANDROID_GP_VERSION || GameSetting::IS_IOS_OUT_VERSION) return;
    Request_Login_CanSkipAntiAddiction request;
    Send(request, ModuleType_Login, "", nullptr, false);
}

void NetworkController::Login_CanSkipAntiAddiction_Success(const engine::Json& payload) {
    LogReply("Login_CanSkipAntiAddiction_Success", REQ_TYPE, payload);
    if (!UIRootMain::GetInstance()) return;
    if (!R::Accept(REQ_TYPE, payload, SKIP_REPLY))
        return DropReply([] { EventHub::Raise(RealNameSkipAnswered{false}); });
    EventHub::Raise(RealNameSkipAnswered{R::Bool(payload, "can")});
}

void NetworkController::Login_CanSkipAntiAddiction_Fail(const engine::Json& payload) {
    LogReply("Login_CanSkipAntiAddiction_Fail", REQ_TYPE, payload);
    if (!UIRootMain::GetInstance()) return;
    EventHub::Raise(RealNameSkipAnswered{false});
}

}  // namespace twofold
