/*
 * Puts a looping picture and a trigger box on the home actor, and turns the player's overlap with
 * that box into the home registered in ActionController. Entering registers this object and shows
 * the bubble; leaving registers null and hides it. DoAction opens the interior page, plays the
 * door sound and resets the camera. The controllers are looked up and null-checked at each use, so
 * a missing one only skips its own step.
 */
#include "game/story/Home.h"

#include "engine/physics/Collider2D.h"
#include "game/content/GameData.h"
#include "game/core/ActionController.h"
#include "game/core/Actor.h"
#include "game/core/StringHelper.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Collision.h"
#include "game/player/CameraConreoller.h"
#include "game/story/TutorialController.h"

namespace twofold {

namespace {

// With no level page this is false, so a missing page counts as being outside.
bool IsInHomeInside() {
    const UIPageScene* page = GameController::GetUIPageScene();
    return page && page->IsInHomeInside();
}

bool IsInFirstHomeTutorial() {
    const TutorialController* tutorial = TutorialController::GetInstance();
    return tutorial && tutorial->IsInFirstHomeTutorial();
}

}  // namespace

void Home::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    if (auto* animation = actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayLoopAnimation();
    Collision::EnsureBox(actor, colliderSizeX, colliderSizeY, colliderOffsetX, colliderOffsetY,
                         true);
}

void Home::OnOverlapEnter(engine::Collider2D* other) {
    Ability::OnOverlapEnter(other);
    if (!GameData::isFinishAllTutorial || !other || !IsPlayer(other->GetGameObject()) ||
        IsInHomeInside())
        return;
    if (ActionController* action = ActionController::GetInstance()) action->SetHome(this);
    RefreshEventBGPos();
}

void Home::OnOverlapExit(engine::Collider2D* other) {
    Ability::OnOverlapExit(other);
    // While the interior is open an exit changes nothing: the registered home and the bubble stay
    // as they were.
    if (IsInFirstHomeTutorial() || !other || !IsPlayer(other->GetGameObject()) || IsInHomeInside())
        return;
    if (ActionController* action = ActionController::GetInstance()) action->SetHome(nullptr);
    if (UIPageScene* page = GameController::GetUIPageScene()) page->HideEventBG();
}

void Home::RefreshEventBGPos() {
    ShowEventBGOver(selfActor, colliderOffsetX, colliderOffsetY, colliderSizeY,
                    StringHelper::Event_Home);
}

void Home::ShowEventBGOver(Actor* actor, float colliderOffsetX, float colliderOffsetY,
                           float colliderSizeY, const std::string& spriteName) {
    UIPageScene* page = GameController::GetUIPageScene();
    if (!page || !actor) return;
    // The offsets count at a quarter and the height at an eighth, which is half the height at that
    // same scale, so the bubble sits 15 above the collider's top edge. The default sizes give x =
    // -216 * 0.25 = -54 and y = -27 + 15 + 40.5 = 28.5.
    page->ShowEventBG(
        actor->GetRectTransform(),
        {colliderOffsetX * 0.25f, colliderOffsetY * 0.25f + 15.0f + colliderSizeY * 0.125f},
        spriteName);
}

void Home::DoAction() {
    if (UIPageScene* page = GameController::GetUIPageScene()) page->ShowHome();
    if (AudioController* audio = AudioController::GetInstance())
        audio->Play(SoundType::home_door_open);
    if (CameraConreoller* camera = CameraConreoller::GetInstance()) camera->ResetCameraPosAtHome();
}

}  // namespace twofold
