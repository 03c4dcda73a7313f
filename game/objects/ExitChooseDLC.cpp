/*
 * Makes its actor a trigger and, when a player overlaps it, loads the start scene, first copying
 * the real player index back if a temporary one is in use.
 */
#include "game/objects/ExitChooseDLC.h"

#include "engine/physics/Collider2D.h"
#include "game/content/GameData.h"
#include "game/core/Actor.h"
#include "game/flow/SceneHelper.h"
#include "game/objects/Collision.h"

namespace twofold {

void ExitChooseDLC::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    if (auto* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION))
        collision->SetTrigger(true);
}

void ExitChooseDLC::OnOverlapEnter(engine::Collider2D* other) {
    if (!other || !IsPlayer(other->GetGameObject())) return;
    // The flag is cleared together with the copy, so a further overlap before the scene changes
    // leaves the index alone.
    if (GameData::isTempPlayer) {
        GameData::indexOfPlayer = GameData::indexOfRealPlayer;
        GameData::isTempPlayer = false;
    }
    SceneHelper::LoadScene(SceneHelper::SCENE_START);
}

}  // namespace twofold
