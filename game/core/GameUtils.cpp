/*
 * Holds the shop's price lists as parallel static arrays and answers small questions about
 * language, login channel and edition. SetMallList takes a whole shop reply, evens out the lengths
 * within each group and then sorts by priority, so one index means the same item throughout a
 * group. ResetToDefaults returns the lists and the packages to the state before a reply.
 */
#include "game/core/GameUtils.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/core/MathUtil.h"

namespace twofold {

// The position is the Language value, so the order must match that enum: value 3 gives "german".
const std::array<std::string, 8> GameUtils::LanguageStr = {
    "english", "chinese", "french", "german", "japanese", "portuguese", "russian", "spanish"};

std::vector<int> GameUtils::giftId;
std::vector<int> GameUtils::giftCost;
std::vector<int> GameUtils::giftPriority;
std::vector<int> GameUtils::topicId;
std::vector<int> GameUtils::topicCostCoin;
std::vector<int> GameUtils::topicCostCoin_s;
std::vector<int> GameUtils::topicPriority;
std::vector<int> GameUtils::skinId;
std::vector<int> GameUtils::skinCostCoin;
std::vector<int> GameUtils::skinPriority;

void GameUtils::ResetToDefaults() {
    for (std::vector<int>* list :
         {&giftId, &giftCost, &giftPriority, &topicId, &topicCostCoin, &topicCostCoin_s,
          &topicPriority, &skinId, &skinCostCoin, &skinPriority})
        list->clear();
    // Made absent rather than empty, as the two differ: absent means no reply has arrived yet. The
    // name refers to ItemPackage's own static, which is therefore reset too.
    itemPackages.reset();
}

namespace {

// Server lists of one group must stay parallel; a longer one is cut rather than read past.
void CutToShortest(const char* group, std::initializer_list<std::vector<int>*> lists) {
    // The first list is read without a check, so a group needs at least one list.
    size_t shortest = (*lists.begin())->size();
    size_t longest = shortest;
    for (const std::vector<int>* list : lists) {
        shortest = std::min(shortest, list->size());
        longest = std::max(longest, list->size());
    }
    if (shortest == longest) return;
    engine::Log::Warning(std::string("price list ") + group + ": lists of different lengths (" +
                         std::to_string(shortest) + " to " + std::to_string(longest) +
                         "), cut to the shortest");
    // The tail is cut: lengths 3, 3 and 2 leave entries 0 and 1 in all three lists.
    for (std::vector<int>* list : lists)
        list->resize(shortest);
}

}  // namespace

std::string GameUtils::GetDefaultLanguageString() {
    return LanguageStr[GetDefaultLanguage()];
}

int GameUtils::GetChannel() {
    // The first filled id wins, so an account with both a QQ and a WeChat id counts as QQ (3).
    if (!GameData::unionIDRivpodQQ.empty()) return 3;
    if (!GameData::unionIDRivpodWX.empty()) return 4;
    if (!GameData::unionIDKorst.empty()) return 5;
    return 2;
}

void GameUtils::SetMallList(std::vector<int> giftId, std::vector<int> gift,
                            std::vector<int> gift_priority, std::vector<int> topicId,
                            std::vector<int> topic, std::vector<int> topic_s,
                            std::vector<int> topic_priority, std::vector<int> skinId,
                            std::vector<int> skin, std::vector<int> skin_priority) {
    // Three parameters have the same names as members and hide them, hence the class name in
    // front.
    GameUtils::giftId = std::move(giftId);
    giftCost = std::move(gift);
    giftPriority = std::move(gift_priority);
    GameUtils::topicId = std::move(topicId);
    topicCostCoin = std::move(topic);
    topicCostCoin_s = std::move(topic_s);
    topicPriority = std::move(topic_priority);
    GameUtils::skinId = std::move(skinId);
    skinCostCoin = std::move(skin);
    skinPriority = std::move(skin_priority);

    // Before sorting, while the entries are still in the server's order: the cut drops the last
    // ones received, not those of lowest priority.
    CutToShortest("gift", {&giftPriority, &GameUtils::giftId, &giftCost});
    CutToShortest("theme", {&topicPriority, &GameUtils::topicId, &topicCostCoin, &topicCostCoin_s});
    CutToShortest("skin", {&skinPriority, &GameUtils::skinId, &skinCostCoin});

    // The first array is the key and the rest follow it: priorities {1, 5, 3} with ids {10, 20,
    // 30} become {5, 3, 1} and {20, 30, 10}. A new companion list has to be added to both the cut
    // and the sort.
    MathUtil::SortManyArray(true, giftPriority, GameUtils::giftId, giftCost);
    MathUtil::SortManyArray(true, topicPriority, GameUtils::topicId, topicCostCoin,
                            topicCostCoin_s);
    MathUtil::SortManyArray(true, skinPriority, GameUtils::skinId, skinCostCoin);
}

bool GameUtils::DeleteAllFile(const std::string& fullPath) {
    return engine::Files::DeleteAllFilesExceptMeta(fullPath);
}

bool GameUtils::IsForeignVersion() {
    return GameSetting::IS_ANDROID_GP_VERSION || GameSetting::IS_IOS_OUT_VERSION;
}

}  // namespace twofold
