#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameEvents.h"
#include "game/content/GameProgress.h"
#include "game/core/GameUtils.h"
#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/ReplyError.h"
#include "game/online/Request_Account.h"
#include "game/online/Request_CommonShop.h"

namespace twofold {

// The progress copied to the server: the whole save file after each save, and the story
// progress copied to the bound account and back.

namespace {

// The answers' message, in the build's language, for the settings page.
void ShowTip(const char* foreign, const char* domestic) {
    EventHub::Raise(CloudSaveTipShown{GameUtils::IsForeignVersion() ? foreign : domestic});
}

// The record inside a download answer: "game_process" holds it as JSON text, or (from a server
// that stored it parsed) as the object itself. Nullopt, with `error` saying why, for anything
// else.
std::optional<GameProgress> ReadDownloadedProgress(const engine::Json& payload,
                                                   std::string& error) {
    const auto it = payload.find("game_process");
    if (it == payload.end()) {
        error = "no \"game_process\"";
        return std::nullopt;
    }
    if (it->is_string()) return GameProgress::FromJson(it->get_ref<const std::string&>(), &error);
    if (it->is_object()) return GameProgress::FromJson(engine::DumpJson(*it), &error);
    error = "\"game_process\" is neither a text nor an object";
    return std::nullopt;
}

}  // namespace

void NetworkController::Common_UserProgress(const std::string& progress) {
    if (token.empty()) return;
    // One copy on the road at a time, so that an older one, sent again after a failure, can
    // never land after a newer one; a newer save replaces the one waiting.
    if (isUserProgressSending) {
        waitingUserProgress = progress;
        return;
    }
    isUserProgressSending = true;
    Request_Common_UserProgress request;
    request.body.progress = progress;
    Send(request, ModuleType_Common, "", nullptr, false);
}

void NetworkController::Common_UserProgress_Ended() {
    isUserProgressSending = false;
    if (!waitingUserProgress) return;
    const std::string progress = std::move(*waitingUserProgress);
    waitingUserProgress.reset();
    Common_UserProgress(progress);
}

void NetworkController::Account_account_processUpload(const std::string& unionid) {
    Request_Account_ProcessUpload request;
    request.body.account_id = unionid;
    request.body.game_process = GameProgress::FromGameData().ToJson();
    Send(request, ModuleType_Account, "", nullptr, false);
}

void NetworkController::Account_account_processDownload(const std::string& unionid) {
    Request_Account_ProcessDownload request;
    request.body.account_id = unionid;
    Send(request, ModuleType_Account, "", nullptr, false);
}

void NetworkController::Account_ProcessUpload_Success(const engine::Json&) {
    ShowTip("Uploaded successfully", "上传成功");
}

void NetworkController::Account_ProcessUpload_Fail() {
    ShowTip("Upload failed", "上传失败");
}

void NetworkController::Account_ProcessDownload_Success(const engine::Json& payload) {
    std::string error;
    const std::optional<GameProgress> progress = ReadDownloadedProgress(payload, error);
    if (!progress || !progress->ApplyDownloadToGameData(&error)) {
        // Nothing was taken: the player hears that the loading failed.
        engine::Log::Warning("account_processDownload: " + error + ", nothing loaded");
        ShowTip("Loading failed", "加载失败");
        return;
    }
    GameData::Save();
    ShowTip("Succeed", "加载进度成功");
}

void NetworkController::Account_ProcessDownload_Fail(const engine::Json& payload) {
    // A failed transfer has no error code; 603 says the account holds no progress; other codes
    // show nothing.
    if (!payload.is_object() || !ReplyError::HasErrCode(payload)) {
        ShowTip("Loading failed", "加载失败");
    } else if (ReplyError::ErrCodeText(payload) == "603") {
        ShowTip("Loading failed", "无上传存档,下载失败");
    }
}

}  // namespace twofold
