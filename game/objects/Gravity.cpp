/*
 * Settles a non-player body each frame: it is snapped to its grid row and put to sleep, or placed
 * in the stack of riders above an elevator. Tick first tries a short path that trusts the record
 * left by the last full tick that ended in sleep, and otherwise runs the tests of IsFixedPosY. The
 * accessors go through one reference to the rigid body and answer zero, false or NONE while it is
 * null. Horizontal speed is divided by MathUtil::MULTCOUNT on the way in but not multiplied on the
 * way out, which matters when a value read is written back.
 */
#include "game/objects/Gravity.h"

#include <cmath>
#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessReset.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "game/core/ActorManager.h"
#include "game/core/ComponentHelper.h"
#include "game/core/MathUtil.h"
#include "game/core/PhysicsHelper.h"
#include "game/core/PlayerBody.h"
#include "game/flow/GameController.h"
#include "game/look/MaterialHelper.h"
#include "game/objects/Elevator.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// Scaled by the height ratio where it is tested, unlike ZERO_X.
constexpr float ZERO_Y = 1.0f;  // units/s
constexpr float ZERO_X = 0.1f;  // units/s
constexpr float HALF_GIRD = MathUtil::GIRD_LENGTH * 0.5f;
// A tenth of ZERO_X: a body drifting at 0.05 units/s passes IsVelocityXZero but is not put to
// sleep by Tick.
constexpr float STILL_X = 0.01f;  // units/s
// Half a cell plus half the player's width, less a 3 px margin.
constexpr float BESIDE_X = HALF_GIRD + MathUtil::SIZE_PLAYERCOLLIDER_X * 0.5f - 3.0f;

// One physics material per render-side description, shared by every body.
std::shared_ptr<engine::PhysicsMaterial2D> frictionMaterial;
// Weak, so the cache does not keep the source alive; it is held only to notice that the source has
// changed.
std::weak_ptr<engine::Material> frictionSource;

// Rebuilds when nothing is cached or the source differs from the one last used. A missing source
// compares equal to an empty weak pointer, so the frictionless fallback is built once and kept
// until a source appears.
std::shared_ptr<engine::PhysicsMaterial2D> FrictionMaterial() {
    const std::shared_ptr<engine::Material> current =
        MaterialHelper::GetInstance()->GetFrictionMaterial();
    if (!frictionMaterial || frictionSource.lock() != current) {
        // Without the asset the bodies slide freely, so nothing sticks to a wall's side.
        const float friction = current ? current->GetFloat("friction", 0.0f) : 0.0f;
        const float bounciness = current ? current->GetFloat("bounciness", 0.0f) : 0.0f;
        frictionMaterial =
            std::make_shared<engine::PhysicsMaterial2D>("Friction", friction, bounciness);
        frictionSource = current;
    }
    return frictionMaterial;
}

engine::Vector2 PosOf(Actor* actor) {
    return UIUtils::GetPosition(actor->GetRectTransform());
}

// Asks the elevators' own rider lists instead of the isOnElevator flag, so a body that an elevator
// lists is not snapped even while its flag is false.
bool IsListedRider(Actor* actor) {
    for (const engine::Ref<Actor>& e :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::ELEVATOR)) {
        if (!ActorManager::IsLive(e)) continue;
        const Elevator* elevator = e->GetAbility<Elevator>(AbilityType::ELEVATOR);
        if (!elevator) continue;
        for (const engine::Ref<Actor>& rider : elevator->GetGravityActorsOnElevator())
            if (rider.Get() == actor) return true;
    }
    return false;
}

}  // namespace

void Gravity::ForgetFrictionMaterial() {
    frictionMaterial.reset();
    frictionSource.reset();
}

void Gravity::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    engine::GameObject* object = actor ? actor->GetGameObject() : nullptr;
    // Without an object rigidbody2D stays null, which the accessors below allow for.
    if (!object) return;
    rigidbody2D = ComponentHelper::EnsureComponent<engine::Rigidbody2D>(
        object, engine::Component::PhysicsRole::BODY);
    rigidbody2D->SetGravityScale(MathUtil::GetGravityScale());
    rigidbody2D->SetLinearDrag(static_cast<float>(MathUtil::DRAG_LINEAR));
    rigidbody2D->SetAngularDrag(static_cast<float>(MathUtil::DRAG_LINEAR));
    const std::shared_ptr<engine::PhysicsMaterial2D> material = FrictionMaterial();
    // Only colliders carry the collider role: no failed cast for the image or the actor.
    object->ForEachComponent([&material](engine::Component* c) {
        if (c->GetPhysicsRole() == engine::Component::PhysicsRole::COLLIDER)
            static_cast<engine::Collider2D*>(c)->SetSharedMaterial(material);
    });
}

