#include "game/content/TutorialState.h"

#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"

namespace twofold {

bool TutorialState::IsInTutorialNow(TutorialType type) {
    return current && !GameSetting::IS_HIDE_ALL_TUTORIAL && current->curTutorialType == type;
}

bool TutorialState::IsInAblilityTutorial() {
    return MapDataUtils::IsCanDoBubbleTutorial() ||
           MapDataUtils::IsCanDoDamageableOutsideTutorial() ||
           MapDataUtils::IsCanDoDamageableInsideTutorial() ||
           MapDataUtils::IsCanDoNogravityTutorial() || MapDataUtils::IsCanDoBoomTutorial() ||
           MapDataUtils::IsCanDoTVTutorial();
}

}  // namespace twofold
