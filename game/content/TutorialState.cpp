/*
 * Answers tutorial questions by joining two sources: the step and type held in a TutorialState,
 * and the MapDataUtils checks that tell which ability tutorial applies.
 */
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

// The first check that holds picks the limit, so the order matters should several hold at once.
// The step comes from this object, not from the published one. For the bubble tutorial, step 5
// still counts as before and step 6 does not.
bool TutorialState::IsInAblilityTutorialBeforeMemory() const {
    if (MapDataUtils::IsCanDoBubbleTutorial()) return indexOfTutorial <= 5;
    if (MapDataUtils::IsCanDoDamageableOutsideTutorial()) return indexOfTutorial <= 2;
    if (MapDataUtils::IsCanDoDamageableInsideTutorial()) return indexOfTutorial <= 1;
    if (MapDataUtils::IsCanDoNogravityTutorial()) return indexOfTutorial <= 7;
    if (MapDataUtils::IsCanDoBoomTutorial()) return indexOfTutorial <= 10;
    if (MapDataUtils::IsCanDoTVTutorial()) return indexOfTutorial < 3;
    return false;
}

}  // namespace twofold
