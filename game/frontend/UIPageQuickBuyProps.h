#pragma once

#include "game/level_ui/PropsType.h"
#include "game/ui/UIPage.h"

namespace twofold {

// The page selling the in-level props for coins. For now only the page, closed once set up,
// and the prop it was opened for. TODO(wire): its packages arrive with the front end.
class UIPageQuickBuyProps : public UIPage {
  public:
    UIPageQuickBuyProps() = default;
    UIPageQuickBuyProps(const UIPageQuickBuyProps& other) = default;
    ENGINE_CLONEABLE(UIPageQuickBuyProps)

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }

    // Shows the page for that prop. TODO(wire): the prop's picture, text and three packages.
    void InitAndShow(PropsType propsType) {
        curPropsType = propsType;
        Show();
    }
    PropsType GetCurPropsType() const { return curPropsType; }

  private:
    PropsType curPropsType = PropsType::CHECKPOINT;
};

}  // namespace twofold
