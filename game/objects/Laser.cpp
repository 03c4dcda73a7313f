/*
 * While on, casts two parallel lines from the emitter each tick, picks one hit, and either hurts
 * the player or draws a beam up to the hit. The cast leaves its result in members that the drawing
 * steps read, so it runs first. ShowLaser must precede ShowHitEffect, because it sets
 * isRaycasterClose, and KeepShown comes last to record the finished picture. The next tick
 * compares that record with its own hit and skips the redraw when nothing has changed.
 */
#include "game/objects/Laser.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LineCastCache.h"
#include "engine/ui/Image.h"
#include "game/content/EventHub.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/PhysicsHelper.h"
#include "game/core/PlayerBody.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Health.h"
#include "game/objects/Portal.h"
#include "game/objects/Trigger.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// Divides by MULTCOUNT to get physics units, the space the casts and hit points use; ShowHitEffect
// multiplies to go back.
engine::Vector2 PhysicsPosOf(const engine::Transform* transform) {
    return UIUtils::GetWorldPosition(transform) / MathUtil::MULTCOUNT;
}

engine::Vector2 PhysicsPosOf(const engine::Collider2D* collider) {
    const engine::GameObject* object = collider ? collider->GetGameObject() : nullptr;
    return object ? PhysicsPosOf(object->GetTransform()) : engine::Vector2{};
}

void SetShown(engine::Image* image, bool isShown) {
    if (image && image->GetGameObject()) image->GetGameObject()->SetActive(isShown);
}

bool IsShownSelf(const engine::Image* image) {
    return image && image->GetGameObject() && image->GetGameObject()->ActiveSelf();
}

}  // namespace

void Laser::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!selfActor) return;
    selfActor->AddAbility(AbilityType::COLLISION);
    if (auto* trigger = selfActor->EnsureAbility<Trigger>(AbilityType::TRIGGER))
        trigger->SetTurnOnAnimation(turnOnName, false);
    // This also provides the frame animation that Tick and SetTurnOnAnimationName only look up.
    SetIsOn(true);
}

// The drawing code takes its axis from here, while the cast takes its direction from GetFireDir,
// so the two must agree.
bool Laser::IsUpDown() const {
    return selfActor && (selfActor->IsExistAbility(AbilityType::LASERUPDOWN) ||
                         selfActor->IsExistAbility(AbilityType::LASERUPDOWNNOTRIGGER));
}

void Laser::SetIsOn(bool value) {
    isOn = value;
    if (!selfActor) return;
    auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    // Hides head and tail at once; the hit effect goes at the next Tick.
    if (!isOn) HideLaser();
    if (!animation) return;
    // Started when switching off as well: PlayReverse is given no name, so the frames have to be
    // set here first.
    animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), turnOnName, true, false,
                             false);
    if (!isOn) animation->PlayReverse(false);
}

void Laser::SetTurnOnAnimationName(const std::string& name) {
    const std::string old = turnOnName;
    turnOnName = name;
    if (!selfActor) return;
    if (auto* trigger = selfActor->GetAbility<Trigger>(AbilityType::TRIGGER))
        trigger->SetTurnOnAnimation(turnOnName, false);
    auto* animation = selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    // Restarts only when the animation is on the old name and the name really changes. Passing
    // isOn back keeps the state as it was.
    if (animation && animation->GetCurSpriteName() == old && old != name) SetIsOn(isOn);
}

void Laser::Tick() {
    if (!selfActor) return;
    if (!isOn) {
        isRaycasterClose = true;
        SetShown(imageHitEffect.Get(), false);
        // The first tick after switching on has to draw the beam anew.
        shown.isKept = false;
        return;
    }
    const engine::RaycastHit2D& hit = CastRaycastHit2D();
    // A beam on the player is not redrawn and keeps its last length. HitPlayer runs on each tick
    // of the contact, so it must itself sort out the hits that do not count.
    if (IsRaycastHitPlayer(hit)) {
        HitPlayer();
    } else if (!IsShowing(hit)) {
        ShowLaser(hit);
        ShowHitEffect(hit);
        KeepShown(hit);
    }
    // Once the turn-on frames have run out, the loop takes over.
    auto* animation = selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    if (animation && !animation->IsPlaying()) animation->PlayLoopAnimation();
}

