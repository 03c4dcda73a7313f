#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace twofold {

class UIPageSendGiftAndShop;

// One skin row of the coin shop, made from the template UIPageSendGiftAndShop::SKIN_ROW: its own
// image is the skin's picture; children "ButtonBuySkin" (its text the coin price),
// "ButtonEquipSkin", "ImageEquipedSkin" (the equipped marker), "TagHot" and "TagNew". Main thread
// only.
class SkinInShop : public engine::Component {
  public:
    SkinInShop() = default;
    // A copy finds its own children again.
    SkinInShop(const SkinInShop& other) : engine::Component(other) {}
    ENGINE_CLONEABLE(SkinInShop)

    void Init() { ShowTags(false, false); }
    void ShowHot() { ShowTags(true, false); }
    void ShowNew() { ShowTags(false, true); }

    // Row for skin `skinID` (mall index indexFromGameUttils, -1 for an owned row): the equip
    // button exactly when owned, the equipped marker when it is the player's skin (then the
    // page's equiptSkin), the picture, and for a skin not owned its price and buy action.
    void SetSkin(int skinID, int indexFromGameUttils);
    // The buy action of the row's skin; false when the coins do not cover it.
    bool BuySkin();

    engine::Ref<engine::GameObject> buttonBuySkin;
    engine::Ref<engine::GameObject> buttonEquipSkin;
    engine::Ref<engine::GameObject> imageEquipedSkin;
    engine::Ref<engine::GameObject> tagHot;
    engine::Ref<engine::GameObject> tagNew;
    int skinID = 0;
    int indexFromGameUttils = -1;

  private:
    void Bind();
    void ShowTags(bool hot, bool isNew);
    UIPageSendGiftAndShop* Page() const;
};

}  // namespace twofold
