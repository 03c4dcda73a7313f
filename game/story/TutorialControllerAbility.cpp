// The ability tutorials' steps: each Try applies the step the index names, always in the same
// order (dialog, arrows, lock release, new locks, extras), and never moves the index itself.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/content/AbilityType.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/PlayerBody.h"
#include "game/flow/GameController.h"
#include "game/level_ui/DetailType.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Collision.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIRoot.h"

namespace twofold {

namespace {

const engine::Vector2 RIGHT{1.0f, 0.0f};
const engine::Vector2 UP{0.0f, 1.0f};
const engine::Vector2 LEFT{-1.0f, 0.0f};
const engine::Vector2 DOWN{0.0f, -1.0f};

// A step's dialog hidden at once instead of showing a line.
constexpr int HIDDEN = -1;
// The overlay keeps three arrow and three lock slots, five in the steps that need more.
constexpr size_t SLOTS = 3;

constexpr float INSIDE_ROCK_DETAIL_DELAY = 1.0f;  // s, scaled

// The no-gravity zone tile whose collider the tutorial opens at its start and closes at its end.
constexpr int ZONE_TILE_COL = 21;
constexpr int ZONE_TILE_ROW = 6;

// The no-gravity tutorial's watch: the cell that leads on to the zones, the zones' row, and the
// column past which the last dialog fades.
constexpr int WATCH_CELL_COL = 18;
constexpr int WATCH_CELL_ROW = 12;
constexpr int ZONE_ROW = 6;
constexpr int LAST_DIALOG_MAX_COL = 13;
constexpr int NOGRAVITY_LAST_STEP = 11;
constexpr int NOGRAVITY_END = 12;

struct Arrow {
    int col;
    int row;
    engine::Vector2 toward;
};

struct Cell {
    int col;
    int row;
};

UIPageScene* Page() {
    return GameController::GetUIPageScene();
}

// Operations 1 and 2: the line (or the dialog hidden at once), then the arrows given in the
// first slots and every other slot hidden.
void Show(TutorialController& tutorial, int line, std::initializer_list<Arrow> arrows) {
    const size_t slots = std::max(SLOTS, arrows.size());
    std::vector<bool> isShow(slots, false);
    std::vector<engine::Vector2> pos(slots);
    std::vector<engine::Vector2> toward(slots);
    size_t i = 0;
    for (const Arrow& arrow : arrows) {
        isShow[i] = true;
        pos[i] = MathUtil::GetScreenPosByGirdPos(arrow.col, arrow.row).XY();
        toward[i] = arrow.toward;
        ++i;
    }
    // Hidden slots repeat the first one, as the overlay records what it was given.
    for (; i < slots && arrows.size() > 0; ++i) {
        pos[i] = pos[0];
        toward[i] = toward[0];
    }
    const bool isShowDialog = line != HIDDEN;
    tutorial.DoTutorial(isShowDialog, isShowDialog ? GameString::GetString(line) : std::string(),
                        isShow, pos, toward);
}

// Operation 3.
void UnLockAll() {
    if (UIPageScene* page = Page()) page->ShowTutorialUnLockAll();
}

void UnLock(const std::vector<int>& markers) {
    if (UIPageScene* page = Page()) page->ShowTutorialUnLock(markers);
}

// Operation 4: markers on the cells, in slot order, holding what stands there now.
void Lock(std::initializer_list<Cell> cells) {
    UIPageScene* page = Page();
    if (!page || cells.size() == 0) return;
    const size_t slots = std::max(SLOTS, cells.size());
    std::vector<bool> isShow(slots, false);
    std::vector<engine::Vector2> pos(slots);
    size_t i = 0;
    for (const Cell& cell : cells) {
        isShow[i] = true;
        pos[i] = {static_cast<float>(cell.col), static_cast<float>(cell.row)};
        ++i;
    }
    for (; i < slots; ++i)
        pos[i] = pos[0];
    page->ShowTutorialLock(isShow, pos);
}

// The zone tile's collider: the first actor of the registry standing in its cell that carries
// NOGRAVITY; null without one.
Collision* ZoneTileCollision(AbilityType registry) {
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(registry)) {
        if (!ActorManager::IsLive(entry)) continue;
        Actor* actor = entry.Get();
        if (!actor->IsExistAbility(AbilityType::NOGRAVITY) ||
            MathUtil::GetGirdX(actor) != ZONE_TILE_COL ||
            MathUtil::GetGirdY(actor) != ZONE_TILE_ROW)
            continue;
        return actor->GetAbility<Collision>(AbilityType::COLLISION);
    }
    return nullptr;
}

UIPageDetail* DetailPage() {
    UIRoot* root = UIRoot::GetInstance();
    return root ? root->GetPage<UIPageDetail>() : nullptr;
}

}  // namespace