// True when a redraw would give the picture already on screen. A new input to ShowLaser or
// ShowHitEffect must be recorded in KeepShown and compared here, or its changes would go undrawn.
bool Laser::IsShowing(const engine::RaycastHit2D& hit) const {
    if (!shown.isKept || shown.isHit != static_cast<bool>(hit) || shown.isNumb2Ray != isNumb2Ray ||
        shown.isRaycasterClose != isRaycasterClose)
        return false;
    // The images are the emitter's children: a scroll that carries emitter and hit alike leaves
    // them where they are (within a hundredth of a pixel of rounding).
    constexpr float SAME = 1e-4f;  // units
    if (shown.isHit) {
        const engine::Vector2 offset = hit.point - castFrom;
        if (std::fabs(offset.x - shown.offset.x) > SAME ||
            std::fabs(offset.y - shown.offset.y) > SAME)
            return false;
    }
    // Nothing else hid, showed or removed an image meanwhile.
    const engine::Image* tail = imageLaserTail.Get();
    // ShowLaser leaves the head shown, so a hidden head means a change from elsewhere. The tail is
    // rightly hidden on a beam of one cell or less, so it is compared with the record.
    if (!IsShownSelf(imageLaserHead.Get()) || !tail || IsShownSelf(tail) != shown.isTailShown)
        return false;
    // Without a hit the effect must be absent or hidden. With one it must exist, though it may be
    // hidden because the hit is close.
    if (!shown.isHit) return !imageHitEffect || !IsShownSelf(imageHitEffect.Get());
    return imageHitEffect && IsShownSelf(imageHitEffect.Get()) == shown.isEffectShown;
}

void Laser::KeepShown(const engine::RaycastHit2D& hit) {
    shown.isKept = true;
    shown.isHit = static_cast<bool>(hit);
    // Has no meaning without a hit; IsShowing reads it only when isHit is set.
    shown.offset = hit.point - castFrom;
    shown.isNumb2Ray = isNumb2Ray;
    shown.isRaycasterClose = isRaycasterClose;
    shown.isTailShown = IsShownSelf(imageLaserTail.Get());
    shown.isEffectShown = IsShownSelf(imageHitEffect.Get());
}

void Laser::OnDestroyed() {
    DestroyLaser();
}

// Returns a reference to a member, so the result holds only until the next call. The members are
// cleared first, so an emitter without a transform reports no hit.
const engine::RaycastHit2D& Laser::CastRaycastHit2D() {
    raycastHit = {};
    isNumb2Ray = false;
    engine::RectTransform* rect = selfActor ? selfActor->GetRectTransform() : nullptr;
    if (!rect) {
        lineCasts.Forget();
        return raycastHit;
    }
    const engine::Vector2 p = PhysicsPosOf(rect);
    castFrom = p;
    const engine::Vector2 v = GetFireDir() * (static_cast<float>(MathUtil::GIRD_LENGTH) *
                                              maxLaserGirdLength / MathUtil::MULTCOUNT);
    // One diagonal shift serves both axes: across a horizontal beam the y part separates the
    // lines, across a vertical one the x part. The other part only slides the line along the beam.
    const engine::Vector2 shift{laserOffset, -laserOffset};
    // The cache decides whether the cast runs, so the lambda writes no members and returns both
    // the hit and the choice of line.
    const engine::LineCastCache::Answer answer = lineCasts.Get(p, v, shift, [&] {
        const engine::RaycastHit2D first =
            PhysicsHelper::GetClosestRaycastHit2D_Laser(p, p + v, selfActor);
        const engine::Vector2 q = p + shift;
        const engine::RaycastHit2D second =
            PhysicsHelper::GetClosestRaycastHit2D_Laser(q, q + v, selfActor);
        if (!second.collider) return engine::LineCastCache::Answer{first, false};
        // The second line wins unless it hits nothing or the first hits a different, nearer
        // object. Distances go to the objects' positions and not to the hit points: with the first
        // object 3 units away and the second 2, the second is taken; at equal distance it is the
        // second as well.
        if (first.collider && first.collider != second.collider &&
            engine::Vector2::Distance(p, PhysicsPosOf(first.collider)) <
                engine::Vector2::Distance(p, PhysicsPosOf(second.collider)))
            return engine::LineCastCache::Answer{first, false};
        return engine::LineCastCache::Answer{second, true};
    });
    raycastHit = answer.hit;
    isNumb2Ray = answer.isSecondLine;
    return raycastHit;
}

