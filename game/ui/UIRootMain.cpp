#include "game/ui/UIRootMain.h"

#include "game/community/UIPageUGC.h"
#include "game/frontend/UIPageCommonStartScene.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/frontend/UIPageSettingPhone.h"
#include "game/level_ui/UIPageAchievement.h"
#include "game/level_ui/UIPageShare.h"

namespace twofold {

engine::Ref<UIRootMain> UIRootMain::instance;

void UIRootMain::OnCreate() {
    BaseBehaviour::OnCreate();
    instance = this;
}

void UIRootMain::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

UIPageMain* UIRootMain::GetuiUIPageMain() const {
    return uiPageMain.Get();
}

UIPageUGC* UIRootMain::GetUIPageUGC() const {
    return uiPageUGC.Get();
}

UIPageSettingPhone* UIRootMain::GetUiPageSettingPhone() const {
    return uiPageSettingPhone.Get();
}

UIPageAchievement* UIRootMain::GetUiPageAchievement() const {
    return uiPageAchievement.Get();
}

UIPageSendGiftAndShop* UIRootMain::GetUiPageSendGiftAndShop() const {
    return uiPageSendGiftAndShop.Get();
}

UIPageCommonStartScene* UIRootMain::GetUIPageCommonStartScene() const {
    return uIPageCommonStartScene.Get();
}

UIPageShare* UIRootMain::GetUIPageShare() const {
    return uIPageShare.Get();
}

}  // namespace twofold
