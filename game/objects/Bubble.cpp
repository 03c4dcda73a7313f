/*
 * Runs a reusable bubble that flies at a velocity set per world until it touches something solid
 * or its lifetime ends. Birth shows a hidden bubble, starts the hide timer and plays the birth
 * animation, after which Fly loops; a hit goes through OnOverlapEnter to Brust, whose animation
 * ends by hiding the object, which makes it available again. The flags isCanMove, isBrusted and
 * isShowingBrust carry the phase between these calls, so the order in which they change matters.
 * Outside, a player who is not rising bounces off it; inside, contact rewinds or hurts the player.
 */
#include "game/objects/Bubble.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/content/EventHub.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/PlayerBody.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Collision.h"
#include "game/objects/Gravity.h"
#include "game/objects/Health.h"
#include "game/objects/Portal.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// Names the lifetime timer, so SetAvailable can cancel the one it started before.
constexpr const char* HIDE_CALL = "HideBubble";

bool IsAnyPortalTransfering() {
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::PORTAL)) {
        if (!ActorManager::IsLive(entry)) continue;
        const Portal* portal = entry->GetAbility<Portal>(AbilityType::PORTAL);
        if (portal && portal->IsTransfering()) return true;
    }
    return false;
}

}  // namespace

void Bubble::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    if (auto* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION)) {
        collision->SetColliderSizeX(SENSOR_SIZE);
        collision->SetColliderSizeY(SENSOR_SIZE);
        collision->SetTrigger(true);
    }
    if (auto* gravity = actor->EnsureAbility<Gravity>(AbilityType::GRAVITY)) {
        gravity->UseGravity(false);
        // The body is fully frozen because Tick moves the bubble by setting its position; physics
        // serves just to report overlaps.
        gravity->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ALL);
    }
    actor->AddAbility(AbilityType::FRAMEANIMATION);
    SetImageName();
}

void Bubble::SetImageName() {
    if (selfActor && selfActor->GetGameObject()) selfActor->GetGameObject()->SetName(bubbleName);
}

void Bubble::Tick() {
    Ability::Tick();
    if (!isCanMove || !selfActor || !selfActor->GetRectTransform()) return;
    // Chosen anew on each tick, so a world change turns the flight at once. The vector is a
    // velocity in px per second: (0, 200) over 0.02 s moves the bubble 4 px up.
    const engine::Vector2 dir = IsInside() ? moveDirInside : moveDirOutside;
    engine::RectTransform* rect = selfActor->GetRectTransform();
    UIUtils::SetPosition(rect, UIUtils::GetPosition(rect) + dir * TimeHelper::GetDeltaTime());
}

bool Bubble::IsPlayerCollider(const engine::Collider2D* other) const {
    return other && IsPlayer(other->GetGameObject());
}

void Bubble::OnOverlapEnter(engine::Collider2D* other) {
    Ability::OnOverlapEnter(other);
    // Triggers are ignored, and bubbles are triggers themselves, so two of them pass through each
    // other.
    if (!other || other->IsTrigger() || isBrusted) return;
    const engine::GameObject* gun = bubbleGunActor ? bubbleGunActor->GetGameObject() : nullptr;
    // The bubble is born at its gun and would otherwise burst on it straight away.
    if (gun && other->GetGameObject() == gun) return;
    // Has to come before Brust, which clears isCanMove and sets isShowingBrust; IsBrustPlayer
    // reads both and would then refuse.
    if (IsBrustPlayer(other->GetGameObject())) BrustPlayer();
    Brust();
}

void Bubble::OnOverlapStay(engine::Collider2D* other) {
    Ability::OnOverlapStay(other);
    // A player contact that lasts while the bubble is unburst bursts it too, but without the
    // bounce or harm of OnOverlapEnter.
    if (!isBrusted && IsPlayerCollider(other)) Brust();
}

void Bubble::OnGameStateEnterStart() {
    Ability::OnGameStateEnterStart();
    if (isCanMove && selfActor && selfActor->IsShowingGameObject()) Brust();
}

void Bubble::OnGameStateEnterRestart() {
    Ability::OnGameStateEnterRestart();
    SetAvailable(true);
}

void Bubble::OnChangeToInsideWorld() {
    Ability::OnChangeToInsideWorld();
    // Swaps to the new world's animation. A bubble still in its birth animation goes straight to
    // flying.
    if (isCanMove) Fly();
}

void Bubble::OnChangeToOutsideWorld() {
    Ability::OnChangeToOutsideWorld();
    if (isCanMove) Fly();
}