// The short path must come first, since the full tests may stop or move the body. Sleep follows
// the snap, so the body comes to rest on its row and not beside it.
void Gravity::Tick() {
    if (!selfActor || selfActor->IsPlayer()) return;
    if (IsStillAtRest()) {
        // Asleep again: the rest time a later sync reads stays this frame's, as in a full tick.
        rigidbody2D->Sleep();
        // Read again after Sleep because IsStillAtRest compares it: a count moved by that call
        // would otherwise fail the comparison in the next frame.
        rest.sleepCount = rigidbody2D->GetSleepCount();
        return;
    }
    // Cleared before the full tests, so only a tick that ends in sleep leaves a valid record.
    rest.isKept = false;
    if (IsFixedPosY()) {
        FixedPosY();
        // Awake, the contact skins would lift it out of its floor at every step and the snap
        // put it back: it would never rest. Asleep it stays on its row until touched.
        if (IsStandingStill()) {
            Sleep();
            rest.isKept = true;
            rest.pos = PosOf(selfActor);
            rest.sleepCount = rigidbody2D->GetSleepCount();
        }
    } else if (GetIsOnElevator()) {
        FixedPosYOnElevator();
    }
}

bool Gravity::IsStillAtRest() const {
    // Each clause keeps one test of the full tick answering as it did: asleep without a new
    // request, the body is still, keeps its contacts (so its support) and its place; the
    // player's clause needs the player within a cell; the snap moves nothing at the same place.
    const engine::Rigidbody2D* body = rigidbody2D.Get();
    if (!rest.isKept || !body || !body->IsSleeping() || body->GetSleepCount() != rest.sleepCount ||
        !body->IsSimulated() || !IsUseGravity() || GetIsOnElevator() || !selfActor->GetImage())
        return false;
    const engine::Vector2 pos = PosOf(selfActor);
    // The comparison is exact on purpose: an untouched body reads back the same floats, and the
    // smallest move brings back the full tick.
    if (pos != rest.pos) return false;
    if (GameController::IsFlowIdle()) return false;
    // Only the sideways distance counts: a player far above or below but less than a cell to the
    // side still forces the full tick, where IsFixedPosY may have to stop the body.
    if (PlayerBody* player = PlayerBody::Current();
        player && player->GetImage() && std::fabs(PosOf(player).x - pos.x) < MathUtil::GIRD_LENGTH)
        return false;
    if (selfActor->IsExistAbility(AbilityType::BUBBLE) ||
        selfActor->IsExistAbility(AbilityType::MEMORYPOINT) ||
        selfActor->IsExistAbility(AbilityType::TOWNCOOK))
        return false;
    // One entry in the list, live or not, is enough to end the short path, because IsListedRider
    // then has to be asked.
    return ActorManager::GetInstance()->GetAbilityActors(AbilityType::ELEVATOR).empty();
}

// A scale of 0 is itself the off state. No separate flag is kept, and IsUseGravity reads the scale
// back.
void Gravity::UseGravity(bool useGravity) {
    engine::Rigidbody2D* body = rigidbody2D.Get();
    if (!body) return;
    const float scale = useGravity ? MathUtil::GetGravityScale() : 0.0f;
    if (body->GetGravityScale() != scale) body->SetGravityScale(scale);
}

bool Gravity::IsUseGravity() const {
    const engine::Rigidbody2D* body = rigidbody2D.Get();
    return body && body->GetGravityScale() != 0.0f;
}

void Gravity::EnableRigidbody2D(bool enabled) {
    if (engine::Rigidbody2D* body = rigidbody2D.Get()) body->SetSimulated(enabled);
}

bool Gravity::GetEnabled() const {
    const engine::Rigidbody2D* body = rigidbody2D.Get();
    return body && body->IsSimulated();
}

void Gravity::SetConstraints(int constraints) {
    engine::Rigidbody2D* body = rigidbody2D.Get();
    if (body && body->GetConstraints() != constraints) body->SetConstraints(constraints);
}

int Gravity::GetRigidbodyConstraints2D() const {
    const engine::Rigidbody2D* body = rigidbody2D.Get();
    return body ? body->GetConstraints() : engine::RigidbodyConstraints2D::NONE;
}

// The mask drops the bits outside FREEZE_ALL that the complement turns on. Passing 0 gives
// FREEZE_ALL, and passing FREEZE_ALL gives 0.
void Gravity::SetReverseConstraints(int constraints) {
    SetConstraints(~constraints & engine::RigidbodyConstraints2D::FREEZE_ALL);
}

engine::Vector2 Gravity::GetVelocity() const {
    const engine::Rigidbody2D* body = rigidbody2D.Get();
    return body ? body->GetVelocity() : engine::Vector2{};
}

void Gravity::SetVelocity(engine::Vector2 velocity) {
    if (engine::Rigidbody2D* body = rigidbody2D.Get())
        body->SetVelocity({velocity.x / MathUtil::MULTCOUNT, velocity.y});
}

void Gravity::SetVelocityX(float x) {
    SetVelocity(x, GetVelocityY());
}

// The x read back is in units/s, but SetVelocity divides x by MULTCOUNT, so it is multiplied
// first. If MULTCOUNT were 100, a speed of 3 would go in as 300 and be stored as 3; without the
// factor it would become 0.03.
void Gravity::SetVelocityY(float y) {
    SetVelocity(GetVelocityX() * MathUtil::MULTCOUNT, y);
}

