#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "game/frontend/UIPageMain.h"
#include "game/look/ImageEffect_Mosaic.h"

namespace twofold {

namespace {

// Where each web page is until the settings name another.
struct LinkDefault {
    std::string_view key;
    const char* url;
};
constexpr LinkDefault LINK_DEFAULTS[] = {
    {UIPageMain::PRIVACY_POLICY_URL_KEY, "https://twofold.invalid/privacy"},
    {UIPageMain::USER_AGREEMENT_URL_KEY, "https://twofold.invalid/agreement"},
    {UIPageMain::TERMS_OF_USE_URL_KEY, "https://twofold.invalid/terms"},
    {UIPageMain::FACEBOOK_URL_KEY, "https://twofold.invalid/studio/facebook"},
    {UIPageMain::INSTAGRAM_URL_KEY, "https://twofold.invalid/studio/instagram"},
    {UIPageMain::TWITTER_URL_KEY, "https://twofold.invalid/studio/twitter"},
    {UIPageMain::YOUTUBE_URL_KEY, "https://twofold.invalid/studio/youtube"},
};

}  // namespace

bool UIPageMain::OpenLink(const std::string& url, const std::string& what) {
    if (url.rfind("https://", 0) != 0 || url.size() == 8) {
        engine::Log::Warning(what + ": not an https: address, not opened");
        return false;
    }
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine && engine->GetDevice().OpenUrl(url);
}

bool UIPageMain::OpenLinkSetting(const char* key) {
    std::string fallback;
    for (const LinkDefault& link : LINK_DEFAULTS)
        if (link.key == key) fallback = link.url;
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (!engine) return false;
    return OpenLink(engine->Settings().GetString(key, fallback), key);
}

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