// Length in px from the emitter's edge, hence the half cell taken off the distance from its
// centre. With a cell of 100 px and MULTCOUNT 100, a hit 3.5 units away gives 350 - 50 = 300 px.
// Without a hit the full reach is returned with nothing taken off.
float Laser::GetLaserLength(const engine::RaycastHit2D& hit) const {
    constexpr float CELL = static_cast<float>(MathUtil::GIRD_LENGTH);
    if (!hit.collider) return maxLaserGirdLength * CELL;
    const engine::RectTransform* rect = selfActor ? selfActor->GetRectTransform() : nullptr;
    const engine::Vector2 p = rect ? PhysicsPosOf(rect) : engine::Vector2{};
    return engine::Vector2::Distance(p, hit.point) * MathUtil::MULTCOUNT - CELL * 0.5f;
}

engine::Image* Laser::CreatBeamImage(const std::string& name) {
    engine::RectTransform* owner = selfActor ? selfActor->GetRectTransform() : nullptr;
    if (!owner) return nullptr;
    engine::Image* image = UIUtils::CreatImage();
    engine::GameObject* object = image->GetGameObject();
    object->SetName(name);
    UIUtils::SetParent(object->GetTransform(), owner, false);
    object->GetTransform()->SetAsFirstSibling();
    image->SetRaycastTarget(false);
    image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, name));
    UIUtils::SetNativeSize(image);
    // EnsureLaser and ShowHitEffect fetch this actor from the image and use it unchecked, so it
    // has to be added here.
    Actor* actor = object->AddComponent<Actor>();
    actor->AddAbility(AbilityType::LASERIMAGE);
    return image;
}

// Makes only the image that is missing, so one removed from elsewhere comes back at the next
// redraw.
void Laser::EnsureLaser() {
    const bool isUpDown = IsUpDown();
    // The pivot is the emitter's end of the beam, the bottom when vertical and the right side when
    // horizontal. Scaling therefore stretches the beam away from the emitter while that end stays
    // in place.
    const engine::Vector2 pivot =
        isUpDown ? engine::Vector2{0.5f, 0.0f} : engine::Vector2{1.0f, 0.5f};
    auto anchor = [isUpDown](float distance) {
        return isUpDown ? engine::Vector2{0.0f, distance} : engine::Vector2{-distance, 0.0f};
    };
    if (!imageLaserHead) {
        if (engine::Image* head = CreatBeamImage(laserAnimationName + "01")) {
            Actor* actor = head->GetGameObject()->GetComponent<Actor>();
            if (auto* animation = actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
                animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(),
                                         laserAnimationName, true, true, false);
            UIUtils::SetPivot(head->GetGameObject()->GetRectTransform(), pivot);
            UIUtils::SetPosition(head->GetGameObject()->GetRectTransform(), anchor(HEAD_ANCHOR));
            imageLaserHead = head;
        }
    }
    if (!imageLaserTail) {
        if (engine::Image* tail = CreatBeamImage(laserName)) {
            UIUtils::SetPivot(tail->GetGameObject()->GetRectTransform(), pivot);
            UIUtils::SetPosition(tail->GetGameObject()->GetRectTransform(), anchor(TAIL_ANCHOR));
            imageLaserTail = tail;
        }
    }
}

void Laser::ShowLaser(const engine::RaycastHit2D& hit) {
    EnsureLaser();
    constexpr float CELL = static_cast<float>(MathUtil::GIRD_LENGTH);
    const bool isUpDown = IsUpDown();
    const engine::Vector2 pivot =
        isUpDown ? engine::Vector2{0.5f, 0.0f} : engine::Vector2{1.0f, 0.5f};
    auto along = [isUpDown](float factor) {
        return isUpDown ? engine::Vector3{1.0f, factor, 1.0f} : engine::Vector3{factor, 1.0f, 1.0f};
    };
    const float length = GetLaserLength(hit);
    engine::Image* head = imageLaserHead.Get();
    engine::Image* tail = imageLaserTail.Get();
    // The head covers the first cell and the tail the rest. At 2.5 cells the head has scale 1 and
    // the tail 1.5; at 0.6 cells the tail is hidden and the head has scale 0.6.
    if (length > CELL) {
        SetShown(tail, true);
        if (head) head->GetTransform()->SetLocalScale(along(1.0f));
        if (tail) {
            tail->GetTransform()->SetLocalScale(along((length - CELL) / CELL));
            UIUtils::SetPivot(tail->GetGameObject()->GetRectTransform(), pivot);
        }
        isRaycasterClose = false;
    } else {
        SetShown(tail, false);
        if (head) head->GetTransform()->SetLocalScale(along(length / CELL));
        // Read by ShowHitEffect, which hides its image when the beam is shorter than CLOSE_LENGTH.
        isRaycasterClose = length < CLOSE_LENGTH;
    }
    SetShown(head, true);
    if (head) UIUtils::SetPivot(head->GetGameObject()->GetRectTransform(), pivot);
}

