/*
 * Registers the start scene's root on creation and unregisters it on destruction, unless another
 * root has since taken its place.
 */
#include "game/core/UIRootMain.h"

#include "game/frontend/UIPageMain.h"

namespace twofold {

engine::Ref<UIRootMain> UIRootMain::instance;

void UIRootMain::OnCreate() {
    BaseBehaviour::OnCreate();
    instance = this;
}

UIPageMain* UIRootMain::GetuiUIPageMain() const {
    return uiPageMain.Get();
}

void UIRootMain::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace twofold
