#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "game/content/EventHub.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/core/Ability.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/PlayerBody.h"

namespace twofold {

namespace {

// Live and its scene object active in the scene.
bool IsShownLive(const engine::Ref<Actor>& entry) {
    return ActorManager::IsLive(entry) && entry->IsShowingGameObject();
}

bool Contains(const std::vector<engine::Ref<Actor>>& list, const Actor* actor) {
    return std::any_of(list.begin(), list.end(),
                       [actor](const engine::Ref<Actor>& r) { return r.Get() == actor; });
}

// World positions (ElementHelper::GetWorldPosition) for the many actors of one search, which share
// a few parents: the parent's rectangle and the local matrices of the transforms above each parent
// are collected once. A chain's translation is the object's local point carried through each of
// them in turn, the same arithmetic as Transform::GetPosition.
class SearchPositions {
  public:
    engine::Vector2 Of(Actor& actor) {
        // The object's own rectangle, which is the one the actor caches, without its handle.
        const engine::GameObject* object = actor.GetGameObject();
        const engine::RectTransform* rect =
            object ? object->GetRectTransform() : actor.GetRectTransform();
        if (!rect) return {};
        const Chain& chain = ChainAbove(*rect);
        // The own matrix's translation is the local position: no need to build the matrix. It is
        // read against the parent's rectangle, as GetLocalPosition reads it.
        const engine::Vector3 own =
            rect->LocalPositionIn(chain.hasParentRect ? &chain.parentRect : nullptr);
        engine::Vector2 p{own.x, own.y};
        for (const engine::Affine2D& matrix : chain.matrices)
            p = matrix.Apply(p);
        return p;
    }

  private:
    // What lies above an object; it depends on the object's parent alone.
    struct Chain {
        const engine::GameObject* parent = nullptr;
        bool hasParentRect = false;  // the parent's transform is a rectangle
        engine::Rect parentRect;
        std::vector<engine::Affine2D> matrices;  // local matrices above, nearest first
    };

