/*
 * Drives a block that a flag drops from high above and later recalls. Fire shows it, resets its
 * state and lets gravity take it; Tick then casts the ground rays, chooses between slow sinking
 * and normal gravity, and handles narrowing, landing and the axis freezes; StopFire starts a rise
 * and fade that ends in a delayed hide. The order inside Tick matters, because the stored rays and
 * the zone result feed the later steps. While that hide is pending the cube counts as
 * disappearing, which keeps Tick from giving it normal gravity back.
 */
#include "game/objects/Boom.h"

#include <cstddef>
#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/MapDataUtils.h"
#include "game/content/TutorialState.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/PhysicsHelper.h"
#include "game/core/PlayerBody.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Collision.h"
#include "game/objects/Conveyor.h"
#include "game/objects/CubeInside.h"
#include "game/objects/DamageableRock.h"
#include "game/objects/Flag.h"
#include "game/objects/Grass.h"
#include "game/objects/Gravity.h"
#include "game/objects/NoGravity.h"
#include "game/objects/PushableHideInside.h"
#include "game/objects/Switch.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// Shared key of Invoke, CancelInvoke and IsInvoking; if the names differed, a refire could not
// cancel the hide and IsDisappearing would miss a running recall.
constexpr const char* HIDE_INVOKE = "HideBoom";
constexpr const char* BOOM_NAME = "jet_cube_01";
constexpr float ZONE_ABOVE_LIMIT = 113.0f;  // px: one cell and the 5 px margin
constexpr float ZONE_IN_MARGIN = 5.0f;      // px
constexpr float FALLING_SPEED = 0.5f;       // physics units/s
constexpr int FREEZE_ALL = engine::RigidbodyConstraints2D::FREEZE_ALL;

// All bits of the mask must be set: the cube normally has x and rotation frozen, so a plain
// non-zero test would report it as frozen all the time. A null body counts as not frozen.
bool IsFrozenEntirely(const Gravity* body) {
    return body && (body->GetRigidbodyConstraints2D() & FREEZE_ALL) == FREEZE_ALL;
}

// Calls fn on each live actor's ability of `type` that is a T.
template <class T, class Fn>
void ForEachLive(AbilityType type, Fn&& fn) {
    ActorManager::ActorList& actors = ActorManager::GetInstance()->GetAbilityActors(type);
    // Indexing with the size read again on each pass keeps the loop valid if fn makes the list
    // grow or shrink, where an iterator could dangle.
    for (size_t i = 0; i < actors.size(); ++i) {
        if (!ActorManager::IsLive(actors[i])) continue;
        if (T* ability = actors[i]->GetAbility<T>(type)) fn(*ability);
    }
}

}  // namespace

void Boom::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!selfActor) return;
    selfActor->AddAbility(AbilityType::COLLISION);
    if (engine::GameObject* object = selfActor->GetGameObject()) object->SetName(BOOM_NAME);
    if (auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayLoopAnimation();
    selfActor->EnsureAbility<Gravity>(AbilityType::GRAVITY);
    // Comes last because it needs the Gravity body added just above; without one it does nothing.
    SetFreezeY(false);
}

Gravity* Boom::GetGravity() const {
    return selfActor ? selfActor->GetAbility<Gravity>(AbilityType::GRAVITY) : nullptr;
}

void Boom::UseGravity(bool useGravity) {
    if (Gravity* body = GetGravity()) body->UseGravity(useGravity);
}

float Boom::GetY() const {
    return selfActor ? UIUtils::GetPosition(selfActor->GetRectTransform()).y : 0.0f;
}

