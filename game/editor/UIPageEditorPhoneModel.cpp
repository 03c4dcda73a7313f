#include "engine/ui/Image.h"
#include "game/editor/UIPageEditorPhone.h"

namespace twofold {

void UIPageEditorPhone::DeleteImage(engine::Image*) {}
void UIPageEditorPhone::ResetRandomThingParent() {}

}  // namespace twofold
