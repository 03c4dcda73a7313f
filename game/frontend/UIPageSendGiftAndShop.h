#pragma once

#include <algorithm>
#include <optional>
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
class Slider;
class Text;
}  // namespace engine

namespace twofold {

// The coin shop page with gifts, themes and skins, held by both scene roots. The shop panel
// shows one tab of rows (themes or skins) laid out three to a shelf; rows are children of the
// tab's container made from the row templates once and reused by position. The player's coins
// and owned items are statics that every player-info reply replaces. The gift panel sends gifts
// to the author of a community level: the first kind for a watched video, the others from the
// gifts held and then with coins, counted on the confirmation dialog. Main thread only.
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
    // Highest count the dialog's slider offers.
    static constexpr int MAX_SEND_GIFT_COUNT = 10;
    // Text line of gift g's name: TEXT_GIFT_NAME + g.
    static constexpr int TEXT_GIFT_NAME = 281;
    // The result board's message after a gift was taken.
    static constexpr int TEXT_GIFT_SENT = 341;

    // Shows the page with the gift panel on top, the dialog hidden; asks for the player's info
    // and writes the price labels.
    void ShowDialog_SendGift();
    void HideDialog_SendGift();
    // The confirmation dialog for indexOfCurGift, at a count of 1.
    void ShowDialog_SendGiftDialog();
    void HideDialog_SendGiftDialog();
    // The slider moved: its count and the cost follow.
    void OnSendCountChange(float val);
    // Sends the chosen count of the chosen gift to the author of the scene's level, unless the
    // coins do not cover the cost (or the gift has no price).
    void OnClikSendGift();
    // A gift was accepted: the page closes; the level's detail is asked again (start scene) or
    // the result board says so (game scene); the gift achievement.
    void OnResponseRewardChnage();
    // A gift was refused or failed: the page closes (the failure is on the waiting panel).
    void OnResponseRewardFail();

    // Price in coins of gift g by the mall list; none for the free gift, a gift the list lacks
    // or before the list arrived.
    static std::optional<int> GetGiftPrice(int g);
    // Gifts of kind g held; 0 until a player-info reply gave the counts.
    int GetMyGiftCount(int g) const;
    // Coins the dialog's count of the chosen gift costs; none when the gift has no price.
    std::optional<int> GetSendGiftCost() const;
    // The slider's count, truncated (1 without a slider).
    int GetSendGiftCount() const;
    bool IsShowingSendGift() const;
    bool IsShowingSendGiftDialog() const;

    engine::Ref<engine::RectTransform> imageSendGift;
    engine::Ref<engine::Image> imageSendGiftDialog;
    engine::Ref<engine::Image> imageGift;
    engine::Ref<engine::Slider> sliderSendGiftCount;
    engine::Ref<engine::Text> textMyGiftCount;
    engine::Ref<engine::Text> textSendGiftCount;
    engine::Ref<engine::Text> textGiftName;
    engine::Ref<engine::Text> textGiftMyCoinCount;
    engine::Ref<engine::Text> textSendGiftCostCoin;
    // Label j shows the price of gift j + 1.
    std::vector<engine::Ref<engine::Text>> textGiftPrice;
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
    void BuildGiftPanel();
    // A gift button "ButtonSendGift" + k (1..7); any other number does nothing.
    void OnClickGiftButton(const std::string& name);
    void WriteSendGiftCost();

    bool isShowSkinTab = false;
};

}  // namespace twofold
