// The phone editor's selection: the attribute panel on the tapped object.
#include "engine/ui/Image.h"
#include "engine/core/GameObject.h"
#include "game/editor/UIPageEditorPhone.h"

namespace twofold {

void UIPageEditorPhone::ShowAttribute(Actor* actor, bool isShowAdd, bool isShowRotate,
                                      bool isShowID) {
    ShowAttribute(actor, isShowAdd, isShowRotate, isShowID, false);
}
void UIPageEditorPhone::ShowAttribute(Actor*, bool, bool, bool, bool) {}
void UIPageEditorPhone::HideAttribute() {
    if (imageSelectAttribute) imageSelectAttribute->GetGameObject()->SetActive(false);
}
engine::Image* UIPageEditorPhone::GetAttribute() const {
    return imageSelectAttribute.Get();
}
bool UIPageEditorPhone::IsShowingAttribute() const {
    return false;
}
Actor* UIPageEditorPhone::GetCurSelectActor() const {
    return nullptr;
}
void UIPageEditorPhone::ResetAttributeParent() {}
void UIPageEditorPhone::AddSeclectAttribute(MyAttribute*) {}
void UIPageEditorPhone::ClearAllSelectAttribute() {}
void UIPageEditorPhone::DeleteAllSelect() {}

}  // namespace twofold