void TutorialController::TryBubbleTutorial() {
    // No editor-play test: in editor play the page ignores all but the lock releases.
    switch (state.indexOfTutorial) {
        case 1:
            Show(*this, 129, {{16, 6, RIGHT}, {18, 4, DOWN}});
            UnLockAll();
            Lock({{20, 11}, {22, 7}});
            break;
        case 2:
            // No release first: what steps 1 held stays held, and the box at (18,4) joins it.
            Show(*this, 130, {{16, 11, DOWN}});
            Lock({{18, 4}, {20, 11}, {22, 7}});
            break;
        case 3:
            Show(*this, 131, {});
            UnLock({1, 2});
            break;
        case 4:
            Show(*this, 42, {});
            break;
        case 5:
            Show(*this, 132, {});
            break;
        case 6:
            Show(*this, 133, {{17, 4, RIGHT}});
            UnLockAll();
            break;
        default:
            break;
    }
}

void TutorialController::TryBoomTutorial() {
    if (RunMode::isPlayingFromEditor) return;
    switch (state.indexOfTutorial) {
        case 1:
            Show(*this, 92, {{12, 6, RIGHT}, {14, 5, DOWN}});
            UnLockAll();
            Lock({{17, 6}, {15, 9}});
            break;
        case 2:
            Show(*this, 93, {{17, 7, DOWN}});
            UnLockAll();
            Lock({{14, 4}, {15, 9}});
            break;
        case 3:
            Show(*this, 134, {});
            break;
        case 4:
            Show(*this, 135, {{14, 9, RIGHT}, {20, 4, DOWN}});
            UnLockAll();
            Lock({{14, 4}, {17, 6}});
            break;
        case 5:
            Show(*this, 135, {{15, 4, RIGHT}, {20, 4, DOWN}});
            break;
        case 6:
            // Only the flag box at (14,4) goes free; the lock at (17,6) stays.
            Show(*this, 92, {{13, 4, RIGHT}, {22, 5, DOWN}});
            UnLock({0});
            break;
        case 7:
            Show(*this, 93, {{17, 7, DOWN}});
            UnLockAll();
            Lock({{22, 4}});
            break;
        case 8:
            Show(*this, 94, {});
            break;
        case 9:
            Show(*this, 95, {});
            break;
        case 10:
            Show(*this, 32, {});
            UnLockAll();
            Lock({{17, 6}});
            break;
        case 11:
            Show(*this, 136, {});
            UnLockAll();
            break;
        default:
            break;
    }
}

void TutorialController::TryDamageableOutsideTutorial() {
    if (RunMode::isPlayingFromEditor) return;
    switch (state.indexOfTutorial) {
        case 1:
            Show(*this, 93, {{13, 7, DOWN}});
            UnLockAll();
            Lock({{13, 4}});
            break;
        case 2:
            Show(*this, 134, {});
            break;
        case 3:
            Show(*this, 137, {});
            UnLockAll();
            break;
        default:
            break;
    }
}