void Laser::HideLaser() {
    // Dropped together with the images, so the next tick that is on draws them again.
    shown.isKept = false;
    SetShown(imageLaserHead.Get(), false);
    SetShown(imageLaserTail.Get(), false);
}

void Laser::DestroyLaser() {
    for (engine::Ref<engine::Image>* image : {&imageLaserHead, &imageLaserTail}) {
        if (engine::Image* live = image->Get()) engine::Destroy(live->GetGameObject());
        *image = nullptr;
    }
}

void Laser::ShowHitEffect(const engine::RaycastHit2D& hit) {
    if (!hit.collider) {
        SetShown(imageHitEffect.Get(), false);
        return;
    }
    const bool isUpDown = IsUpDown();
    if (!imageHitEffect) {
        engine::Image* effect = CreatBeamImage(laserAnimationName + "01");
        if (!effect) return;
        Actor* actor = effect->GetGameObject()->GetComponent<Actor>();
        if (auto* animation = actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
            animation->PlayLoopAnimation();
        // The effect uses the same picture as the head, turned to face back along the beam: half a
        // turn in the plane when vertical, a flip about the y axis when horizontal.
        effect->GetTransform()->SetLocalEulerAngles(isUpDown ? engine::Vector3{0.0f, 0.0f, 180.0f}
                                                             : engine::Vector3{0.0f, 180.0f, 0.0f});
        imageHitEffect = effect;
    }
    engine::Image* effect = imageHitEffect.Get();
    if (isRaycasterClose) {
        SetShown(effect, false);
        return;
    }
    SetShown(effect, true);
    engine::Vector2 point = hit.point;
    // The second line ran beside the first by (+laserOffset, -laserOffset). Undoing the part
    // across the beam puts the effect back on its centre line.
    if (isNumb2Ray) {
        const engine::Vector2 dir = GetFireDir();
        if (dir.x == 0.0f)
            point.x -= laserOffset;
        else
            point.y += laserOffset;
    }
    engine::Transform* transform = effect->GetTransform();
    UIUtils::SetWorldPosition(transform, point * MathUtil::MULTCOUNT);
    engine::Vector3 local = transform->GetLocalPosition();
    // Applied after the world position because this offset is in the emitter's local space; it
    // runs along the beam, against the direction in which it is drawn.
    if (isUpDown)
        local.y -= HIT_EFFECT_BACK;
    else
        local.x += HIT_EFFECT_BACK;
    local.z = 0.0f;
    transform->SetLocalPosition(local);
}

// Compares objects and not colliders, so whichever collider of the player is hit counts.
bool Laser::IsRaycastHitPlayer(const engine::RaycastHit2D& hit) {
    const PlayerBody* player = PlayerBody::Current();
    return hit.collider && player && hit.collider->GetGameObject() == player->GetGameObject();
}

void Laser::HitPlayer() {
    PlayerBody* player = PlayerBody::Current();
    if (!player || player->GetHealth() <= 0) return;
    const ActorManager::ActorList& portals =
        ActorManager::GetInstance()->GetAbilityActors(AbilityType::PORTAL);
    // Only the first portal in the list is asked; while it waits, the beam does nothing to the
    // player.
    if (!portals.empty() && ActorManager::IsLive(portals.front())) {
        const Portal* portal = portals.front()->GetAbility<Portal>(AbilityType::PORTAL);
        if (portal && portal->GetIsWait()) return;
    }
    GameDataController* data = GameDataController::GetInstance();
    // With a saved scene a hit costs no health here: the death is counted and the scene is read
    // back.
    if (data->IsExisSaveScene()) {
        EventHub::Raise(DeathCounted{});
        data->ReadScene(true, false);
        return;
    }
    // A reborn player loses nothing, so no death is counted either.
    if (player->IsInState(PlayerStateType::Reborn)) return;
    Health* health = player->GetAbility<Health>(AbilityType::HEALTH);
    // A death is counted only if health really fell. With a full health of 1 the first hit brings
    // it to 0, and the check at the top turns away the following ticks, so one contact counts
    // once.
    const int before = player->GetHealth();
    if (health) health->DoDelta(-1);
    if (player->GetHealth() >= before) return;
    EventHub::Raise(DeathCounted{});
    EventHub::Raise(AnalyticsEvent{"Dead"});
}

}  // namespace twofold
