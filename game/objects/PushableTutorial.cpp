// The pushing tutorials: the steps a box moves on by the cell it reaches, and the arrows, locks
// and events of the early story's pushing levels.
#include <utility>
#include <vector>

#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/MapDataUtils.h"
#include "game/content/TutorialState.h"
#include "game/core/Actor.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/objects/Pushable.h"

namespace twofold {

namespace {

constexpr float LASER_DETAIL_DELAY = 1.0f;  // s
const engine::Vector2 LEFT{-1.0f, 0.0f};
const engine::Vector2 RIGHT{1.0f, 0.0f};
const engine::Vector2 DOWN{0.0f, -1.0f};

engine::Vector2 CentreOf(int col, int row) {
    return MathUtil::GetScreenPosByGirdPos(col, row).XY();
}

// The first `count` of three arrows, after hiding the old ones.
void ShowArrows(int count, const std::vector<engine::Vector2>& pos,
                const std::vector<engine::Vector2>& dirs) {
    EventHub::Raise(TutorialArrowsHidden{});
    // count has to lie between 0 and 3, because it indexes these three flags without a check.
    std::vector<bool> isShow(3, false);
    for (int i = 0; i < count; ++i)
        isShow[static_cast<size_t>(i)] = true;
    std::vector<engine::Vector2> allPos = pos;
    std::vector<engine::Vector2> allDirs = dirs;
    // The event carries three entries whatever the count, so short lists are filled up with their
    // first one and neither list may be empty. With count 2 and positions A and B it sends the
    // flags true, true, false and the positions A, B, A.
    allPos.resize(3, pos.front());
    allDirs.resize(3, dirs.front());
    EventHub::Raise(TutorialArrowsShown{std::move(isShow), std::move(allPos), std::move(allDirs)});
}

// Every lock released, then one on the cell.
void LockOnly(engine::Vector2 cell) {
    EventHub::Raise(TutorialLocksReleased{});
    // Only the first flag is set, so the two repeated cells are mere filling.
    EventHub::Raise(TutorialLocksShown{{true, false, false}, {cell, cell, cell}});
}

void ShowLaserDetailLater() {
    EventHub::Raise(MechanicPageDue{MechanicPage::Laser, LASER_DETAIL_DELAY});
}

bool IsCell(int col, int row, int wantedCol, int wantedRow) {
    return col == wantedCol && row == wantedRow;
}

}  // namespace

// Keeps no memory of cells already reached: the ability steps are held back by indexOfTutorial,
// while the cell events further down are raised again on each call that finds the box in the cell.
void Pushable::CheckTutorial() {
    const TutorialState* tutorial = TutorialState::Current();
    if (!tutorial || !selfActor || !selfActor->GetImage()) return;
    const engine::Vector3 cell = MathUtil::GetGirdByImage(selfActor->GetImage());
    const int c = engine::Mathf::TruncToInt(cell.x);
    const int r = engine::Mathf::TruncToInt(cell.y);
    const bool isFlag = selfActor->IsExistAbility(AbilityType::FLAG);
    // The arrows, locks and events below belong to a shown level.
    const bool isLevelShown = LevelView::Current() != nullptr;

    const auto step = [](int to, AbilityTutorial next) {
        EventHub::Raise(AbilityTutorialStepped{next, to});
    };
    const bool isBoomMap = MapDataUtils::IsCanDoBoomTutorial();
    // The boom steps stand from the highest index down. Should the event move the index at once,
    // the tests still to come look for lower values, so one call makes at most one step: a box at
    // index 4 and row 3 goes to 5 now and to 6 on a later call.
    if (isBoomMap && tutorial->indexOfTutorial == 6 && c >= 22 && isFlag)
        step(7, AbilityTutorial::Boom);
    if (isBoomMap && tutorial->indexOfTutorial == 5 && r <= 3 && !isFlag)
        step(6, AbilityTutorial::Boom);
    if (isBoomMap && tutorial->indexOfTutorial == 4 && r <= 8 && !isFlag)
        step(5, AbilityTutorial::Boom);
    if (isBoomMap && tutorial->indexOfTutorial == 1 && c >= 14 && r <= 4 && isFlag)
        step(2, AbilityTutorial::Boom);
    // This hides the arrows without moving the index.
    if (MapDataUtils::IsCanDoBubbleTutorial() && tutorial->indexOfTutorial == 6 && c >= 19)
        EventHub::Raise(TutorialArrowsHidden{});
    const bool isNogravityMap = MapDataUtils::IsCanDoNogravityTutorial();
    // Both nogravity steps wait for column 21 and differ by the flag: index 1 needs a box with
    // FLAG, index 2 one without it.
    if (isNogravityMap && tutorial->indexOfTutorial == 2 && c >= 21 && !isFlag)
        step(3, AbilityTutorial::Nogravity);
    if (isNogravityMap && tutorial->indexOfTutorial == 1 && c >= 21 && isFlag)
        step(2, AbilityTutorial::Nogravity);

    // The ability steps above have run by now, with or without a shown level.
    if (!isLevelShown) return;
    if (TutorialState::IsInTutorialNow(TutorialType::EnterTheDoor)) {
        if (IsCell(c, r, 15, 7)) {
            ShowArrows(1, {CentreOf(16, 8)}, {LEFT});
            EventHub::Raise(AnalyticsEvent{"Tutorial28"});
        } else if (IsCell(c, r, 12, 4)) {
            ShowArrows(2, {CentreOf(13, 7), CentreOf(15, 8)}, {RIGHT, DOWN});
            ShowLaserDetailLater();
            // Locks take plain cell numbers, whereas arrows take the screen positions that
            // CentreOf works out.
            LockOnly({17.0f, 8.0f});
            EventHub::Raise(AnalyticsEvent{"Tutorial26"});
        }
    } else if (TutorialState::IsInTutorialNow(TutorialType::PutMemory_2)) {
        if (c >= 18) EventHub::Raise(TutorialArrowsHidden{});
    } else if (TutorialState::IsInTutorialNow(TutorialType::GetPiece)) {
        if (IsCell(c, r, 12, 9)) {
            ShowArrows(1, {CentreOf(15, 5)}, {DOWN});
            EventHub::Raise(AnalyticsEvent{"Tutorial49"});
        } else if (IsCell(c, r, 14, 7)) {
            EventHub::Raise(RestartDialogShown{});
        } else if (IsCell(c, r, 15, 7)) {
            ShowArrows(1, {CentreOf(10, 9)}, {RIGHT});
            LockOnly({15.0f, 7.0f});
            EventHub::Raise(AnalyticsEvent{"Tutorial50"});
        }
    }
}

}  // namespace twofold
