/*
 * Keeps the run's counts and flags and decides whether a memory point may be put down now. Each
 * count is stored before LevelDataChanged is raised through EventHub, so a handler that reads the
 * controller back gets the new value. Level start and restart share the same clearing calls, and
 * neither touches the time of the last point.
 */
#include "game/content/GameDataController.h"

#include "engine/core/Time.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/ShownLevel.h"
#include "game/content/TutorialState.h"

namespace twofold {

void GameDataController::OnGameStateEnterStart() {
    ClearMemoryPointCount();
    SetCollectCount(0);
    isShowedDetail = {};
    ClearSaveScene();
}

void GameDataController::OnGameStateEnterRestart() {
    ClearMemoryPointCount();
    SetCollectCount(0);
    ClearSaveScene();
    EventHub::Raise(ReadSceneCooldownSet{CD_READSCENE});
}

void GameDataController::ClearMemoryPointCount() {
    countMemoryPoint = 0;
    RefreshData();
}

void GameDataController::AddMemoryPointCount() {
    ++countMemoryPoint;
    timePutMemory = engine::Time::RealtimeSinceStartup();
    RefreshData();
}

bool GameDataController::IsCanPutMemoryPoint() const {
    const TutorialState* tutorial = TutorialState::Current();
    if (tutorial && tutorial->isForbidPutMomory) return false;
    const ShownLevel* view = ShownLevel::Current();
    // With no level shown the allowance is 0, so even a count of 0 is refused.
    const int allowance = view ? view->GetCurMapMemoryCount() : 0;
    if (countMemoryPoint >= allowance || isInside) return false;
    // A point put at 10.0 s blocks the next until 11.0 s, even if a restart at 10.4 s cleared the
    // count.
    return engine::Time::RealtimeSinceStartup() - timePutMemory >= CD_MEMORYPOINT;
}

void GameDataController::SetCollectCount(int count) {
    colletCount = count;
    RefreshData();
}

void GameDataController::SetShowedDetail(int detailType) {
    if (detailType < 0 || detailType >= DETAIL_TYPE_COUNT) return;
    isShowedDetail[static_cast<size_t>(detailType)] = true;
}

bool GameDataController::GetIsShowedDetail(int detailType) const {
    // Tested before the cast, since a negative value would become a huge index.
    if (detailType < 0 || detailType >= DETAIL_TYPE_COUNT) return false;
    return isShowedDetail[static_cast<size_t>(detailType)];
}

int GameDataController::GetCurMapID() const {
    const ShownLevel* view = ShownLevel::Current();
    return view ? view->GetCurMapID() : 1;
}

void GameDataController::RefreshData() {
    EventHub::Raise(LevelDataChanged{});
}

}  // namespace twofold
