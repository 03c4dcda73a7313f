// Moving, growing and turning the phone editor's selection.
#include "game/editor/UIPageEditorPhone.h"

#include "engine/ui/Image.h"
#include "game/core/Actor.h"

namespace twofold {

void UIPageEditorPhone::OnTouchDownSelectMove() {}
void UIPageEditorPhone::OnSelectMove() {}
void UIPageEditorPhone::OnSelectRealseMove() {}
void UIPageEditorPhone::AddListMoveActor(Actor* actor) {
    listMoveActors.emplace_back(actor);
}
void UIPageEditorPhone::Expand(Actor*, bool, bool) {}
void UIPageEditorPhone::Rotate(Actor*, bool) {}

}  // namespace twofold
