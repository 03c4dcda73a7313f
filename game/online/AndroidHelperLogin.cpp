#include "game/online/AndroidHelper.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/content/BindType.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/UserInfo.h"
#include "game/core/GameUtils.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

// The texts of the outside logins, as the player reads them.
constexpr const char* AUTH_FAILED = "授权用户信息失败";
constexpr const char* INIT_ACCOUNT = "初始化游戏账号,请等待...";
constexpr const char* BINDING = "正在绑定账号";
constexpr const char* GUEST_NEEDS_CHANNEL = "当前为游客账号,需要云存档请登录渠道账号";
constexpr const char* UNTRUSTED_ACCOUNT = "当前账号不可靠,请使用可靠账号登录";
constexpr const char* FAILED_FOREIGN = "Failed, please try again";
constexpr const char* FAILED_SETTING = "登录失败";
constexpr const char* FAILED_PANEL = "登录失败,请稍后尝试";

// The account id prefixes of the store channel's WeChat and QQ accounts.
constexpr const char* WX_PREFIX = "WX_";
constexpr const char* QQ_PREFIX = "QQ_";
// The built-in avatar of a channel account.
constexpr const char* KORST_HEAD = "15";

bool HasStartScene() {
    return UIRootMain::GetInstance() != nullptr;
}

// An answer without the outside id would make the bare prefix an account (and its password)
// every such answer shares: it is not acted on.
bool LacksId(const char* callback, const std::string& id) {
    if (!id.empty()) return false;
    engine::Log::Warning(std::string(callback) + ": the answer has no account id, ignored");
    return true;
}

// The login failure in the build's words: on the open settings page, else on the waiting panel.
OutsideLoginMessage LoginFailedMessage() {
    const bool isForeign = GameUtils::IsForeignVersion();
    return {isForeign ? FAILED_FOREIGN : FAILED_SETTING, isForeign ? FAILED_FOREIGN : FAILED_PANEL,
            false};
}

// The stored WeChat, QQ or channel account of this build, with its kind; none (logged) when the
// build has no such account or none is stored.
struct StoredAccount {
    BindType kind = BindType::NULL_;
    const std::string* id = nullptr;
};

StoredAccount StoredOutsideAccount() {
    if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) {
        if (GameData::unionIDKorst.empty()) {
            engine::Log::Info("IsNullOrEmpty channelAcountID");
            return {};
        }
        return {BindType::KORST_CHANEL, &GameData::unionIDKorst};
    }
    if (GameSetting::IS_ANDROID_RIVPOD_VERSION) {
        if (!GameData::unionIDRivpodWX.empty())
            return {BindType::RIV_WX, &GameData::unionIDRivpodWX};
        if (!GameData::unionIDRivpodQQ.empty())
            return {BindType::RIV_QQ, &GameData::unionIDRivpodQQ};
        engine::Log::Info("bind: null Bind Chanel");
        return {};
    }
    return {};
}

}  // namespace

// The outside logins' answers: register or log in to the game account, or bind it to the
// device. The ids are passwords too: they are stored and sent, never logged or shown.

void AndroidHelper::RegisterQQWXAndOtherAcount(const std::string& name, int32_t sex,
                                               const std::string& countri,
                                               const std::string& headurl) {
    const StoredAccount account = StoredOutsideAccount();
    if (!account.id) return;
    // A copy: the registration's answers may change the stored ids.
    const std::string id = *account.id;
    NetworkController::GetInstance()->Login_Register(account.kind, id, id, name, sex, countri,
                                                     headurl);
}

void AndroidHelper::LoginQQWXAndOtherAcount(std::function<void()> sucCallBack) {
    const StoredAccount account = StoredOutsideAccount();
    if (!account.id) return;
    const std::string id = *account.id;
    NetworkController::GetInstance()->Login_User(id, id, std::move(sucCallBack));
}

void AndroidHelper::BindQQWXAndOtherAcount() {
    // One bind out at a time: a step while the last one waits for its answer sends nothing.
    if (IsBindInFlight()) {
        engine::Log::Info("BindQQWXAndOtherAcount: the last bind is still waiting for its answer");
        return;
    }
    const StoredAccount account = StoredOutsideAccount();
    if (!account.id) return;
    const std::string id = *account.id;
    bindInFlight = "bind-" + std::to_string(++bindTicket);
    NetworkController::GetInstance()->Account_account_bind(id, bindInFlight);
}

void AndroidHelper::StartBindTimer(float period) {
    CancelInvoke(BIND_TIMER_NAME);
    bindFailures = 0;
    Invoke(
        BIND_TIMER_NAME, BIND_FIRST_DELAY, [this] { BindQQWXAndOtherAcount(); }, period);
}

void AndroidHelper::StopBindTimer() {
    CancelInvoke(BIND_TIMER_NAME);
}

bool AndroidHelper::IsBindTimerRunning() const {
    return IsInvoking(BIND_TIMER_NAME);
}

void AndroidHelper::OnBindSucceeded(const std::string& other) {
    if (!other.empty() && other == bindInFlight) bindInFlight.clear();
    bindFailures = 0;
}

bool AndroidHelper::OnBindFailed(const std::string& other) {
    if (other.empty() || other != bindInFlight) return false;
    bindInFlight.clear();
    if (!IsBindTimerRunning() || ++bindFailures < MAX_BIND_FAILURES) return false;
    engine::Log::Info("Account Bind: " + std::to_string(MAX_BIND_FAILURES) +
                      " failures in a row, the binding stops");
    StopBindTimer();
    return true;
}

