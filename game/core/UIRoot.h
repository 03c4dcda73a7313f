#pragma once

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

struct MapData;

class UIPageDetail;
class UIPageGameOver;
class UIPageEditorPhone;
class UIPagePauseGame;
class UIPagePhonePart;
class UIPage;
class UIPageScene;

// The game scene's UI root: finds its pages among its active descendants when created and
// registers itself; at most one root (this or UIRootMain) is registered at a time. The pages
// of later subsystems join its table as they arrive.
class UIRoot : public BaseBehaviour {
  public:
    UIRoot() = default;
    UIRoot(const UIRoot& other) : BaseBehaviour(other) {}
    ENGINE_CLONEABLE(UIRoot)

    void OnCreate() override;
    void OnDestroyed() override;

    // The registered root, or null outside the game scene.
    static UIRoot* GetInstance() { return instance.Get(); }

    UIPageScene* GetUIPageScene() const;
    // Shows the level page and builds the map on it.
    void ShowUIPageScene(const MapData& mapData);
    // The home-interior page; null until the home hub's pages exist.
    UIPage* GetUIHome() const { return nullptr; }
    void ShowUIPageHome() {}
    void CloseUIPageHome() {}
    UIPageEditorPhone* GetUiPageEditorPhone() const;
    // The touch-control page; when the cached one is gone, searches the active descendants
    // again and keeps what it finds (possibly null).
    UIPagePhonePart* GetUiPagePhonePart();

    // The pause and mechanic-detail pages, found among all descendants (active or not) on first
    // request and kept; null when the scene has none.
    UIPagePauseGame* GetUIPagePauseGame();
    UIPageDetail* GetUIPageDetail();
    // The black fade page; null when the scene has none.
    UIPageGameOver* GetUIPageGameOver();
    // Closes the home-interior page when there is one, then fades to black (and, on a pack hub,
    // loads that pack's map once black).
    void ShowGameOver(int mapIDForDLC = 0);
    // Each shows its page when the scene has it.
    void ShowUIPagePause();
    void ShowUIPageDetail();
    // The rating prompt; for now it shows nothing, the page arrives with the in-level interface.
    void ShowUIRate() {}

  private:
    // Each page is the first of its class on the root's object or its active descendants.
    void InitInternelData();

    static engine::Ref<UIRoot> instance;
    engine::Ref<UIPageEditorPhone> uiPageEditorPhone;
    engine::Ref<UIPageScene> uiPageScene;
    engine::Ref<UIPagePhonePart> uiPagePhonePart;
    engine::Ref<UIPagePauseGame> uiPagePauseGame;
    engine::Ref<UIPageDetail> uiPageDetail;
    engine::Ref<UIPageGameOver> uiPageGameOver;
};

}  // namespace twofold
