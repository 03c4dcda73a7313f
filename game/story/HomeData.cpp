/*
 * Gives the picture stand a trigger box centred on its actor and keeps ActionController told
 * whether the player is at it. Both overlap handlers pass through IsHearing, and the bubble is
 * shared with HomeDoor, so each side checks the other before hiding it. DoAction asks the interior
 * page for the gallery.
 */
#include "game/story/HomeData.h"

#include "engine/physics/Collider2D.h"
#include "game/core/ActionController.h"
#include "game/core/Actor.h"
#include "game/core/StringHelper.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Collision.h"
#include "game/story/HomeDoor.h"
#include "game/story/TutorialController.h"
#include "game/story/UIPageHomeInside.h"
#include "game/ui/UIRoot.h"

namespace twofold {

void HomeData::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    Collision::EnsureBox(actor, colliderSizeX, colliderSizeY, 0.0f, 0.0f, true);
}

// A missing tutorial controller does not block the stand; a null collider does.
bool HomeData::IsHearing(engine::Collider2D* other) const {
    const TutorialController* tutorial = TutorialController::GetInstance();
    if (tutorial && tutorial->IsInFirstHomeTutorial()) return false;
    if (TutorialController::IsInTutorialNow(TutorialType::Stroy_3)) return false;
    return other && IsPlayer(other->GetGameObject());
}

void HomeData::OnOverlapEnter(engine::Collider2D* other) {
    Ability::OnOverlapEnter(other);
    if (!IsHearing(other)) return;
    if (ActionController* action = ActionController::GetInstance()) action->SetHomeData(this);
    RefreshEventBGPos();
}

void HomeData::OnOverlapExit(engine::Collider2D* other) {
    Ability::OnOverlapExit(other);
    // The same test as on entry, so an exit during a blocked step touches neither the registration
    // nor the bubble.
    if (!IsHearing(other)) return;
    ActionController* action = ActionController::GetInstance();
    if (action) action->SetHomeData(nullptr);
    // The door shares the bubble.
    if (action && action->GetHomeDoor()) return;
    if (UIPageScene* page = GameController::GetUIPageScene()) page->HideEventBG();
}

void HomeData::RefreshEventBGPos() {
    UIPageScene* page = GameController::GetUIPageScene();
    if (!page || !selfActor) return;
    // Half the height at quarter scale plus 15: 120 * 0.125 + 15 puts the bubble 30 above the
    // actor's position.
    page->ShowEventBG(selfActor->GetRectTransform(), {0.0f, colliderSizeY * 0.125f + 15.0f},
                      StringHelper::Event_HomeData);
}

void HomeData::DoAction() {
    UIRoot* root = UIRoot::GetInstance();
    // With no UI root or no interior page the action does nothing.
    if (UIPageHomeInside* home = root ? root->GetPage<UIPageHomeInside>() : nullptr) home->ShowCG();
}

}  // namespace twofold
