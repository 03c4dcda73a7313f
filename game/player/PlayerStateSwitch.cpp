/*
 * Walks the player to a switch, works it once and hands over to Idle when the clip ends. OnEnter
 * saves the scene, blocks game input and starts the walk; Tick moves the player until IsArrived,
 * then calls WorkTheLever, which starts the clip, toggles the switch and moves on a tutorial that
 * waits for it. The target, its side and the flag that the lever was worked live on the player,
 * while the switch is asked of ActionController at each use.
 */
#include "game/player/PlayerStateSwitch.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/content/EventHub.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/MapDataUtils.h"
#include "game/content/TutorialState.h"
#include "game/core/ActionController.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/flow/GameController.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Conveyor.h"
#include "game/objects/Switch.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr int ANIMATION_WALK = 2;
constexpr int ANIMATION_LEVER = 14;
constexpr int ANIMATION_TV = 15;
// Closer than this to the target counts as arrived from either side.
constexpr float ARRIVE_DISTANCE = 10.0f;  // px
constexpr float TV_DETAIL_DELAY = 2.2f;   // s
// The no-gravity tutorial's input block gives up when no jet cube settles within this.
constexpr float NOGRAVITY_BLOCK_LIMIT = 10.0f;  // s, scaled
const engine::Vector2 RIGHT{1.0f, 0.0f};
const engine::Vector2 LEFT{-1.0f, 0.0f};

void SetIsIngoreGameInput(bool value) {
    if (InputController* input = InputController::GetInstance()) input->SetIsIngoreGameInput(value);
}

Switch* CurSwitch() {
    return ActionController::IsInstanceNull() ? nullptr
                                              : ActionController::GetInstance()->GetCurSwitch();
}

bool IsOnConveyor() {
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::CONVEYOR)) {
        if (!ActorManager::IsLive(entry)) continue;
        const Conveyor* conveyor = entry->GetAbility<Conveyor>(AbilityType::CONVEYOR);
        if (conveyor && conveyor->IsPlayerOn()) return true;
    }
    return false;
}

bool IsArrived(Player* selfActor) {
    const float x = UIUtils::GetPosition(selfActor->GetRectTransform()).x;
    const float target = selfActor->GetTargetPos().x;
    // Passing the target counts, so a long frame step cannot carry the player beyond it for good.
    // With the switch at the left and a target of 400, x 398 has passed it and x 405 is within 10
    // px, while x 415 walks on.
    const bool isReached = selfActor->GetIsSwitchAtLeft() ? target >= x : target <= x;
    return isReached || IsOnConveyor() || std::fabs(x - target) < ARRIVE_DISTANCE;
}

// The tutorials that wait for a lever, in their order.
void CheckTutorials() {
    const TutorialState* tutorial = TutorialState::Current();
    if (!tutorial) return;
    if (MapDataUtils::IsCanDoBoomTutorial()) {
        // One pull moves the tutorial on by one step at most: at index 8 the loop raises step 9
        // and stops. Counting down with the break keeps an index changed by the event from
        // matching again.
        for (const int from : {9, 8, 6, 3}) {
            if (tutorial->indexOfTutorial != from) continue;
            EventHub::Raise(AbilityTutorialStepped{AbilityTutorial::Boom, from + 1});
            break;
        }
    }
    if (MapDataUtils::IsCanDoNogravityTutorial()) {
        if (tutorial->indexOfTutorial == 4) {
            if (InputController* input = InputController::GetInstance())
                input->SetIsIngoreAllInput(true);
            EventHub::Raise(NogravityInputBlocked{NOGRAVITY_BLOCK_LIMIT});
        } else if (tutorial->indexOfTutorial == 5) {
            EventHub::Raise(AbilityTutorialStepped{AbilityTutorial::Nogravity, 6});
        }
    }
    if (MapDataUtils::IsCanDoTVTutorial() && tutorial->indexOfTutorial == 2) {
        EventHub::Raise(LevelDialogHidden{true});
        EventHub::Raise(MechanicPageDue{MechanicPage::Tv, TV_DETAIL_DELAY});
    }
}

// Faces right, plays the lever animation once and toggles the current switch.
void WorkTheLever(Player* selfActor) {
    selfActor->SetForward(RIGHT);
    selfActor->PlayAnimation(PlayerHelper::GetPlayerSpriteName(
                                 selfActor->GetIsTVSwitch() ? ANIMATION_TV : ANIMATION_LEVER),
                             false);
    if (!selfActor->GetIsOpenSwitch()) {
        if (FrameAnimation* animation = selfActor->GetFrameAnimation())
            animation->PlayReverse(false);
    }
    selfActor->SetVelocity({0.0f, 0.0f});
    // Tick comes here in each frame after arrival until this flag is set; without it the switch
    // would flip in every frame.
    selfActor->SetIsPlaySwitchAnimation(true);
    if (Switch* current = CurSwitch()) {
        // The switch's own state decides the toggle, while the player's GetIsOpenSwitch decided
        // only which way the clip runs.
        if (current->IsOn())
            current->TurnOff(false);
        else
            current->TurnOn(false);
    }
    CheckTutorials();
}

}  // namespace

void PlayerStateSwitch::OnEnter(Player* selfActor) {
    // The snapshot comes before the walk and the toggle, so it holds the switch as it was.
    if (Switch* current = CurSwitch())
        GameDataController::GetInstance()->SaveScene(
            current->GetActor()->GetGameObject()->GetName());
    SetIsIngoreGameInput(true);
    selfActor->PlayAnimation(PlayerHelper::GetPlayerSpriteName(ANIMATION_WALK), true);
    const float x = UIUtils::GetPosition(selfActor->GetRectTransform()).x;
    selfActor->SetForward(selfActor->GetTargetPos().x > x ? RIGHT : LEFT);
    // The flag may still be set from the previous pull, and then the lever would not be worked
    // this time.
    selfActor->SetIsPlaySwitchAnimation(false);
    PlayerHelper::RestartIdleCountdown();
}

void PlayerStateSwitch::Tick(Player* selfActor) {
    if (!IsArrived(selfActor))
        selfActor->MoveHorizontal();
    else if (!selfActor->GetIsPlaySwitchAnimation())
        WorkTheLever(selfActor);
    // Checked after the work above so that the clip just started counts. The walk clip loops and
    // keeps the state alive until then; without a frame animation the state asks for Idle in its
    // first frame.
    const FrameAnimation* animation = selfActor->GetFrameAnimation();
    if (!animation || !animation->IsPlaying()) selfActor->TryIdle();
}

void PlayerStateSwitch::FixedTick(Player*) {}

void PlayerStateSwitch::OnExit(Player*) {
    SetIsIngoreGameInput(false);
}

}  // namespace twofold
