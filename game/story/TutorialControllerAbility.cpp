#include "game/story/TutorialController.h"

namespace twofold {

// TODO(wire): the six chains' steps.
void TutorialController::TryBubbleTutorial() {}
void TutorialController::TryBoomTutorial() {}
void TutorialController::TryDamageableOutsideTutorial() {}
void TutorialController::TryDamageableInsideTutorial() {}
void TutorialController::TryNogravityTutorial() {}
void TutorialController::TryTVTutorial() {}
void TutorialController::TickAbilityTutorials() {}

}  // namespace twofold
