#include "game/story/TutorialController.h"

#include "engine/core/GameObject.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/core/PersistentInstance.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"

namespace twofold {

engine::Ref<TutorialController> TutorialController::instance;

void TutorialController::OnCreate() {
    BaseBehaviour::OnCreate();
    ClaimPersistentInstance(instance, this);
}

void TutorialController::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

void TutorialController::ResetCurTutorialType() {
    curTutorialType = TutorialType::Null;
    isFinishedFirstHomeTutorial = false;
    isInvokedAfterAwake = false;
    isForbidPutMomory = false;
    isShowDialogAfterEnterEalge = false;
    isForbidPush = false;
}

bool TutorialController::IsInTutorialType(TutorialType type) const {
    return !GameSetting::IS_HIDE_ALL_TUTORIAL && curTutorialType == type;
}

void TutorialController::TryTutorial(TutorialType type) {
    if (!GameData::isPlayFromTutorial) {
        if (RunMode::isPlayingFromEditor || GameSetting::IS_HIDE_ALL_TUTORIAL ||
            GameData::isFinishAllTutorial || curTutorialType == type)
            return;
    }
    curTutorialType = type;
    int stroyIndex = -1;
    switch (type) {
        case TutorialType::Stroy_1:
            stroyIndex = 0;
            break;
        case TutorialType::Stroy_2:
            stroyIndex = 1;
            break;
        case TutorialType::Stroy_3:
            stroyIndex = 2;
            break;
        case TutorialType::Stroy_4:
            stroyIndex = 3;
            break;
        case TutorialType::Stroy_5:
            stroyIndex = 4;
            break;
        case TutorialType::Stroy_6:
            stroyIndex = 5;
            break;
        case TutorialType::Stroy_7:
            stroyIndex = 6;
            break;
        default:
            break;
    }
    if (stroyIndex >= 0) {
        if (GameController* controller = GameController::GetInstance())
            controller->TryStory(stroyIndex);
    }
}

void TutorialController::OnGameStateEnterStart() {
    UIPageScene* page = GameController::GetUIPageScene();
    if (page && page->GetCurMapID() == MapDataUtils::GetHomeMapID()) {
        if (curTutorialType == TutorialType::Stroy_2)
            TryTutorial(TutorialType::Stroy_3);
        else if (curTutorialType == TutorialType::Null)
            TryTutorial(TutorialType::Home_Move);
    }
    indexOfTutorial = 0;
}

}  // namespace twofold
