// The coin shop's server side: the shop lists, and the skin and theme purchases with their
// waiting panel, achievements and the own-profile refresh that follows a purchase.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/GameString.h"
#include "game/content/ItemPackage.h"
#include "game/core/GameUtils.h"
#include "game/flow/CommonLoading.h"
#include "game/level_ui/AchievementController.h"
#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/Request_CommonShop.h"
#include "game/online/ServerErrorCode.h"

namespace twofold {

namespace {

using engine::Json;

// The line of a skin bought, shown on the waiting panel.
constexpr int TEXT_BOUGHT = 903;
constexpr int ERROR_OWNED = 611;

std::string Localised(const char* foreign, const char* domestic) {
    return GameUtils::IsForeignVersion() ? foreign : domestic;
}

// The id after `prefix` when `text` is the prefix followed by decimal digits that fit an int.
std::optional<int> IdAfter(std::string_view text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view digits = text.substr(prefix.size());
    if (digits.empty()) return std::nullopt;
    for (const char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    int id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return id;
}

// One group of the shop lists: its ids and, per value key, the integers at the same positions,
// read to the shortest of the group's arrays (a missing array is an empty one). False, with the
// reason in `error`, for an id that is not the prefix and digits or a value that is no integer.
bool ReadGroup(const Json& payload, std::string_view prefix, const char* idKey,
               const std::vector<const char*>& valueKeys, std::vector<int>& ids,
               std::vector<std::vector<int>>& values, std::string& error) {
    const auto arrayOf = [&payload](const char* key) -> const Json* {
        const auto it = payload.find(key);
        return it != payload.end() && it->is_array() ? &*it : nullptr;
    };
    const Json* idArray = arrayOf(idKey);
    size_t count = idArray ? idArray->size() : 0;
    std::vector<const Json*> valueArrays;
    for (const char* key : valueKeys) {
        valueArrays.push_back(arrayOf(key));
        count = std::min(count, valueArrays.back() ? valueArrays.back()->size() : size_t{0});
    }
    ids.clear();
    values.assign(valueKeys.size(), {});
    for (size_t i = 0; i < count; ++i) {
        const Json& idText = (*idArray)[i];
        const std::optional<int> id = idText.is_string()
                                          ? IdAfter(idText.get_ref<const std::string&>(), prefix)
                                          : std::nullopt;
        if (!id) {
            error = std::string(idKey) + " " + engine::DumpJson(idText);
            return false;
        }
        ids.push_back(*id);
        for (size_t k = 0; k < valueKeys.size(); ++k) {
            const std::optional<int32_t> value = engine::JsonInt32((*valueArrays[k])[i]);
            if (!value) {
                error = std::string(valueKeys[k]) + " " + engine::DumpJson((*valueArrays[k])[i]);
                return false;
            }
            values[k].push_back(*value);
        }
    }
    return true;
}

}  // namespace

// ---- operations ----

void NetworkController::Common_BuySkin(const std::string& id, std::function<void()> callBack) {
    if (CommonLoading* panel = ShopPanel())
        panel->Show(CommonLoadType::BuySkin, 1, Localised("paying", "购买皮肤中..."), 1.0f);
    Request_Common_BuySkin request;
    request.body.id = id;
    Send(request, ModuleType_Common, "", std::move(callBack), false);
}

void NetworkController::Common_BuyTheme(const std::string& id, bool is_sGold,
                                        std::function<void()> callBack) {
    if (CommonLoading* panel = ShopPanel())
        panel->Show(CommonLoadType::BuyTheme, 1, Localised("paying", "购买主题中..."), 1.0f);
    Request_Common_BuyTheme request;
    request.body.id = id;
    request.body.is_sGold = is_sGold;
    Send(request, ModuleType_Common, "", std::move(callBack), false);
}

// ---- reply handlers ----

void NetworkController::Common_GetMallList_Success(const engine::Json& payload) {
    std::vector<int> giftId, themeId, skinId;
    std::vector<std::vector<int>> gift, theme, skin;
    std::string error;
    if (!ReadGroup(payload, "gift_", "gift_id", {"gift_price", "gift_priority"}, giftId, gift,
                   error) ||
        !ReadGroup(payload, "theme_", "theme_id",
                   {"theme_price", "theme_price_s", "theme_priority"}, themeId, theme, error) ||
        !ReadGroup(payload, "avatar_", "avatar_id", {"avatar_price", "avatar_priority"}, skinId,
                   skin, error)) {
        // A list read in part would price the wrong items: the lists shown stay as they were.
        engine::Log::Warning("common_getMallList: reply refused, lists kept: " + error);
        return;
    }
    GameUtils::SetMallList(std::move(giftId), std::move(gift[0]), std::move(gift[1]),
                           std::move(themeId), std::move(theme[0]), std::move(theme[1]),
                           std::move(theme[2]), std::move(skinId), std::move(skin[0]),
                           std::move(skin[1]));
    // The packages of the first reply stay for the whole run.
    const engine::OrderedJson ordered = OrderedPayload(payload);
    if (const auto item = ordered.find("item"); item != ordered.end())
        ItemPackage::FillItemPackages(*item);
}

void NetworkController::Common_BuySkin_Success(const engine::Json&) {
    if (CommonLoading* panel = ShopPanel()) {
        EventHub::Raise(ShopPurchaseMade{});
        panel->FinishAllTask(CommonLoadType::BuySkin, GameString::GetString(TEXT_BOUGHT), false);
    }
    // The coins and the owned skins arrive with the profile, not with this reply.
    Common_GetMyInfo(nullptr);
}

void NetworkController::Common_BuySkin_Fail(const engine::Json& payload) {
    const std::string text =
        ServerErrorCode::IsCodeAsText(payload, ERROR_OWNED)
            ? Localised("You already own it, no need to buy it again", "您已拥有,无需再次购买")
            : Localised("Purchase failed, please try again later", "购买失败,请稍后再试");
    if (CommonLoading* panel = ShopPanel())
        panel->LoadingFail(CommonLoadType::BuySkin, text, true, false);
}

void NetworkController::Common_BuyTheme_Success(const engine::Json& payload) {
    const auto paidWithGifts = payload.find("is_sGold");
    const bool isGiftCoins =
        paidWithGifts != payload.end() && paidWithGifts->is_boolean() && paidWithGifts->get<bool>();
    AchievementController::GetAchievement(isGiftCoins ? AchievementType::UGC_BuyTopic_GiftCoin
                                                      : AchievementType::UGC_BuyTopic_NormalCoin);
    if (CommonLoading* panel = ShopPanel()) {
        EventHub::Raise(ShopPurchaseMade{});
        panel->FinishAllTask(CommonLoadType::BuyTheme, "购买成功", true);
    }
    Common_GetMyInfo(nullptr);
}

void NetworkController::Common_BuyTheme_Fail() {
    if (CommonLoading* panel = ShopPanel())
        panel->LoadingFail(
            CommonLoadType::BuyTheme,
            Localised("Purchase failed, please try again later", "购买失败,请稍后再试"), true,
            false);
}

}  // namespace twofold
