#include "engine/ui/Image.h"
#include "game/editor/UIPageEditorPhone.h"

namespace twofold {

engine::Vector2 UIPageEditorPhone::GetInputPosToUIPos() const {
    return {};
}
engine::Vector2 UIPageEditorPhone::GetUIPosToInputPos() const {
    return {};
}
engine::Vector2 UIPageEditorPhone::GetPenOffset() const {
    return {};
}
engine::Vector2 UIPageEditorPhone::GetCurGirdPos() const {
    return {};
}
void UIPageEditorPhone::OnTouchDownPenMove() {}
void UIPageEditorPhone::OnDragPenMove(bool) {}
void UIPageEditorPhone::OnDragPenMoveEnd() {}
void UIPageEditorPhone::CheckIsChangePenDir() {}
void UIPageEditorPhone::SetImagePenAlpha(bool) {}
void UIPageEditorPhone::ResetPenColor() {}
void UIPageEditorPhone::ShowCurGird() {}
void UIPageEditorPhone::HideCurGird(bool) {}
void UIPageEditorPhone::AutoChangeCamera(float, float, bool) {}

}  // namespace twofold
