#include "game/community/UIPageUGC.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace twofold {

void UIPageUGC::OnClick(engine::Button* button) {
    UIPage::OnClick(button);
    if (button && button->GetGameObject()->GetName() == "ButtonExit") Close();
}

}  // namespace twofold
