// The operations the main menu sends at launch and after a login: the version check, the login
// notice, the player's notices and mail, the shop lists and the lists of published levels; the
// version check's failure.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/content/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/flow/CommonLoading.h"
#include "game/online/AndroidHelper.h"
#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/Request_Account.h"
#include "game/online/Request_Common.h"
#include "game/online/Request_CommonMail.h"
#include "game/online/Request_CommonShop.h"
#include "game/online/Request_Login.h"
#include "game/online/Request_MyStage.h"
#include "game/online/Request_StageList.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

// The build's distribution channel as the version check, the notice and the mail list name it:
// the first edition flag set decides; none gives null.
std::optional<std::string> BuildChannel() {
    if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) {
        AndroidHelper* bridge = AndroidHelper::GetInstance();
        return bridge ? bridge->GetChannelName() : std::string();
    }
    if (GameSetting::IS_ANDROID_RIVPOD_VERSION) return "rivpod";
    if (GameSetting::IS_ANDROID_GP_VERSION) return "googleplay";
    if (GameSetting::IS_IOS_IN_VERSION) return "iosin";
    if (GameSetting::IS_IOS_OUT_VERSION) return "iosout";
    return std::nullopt;
}

}  // namespace

void NetworkController::Login_ClientVersion() {
    Request_Login_ClientVersion request;
    request.body.channel = BuildChannel();
    Send(request, ModuleType_Login, "", nullptr, true);
}

void NetworkController::Account_Notice() {
    Request_Account_Notice request;
    request.body.client_channel = BuildChannel();
    Send(request, ModuleType_Account, "", nullptr, false);
}

void NetworkController::Common_Notice() {
    Request_Common_Notifies request;
    Send(request, ModuleType_Common, "", nullptr, false);
}

void NetworkController::Common_GetNotice(std::function<void()> CallBack) {
    Request_Common_GetNotice request;
    Send(request, ModuleType_Common, "", std::move(CallBack), false);
}

void NetworkController::Common_Email(bool isWillRefresh) {
    isWillRefreshEmailDialog = isWillRefresh;
    Request_Common_Emails request;
    request.body.channel = BuildChannel();
    // The request carries its flag, so that its own reply reads it even when another mail
    // request went out meanwhile.
    Send(request, ModuleType_Common, isWillRefresh ? "refresh" : "", nullptr, false);
}

void NetworkController::Common_GetMallList() {
    Request_Common_GetMallList request;
    Send(request, ModuleType_Common, "", nullptr, false);
}

void NetworkController::Stage_Recommend(std::function<void()> callBack) {
    Request_Stage_Recommend request;
    Send(request, ModuleType_Stage, "", std::move(callBack), false);
}

void NetworkController::Stage_List_All(const std::string& order, std::function<void()> sucCB,
                                       int32_t start, int32_t end) {
    Request_Stage_ListAll request;
    request.body.order = order;
    // The reward list is short: the server keeps only its first ten.
    const bool isReward = order == "reward";
    request.body.start = isReward ? 0 : start;
    request.body.end = isReward ? 10 : end;
    // The reply is told with its start: a first page starts its order over.
    Send(request, ModuleType_Stage, std::to_string(request.body.start), std::move(sucCB), false);
    engine::Log::Warning("list all:" + order);
}

// The waiting panel of a deletion or withdrawal: the main page's in the start scene, else the
// level page's.
void NetworkController::ShowDeleteMyStagePanel(const std::string& text) {
    CommonLoading* panel = UIRootMain::GetInstance() ? StartPagePanel() : LevelPagePanel();
    if (panel) panel->Show(CommonLoadType::DELETE_MYSTAGE, 1, text, 1.0f);
}

void NetworkController::MyStage_Recall(int32_t sid) {
    ShowDeleteMyStagePanel(GameUtils::IsForeignVersion() ? "Withdraw to unpublished state"
                                                         : "撤回关卡到未发布");
    Request_MyStage_Recall request;
    request.body.sid = sid;
    Send(request, ModuleType_MyStage, "", nullptr, false);
}

void NetworkController::MyStage_Delete(int32_t sid) {
    ShowDeleteMyStagePanel(GameUtils::IsForeignVersion() ? "Deleting…" : "删除关卡中");
    Request_MyStage_Delete request;
    request.body.sid = sid;
    Send(request, ModuleType_MyStage, "", nullptr, false);
}

void NetworkController::Login_ClientVersion_Fail() {
    // The game goes on: the check runs again after the next login.
    engine::Log::Info("Login_ClientVersion_Fail");
}

}  // namespace twofold
