/*
 * Builds one tile of a no-gravity zone from its collider, its border picture and its draw layer.
 * OnAdd prepares the collider; the picture and layer wait for the Start state, because both are
 * worked out from the other live NOGRAVITY actors that ActorManager lists at that moment.
 * SetTrigger can later switch the tile between solid and pass-through without touching the
 * picture.
 */
#include "game/objects/NoGravity.h"

#include "engine/core/GameObject.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Collision.h"

namespace twofold {

void NoGravity::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    if (Collision* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION)) {
        collision->SetColliderSizeY(colliderSizeY);
        collision->SetTrigger(true);
    }
}

void NoGravity::OnGameStateEnterStart() {
    Ability::OnGameStateEnterStart();
    if (!selfActor) return;
    if (auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(),
                                 GetFrameAnimationName(selfActor), true, true, false);
    // A count of zero means no live zone tile is higher in this column, so this one is its top.
    if (GetUpNonGravityCount() == 0) {
        if (engine::GameObject* object = selfActor->GetGameObject())
            object->SetLayer(MathUtil::EngineLayer_UpNogravity);
    }
}

std::string NoGravity::GetFrameAnimationName(Actor* actor) const {
    bool l = false;
    bool r = false;
    bool u = false;
    bool d = false;
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::NOGRAVITY)) {
        Actor* other = entry.Get();
        // Liveness is tested before `other` is used for any grid comparison, and the tile never
        // counts as its own neighbour.
        if (!ActorManager::IsLive(entry) || other == actor) continue;
        // At most one relation per tile, in this order.
        if (MathUtil::IsLeftNeighbor(other, actor))
            l = true;
        else if (MathUtil::IsLeftNeighbor(actor, other))
            r = true;
        else if (MathUtil::IsDownNeighbor(actor, other))
            u = true;
        else if (MathUtil::IsDownNeighbor(other, actor))
            d = true;
    }
    // The first digit is the row and the second the column of a 3 x 3 border. A tile with
    // neighbours below and to the right only has d and r set and gets name11, the top left corner.
    // A strip one tile wide or high matches no case and falls through to name22.
    if (!u && d) {
        if (r && !l) return name11;
        if (l && r) return name12;
        if (l && !r) return name13;
    } else if (u && d) {
        if (r && !l) return name21;
        if (l && r) return name22;
        if (l && !r) return name23;
    } else if (u && !d) {
        if (r && !l) return name31;
        if (l && r) return name32;
        if (l && !r) return name33;
    }
    return name22;
}

int NoGravity::GetUpNonGravityCount() const {
    if (!selfActor) return 0;
    int count = 0;
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::NOGRAVITY)) {
        Actor* other = entry.Get();
        if (!ActorManager::IsLive(entry) || other == selfActor) continue;
        // Distance doesn't matter here, unlike in the neighbour tests above, so a gap in the
        // column still leaves the lower tile with a count above zero.
        if (MathUtil::IsDownAndSameGirdX(selfActor, other)) ++count;
    }
    return count;
}

void NoGravity::SetTrigger(bool isTrigger) {
    if (!selfActor) return;
    if (Collision* collision = selfActor->GetAbility<Collision>(AbilityType::COLLISION))
        collision->SetTrigger(isTrigger);
}

}  // namespace twofold
