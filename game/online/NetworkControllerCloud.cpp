#include "game/online/NetworkController.h"

#include "engine/core/Log.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/Request_CommonShop.h"

namespace twofold {

// The progress copied to the server: the whole save file after each save, and the story
// progress copied to the bound account and back.

void NetworkController::Common_UserProgress(const std::string& progress) {
    if (token.empty()) return;
    Request_Common_UserProgress request;
    request.body.progress = progress;
    Send(request, ModuleType_Common, "", nullptr, false);
}

void NetworkController::Account_account_processUpload(const std::string&) {
    // TODO(wire): the account_processUpload request.
    LogUnwired("Account_account_processUpload", "account_processUpload", nullptr);
}

void NetworkController::Account_account_processDownload(const std::string&) {
    // TODO(wire): the account_processDownload request.
    LogUnwired("Account_account_processDownload", "account_processDownload", nullptr);
}

void NetworkController::Account_ProcessUpload_Success(const engine::Json& payload) {
    // TODO(wire): the account_processUpload reply.
    LogUnwired("Account_ProcessUpload_Success", "account_processUpload", &payload);
}

void NetworkController::Account_ProcessUpload_Fail() {
    // TODO(wire): the account_processUpload failure.
    LogUnwired("Account_ProcessUpload_Fail", "account_processUpload", nullptr);
}

void NetworkController::Account_ProcessDownload_Success(const engine::Json& payload) {
    // TODO(wire): the account_processDownload reply.
    LogUnwired("Account_ProcessDownload_Success", "account_processDownload", &payload);
}

void NetworkController::Account_ProcessDownload_Fail(const engine::Json& payload) {
    // TODO(wire): the account_processDownload failure.
    LogUnwired("Account_ProcessDownload_Fail", "account_processDownload", &payload);
}

}  // namespace twofold
