#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/AbilityType.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace twofold {

class Actor;

// Registry of the level being played: every game actor in creation order and the actors per
// AbilityType, with the level flow's broadcasts. A plain singleton of the game scene, made by the
// first GetInstance and forgotten by OnDestroyed. Lists hold weak handles: entries whose actor is
// destroyed, or IsNullActor, are skipped by every walk. Main thread only.
class ActorManager {
  public:
    using ActorList = std::vector<engine::Ref<Actor>>;
    static constexpr int ABILITY_SLOT_COUNT = 100;

    static ActorManager* GetInstance();
    // Whether no registry exists (GetInstance would create one).
    static bool IsInstanceNull() { return !instance; }
    // Forgets the registry; called when the game scene's level flow ends.
    static void OnDestroyed();

    // Appends, creating the list on first use; no duplicate check.
    void AddActor(Actor* actor);
    // Appends to the type's list, creating it on first use; no duplicate check. Types outside
    // the slots are ignored.
    void AddAbilityActor(Actor* actor, AbilityType abilityType);
    // Removes the first occurrence from the type's list when that list exists.
    void RemoveAbilityActor(Actor* actor, AbilityType abilityType);
    // The list itself; null before the first AddActor.
    ActorList* GetAllActors() { return allActors.get(); }
    // The type's list, created empty when missing; never null. A type outside the slots gets an
    // empty scratch list.
    ActorList& GetAbilityActors(AbilityType abilityType);
    // Drops dead entries from the list of all actors, keeping the order of the others.
    void RemoveNullActors();
    // Destroys every live actor's scene object (end of frame) and empties every list.
    void ClearActors();
    void OnClear() { ClearActors(); }

    // Broadcasts to every live registered actor, by index against the live count, so actors
    // registered during a broadcast are reached in the same pass.
    void OnGameStateEnterIdle();
    // Start broadcast, then RemoveInvalidActor.
    void OnGameStateEnterStart();
    void OnGameStateEnterRestart();
    void OnGameStateEnterPlaying();
    void OnGameChangeToInsideWorld();
    void OnGameChangeToOutsideWorld();
    // Actors have only empty pause hooks, so these change nothing.
    void OnGameStateEnterPause();
    void OnGameStateEnterResume();
    // Turns off the per-frame processing of actors that need none: those without abilities,
    // GROUND, STONE and VIRTUALWALL actors, and GREYINSIDE actors with no other ability.
    void RemoveInvalidActor();
    // Brings the eagle of the level's first physics step; for now it creates nothing, the eagle
    // arrives with the memory points.
    void CreatEagle() {}
    // Gives a level object the phone editor's attribute handle; for now it does nothing, the
    // handle arrives with the editor.
    static void EnsureMyAttribute(engine::GameObject*) {}

    // Cached extremes of the level queries; none at first, not reset by ClearActors.
    engine::Ref<Actor> actorRightest;
    engine::Ref<Actor> actorLeftest;
    engine::Ref<Actor> actorTopest;

  private:
    ActorManager() = default;
    // The type's list when it exists, else null (never creates one).
    ActorList* FindAbilityActors(AbilityType abilityType) const;
    template <class Fn>
    void Broadcast(Fn&& fn);
    void DisableLive(const ActorList* list, int onlyWithAbilityCount);

    static std::unique_ptr<ActorManager> instance;

    std::unique_ptr<ActorList> allActors;
    std::array<std::unique_ptr<ActorList>, ABILITY_SLOT_COUNT> abilityActors;
    ActorList invalidSlot;
};

}  // namespace twofold
