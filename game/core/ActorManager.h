#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Cast.h"
#include "engine/core/Object.h"
#include "game/content/AbilityType.h"
#include "game/content/LazySingleton.h"
#include "game/core/MathUtil.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace twofold {

class Ability;
class Actor;
class Trigger;

// Registry of the level being played: every game actor in creation order and the actors per
// AbilityType, with the level flow's broadcasts. A plain singleton of the game scene, made by the
// first GetInstance and forgotten by OnDestroyed when the game scene's level flow ends. Lists
// hold weak handles: entries whose actor is destroyed, or IsNullActor, are skipped by every walk.
// Main thread only.
class ActorManager : public LazySingleton<ActorManager> {
  public:
    using ActorList = std::vector<engine::Ref<Actor>>;
    static constexpr int ABILITY_SLOT_COUNT = 100;

    // The entry is not null and its actor not IsNullActor.
    static bool IsLive(const engine::Ref<Actor>& entry);

    // Appends, creating the list on first use; no duplicate check.
    void AddActor(Actor* actor);
    // Appends to the type's list, creating it on first use; no duplicate check. Types outside
    // the slots are ignored.
    void AddAbilityActor(Actor* actor, AbilityType abilityType);
    // Removes the first occurrence from the type's list when that list exists.
    void RemoveAbilityActor(Actor* actor, AbilityType abilityType);
    // The first occurrence of a dying actor leaves the list of all actors and the lists of
    // `abilities`, as RemoveAbilityActor would. Called from the actor's OnDestroyed: a level torn
    // down in creation order costs one pass over each list, not one per actor.
    void RemoveDestroyedActor(Actor* actor, const std::vector<AbilityType>& abilities);
    // The first index of GetAbilityActors(abilityType) past the entries of the build being torn
    // down in this frame (see MarkListedLeaving); 0 when none is.
    size_t LiveFrom(AbilityType abilityType);
    // The list itself; null before the first AddActor.
    ActorList* GetAllActors() { return AllList(); }
    // The type's list, created empty when missing; never null. A type outside the slots gets an
    // empty scratch list.
    ActorList& GetAbilityActors(AbilityType abilityType);
    // How many live actors of that ability there are.
    int CountLive(AbilityType abilityType);
    // Drops dead entries from the list of all actors, keeping the order of the others.
    void RemoveNullActors();
    // Destroys every live actor's scene object (end of frame) and empties every list.
    void ClearActors();
    // The build listed now is being torn down, its objects destroyed at the end of this frame:
    // until then the outermost searches (GetRightestActor ...) pass over every actor listed now,
    // and LiveFrom tells the sweeps of a type's list where its entries of the next build start.
    void MarkListedLeaving();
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

    // ---- level queries ----
    // An object of the inside world still has to be reached: false before any actor and on a
    // map that leads to a chapter pack; true while some OBJECTINSIDE actor is live and shown,
    // and also when the level has none at all.
    bool IsRemainInsideObject();
    // A picture piece is still shown; a level without any counts as one remaining.
    bool IsRemainSuccessObject();
    // The TRIGGER abilities of live actors whose id is triggerID, in list order; empty for an id
    // of 0 or less. The abilities belong to their actors: use the list at once. T is the
    // trigger's class, complete where this is called.
    template <class T = Trigger>
    std::vector<T*> GetTriggers(int triggerID) {
        std::vector<T*> triggers;
        if (triggerID <= 0) return triggers;
        for (Ability* ability : GetLiveAbilities(AbilityType::TRIGGER)) {
            T* trigger = engine::CastTo<T>(ability);
            if (trigger && trigger->GetTriggerID() == triggerID) triggers.push_back(trigger);
        }
        return triggers;
    }
    // The abilities of `type` of the live actors listed under it, in list order.
    std::vector<Ability*> GetLiveAbilities(AbilityType type);
    // A live actor holding PORTAL or TV (the kinds that span several cells).
    static bool IsUnnormalActor(Actor* actor);
    // A live actor holding EAGLE.
    static bool IsEagle(Actor* actor);
    // Some box is pushed now or has the player against it. Asks every box in turn until one
    // says yes, and each Pushable::IsBePushing asked moves on that box's push timer.
    bool IsSomeThingBePushing();
    // IsActorInNoGravity of the level's player.
    bool IsPlayerInNoGravity();
    // `actor` stands in the cell of a live no-gravity tile; false for a null actor.
    bool IsActorInNoGravity(Actor* actor);
    // The first shown gravity body, in use and under gravity, one row above the player and
    // against it, that blocks (no box collider, or a solid one); null when none.
    Actor* IsBePress();
    // A shown, falling bomb within one column of the player.
    bool IsWillBeBoom();
    // The outermost shown solid actor that the camera's left, right and upper limits follow
    // (world positions; ties keep the earlier actor); null when none. Actors being destroyed
    // are passed over. The result is cached: a cached actor that still exists and is not being
    // destroyed is returned, hidden or not, except during an editor test play, which searches on
    // every call.
    Actor* GetLeftestActor();
    Actor* GetRightestActor();
    Actor* GetTopestActor();
    // The rightmost search passes over big ground: in an editor test play, on a community level
    // outside the phone editor, and on chapter-pack maps.
    bool IsRightestIgnoreBigGround();
    // In the phone editor only: gives `object` the editor's handle when it has none and shows
    // its mirror mark exactly when the object is turned 180 degrees about the vertical axis.
    static void EnsureMyAttribute(engine::GameObject* object);
    // `expandActor` is one of the middle parts (EXPAND) or end pieces (GROUP) `parentActor`
    // built.
    static bool isParentWithExpandActor(Actor* parentActor, Actor* expandActor);

