#include "game/story/TutorialController.h"

#include "engine/core/GameObject.h"

namespace twofold {

engine::Ref<TutorialController> TutorialController::instance;

void TutorialController::OnCreate() {
    BaseBehaviour::OnCreate();
    if (instance && instance.Get() != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    instance = this;
    if (!GetGameObject()->GetParent()) engine::DontDestroyOnLoad(GetGameObject());
}

void TutorialController::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

void TutorialController::ResetCurTutorialType() {
    isFinishedFirstHomeTutorial = false;
}

}  // namespace twofold
