#include "game/level_ui/UIPageMovePart.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Physics2D.h"

namespace twofold {

void UIPageMovePart::Show() {
    UIPage::Show();
}

void UIPageMovePart::InitPage() {
    UIPage::InitPage();
    engine::GameObject* part = GetGameObject()->FindChild("MovePart");
    transMovePart = part ? part->GetRectTransform() : nullptr;
    // Bodies keep their places in the level when the camera scrolls it.
    if (transMovePart) engine::Physics2D::Get().SetSpaceRoot(transMovePart.Get());
}

engine::RectTransform* UIPageMovePart::GetMoveRectTransform() const {
    return transMovePart.Get();
}

}  // namespace twofold
