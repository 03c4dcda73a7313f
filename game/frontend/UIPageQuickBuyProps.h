#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/level_ui/PropsType.h"
#include "game/ui/UIPage.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace twofold {

// The page selling the in-level props for coins: the quick save point and the soul tip, each in
// the three packages of the shop list (1, 10 and 50 props). Closed once set up; the level page
// and the pause page open it for the prop the player lacks.
class UIPageQuickBuyProps : public UIPage {
  public:
    UIPageQuickBuyProps() = default;
    UIPageQuickBuyProps(const UIPageQuickBuyProps& other) = default;
    ENGINE_CLONEABLE(UIPageQuickBuyProps)

    // Shown on a package the shop list does not hold; such a button buys nothing.
    static constexpr const char* NOT_FOR_SALE = "停售";
    // The message when no shop list arrived, and the caption of its OK button.
    static constexpr int TEXT_NO_PACKAGES = 524;
    static constexpr int TEXT_OK = 68;

    // The page with the prop's picture "ImagePropsIcon", its description, the coins, the buy
    // buttons "ButtonBuyProps_1", "ButtonBuyProps_10", "ButtonBuyProps_50" with their prices and
    // the close button "BtnCloseQuickBuyProps", under `parent`.
    static UIPageQuickBuyProps* CreatPage(engine::GameObject* parent);

    void InitPage() override;
    // Fills the page for that prop and shows it. Without a shop list the level page's panel
    // tells so and the page stays closed.
    void InitAndShow(PropsType propsType);
    void OnClick(engine::Button* button) override;
    // The coin text shows UIPageSendGiftAndShop::myCoinCount.
    void RefreshMyGoldCount();

    PropsType GetCurPropsType() const { return curPropsType; }

    engine::Ref<engine::Image> imagePropsIcon;
    engine::Ref<engine::Text> textMyCoinCount;
    engine::Ref<engine::Text> textPropsDescribe;
    engine::Ref<engine::Text> textPropsPrice_1;
    engine::Ref<engine::Text> textPropsPrice_10;
    engine::Ref<engine::Text> textPropsPrice_50;
    std::string btn1ItemID;
    std::string btn2ItemID;
    std::string btn3ItemID;

  private:
    // Asks for the package `itemID` when it is sold (a price that is a whole number) and the
    // coins reach the price; nothing otherwise.
    static void Buy(const std::string& itemID, const engine::Text* priceText);

    PropsType curPropsType = PropsType::CHECKPOINT;
};

}  // namespace twofold
