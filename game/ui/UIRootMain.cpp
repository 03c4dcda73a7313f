/*
 * Registers the newest start-scene root and, on destruction, clears only its own registration.
 */
#include "game/ui/UIRootMain.h"

namespace twofold {

engine::Ref<UIRootMain> UIRootMain::instance;

void UIRootMain::OnCreate() {
    BaseBehaviour::OnCreate();
    instance = this;
}

void UIRootMain::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace twofold
