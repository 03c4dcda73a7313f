// Where level objects may go in the phone editor, and the pen's draw and erase strokes.
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"

#include "engine/ui/Image.h"
#include "game/core/Actor.h"

namespace twofold {

using UnnomalType = UIPageEditorPhone::UnnomalType;

UnnomalType UIPageEditorPhone::GetDrawUnnomalType(std::string_view) {
    return UnnomalType::None;
}
UIPageEditorPhone::MoveKind UIPageEditorPhone::GetMoveUnnomalType(Actor*) {
    return {};
}
engine::Image* UIPageEditorPhone::GetRemoveUnnormalGird(float, float, UnnomalType, Actor*) const {
    return nullptr;
}
bool UIPageEditorPhone::IsCurGirdExistImage(bool) const {
    return false;
}
bool UIPageEditorPhone::IsActorOutRangeOnDrawOrMove(float, float, UnnomalType, bool, bool,
                                                    int32_t) const {
    return false;
}
bool UIPageEditorPhone::IsDown4Gird(UnnomalType) const {
    return false;
}
engine::Image* UIPageEditorPhone::GetRemoveEagleGird() const {
    return nullptr;
}
engine::Image* UIPageEditorPhone::GetRemoveDoorGird() const {
    return nullptr;
}
void UIPageEditorPhone::OnTouchDownDraw() {}
void UIPageEditorPhone::OnDragDraw() {}
void UIPageEditorPhone::OnDragDrawEnd() {}
void UIPageEditorPhone::Draw() {}
void UIPageEditorPhone::Remove() {}
void UIPageEditorPhone::AddListDrawActor(Actor* actor) {
    listDrawActors.emplace_back(actor);
}
void UIPageEditorPhone::AddListRemoveActor(Actor*) {}

Actor* UIPageEditor::OnClickGird() {
    return nullptr;
}
engine::Vector2 UIPageEditor::CalcInputPosToUIPos() const {
    return {};
}
engine::Vector2 UIPageEditor::GetInputGirdPos() const {
    return {};
}
void UIPageEditor::OnClickUIPageEditorBG(bool) {}

}  // namespace twofold
