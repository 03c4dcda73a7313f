// The props of community levels (checkpoint save, soul tip) and the memory hint's stars.
#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/content/UserInfo.h"
#include "game/core/ActionController.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/GameController.h"
#include "game/level_ui/PropsType.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/online/NetworkController.h"
#include "game/player/CheckPoint.h"
#include "game/player/Player.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// Handles the two props a player can spend in a community level and the stars that mark where
// memories lie. A click goes through AskToUse, which leads to the purchase when the stock is empty
// and otherwise asks first. On a yes, the effect is applied and the count in UserInfo lowered at
// once, and only then is the server told. If the server refuses, its callback takes the effect
// back, restores the count and redraws the button. The stars are made once and afterwards only
// shown and hidden.
constexpr int TEXT_USE_PROP = 526;
constexpr int TEXT_CANCEL = 249;
constexpr int TEXT_USE = 248;
constexpr int TEXT_NOT_HERE = 527;
constexpr int TEXT_ON_GROUND = 528;
constexpr int TEXT_OK = 68;
constexpr int TEXT_NO_MEMORY_HINT = 529;
constexpr int CHECKPOINT_LAYER = -45;

// A hidden button returns early and keeps its old number. A stock of 3 writes "3" with the badge
// off, and 0 writes "0" with the badge on, which is the same limit at which AskToUse opens the
// purchase.
void ShowPropButton(const engine::Ref<engine::Button>& button,
                    const engine::Ref<engine::Text>& count, const engine::Ref<engine::Image>& badge,
                    bool isShown, int stock) {
    UIUtils::SetShown(button, isShown);
    if (!isShown) return;
    if (count) count->SetText(std::to_string(stock));
    UIUtils::SetShown(badge, stock <= 0);
}

std::string Line(int index) {
    return GameString::GetString(index);
}

// A message with only the green OK button, which closes it.
void ShowOkMessage(CommonLoading* panel, int line) {
    panel->ShowAsTipPanel(
        CommonLoadType::Panel, Line(line), "", Line(TEXT_OK), nullptr, [panel] { panel->Hide(); },
        false);
}

void OpenQuickBuy(PropsType type) {
    EventHub::Raise(QuickBuyPropsEvent{type});
}

// Either sign is enough: the current action or the checkpoint's own flag that the player stands on
// it.
bool IsAtInteractable() {
    const ActionType type = ActionController::GetInstance()->GetActionType();
    return type == ActionType::SWITCH || type == ActionType::PORTAL ||
           type == ActionType::CHECKPOINT || CheckPoint::isPlayerStay;
}

// Out of stock the coin props page for `type`; else the question whether to use the prop, its
// red button closing the panel and its green one running `onUse` with the panel.
void AskToUse(CommonLoading* panel, int stock, PropsType type,
              std::function<void(CommonLoading*)> onUse) {
    // The stock is tested before the panel, so the purchase page can open even when there is no
    // panel.
    if (stock <= 0) return OpenQuickBuy(type);
    if (!panel) return;
    // The green button does not close the panel. `onUse` has to hide it or put another message on
    // it, and that is what lets a refusal reuse the same panel.
    panel->ShowAsTipPanel(
        CommonLoadType::Panel, Line(TEXT_USE_PROP), Line(TEXT_CANCEL), Line(TEXT_USE),
        [panel] { panel->Hide(); }, [panel, onUse = std::move(onUse)] { onUse(panel); }, false);
}

}  // namespace

void UIPageScene::ShowBtnCheckPointSave() {
    ShowPropButton(buttonCheckPointSave, textCheckPointCount, imageAddCheckPointCount,
                   RunMode::isPlayNetworkMap, UserInfo::checkpointCount);
}

