#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/UserInfo.h"
#include "game/core/GameUtils.h"
#include "game/level_ui/AchievementController.h"
#include "game/online/AndroidHelper.h"
#include "game/online/FacebookHelper.h"
#include "game/online/LoginAnswer.h"
#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/ReplyError.h"
#include "game/online/Request_Login.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

// Account registration from an outside login, and linking an account to the player.

namespace {

bool IsStartScene() {
    return UIRootMain::GetInstance() != nullptr;
}

void ShowWaitTip(std::string text, bool isShowCloseBtn) {
    EventHub::Raise(LoginWaitTipEvent{true, std::move(text), isShowCloseBtn});
}

void HideWaitTip() {
    EventHub::Raise(LoginWaitTipEvent{false, std::string(), false});
}

bool IsIOS() {
    return GameSetting::IS_IOS_IN_VERSION || GameSetting::IS_IOS_OUT_VERSION;
}

// The kind of a Google Play account by the prefix of its id; none for another id.
std::optional<BindType> GooglePlayKindOf(const std::string& account) {
    if (account.starts_with("GP_GP_")) return BindType::GP_GP;
    if (account.starts_with("FB_GP_")) return BindType::GP_FB;
    return std::nullopt;
}

}  // namespace

void NetworkController::MarkOutsideAccountBound() {
    if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) {
        if (!GameData::unionIDKorst.empty()) GameData::isBindKorstChannel = true;
    } else if (GameSetting::IS_ANDROID_RIVPOD_VERSION) {
        if (!GameData::unionIDRivpodWX.empty()) {
            GameData::isBindQQ = false;
            GameData::isBindWX = true;
        } else if (!GameData::unionIDRivpodQQ.empty()) {
            GameData::isBindWX = false;
            GameData::isBindQQ = true;
        }
    }
}

void NetworkController::Login_Register(BindType bindType, const std::string& account,
                                       const std::string& password, const std::string& nickname,
                                       int32_t gender, const std::string& country,
                                       const std::string& head) {
    registerBindType = bindType;
    Request_Login_Register request;
    request.body.account = account;
    request.body.password = password;
    request.body.nickname = nickname;
    request.body.gender = gender;
    request.body.country = country;
    request.body.head = head;
    request.body.channel = GameUtils::GetChannel();
    request.body.language = GameUtils::GetDefaultLanguageString();
    request.body.device_id = AndroidHelper::CreateBridgeObject()->GetDeviceID();
    Send(request, ModuleType_Login, "", nullptr, false);
}

void NetworkController::Login_Bind(const std::string& account, const std::string& password,
                                   const std::string& nickname, int32_t gender,
                                   const std::string& country, const std::string& head) {
    Request_Login_Bind request;
    request.body.token = TokenOrNull();
    request.body.uid = UserInfo::uid;
    request.body.account = account;
    request.body.password = password;
    request.body.nickname = nickname;
    request.body.gender = gender;
    request.body.country = country;
    request.body.head = head;
    request.body.channel = GameUtils::GetChannel();
    Send(request, ModuleType_Login, "", nullptr, false);
}

void NetworkController::Login_Register_Success(const engine::Json& payload) {
    const std::optional<LoginAnswer> answer = LoginAnswer::Read(payload, "login_register");
    // An answer that cannot be read is a failure without a code: nothing of it is taken.
    if (!answer) return Login_Register_Fail(engine::Json("unreadable answer"));
    engine::Log::Info("*********注册成功************");
    token = answer->token;
    answer->TakeProfile();
    UserInfo::head = answer->head;
    if ((GameSetting::IS_ANDROID_GP_VERSION && registerBindType == BindType::GP_FB) ||
        (GameSetting::IS_IOS_OUT_VERSION && registerBindType == BindType::IOS_OUT_FB)) {
        FacebookHelper::RequestUserInfo();
    }
    if (GameSetting::IS_UGC_VERSION) AchievementController::CheckUGCUpdatePlayer();
    GameData::isEverLogin = true;
    MarkOutsideAccountBound();
    GameData::bindType = registerBindType;
    GameData::haveRegisterUGC = true;
    GameData::Save();

    const std::string progress = answer->progress;
    if (IsIOS() && IsStartScene()) {
        // The player names the new account first; the menu logs in once the name is taken.
        HideWaitTip();
        EventHub::Raise(SetUserNameWanted{[progress] {
            engine::Log::Info("注册成功,调用onlogin");
            EventHub::Raise(AccountLoggedInEvent{progress, true});
            TellLoginListener(progress);
        }});
        return;
    }
    engine::Log::Info("注册成功,调用onlogin");
    EventHub::Raise(AccountLoggedInEvent{progress, true});
    TellLoginListener(progress);
    HideWaitTip();
}

