#pragma once

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

class UIPageMain;

// The start scene's UI root: registers itself when created. Its page references are set where
// the start scene is built (never searched for); they join as the start scene's pages arrive.
class UIRootMain : public BaseBehaviour {
  public:
    UIRootMain() = default;
    UIRootMain(const UIRootMain& other) : BaseBehaviour(other), uiPageMain(other.uiPageMain) {}
    ENGINE_CLONEABLE(UIRootMain)

    void OnCreate() override;
    void OnDestroyed() override;

    // The registered root, or null outside the start scene.
    static UIRootMain* GetInstance() { return instance.Get(); }

    // The main page; null until the start scene sets it.
    UIPageMain* GetuiUIPageMain() const;

    engine::Ref<UIPageMain> uiPageMain;

  private:
    static engine::Ref<UIRootMain> instance;
};

}  // namespace twofold
