#include "game/frontend/UIPageMain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ui/MyText.h"

namespace twofold {

void UIPageMain::OnCreate() {
    UIPage::OnCreate();
    _myTexts.clear();
    for (MyText* text : GetGameObject()->GetComponentsInChildren<MyText>(true))
        _myTexts.emplace_back(text);
}

void UIPageMain::OnBegin() {
    UIPage::OnBegin();
}

void UIPageMain::ShowimageNoticeAndLogin(const std::string&, bool, bool) {}
void UIPageMain::OnNoticeAnswer(const std::optional<std::string>&) {}
void UIPageMain::HideimageNoticeAndLogin() {}
void UIPageMain::ShowLoginPart() {}
void UIPageMain::ShowOnlyNotice() {}
bool UIPageMain::CheckHaveReadPrivateAndUser() {
    return false;
}
void UIPageMain::InitMainScene() {}

void UIPageMain::OnLogin(const std::string& progress, bool hideNotice) {
    engine::Log::Info(std::string("OnLogin: ") + (hideNotice ? "notice closed" : "notice kept") +
                      ", server save " + (progress == "unknown" ? "none" : "present"));
}

void UIPageMain::CheckAddictionReg() {}
void UIPageMain::ShowimageSetUserName(std::function<void()>) {}
void UIPageMain::HideimageSetUserName() {}
void UIPageMain::ShowGameStartNotice(const std::optional<std::string>&,
                                     const std::optional<std::string>&,
                                     const std::optional<std::string>&) {}
void UIPageMain::ShowChooseHead() {}
void UIPageMain::HideChooseHead() {}
void UIPageMain::HideGameStartNotice() {}
bool UIPageMain::OnClickLogin(const std::string&) {
    return false;
}
bool UIPageMain::OnClickNoticeBoard(const std::string&) {
    return false;
}
void UIPageMain::OnClickOffLine() {}

}  // namespace twofold