// ---- the outside logins' answers ----

void AndroidHelper::OnStoreChannelLogin(const char* callback, std::string& id, std::string& otherId,
                                        const std::string& idText, const std::string& nickname,
                                        const std::string& headUrl) {
    if (LacksId(callback, idText)) return;
    UserInfo::head = headUrl;
    UserInfo::nickname = nickname;
    // Only one store-channel account is kept: the other one's id goes.
    otherId.clear();
    id = idText;
    if (isLoginRegister) {
        EventHub::Raise(LoginWaitTipEvent{true, INIT_ACCOUNT, false});
        RegisterQQWXAndOtherAcount(nickname, 1, std::string(), headUrl);
        return;
    }
    StartBindTimer(BIND_PERIOD_RIVPOD);
    GameData::Save();
    if (!HasStartScene()) return;
    EventHub::Raise(LoginWaitTipEvent{});
    EventHub::Raise(BindSettingShown{-1, BINDING, false, nullptr});
}

void AndroidHelper::OnWXLogin(const std::string& unionId, const std::string& nickname,
                              const std::string& headUrl) {
    OnStoreChannelLogin("GetWXUserInfoCallBack", GameData::unionIDRivpodWX,
                        GameData::unionIDRivpodQQ, unionId.empty() ? "" : WX_PREFIX + unionId,
                        nickname, headUrl);
}

void AndroidHelper::OnWXLoginFail(bool isCancelled) {
    if (!HasStartScene()) return;
    if (isCancelled) {
        EventHub::Raise(LoginWaitTipEvent{});
    } else {
        EventHub::Raise(LoginWaitTipEvent{true, AUTH_FAILED, true});
    }
}

void AndroidHelper::OnQQLogin(const std::string& unionId, const std::string& nickname,
                              const std::string& headUrl) {
    OnStoreChannelLogin("GetQQUserInfoCallBack", GameData::unionIDRivpodQQ,
                        GameData::unionIDRivpodWX, unionId.empty() ? "" : QQ_PREFIX + unionId,
                        nickname, headUrl);
}

void AndroidHelper::OnQQLoginFail() {
    if (HasStartScene()) EventHub::Raise(LoginWaitTipEvent{true, AUTH_FAILED, true});
}

void AndroidHelper::OnKorstChannelLogin(const std::string& accountId, const std::string& nickname) {
    if (LacksId("KorstChannelLoginSuccess", accountId)) return;
    GameData::unionIDKorst = GetChannelName() + "_" + accountId;
    UserInfo::head = KORST_HEAD;
    UserInfo::nickname = nickname;
    if (isLoginRegister) {
        EventHub::Raise(LoginWaitTipEvent{true, INIT_ACCOUNT, false});
        RegisterQQWXAndOtherAcount(nickname, 1, std::string(), KORST_HEAD);
        return;
    }
    StartBindTimer(BIND_PERIOD_KORST);
    GameData::Save();
    // The channel's own login page covered the game: the wait tip was never shown.
    if (HasStartScene()) EventHub::Raise(BindSettingShown{-1, BINDING, false, nullptr});
}

void AndroidHelper::OnKorstChannelLoginFail(bool isUntrusted) {
    if (!HasStartScene()) return;
    if (isUntrusted) {
        EventHub::Raise(OutsideLoginMessage{GUEST_NEEDS_CHANNEL, UNTRUSTED_ACCOUNT, false});
    } else {
        EventHub::Raise(LoginFailedMessage());
    }
}

void AndroidHelper::OnGoogleLogin(const std::string& accountId, const std::string& displayName,
                                  const std::string& photoUrl) {
    const bool isGP = GameSetting::IS_ANDROID_GP_VERSION;
    const BindType kind = isGP ? BindType::GP_GP : BindType::NULL_;
    GameData::accountID = isGP ? GP_GP + accountId : std::string();
    GameData::accountPassword = GameData::accountID;
    UserInfo::head = photoUrl;
    UserInfo::nickname = displayName;
    NetworkController* client = NetworkController::GetInstance();
    if (isregisterGPGP) {
        EventHub::Raise(LoginWaitTipEvent{true, "Initializing...", false});
        client->Login_Register(kind, GameData::accountID, GameData::accountPassword,
                               UserInfo::nickname, 1, std::string(), UserInfo::head);
        return;
    }
    // A Google account is bound once, without the timer.
    client->Account_account_bind(GameData::accountID, std::string());
    GameData::Save();
    if (!HasStartScene()) return;
    EventHub::Raise(LoginWaitTipEvent{});
    EventHub::Raise(BindSettingShown{-1, BINDING, false, nullptr});
}

void AndroidHelper::OnGoogleLoginFail(const std::string& status, const std::string& message) {
    engine::Log::Info("googleLogin fail");
    engine::Log::Info("StatusCode: " + status);
    engine::Log::Info("getMessage: " + message);
    // The login button's wait tip has no close button: the failure takes its place with one.
    if (!HasStartScene()) return;
    EventHub::Raise(LoginWaitTipEvent{});
    EventHub::Raise(LoginFailedMessage());
}

void AndroidHelper::OnGoogleLoginCancel() {
    engine::Log::Info("User cancelled login");
    if (HasStartScene()) EventHub::Raise(OutsideLoginMessage{"", "cancelled login", true});
}

}  // namespace twofold