void TutorialController::TryDamageableInsideTutorial() {
    if (RunMode::isPlayingFromEditor) return;
    switch (state.indexOfTutorial) {
        case 1:
            // The dialog and arrows stay as they are; the page comes a moment into play. The page
            // owns the call, so it cannot outlive the page; a restart's step 1 replaces it.
            if (UIPageDetail* detail = DetailPage()) {
                detail->CancelInvoke("ShowDamageableInsideDetail");
                detail->Invoke("ShowDamageableInsideDetail", INSIDE_ROCK_DETAIL_DELAY,
                               [detail] { detail->ShowDamageableInsideDetail(); });
            }
            break;
        case 2:
            Show(*this, 138, {});
            break;
        default:
            break;
    }
}

void TutorialController::TryNogravityTutorial() {
    if (RunMode::isPlayingFromEditor) return;
    switch (state.indexOfTutorial) {
        case 1:
            Show(*this, 92, {{17, 4, RIGHT}, {21, 5, DOWN}});
            UnLockAll();
            Lock({{18, 7}, {22, 6}});
            if (Collision* tile = ZoneTileCollision(AbilityType::COLLISION)) tile->SetTrigger(true);
            break;
        case 2:
            Show(*this, HIDDEN, {{17, 7, RIGHT}, {21, 8, DOWN}});
            UnLockAll();
            Lock({{21, 4}, {22, 6}});
            break;
        case 3:
            Show(*this, 139,
                 {{18, 9, UP}, {20, 10, RIGHT}, {23, 10, DOWN}, {23, 8, DOWN}, {23, 6, LEFT}});
            UnLockAll();
            Lock({{21, 4}});
            break;
        case 4:
            Show(*this, 134, {});
            break;
        case 5:
            Show(*this, 94, {});
            UnLockAll();
            Lock({{21, 4}, {21, 6}});
            break;
        case 6:
            Show(*this, 140, {{18, 12, DOWN}});
            break;
        case 7:
            Show(*this, 141, {{19, 7, DOWN}, {20, 7, DOWN}});
            break;
        case 8:
            // Only the marker on the zone tile's cell goes.
            Show(*this, 142, {});
            UnLock({1});
            break;
        case 9:
            Show(*this, 93, {{22, 7, DOWN}});
            break;
        case 10:
            Show(*this, 143, {{21, 9, DOWN}, {22, 8, LEFT}, {23, 7, UP}});
            break;
        case 11:
            Show(*this, 144, {{20, 7, LEFT}});
            UnLockAll();
            Lock({{21, 6}});
            if (Collision* tile = ZoneTileCollision(AbilityType::NOGRAVITY))
                tile->SetTrigger(false);
            break;
        default:
            break;
    }
}

void TutorialController::TryTVTutorial() {
    if (RunMode::isPlayingFromEditor) return;
    switch (state.indexOfTutorial) {
        case 1:
            Show(*this, 145, {{13, 7, DOWN}});
            UnLockAll();
            Lock({{13, 4}, {14, 4}, {14, 6}, {15, 10}, {17, 8}});
            break;
        case 2:
            Show(*this, 134, {});
            break;
        case 3:
            Show(*this, 146, {});
            UnLockAll();
            break;
        default:
            break;
    }
}

void TutorialController::TickAbilityTutorials() {
    if (!MapDataUtils::IsCanDoNogravityTutorial()) return;
    PlayerBody* player = PlayerBody::Current();
    if (!player) return;
    const int col = MathUtil::GetGirdX(player);
    const int row = MathUtil::GetGirdY(player);
    // From the last step down, each against the index as it stands, so a frame moves one step.
    if (state.indexOfTutorial == NOGRAVITY_LAST_STEP && col <= LAST_DIALOG_MAX_COL) {
        if (UIPageScene* page = Page()) page->HideDialog(true);
        state.indexOfTutorial = NOGRAVITY_END;
    }
    if (state.indexOfTutorial == 7 && row == ZONE_ROW &&
        ActorManager::GetInstance()->IsPlayerInNoGravity()) {
        if (UIPageDetail* detail = DetailPage()) detail->ShowDetail({DetailType::nongravity});
    }
    if (state.indexOfTutorial == 6 && col == WATCH_CELL_COL && row == WATCH_CELL_ROW) {
        state.indexOfTutorial = 7;
        TryNogravityTutorial();
    }
}

}  // namespace twofold
