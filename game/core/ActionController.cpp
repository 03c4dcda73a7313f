#include "game/core/ActionController.h"

#include "game/content/ButtonType.h"
#include "game/content/EventHub.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/objects/Eagle.h"
#include "game/objects/Portal.h"
#include "game/objects/Switch.h"
#include "game/player/CheckPoint.h"
#include "game/player/Player.h"
#include "game/player/PlayerStatePush.h"
#include "game/story/Home.h"
#include "game/story/HomeData.h"
#include "game/story/HomeDoor.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIUtils.h"

namespace twofold {

Switch* ActionController::GetCurSwitch() const {
    return curSwitch.Get();
}

HomeDoor* ActionController::GetHomeDoor() const {
    return homeDoor.Get();
}

HomeData* ActionController::GetHomeData() const {
    return homeData.Get();
}

void ActionController::SetButton(bool isEnable) {
    EventHub::Raise(HudButtonDimmed{ButtonType::Button_Action, !isEnable});
}

void ActionController::SetCurSwitch(Switch* switchAbility) {
    curSwitch.Set(switchAbility);
    actionType = switchAbility ? ActionType::SWITCH : ActionType::None;
    SetButton(switchAbility != nullptr);
}

void ActionController::SetCurCheckPoint(CheckPoint* checkPoint) {
    _checkPoint.Set(checkPoint);
    actionType = checkPoint ? ActionType::CHECKPOINT : ActionType::None;
    SetButton(checkPoint != nullptr);
}

void ActionController::SetPortal(Portal* portalAbility) {
    portal.Set(portalAbility);
    actionType = portalAbility ? ActionType::PORTAL : ActionType::None;
    SetButton(portalAbility && portalAbility->IsCanTransfer() &&
              !ActorManager::GetInstance()->IsRemainInsideObject());
}

// Leaving the eagle, the home, the data pad or the door keeps the kind: only the button goes.
void ActionController::SetEagle(Eagle* eagleAbility) {
    eagle.Set(eagleAbility);
    if (eagleAbility) actionType = ActionType::EAGLE;
    SetButton(eagleAbility != nullptr);
}

void ActionController::SetHome(Home* homeAbility) {
    home.Set(homeAbility);
    if (homeAbility) actionType = ActionType::HOME;
    SetButton(homeAbility != nullptr);
}

void ActionController::SetHomeData(HomeData* homeDataAbility) {
    homeData.Set(homeDataAbility);
    if (homeDataAbility) actionType = ActionType::HOMEDATA;
    SetButton(homeDataAbility != nullptr);
}

void ActionController::SetHomeDoor(HomeDoor* homeDoorAbility) {
    homeDoor.Set(homeDoorAbility);
    if (homeDoorAbility) actionType = ActionType::HOMEDOOR;
    SetButton(homeDoorAbility != nullptr);
}

bool ActionController::IsCanDoAction() const {
    const Switch* s = curSwitch.Get();
    if (s && !s->GetIsLocked()) return true;
    return portal.Get() || eagle.Get() || home.Get() || homeData.Get() || homeDoor.Get();
}

void ActionController::DoAction() {
    if (TutorialController::IsInTutorialNow(TutorialType::Home_SecondJump)) {
        TutorialController::GetInstance()->SetIsFinishedFirstHomeTutorial(true);
    }
    switch (actionType) {
        case ActionType::SWITCH:
            DoActionSwitch();
            break;
        case ActionType::PORTAL: {
            // During the second put-memory step the portal waits for the memory point.
            if (RunMode::isPlayNetworkMap || GameSetting::IS_OPEN_EDITOR ||
                !TutorialController::IsInTutorialNow(TutorialType::PutMemory_2) ||
                !GameDataController::GetInstance()->IsCanPutMemoryPoint())
                DoPortalAction();
            break;
        }
        case ActionType::EAGLE:
            DoEagleAction();
            break;
        case ActionType::HOME:
            DoHomeAction();
            break;
        case ActionType::HOMEDOOR:
            DoHomeDoorAction();
            break;
        case ActionType::HOMEDATA:
            DoHomeDataAction();
            break;
        case ActionType::CHECKPOINT:
            DoCheckPointAction();
            break;
        case ActionType::None:
            break;
    }
}

void ActionController::DoActionSwitch() {
    Switch* s = curSwitch.Get();
    if (!s || s->GetIsLocked()) return;
    Player* player = GameController::GetCurPlayer();
    if (!player || player->IsInState(PlayerStatePush::GetInstance())) return;

    Actor* switchActor = s->GetActor();
    engine::Vector2 target = UIUtils::GetPosition(switchActor->GetRectTransform());
    const TutorialController* tutorial = TutorialController::GetInstance();
    const bool isNogravityStep4 =
        MapDataUtils::IsCanDoNogravityTutorial() && tutorial && tutorial->GetIndexOfTutorial() == 4;
    // The player stops just left of the switch, except at that tutorial step.
    if (!isNogravityStep4) target.x -= 20.0f * MathUtil::GetScreenRatio();

    const float playerX = UIUtils::GetPosition(player->GetRectTransform()).x;
    player->TrySwitch(switchActor->IsExistAbility(AbilityType::TVSWITCH), !s->IsOn(), target,
                      target.x < playerX);
}

void ActionController::DoPortalAction() {
    if (Portal* p = portal.Get()) p->Transfer();
}

void ActionController::DoEagleAction() {
    if (Eagle* e = eagle.Get()) e->DoAction();
}

void ActionController::DoHomeAction() {
    if (Home* h = home.Get()) h->DoAction();
}

void ActionController::DoHomeDataAction() {
    if (HomeData* h = homeData.Get()) h->DoAction();
}

void ActionController::DoHomeDoorAction() {
    if (HomeDoor* h = homeDoor.Get()) h->DoAction();
}

void ActionController::DoCheckPointAction() {
    if (CheckPoint* c = _checkPoint.Get()) c->DoAction();
}

}  // namespace twofold
