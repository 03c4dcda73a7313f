/*
 * Fills one row of the coin shop and carries out its purchase. SetTheme writes the picture and
 * prices, decides between the owned mark and the buy button, and binds the click to BuyTheme,
 * which picks a currency, sends the request and marks the row owned once the answer comes. The
 * methods that touch the children go through Bind first, but BuyTheme refuses until SetTheme has
 * given a price index.
 */
#include "game/frontend/ThemeInShop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameUtils.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

void SetChildText(engine::GameObject* parent, int index, int value) {
    engine::GameObject* child = parent ? parent->GetChild(index) : nullptr;
    if (engine::Text* text = child ? child->GetComponent<engine::Text>() : nullptr)
        text->SetText(std::to_string(value));
}

}  // namespace

// Looks up empty references only, so those already set are kept. An absent child stays null and is
// searched for again at the next call; SetShown and SetChildText accept that null.
void ThemeInShop::Bind() {
    engine::GameObject* row = GetGameObject();
    if (!buttonBuyTheme) buttonBuyTheme = row->FindChild("ButtonBuyTheme");
    if (!goOwn) goOwn = row->FindChild("ImageOwnedTheme");
    if (!tagHot) tagHot = row->FindChild("TagHot");
    if (!tagNew) tagNew = row->FindChild("TagNew");
}

// All three marks are written on every call, so they exclude one another: ShowHot after ShowOwn
// hides the owned mark.
void ThemeInShop::ShowMarks(bool own, bool hot, bool isNew) {
    Bind();
    SetShown(goOwn, own);
    SetShown(tagHot, hot);
    SetShown(tagNew, isNew);
}

void ThemeInShop::SetTheme(int id, int index) {
    Bind();
    themeID = id;
    gameUtilsIndex = index;
    UIUtils::SetPhoneSprite(GetGameObject()->GetComponent<engine::Image>(),
                            "icon_theme_" + std::to_string(id));
    SetChildText(buttonBuyTheme.Get(), 0, GameUtils::topicCostCoin[index]);
    SetChildText(buttonBuyTheme.Get(), 1, GameUtils::topicCostCoin_s[index]);
    const bool isOwned = UIPageSendGiftAndShop::IsOwnTheme(id);
    if (isOwned) ShowOwn();
    // A row reused for an owned theme offers no purchase.
    SetShown(buttonBuyTheme, !isOwned);
    engine::Button* button =
        buttonBuyTheme ? buttonBuyTheme->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // A row set twice would otherwise keep both listeners and buy twice on one click.
    button->OnClick().RemoveAllListeners();
    engine::Ref<ThemeInShop> self(this);
    button->OnClick().AddListener([self] {
        if (self) self->BuyTheme();
    });
}

bool ThemeInShop::BuyTheme() {
    if (gameUtilsIndex < 0 || gameUtilsIndex >= static_cast<int>(GameUtils::topicCostCoin.size()))
        return false;
    const int cost = GameUtils::topicCostCoin[gameUtilsIndex];
    const int giftCost = GameUtils::topicCostCoin_s[gameUtilsIndex];
    const int coins = UIPageSendGiftAndShop::myCoinCount;
    const int giftCoins = UIPageSendGiftAndShop::myCoinSCount;
    // With prices of 100 coins or 20 gift coins, a player with 150 and 5 passes and pays in coins;
    // one with 50 and 5 stops here.
    if (coins < cost && giftCoins < giftCost) return false;
    // Gift coins go first whenever they suffice.
    const bool isGiftCoins = giftCoins >= giftCost;
    // The callback tests self before touching the row, while the id is copied so that both events
    // go out even when self is empty.
    engine::Ref<ThemeInShop> self(this);
    const int id = themeID;
    NetworkController::GetInstance()->Common_BuyTheme(
        "theme_" + std::to_string(id), isGiftCoins, [self, id] {
            // Owned now: the mark shows and nothing is offered twice.
            if (self) {
                self->ShowOwn();
                SetShown(self->buttonBuyTheme, false);
            }
            GAHelper::SendEvent("IAPitemtheme_" + std::to_string(id));
            GAHelper::SendEvent("IAPitemtotalcount");
        });
    return true;
}

}  // namespace twofold
