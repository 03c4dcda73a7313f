/*
 * Remembers which interactable the player is at and turns a press of the action button into a call
 * on it. The setters fill one slot per kind and share a single actionType, so the kind set last
 * decides what a press does. DoAction picks a handler from actionType, and the handler reads its
 * own slot again, so an interactable that has gone by then makes the press do nothing. The
 * button's look is sent out as an event and is not consulted when a press arrives.
 */
#include "game/core/ActionController.h"

#include "game/content/ButtonType.h"
#include "game/content/EventHub.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/content/TutorialState.h"
#include "game/core/ActorManager.h"
#include "game/core/ElementHelper.h"
#include "game/core/MathUtil.h"
#include "game/core/PlayerBody.h"

namespace twofold {

void ActionController::SetButton(bool isEnable) {
    // The event carries the dimmed state, the opposite of the argument: enabling sends false.
    EventHub::Raise(HudButtonDimmed{ButtonType::Button_Action, !isEnable});
}

void ActionController::SetCurSwitch(Ability* switchAbility) {
    curSwitch.Set(switchAbility);
    // Clearing resets the kind whichever one was set last, so the order of a clear and another
    // setter matters: the later call decides.
    actionType = switchAbility ? ActionType::SWITCH : ActionType::None;
    SetButton(switchAbility != nullptr);
}

void ActionController::SetCurCheckPoint(Ability* checkPoint) {
    _checkPoint.Set(checkPoint);
    actionType = checkPoint ? ActionType::CHECKPOINT : ActionType::None;
    SetButton(checkPoint != nullptr);
}

void ActionController::SetPortal(Ability* portalAbility) {
    portal.Set(portalAbility);
    actionType = portalAbility ? ActionType::PORTAL : ActionType::None;
    // The null test comes first so that clearing never reaches IsCanTransfer. The look is worked
    // out once, at this call; a later change in the portal shows after the next SetPortal.
    SetButton(portalAbility && portalAbility->IsCanTransfer() &&
              !ActorManager::GetInstance()->IsRemainInsideObject());
}

// Leaving the eagle, the home, the data pad or the door keeps the kind: only the button goes.
void ActionController::SetEagle(Ability* eagleAbility) {
    eagle.Set(eagleAbility);
    // After a clear the kind stays EAGLE, and a press finds the slot empty and does nothing.
    if (eagleAbility) actionType = ActionType::EAGLE;
    SetButton(eagleAbility != nullptr);
}

void ActionController::SetHome(Ability* homeAbility) {
    home.Set(homeAbility);
    if (homeAbility) actionType = ActionType::HOME;
    SetButton(homeAbility != nullptr);
}

void ActionController::SetHomeData(Ability* homeDataAbility) {
    homeData.Set(homeDataAbility);
    if (homeDataAbility) actionType = ActionType::HOMEDATA;
    SetButton(homeDataAbility != nullptr);
}

void ActionController::SetHomeDoor(Ability* homeDoorAbility) {
    homeDoor.Set(homeDoorAbility);
    if (homeDoorAbility) actionType = ActionType::HOMEDOOR;
    SetButton(homeDoorAbility != nullptr);
}

bool ActionController::IsCanDoAction() const {
    // Reads the slots, not actionType. A locked switch does not end the test: a portal or home
    // held at the same time still gives true.
    const Ability* s = curSwitch.Get();
    if (s && !s->GetIsLocked()) return true;
    return portal.Get() || eagle.Get() || home.Get() || homeData.Get() || homeDoor.Get();
}

void ActionController::DoAction() {
    // Raised before the dispatch and whatever the kind is, so even a press with nothing current
    // ends this tutorial.
    if (TutorialState::IsInTutorialNow(TutorialType::Home_SecondJump))
        EventHub::Raise(FirstHomeTutorialFinished{});
    switch (actionType) {
        case ActionType::SWITCH:
            DoActionSwitch();
            break;
        // The press is held back when all four tests fail: no network map, editor closed, the
        // tutorial at that step, and a memory point still to be put. It is dropped, not kept for
        // later.
        case ActionType::PORTAL: {
            // During the second put-memory step the portal waits for the memory point.
            if (RunMode::isPlayNetworkMap || GameSetting::IS_OPEN_EDITOR ||
                !TutorialState::IsInTutorialNow(TutorialType::PutMemory_2) ||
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
    Ability* s = curSwitch.Get();
    if (!s || s->GetIsLocked()) return;
    PlayerBody* player = PlayerBody::Current();
    if (!player || player->IsInState(PlayerStateType::Push)) return;

    Actor* switchActor = s->GetActor();
    engine::Vector2 target = ElementHelper::GetPosition(switchActor->GetRectTransform());
    const TutorialState* tutorial = TutorialState::Current();
    // The tutorial pointer may be null, which counts as not being at step 4.
    const bool isNogravityStep4 =
        MapDataUtils::IsCanDoNogravityTutorial() && tutorial && tutorial->indexOfTutorial == 4;
    // The player stops just left of the switch, except at that tutorial step.
    if (!isNogravityStep4) target.x -= 20.0f * MathUtil::GetScreenRatio();

    // With a ratio of 1.5 and the switch at x 400, the target is 400 - 30 = 370. A player at 380
    // gets true as the last argument, because the target lies to the left even though the switch
    // is to the right.
    const float playerX = ElementHelper::GetPosition(player->GetRectTransform()).x;
    player->TrySwitch(switchActor->IsExistAbility(AbilityType::TVSWITCH), !s->IsOn(), target,
                      target.x < playerX);
}

void ActionController::DoPortalAction() {
    if (Ability* p = portal.Get()) p->Transfer();
}

void ActionController::DoEagleAction() {
    if (Ability* e = eagle.Get()) e->DoAction();
}

void ActionController::DoHomeAction() {
    if (Ability* h = home.Get()) h->DoAction();
}

void ActionController::DoHomeDataAction() {
    if (Ability* h = homeData.Get()) h->DoAction();
}

void ActionController::DoHomeDoorAction() {
    if (Ability* h = homeDoor.Get()) h->DoAction();
}

void ActionController::DoCheckPointAction() {
    if (Ability* c = _checkPoint.Get()) c->DoAction();
}

}  // namespace twofold
