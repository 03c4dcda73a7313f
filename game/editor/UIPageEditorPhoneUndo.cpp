// The phone editor's undo history.
#include "game/editor/UIPageEditorPhone.h"

#include "engine/ui/Image.h"
#include "game/core/Actor.h"

namespace twofold {

void UIPageEditorPhone::SaveEditorScene(const std::vector<engine::Ref<Actor>>&, UndoAction) {}
void UIPageEditorPhone::RemoveEditorScene(UndoAction) {}
void UIPageEditorPhone::Undo() {}
void UIPageEditorPhone::ClearUndo() {}

}  // namespace twofold
