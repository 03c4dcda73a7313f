#include "engine/ui/Image.h"
#include "game/editor/UIPageEditorPhone.h"

namespace twofold {

void UIPageEditorPhone::ShowItem() {}
void UIPageEditorPhone::HideItem() {}
void UIPageEditorPhone::RefreshItemPackage() {}
void UIPageEditorPhone::ClearDownItemButton() {}
void UIPageEditorPhone::RefreshDownItem(SpritePtr) {}
void UIPageEditorPhone::ChangeSelectItem(SpritePtr) {}
void UIPageEditorPhone::ShowTemplate() {}

}  // namespace twofold
