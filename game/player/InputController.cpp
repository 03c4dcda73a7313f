#include "game/player/InputController.h"

namespace twofold {

engine::Ref<InputController> InputController::instance;

void InputController::OnCreate() {
    BaseBehaviour::OnCreate();
    instance = this;
}

void InputController::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace twofold
