#pragma once

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"
#include "game/ui/UIPageTable.h"

namespace twofold {

class UIPageMain;
class UIPageUGC;
class UIPageSettingPhone;
class UIPageAchievement;
class UIPageSendGiftAndShop;
class UIPageCommonStartScene;
class UIPageShare;

// The start scene's UI root: registers itself when created. Its pages are handed to it where
// the start scene is built (SetPage), never searched for, and asked for by their class
// (GetPage<UIPageMain>()). Main thread only.
class UIRootMain : public BaseBehaviour {
  public:
    UIRootMain() = default;
    UIRootMain(const UIRootMain& other) = default;
    ENGINE_CLONEABLE(UIRootMain)

    void OnCreate() override;
    void OnDestroyed() override;

    // The registered root, or null outside the start scene.
    static UIRootMain* GetInstance() { return instance.Get(); }

    // The page of class T handed over, or null (none, or it is gone).
    template <class T>
    T* GetPage() const {
        return pages.Get<T>();
    }
    // The pages by the names the game gives them. Each is a template on its page class only so
    // that this header needs no page header: T is complete where the getter is called.
    template <class T = UIPageMain>
    T* GetuiUIPageMain() const {
        return GetPage<T>();
    }
    template <class T = UIPageUGC>
    T* GetUIPageUGC() const {
        return GetPage<T>();
    }
    template <class T = UIPageSettingPhone>
    T* GetUiPageSettingPhone() const {
        return GetPage<T>();
    }
    template <class T = UIPageAchievement>
    T* GetUiPageAchievement() const {
        return GetPage<T>();
    }
    template <class T = UIPageSendGiftAndShop>
    T* GetUiPageSendGiftAndShop() const {
        return GetPage<T>();
    }
    template <class T = UIPageCommonStartScene>
    T* GetUIPageCommonStartScene() const {
        return GetPage<T>();
    }
    template <class T = UIPageShare>
    T* GetUIPageShare() const {
        return GetPage<T>();
    }
    // Scene wiring: page becomes the root's page of class T.
    template <class T>
    void SetPage(T* page) {
        pages.Set<T>(page);
    }

  private:
    static engine::Ref<UIRootMain> instance;
    UIPageTable pages;
};

}  // namespace twofold
