#include "game/objects/EffectController.h"

namespace twofold {

std::unique_ptr<EffectController> EffectController::instance;

EffectController* EffectController::GetInstance() {
    if (!instance) instance.reset(new EffectController());
    return instance.get();
}

void EffectController::OnDestroyed() {
    instance.reset();
}

}  // namespace twofold
