/*
 * Implements what abilities share: registration of their actor by type, access to the player,
 * level and run state, and sprite changes on the actor. OnAdd stores the actor that OnRemove and
 * SetSprite work on, so it has to come first. The kind-specific queries here return empty results
 * for classes that do not override them.
 */
#include "game/core/Ability.h"

#include "engine/physics/RaycastHit2D.h"
#include "game/content/GameDataController.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/core/PlayerBody.h"

namespace twofold {

void Ability::OnAdd(Actor* actor) {
    selfActor = actor;
    // The registry files the actor under abilityType, so the type must be set before this and stay
    // the same until OnRemove uses it again.
    ActorManager::GetInstance()->AddAbilityActor(selfActor, abilityType);
}

void Ability::OnRemove() {
    ActorManager::GetInstance()->RemoveAbilityActor(selfActor, abilityType);
}

bool Ability::IsInside() const {
    return GameDataController::GetInstance()->GetIsInside();
}

namespace {

// The default queries return references, so their empty results need objects that outlive the
// call.
const std::vector<engine::Ref<Actor>> NO_ACTORS;
const std::vector<engine::Ref<engine::GameObject>> NO_OBJECTS;
const engine::RaycastHit2D NO_HIT;

}  // namespace

const std::vector<engine::Ref<engine::GameObject>>& Ability::GetObjectsInRegion() const {
    return NO_OBJECTS;
}

const engine::RaycastHit2D& Ability::GetRaycastHit2D() const {
    return NO_HIT;
}

const std::vector<engine::Ref<Actor>>& Ability::GetExpandActor() const {
    return NO_ACTORS;
}

const std::vector<engine::Ref<Actor>>& Ability::GetBeforeGroupActors() const {
    return NO_ACTORS;
}

const std::vector<engine::Ref<Actor>>& Ability::GetAfterGroupActors() const {
    return NO_ACTORS;
}

PlayerBody* Ability::GetPlayerBody() const {
    return PlayerBody::Current();
}

bool Ability::IsPlayer(const engine::GameObject* object) const {
    const PlayerBody* player = GetPlayerBody();
    // The null test on the object keeps a null argument from matching a player whose own object
    // reference is empty.
    return player && object && player->myGameObject.Get() == object;
}

void Ability::SetSprite(AtlasTpye atlas, const std::string& name) {
    if (selfActor) selfActor->SetSprite(atlas, name);
}

void Ability::SetSprite(const std::string& name) {
    if (selfActor) selfActor->SetSprite(name);
}

int Ability::GetSceneIndex() const {
    const LevelView* view = LevelView::Current();
    return view ? view->GetSceneIndex() : 0;
}

}  // namespace twofold
