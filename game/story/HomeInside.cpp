/*
 * Builds the room the player walks in when the ability is added: the animated picture and solid
 * floor on this actor, then two walls and the door as child actors.
 */
#include "game/story/HomeInside.h"

#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Collision.h"
#include "game/story/HomeDoor.h"

namespace twofold {

void HomeInside::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    if (auto* animation = actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayLoopAnimation();
    Collision::EnsureBox(actor, colliderSizeX, colliderSizeY, 0.0f, colliderOffsetY, false);
    // The 108 px walls centred at -400 and 400 have inner faces at -346 and 346, so they overlap
    // the floor's ends at -376 and 376 by 30 px.
    CreatSideCollider(colliderOffsetX_side);
    CreatSideCollider(-colliderOffsetX_side);
    CreatDoorActor();
}

void HomeInside::CreatSideCollider(float offsetX) {
    Actor* wall = ActorManager::GetInstance()->CreatEmptyActor(selfActor);
    Collision::EnsureBox(wall, colliderSizeX_side, colliderSizeY_side, offsetX,
                         colliderOffsetY_side, false);
}

void HomeInside::CreatDoorActor() {
    if (Actor* door = ActorManager::GetInstance()->CreatEmptyActor(selfActor))
        door->AddAbilityOf<HomeDoor>(AbilityType::HOMEDOOR);
}

}  // namespace twofold
