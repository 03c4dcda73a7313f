#include "game/level_ui/UIPageMovePart.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace twofold {

void UIPageMovePart::Show() {
    UIPage::Show();
}

void UIPageMovePart::InitPage() {
    UIPage::InitPage();
    engine::GameObject* part = GetGameObject()->FindChild("MovePart");
    transMovePart = part ? part->GetRectTransform() : nullptr;
}

engine::RectTransform* UIPageMovePart::GetMoveRectTransform() const {
    return transMovePart.Get();
}

}  // namespace twofold
