// The box's body: companions, level-flow hooks, sizes, freezing, gravity, the ground probe, the
// end of a push and the light.
#include "engine/core/RectTransform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/content/GameSetting.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/PhysicsHelper.h"
#include "game/core/PlayerBody.h"
#include "game/flow/GameController.h"
#include "game/objects/Collision.h"
#include "game/objects/Gravity.h"
#include "game/objects/LightLine.h"
#include "game/objects/Pushable.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// Measured from the box's centre, half a cell reaches the cell's floor; the extra 30 px still
// finds ground under a box that hangs a little above it.
constexpr float GROUND_PROBE = MathUtil::GIRD_LENGTH / 2.0f + 30.0f;  // px
using Constraints = engine::RigidbodyConstraints2D;

}  // namespace

// ---- lifecycle ----

void Pushable::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    actor->AddAbilityOf<Collision>(AbilityType::COLLISION);
    actor->AddAbilityOf<Gravity>(AbilityType::GRAVITY);
    // Needs the Gravity added just above: SetFreezeX writes the constraints through it, and
    // without a body it would set nothing but the isFreezeingX flag.
    SetFreezeX(true);
    GameController* controller = GameController::GetInstance();
    // A box added while the level already plays gets its gravity here instead of waiting for
    // OnGameStateEnterStart.
    if (controller && controller->IsPlaying()) UseGravity(true);
    timePushing = 0.0f;
    isGrounded = true;
}

void Pushable::OnContactEnter(const engine::Collision2D& collision) {
    Ability::OnContactEnter(collision);
    PlayerBody* player = PlayerBody::Current();
    // Worked out anew at each contact, so a later contact with something other than the player
    // clears it. While it holds inside a zone, Tick pins the box to its cell's centre.
    isPushFromVertical = player && IsPlayer(collision.gameObject) && IsInNonGravity() &&
                         !MathUtil::IsSameGirdY(player, selfActor);
}

void Pushable::OnGameStateEnterIdle() {
    Ability::OnGameStateEnterIdle();
}

void Pushable::OnGameStateEnterStart() {
    Ability::OnGameStateEnterStart();
    UseGravity(true);
    SetFreezeX(true);
    timePushing = 0.0f;
    // The width call keeps the current height and the height call then restores that, so the order
    // leaves both at 108 px. The height call returns early when the box is not short.
    SetNormalColliderSizeX();
    SetNormalColliderSizeY();
    PlayLightAnimation();
}

void Pushable::OnGameStateEnterRestart() {
    Ability::OnGameStateEnterRestart();
    SetFreezeX(true);
    timePushing = 0.0f;
    SetNormalColliderSizeX();
    SetNormalColliderSizeY();
    isLockedByTV = false;
}

// ---- size ----

void Pushable::SetColliderSize(float width, float height) {
    Collision* collision =
        selfActor ? selfActor->GetAbility<Collision>(AbilityType::COLLISION) : nullptr;
    // Without a Collision nothing is resized, yet the callers still flip their isSmallSize flags.
    if (!collision) return;
    collision->SetColliderSizeX(width);
    collision->SetColliderSizeY(height);
}

void Pushable::SetSmallColliderSizeX() {
    // Both sizes are written together, so the height is taken from its own flag: a box already
    // short stays 88 px high and becomes 90 by 88, otherwise 90 by 108.
    SetColliderSize(collisionSmallX, isSmallSizeY ? collisionSmallY : collisionNormal);
    isSmallSizeX = true;
    UseGravity(true);
}

void Pushable::SetNormalColliderSizeX() {
    SetColliderSize(collisionNormal, isSmallSizeY ? collisionSmallY : collisionNormal);
    isSmallSizeX = false;
}

void Pushable::SetSmallColliderSizeY() {
    // IsBePushing calls this on each frame past the push threshold; the early return keeps those
    // repeats from writing size and gravity again.
    if (isSmallSizeY) return;
    SetColliderSize(isSmallSizeX ? collisionSmallX : collisionNormal, collisionSmallY);
    isSmallSizeY = true;
    UseGravity(false);
}

void Pushable::SetNormalColliderSizeY() {
    // IsBePushing calls this on frames without a push. Without the early return each such call
    // would turn gravity on, even for a full-height box floating in a zone.
    if (!isSmallSizeY) return;
    SetColliderSize(isSmallSizeX ? collisionSmallX : collisionNormal, collisionNormal);
    isSmallSizeY = false;
    UseGravity(true);
}

void Pushable::CheckNormalColliderSizeX() {
    const Gravity* gravity = GetGravity();
    if (gravity && gravity->IsVelocityZero()) SetNormalColliderSizeX();
}

// ---- body ----

