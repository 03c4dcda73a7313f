/*
 * Builds a solid shape from five boxes when the ability is added. The base goes on the actor
 * itself, and CreatCollision puts each of the other four on a child actor of its own.
 */
#include "game/story/TownBuilding.h"

#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/objects/Collision.h"

namespace twofold {

namespace {

constexpr float CELL = MathUtil::GIRD_LENGTH;  // px

}  // namespace

void TownBuilding::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    actor->AddAbility(AbilityType::GREYINSIDE);
    // The base, five cells wide, then the stem, the top and the two feet.
    Collision::EnsureBox(actor, 5 * CELL, CELL, 0.0f, -1.5f * CELL, false);
    CreatCollision(CELL, 2 * CELL, 0.0f, 0.0f);
    CreatCollision(CELL, CELL, 0.0f, 2.5f * CELL);
    // Taking offsets as box centres, in cells, the feet span y -3 to -2 and the base -2 to -1, so
    // they meet without overlapping.
    CreatCollision(CELL, CELL, -CELL, -2.5f * CELL);
    CreatCollision(CELL, CELL, CELL, -2.5f * CELL);
}

void TownBuilding::CreatCollision(float sizeX, float sizeY, float offsetX, float offsetY) {
    Collision::EnsureBox(ActorManager::GetInstance()->CreatEmptyActor(selfActor), sizeX, sizeY,
                         offsetX, offsetY, false);
}

}  // namespace twofold
