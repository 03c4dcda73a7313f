#include "game/objects/Boom.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/core/Actor.h"
#include "game/objects/Collision.h"
#include "game/player/Gravity.h"

namespace twofold {

Gravity* Boom::GetGravity() const {
    return selfActor ? selfActor->GetAbility<Gravity>(AbilityType::GRAVITY) : nullptr;
}

void Boom::SetTrigger(bool isTrigger) {
    Collision* collision =
        selfActor ? selfActor->GetAbility<Collision>(AbilityType::COLLISION) : nullptr;
    if (collision) collision->SetTrigger(isTrigger);
}

void Boom::SetFreezeY(bool isFreezeY) {
    Gravity* gravity = GetGravity();
    if (!gravity) return;
    if (isFreezeY)
        gravity->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ALL);
    else
        gravity->SetReverseConstraints(engine::RigidbodyConstraints2D::FREEZE_POSITION_Y);
}

void Boom::StopFire() {
    // TODO(wire): the cube first rises two cells while fading out over 0.5 s, with the sound
    // boom_disappear and the cover check of its cell; it leaves its conveyor's rider list.
    if (Gravity* gravity = GetGravity()) gravity->UseGravity(false);
    isFadedOut = true;
    SetTrigger(true);
    isOnConveyor = false;
    isResumeFromReadScene = false;
    if (selfActor) selfActor->HideGameObject();
}

}  // namespace twofold
