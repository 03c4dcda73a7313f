#include "game/flow/GameControllerStatePlaying.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/core/ActorManager.h"
#include "game/core/TimeHelper.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/ui/UIRoot.h"

namespace twofold {

namespace {

constexpr engine::Vector2 SKIN_CELL{9.0f, 4.0f};
constexpr std::array<int, 3> SKINS_OF_CELL{2, 3, 5};

bool IsCell(engine::Vector2 cell, float x, float y) {
    return engine::Vector2::Approximately(cell, engine::Vector2{x, y});
}

// Tip over the player on the first level's inside cells; -1 hides it.
int FirstLevelTip(engine::Vector2 cell) {
    const float x = cell.x;
    const float y = cell.y;
    if (11 < x && x < 16 && y < 7) return 4;
    if ((13 < x && x < 17 && 8 < y && y < 13) || IsCell(cell, 17, 11)) return 3;
    if (IsCell(cell, 17, 7) || IsCell(cell, 17, 8) || IsCell(cell, 16, 7)) return 2;
    if ((17 < x && x < 21 && y < 7) || IsCell(cell, 21, 5)) return 1;
    return -1;
}

bool IsPhoneEditorActive() {
    UIRoot* root = UIRoot::GetInstance();
    const UIPageEditorPhone* editor = root ? root->GetPage<UIPageEditorPhone>() : nullptr;
    return editor && editor->GetGameObject()->ActiveInHierarchy();
}

}  // namespace

void GameControllerStatePlaying::OnEnter(GameController*) {
    GameDataController* data = GameDataController::GetInstance();
    if (data->GetIsReadScene()) {
        data->ReadAllAtBlackScreen(false);
        data->SetIsReadScene(false);
        if (InputController* input = InputController::GetInstance())
            input->SetIsIngoreAllInput(false);
    }
    ActorManager::GetInstance()->OnGameStateEnterPlaying();
    EventHub::Raise(LevelPlayingEvent{});
}

void GameControllerStatePlaying::Tick(GameController* owner) {
    UIPageScene* page = GameController::GetUIPageScene();
    if (!page) return;
    const int mapID = page->GetCurMapID();
    Player* player = owner->GetPlayer();

    if (GameData::curLevel <= 0 && mapID == 1 && !IsPhoneEditorActive()) {
        const int tip = GameController::IsInside() && player ? FirstLevelTip(player->gridPos) : -1;
        if (tip < 0)
            page->HideTextTip(0);
        else
            page->ShowTextTip(tip);
    }

    if (!GameData::isTempPlayer && MapDataUtils::IsToDLCMap6(mapID) && player &&
        IsCell(player->gridPos, SKIN_CELL.x, SKIN_CELL.y)) {
        player->TryReborn();
        const int index = engine::Random::Shared().Range(0, static_cast<int>(SKINS_OF_CELL.size()));
        GameData::ChangeSkin(SKINS_OF_CELL[static_cast<size_t>(index)], true);
    }

    const float dt = TimeHelper::GetDeltaTime();
    if (MapDataUtils::IsNetworkMap(mapID) || RunMode::isPlayingFromEditor) {
        if (!GameDataController::isSuccessed) page->OnPlayingTimeChange(dt);
    } else if (MapDataUtils::IsMainLevel(mapID)) {
        page->OnIdleTimeChange(dt);
    }
}

void GameControllerStatePlaying::FixedTick(GameController*) {}

void GameControllerStatePlaying::OnExit(GameController*) {}

}  // namespace twofold
