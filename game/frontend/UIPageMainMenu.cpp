#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/frontend/UIPageMain.h"
#include "game/look/ImageEffect_Mosaic.h"

namespace twofold {

void UIPageMain::Tick() {
    UIPage::Tick();
}

void UIPageMain::OnClick(engine::Button* button) {
    UIPage::OnClick(button);
}

void UIPageMain::OnClickContinue() {}
void UIPageMain::OnClickSetting() {}
void UIPageMain::ShowWaitUGC() {}
void UIPageMain::HideWaitUGC() {}
void UIPageMain::ShowImageTutorial() {}
void UIPageMain::HideImageTutorial() {}
void UIPageMain::SetIsChangeAlpha() {
    isChangeAlpha = true;
}
void UIPageMain::CheckAlpha() {}
void UIPageMain::CheckOrientation() {}

void UIPageMain::ShowimageAgainstTouch() {
    if (imageAgainstTouch) imageAgainstTouch->GetGameObject()->SetActive(true);
}

void UIPageMain::HideimageAgainstTouch() {
    if (imageAgainstTouch) imageAgainstTouch->GetGameObject()->SetActive(false);
}

void UIPageMain::AnimateMosaicEffectFull(std::function<void()>, bool) {}
float UIPageMain::AnimateMosaicEffectExit() {
    return 0.0f;
}
float UIPageMain::AnimateMosaicEffectEnter() {
    return 0.0f;
}
ImageEffect_Mosaic* UIPageMain::InstallMosaicEffectToCamera() {
    return nullptr;
}
engine::Routine UIPageMain::DelayMosaicEffect(std::function<void()>, bool) {
    co_return;
}
void UIPageMain::OnClickOpenUGC() {}
void UIPageMain::OnClickTutorialReplay(const std::string&) {}

}  // namespace twofold
