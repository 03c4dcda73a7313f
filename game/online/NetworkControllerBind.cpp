#include "game/online/NetworkController.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/content/BindType.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/UserInfo.h"
#include "game/core/GameUtils.h"
#include "game/online/AndroidHelper.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/ReplyError.h"
#include "game/online/Request_Account.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

// The settings page's logos of a bound account (UIPageSettingPhone::BoundType).
constexpr int BOUND_QQ = 0;
constexpr int BOUND_WECHAT = 1;
constexpr int BOUND_KORST = 2;
constexpr int BOUND_GP_GOOGLE = 5;
constexpr int BOUND_GP_FB = 6;

constexpr const char* BIND_SUCCESS = "账号绑定成功";
// The device is bound to another account already.
constexpr const char* ERROR_DEVICE_BOUND = "601";

// The account ids of the Google Play build's Google and Facebook accounts begin so.
constexpr std::string_view GP_GOOGLE_PREFIX = "GP_GP_";
constexpr std::string_view GP_FB_PREFIX = "FB_GP_";

bool HasStartScene() {
    return UIRootMain::GetInstance() != nullptr;
}

void StopBindTimer() {
    if (AndroidHelper* bridge = AndroidHelper::GetInstance()) bridge->StopBindTimer();
}

// The Google Play build shows an account as bound by bindType: a bind of its Google or Facebook
// account (its id saved before the request) sets it.
void TakeGPBind() {
    const std::string& id = GameData::accountID;
    int bound = -1;
    if (id.starts_with(GP_GOOGLE_PREFIX)) {
        GameData::bindType = BindType::GP_GP;
        bound = BOUND_GP_GOOGLE;
    } else if (id.starts_with(GP_FB_PREFIX)) {
        GameData::bindType = BindType::GP_FB;
        bound = BOUND_GP_FB;
    }
    GameData::Save();
    if (bound >= 0 && HasStartScene())
        EventHub::Raise(BindSettingShown{bound, BIND_SUCCESS, false, nullptr});
}

}  // namespace

// The outside account bound to this device on the server.

void NetworkController::Account_account_bind(const std::string& unionid, const std::string& other) {
    Request_Account_Bind request;
    request.body.account_id = unionid;
    AndroidHelper* bridge = AndroidHelper::CreateBridgeObject();
    request.body.device_id = bridge ? bridge->GetDeviceID() : std::string();
    Send(request, ModuleType_Account, other, nullptr, false);
}

void NetworkController::Account_Bind_Success(const engine::Json&, const std::string& other) {
    AndroidHelper* bridge = AndroidHelper::GetInstance();
    if (bridge) bridge->OnBindSucceeded(other);
    if (GameSetting::IS_ANDROID_GP_VERSION) {
        TakeGPBind();
        StopBindTimer();
        return;
    }
    MarkOutsideAccountBound();
    GameData::Save();
    if (HasStartScene()) {
        if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) {
            if (GameData::isBindKorstChannel)
                EventHub::Raise(BindSettingShown{BOUND_KORST, BIND_SUCCESS, false, nullptr});
        } else if (GameSetting::IS_ANDROID_RIVPOD_VERSION &&
                   (GameData::isBindWX || GameData::isBindQQ)) {
            EventHub::Raise(BindSettingShown{GameData::isBindWX ? BOUND_WECHAT : BOUND_QQ,
                                             BIND_SUCCESS, false, nullptr});
            // The outside account's nickname and picture reach the server.
            Common_ModifyUser(UserInfo::nickname, UserInfo::gender, UserInfo::country,
                              UserInfo::head, nullptr);
            EventHub::Raise(NoticeAndLoginHideWanted{});
        }
    }
    StopBindTimer();
}

void NetworkController::Account_Bind_Fail(const engine::Json& payload, const std::string& other) {
    engine::Log::Info("Account Bind Fail");
    AndroidHelper* bridge = AndroidHelper::GetInstance();
    // A failed transfer is no error object: a failure without a code.
    if (ReplyError::ErrCodeText(payload) == ERROR_DEVICE_BOUND) {
        if (bridge) bridge->OnBindFailed(other);
        StopBindTimer();
        if (HasStartScene()) {
            EventHub::Raise(BindSettingShown{
                -1,
                GameUtils::IsForeignVersion()
                    ? "This device already has a bound account, please use the bound account"
                    : "此设备已有绑定账号,请使用已绑定账号",
                false, nullptr});
        }
        return;
    }
    const bool isGivenUp = bridge && bridge->OnBindFailed(other);
    if (!HasStartScene()) return;
    if (isGivenUp) {
        // The timer stopped after too many failures in a row: no retry to cancel any more.
        EventHub::Raise(BindSettingShown{
            -1, GameUtils::IsForeignVersion() ? "Failed, please try again" : "登录失败", false,
            nullptr});
        return;
    }
    if (!GameData::unionIDRivpodWX.empty()) {
        // The question stays until its cancel button is pressed.
        EventHub::Raise(BindSettingShown{-1, "微信绑定失败,重新绑定中,是否取消?", true,
                                         [] { StopBindTimer(); }});
    } else if (!GameData::unionIDRivpodQQ.empty()) {
        EventHub::Raise(BindSettingShown{-1, "QQ绑定失败,重新绑定中,是否取消?", true, [] {
                                             StopBindTimer();
                                             EventHub::Raise(BindSettingTipHidden{});
                                         }});
    } else {
        EventHub::Raise(BindSettingShown{-1, "null unionid or openid", false, nullptr});
    }
}

}  // namespace twofold
