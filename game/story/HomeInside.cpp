#include "game/story/HomeInside.h"

#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Collision.h"
#include "game/story/HomeDoor.h"

namespace twofold {

namespace {

void AddSolid(Actor* actor, float sizeX, float sizeY, float offsetX, float offsetY) {
    auto* collision = actor ? actor->EnsureAbility<Collision>(AbilityType::COLLISION) : nullptr;
    if (!collision) return;
    collision->SetColliderSizeX(sizeX);
    collision->SetColliderSizeY(sizeY);
    collision->SetColliderOffsetX(offsetX);
    collision->SetColliderOffsetY(offsetY);
    collision->SetTrigger(false);
}

}  // namespace

void HomeInside::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    if (auto* animation = actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayLoopAnimation();
    AddSolid(actor, colliderSizeX, colliderSizeY, 0.0f, colliderOffsetY);
    CreatSideCollider(colliderOffsetX_side);
    CreatSideCollider(-colliderOffsetX_side);
    CreatDoorActor();
}

void HomeInside::CreatSideCollider(float offsetX) {
    Actor* wall = ActorManager::GetInstance()->CreatEmptyActor(selfActor);
    AddSolid(wall, colliderSizeX_side, colliderSizeY_side, offsetX, colliderOffsetY_side);
}

void HomeInside::CreatDoorActor() {
    if (Actor* door = ActorManager::GetInstance()->CreatEmptyActor(selfActor))
        door->AddAbilityOf<HomeDoor>(AbilityType::HOMEDOOR);
}

}  // namespace twofold