// Needs an ability already added to an actor, since selfActor is used unchecked here.
void Bubble::Birth(engine::Vector2 birthPos, Actor* gunActor) {
    SetAvailable(false);
    isBrusted = false;
    PlayAnimation(IsInside() ? bubbleBirthNameInside : bubbleBirthNameOutside, true, false, false);
    isCanMove = true;
    if (auto* animation = selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->OnStop([this] {
            // If the bubble has burst or been hidden in the meantime, isCanMove is false and the
            // flight animation must not start.
            if (isCanMove) Fly();
        });
    if (engine::RectTransform* rect = selfActor->GetRectTransform())
        UIUtils::SetPosition(rect, birthPos);
    bubbleGunActor = gunActor;
}

void Bubble::Fly() {
    PlayAnimation(IsInside() ? bubbleFlyNameInside : bubbleFlyNameOutside, true, true, false);
    isCanMove = true;
}

void Bubble::Brust() {
    isBrusted = true;
    PlayAnimation(IsInside() ? bubbleBrustNameInside : bubbleBrustNameOutside, true, false, true);
    isCanMove = false;
    // Set after PlayAnimation, which clears this flag on each start.
    isShowingBrust = true;
    EventHub::Raise(BubbleBrusted{});
}

void Bubble::PlayAnimation(const std::string& name, bool isAvailable, bool isLoop,
                           bool isFinishedHide) {
    auto* animation =
        selfActor ? selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION) : nullptr;
    if (!animation) return;
    isShowingBrust = false;
    animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), name, isAvailable, isLoop,
                             isFinishedHide);
}

void Bubble::SetAvailable(bool isAvailable) {
    if (!selfActor) return;
    // Without this, a reused bubble would be hidden by the timer of its previous life: with a
    // lifeTime of 5 s, one that burst at 2 s and was born again at 3 s would vanish 2 s later.
    selfActor->CancelInvoke(HIDE_CALL);
    if (isAvailable) {
        isCanMove = false;
        selfActor->HideGameObject();
        return;
    }
    selfActor->ShowGameObject();
    // The routine is the actor's own, so the raw owner is safe inside it.
    selfActor->Invoke(HIDE_CALL, lifeTime, [this] { SetAvailable(true); });
}

bool Bubble::IsAvailable() const {
    const engine::GameObject* object = selfActor ? selfActor->GetGameObject() : nullptr;
    // Being inactive is what marks a bubble as free; a missing object counts as free too.
    return !object || !object->ActiveSelf();
}

void Bubble::Destroy() {
    if (selfActor && selfActor->GetGameObject()) engine::Destroy(selfActor->GetGameObject());
}

// More than a test: in the inside world it deals the harm itself and returns false, so no bounce
// follows. True means the caller should bounce the player.
bool Bubble::IsBrustPlayer(engine::GameObject* object) {
    PlayerBody* player = PlayerBody::Current();
    if (!player || !object || object != player->GetGameObject() || !isCanMove) return false;
    if (GameController::IsInside()) {
        EventHub::Raise(AnalyticsEvent{"Dead"});
        // A player in the middle of a portal transfer is neither rewound nor hurt.
        if (IsAnyPortalTransfering()) return false;
        GameDataController* data = GameDataController::GetInstance();
        // A saved scene is restored in place of losing health; the loss of one point is the
        // fallback.
        if (data->IsExisSaveScene()) {
            data->ReadScene(true, false);
        } else if (Health* health = player->GetAbility<Health>(AbilityType::HEALTH)) {
            health->DoDelta(-1);
        }
        return false;
    }
    if (isShowingBrust) return false;
    // With a vertical speed of -3 or 0 the player bounces; at 2, still rising, the bubble just
    // bursts.
    return player->GetVelocity().y <= 0.0f;
}

void Bubble::BrustPlayer() {
    if (IsAnyPortalTransfering()) return;
    PlayerBody* player = PlayerBody::Current();
    if (!player) return;
    player->TryJump();
    // Follows TryJump so that this speed replaces the jump's own. It is brustTimesJump times a
    // jump speed worked out from gravity and the fixed time step, so the bounce follows changes to
    // either.
    player->SetVelocityY(brustTimesJump *
                         MathUtil::GetDirJumpMax(engine::Physics2D::Get().GetGravity().y,
                                                 TimeHelper::GetFixedDeltaTime())
                             .y);
}

}  // namespace twofold
