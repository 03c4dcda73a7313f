/*
 * Drives a gun that fires on a clock of scaled time. While it is on, Tick restarts the shot
 * animation once the interval has passed and releases a bubble when the birth frame shows. The
 * restart clears isShooted and the release sets it, which ties one bubble to one run of the
 * animation. Bubbles come from a pool of actors that are reused once hidden, and a new one is made
 * when none is free. The splash is refreshed at the end of the same tick, whether the gun is on or
 * off, so it follows what the animation shows.
 */
#include "game/objects/BubbleGun.h"

#include "engine/core/GameObject.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/content/TutorialState.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/look/SoundType.h"
#include "game/objects/Bubble.h"
#include "game/objects/Collision.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// The gun's place in its layer container. While the editor's selection move carries it, the gun
// hangs under the move handle (no numbered layer container), which stands in the container at
// its own scale.
engine::Vector2 PlaceInLayer(Actor* gun) {
    const engine::RectTransform* rect = gun->GetRectTransform();
    if (!rect) return MathUtil::GetScreenPosByGirdPos(0, 0).XY();
    engine::Vector2 pos = rect->GetAnchoredPosition();
    if (RunMode::isRealseSelectMove) return pos;
    const engine::GameObject* parent = gun->GetGameObject()->GetParent();
    int32_t number = 0;
    const engine::RectTransform* handle = parent ? parent->GetRectTransform() : nullptr;
    // A parent whose name parses as a number is a layer container, so the position already is in
    // layer space. Under a handle at (100, 50) with scale 2, a gun at (10, 5) comes out at (120,
    // 60).
    if (!handle || engine::NumberFormat::ParseInt(parent->GetName(), number)) return pos;
    const engine::Vector3 scale = handle->GetLocalScale();
    return handle->GetAnchoredPosition() + engine::Vector2{pos.x * scale.x, pos.y * scale.y};
}

// The bubble tutorial's box stands in this cell.
constexpr int TUTORIAL_BOX_COL = 18;
constexpr int TUTORIAL_BOX_ROW = 4;

bool IsAtTutorialBox() {
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::PUSHABLEHIDEINSIDE)) {
        if (!ActorManager::IsLive(entry)) continue;
        const engine::Vector3 cell = MathUtil::GetGirdByImage(entry->GetImage());
        // Any such box will do, not only the first in the list.
        if (engine::Mathf::TruncToInt(cell.x) == TUTORIAL_BOX_COL &&
            engine::Mathf::TruncToInt(cell.y) == TUTORIAL_BOX_ROW)
            return true;
    }
    return false;
}

// Runs on each unpaused tick while the gun is on and keeps no record of having raised the event,
// so the event repeats until the tutorial index leaves 1 or no box stands in the cell.
void CheckBubbleTutorial() {
    if (!MapDataUtils::IsCanDoBubbleTutorial() || !IsAtTutorialBox()) return;
    const TutorialState* tutorial = TutorialState::Current();
    if (!tutorial || tutorial->indexOfTutorial != 1) return;
    EventHub::Raise(MechanicPageDue{MechanicPage::BubbleOutside});
}

}  // namespace

void BubbleGun::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    actor->EnsureAbility<Collision>(AbilityType::COLLISION);
    actor->AddAbility(AbilityType::TRIGGER);
    actor->AddAbility(AbilityType::FRAMEANIMATION);
}

FrameAnimation* BubbleGun::GetAnimation() const {
    return selfActor ? selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION) : nullptr;
}

float BubbleGun::GetIntervel() const {
    return IsInside() ? intervelInside : intervel;
}

void BubbleGun::Tick() {
    Ability::Tick();
    // A paused game leaves timePassed, the shot and the splash as they are.
    if (TimeHelper::IsTimeScale(0.0f)) return;
    timePassed += TimeHelper::GetDeltaTime();
    if (isOn) {
        CheckBubbleTutorial();
        // The interval is read anew here, so a change of world acts on a wait already running: 1 s
        // after a shot outside (2.67 s), going inside (0.3 s) starts the next shot at once.
        if (GetIntervel() <= timePassed - preShootTime) PlayShootAnimation();
        const FrameAnimation* animation = GetAnimation();
        // The birth frame can stay up for several ticks; isShooted keeps the later ones from
        // releasing a second bubble.
        if (animation && animation->IsPlaying() && animation->GetCurSpriteIndex() == BIRTH_FRAME &&
            !isShooted) {
            ShootOneBubble();
            isShooted = true;
        }
    }
    CheckBubbleWater();
}

void BubbleGun::OnDestroyed() {
    ClearBubbles();
    Ability::OnDestroyed();
}

void BubbleGun::TurnOn() {
    isOn = true;
    PlayShootAnimation();
}

void BubbleGun::TurnOff() {
    isOn = false;
    StopShootAnimation();
}

// Starts the wait for the next shot as well as the animation, so calling it during a shot begins
// that shot again. The clock restarts even when there is no animation to play.
void BubbleGun::PlayShootAnimation() {
    FrameAnimation* animation = GetAnimation();
    preShootTime = timePassed;
    isShooted = false;
    if (!animation) return;
    animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), turnOnAnimationName, true,
                             false, false);
    // Inside, 0.9 s of animation must fit into 0.3 s, which gives a factor of 3; outside, 0.9 is
    // below 2.67 and the factor is left as it is.
    if (ShootAnimationTotalTime > GetIntervel())
        speedFactor = ShootAnimationTotalTime / GetIntervel();
    animation->SetScale(speedFactor);
}

