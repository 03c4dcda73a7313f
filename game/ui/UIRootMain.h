#pragma once

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

class UIPageAchievement;
class UIPageCommonStartScene;
class UIPageMain;
class UIPageSendGiftAndShop;
class UIPageSettingPhone;
class UIPageShare;
class UIPageUGC;

// The start scene's UI root: registers itself when created. Its page references are set where
// the start scene is built, never searched for. Main thread only.
class UIRootMain : public BaseBehaviour {
  public:
    UIRootMain() = default;
    UIRootMain(const UIRootMain& other) = default;
    ENGINE_CLONEABLE(UIRootMain)

    void OnCreate() override;
    void OnDestroyed() override;

    // The registered root, or null outside the start scene.
    static UIRootMain* GetInstance() { return instance.Get(); }

    UIPageMain* GetuiUIPageMain() const;
    UIPageUGC* GetUIPageUGC() const;
    UIPageSettingPhone* GetUiPageSettingPhone() const;
    UIPageAchievement* GetUiPageAchievement() const;
    UIPageSendGiftAndShop* GetUiPageSendGiftAndShop() const;
    UIPageCommonStartScene* GetUIPageCommonStartScene() const;
    UIPageShare* GetUIPageShare() const;

    // Scene wiring (set by the start scene's builder).
    engine::Ref<UIPageMain> uiPageMain;
    engine::Ref<UIPageUGC> uiPageUGC;
    engine::Ref<UIPageSettingPhone> uiPageSettingPhone;
    engine::Ref<UIPageAchievement> uiPageAchievement;
    engine::Ref<UIPageSendGiftAndShop> uiPageSendGiftAndShop;
    engine::Ref<UIPageCommonStartScene> uIPageCommonStartScene;
    engine::Ref<UIPageShare> uIPageShare;

  private:
    static engine::Ref<UIRootMain> instance;
};

}  // namespace twofold
