/*
 * Fills one row of the coin shop and carries out its two actions. SetSkin decides from ownership
 * and the equipped skin what the row shows, then hooks the buttons to BuySkin and to the page's
 * ChangeEquipedSkin. Prices come from GameUtils::skinCostCoin and the balance from the page's
 * static myCoinCount, while the purchase itself goes through NetworkController. Children are
 * looked up by name on first use, and a child that is absent is skipped.
 */
#include "game/frontend/SkinInShop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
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

engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void SkinInShop::Bind() {
    engine::GameObject* row = GetGameObject();
    // Only empty references are looked up, so repeated calls cost little and references set
    // beforehand are kept.
    if (!buttonBuySkin) buttonBuySkin = row->FindChild("ButtonBuySkin");
    if (!buttonEquipSkin) buttonEquipSkin = row->FindChild("ButtonEquipSkin");
    if (!imageEquipedSkin) imageEquipedSkin = row->FindChild("ImageEquipedSkin");
    if (!tagHot) tagHot = row->FindChild("TagHot");
    if (!tagNew) tagNew = row->FindChild("TagNew");
}

void SkinInShop::ShowTags(bool hot, bool isNew) {
    Bind();
    SetShown(tagHot, hot);
    SetShown(tagNew, isNew);
}

UIPageSendGiftAndShop* SkinInShop::Page() const {
    // Found through the row's parents, so it is null while the row is not under the page; the
    // callers test for that.
    return GetGameObject()->GetComponentInParent<UIPageSendGiftAndShop>();
}

void SkinInShop::SetSkin(int id, int index) {
    Bind();
    skinID = id;
    indexFromGameUttils = index;
    const bool isOwned = UIPageSendGiftAndShop::IsOwnSkin(id);
    SetShown(buttonEquipSkin, isOwned);
    // An owned row offers no purchase, also when it was a mall row before.
    SetShown(buttonBuySkin, !isOwned);
    const bool isEquipped = GameData::indexOfPlayer == id;
    SetShown(imageEquipedSkin, isEquipped);
    if (isEquipped) {
        if (UIPageSendGiftAndShop* page = Page()) page->SetEquipeSkin(imageEquipedSkin.Get());
    }
    UIUtils::SetPhoneSprite(GetGameObject()->GetComponent<engine::Image>(),
                            "icon_skin_" + std::to_string(id));
    // The listeners run long after this call, so they hold a Ref and test it instead of using
    // this.
    engine::Ref<SkinInShop> self(this);
    if (!isOwned && index >= 0) {
        if (engine::Text* price =
                buttonBuySkin ? buttonBuySkin->GetComponentInChildren<engine::Text>() : nullptr)
            price->SetText(std::to_string(GameUtils::skinCostCoin[index]));
        if (engine::Button* buy = ButtonOf(buttonBuySkin)) {
            // SetSkin can run again on the same row. Without the removal a second call would leave
            // two listeners, and one press would send two purchases.
            buy->OnClick().RemoveAllListeners();
            buy->OnClick().AddListener([self] {
                if (self) self->BuySkin();
            });
        }
    }
    if (engine::Button* equip = ButtonOf(buttonEquipSkin)) {
        equip->OnClick().RemoveAllListeners();
        equip->OnClick().AddListener([self] {
            if (!self) return;
            if (UIPageSendGiftAndShop* page = self->Page())
                page->ChangeEquipedSkin(self->skinID, self->imageEquipedSkin.Get());
        });
    }
}

// True means that the request was handed to the network, not that the skin is owned. Coins equal
// to the price are enough: a price of 300 passes with 300 coins and fails with 299. No coins are
// taken off here.
bool SkinInShop::BuySkin() {
    if (indexFromGameUttils < 0 ||
        indexFromGameUttils >= static_cast<int>(GameUtils::skinCostCoin.size()))
        return false;
    if (UIPageSendGiftAndShop::myCoinCount < GameUtils::skinCostCoin[indexFromGameUttils])
        return false;
    engine::Ref<SkinInShop> self(this);
    // Copied so that the events name the skin that was asked for, even if the row has been given
    // another skin or is gone by the time of the answer.
    const int id = skinID;
    NetworkController::GetInstance()->Common_BuySkin("avatar_" + std::to_string(id), [self, id] {
        if (self) {
            SetShown(self->buttonEquipSkin, true);
            SetShown(self->buttonBuySkin, false);
        }
        GAHelper::SendEvent("IAPitemavatar_" + std::to_string(id));
        GAHelper::SendEvent("IAPitemtotalcount");
    });
    return true;
}

}  // namespace twofold
