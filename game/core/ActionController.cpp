#include "game/core/ActionController.h"

namespace twofold {

std::unique_ptr<ActionController> ActionController::instance;

ActionController* ActionController::GetInstance() {
    if (!instance) instance.reset(new ActionController());
    return instance.get();
}

void ActionController::OnDestroyed() {
    instance.reset();
}

}  // namespace twofold
