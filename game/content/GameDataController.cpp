#include "game/content/GameDataController.h"

#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/story/TutorialController.h"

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
    EventHub::Raise(ReadSceneCooldownSet{MathUtil::CD_READSCENE});
}

void GameDataController::ClearMemoryPointCount() {
    countMemoryPoint = 0;
    RefreshData();
}

void GameDataController::AddMemoryPointCount() {
    ++countMemoryPoint;
    timePutMemory = TimeHelper::GetCurTime();
    RefreshData();
}

bool GameDataController::IsCanPutMemoryPoint() const {
    const TutorialController* tutorial = TutorialController::GetInstance();
    if (tutorial && tutorial->IsForbidPutMemory()) return false;
    const LevelView* view = LevelView::Current();
    const int allowance = view ? view->GetCurMapMemoryCount() : 0;
    if (countMemoryPoint >= allowance || isInside) return false;
    return TimeHelper::GetCurTime() - timePutMemory >= MathUtil::CD_MEMORYPOINT;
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
    if (detailType < 0 || detailType >= DETAIL_TYPE_COUNT) return false;
    return isShowedDetail[static_cast<size_t>(detailType)];
}

int GameDataController::GetCurMapID() const {
    const LevelView* view = LevelView::Current();
    return view ? view->GetCurMapID() : 1;
}

void GameDataController::RefreshData() {
    EventHub::Raise(LevelDataChanged{});
}

}  // namespace twofold