void Boom::Fire(Flag* firingFlag, engine::Vector2 flagPos) {
    // The actor is stored rather than the ability, so GetFlag looks the ability up again and gives
    // null once the flag is gone.
    flag = firingFlag ? firingFlag->GetActor() : nullptr;
    if (!selfActor) return;
    // A hide left over from a recall up to 0.5 s ago would otherwise make the newly fired cube
    // vanish in mid-fall. The tweens are killed for the same reason: they would go on moving and
    // fading it.
    selfActor->CancelInvoke(HIDE_INVOKE);
    engine::RectTransform* rect = selfActor->GetRectTransform();
    engine::Image* image = selfActor->GetImage();
    engine::Tweens::Kill(rect);
    engine::Tweens::Kill(image);
    // White at alpha 1: a refire during the recall's fade is opaque at once.
    UIUtils::SetColor(image, engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    selfActor->ShowGameObject();
    isBoomLockedByTV = false;
    // 24 cells of 108 px put the start 2592 px above the flag, so a flag at y = 100 drops the cube
    // from y = 2692.
    UIUtils::SetPosition(rect, flagPos.x,
                         flagPos.y + static_cast<float>(DROP_GIRD_COUNT * MathUtil::GIRD_LENGTH));
    UseGravity(true);
    isFadedOut = false;
    SetTrigger(false);
    AudioController::GetInstance()->Play(SoundType::boom_fly);
    // Opens a new sinking window; after a stop the counter has run out, and this reset is what
    // lets a stop be reported again.
    frameCountPass = FrameCountToJudgeY;
    RemoveFromConveyor();
    // Drops the speed left from an earlier fall, so each firing starts from rest.
    if (Gravity* body = GetGravity()) body->SetVelocityY(0.0f);
    isResumeFromReadScene = false;
}

void Boom::StopFire() {
    if (!selfActor) return;
    // A cube hidden by a broken rock is shown again here, so its recall still plays.
    if (!selfActor->IsShowingGameObject()) selfActor->ShowGameObject();
    engine::RectTransform* rect = selfActor->GetRectTransform();
    engine::Tweens::AnchorPosY(rect, GetY() + RECALL_RISE, RECALL_TIME);
    engine::Tweens::Fade(selfActor->GetImage(), 0.0f, RECALL_TIME);
    Actor* actor = selfActor;
    selfActor->Invoke(HIDE_INVOKE, RECALL_TIME, [actor] { actor->HideGameObject(); });
    // With gravity on, the body would be pulled down while the tween lifts it. Tick leaves gravity
    // off outside the zones for as long as the hide is pending.
    UseGravity(false);
    isFadedOut = true;
    SetTrigger(true);
    CheckCover();
    AudioController::GetInstance()->Play(SoundType::boom_disappear);
    RemoveFromConveyor();
    isResumeFromReadScene = false;
}

void Boom::SetSwitch(Switch* value) {
    switchAbility = value ? value->GetActor() : nullptr;
}

Switch* Boom::GetSwitch() const {
    Actor* actor = switchAbility.Get();
    return actor ? actor->GetAbility<Switch>(AbilityType::SWITCH) : nullptr;
}

void Boom::TurnOffSwitch() {
    if (Switch* linked = GetSwitch()) linked->TurnOff(false);
}

Flag* Boom::GetFlag() const {
    Actor* actor = flag.Get();
    return actor ? actor->GetAbility<Flag>(AbilityType::FLAG) : nullptr;
}

void Boom::Tick() {
    Ability::Tick();
    if (!selfActor) return;
    Gravity* body = GetGravity();
    // A rewind freezes the cube entirely until the player can move again.
    if (const PlayerBody* player = PlayerBody::Current();
        IsFrozenEntirely(body) && player && !IsFrozenEntirely(player->GetGravity()))
        SetFreezeY(false);

    // Must run before the zone step: it refreshes the three stored rays that
    // IsPressPlayerInNogravity reads.
    const bool grounded = IsGrounded();
    const bool isInNonGravity = IsInNonGravity();
    if (isInNonGravity) {
        UseGravity(false);
        LimitSpeedInNogravity();
        if (IsPressPlayerInNogravity()) {
            DoPressTutorial();
        } else {
            // Reached when no ray hits the player: zones in the cube's column, from its own row to
            // two rows below it, become triggers. With the player underneath, the zones are left
            // as they are.
            ForEachLive<NoGravity>(AbilityType::NOGRAVITY, [this](NoGravity& zone) {
                Actor* tile = zone.GetActor();
                for (int rows = 0; rows <= 2; ++rows) {
                    if (MathUtil::IsSameGirdX(tile, selfActor) &&
                        MathUtil::IsDownGirdOffset(tile, selfActor, rows)) {
                        zone.SetTrigger(true);
                        break;
                    }
                }
            });
        }
    } else if (!IsDisappearing()) {
        UseGravity(true);
    }

    const bool isFalling = IsFalling();
    if (isFalling || !grounded) {
        isResumeFromReadScene = false;
        // Narrowing waits until the cube is nearly centred in its cell. At 81 px in a 108 px
        // column it then has 13.5 px free on each side and does not catch on neighbouring blocks.
        if (MathUtil::IsAlmostInGird(selfActor)) {
            if (body) body->FixedPosX();
            SetBoomSmallSizeX(true);
            // Remembers a real fall, with nothing under the middle ray and enough downward speed,
            // so that the landing effects below run once per fall and not on each grounded frame.
            if (!grounded && isFalling) isPreFalling = true;
            CheckCover();
        }
    } else {
        SetBoomSmallSizeX(false);
        if (isPreFalling) {
            AudioController::GetInstance()->Play(SoundType::boom_land);
            isPreFalling = false;
            if (Flag* firing = GetFlag()) firing->SetIsFadeOutLine(true);
            // Inside a zone the sinking speed set earlier in this tick has to survive, so the
            // landing stop is left out there.
            if (!isInNonGravity && body) body->SetVelocityY(0.0f);
        }
    }

    // Off a conveyor the cube is put back on its x on each tick; on one this would cancel the
    // sideways ride.
    if (!isOnConveyor && body) body->FixedPosX();
    // The check at the top of Tick also releases a TV-locked cube when the player can move, so the
    // lock has to be applied again here on each tick. When a lock ends inside a zone, that same
    // check frees the cube on the next tick.
    if (!isInNonGravity || isBoomLockedByTV) SetFreezeY(isBoomLockedByTV);
}

void Boom::OnContactEnter(const engine::Collision2D& collision) {
    Ability::OnContactEnter(collision);
    if (!selfActor || !IsDamageRock(collision.gameObject)) return;
    // The cube vanishes on the spot, without the rise and fade of a recall.
    selfActor->HideGameObject();
    TurnOffSwitch();
}

void Boom::HideAtStart() {
    if (selfActor) selfActor->HideGameObject();
    isOnConveyor = false;
    isBoomLockedByTV = false;
    isResumeFromReadScene = false;
}

void Boom::OnGameStateEnterStart() {
    Ability::OnGameStateEnterStart();
    HideAtStart();
}

void Boom::OnGameStateEnterRestart() {
    Ability::OnGameStateEnterRestart();
    HideAtStart();
}

bool Boom::IsGrounded() {
    engine::RectTransform* rect = selfActor ? selfActor->GetRectTransform() : nullptr;
    if (!rect) {
        // Clears the old hits, so the press test cannot act on rays from an earlier frame.
        raycastHit2DMiddle = raycastHit2DLeft = raycastHit2DRight = {};
        return false;
    }
    const float unit = MathUtil::GetMultCountY();
    // Position, length and side offset are all divided by the same factor, which turns canvas px
    // into physics units and keeps the rays one cell long at any scale.
    const engine::Vector2 start = UIUtils::GetWorldPosition(rect) / unit;
    const float length = static_cast<float>(MathUtil::GIRD_LENGTH) / unit;
    const float side = MathUtil::DISTANCE_RAY / unit;
    auto cast = [&](float dx) {
        const engine::Vector2 from{start.x + dx, start.y};
        return PhysicsHelper::GetClosestRaycastHit2D(from, {from.x, from.y - length}, selfActor);
    };
    raycastHit2DMiddle = cast(0.0f);
    raycastHit2DLeft = cast(-side);
    raycastHit2DRight = cast(side);
    // The side rays do not count as ground; they serve the press test, which also has to find a
    // player standing off centre.
    return static_cast<bool>(raycastHit2DMiddle);
}

bool Boom::IsPressPlayerInNogravity() const {
    // Reads the rays of the last IsGrounded call and casts none itself.
    for (const engine::RaycastHit2D* hit :
         {&raycastHit2DMiddle, &raycastHit2DLeft, &raycastHit2DRight}) {
        if (*hit && IsPlayer(hit->gameObject)) return true;
    }
    return false;
}

bool Boom::IsInNonGravity() {
    if (!selfActor) return false;
    const float y = GetY();
    bool isAbove = false;
    ForEachLive<NoGravity>(AbilityType::NOGRAVITY, [&](NoGravity& zone) {
        Actor* tile = zone.GetActor();
        // ForEachLive cannot be left early, so the remaining zones are skipped once one has
        // matched.
        if (isAbove || !MathUtil::IsSameGirdX(tile, selfActor)) return;
        const float rise = y - UIUtils::GetPosition(tile->GetRectTransform()).y;
        // For a zone at y = 0, a cube one row up matches at 108 but not at 114, and a cube in the
        // zone's own row matches at 6 but not at 5. Sinking therefore ends within 5 px of the
        // zone's height.
        isAbove = (MathUtil::IsDownGirdOffset(tile, selfActor, 1) && rise <= ZONE_ABOVE_LIMIT) ||
                  (MathUtil::IsSameGirdY(tile, selfActor) && rise > ZONE_IN_MARGIN);
    });
    return isAbove;
}

void Boom::LimitSpeedInNogravity() {
    // Overwrites the vertical speed on each tick in a zone, so the cube sinks steadily instead of
    // speeding up.
    if (Gravity* body = GetGravity()) body->SetVelocityY(-speedInNonGravity);
    if (IsStopInNoGravity()) OnLandInNogravity();
}

// Each call made in a zone uses up one frame of the window, so call it once per tick. The first
// call stores posY with the counter at 10 and the tenth compares: from 500 to 499 is 1 px, under
// 2, so a stop; from 500 to 490 opens a new window.
bool Boom::IsStopInNoGravity() {
    if (!IsInNonGravity()) return false;
    if (frameCountPass == FrameCountToJudgeY) posY = GetY();
    const int before = frameCountPass--;
    if (before != 1) return false;
    // The counter stays below 0 after a stop, so the stop is reported once per firing.
    if (posY - GetY() < static_cast<float>(OffsetY)) return true;
    frameCountPass = FrameCountToJudgeY;
    return false;
}

void Boom::OnLandInNogravity() {
    const TutorialState* tutorial = TutorialState::Current();
    // A cube being recalled can also stop sinking, and isFadedOut keeps it from advancing the
    // tutorial.
    if (MapDataUtils::IsCanDoNogravityTutorial() && !isFadedOut && tutorial &&
        tutorial->indexOfTutorial == 4) {
        EventHub::Raise(AbilityTutorialStepped{AbilityTutorial::Nogravity, 5});
        EventHub::Raise(InputIgnoreSet{true, false});
    }
    if (Flag* firing = GetFlag()) firing->SetIsFadeOutLine(true);
}

void Boom::DoPressTutorial() {
    const TutorialState* tutorial = TutorialState::Current();
    if (!MapDataUtils::IsCanDoNogravityTutorial() || !tutorial || tutorial->indexOfTutorial != 10)
        return;
    EventHub::Raise(AbilityTutorialStepped{AbilityTutorial::Nogravity, 11});
}

bool Boom::IsDisappearing() const {
    return selfActor && selfActor->IsInvoking(HIDE_INVOKE);
}

bool Boom::IsFalling() const {
    const Gravity* body = GetGravity();
    // The limit grows with the height ratio. At a ratio of 1, a velocity of -0.6 counts as falling
    // and -0.4 does not, so small jitter on the ground is ignored.
    return body && body->GetVelocityY() < -FALLING_SPEED * MathUtil::GetHeightRatio();
}

void Boom::SetBoomSmallSizeX(bool isSmall) {
    Collision* collision =
        selfActor ? selfActor->GetAbility<Collision>(AbilityType::COLLISION) : nullptr;
    if (collision) collision->SetColliderSizeX(isSmall ? NARROW_WIDTH : FULL_WIDTH);
}

void Boom::CheckCover() {
    ForEachLive<PushableHideInside>(AbilityType::PUSHABLEHIDEINSIDE,
                                    [](PushableHideInside& box) { box.CheckIsBoomFly(); });
    ForEachLive<Ability>(AbilityType::MEMORYPOINT, [](Ability& point) { point.CheckIsBoomFly(); });
    ForEachLive<Grass>(AbilityType::GRASS, [](Grass& vine) { vine.CheckIsBoomFly(); });
    ForEachLive<CubeInside>(AbilityType::CUBEINSIDE,
                            [](CubeInside& cube) { cube.CheckIsBoomFly(); });
}

void Boom::SetFreezeY(bool isFreezeY) {
    Gravity* body = GetGravity();
    if (!body) return;
    // Three cases: everything frozen; all but y frozen, the usual one; or, with isFreezeingX off,
    // rotation alone frozen, which leaves x free as well.
    if (isFreezeY)
        body->SetConstraints(FREEZE_ALL);
    else if (isFreezeingX)
        body->SetReverseConstraints(engine::RigidbodyConstraints2D::FREEZE_POSITION_Y);
    else
        body->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ROTATION);
}

