/*
 * Turns achievement numbers into saved flags and toasts. Both public entry points do nothing
 * outside an IS_UGC_VERSION build. The catch-up after a login goes through GetAchievement as well,
 * so a flag that is already set is neither toasted nor saved again.
 */
#include "game/level_ui/AchievementController.h"

#include <cstddef>

#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/level_ui/UIPageAchievement.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

UIPageAchievement* ToastPage() {
    if (UIRootMain* main = UIRootMain::GetInstance()) return main->GetPage<UIPageAchievement>();
    if (UIRoot* root = UIRoot::GetInstance()) return root->GetPage<UIPageAchievement>();
    return nullptr;
}

// Achievements 0 .. last, in order.
void GrantUpTo(int last) {
    for (int i = 0; i <= last; ++i)
        AchievementController::GetAchievement(static_cast<AchievementType>(i));
}

}  // namespace

void AchievementController::GetAchievement(AchievementType achievementType) {
    if (!GameSetting::IS_UGC_VERSION) return;
    const int index = static_cast<int>(achievementType);
    if (index < 0 || index >= GameData::ACHIEVEMENT_COUNT) return;
    bool& isGranted = GameData::isAchievemented[static_cast<size_t>(index)];
    if (isGranted) return;
    // The flag is set whether or not a page can show the toast, so a grant made without a page is
    // still saved.
    isGranted = true;
    if (UIPageAchievement* page = ToastPage()) page->SetAchievement(index);
    GameData::Save();
}

void AchievementController::CheckUGCUpdatePlayer() {
    if (!GameSetting::IS_UGC_VERSION) return;
    if (GameData::isFinishAllLevel) {
        GrantUpTo(static_cast<int>(AchievementType::StoryMode_FinishFifthChapter));
        GetAchievement(GameData::isGetTrueEnding ? AchievementType::StoryMode_GetTrueEnding
                                                 : AchievementType::StoryMode_GetNormalEnding);
        return;
    }
    // The highest story level reached decides how many of the first story achievements are due.
    struct Step {
        int aboveLevel;
        int lastGranted;
    };
    constexpr Step steps[] = {{24, 6}, {18, 5}, {11, 4}, {5, 3}, {2, 2}, {0, 1}};
    for (const Step& step : steps) {
        // Steps run from the highest threshold down and the first match ends the search. With
        // curLevel 12, 24 and 18 fail and 11 matches, so achievements 0 to 4 are granted; curLevel
        // 0 grants none.
        if (GameData::curLevel > step.aboveLevel) return GrantUpTo(step.lastGranted);
    }
}

}  // namespace twofold
