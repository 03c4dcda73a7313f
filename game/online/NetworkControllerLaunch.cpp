#include "game/online/NetworkController.h"

namespace twofold {

void NetworkController::Login_ClientVersion() {}
void NetworkController::Account_Notice() {}
void NetworkController::Common_Notice() {}
void NetworkController::Common_GetNotice(std::function<void()>) {}
void NetworkController::Common_Email(bool) {}
void NetworkController::Common_GetMallList() {}
void NetworkController::Common_FinishedList(std::function<void()>) {}
void NetworkController::Stage_Recommend(std::function<void()>) {}
void NetworkController::Stage_List_All(const std::string&, std::function<void()>, int32_t,
                                       int32_t) {}

}  // namespace twofold
