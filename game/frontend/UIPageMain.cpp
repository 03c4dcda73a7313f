#include "game/frontend/UIPageMain.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace twofold {

void UIPageMain::ShowimageAgainstTouch() {
    if (imageAgainstTouch) imageAgainstTouch->GetGameObject()->SetActive(true);
}

void UIPageMain::HideimageAgainstTouch() {
    if (imageAgainstTouch) imageAgainstTouch->GetGameObject()->SetActive(false);
}

}  // namespace twofold