void UIPageScene::ShowBtnSoulTip() {
    // A level without memories has nothing to hint at, so the button stays away there even in
    // community play.
    const bool isShown = RunMode::isPlayNetworkMap && levelView.GetMapData() &&
                         levelView.GetMapData()->memoryCount > 0;
    ShowPropButton(buttonSoulTip, textSoulTipCount, imageAddSoulTipCount, isShown,
                   UserInfo::tipCount);
}

void UIPageScene::OnClickBtnCheckPointSave() {
    engine::Log::Info("使用或者跳转购买存档道具");
    // The callbacks run later, on a button press or a server answer, when the page may be gone.
    // They hold this reference and test it instead of using `this`.
    const engine::Ref<UIPageScene> self(this);
    AskToUse(
        commonLoading.Get(), UserInfo::checkpointCount, PropsType::CHECKPOINT,
        [self](CommonLoading* panel) {
            // The place is judged when the green button is pressed, not when the question opens.
            // Both refusals return before anything is made or spent, so they cost the player
            // nothing.
            if (IsAtInteractable()) return ShowOkMessage(panel, TEXT_NOT_HERE);
            Player* player = GameController::GetCurPlayer();
            if (!player || !player->IsGrounded()) return ShowOkMessage(panel, TEXT_ON_GROUND);
            engine::Image* image = UIUtils::CreatImage();
            engine::GameObject* object = image->GetGameObject();
            object->SetName("save_1st_on_1");
            image->SetSprite(
                AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, "save_1st_on_1"));
            UIUtils::SetNativeSize(image);
            Actor* point = object->AddComponent<Actor>();
            point->SetLayer(CHECKPOINT_LAYER);
            if (self)
                MathUtil::SetInParent(self->GetParentTransform(CHECKPOINT_LAYER),
                                      object->GetTransform(), CHECKPOINT_LAYER, false);
            if (auto* animation = point->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
                animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(),
                                         "save_1st_on_", true, false, false);
            point->AddAbility(AbilityType::CHECKPOINT);
            // The checkpoint takes the player's position at the moment of use, and FixedPosX then
            // works on a point that is already in place.
            UIUtils::SetPosition(object->GetRectTransform(),
                                 UIUtils::GetPosition(player->GetGameObject()->GetRectTransform()));
            MathUtil::FixedPosX(point);
            // Kept as a reference because the refusal can arrive after the point has been
            // destroyed, and the callback tests it before destroying it.
            const engine::Ref<Actor> placed(point);
            // Spent before the request goes: a use refused at once (offline) gives it back.
            --UserInfo::checkpointCount;
            if (self) self->ShowBtnCheckPointSave();
            panel->Hide();
            NetworkController::GetInstance()->Common_UseItem(
                "checkpoint", 1, nullptr, [placed, self] {
                    // Refused: the point goes and the prop is given back.
                    engine::Log::Warning(
                        "the server refused the checkpoint prop; it is given back");
                    if (placed) engine::Destroy(placed->GetGameObject());
                    // The count belongs to the user, not the page, so it is restored even when the
                    // page is gone; only the redraw needs the page. A stock of 1 goes to 0 on use
                    // and back to 1 on refusal.
                    ++UserInfo::checkpointCount;
                    if (self) self->ShowBtnCheckPointSave();
                });
        });
}

void UIPageScene::OnClickBtnSoulTip() {
    engine::Log::Info("使用或者跳转购买魂提示道具");
    const engine::Ref<UIPageScene> self(this);
    AskToUse(commonLoading.Get(), UserInfo::tipCount, PropsType::SOULTIP,
             [self](CommonLoading* panel) {
                 // With no memory positions known there is nothing to show, so the player gets a
                 // message and keeps the prop.
                 if (MapDataUtils::netMapMemoryGridPoss.empty()) {
                     panel->ShowAsTipPanel(CommonLoadType::Panel, Line(TEXT_NO_MEMORY_HINT), "", "",
                                           nullptr, nullptr, true);
                     return;
                 }
                 if (!self) return;
                 // The stars must be lit before the request goes. A refusal given at once hides
                 // them, and lighting them afterwards would leave the hint on while the prop was
                 // returned.
                 self->ShowADTip();
                 --UserInfo::tipCount;
                 self->ShowBtnSoulTip();
                 panel->Hide();
                 NetworkController::GetInstance()->Common_UseItem("tip", 1, nullptr, [self] {
                     // Refused: the stars go out and the prop is given back.
                     engine::Log::Warning("the server refused the soul-tip prop; it is given back");
                     ++UserInfo::tipCount;
                     if (!self) return;
                     // The stars are hidden, not destroyed, and isMemoryStarMade stays true, so
                     // the next use lights the same ones again.
                     for (const auto& star : self->imageMemoryStar)
                         UIUtils::SetShown(star, false);
                     self->ShowBtnSoulTip();
                 });
             });
}

