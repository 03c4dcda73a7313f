/*
 * Turns the actor into a trigger and waits for the player's body, which is then reborn in the
 * egg's skin while the egg's object is switched off.
 */
#include "game/objects/Egg.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/content/GameData.h"
#include "game/core/Actor.h"
#include "game/core/LevelView.h"
#include "game/core/PlayerBody.h"
#include "game/objects/Collision.h"
#include "game/ui/UIRoot.h"

namespace twofold {

void Egg::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    myActor = actor;
    // The size fields must be copied before RefreshColliderSize, which applies them.
    if (auto* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION)) {
        collision->colliderSizeX = colliderSizeX;
        collision->colliderSizeY = colliderSizeY;
        collision->RefreshColliderSize();
        collision->SetTrigger(true);
    }
    if (LevelView* view = LevelView::Current()) view->AddImagesList(actor->GetImage());
}

void Egg::OnOverlapEnter(engine::Collider2D* other) {
    if (!other || !myActor || !IsPlayer(other->GetGameObject())) return;
    PlayerBody::Current()->TryReborn();
    GameData::ChangeSkin(SKIN_OF_EGG, true);
    // The object is deactivated, not destroyed, so the pick-up happens once.
    myActor->GetGameObject()->SetActive(false);
}

}  // namespace twofold