    // ---- memory points, the eagle and bare actors ----
    // A memory point may be put now on the player's cell (its anchored position 10 px down).
    // Refuses without a player, when the run state allows no more, during an ability tutorial
    // before its memory step (which shows dialog text 110), on the 2 x 2 cells a portal bars,
    // on the cell of a shown memory point, and, during the second put-memory step, anywhere
    // but cell (18, 6).
    bool IsCanPutMemory();
    // When IsCanPutMemory: reuses a hidden memory point or creates one, puts it on the player's
    // cell (one column aside when a vertical laser beam would cross it), counts it, and drives
    // the put-memory tutorial steps.
    void CreatMemoryPoint();
    // The level's eagle "Eagle" (sprite "eg_01", layer -57) at the map's eagle position raised by
    // 242 px. Nothing before any actor, while an eagle is registered, or in an editor test play.
    void CreatEagle();
    // A bare actor on a new unnamed canvas object under actorPara, at its origin with scale 1;
    // registered only when actorPara is shown (isNotGameActor is set afterwards). The caller
    // gives it an ability. Null for a null actorPara or one without a canvas rectangle.
    Actor* CreatEmptyActor(Actor* actorPara);

    // ---- elevator riding and jump colliders ----
    // Rebuilds which gravity bodies ride which elevator, stacks included. Once per frame, not
    // while paused.
    void CheckGravityOnElevator();
    // Adds the bodies resting on riders, one at a time, until none is added.
    void CalcOtherGravity();
    // Ground and stone tiles within one column of the player with nothing solid below swap
    // their box collider for their polygon collider. On entering a jump, second jump or fall.
    void ChangeCollisonToPolygon();
    // Every ground and stone tile gets its box collider back (polygon off). On leaving them.
    void ResumeCollison();

    // ---- the fall limit ----
    // How far below the lowest solid actor a falling player counts as lost: three screens.
    static constexpr float FALL_LIMIT_DEPTH = 3.0f * MathUtil::SCENE_HEIGHT;  // px
    // Finds the lowest live, shown actor with a solid collider (not the player, not a memory
    // point) and keeps the canvas y FALL_LIMIT_DEPTH px below it, so that the fall test of
    // every frame reads one number. The level start and restart call it. Without any solid
    // actor the limit hangs that far below the player; without a player either, there is none.
    void NoteFallLimit();
    // The canvas y below which a falling player is lost; none before NoteFallLimit finds one.
    std::optional<float> GetFallLimitY() const { return fallLimitY; }

    // Cached extremes of the level queries; none at first, not reset by ClearActors.
    engine::Ref<Actor> actorRightest;
    engine::Ref<Actor> actorLeftest;
    engine::Ref<Actor> actorTopest;

  private:
    friend class LazySingleton<ActorManager>;
    // True when no actor holds `type` or one of them is live and shown.
    bool IsRemainObject(AbilityType type);
    // The extreme-actor search: `cached` first (see GetLeftestActor), else the first live,
    // shown actor passing `isKind` (abilities only, asked first) and `isCandidate`, replaced
    // only by one for which `isFurther` holds. `isQuiet`: asking `isCandidate` of that actor
    // changes nothing, so it may be skipped.
    template <class Kind, class Quiet, class Candidate, class Further>
    Actor* FindExtremeActor(engine::Ref<Actor>& cached, bool isNeedObject, Kind&& isKind,
                            Quiet&& isQuiet, Candidate&& isCandidate, Further&& isFurther);
    ActorManager() = default;
    // The type's list when it exists, else null (never creates one).
    ActorList* FindAbilityActors(AbilityType abilityType) const;
    // The list of a valid slot, made on first use.
    ActorList& SlotList(size_t slot);
    template <class Fn>
    void Broadcast(Fn&& fn);
    void DisableLive(const ActorList* list, int onlyWithAbilityCount);
    // Marks the first body resting on a rider as riding its elevator; false when none was.
    bool AddOneRestingRider();
    // What a pass with no lift and no rider still does: hidden boxes check their cover.
    void CheckHiddenBoxesOffLifts();
    // Some body may still be marked riding: set by every ride, cleared by each full pass.
    bool isAnyRiding = true;
    std::optional<float> fallLimitY;

    // A list and one run of its entries that are already removed: entries of dying actors, next
    // to each other, dropped in one erase when the list is next read.
    struct Listed {
        std::unique_ptr<ActorList> list;
        size_t runStart = 0;
        size_t runLength = 0;
        // Entries [0, leavingCount) were listed before the teardown of frame leavingFrame.
        size_t leavingCount = 0;
        int64_t leavingFrame = -1;
        // The list with its removed entries gone; null when there is none.
        ActorList* Settled() {
            if (runLength > 0) DropRun();
            return list.get();
        }
        void DropRun();
        void RemoveDying(Actor* actor);
        // `count` entries from `index` are erased: leavingCount follows the entries it covers.
        void Erased(size_t index, size_t count);
        // The first entry past those the teardown of the current frame leaves behind.
        size_t LiveFrom() const;
    };
    ActorList* AllList() { return allActors.Settled(); }

    Listed allActors;
    mutable std::array<Listed, ABILITY_SLOT_COUNT> abilityActors;
    ActorList invalidSlot;
};

}  // namespace twofold
