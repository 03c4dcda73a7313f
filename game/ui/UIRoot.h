#pragma once

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"
#include "game/core/ComponentHelper.h"
#include "game/ui/UIPageTable.h"

namespace twofold {

struct MapData;
class UIPageScene;
class UIPageMain;
class UIPageEditor;
class UIPageEditorPhone;
class UIPageMovePart;
class UIPageGameOver;
class UIPageHomeInside;
class UIPagePauseGame;
class UIPageDetail;
class UIPageUGCInGame;
class UIPageDLCSuccess;
class UIPageVideo;
class UIPageAD;
class UIPageUGCAD;
class UIPageAchievement;
class UIPageSendGiftAndShop;
class UIPagePhonePart;
class UIPageRate;
class UIPageCommonStartScene;
class UIPageQuickBuyProps;
class UIPageVideoPad;
class UIPageShare;

// The game scene's UI root. When created it finds its pages once (the main-menu page on its own
// object, every other page the first of its class among its active descendants; a page inactive
// then is never found) and registers itself; at most one root (this or UIRootMain) is registered
// at a time. Each page is asked for by its class (GetPage<UIPageScene>()), named by the folder
// that owns the page. Main thread only.
class UIRoot : public BaseBehaviour {
  public:
    UIRoot() = default;
    UIRoot(const UIRoot& other) : BaseBehaviour(other) {}
    ENGINE_CLONEABLE(UIRoot)

    void OnCreate() override;
    void OnDestroyed() override;

    // The registered root, or null outside the game scene.
    static UIRoot* GetInstance() { return instance.Get(); }

    // The first active page of class T found below the root when it was created; null when
    // there was none or it is gone.
    template <class T>
    T* GetPage() const {
        return pages.Get<T>();
    }
    // GetPage<UIPageScene>() for code below the level page that only asks whether the level page
    // is there or hands it on.
    UIPageScene* GetUIPageScene() const;
    // The page of class T on the root's own object (the main-menu page).
    template <class T>
    T* GetOwnPage() const {
        return ownPages.Get<T>();
    }
    // GetPage, but when the cached page is gone (or was never found) searches the active
    // descendants again and keeps what it finds (possibly null): the touch controls are rebuilt
    // while the root lives.
    template <class T>
    T* GetPageFindingAgain() {
        if (T* page = pages.Get<T>()) return page;
        T* found = ComponentHelper::FastGetComponentInChildren<T>(this);
        pages.Set<T>(found);
        return found;
    }

    // The pages by the names the game gives them. Each is a template on its page class only so
    // that this header needs no page header: T is complete where the getter is called.
    template <class T = UIPageMain>
    T* GetUIPageMain() const {
        return GetOwnPage<T>();
    }
    template <class T = UIPageEditor>
    T* GetUIPageEditor() const {
        return GetPage<T>();
    }
    template <class T = UIPageEditorPhone>
    T* GetUiPageEditorPhone() const {
        return GetPage<T>();
    }
    template <class T = UIPageMovePart>
    T* GetUIPageMovePart() const {
        return GetPage<T>();
    }
    template <class T = UIPageGameOver>
    T* GetUIPageGameOver() const {
        return GetPage<T>();
    }
    template <class T = UIPageHomeInside>
    T* GetUIHome() const {
        return GetPage<T>();
    }
    template <class T = UIPagePauseGame>
    T* GetUIPagePauseGame() const {
        return GetPage<T>();
    }
    template <class T = UIPageDetail>
    T* GetUIPageDetail() const {
        return GetPage<T>();
    }
    template <class T = UIPageUGCInGame>
    T* GetUIPageUGCInGame() const {
        return GetPage<T>();
    }
    template <class T = UIPageDLCSuccess>
    T* GetUIPageDLCSuccess() const {
        return GetPage<T>();
    }
    template <class T = UIPageVideo>
    T* GetUIPageVideo() const {
        return GetPage<T>();
    }
    template <class T = UIPageAD>
    T* GetUIPageAd() const {
        return GetPage<T>();
    }
    template <class T = UIPageUGCAD>
    T* GetUIPageUGCAd() const {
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
    template <class T = UIPagePhonePart>
    T* GetUiPagePhonePart() {
        return GetPageFindingAgain<T>();
    }
    template <class T = UIPageRate>
    T* GetUIRate() const {
        return GetPage<T>();
    }
    template <class T = UIPageCommonStartScene>
    T* GetUIPageCommonStartScene() const {
        return GetPage<T>();
    }
    template <class T = UIPageQuickBuyProps>
    T* GetUIPageQuickBuyProps() const {
        return GetPage<T>();
    }
    template <class T = UIPageVideoPad>
    T* GetUiPageVideoPad() const {
        return GetPage<T>();
    }
    template <class T = UIPageShare>
    T* GetUiPageShare() const {
        return GetPage<T>();
    }
    // The operations below ask the folders that own the pages (through EventHub); each skips a
    // page the scene lacks.
    // Shows the level page, builds the map on it, shows the move part, then closes the editor's
    // item picker.
    void ShowUIPageScene(const MapData& mapData);
    // The same, handing the record to the page instead of a copy of it.
    void ShowUIPageScene(MapData&& mapData);
    // Closes the editor's item picker, then shows the home interior.
    void ShowUIPageHome();
    void CloseUIPageHome();
    void ShowUIPageDetail();
    // The rating prompt.
    void ShowUIRate();
    // The in-play tips menu.
    void ShowUiPageVideoPad();

  private:
    void InitInternelData();

    static engine::Ref<UIRoot> instance;
    UIPageTable pages;
    UIPageTable ownPages;
};

}  // namespace twofold
