#include "game/core/UIRoot.h"

#include "game/core/ComponentHelper.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/level_ui/UIPageScene.h"

namespace twofold {

engine::Ref<UIRoot> UIRoot::instance;

void UIRoot::OnCreate() {
    BaseBehaviour::OnCreate();
    uiPageEditorPhone = ComponentHelper::FastGetComponentInChildren<UIPageEditorPhone>(this);
    uiPageScene = ComponentHelper::FastGetComponentInChildren<UIPageScene>(this);
    instance = this;
}

UIPageScene* UIRoot::GetUIPageScene() const {
    return uiPageScene.Get();
}

UIPageEditorPhone* UIRoot::GetUiPageEditorPhone() const {
    return uiPageEditorPhone.Get();
}

void UIRoot::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace twofold
