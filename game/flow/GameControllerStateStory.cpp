#include "game/flow/GameControllerStateStory.h"

#include <array>
#include <limits>

#include "game/content/GameDataController.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/story/StroyController.h"

namespace twofold {

namespace {

constexpr int ENTER_STROY_FRAME_WAIT = 2;

using StroyStep = void (StroyController::*)();
struct StroyScene {
    StroyStep onEnter;
    StroyStep onUpdate;
};

constexpr std::array<StroyScene, 7> STROY_SCENES{{
    {&StroyController::OnEnterStroy1, &StroyController::OnUpdateStroy1},
    {&StroyController::OnEnterStroy2, &StroyController::OnUpdateStroy2},
    {&StroyController::OnEnterStroy3, &StroyController::OnUpdateStroy3},
    {&StroyController::OnEnterStroy4, &StroyController::OnUpdateStroy4},
    {&StroyController::OnEnterStroy5, &StroyController::OnUpdateStroy5},
    {&StroyController::OnEnterStroy6, &StroyController::OnUpdateStroy6},
    {&StroyController::OnEnterStroy7, &StroyController::OnUpdateStroy7},
}};

// Null for an index that names no scene.
const StroyScene* SceneOf(int stroyIndex) {
    if (stroyIndex < 0 || stroyIndex >= static_cast<int>(STROY_SCENES.size())) return nullptr;
    return &STROY_SCENES[static_cast<std::size_t>(stroyIndex)];
}

void SetIgnoreAllInput(bool value) {
    if (InputController* input = InputController::GetInstance()) input->SetIsIngoreAllInput(value);
}

}  // namespace

void GameControllerStateStory::OnEnter(GameController*) {
    GameDataController::GetInstance()->SetIsEtneredStroy(ENTER_STROY_FRAME_WAIT);
    if (UIPageScene* page = GameController::GetUIPageScene()) page->HideAllButton();
}

void GameControllerStateStory::Tick(GameController* owner) {
    GameDataController* data = GameDataController::GetInstance();
    int wait = data->GetEnterStroyFrameWait();
    // The count keeps falling while the scene runs; stop short of overflowing.
    if (wait > std::numeric_limits<int>::min()) --wait;
    data->SetIsEtneredStroy(wait);
    if (wait > 0) return;

    const StroyScene* scene = SceneOf(data->GetStroyIndex());
    StroyController* stroy = StroyController::GetInstance();
    if (wait == 0) {
        if (UIPageScene* page = GameController::GetUIPageScene()) page->ShowMovieStyle();
        SetIgnoreAllInput(true);
        if (Player* player = owner->GetPlayer()) player->TryIdle();
        if (scene) (stroy->*(scene->onEnter))();
    }
    if (scene) (stroy->*(scene->onUpdate))();
}

void GameControllerStateStory::FixedTick(GameController*) {}

void GameControllerStateStory::OnExit(GameController*) {
    SetIgnoreAllInput(false);
    if (UIPageScene* page = GameController::GetUIPageScene()) page->HideMovieStyle(false);
}

}  // namespace twofold
