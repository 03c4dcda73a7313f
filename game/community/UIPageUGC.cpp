#include "game/community/UIPageUGC.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/community/UIPageUGCBuilder.h"
#include "game/ui/UIUtils.h"

namespace twofold {

UIPageUGC* UIPageUGC::CreatPage(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreateStretched("UIPageUGC", parent);
    object->AddComponent<engine::Canvas>();
    auto* page = object->AddComponent<UIPageUGC>();
    ugc_builder::BuildFrame(*page, object);
    ugc_builder::BuildLists(*page, object);
    ugc_builder::BuildDetail(*page, object);
    return page;
}

void UIPageUGC::OnClick(engine::Button* button) {
    UIPage::OnClick(button);
    if (button && button->GetGameObject()->GetName() == "ButtonExit") Close();
}

}  // namespace twofold
