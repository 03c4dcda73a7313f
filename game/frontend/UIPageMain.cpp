#include "game/frontend/UIPageMain.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/MyText.h"

namespace twofold {

void UIPageMain::OnCreate() {
    UIPage::OnCreate();
    _myTexts.clear();
    for (MyText* text : GetGameObject()->GetComponentsInChildren<MyText>(true))
        _myTexts.emplace_back(text);
}

void UIPageMain::ShowimageAgainstTouch() {
    if (imageAgainstTouch) imageAgainstTouch->GetGameObject()->SetActive(true);
}

void UIPageMain::HideimageAgainstTouch() {
    if (imageAgainstTouch) imageAgainstTouch->GetGameObject()->SetActive(false);
}

}  // namespace twofold
