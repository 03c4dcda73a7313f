// Gifts for the author of a community level: the paid gifts the gift page sends and the free
// gift a watched video earns, and their replies. What the page does with a reply it learns from
// the records of GiftEvents.h; a refusal is said on the scene's waiting panel.
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/content/EventHub.h"
#include "game/content/GiftEvents.h"
#include "game/core/GameUtils.h"
#include "game/flow/CommonLoading.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/Request_StageAction.h"
#include "game/online/ServerErrorCode.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

// The server's refusals of a gift.
constexpr int NOT_ENOUGH_COINS = 609;
// Tested for the free gift only, as the coin code is for the paid one; RewardRefused picks the
// text by both the code and the kind of gift.
constexpr int FREE_GIFT_GIVEN = 632;

std::string Localised(const char* foreign, const char* domestic) {
    return GameUtils::IsForeignVersion() ? foreign : domestic;
}

}  // namespace

// The index in giftCount is the number of the gift field: counts of {0, 2, 0, 0, 0, 0, 1} set
// gift_1 to 2 and gift_6 to 1.
void NetworkController::Stage_Reward(int32_t sid, int32_t author_id,
                                     const std::array<int32_t, 7>& giftCount) {
    Request_Stage_Reward request;
    request.body.sid = sid;
    request.body.author_id = author_id;
    auto& gift = request.body.gift;
    // This table must keep as many entries as giftCount, in the order of the fields, because the
    // loop below runs by the size of giftCount and writes through these pointers.
    int32_t* const counts[] = {&gift.gift_0, &gift.gift_1, &gift.gift_2, &gift.gift_3,
                               &gift.gift_4, &gift.gift_5, &gift.gift_6};
    for (size_t i = 0; i < giftCount.size(); ++i)
        *counts[i] = giftCount[i];
    Send(request, ModuleType_Stage, std::to_string(sid), nullptr, true);
}

void NetworkController::Stage_RewardFree(int32_t sid, int32_t author_id) {
    Request_Stage_RewardFree request;
    request.body.sid = sid;
    request.body.author_id = author_id;
    Send(request, ModuleType_Stage, std::to_string(sid), nullptr, true);
}

// Both kinds of gift end here once accepted. The level comes from HandlingSid and not from the
// payload, and with neither root present the gift is neither announced nor counted.
void NetworkController::RewardAnswered() {
    if (!UIRootMain::GetInstance() && !UIRoot::GetInstance()) return;
    const int32_t sid = HandlingSid();
    EventHub::Raise(GiftAccepted{sid});
    GAHelper::SendEvent("GiftLevel" + std::to_string(sid));
}

// Both failures end here, and isFree decides which refusal code is looked for. Code 609 on a free
// gift, or 632 on a paid one, therefore gets the general text.
void NetworkController::RewardRefused(const engine::Json& payload, bool isFree) {
    engine::Log::Info(std::string(isFree ? "stage_actionRewardFree" : "stage_actionReward") +
                      " refused or failed");
    // The log line above is written even when no scene is left to show the refusal.
    if (!UIRootMain::GetInstance() && !UIRoot::GetInstance()) return;
    std::string text;
    if (!isFree && ServerErrorCode::IsCodeAsText(payload, NOT_ENOUGH_COINS))
        text = Localised("Not enough coins", "金币不足");
    else if (isFree && ServerErrorCode::IsCodeAsText(payload, FREE_GIFT_GIVEN))
        text =
            Localised("The free gift was already sent to this level", "已经送过这个关卡免费礼物了");
    else
        text =
            Localised("Failed to send the gift, please try again later", "赠送礼物失败,请稍后重试");
    // The panel may be missing; the event below is raised all the same, so the page still learns
    // of the refusal.
    if (CommonLoading* panel = ScenePanel())
        panel->ShowAsTipPanel(CommonLoadType::Panel, text, "", "", nullptr, nullptr, true);
    EventHub::Raise(GiftRefused{HandlingSid()});
}

void NetworkController::Stage_Reward_Success(const engine::Json& payload) {
    LogReply("Stage_Reward_Success", "stage_actionReward", payload);
    RewardAnswered();
}

// No LogReply here, unlike the success handlers: RewardRefused writes its own line, with the
// operation's name chosen by the flag.
void NetworkController::Stage_Reward_Fail(const engine::Json& payload) {
    RewardRefused(payload, false);
}

void NetworkController::Stage_RewardFree_Success(const engine::Json& payload) {
    LogReply("Stage_RewardFree_Success", "stage_actionRewardFree", payload);
    RewardAnswered();
}

void NetworkController::Stage_RewardFree_Fail(const engine::Json& payload) {
    RewardRefused(payload, true);
}

}  // namespace twofold
