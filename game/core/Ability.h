#pragma once

#include <cstdint>

#include <string>
#include <vector>

#include "engine/core/HookHearing.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/content/AbilityType.h"

namespace engine {
class Collision2D;
class Collider2D;
class GameObject;
struct RaycastHit2D;
}  // namespace engine

namespace twofold {

enum class AtlasTpye : int32_t;  // game/look/AtlasTpye.h

class Actor;
class Player;
class PlayerBody;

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

    // What the actor passes ask of an ability found under its type, so that they need not know
    // its class. The answers here are those of an ability of none of these kinds (no collider,
    // no body, no riders).
    // Collider: exists and is enabled / is pass-through / on, off / its size and offset in px.
    virtual bool IsEnable() const { return false; }
    virtual bool IsTrigger() const { return false; }
    virtual void EnableCollider() {}
    virtual void DisableCollider() {}
    virtual float GetColliderSizeY() const { return 0.0f; }
    virtual float GetColliderOffsetY() const { return 0.0f; }
    // Gravity body: falls / its body is on / rides an elevator / the player is beside or under it.
    virtual bool IsUseGravity() const { return false; }
    virtual bool GetEnabled() const { return false; }
    virtual bool GetIsOnElevator() const { return false; }
    virtual bool GetIsPlayerEnter() const { return false; }
    // Gravity body: not moving up or down (a missing body stands still).
    virtual bool IsVelocityYZero() const { return true; }
    // Gravity body: marks it as riding `elevator` (null: riding none) / the elevator it rides.
    virtual void SetIsOnElevator(bool, Actor*) {}
    virtual Actor* GetActorElevator() const { return nullptr; }
    // Elevator: lists a body riding it this frame / forgets every rider.
    virtual void AddGravityActorsOnElevator(Actor*) {}
    virtual void RemoveAllGravityActorsOnElevator() {}
    // Box: the player presses toward it now (moves its push timer on).
    virtual bool IsBePushing() { return false; }
    // No-gravity zone tile: `actor` stands in its grid cell.
    virtual bool IsInNoGravity(Actor*) const { return false; }
    // Asked by the level flow. Portal: carries the player now.
    virtual bool IsTransfering() const { return false; }

    // ---- asked by the look (backdrop layers) ----
    // Hide-at-inside: shown in the inside world only (true) or outside only, applied at once.
    virtual void SetShowInsideOnly(bool) {}

    // What the action dispatcher and the registry's passes ask of the kind they look up.
    // Switch: locked against the player's use / on.
    virtual bool GetIsLocked() const { return false; }
    virtual bool IsOn() const { return false; }
    // Switch: the scene objects standing in its region.
    virtual const std::vector<engine::Ref<engine::GameObject>>& GetObjectsInRegion() const;
    // Portal: it may send the player now / the action-button use.
    virtual bool IsCanTransfer() const { return false; }
    virtual void Transfer() {}
    // Eagle, home, data pad, door, check point: the action-button use.
    virtual void DoAction() {}
    // Hidden box: broken / its cell is covered (its CheckCover) / checks whether a blast threw
    // it. The kind-named questions keep other kinds' members of the same name out of the table.
    virtual bool IsBroken() const { return false; }
    virtual bool IsHiddenBoxCovered() const { return false; }
    // Hidden box, and whatever else the jet cube covers: a covered thing that shows again is
    // forgotten.
    virtual void CheckIsBoomFly() {}
    // Box or bomb: held still by a TV.
    virtual bool GetIsLockedByTV() const { return false; }
    // Memory point: free to be put down again (its IsAvailable) / its appearing animation.
    virtual bool IsMemoryPointAvailable() const { return false; }
    virtual void PlayCreatAnimation() {}
    // Laser: its beam's direction, on (its GetIsOn), and what the beam hit last.
    virtual engine::Vector2 GetFireDir() const { return {}; }
    virtual bool IsLaserOn() const { return false; }
    virtual const engine::RaycastHit2D& GetRaycastHit2D() const;
    // Stretched object: its middle pieces. Group: the actors before and after it.
    virtual const std::vector<engine::Ref<Actor>>& GetExpandActor() const;
    virtual const std::vector<engine::Ref<Actor>>& GetBeforeGroupActors() const;
    virtual const std::vector<engine::Ref<Actor>>& GetAfterGroupActors() const;

    // The inside world is shown (the run state's flag).
    bool IsInside() const;
    // The level's player, or null (no level flow or no player yet). As the player's own class
    // where the caller knows it (the default), else as PlayerBody.
    template <class P = Player>
    P* GetPlayer() const {
        return static_cast<P*>(GetPlayerBody());
    }
    PlayerBody* GetPlayerBody() const;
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
