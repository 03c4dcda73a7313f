#include "game/core/ActorManager.h"

#include <algorithm>
#include <cstdint>

#include "game/content/GameDataController.h"
#include "game/content/MapDataUtils.h"
#include "game/core/Actor.h"
#include "game/core/UIRoot.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/objects/EffectController.h"

namespace twofold {

namespace {

int SlotOf(AbilityType abilityType) {
    const auto slot = static_cast<uint32_t>(abilityType);
    return slot < static_cast<uint32_t>(ActorManager::ABILITY_SLOT_COUNT) ? static_cast<int>(slot)
                                                                          : -1;
}

}  // namespace

bool ActorManager::IsLive(const engine::Ref<Actor>& entry) {
    return entry && !entry->IsNullActor();
}

int ActorManager::CountLive(AbilityType abilityType) {
    const ActorList& actors = GetAbilityActors(abilityType);
    return static_cast<int>(std::count_if(actors.begin(), actors.end(), &IsLive));
}

void ActorManager::AddActor(Actor* actor) {
    if (!actor) return;
    if (!allActors) allActors = std::make_unique<ActorList>();
    allActors->push_back(actor);
}

void ActorManager::AddAbilityActor(Actor* actor, AbilityType abilityType) {
    if (!actor || SlotOf(abilityType) < 0) return;
    GetAbilityActors(abilityType).push_back(actor);
}

void ActorManager::RemoveAbilityActor(Actor* actor, AbilityType abilityType) {
    ActorList* list = FindAbilityActors(abilityType);
    // A null actor would match the first dead entry.
    if (!list || !actor) return;
    auto it = std::find_if(list->begin(), list->end(),
                           [actor](const engine::Ref<Actor>& r) { return r.Get() == actor; });
    if (it != list->end()) list->erase(it);
}

ActorManager::ActorList& ActorManager::GetAbilityActors(AbilityType abilityType) {
    const int slot = SlotOf(abilityType);
    if (slot < 0) {
        invalidSlot.clear();
        return invalidSlot;
    }
    auto& list = abilityActors[static_cast<size_t>(slot)];
    if (!list) list = std::make_unique<ActorList>();
    return *list;
}

ActorManager::ActorList* ActorManager::FindAbilityActors(AbilityType abilityType) const {
    const int slot = SlotOf(abilityType);
    return slot < 0 ? nullptr : abilityActors[static_cast<size_t>(slot)].get();
}

void ActorManager::RemoveNullActors() {
    if (!allActors) return;
    allActors->erase(std::remove_if(allActors->begin(), allActors->end(),
                                    [](const engine::Ref<Actor>& r) { return !IsLive(r); }),
                     allActors->end());
}

void ActorManager::ClearActors() {
    if (UIRoot* root = UIRoot::GetInstance()) {
        if (UIPageEditorPhone* editor = root->GetUiPageEditorPhone()) {
            editor->ResetAttributeParent();
            editor->HideAttribute();
        }
    }
    if (!allActors) return;
    for (size_t i = 0; i < allActors->size(); ++i) {
        const engine::Ref<Actor>& entry = (*allActors)[i];
        if (IsLive(entry)) engine::Destroy(entry->myGameObject.Get());
    }
    EffectController::GetInstance()->Clear();
    allActors->clear();
    for (auto& list : abilityActors) {
        if (list) list->clear();
    }
}

bool ActorManager::IsRemainInsideObject() {
    if (!allActors) return false;
    if (MapDataUtils::IsToDLCMap(GameDataController::GetInstance()->GetCurMapID())) return false;
    // A level without inside objects counts as one still to be reached.
    return IsRemainObject(AbilityType::OBJECTINSIDE);
}

bool ActorManager::IsRemainSuccessObject() {
    if (!allActors) return false;
    return IsRemainObject(AbilityType::OBJECTSUCCESS);
}

bool ActorManager::IsRemainObject(AbilityType type) {
    const ActorList& actors = GetAbilityActors(type);
    if (actors.empty()) return true;
    for (size_t i = 0; i < actors.size(); ++i) {
        if (IsLive(actors[i]) && actors[i]->IsShowingGameObject()) return true;
    }
    return false;
}

template <class Fn>
void ActorManager::Broadcast(Fn&& fn) {
    if (!allActors) return;
    // Re-read at every step: hooks may register actors (reached at the end) or remove them.
    for (size_t i = 0; allActors && i < allActors->size(); ++i) {
        Actor* actor = (*allActors)[i].Get();
        if (actor && !actor->IsNullActor()) fn(*actor);
    }
}

void ActorManager::OnGameStateEnterIdle() {
    Broadcast([](Actor& a) { a.OnGameStateEnterIdle(); });
}

void ActorManager::OnGameStateEnterStart() {
    Broadcast([](Actor& a) { a.OnGameStateEnterStart(); });
    RemoveInvalidActor();
}

void ActorManager::OnGameStateEnterRestart() {
    Broadcast([](Actor& a) { a.OnGameStateEnterRestart(); });
}

void ActorManager::OnGameStateEnterPlaying() {
    Broadcast([](Actor& a) { a.OnGameStateEnterPlaying(); });
}

void ActorManager::OnGameChangeToInsideWorld() {
    Broadcast([](Actor& a) { a.OnChangeToInsideWorld(); });
}

void ActorManager::OnGameChangeToOutsideWorld() {
    Broadcast([](Actor& a) { a.OnChangeToOutsideWorld(); });
}

void ActorManager::OnGameStateEnterPause() {
    Broadcast([](Actor& a) { a.OnPause(); });
}

void ActorManager::OnGameStateEnterResume() {
    Broadcast([](Actor& a) { a.OnResume(); });
}

void ActorManager::RemoveInvalidActor() {
    if (!allActors) return;
    for (size_t i = 0; i < allActors->size(); ++i) {
        const engine::Ref<Actor>& entry = (*allActors)[i];
        if (!IsLive(entry)) continue;
        const Actor::AbilityList* abilities = entry->GetAllAbilities();
        if (!abilities || abilities->empty()) entry->SetEnabled(false);
    }
    DisableLive(FindAbilityActors(AbilityType::GROUND), -1);
    DisableLive(FindAbilityActors(AbilityType::STONE), -1);
    DisableLive(FindAbilityActors(AbilityType::VIRTUALWALL), -1);
    DisableLive(FindAbilityActors(AbilityType::GREYINSIDE), 1);
}

// Turns off every live entry; with onlyWithAbilityCount >= 0 only those holding that many.
void ActorManager::DisableLive(const ActorList* list, int onlyWithAbilityCount) {
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        const engine::Ref<Actor>& entry = (*list)[i];
        if (!IsLive(entry)) continue;
        if (onlyWithAbilityCount >= 0) {
            const Actor::AbilityList* abilities = entry->GetAllAbilities();
            const size_t count = abilities ? abilities->size() : 0;
            if (count != static_cast<size_t>(onlyWithAbilityCount)) continue;
        }
        entry->SetEnabled(false);
    }
}

}  // namespace twofold