Gravity* Pushable::GetGravity() const {
    return selfActor ? selfActor->GetAbility<Gravity>(AbilityType::GRAVITY) : nullptr;
}

void Pushable::UseGravity(bool useGravity) {
    if (Gravity* gravity = GetGravity()) gravity->UseGravity(useGravity);
}

void Pushable::SetVelocityXZero() {
    if (Gravity* gravity = GetGravity()) gravity->SetVelocityX(0.0f);
}

void Pushable::FixedPosX() {
    // The phone editor places boxes by hand between its test plays.
    if (GameSetting::IS_USE_FOR_PHONE_EDITOR && !RunMode::isPlayingFromEditor) return;
    if (Gravity* gravity = GetGravity()) gravity->FixedPosX();
}

bool Pushable::IsInNonGravity() const {
    if (!selfActor) return false;
    for (const engine::Ref<Actor>& zone :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::NOGRAVITY)) {
        if (ActorManager::IsLive(zone) && MathUtil::IsSameGird(zone.Get(), selfActor)) return true;
    }
    return false;
}

bool Pushable::CheckIsGrounded() {
    engine::RectTransform* rect = selfActor ? selfActor->GetRectTransform() : nullptr;
    if (!rect) return isGrounded = false;
    // Asleep (after the moves made since the last step have reached it), it still stands on
    // the ground the probe last found: whatever takes that away or moves the box wakes it.
    const Gravity* gravity = GetGravity();
    const engine::Rigidbody2D* body = gravity ? gravity->GetRigidbody2D() : nullptr;
    // Only a grounded box may take the shortcut; one last seen in the air casts again even if its
    // body sleeps. The sync comes before the sleep test because a pending move may wake the body.
    if (isGrounded && body) {
        engine::Physics2D::Get().SyncTransforms();
        if (body->IsSleeping()) return true;
    }
    const engine::Vector2 start = UIUtils::GetWorldPosition(rect) / MathUtil::GetMultCountY();
    const engine::Vector2 end{start.x, start.y - GROUND_PROBE / MathUtil::GetMultCountY()};
    isGrounded = PhysicsHelper::GetClosestRaycastHit2D(start, end, selfActor).collider != nullptr;
    return isGrounded;
}

void Pushable::SetFreezeX(bool isFreezeX) {
    // The flag is set even without a body, as SetFreezeY and the rest test read it. Either branch
    // replaces the whole constraint set and so releases a frozen y; Tick calls SetFreezeY near its
    // end, which freezes it again for a TV lock.
    isFreezeingX = isFreezeX;
    Gravity* gravity = GetGravity();
    if (!gravity) return;
    if (isFreezeX)
        gravity->SetReverseConstraints(Constraints::FREEZE_POSITION_Y);
    else
        gravity->SetConstraints(Constraints::FREEZE_ROTATION);
}

void Pushable::SetFreezeY(bool isFreezeY) {
    Gravity* gravity = GetGravity();
    if (!gravity) return;
    // The result combines both axes: y frozen with x frozen holds everything, y frozen with x free
    // leaves x alone movable, and y free falls back to what SetFreezeX would set.
    if (isFreezeY) {
        if (isFreezeingX)
            gravity->SetConstraints(Constraints::FREEZE_ALL);
        else
            gravity->SetReverseConstraints(Constraints::FREEZE_POSITION_X);
    } else if (isFreezeingX) {
        gravity->SetReverseConstraints(Constraints::FREEZE_POSITION_Y);
    } else {
        gravity->SetConstraints(Constraints::FREEZE_ROTATION);
    }
}

// ---- end of a push, light ----

void Pushable::StopPush() {
    // Speed is cleared before x freezes, so no leftover slide remains for when x is freed again.
    // isPrePushing stays as it is: IsEnterPush reports another push only after IsBePushing has
    // answered no for a frame.
    SetVelocityXZero();
    isEnterPushing = false;
    timePushing = 0.0f;
    SetFreezeX(true);
    PlayerBody* player = PlayerBody::Current();
    // Only a player still in the Push state is sent to idle, so a state entered meanwhile is not
    // cut short.
    if (player && !player->IsDead() && player->IsInState(PlayerStateType::Push)) player->TryIdle();
    CheckTutorial();
}

void Pushable::PlayLightAnimation() {
    // A PUSHABLEHIDEINSIDE box shows its own animation on the same LightLine, which this call
    // would replace.
    if (!selfActor || selfActor->IsExistAbility(AbilityType::PUSHABLEHIDEINSIDE) ||
        selfActor->IsExistAbility(AbilityType::FLAG))
        return;
    if (LightLine* light = selfActor->EnsureAbility<LightLine>(AbilityType::LIGHTLINE))
        light->ShowLightAnimation(lightAnimationName);
}

}  // namespace twofold
