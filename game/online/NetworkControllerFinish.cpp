#include <string>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/content/CommunityEvents.h"
#include "game/content/EventHub.h"
#include "game/core/GameUtils.h"
#include "game/flow/CommonLoading.h"
#include "game/level_ui/AchievementController.h"
#include "game/level_ui/AchievementType.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/online/ReplyReader.h"

namespace twofold {

namespace {

using K = ReplyKind;
using R = ReplyReader;

constexpr ReplyKey FINISH_REPLY[] = {
    R::Required("time_cost", K::Integer64),
    R::Optional("finish_stage", K::Integer),
};

// Ten different community levels finished earn the second finish achievement.
constexpr int32_t TEN_MAPS_FINISHED_ABOVE = 9;

}  // namespace

void NetworkController::Stage_Finish_Success(const engine::Json& payload) {
    if (!R::Accept("stage_finish", payload, FINISH_REPLY)) {
        DropReply([this] { Stage_Finish_Fail(); });
        return;
    }
    // The finished marks of the covers take this level in.
    Common_FinishedList(nullptr);
    EventHub::Raise(CommunityResultArrived{static_cast<float>(R::Int64(payload, "time_cost")), ""});
    AchievementController::GetAchievement(AchievementType::UGC_FinishOneMap);
    if (R::Int(payload, "finish_stage") > TEN_MAPS_FINISHED_ABOVE)
        AchievementController::GetAchievement(AchievementType::UGC_FinishTenMap);
    GAHelper::SendEvent("CompleteLevel" + std::to_string(curMapInfo.sid));
}

void NetworkController::Stage_Finish_Fail() {
    // The panel would creep on with no board behind it: it fails with its close button, and the
    // board shows the time that was sent, with the failure over it (the board covers the level
    // page's panel).
    engine::Log::Warning("stage_finish: the finish of level " + std::to_string(curMapInfo.sid) +
                         " was not recorded");
    const std::string text = GameUtils::IsForeignVersion()
                                 ? "The result could not be uploaded, please check the network"
                                 : "成绩上传失败,请检查网络";
    if (CommonLoading* panel = LevelPagePanel())
        panel->LoadingFail(CommonLoadType::FINISH_STAGE, text, true, false);
    EventHub::Raise(CommunityResultArrived{static_cast<float>(finishTimeCost), text});
}

}  // namespace twofold