    const Chain& ChainAbove(const engine::RectTransform& rect) {
        const engine::GameObject* object = rect.GetGameObject();
        const engine::GameObject* parent = object ? object->GetParent() : nullptr;
        for (const Chain& chain : chains) {
            if (chain.parent == parent) return chain;
        }
        Chain chain;
        chain.parent = parent;
        const engine::Transform* above = rect.GetParent();
        if (above && above->IsRect()) {
            chain.hasParentRect = true;
            chain.parentRect = static_cast<const engine::RectTransform*>(above)->GetRect();
        }
        for (const engine::Transform* t = above; t; t = t->GetParent())
            chain.matrices.push_back(t->LocalMatrix());
        return chains.emplace_back(std::move(chain));
    }
    std::vector<Chain> chains;
};

// An actor whose object is being destroyed stays listed until the end of the frame, but a
// level built in that frame must not be bounded by it.
bool IsLeaving(const Actor& actor) {
    const engine::GameObject* object = actor.GetGameObject();
    return object && object->IsDestroyPending();
}

bool IsSolidCollider(const Ability* collision) {
    return collision && collision->IsEnable() && !collision->IsTrigger();
}

}  // namespace

std::vector<Ability*> ActorManager::GetLiveAbilities(AbilityType type) {
    std::vector<Ability*> abilities;
    for (const engine::Ref<Actor>& entry : GetAbilityActors(type)) {
        if (!IsLive(entry)) continue;
        if (Ability* ability = entry->GetAbility<Ability>(type)) abilities.push_back(ability);
    }
    return abilities;
}

bool ActorManager::IsUnnormalActor(Actor* actor) {
    if (!actor || actor->IsNullActor()) return false;
    return actor->IsExistAbility(AbilityType::PORTAL) || actor->IsExistAbility(AbilityType::TV);
}

bool ActorManager::IsEagle(Actor* actor) {
    return actor && !actor->IsNullActor() && actor->IsExistAbility(AbilityType::EAGLE);
}

bool ActorManager::IsSomeThingBePushing() {
    for (const engine::Ref<Actor>& entry : GetAbilityActors(AbilityType::PUSHABLE)) {
        if (!IsLive(entry)) continue;
        Ability* pushable = entry->GetAbility<Ability>(AbilityType::PUSHABLE);
        if (pushable && pushable->IsBePushing()) return true;
        const Ability* gravity = entry->GetAbility<Ability>(AbilityType::GRAVITY);
        if (gravity && gravity->GetIsPlayerEnter()) return true;
    }
    return false;
}

bool ActorManager::IsPlayerInNoGravity() {
    return IsActorInNoGravity(PlayerBody::Current());
}

bool ActorManager::IsActorInNoGravity(Actor* actor) {
    if (!actor) return false;
    for (const engine::Ref<Actor>& entry : GetAbilityActors(AbilityType::NOGRAVITY)) {
        if (!IsLive(entry)) continue;
        const Ability* zone = entry->GetAbility<Ability>(AbilityType::NOGRAVITY);
        if (zone && zone->IsInNoGravity(actor)) return true;
    }
    return false;
}

Actor* ActorManager::IsBePress() {
    PlayerBody* player = PlayerBody::Current();
    if (!player) return nullptr;
    for (const engine::Ref<Actor>& entry : GetAbilityActors(AbilityType::GRAVITY)) {
        if (!IsShownLive(entry)) continue;
        Actor* actor = entry.Get();
        const Ability* gravity = actor->GetAbility<Ability>(AbilityType::GRAVITY);
        if (!gravity || !gravity->GetEnabled() || !gravity->IsUseGravity()) continue;
        // Only the row is compared: a box leaning in from the next column presses too.
        if (!MathUtil::IsDownGirdOffset(player, actor, 1) || !gravity->GetIsPlayerEnter()) continue;
        if (!actor->IsExistAbility(AbilityType::COLLISION)) return actor;
        if (IsSolidCollider(actor->GetAbility<Ability>(AbilityType::COLLISION))) return actor;
    }
    return nullptr;
}

bool ActorManager::IsWillBeBoom() {
    PlayerBody* player = PlayerBody::Current();
    if (!player) return false;
    for (const engine::Ref<Actor>& entry : GetAbilityActors(AbilityType::BOOM)) {
        if (!IsShownLive(entry)) continue;
        Actor* bomb = entry.Get();
        const Ability* gravity = bomb->GetAbility<Ability>(AbilityType::GRAVITY);
        if (!gravity || !gravity->IsUseGravity()) continue;
        if (std::abs(MathUtil::GetGirdOffsetX(bomb, player)) <= 1 && !gravity->IsVelocityYZero())
            return true;
    }
    return false;
}

template <class Kind, class Quiet, class Candidate, class Further>
Actor* ActorManager::FindExtremeActor(engine::Ref<Actor>& cached, bool isNeedObject, Kind&& isKind,
                                      Quiet&& isQuiet, Candidate&& isCandidate,
                                      Further&& isFurther) {
    if (!AllList()) return nullptr;
    if (RunMode::isPlayingFromEditor) {
        cached = nullptr;
    } else if (cached && !IsLeaving(*cached) && (!isNeedObject || cached->myGameObject)) {
        return cached.Get();
    }
    Actor* best = nullptr;
    engine::Vector2 bestPos;
    SearchPositions positions;
    // The previous build's entries, listed until the end of the frame, are not even read.
    for (size_t i = allActors.LiveFrom(); i < AllList()->size(); ++i) {
        const engine::Ref<Actor>& entry = (*AllList())[i];
        // Cheapest tests first: leaving entries and actors of other kinds are passed over
        // without reaching their objects' handles.
        if (!entry || !isKind(*entry) || IsLeaving(*entry)) continue;
        // One that cannot replace the best is passed over before its dearer candidate tests,
        // unless those tests may have an effect.
        std::optional<engine::Vector2> pos;
        if (best && isQuiet(*entry)) {
            pos = positions.Of(*entry);
            if (!isFurther(*pos, bestPos)) continue;
        }
        if (!IsShownLive(entry) || !isCandidate(*entry)) continue;
        if (!pos) pos = positions.Of(*entry);
        if (!best || isFurther(*pos, bestPos)) {
            best = entry.Get();
            bestPos = *pos;
        }
    }
    cached = best;
    return best;
}

Actor* ActorManager::GetLeftestActor() {
    return FindExtremeActor(
        actorLeftest, false,
        [](const Actor& a) { return a.IsExistAbility(AbilityType::COLLISION); },
        [](const Actor&) { return true; },
        [](Actor& a) {
            if (a.IsPlayer() || a.IsExistAbility(AbilityType::MEMORYPOINT)) return false;
            return IsSolidCollider(a.GetAbility<Ability>(AbilityType::COLLISION));
        },
        [](engine::Vector2 pos, engine::Vector2 best) { return pos.x < best.x; });
}

Actor* ActorManager::GetTopestActor() {
    return FindExtremeActor(
        actorTopest, false, [](const Actor& a) { return a.IsExistAbility(AbilityType::COLLISION); },
        // A collision without a box collider logs when asked whether it is a trigger.
        [](const Actor&) { return false; },
        [](Actor& a) {
            if (a.IsPlayer() || a.IsExistAbility(AbilityType::MEMORYPOINT) ||
                a.IsExistAbility(AbilityType::PUSHABLE))
                return false;
            const Ability* collision = a.GetAbility<Ability>(AbilityType::COLLISION);
            // A stone stands in whether its collider is a trigger or not.
            return a.IsExistAbility(AbilityType::STONE) || (collision && !collision->IsTrigger());
        },
        [](engine::Vector2 pos, engine::Vector2 best) { return pos.y > best.y; });
}

Actor* ActorManager::GetRightestActor() {
    if (!AllList()) return nullptr;
    const bool ignoreBigGround = IsRightestIgnoreBigGround();
    return FindExtremeActor(
        actorRightest, true,
        [](const Actor& a) {
            return a.IsExistAbility(AbilityType::COLLISION) ||
                   a.IsExistAbility(AbilityType::APPEND);
        },
        // Only a cube-inside collision that is off asks IsTrigger, which may log.
        [](const Actor& a) { return !a.IsExistAbility(AbilityType::CUBEINSIDE); },
        [ignoreBigGround](Actor& a) {
            if (a.IsPlayer() || a.IsExistAbility(AbilityType::MEMORYPOINT)) return false;
            if (ignoreBigGround && a.IsExistAbility(AbilityType::BIGGROUND)) return false;
            if (a.IsExistAbility(AbilityType::EAGLE) || a.IsExistAbility(AbilityType::PICKABLE) ||
                a.IsExistAbility(AbilityType::APPEND))
                return true;
            const Ability* collision = a.GetAbility<Ability>(AbilityType::COLLISION);
            if (!collision) return false;
            if (!collision->IsEnable() && !a.IsExistAbility(AbilityType::CUBEINSIDE)) return false;
            if (collision->IsTrigger() && !a.IsExistAbility(AbilityType::PORTAL) &&
                !a.IsExistAbility(AbilityType::SWITCH) && !a.IsExistAbility(AbilityType::TRIGGER) &&
                !a.IsExistAbility(AbilityType::COLLECT))
                return false;
            return true;
        },
        [](engine::Vector2 pos, engine::Vector2 best) { return pos.x > best.x; });
}

void ActorManager::NoteFallLimit() {
    engine::Ref<Actor> lowest;
    Actor* found = FindExtremeActor(
        lowest, false, [](const Actor& a) { return a.IsExistAbility(AbilityType::COLLISION); },
        [](const Actor&) { return true; },
        [](Actor& a) {
            if (a.IsPlayer() || a.IsExistAbility(AbilityType::MEMORYPOINT)) return false;
            return IsSolidCollider(a.GetAbility<Ability>(AbilityType::COLLISION));
        },
        [](engine::Vector2 pos, engine::Vector2 best) { return pos.y < best.y; });
    if (!found) found = PlayerBody::Current();
    fallLimitY.reset();
    if (found && found->GetRectTransform())
        fallLimitY = found->GetRectTransform()->GetAnchoredPosition().y - FALL_LIMIT_DEPTH;
}

bool ActorManager::IsRightestIgnoreBigGround() {
    if (RunMode::isPlayingFromEditor) return true;
    const int mapID = GameDataController::GetInstance()->GetCurMapID();
    if (RunMode::isGameRootUp && MapDataUtils::IsNetworkMap(mapID) &&
        !GameSetting::IS_USE_FOR_PHONE_EDITOR)
        return true;
    return MapDataUtils::IsDLC(mapID);
}

void ActorManager::EnsureMyAttribute(engine::GameObject* object) {
    if (!GameSetting::IS_USE_FOR_PHONE_EDITOR || !object) return;
    EventHub::Raise(
        EditorAttributeWanted{object, object->GetTransform()->GetLocalEulerAngles().y == 180.0f});
}

bool ActorManager::isParentWithExpandActor(Actor* parentActor, Actor* expandActor) {
    if (!parentActor || !expandActor) return false;
    if (parentActor->IsExistAbility(AbilityType::EXPAND)) {
        const Ability* expand = parentActor->GetAbility<Ability>(AbilityType::EXPAND);
        if (expand && Contains(expand->GetExpandActor(), expandActor)) return true;
    }
    if (!parentActor->IsExistAbility(AbilityType::GROUP)) return false;
    const Ability* group = parentActor->GetAbility<Ability>(AbilityType::GROUP);
    return group && (Contains(group->GetBeforeGroupActors(), expandActor) ||
                     Contains(group->GetAfterGroupActors(), expandActor));
}

}  // namespace twofold
