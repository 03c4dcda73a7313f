#include "game/frontend/UIPageMain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/ui/MyText.h"

namespace twofold {

void UIPageMain::OnCreate() {
    UIPage::OnCreate();
    _myTexts.clear();
    for (MyText* text : GetGameObject()->GetComponentsInChildren<MyText>(true))
        _myTexts.emplace_back(text);
}

void UIPageMain::OnLogin(const std::string& progress, bool hideNotice) {
    // TODO(wire): the main menu's login steps.
    engine::Log::Info(std::string("OnLogin: ") + (hideNotice ? "notice closed" : "notice kept") +
                      ", server save " + (progress == "unknown" ? "none" : "present"));
}

void UIPageMain::ShowimageAgainstTouch() {
    if (imageAgainstTouch) imageAgainstTouch->GetGameObject()->SetActive(true);
}

void UIPageMain::HideimageAgainstTouch() {
    if (imageAgainstTouch) imageAgainstTouch->GetGameObject()->SetActive(false);
}

}  // namespace twofold
