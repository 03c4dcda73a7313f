/*
 * Forwards presses and drags to the root's editor page; without a root or page the event is
 * dropped.
 */
#include "game/editor/DragListener.h"

#include "game/editor/UIPageEditor.h"
#include "game/ui/UIRoot.h"

namespace twofold {

namespace {

// isDrag is false for the initial press and true for the drag's start and its moves.
void ClickEditorBG(bool isDrag) {
    UIRoot* root = UIRoot::GetInstance();
    if (UIPageEditor* editor = root ? root->GetUIPageEditor() : nullptr)
        editor->OnClickUIPageEditorBG(isDrag);
}

}  // namespace

void DragListener::OnPointerDown(const engine::PointerEventData&) {
    ClickEditorBG(false);
}

void DragListener::OnBeginDrag(const engine::PointerEventData&) {
    ClickEditorBG(true);
}

void DragListener::OnDrag(const engine::PointerEventData&) {
    ClickEditorBG(true);
}

}  // namespace twofold
