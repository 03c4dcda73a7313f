#pragma once

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

struct MapData;

class UIPageAchievement;
class UIPageAD;
class UIPageCommonStartScene;
class UIPageDetail;
class UIPageDLCSuccess;
class UIPageEditor;
class UIPageEditorPhone;
class UIPageGameOver;
class UIPageHomeInside;
class UIPageMain;
class UIPageMovePart;
class UIPagePauseGame;
class UIPagePhonePart;
class UIPageQuickBuyProps;
class UIPageRate;
class UIPageScene;
class UIPageSendGiftAndShop;
class UIPageShare;
class UIPageUGCAD;
class UIPageUGCInGame;
class UIPageVideo;
class UIPageVideoPad;

// The game scene's UI root. When created it finds its pages once (the main-menu page on its own
// object, every other page the first of its class among its active descendants; a page inactive
// then is never found) and registers itself; at most one root (this or UIRootMain) is registered
// at a time. The operations skip a page the scene lacks. Main thread only.
class UIRoot : public BaseBehaviour {
  public:
    UIRoot() = default;
    UIRoot(const UIRoot& other) : BaseBehaviour(other) {}
    ENGINE_CLONEABLE(UIRoot)

    void OnCreate() override;
    void OnDestroyed() override;

    // The registered root, or null outside the game scene.
    static UIRoot* GetInstance() { return instance.Get(); }

    UIPageMain* GetUIPageMain() const;
    UIPageEditor* GetUIPageEditor() const;
    UIPageEditorPhone* GetUiPageEditorPhone() const;
    UIPageScene* GetUIPageScene() const;
    UIPageMovePart* GetUIPageMovePart() const;
    UIPageGameOver* GetUIPageGameOver() const;
    UIPageHomeInside* GetUIHome() const;
    UIPagePauseGame* GetUIPagePauseGame() const;
    UIPageDetail* GetUIPageDetail() const;
    UIPageUGCInGame* GetUIPageUGCInGame() const;
    UIPageDLCSuccess* GetUIPageDLCSuccess() const;
    UIPageVideo* GetUIPageVideo() const;
    UIPageAD* GetUIPageAd() const;
    UIPageUGCAD* GetUIPageUGCAd() const;
    UIPageAchievement* GetUiPageAchievement() const;
    UIPageSendGiftAndShop* GetUiPageSendGiftAndShop() const;
    // The touch-control page; when the cached one is gone, searches the active descendants
    // again and keeps what it finds (possibly null).
    UIPagePhonePart* GetUiPagePhonePart();
    UIPageRate* GetUIRate() const;
    UIPageCommonStartScene* GetUIPageCommonStartScene() const;
    UIPageQuickBuyProps* GetUIPageQuickBuyProps() const;
    UIPageVideoPad* GetUiPageVideoPad() const;
    UIPageShare* GetUiPageShare() const;

    // Shows the level page, builds the map on it, shows the move part, then closes the editor's
    // item picker.
    void ShowUIPageScene(const MapData& mapData);
    // The same, handing the record to the page instead of a copy of it.
    void ShowUIPageScene(MapData&& mapData);
    // The phone editor page (IS_USE_FOR_PHONE_EDITOR) or the placement page shows and the other
    // closes; then the level page, the move part, the fade page and the home interior close.
    void ShowUIPageEditor();
    // Fades to black, then closes the home interior; on a pack hub the fade, once black, loads
    // pack level mapIDForDLC.
    void ShowGameOver(int mapIDForDLC = 0);
    // Closes the editor's item picker, then shows the home interior.
    void ShowUIPageHome();
    void CloseUIPageHome();
    void ShowUIPagePause();
    void HideUIPagePause();
    void ShowUIPageDetail();
    // The rating prompt.
    void ShowUIRate();
    void ShowUIPageCommonStartScene();
    // The in-play tips menu.
    void ShowUiPageVideoPad();

  private:
    void InitInternelData();

    static engine::Ref<UIRoot> instance;
    engine::Ref<UIPageMain> uiPageMain;
    engine::Ref<UIPageEditor> uiPageEditor;
    engine::Ref<UIPageEditorPhone> uiPageEditorPhone;
    engine::Ref<UIPageScene> uiPageScene;
    engine::Ref<UIPageMovePart> uiPageMovePart;
    engine::Ref<UIPageGameOver> uiPageGameOver;
    engine::Ref<UIPageHomeInside> uiPageHomeInside;
    engine::Ref<UIPagePauseGame> uiPagePauseGame;
    engine::Ref<UIPageDetail> uiPageDetail;
    engine::Ref<UIPageUGCInGame> uiPageUGCInGame;
    engine::Ref<UIPageDLCSuccess> uiPageDLCSuccess;
    engine::Ref<UIPageVideo> uiPageVideo;
    engine::Ref<UIPageAD> uiPageAD;
    engine::Ref<UIPageUGCAD> uiPageUGCAD;
    engine::Ref<UIPageAchievement> uiPageAchievement;
    engine::Ref<UIPageSendGiftAndShop> uiPageSendGiftAndShop;
    engine::Ref<UIPagePhonePart> uiPagePhonePart;
    engine::Ref<UIPageRate> uiPageRate;
    engine::Ref<UIPageCommonStartScene> uIPageCommonStartScene;
    engine::Ref<UIPageQuickBuyProps> _uiPageQuickBuyProps;
    engine::Ref<UIPageVideoPad> _uiPageVideoPad;
    engine::Ref<UIPageShare> _uiPageShare;
};

}  // namespace twofold
