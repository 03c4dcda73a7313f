/*
 * Runs the level while the player is in control. OnEnter finishes a rewind that the Restart state
 * left pending, then tells actors and listeners that play has begun. Tick works from the shown
 * level's map number and the player's grid cell, and reports tips and elapsed time as events. It
 * does nothing while no level view is shown.
 */
#include "game/flow/GameControllerStatePlaying.h"

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/core/PlayerBody.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"

namespace twofold {

namespace {

constexpr engine::Vector2 SKIN_CELL{9.0f, 4.0f};
constexpr std::array<int, 3> SKINS_OF_CELL{2, 3, 5};

// Approximate, since cells are held as floats and an exact comparison could miss.
bool IsCell(engine::Vector2 cell, float x, float y) {
    return engine::Vector2::Approximately(cell, engine::Vector2{x, y});
}

// Tip over the player on the first level's inside cells; -1 hides it.
int FirstLevelTip(engine::Vector2 cell) {
    // Rules are tried from top to bottom and bounds are strict, so x between 11 and 16 means cells
    // 12 to 15. Cell (14, 5) gives tip 4, (17, 11) gives 3 through its extra case, (18, 5) gives
    // 1, and (16, 5) matches nothing and gives -1.
    const float x = cell.x;
    const float y = cell.y;
    if (11 < x && x < 16 && y < 7) return 4;
    if ((13 < x && x < 17 && 8 < y && y < 13) || IsCell(cell, 17, 11)) return 3;
    if (IsCell(cell, 17, 7) || IsCell(cell, 17, 8) || IsCell(cell, 16, 7)) return 2;
    if ((17 < x && x < 21 && y < 7) || IsCell(cell, 21, 5)) return 1;
    return -1;
}

// The phone editor's page shows exactly while the phone editor is open.
bool IsPhoneEditorActive() {
    return RunMode::isOpenEditor && RunMode::isUseForPhoneEditor;
}

}  // namespace

void GameControllerStatePlaying::OnEnter(GameController*) {
    GameDataController* data = GameDataController::GetInstance();
    // A rewind is pending: Restart skipped its own reset for it. The flag is cleared after the
    // read, so that the next restart takes the normal path, and then input is accepted again.
    if (data->GetIsReadScene()) {
        data->ReadAllAtBlackScreen(false);
        data->SetIsReadScene(false);
        EventHub::Raise(InputIgnoreSet{true, false});
    }
    ActorManager::GetInstance()->OnGameStateEnterPlaying();
    EventHub::Raise(LevelPlayingEvent{});
}

void GameControllerStatePlaying::Tick(GameController* owner) {
    const LevelView* view = GameController::GetUIPageScene() ? LevelView::Current() : nullptr;
    if (!view) return;
    const int mapID = view->GetCurMapID();
    PlayerBody* player = owner->GetPlayerBody();

    if (GameData::curLevel <= 0 && mapID == 1 && !IsPhoneEditorActive()) {
        // Outside, or without a player, the tip is -1, so a tip shown inside is hidden on the
        // first frame after the switch.
        const int tip =
            GameController::IsInside() && player ? FirstLevelTip(player->GetGridPos()) : -1;
        if (tip < 0)
            EventHub::Raise(TextTipHidden{false});
        else
            EventHub::Raise(TextTipShown{tip});
    }

    // A temporary player does not trigger the skin cell.
    if (!GameData::isTempPlayer && MapDataUtils::IsToDLCMap6(mapID) && player &&
        IsCell(player->GetGridPos(), SKIN_CELL.x, SKIN_CELL.y)) {
        player->TryReborn();
        const int index = engine::Random::Shared().Range(0, static_cast<int>(SKINS_OF_CELL.size()));
        // The random number is an index into the table, not a skin: index 1 gives skin 3.
        GameData::ChangeSkin(SKINS_OF_CELL[static_cast<size_t>(index)], true);
    }

    const float dt = TimeHelper::GetDeltaTime();
    if (MapDataUtils::IsNetworkMap(mapID) || RunMode::isPlayingFromEditor) {
        // The success test sits inside this branch, so a finished community or editor level
        // reports no time at all instead of falling through to the idle clock.
        if (!GameDataController::isSuccessed) EventHub::Raise(PlayingTimePassed{dt});
    } else if (MapDataUtils::IsMainLevel(mapID)) {
        EventHub::Raise(IdleTimePassed{dt});
    }
}

void GameControllerStatePlaying::FixedTick(GameController*) {}

void GameControllerStatePlaying::OnExit(GameController*) {}

}  // namespace twofold
