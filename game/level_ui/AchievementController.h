#pragma once

#include "game/level_ui/AchievementType.h"

namespace twofold {

// Grants the one-time achievements: online build only, each once per installation, saved with
// the progress and toasted on whichever scene root is present. Main thread only.
class AchievementController {
  public:
    AchievementController() = delete;

    static void GetAchievement(AchievementType achievementType);
    // After a login: the story achievements the saved progress already earns, in ascending order.
    static void CheckUGCUpdatePlayer();
};

}  // namespace twofold