// The limit grows with the height ratio: at a ratio of 1.5, a body falling at 1.4 units/s still
// counts as not moving.
bool Gravity::IsVelocityYZero() const {
    return std::fabs(GetVelocityY()) < ZERO_Y * MathUtil::GetHeightRatio();
}

bool Gravity::IsVelocityXZero() const {
    return std::fabs(GetVelocityX()) < ZERO_X;
}

void Gravity::Sleep() {
    if (engine::Rigidbody2D* body = rigidbody2D.Get()) body->Sleep();
}

void Gravity::FixedPosX() {
    if (selfActor && !selfActor->IsPlayer()) MathUtil::FixedPosX(selfActor);
}

// Unlike FixedPosX this does not refuse the player; Tick keeps the player out by itself.
void Gravity::FixedPosY() {
    if (selfActor) MathUtil::FixedPosY(selfActor);
}

// Vertical speed is not tested, as Tick asks this only after IsFixedPosY has found it near zero.
// The support test keeps a body at the top of its arc from falling asleep in the air.
bool Gravity::IsStandingStill() const {
    const engine::Rigidbody2D* body = rigidbody2D.Get();
    return body && std::fabs(body->GetVelocity().x) < STILL_X && body->IsSupported();
}

// The flag is masked here and not cleared, so it counts again once neither ability is present.
bool Gravity::GetIsOnElevator() const {
    if (selfActor && (selfActor->IsExistAbility(AbilityType::BUBBLE) ||
                      selfActor->IsExistAbility(AbilityType::MEMORYPOINT)))
        return false;
    return isOnElevator;
}

bool Gravity::IsFixedPosY() {
    if (!selfActor || !selfActor->GetImage()) return false;
    if (GameController::IsFlowIdle()) return false;
    PlayerBody* player = PlayerBody::Current();
    // A body one row above the grounded player is stopped and left unsnapped, and the false answer
    // also keeps Tick from putting it to sleep. The row is widened to 64 bits so that adding 1
    // cannot overflow.
    if (player && player->GetImage() && GetIsPlayerEnter() && IsUseGravity() &&
        MathUtil::GetGirdY(selfActor) == int64_t{MathUtil::GetGirdY(player)} + 1 &&
        player->IsGrounded()) {
        SetVelocity(0.0f, 0.0f);
        return false;
    }
    if (!IsVelocityYZero() || GetIsOnElevator() || !IsUseGravity()) return false;
    if (selfActor->IsExistAbility(AbilityType::BUBBLE) ||
        selfActor->IsExistAbility(AbilityType::MEMORYPOINT) ||
        selfActor->IsExistAbility(AbilityType::TOWNCOOK))
        return false;
    // Reached only after the cheaper tests, since it walks the riders of the live elevators.
    return !IsListedRider(selfActor);
}

void Gravity::FixedPosYOnElevator() {
    if (!selfActor) return;
    for (const engine::Ref<Actor>& e :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::ELEVATOR)) {
        if (!ActorManager::IsLive(e)) continue;
        const Elevator* elevator = e->GetAbility<Elevator>(AbilityType::ELEVATOR);
        if (!elevator) continue;
        const auto& riders = elevator->GetGravityActorsOnElevator();
        // There is no break after a match: if an elevator listed the body twice, walking from the
        // end lets the lower place win.
        for (size_t i = riders.size(); i-- > 0;) {
            if (riders[i].Get() != selfActor) continue;
            // The place in the list is the height: rider 0 is centred half a cell above the
            // elevator's collider y, rider 2 two and a half cells above it.
            const float y = PhysicsHelper::GetColliderY(e.Get()) + HALF_GIRD +
                            static_cast<float>(MathUtil::GIRD_LENGTH) * static_cast<float>(i);
            UIUtils::SetPosition(selfActor->GetRectTransform(), PosOf(selfActor).x, y);
        }
    }
}

bool Gravity::GetIsPlayerEnter() const {
    PlayerBody* player = PlayerBody::Current();
    if (!player || !selfActor || !player->GetImage() || !selfActor->GetImage()) return false;
    if (!player->IsGrounded() && !ActorManager::GetInstance()->IsPlayerInNoGravity()) return false;
    const engine::Vector2 body = PosOf(selfActor);
    const engine::Vector2 at = PosOf(player);
    const float dx = std::fabs(body.x - at.x);
    const float dy = std::fabs(body.y - at.y);
    // In the same row, less than a cell sideways is enough. The second test uses the BESIDE_X
    // limit instead and also accepts a neighbouring row, as long as the centres are less than a
    // cell apart in height.
    if (MathUtil::GetGirdY(selfActor) == MathUtil::GetGirdY(player) && dx < MathUtil::GIRD_LENGTH)
        return true;
    return dx < BESIDE_X && dy < MathUtil::GIRD_LENGTH;
}

TWOFOLD_REGISTER_RESET(Gravity, Statics, &Gravity::ForgetFrictionMaterial);

}  // namespace twofold
