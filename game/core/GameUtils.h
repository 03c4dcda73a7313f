#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ProcessReset.h"
#include "game/content/GameString.h"
#include "game/content/ItemPackage.h"

namespace twofold {

// Language and channel codes, the shop's price lists, the picture-cache cleaner and the edition
// test. Main thread only.
class GameUtils {
  public:
    GameUtils() = delete;

    // Indexed by Language value.
    static const std::array<std::string, 8> LanguageStr;

    // Each group's arrays have one length, ordered by descending priority.
    static std::vector<int> giftId;
    static std::vector<int> giftCost;
    static std::vector<int> giftPriority;
    static std::vector<int> topicId;
    static std::vector<int> topicCostCoin;
    static std::vector<int> topicCostCoin_s;
    static std::vector<int> topicPriority;
    static std::vector<int> skinId;
    static std::vector<int> skinCostCoin;
    static std::vector<int> skinPriority;
    // Coin-priced prop packages; absent until the first shop-list reply fills it.
    inline static std::optional<std::vector<ItemPackage>>& itemPackages = ItemPackage::itemPackages;
    // Every list above empty and the packages absent, as before the first shop-list reply.
    static void ResetToDefaults();

    // The Language value (0..7) of the device's system language; English for any other.
    static int GetDefaultLanguage() { return GameString::GetDefaultLanguage(); }
    static std::string GetDefaultLanguageString();
    // Login channel code from the saved account ids: QQ 3, WeChat 4, Korst 5, none 2.
    static int GetChannel();
    // Stores the shop's price lists and sorts each group by descending priority, companions
    // moving along; equal priorities keep the server's order. A group whose arrays differ in
    // length is cut to the shortest, so the lists stay parallel.
    static void SetMallList(std::vector<int> giftId, std::vector<int> gift,
                            std::vector<int> gift_priority, std::vector<int> topicId,
                            std::vector<int> topic, std::vector<int> topic_s,
                            std::vector<int> topic_priority, std::vector<int> skinId,
                            std::vector<int> skin, std::vector<int> skin_priority);
    // Deletes every file under the folder, recursively, except names ending in ".meta"; folders
    // stay. False when the folder does not exist or a file could not be deleted.
    static bool DeleteAllFile(const std::string& fullPath);
    // The overseas editions.
    static bool IsForeignVersion();
    TWOFOLD_REGISTER_RESET(GameUtils, Statics, &GameUtils::ResetToDefaults);
};

}  // namespace twofold