void NetworkController::Login_Register_Fail(const engine::Json& payload) {
    const bool isForeign = GameUtils::IsForeignVersion();
    if (payload.is_null()) {
        ShowWaitTip(isForeign ? "request failed. please try again" : "请求失败,请重试", true);
        return;
    }
    const std::string code = payload.is_object() ? ReplyError::ErrCodeText(payload) : "";
    if (code == "615") {
        // The account exists already: the player logs in to it instead.
        MarkOutsideAccountBound();
        GameData::bindType = registerBindType;
        GameData::haveRegisterUGC = true;
        GameData::Save();
        ShowWaitTip(isForeign ? "Initializing..." : "登录初始化...", true);
        // Once logged in, the device is a registered one: the next start logs in with the
        // account instead of the guest.
        const auto loggedIn = [](bool isCloseSettings) {
            GameData::isEverLogin = true;
            GameData::Save();
            EventHub::Raise(NoticeAndLoginHideWanted{isCloseSettings});
        };
        if (GameSetting::IS_ANDROID_VESSIMORA_VERSION || GameSetting::IS_ANDROID_RIVPOD_VERSION) {
            AndroidHelper::CreateBridgeObject()->LoginQQWXAndOtherAcount(
                [loggedIn] { loggedIn(false); });
        } else if (GameSetting::IS_ANDROID_GP_VERSION || IsIOS()) {
            // The account id doubles as its password.
            Login_User(GameData::accountID, GameData::accountID, [loggedIn] { loggedIn(true); });
        }
        return;
    }
    if (code == "639") {
        // The device is bound to another account, whose id the answer names.
        const std::string other = ReplyError::ErrorMsgText(payload);
        if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) {
            ShowWaitTip("此设备已有绑定账号,请使用已绑定账号", true);
        } else if (GameSetting::IS_ANDROID_RIVPOD_VERSION) {
            if (other.starts_with("QQ")) {
                GameData::isBindQQ = true;
                GameData::unionIDRivpodQQ = other;
                ShowWaitTip("此设备已经绑定其他QQ账号,不能注册新账号", true);
            } else {
                GameData::isBindWX = true;
                GameData::unionIDRivpodWX = other;
                ShowWaitTip("此设备已经绑定其他微信账号,不能注册新账号", true);
            }
        } else if (isForeign) {
            ShowWaitTip("This device already has a bound account, please use the bound account",
                        true);
        } else if (GameSetting::IS_IOS_IN_VERSION) {
            const char* kind = other.starts_with("IC")   ? "ICloud"
                               : other.starts_with("AP") ? "Apple"
                                                         : "";
            ShowWaitTip(std::string("此设备已经绑定其他") + kind + "账号,不能注册新账号", false);
        }
        return;
    }
    HideWaitTip();
}

void NetworkController::Login_Bind_Success(const engine::Json& payload) {
    // Only the token and the uid are taken, both required.
    const auto tokenIt = payload.is_object() ? payload.find("token") : payload.end();
    const auto uidIt = payload.is_object() ? payload.find("uid") : payload.end();
    const std::optional<int32_t> uid =
        payload.is_object() && uidIt != payload.end() ? engine::JsonInt32(*uidIt) : std::nullopt;
    if (!payload.is_object() || tokenIt == payload.end() || !tokenIt->is_string() || !uid) {
        engine::Log::Warning(
            "login_bind: answer without \"token\" as text and \"uid\" as "
            "32-bit integer, dropped");
        return;
    }
    token = tokenIt->get<std::string>();
    GameData::isEverLogin = true;
    UserInfo::uid = *uid;
    if (GameSetting::IS_ANDROID_GP_VERSION) {
        // The settings page shows a Google Play account as bound by its kind.
        if (const std::optional<BindType> kind = GooglePlayKindOf(GameData::accountID))
            GameData::bindType = *kind;
    }
    if (GameUtils::IsForeignVersion()) {
        FacebookHelper::RequestUserInfo();
        EventHub::Raise(AccountLinkedEvent{});
    }
    GameData::Save();
}

}  // namespace twofold
