/*
 * Marks the spot where story scene 3 stops its scripted run. The first player overlap during
 * Stroy_3 opens the picture board and sets a flag on StroyController, which OnUpdateStroy3 polls.
 * PlayHideAnimation starts the disappearance: a tween lifts the picture while Tick fades it.
 */
#include "game/story/HomeFindYourSelf.h"

#include <algorithm>
#include <memory>

#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Collision.h"
#include "game/objects/HideAtInside.h"
#include "game/story/StroyController.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {
constexpr float HIDE_RISE = 100.0f;      // px
constexpr float HIDE_RISE_TIME = 1.0f;   // s
// Counted in frames while the rise is timed in seconds: a picture at alpha 1 takes about 50 frames
// to reach 0.
constexpr float HIDE_FADE_STEP = 0.02f;  // alpha a frame
}  // namespace

void HomeFindYourSelf::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    if (auto* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION))
        collision->SetTrigger(true);
    // Seen in the inside world only.
    if (auto* hide = actor->GetAbility<HideAtInside>(AbilityType::HIDEATINSIDE))
        hide->SetReverse(true);
    else
        actor->AddAbility(std::make_unique<HideAtInside>(true));
    // Looked up again because the ability may have been added just above; it runs after the
    // reverse setting so that the first visibility check already uses it.
    if (auto* hide = actor->GetAbility<HideAtInside>(AbilityType::HIDEATINSIDE)) hide->CheckShow();
    isShowedCG = false;
}

void HomeFindYourSelf::OnOverlapEnter(engine::Collider2D* other) {
    Ability::OnOverlapEnter(other);
    if (!TutorialController::IsInTutorialNow(TutorialType::Stroy_3) || !other ||
        !IsPlayer(other->GetGameObject()) || isShowedCG)
        return;
    // Set before the board opens, so a further entry stops at the guard above.
    isShowedCG = true;
    if (UIPageScene* page = GameController::GetUIPageScene()) page->ShowCG(true);
    // OnUpdateStroy3 reads this to end the run to the right and to allow the scene to finish.
    StroyController::GetInstance()->isEnterFindYourSelf = true;
    if (selfActor)
        if (auto* collision = selfActor->GetAbility<Collision>(AbilityType::COLLISION))
            collision->DisableCollider();
}

void HomeFindYourSelf::Tick() {
    if (!isPlayDisappearAnimation || !selfActor) return;
    if (engine::Image* image = selfActor->GetImage())
        UIUtils::SetAlpha(image, std::max(0.0f, UIUtils::GetAlpha(image) - HIDE_FADE_STEP));
}

void HomeFindYourSelf::PlayHideAnimation() {
    engine::RectTransform* rect = selfActor ? selfActor->GetRectTransform() : nullptr;
    if (rect)
        engine::Tweens::AnchorPosY(rect, UIUtils::GetPosition(rect).y + HIDE_RISE, HIDE_RISE_TIME);
    // Tick does nothing until this is set, and it stays set, so the alpha is then held at 0.
    isPlayDisappearAnimation = true;
}

}  // namespace twofold
