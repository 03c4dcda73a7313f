#include "game/story/TutorialController.h"

#include "engine/core/GameObject.h"
#include "game/core/PersistentInstance.h"

namespace twofold {

engine::Ref<TutorialController> TutorialController::instance;

void TutorialController::OnCreate() {
    BaseBehaviour::OnCreate();
    ClaimPersistentInstance(instance, this);
}

void TutorialController::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

void TutorialController::ResetCurTutorialType() {
    isFinishedFirstHomeTutorial = false;
}

}  // namespace twofold