void BubbleGun::StopShootAnimation() {
    if (FrameAnimation* animation = GetAnimation()) animation->StopAnimation();
    SetSprite(idleSpriteName);
}

void BubbleGun::ShootOneBubble() {
    if (!selfActor) return;
    Bubble* bubble = GetAvailableBubble();
    if (!bubble) {
        bubble = CreatBubble();
        if (!bubble) return;
        AddBubble(bubble);
    }
    // Going to cell numbers and back snaps the birth to the centre of the cell, wherever in it the
    // gun stands.
    const engine::Vector3 cell = MathUtil::GetGirdByUIPos(PlaceInLayer(selfActor));
    const engine::Vector3 centre = MathUtil::GetScreenPosByGirdPos(
        engine::Mathf::TruncToInt(cell.x), engine::Mathf::TruncToInt(cell.y));
    bubble->Birth(centre.XY(), selfActor);
    if (!IsInside()) AudioController::GetInstance()->Play(SoundType::bubble_outside);
}

// Bursting or timing out hides a bubble, and that alone returns it to the pool. With a 5 s life
// and a shot each 0.3 s inside, a gun firing into open space needs about 17 bubbles before the
// first is free again.
Bubble* BubbleGun::GetAvailableBubble() const {
    for (const engine::Ref<Actor>& entry : bubbles) {
        if (!entry) continue;
        auto* bubble = entry->GetAbility<Bubble>(AbilityType::BUBBLE);
        if (bubble && bubble->IsAvailable()) return bubble;
    }
    return nullptr;
}

// Does not put the bubble into the pool; the caller does that with AddBubble, without which
// ClearBubbles would not reach it.
Bubble* BubbleGun::CreatBubble() {
    if (!selfActor) return nullptr;
    engine::Image* image = UIUtils::CreatImage();
    if (!image) return nullptr;
    const int layer = selfActor->GetLayer() - 1;
    const LevelView* view = LevelView::Current();
    engine::Transform* parent = view ? view->GetParentTransform(layer) : nullptr;
    // Without a level view or a container for that layer, the bubble shares the gun's parent.
    if (!parent) parent = selfActor->GetTransform()->GetParent();
    MathUtil::SetInParent(parent, image->GetGameObject()->GetTransform(), layer, false);
    Actor* actor = image->GetGameObject()->AddComponent<Actor>();
    actor->SetLayer(layer);
    actor->AddAbility(AbilityType::BUBBLE);
    return actor->GetAbility<Bubble>(AbilityType::BUBBLE);
}

void BubbleGun::AddBubble(Bubble* bubble) {
    if (bubble && bubble->GetActor()) bubbles.emplace_back(bubble->GetActor());
}

void BubbleGun::ClearBubbles() {
    for (const engine::Ref<Actor>& entry : bubbles) {
        if (!entry) continue;
        if (auto* bubble = entry->GetAbility<Bubble>(AbilityType::BUBBLE)) bubble->Destroy();
    }
    bubbles.clear();
}

void BubbleGun::CheckBubbleWater() {
    if (!selfActor || !selfActor->GetRectTransform()) return;
    Actor* water = actorBubbleWater.Get();
    if (!water) {
        engine::Image* image = UIUtils::CreatImage();
        if (!image) return;
        engine::Transform* gun = selfActor->GetTransform();
        image->GetGameObject()->GetTransform()->SetParent(gun->GetParent(), false);
        // The index counts within the parent, so the parent is set first. Taking the gun's own
        // index puts the splash just before the gun among the siblings.
        image->GetGameObject()->GetTransform()->SetSiblingIndex(gun->GetSiblingIndex());
        // The pivot is the bottom centre, so a still of any height stands on the cell's bottom
        // edge, 54 px below the gun's centre.
        image->GetGameObject()->GetRectTransform()->SetPivot({0.5f, 0.0f});
        water = image->GetGameObject()->AddComponent<Actor>();
        actorBubbleWater = water;
    }
    UIUtils::SetPosition(
        water->GetRectTransform(),
        UIUtils::GetPosition(selfActor->GetRectTransform()) - engine::Vector2{0.0f, SPLASH_DROP});
    const FrameAnimation* animation = GetAnimation();
    if (!animation || !animation->IsPlaying()) {
        water->HideGameObject();
        water->SetSprite(AtlasTpye::SCENE, bubbleName[0]);
        return;
    }
    const int index = animation->GetCurSpriteIndex();
    if (index < BIRTH_FRAME || index > LAST_SPLASH_FRAME) {
        water->HideGameObject();
        return;
    }
    water->ShowGameObject();
    // Frames 4 to 8 map to entries 0 to 4. The range check above keeps the index within the five
    // names, so the two frame constants and the array must change together.
    water->SetSprite(AtlasTpye::SCENE, bubbleName[static_cast<size_t>(index - BIRTH_FRAME)]);
}

}  // namespace twofold
