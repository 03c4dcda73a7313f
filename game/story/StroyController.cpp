#include "game/story/StroyController.h"

#include "game/content/ButtonType.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/Player.h"

namespace twofold {

namespace {

// Where the question and surprise bubbles sit under the player's rectangle.
constexpr engine::Vector2 BUBBLE_OVER_PLAYER{0.0f, 35.0f};

}  // namespace

// ---- the record of calls ----

std::vector<std::string> StroyController::GetRecentCalls() const {
    return {recentCalls.begin(), recentCalls.end()};
}

void StroyController::Record(const char* name) {
    // Per-frame steps run for as long as a scene lasts; keep the record bounded.
    if (recentCalls.size() == RECENT_CALL_COUNT) recentCalls.pop_front();
    recentCalls.emplace_back(name);
}

// ---- parts the scenes share ----

Player* StroyController::ThePlayer() {
    GameController* controller = GameController::GetInstance();
    return controller ? controller->GetPlayer() : nullptr;
}

UIPageScene* StroyController::Page() {
    return GameController::GetUIPageScene();
}

void StroyController::ShowQuestionOverPlayer() {
    UIPageScene* page = Page();
    Player* player = ThePlayer();
    if (page && player) page->ShowEventBG_Qusetion(player->GetRectTransform(), BUBBLE_OVER_PLAYER);
}

void StroyController::ShowSurpriseOverPlayer() {
    UIPageScene* page = Page();
    Player* player = ThePlayer();
    if (page && player) page->ShowEventBG_Surprise(player->GetRectTransform(), BUBBLE_OVER_PLAYER);
}

void StroyController::TryPlaying() {
    if (GameController* controller = GameController::GetInstance()) controller->TryPlaying();
}

void StroyController::ShowActionAndPad() {
    UIPageScene* page = Page();
    if (!page) return;
    page->ShowButton(ButtonType::Button_Action);
    page->SetButtonDisable(ButtonType::Button_Action);
    page->ShowMoveButton();
}

float StroyController::DeltaTime() {
    return TimeHelper::GetDeltaTime();
}

void StroyController::UpdateTimeInStroy() {
    timeInStroy += DeltaTime();
}

// ---- scene 4: the first level, after the eagle brought the player ----

void StroyController::OnEnterStroy4() {
    Record("OnEnterStroy4");
}

void StroyController::OnUpdateStroy4() {
    Record("OnUpdateStroy4");
}

void StroyController::OnStroy4End() {
    Record("OnStroy4End");
}

// ---- scene 7: the first level, after the success object was picked up ----

void StroyController::OnEnterStroy7() {
    Record("OnEnterStroy7");
}

void StroyController::OnUpdateStroy7() {
    Record("OnUpdateStroy7");
}

void StroyController::OnStroy7End() {
    Record("OnStroy7End");
}

}  // namespace twofold
