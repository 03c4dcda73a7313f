/*
 * Fixes the number of each achievement, 0 to 27. The numbers pick flags that are saved with the
 * progress, so renumbering would give a player's old flags to other achievements.
 */
#pragma once

namespace twofold {

// The one-time achievements; a value indexes GameData::isAchievemented.
enum class AchievementType : int {
    StoryMode_GetStoryMode = 0,
    StoryMode_FinishFirstLevel = 1,
    StoryMode_FinishThirdLevel = 2,
    StoryMode_FinishFirstChapter = 3,
    StoryMode_FinishSecondChapter = 4,
    StoryMode_FinsihThirdChapter = 5,
    StoryMode_FinishFourthChapter = 6,
    StoryMode_FinishFifthChapter = 7,
    // The endings lie past the run 0 to 7 that CheckUGCUpdatePlayer grants in bulk; it then adds
    // one of the two.
    StoryMode_GetNormalEnding = 8,
    StoryMode_GetTrueEnding = 9,
    UGC_Get10Support_OneMap = 10,
    UGC_Get100Support_OneMap = 11,
    UGC_Get600Support_OneMap = 12,
    UGC_Get1000Support_OneMap = 13,
    UGC_Get100GiftCoin_OneMap = 14,
    UGC_Get500GiftCoin_OneMap = 15,
    UGC_Get1500GiftCoin_OneMap = 16,
    UGC_Get4000GiftCoin_OneMap = 17,
    UGC_SendGift = 18,
    UGC_FinishOneMap = 19,
    UGC_FinishTenMap = 20,
    UGC_BuyTopic_NormalCoin = 21,
    UGC_BuyTopic_GiftCoin = 22,
    UGC_FinishLevelByNewPlayer = 23,
    DLC_GetFirstDLC = 24,
    DLC_GetSecondDLC = 25,
    DLC_FinishFirstDLC = 26,
    DLC_FinishSecondDLC = 27,
};

}  // namespace twofold
