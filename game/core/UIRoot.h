#pragma once

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

class UIPageEditorPhone;
class UIPageScene;

// The game scene's UI root. For now it finds the level page and the phone editor page among its
// active descendants when created and registers itself; the other pages arrive with the page
// framework.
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
    UIPageEditorPhone* GetUiPageEditorPhone() const;

  private:
    static engine::Ref<UIRoot> instance;
    engine::Ref<UIPageEditorPhone> uiPageEditorPhone;
    engine::Ref<UIPageScene> uiPageScene;
};

}  // namespace twofold
