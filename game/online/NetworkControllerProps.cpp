// The prop purchase of the coin-props page: the request with its waiting panel, and the reply
// that brings the coins left and the props now held.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/content/EventHub.h"
#include "game/content/GameString.h"
#include "game/content/PropsEvents.h"
#include "game/content/UserInfo.h"
#include "game/core/GameUtils.h"
#include "game/flow/CommonLoading.h"
#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/ReplyReader.h"
#include "game/online/Request_CommonShop.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

using R = ReplyReader;

// The line of a purchase done, shown on the waiting panel.
constexpr int TEXT_BOUGHT = 903;

std::string Localised(const char* foreign, const char* domestic) {
    return GameUtils::IsForeignVersion() ? foreign : domestic;
}

constexpr ReplyKey BUY_ITEM_REPLY[] = {
    R::Required("gold", ReplyKind::Integer),
};

// A prop count: a whole number from 0 that fits 32 bits.
std::optional<int32_t> CountOf(const engine::OrderedJson& value) {
    if (value.is_number_unsigned()) {
        const uint64_t n = value.get<uint64_t>();
        if (n <= static_cast<uint64_t>(INT32_MAX)) return static_cast<int32_t>(n);
    } else if (value.is_number_integer()) {
        const int64_t n = value.get<int64_t>();
        if (n >= 0 && n <= INT32_MAX) return static_cast<int32_t>(n);
    }
    return std::nullopt;
}

// The reply's "item" (prop name -> count now held), when present, holds only counts.
bool AreCountsValid(const engine::OrderedJson& payload) {
    const auto item = payload.find("item");
    if (item == payload.end()) return true;
    if (!item->is_object()) return false;
    for (const auto& [name, value] : item->items())
        if (!CountOf(value)) return false;
    return true;
}

}  // namespace

void NetworkController::Common_BuyItem(const std::string& packageID,
                                       std::function<void()> sucCallBack) {
    // The level page's panel in the game scene, else the main page's.
    CommonLoading* panel = UIRoot::GetInstance() ? LevelPagePanel() : StartPagePanel();
    if (panel) panel->Show(CommonLoadType::BUY_ITEM, 1, Localised("paying", "购买道具中"), 1.0f);
    Request_Common_BuyItem request;
    request.body.id = packageID;
    Send(request, ModuleType_Common, "", std::move(sucCallBack), true);
}

void NetworkController::Common_BuyItem_Success(const engine::Json& payload) {
    const engine::OrderedJson ordered = OrderedPayload(payload);
    if (!R::Accept("common_buyItem", payload, BUY_ITEM_REPLY))
        return DropReply([this] { Common_BuyItem_Fail(); });
    if (!AreCountsValid(ordered)) {
        engine::Log::Warning("common_buyItem: reply dropped: item of another kind");
        return DropReply([this] { Common_BuyItem_Fail(); });
    }
    engine::Log::Info("道具购买成功");
    if (CommonLoading* panel = ShopPanel())
        panel->FinishAllTask(CommonLoadType::BUY_ITEM, GameString::GetString(TEXT_BOUGHT), false);
    EventHub::Raise(PropsCoinsArrived{R::Int(payload, "gold")});
    if (const auto item = ordered.find("item"); item != ordered.end()) {
        for (const auto& [name, value] : item->items()) {
            const int32_t count = CountOf(value).value_or(0);
            if (name == "checkpoint")
                UserInfo::checkpointCount = count;
            else if (name == "tip")
                UserInfo::tipCount = count;
            else if (name == "note")
                UserInfo::noteCount = count;
            OnItemCountChange(name);
        }
    }
    OnUserGoldCountChange();
}

void NetworkController::Common_BuyItem_Fail() {
    engine::Log::Warning("common_buyItem: purchase failed");
    if (CommonLoading* panel = ShopPanel())
        panel->LoadingFail(
            CommonLoadType::BUY_ITEM,
            Localised("Purchase failed, please try again later", "购买失败,请稍后再试"), true,
            false);
}

void NetworkController::OnUserGoldCountChange() {
    // Only the game scene has the coin-props page.
    if (UIRoot::GetInstance()) EventHub::Raise(UserGoldCountChanged{});
}

}  // namespace twofold
