#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/ui/UIPage.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace twofold {

// The community level's offer to try on a skin the player does not own for a rewarded video,
// opened and closed by the level page (UIPageScene::ShowUIPageUGCAD / HideUIPageUGCAD). Play
// stands still while it shows. Closed once set up.
class UIPageUGCAD : public UIPage {
  public:
    UIPageUGCAD() = default;
    UIPageUGCAD(const UIPageUGCAD& other) = default;
    ENGINE_CLONEABLE(UIPageUGCAD)

    static constexpr int SLOT_COUNT = 5;
    static constexpr int SKIN_COUNT = 5;  // skins 1..5 are offered

    // The page with its slots "ButtonSkin1".."ButtonSkin5" (picture and caption) and
    // "ButtonClose", under `parent`.
    static UIPageUGCAD* CreatPage(engine::GameObject* parent);

    // Draws the skins of the slots once, then closes.
    void InitPage() override;
    void Show() override;
    void OnClick(engine::Button* button) override;
    void OnADLoaded() {}
    // Draws a skin for each slot from the skins the player does not own (while more candidates
    // than slots remain, owned skins are dropped in the shop's order).
    void RefreshSkins();
    // The skin shown in a slot (0-based), or 0 when the slot has none.
    int GetSlotSkin(int slot) const;

    // Scene wiring: the slots' pictures and captions.
    std::vector<engine::Ref<engine::Image>> imageSkins;
    std::vector<engine::Ref<engine::Text>> textSkins;
    // The slot chosen last, 0-based.
    int skinIndex = 0;

  private:
    std::vector<int> slotSkins;
};

}  // namespace twofold
