#pragma once

#include <cstdint>

#include <string>

#include "engine/core/HookHearing.h"
#include "game/content/AbilityType.h"

namespace engine {
class Collision2D;
class Collider2D;
class GameObject;
}  // namespace engine

namespace twofold {

enum class AtlasTpye : int32_t;  // game/look/AtlasTpye.h

class Actor;
class Player;

// Base of every behaviour an actor carries. A plain object owned by exactly one actor's ability
// list, alive as long as it stays there; it receives that actor's events in list order.
// Concrete classes set `abilityType` in their argument-less constructor. Which of Tick,
// FixedTick and the stay hooks it hears (HeardHooks) is known from the class when AbilityFactory
// makes it; one made elsewhere hears them all. Main thread only.
class Ability : public engine::HookHearer {
  public:
    Ability() = default;
    Ability(const Ability&) = delete;
    Ability& operator=(const Ability&) = delete;
    virtual ~Ability() = default;

    // Binds the ability to its actor and lists the actor under `abilityType` in the registry.
    // Overrides call this first, then add their companion abilities.
    virtual void OnAdd(Actor* actor);
    virtual void Tick() {}
    virtual void FixedTick() {}
    // Takes the actor out of the registry's list for `abilityType`.
    virtual void OnRemove();
    virtual void OnContactEnter(const engine::Collision2D&) {}
    virtual void OnContactStay(const engine::Collision2D&) {}
    virtual void OnContactExit(const engine::Collision2D&) {}
    virtual void OnOverlapEnter(engine::Collider2D*) {}
    virtual void OnOverlapExit(engine::Collider2D*) {}
    virtual void OnOverlapStay(engine::Collider2D*) {}
    virtual void OnGameStateEnterIdle() {}
    virtual void OnGameStateEnterStart() {}
    virtual void OnGameStateEnterRestart() {}
    virtual void OnGameStateEnterPlaying() {}
    virtual void OnChangeToInsideWorld() {}
    virtual void OnChangeToOutsideWorld() {}
    virtual void OnDestroyed() {}

    // The inside world is shown (the run state's flag).
    bool IsInside() const;
    // The level's player, or null (no level flow or no player yet).
    Player* GetPlayer() const;
    // A player exists and `object` is its scene object.
    bool IsPlayer(const engine::GameObject* object) const;
    Actor* GetActor() const { return selfActor; }
    void SetSprite(AtlasTpye atlas, const std::string& name);
    // From the Scene atlas.
    void SetSprite(const std::string& name);
    // The backdrop scene index of the shown map; 0 without a level root.
    int GetSceneIndex() const;

    AbilityType abilityType = AbilityType::NULL_;
    // The owning actor; null until OnAdd.
    Actor* selfActor = nullptr;
};

}  // namespace twofold
