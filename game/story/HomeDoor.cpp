/*
 * Runs the way out of the home interior and the tutorial steps tied to it. Overlap registers the
 * door in ActionController and shows a bubble shared with HomeData; DoAction then closes the
 * interior, provided the player stands on the ground. Touching the door moves the chain from
 * Home_Move to Home_Door, and leaving through it moves Home_Door on to Home_Eagle, so the two
 * handlers depend on each other in that order.
 */
#include "game/story/HomeDoor.h"

#include "engine/physics/Collider2D.h"
#include "game/content/ButtonType.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/core/ActionController.h"
#include "game/core/Actor.h"
#include "game/core/PlayerBody.h"
#include "game/core/StringHelper.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/objects/Collision.h"
#include "game/story/Home.h"
#include "game/story/HomeData.h"
#include "game/story/TutorialController.h"

namespace twofold {

void HomeDoor::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    Collision::EnsureBox(actor, colliderSizeX, colliderSizeY, colliderOffsetX, colliderOffsetY,
                         true);
}

void HomeDoor::OnOverlapEnter(engine::Collider2D* other) {
    Ability::OnOverlapEnter(other);
    if (!other) return;
    if (IsPlayer(other->GetGameObject())) {
        if (ActionController* action = ActionController::GetInstance()) action->SetHomeDoor(this);
        RefreshEventBGPos();
    }
    // Whatever touches the door wakes the chain: the player, or a box pushed against it.
    if (TutorialController::IsInTutorialNow(TutorialType::Home_Move))
        if (TutorialController* tutorial = TutorialController::GetInstance())
            tutorial->TryTutorial(TutorialType::Home_Door);
}

void HomeDoor::OnOverlapExit(engine::Collider2D* other) {
    Ability::OnOverlapExit(other);
    if (!other || !IsPlayer(other->GetGameObject())) return;
    ActionController* action = ActionController::GetInstance();
    if (action) action->SetHomeDoor(nullptr);
    // The stand shares the bubble.
    if (action && action->GetHomeData()) return;
    if (UIPageScene* page = GameController::GetUIPageScene()) page->HideEventBG();
}

void HomeDoor::RefreshEventBGPos() {
    // Placed by the same formula as the outdoor home; the default sizes give x = -170 * 0.25 =
    // -42.5 and y = -35 + 15 + 22 = 2.
    Home::ShowEventBGOver(selfActor, colliderOffsetX, colliderOffsetY, colliderSizeY,
                          StringHelper::Event_HomeDoor);
}

void HomeDoor::DoAction() {
    PlayerBody* player = PlayerBody::Current();
    // The ground test applies only when a player body exists; without one the exit goes ahead.
    if (player && !player->IsGrounded()) return;
    UIPageScene* page = GameController::GetUIPageScene();
    // An action that arrives when the interior is already closed stops here, so neither the
    // tutorial step nor the sound repeats.
    if (!page || !page->IsInHomeInside()) return;
    page->HideHome();
    if (TutorialController::IsInTutorialNow(TutorialType::Home_Door)) {
        if (player) player->TryIdle();
        if (TutorialController* tutorial = TutorialController::GetInstance())
            tutorial->TryTutorial(TutorialType::Home_Eagle);
        EventHub::Raise(AnalyticsEvent{"Tutorial6"});
    } else if (TutorialController::IsInTutorialNow(TutorialType::Stroy_3)) {
        // Once outdoors, OnUpdateStroy3 moves the player itself, so the action button and
        // direction pad go away here; OnStroy3End shows them again.
        page->HideButton(ButtonType::Button_Action);
        page->HideMoveButton();
        EventHub::Raise(AnalyticsEvent{"Tutorial18"});
    }
    if (AudioController* audio = AudioController::GetInstance())
        audio->Play(SoundType::home_door_open);
}

}  // namespace twofold
