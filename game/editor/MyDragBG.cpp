#include "game/editor/MyDragBG.h"

namespace twofold {

void MyDragBG::OnBeginDrag(const engine::PointerEventData&) {}
void MyDragBG::OnDrag(const engine::PointerEventData&) {}
void MyDragBG::OnEndDrag(const engine::PointerEventData&) {}

}  // namespace twofold