bool Boom::IsDamageRock(const engine::GameObject* object) const {
    if (isResumeFromReadScene || !object || !selfActor) return false;
    Actor* actor = object->GetComponent<Actor>();
    if (!actor) return false;
    const auto* rock = actor->GetAbility<DamageableRock>(AbilityType::DAMAGEABLEROCK);
    // The column test keeps a rock that is merely brushed from the side in the next column from
    // breaking the cube.
    return rock && rock->GetIsCanDamage() && MathUtil::IsSameGirdX(actor, selfActor);
}

void Boom::SetTrigger(bool isTrigger) {
    Collision* collision =
        selfActor ? selfActor->GetAbility<Collision>(AbilityType::COLLISION) : nullptr;
    if (collision) collision->SetTrigger(isTrigger);
}

void Boom::RemoveFromConveyor() {
    if (!selfActor) return;
    Actor* actor = selfActor;
    // Belts are registered under two ability types, so both lists have to be walked; leaving one
    // out would keep the cube as a rider there.
    ForEachLive<Conveyor>(AbilityType::CONVEYOR,
                          [actor](Conveyor& belt) { belt.RemoveActorOnConveyor(actor); });
    ForEachLive<Conveyor>(AbilityType::CONVEYORLEFT,
                          [actor](Conveyor& belt) { belt.RemoveActorOnConveyor(actor); });
}

}  // namespace twofold
