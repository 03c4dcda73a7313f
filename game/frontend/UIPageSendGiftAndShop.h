#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/content/SkinCatalogue.h"
#include "game/ui/UIPage.h"

namespace twofold {

// The coin shop page with gifts, themes and skins, held by both scene roots. For now the page
// (closed once set up), its opening on the skin tab and the skin draw and names other pages use.
// TODO(wire): the shelves arrive with the front end.
class UIPageSendGiftAndShop : public UIPage {
  public:
    UIPageSendGiftAndShop() = default;
    UIPageSendGiftAndShop(const UIPageSendGiftAndShop& other) = default;
    ENGINE_CLONEABLE(UIPageSendGiftAndShop)

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }

    // Shows the page with its shop panel; isFromSendGift: opened from the gift panel, so that
    // closing the shop keeps the page. TODO(wire): the player's balances and the shelves.
    void ShowDialog_Shop(bool isFromSendGift);
    // Switches the shop panel to the skin tab. TODO(wire): the skin shelves.
    void ShowShop_Skin() { isShowSkinTab = true; }
    bool GetIsFromSendGift() const { return isFromSendGift; }
    bool IsShowSkinTab() const { return isShowSkinTab; }

    // The skin's name in the current language (SkinCatalogue).
    static std::string GetSkinDescribe(int skinId) {
        return SkinCatalogue::GetSkinDescribe(skinId);
    }

    // randomSkinCount skin ids the player does not own, without repetition (SkinCatalogue).
    static std::vector<int> GetRandomSkinWithOutOwn(int randomSkinCount) {
        return SkinCatalogue::GetRandomSkinWithOutOwn(randomSkinCount);
    }

    // The skins the player owns, in the shop's order (SkinCatalogue).
    static inline std::vector<int>& mySkin = SkinCatalogue::mySkin;

    // The themes every player has, and the theme ids the player owns, in the order of the
    // player's info (ids above the themes this build knows may come from the server).
    static inline const std::vector<int> defaultTheme{1, 2};
    static inline std::vector<int> myTheme;
    static bool IsDefaultTheme(int themeID) {
        return std::find(defaultTheme.begin(), defaultTheme.end(), themeID) != defaultTheme.end();
    }
    static bool IsOwnTheme(int themeID) {
        return std::find(myTheme.begin(), myTheme.end(), themeID) != myTheme.end();
    }

  private:
    bool isFromSendGift = false;
    bool isShowSkinTab = false;
};

}  // namespace twofold
