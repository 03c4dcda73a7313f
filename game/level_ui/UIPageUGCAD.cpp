/*
 * Builds the five-slot skin offer in code, deals a random skin to each slot and turns button names
 * into actions. CreatPage wires the pictures and captions, InitPage deals the skins before
 * closing, and a slot click records its index and raises the reward-video event. Show stops the
 * game clock, and the close button starts it again.
 */
#include "game/level_ui/UIPageUGCAD.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/SkinCatalogue.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/level_ui/UIPageScene.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr engine::Vector2 PANEL_SIZE{1300.0f, 560.0f};  // px
constexpr engine::Vector2 SLOT_SIZE{200.0f, 200.0f};    // px
constexpr engine::Color PANEL_COLOR{0.12f, 0.14f, 0.22f, 0.95f};
constexpr size_t SKIN_ID_FROM = 10;  // "icon_skin_" is ten characters long

}  // namespace

UIPageUGCAD* UIPageUGCAD::CreatPage(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreateModalPage("UIPageUGCAD", parent);
    engine::GameObject* panel = UIUtils::CreatePlaced("ImageBG", object, PANEL_SIZE);
    panel->AddComponent<engine::Image>()->SetColor(PANEL_COLOR);
    // The slots exist before the page, which draws their skins when it begins.
    std::vector<engine::Ref<engine::Image>> images;
    std::vector<engine::Ref<engine::Text>> texts;
    // Names count from 1 because OnClick reads the last digit. With a 240 px step the slots lie at
    // x = -480, -240, 0, 240 and 480, which leaves 40 px between the 200 px pictures.
    for (int n = 1; n <= SLOT_COUNT; ++n) {
        const std::string name = "ButtonSkin" + std::to_string(n);
        auto* image =
            UIUtils::CreatePlaced(name.c_str(), panel, SLOT_SIZE, {(n - 3) * 240.0f, 30.0f})
                ->AddComponent<engine::Image>();
        image->GetGameObject()->AddComponent<engine::Button>()->SetTargetGraphic(image);
        auto* caption = UIUtils::CreatePlaced("TextSkin", image->GetGameObject(), {200.0f, 60.0f},
                                              {0.0f, -140.0f})
                            ->AddComponent<engine::Text>();
        caption->SetAlignment(engine::TextAnchor::MiddleCenter);
        caption->SetRaycastTarget(false);
        images.emplace_back(image);
        texts.emplace_back(caption);
    }
    UIUtils::CreatePhoneButton("ButtonClose", panel, {100.0f, 100.0f}, {600.0f, 230.0f},
                               "btn_back");
    auto* page = object->AddComponent<UIPageUGCAD>();
    // Both lists were filled in the same pass, so one index means the same slot in each.
    page->imageSkins = std::move(images);
    page->textSkins = std::move(texts);
    return page;
}

void UIPageUGCAD::InitPage() {
    UIPage::InitPage();
    RefreshSkins();
    Close();
}

void UIPageUGCAD::RefreshSkins() {
    std::vector<int> candidates;
    for (int skin = 1; skin <= SKIN_COUNT; ++skin)
        candidates.push_back(skin);
    const size_t slots = std::min(imageSkins.size(), static_cast<size_t>(SLOT_COUNT));
    // Owned skins are dropped only while the candidates outnumber the slots, so no slot stays
    // empty for want of a skin. Five skins on five slots stop this at once; with three wired
    // pictures, at most two owned skins would go.
    for (int owned : SkinCatalogue::mySkin) {
        if (candidates.size() <= slots) break;
        std::erase(candidates, owned);
    }
    slotSkins.assign(slots, 0);
    for (size_t slot = 0; slot < slots && !candidates.empty(); ++slot) {
        const int pick = engine::Random::Shared().Range(0, static_cast<int>(candidates.size()));
        const int skin = candidates[static_cast<size_t>(pick)];
        // Taking the pick out keeps two slots from showing the same skin: index 2 of 1..5 gives
        // skin 3 and leaves 1, 2, 4, 5.
        candidates.erase(candidates.begin() + pick);
        slotSkins[slot] = skin;
        engine::Image* image = imageSkins[slot].Get();
        UIPagePauseGame::SetPhoneSprite(image, "icon_skin_" + std::to_string(skin));
        // The skin is already recorded in slotSkins, so a missing sprite or caption skips only the
        // text.
        if (slot >= textSkins.size() || !textSkins[slot] || !image || !image->GetSprite()) continue;
        std::string spriteName = image->GetSprite()->name;
        if (const size_t clone = spriteName.find("(Clone)"); clone != std::string::npos)
            spriteName.erase(clone);
        // The length test keeps substr from throwing on a name shorter than the prefix;
        // "icon_skin_3(Clone)" ends up as "3".
        textSkins[slot]->SetText(spriteName.size() > SKIN_ID_FROM ? spriteName.substr(SKIN_ID_FROM)
                                                                  : std::string());
    }
}

int UIPageUGCAD::GetSlotSkin(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= slotSkins.size()) return 0;
    return slotSkins[static_cast<size_t>(slot)];
}

void UIPageUGCAD::Show() {
    UIPage::Show();
    TimeHelper::SetTimeScale(0.0f);
}

void UIPageUGCAD::OnClick(engine::Button* button) {
    if (!button) return;
    const std::string& name = button->GetGameObject()->GetName();
    if (name.find("ButtonSkin") != std::string::npos) {
        const char last = name.back();
        if (last < '1' || last > '9') return;
        // "ButtonSkin3" gives 2. The index is stored before the event goes out, so a handler can
        // already read the chosen slot.
        skinIndex = last - '0' - 1;
        EventHub::Raise(RewardVideoWantedEvent{});
    } else if (name == "ButtonClose") {
        if (UIPageScene* page = GameController::GetUIPageScene()) page->HideUIPageUGCAD();
        // The clock is restored even when there is no level page to tell.
        TimeHelper::SetTimeScale(1.0f);
        Close();
    }
}

}  // namespace twofold
