#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace twofold {

// One theme row of the coin shop, made from the template UIPageSendGiftAndShop::THEME_ROW: its
// own image is the theme's picture; children "ButtonBuyTheme" (child 0 the coin price, child 1
// the gift-coin price), "ImageOwnedTheme", "TagHot" and "TagNew". Main thread only.
class ThemeInShop : public engine::Component {
  public:
    ThemeInShop() = default;
    // A copy finds its own children again.
    ThemeInShop(const ThemeInShop& other) : engine::Component(other) {}
    ENGINE_CLONEABLE(ThemeInShop)

    // The badges and the owned mark, each only when the row has it.
    void Init() { ShowMarks(false, false, false); }
    void ShowOwn() { ShowMarks(true, false, false); }
    void ShowHot() { ShowMarks(false, true, false); }
    void ShowNew() { ShowMarks(false, false, true); }

    // A mall row for theme `themeID` at mall index gameUtilsIndex: picture, both prices, the
    // owned mark when the player owns it, and a buy button whose one action buys it (gift coins
    // first when they suffice, nothing when neither currency does).
    void SetTheme(int themeID, int gameUtilsIndex);
    // The buy action of the row's theme; false when neither currency covers it.
    bool BuyTheme();

    // The row's children, found by name on first use.
    engine::Ref<engine::GameObject> buttonBuyTheme;
    engine::Ref<engine::GameObject> goOwn;
    engine::Ref<engine::GameObject> tagHot;
    engine::Ref<engine::GameObject> tagNew;
    int themeID = 0;
    int gameUtilsIndex = -1;

  private:
    void Bind();
    void ShowMarks(bool own, bool hot, bool isNew);
};

}  // namespace twofold
