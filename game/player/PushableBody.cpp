// The box's body: freezing, gravity, the ground probe and the end of a push.
#include "engine/core/RectTransform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/PhysicsHelper.h"
#include "game/core/UIUtils.h"
#include "game/player/Gravity.h"
#include "game/player/Player.h"
#include "game/player/PlayerStatePush.h"
#include "game/player/Pushable.h"

namespace twofold {

namespace {

// Half a cell leads from a cell's centre to its edge, so 30 px of the probe reach beyond it.
constexpr float GROUND_PROBE = MathUtil::GIRD_LENGTH / 2.0f + 30.0f;  // px
using Constraints = engine::RigidbodyConstraints2D;

}  // namespace

Gravity* Pushable::GetGravity() const {
    return selfActor ? selfActor->GetAbility<Gravity>(AbilityType::GRAVITY) : nullptr;
}

bool Pushable::IsInNonGravity() const {
    if (!selfActor) return false;
    for (const engine::Ref<Actor>& zone :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::NOGRAVITY)) {
        if (ActorManager::IsLive(zone) && MathUtil::IsSameGird(zone.Get(), selfActor)) return true;
    }
    return false;
}

void Pushable::UseGravity(bool useGravity) {
    if (Gravity* gravity = GetGravity()) gravity->UseGravity(useGravity);
}

bool Pushable::CheckIsGrounded() {
    engine::RectTransform* rect = selfActor ? selfActor->GetRectTransform() : nullptr;
    if (!rect) return isGrounded = false;
    // Start and probe length are both divided by GetMultCountY, so the ray keeps one scale.
    const engine::Vector2 start = UIUtils::GetWorldPosition(rect) / MathUtil::GetMultCountY();
    const engine::Vector2 end{start.x, start.y - GROUND_PROBE / MathUtil::GetMultCountY()};
    isGrounded = PhysicsHelper::GetClosestRaycastHit2D(start, end, selfActor).collider != nullptr;
    return isGrounded;
}

void Pushable::SetFreezeX(bool isFreezeX) {
    // Kept even without a Gravity, since SetFreezeY reads it to choose its constraints.
    isFreezeingX = isFreezeX;
    Gravity* gravity = GetGravity();
    if (!gravity) return;
    if (isFreezeX)
        gravity->SetReverseConstraints(Constraints::FREEZE_POSITION_Y);
    else
        gravity->SetConstraints(Constraints::FREEZE_ROTATION);
}

// Does not remember y itself: the constraints follow from isFreezeingX. With x frozen, true
// freezes everything and false leaves y free; with x free, true leaves only x free and false
// freezes rotation alone. A later SetFreezeX replaces them, so a y freeze then has to be asked for
// again.
void Pushable::SetFreezeY(bool isFreezeY) {
    Gravity* gravity = GetGravity();
    if (!gravity) return;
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

void Pushable::StopPush() {
    if (Gravity* gravity = GetGravity()) gravity->SetVelocityX(0.0f);
    isEnterPushing = false;
    timePushing = 0.0f;
    // Lifts a y freeze as well, so the box can fall once the push is over.
    SetFreezeX(true);
    Player* player = GetPlayer();
    // The box is settled before the player changes state, so code run by that change finds the
    // push over. The state test leaves alone a player who is already in another state.
    if (player && !player->IsDead() && player->IsInState(PlayerStatePush::GetInstance()))
        player->TryIdle();
    // TODO(wire): CheckTutorial() follows, with the pushing tutorials' cells.
}

}  // namespace twofold
