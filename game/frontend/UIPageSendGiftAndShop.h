#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/io/Json.h"
#include "game/content/SkinCatalogue.h"
#include "game/ui/UIPage.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace twofold {

// The coin shop page with gifts, themes and skins, held by both scene roots. The shop panel
// shows one tab of rows (themes or skins) laid out three to a shelf; rows are children of the
// tab's container made from the row templates once and reused by position. The player's coins
// and owned items are statics that every player-info reply replaces. Main thread only.
// TODO(wire): the gift panel's choice, sending and count slider arrive with gift sending.
class UIPageSendGiftAndShop : public UIPage {
  public:
    // Templates of the rows, registered on first use.
    static constexpr const char* THEME_ROW = "Prefab/SendGiftAndShop/ImageTheme";
    static constexpr const char* SKIN_ROW = "Prefab/SendGiftAndShop/ImageSkin";
    // Gift kinds a level can be sent.
    static constexpr int GiftCount = 7;
    // Priority bands of a mall row's badge: below NEW none, below HOT new, else hot.
    static constexpr int PRIORITY_NEW = 200;
    static constexpr int PRIORITY_HOT = 300;

    UIPageSendGiftAndShop() = default;
    UIPageSendGiftAndShop(const UIPageSendGiftAndShop& other) = default;
    ENGINE_CLONEABLE(UIPageSendGiftAndShop)

    // Builds the shop panel when the page has none, wires the buttons, hides both panels and
    // closes the page.
    void InitPage() override;
    void OnClick(engine::Button* button) override;

    // Shows the page with its shop panel on top (on the theme tab until a tab is chosen) and
    // asks for the player's info, whose reply refreshes the balances; isFromSendGift: opened
    // over the gift panel, so that closing the shop keeps the page.
    void ShowDialog_Shop(bool isFromSendGift);
    void HideDialog_Shop();
    // Fill and show the theme tab or the skin tab.
    void ShowShop_Theme();
    void ShowShop_Skin();
    bool GetIsFromSendGift() const { return isFromSendGift; }
    bool IsShowSkinTab() const { return isShowSkinTab; }

    // A player-info reply (members in the reply's order): balances, owned lists, gift counts,
    // profile numbers and the texts that show them.
    void OnResponseGetMyInfo(const engine::OrderedJson& reply);
    // The owned lists always exist; kept for the callers that make sure of them.
    static void EnsureInitAssets() {}
    void EnsureShopButtons() { EnsureInitAssets(); }

    static bool IsDefaultTheme(int themeID);
    static bool IsOwnTheme(int themeID);
    static bool IsDefaultSkin(int skinID);
    static bool IsOwnSkin(int skinID);

    // Equips the skin: the previous marker hides, `equiped` becomes the shown marker.
    void ChangeEquipedSkin(int skin, engine::GameObject* equiped);
    engine::GameObject* GetEquipeSkin() const { return equiptSkin.Get(); }
    void SetEquipeSkin(engine::GameObject* obj) { equiptSkin = obj; }
    // contentMall scrolled to the top, one shelf of shelfHeight per started three rows.
    void FixSizeAndPosOfContentMall(int count);

    // The skin's name in the current language (SkinCatalogue).
    static std::string GetSkinDescribe(int skinId) {
        return SkinCatalogue::GetSkinDescribe(skinId);
    }
    // Up to randomSkinCount distinct skins the player does not own (SkinCatalogue).
    static std::vector<int> GetRandomSkinWithOutOwn(int randomSkinCount) {
        return SkinCatalogue::GetRandomSkinWithOutOwn(randomSkinCount);
    }

    // The row templates, for Resources::RegisterTemplate.
    static engine::GameObject* BuildThemeRowTemplate();
    static engine::GameObject* BuildSkinRowTemplate();

    // ---- balances and owned items ----
    static inline int myCoinCount = 0;
    static inline int myCoinSCount = 0;
    static inline const std::vector<int> defaultSkin = {0};
    static inline const std::vector<int> defaultTheme = {1, 2};
    // The skins and themes the player owns, in the order of the reply's keys.
    static inline std::vector<int>& mySkin = SkinCatalogue::mySkin;
    static inline std::vector<int> myTheme;
    static void ResetToDefaults() {
        myCoinCount = 0;
        myCoinSCount = 0;
        myTheme.clear();
    }
    TWOFOLD_REGISTER_RESET(UIPageSendGiftAndShop, Statics, &UIPageSendGiftAndShop::ResetToDefaults);

    // ---- shop panel ----
    engine::Ref<engine::Image> imageShop;
    engine::Ref<engine::RectTransform> contentMall;
    engine::Ref<engine::GameObject> objShopTheme;
    engine::Ref<engine::GameObject> objShopSkin;
    engine::Ref<engine::Text> textShopMyCoinCount;
    engine::Ref<engine::Text> textShopMyCoinSCount;
    bool isFromSendGift = false;
    int shelfHeight = 540;
    engine::Ref<engine::GameObject> equiptSkin;

    // ---- gift panel ----
    engine::Ref<engine::Text> textGiftMyCoinCount;
    engine::Ref<engine::Text> textMyGiftCount;
    int indexOfCurGift = 0;
    // Gifts held per gift index; empty until a reply with "assets" gave them.
    std::vector<int> myGiftAssets;

  private:
    // Row k of `container` (re-activated), or a new one from `templatePath` under it.
    engine::GameObject* RowAt(engine::GameObject* container, int k, const char* templatePath);
    // Shows `count` rows of the tab, hides the rest and switches the containers.
    void ShowRows(engine::GameObject* shown, engine::GameObject* hidden, int count);
    void BuildShopPanel();
    // A tab button's picture from the phone atlas, at its native size.
    static void SetNavSprite(engine::Button* button, const char* spriteName);
    void WriteBalances();

    bool isShowSkinTab = false;
};

}  // namespace twofold
