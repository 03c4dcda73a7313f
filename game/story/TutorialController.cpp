#include "game/story/TutorialController.h"

#include <iterator>

#include "engine/core/GameObject.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/core/PersistentInstance.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageScene.h"
#include "game/ui/UIRoot.h"

namespace twofold {

namespace {

constexpr float READ_SCENE_DETAIL_DELAY = 1.0f;  // s

using Gate = bool (*)();
using TryStep = void (TutorialController::*)();
struct AbilityTutorial {
    Gate isCanDo;
    TryStep tryTutorial;
};

// At most one starts per entry: the first sets the step index away from 0.
void TryAbilityTutorials(TutorialController* tutorial, const AbilityTutorial* first,
                         const AbilityTutorial* last) {
    for (const AbilityTutorial* t = first; t != last; ++t) {
        if (t->isCanDo() && tutorial->GetIndexOfTutorial() == 0) {
            tutorial->SetIndexOfTutorial(1);
            (tutorial->*(t->tryTutorial))();
        }
    }
}

}  // namespace

engine::Ref<TutorialController> TutorialController::instance;

void TutorialController::OnCreate() {
    BaseBehaviour::OnCreate();
    if (ClaimPersistentInstance(instance, this)) TutorialState::SetCurrent(&state);
}

void TutorialController::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
    if (TutorialState::Current() == &state) TutorialState::SetCurrent(nullptr);
}

TutorialController::~TutorialController() {
    if (TutorialState::Current() == &state) TutorialState::SetCurrent(nullptr);
}

void TutorialController::ResetCurTutorialType() {
    state.curTutorialType = TutorialType::Null;
    isFinishedFirstHomeTutorial = false;
    isInvokedAfterAwake = false;
    state.isForbidPutMomory = false;
    state.isShowDialogAfterEnterEalge = false;
    state.isForbidPush = false;
}

bool TutorialController::IsInTutorialType(TutorialType type) const {
    return !GameSetting::IS_HIDE_ALL_TUTORIAL && state.curTutorialType == type;
}

void TutorialController::TryTutorial(TutorialType type) {
    if (!GameData::isPlayFromTutorial) {
        if (RunMode::isPlayingFromEditor || GameSetting::IS_HIDE_ALL_TUTORIAL ||
            GameData::isFinishAllTutorial || state.curTutorialType == type)
            return;
    }
    state.curTutorialType = type;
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
        if (state.curTutorialType == TutorialType::Stroy_2)
            TryTutorial(TutorialType::Stroy_3);
        else if (state.curTutorialType == TutorialType::Null)
            TryTutorial(TutorialType::Home_Move);
    }
    state.indexOfTutorial = 0;
}

void TutorialController::OnGameStateEnterPlaying() {
    if (IsInTutorialType(TutorialType::Home_SecondJump))
        TryTutorial(TutorialType::Stroy_1);
    else if (IsInTutorialType(TutorialType::Home_Eagle_2))
        TryTutorial(TutorialType::Stroy_4);

    static constexpr AbilityTutorial beforeReadScene[] = {
        {&MapDataUtils::IsCanDoBoomTutorial, &TutorialController::TryBoomTutorial},
        {&MapDataUtils::IsCanDoTVTutorial, &TutorialController::TryTVTutorial},
        {&MapDataUtils::IsCanDoBubbleTutorial, &TutorialController::TryBubbleTutorial},
        {&MapDataUtils::IsCanDoDamageableInsideTutorial,
         &TutorialController::TryDamageableInsideTutorial},
    };
    static constexpr AbilityTutorial afterReadScene[] = {
        {&MapDataUtils::IsCanDoDamageableOutsideTutorial,
         &TutorialController::TryDamageableOutsideTutorial},
        {&MapDataUtils::IsCanDoNogravityTutorial, &TutorialController::TryNogravityTutorial},
    };
    TryAbilityTutorials(this, std::begin(beforeReadScene), std::end(beforeReadScene));
    if (MapDataUtils::IsCanDoReadSceneTutorial()) {
        UIRoot* root = UIRoot::GetInstance();
        if (UIPageDetail* detail = root ? root->GetPage<UIPageDetail>() : nullptr) {
            // The call ends with the page, so the raw owner is safe inside it.
            detail->Invoke("ShowReadSceneDetail", READ_SCENE_DETAIL_DELAY,
                           [detail] { detail->ShowReadSceneDetail(); });
        }
    }
    TryAbilityTutorials(this, std::begin(afterReadScene), std::end(afterReadScene));
}

}  // namespace twofold