void UIPageScene::ShowADTip() {
    // Counts each call, including one that finds no map data and shows nothing.
    ++adTipShows;
    if (!levelView.GetMapData()) return;
    if (isMemoryStarMade) {
        // Every star is lit again here, including those HideADTip had put out.
        for (const auto& star : imageMemoryStar)
            UIUtils::SetShown(star, true);
        return;
    }
    isMemoryStarMade = true;
    const std::span<const engine::Vector2> cells =
        MapDataUtils::GetMemoryGirdByMapID(GetCurMapID());
    // The smaller number wins: 4 cells with a memoryCount of 3 make 3 stars. A negative count is
    // raised to 0 before the cast, since as a size_t it would turn into a huge number.
    const size_t count = std::min(
        cells.size(), static_cast<size_t>(std::max(0, levelView.GetMapData()->memoryCount)));
    Player* player = GameController::GetCurPlayer();
    // The stars share the player's parent when there is a player, and otherwise go under the
    // parent for layer -20.
    engine::Transform* parent = player ? UIUtils::GetParent(player->GetGameObject()->GetTransform())
                                       : GetParentTransform(-20);
    for (size_t i = 0; i < count; ++i) {
        engine::Image* image = UIUtils::CreatImage();
        engine::GameObject* object = image->GetGameObject();
        object->SetName("shine_memory_01");
        image->SetSprite(
            AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, "shine_memory_01"));
        image->SetRaycastTarget(false);
        UIUtils::SetNativeSize(image);
        if (parent) {
            UIUtils::SetParent(object->GetTransform(), parent, false);
            UIUtils::SetSiblingIndex(object->GetTransform(), 0);
        }
        const engine::Vector3 at =
            MathUtil::GetScreenPosByGirdPos(engine::Mathf::TruncToInt(std::round(cells[i].x)),
                                            engine::Mathf::TruncToInt(std::round(cells[i].y)));
        UIUtils::SetPosition(object->GetRectTransform(), at.x, at.y);
        if (FrameAnimation* animation = FrameAnimation::OfPagePicture(image))
            animation->PlayLoopAnimation();
        imageMemoryStar.emplace_back(image);
    }
}

void UIPageScene::HideADTip(engine::Vector2 girdPos) {
    if (!isMemoryStarMade) return;
    // Each visible star's position is turned back into a cell and compared in whole numbers, so a
    // girdPos of (4.7, 2.1) matches cell (4, 2). The first match ends the search: two stars in one
    // cell go out one call at a time.
    for (const auto& star : imageMemoryStar) {
        if (!star || !star->GetGameObject()->ActiveSelf()) continue;
        const engine::Vector3 cell = MathUtil::GetGirdByUIPos(
            UIUtils::GetPosition(star->GetGameObject()->GetRectTransform()));
        if (engine::Mathf::TruncToInt(cell.x) != engine::Mathf::TruncToInt(girdPos.x) ||
            engine::Mathf::TruncToInt(cell.y) != engine::Mathf::TruncToInt(girdPos.y))
            continue;
        star->GetGameObject()->SetActive(false);
        return;
    }
}

}  // namespace twofold
