/*
 * Keeps weak handles to the level's actors, one list of all and one per ability type, and runs the
 * level flow over them. Actors enter by plain appends and leave while dying through
 * RemoveDestroyedActor, which marks a run of entries instead of erasing. The run is erased when a
 * list is next read through Settled, which AllList, SlotList and FindAbilityActors call. Walks
 * that call into actors go by index and test for dead entries, since the lists may change under
 * them. MarkListedLeaving notes how many leading entries belong to the build being torn down, and
 * each partial erase brings that count up to date.
 */
#include "game/core/ActorManager.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/core/Time.h"
#include "game/content/EventHub.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/MapDataUtils.h"
#include "game/core/Actor.h"

namespace twofold {

namespace {

// A list's first capacity: a level lists hundreds of actors, and each regrowth moves every
// handle already in it.
std::unique_ptr<ActorManager::ActorList> NewList(size_t capacity) {
    auto list = std::make_unique<ActorManager::ActorList>();
    list->reserve(capacity);
    return list;
}

// Casting to unsigned turns a negative type into a huge value, so one comparison rejects both
// ends: 0 to 99 pass through, while -1 and 100 both give -1.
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

// `index` counts in the list as it stood before the erase, and only the part inside the leaving
// prefix is subtracted. With leavingCount 5, erasing 3 entries from index 3 hits just entries 3
// and 4, so the count becomes 3.
void ActorManager::Listed::Erased(size_t index, size_t count) {
    if (index < leavingCount) leavingCount -= std::min(count, leavingCount - index);
}

// A mark from an earlier frame reads as 0, so nobody has to reset it once that frame is over.
size_t ActorManager::Listed::LiveFrom() const {
    if (leavingCount == 0 || leavingFrame != engine::Time::FrameCount()) return 0;
    return std::min(leavingCount, list ? list->size() : 0);
}

// Both run fields must return to 0 here: a length left behind would make the next Settled erase
// entries that are still wanted.
void ActorManager::Listed::DropRun() {
    if (list && runStart < list->size()) {
        const size_t count = std::min(runLength, list->size() - runStart);
        const auto first = list->begin() + static_cast<std::ptrdiff_t>(runStart);
        list->erase(first, first + static_cast<std::ptrdiff_t>(count));
        Erased(runStart, count);
    }
    runStart = 0;
    runLength = 0;
}

// Works on the raw list, not on Settled, because settling at each call would erase entries one at
// a time and lose the gain of the run. Entries 0, 1, 2 dying in turn give runs of length 1, 2, 3
// and a single erase later.
void ActorManager::Listed::RemoveDying(Actor* actor) {
    if (!list || !actor) return;
    auto matches = [actor](const engine::Ref<Actor>& r) { return r.Get() == actor; };
    const auto begin = list->begin();
    // The run holds other dying actors only, so the first occurrence lies before or after it.
    const auto runBegin = begin + static_cast<std::ptrdiff_t>(runStart);
    // With no run both bounds equal begin, so the first search is empty and the second covers the
    // whole list.
    const auto runEnd = runBegin + static_cast<std::ptrdiff_t>(runLength);
    auto it = std::find_if(begin, runBegin, matches);
    if (it == runBegin) it = std::find_if(runEnd, list->end(), matches);
    if (it == list->end()) return;
    const auto index = static_cast<size_t>(it - begin);
    // Let go of the handle while the dying object is still in cache; the run is never read.
    it->Reset();
    if (runLength == 0) {
        runStart = index;
        runLength = 1;
        return;
    }
    // A level torn down in creation order (or the reverse) grows the run at one end.
    if (index == runStart + runLength) {
        ++runLength;
        return;
    }
    if (index + 1 == runStart) {
        --runStart;
        ++runLength;
        return;
    }
    // The entry touches neither end of the run, so the run goes first and the index is corrected
    // for it. With a run of 3 from index 2, entry 7 becomes entry 4. This has to be worked out
    // before DropRun, which zeroes runLength.
    const size_t settledIndex = index < runStart ? index : index - runLength;
    DropRun();
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(settledIndex));
    Erased(settledIndex, 1);
}

void ActorManager::RemoveDestroyedActor(Actor* actor, const std::vector<AbilityType>& abilities) {
    allActors.RemoveDying(actor);
    for (const AbilityType type : abilities) {
        const int slot = SlotOf(type);
        if (slot >= 0) abilityActors[static_cast<size_t>(slot)].RemoveDying(actor);
    }
}

void ActorManager::AddActor(Actor* actor) {
    if (!actor) return;
    if (!allActors.list) allActors.list = NewList(1024);
    // Appending needs no settling: new entries land behind a pending run, so its indices stay
    // right.
    allActors.list->emplace_back(actor);
}

void ActorManager::AddAbilityActor(Actor* actor, AbilityType abilityType) {
    const int slot = SlotOf(abilityType);
    if (!actor || slot < 0) return;
    SlotList(static_cast<size_t>(slot)).emplace_back(actor);
}

void ActorManager::RemoveAbilityActor(Actor* actor, AbilityType abilityType) {
    ActorList* list = FindAbilityActors(abilityType);
    // A null actor would match the first dead entry.
    if (!list || !actor) return;
    auto it = std::find_if(list->begin(), list->end(),
                           [actor](const engine::Ref<Actor>& r) { return r.Get() == actor; });
    if (it == list->end()) return;
    // Taken before the erase, which invalidates the iterator. FindAbilityActors has already
    // settled the list, so the index fits what Erased expects.
    const auto index = static_cast<size_t>(it - list->begin());
    list->erase(it);
    abilityActors[static_cast<size_t>(SlotOf(abilityType))].Erased(index, 1);
}

ActorManager::ActorList& ActorManager::GetAbilityActors(AbilityType abilityType) {
    const int slot = SlotOf(abilityType);
    if (slot < 0) {
        // All types outside the slots share this list, so it is emptied at each request and
        // entries put there by one caller do not reach the next.
        invalidSlot.clear();
        return invalidSlot;
    }
    return SlotList(static_cast<size_t>(slot));
}

size_t ActorManager::LiveFrom(AbilityType abilityType) {
    const int slot = SlotOf(abilityType);
    if (slot < 0) return 0;
    Listed& listed = abilityActors[static_cast<size_t>(slot)];
    // Settling first makes the returned index fit the list that GetAbilityActors hands out. A
    // missing list is not created and gives 0.
    listed.Settled();
    return listed.LiveFrom();
}

ActorManager::ActorList& ActorManager::SlotList(size_t slot) {
    Listed& listed = abilityActors[slot];
    if (!listed.list) listed.list = NewList(64);
    return *listed.Settled();
}

ActorManager::ActorList* ActorManager::FindAbilityActors(AbilityType abilityType) const {
    const int slot = SlotOf(abilityType);
    return slot < 0 ? nullptr : abilityActors[static_cast<size_t>(slot)].Settled();
}

void ActorManager::RemoveNullActors() {
    if (!AllList()) return;
    const auto leavingEnd = AllList()->begin() + static_cast<std::ptrdiff_t>(std::min(
                                                     allActors.leavingCount, AllList()->size()));
    // Counted before remove_if moves entries about: the live ones among the leaving prefix are
    // exactly those that stay in it. A prefix of 4 with one dead entry becomes 3.
    allActors.leavingCount =
        static_cast<size_t>(std::count_if(AllList()->begin(), leavingEnd, &IsLive));
    AllList()->erase(std::remove_if(AllList()->begin(), AllList()->end(),
                                    [](const engine::Ref<Actor>& r) { return !IsLive(r); }),
                     AllList()->end());
}

void ActorManager::ClearActors() {
    // Both events are raised before the lists are emptied, so handlers can still look actors up.
    // Without a list of all actors the second event is not raised.
    EventHub::Raise(ActorsClearing{});
    if (!AllList()) return;
    for (size_t i = 0; i < AllList()->size(); ++i) {
        const engine::Ref<Actor>& entry = (*AllList())[i];
        if (IsLive(entry)) engine::Destroy(entry->myGameObject.Get());
    }
    EventHub::Raise(ActorsCleared{});
    AllList()->clear();
    allActors.leavingCount = 0;
    for (Listed& listed : abilityActors) {
        // Settling before the clear also ends a pending run, which would otherwise later erase the
        // first entries of the next build.
        if (ActorList* list = listed.Settled()) list->clear();
        listed.leavingCount = 0;
    }
}

void ActorManager::MarkListedLeaving() {
    const ActorList* list = AllList();
    // The count is taken from the settled list, so entries already removed are not part of it.
    allActors.leavingCount = list ? list->size() : 0;
    allActors.leavingFrame = engine::Time::FrameCount();
    for (Listed& listed : abilityActors) {
        const ActorList* typeList = listed.Settled();
        listed.leavingCount = typeList ? typeList->size() : 0;
        listed.leavingFrame = allActors.leavingFrame;
    }
}

bool ActorManager::IsRemainInsideObject() {
    if (!AllList()) return false;
    if (MapDataUtils::IsToDLCMap(GameDataController::GetInstance()->GetCurMapID())) return false;
    // A level without inside objects counts as one still to be reached.
    return IsRemainObject(AbilityType::OBJECTINSIDE);
}

bool ActorManager::IsRemainSuccessObject() {
    if (!AllList()) return false;
    return IsRemainObject(AbilityType::OBJECTSUCCESS);
}

bool ActorManager::IsRemainObject(AbilityType type) {
    const ActorList& actors = GetAbilityActors(type);
    // This tests for entries, not live actors: an empty list answers true, while a list holding
    // only dead or hidden actors falls through to false.
    if (actors.empty()) return true;
    for (size_t i = 0; i < actors.size(); ++i) {
        if (IsLive(actors[i]) && actors[i]->IsShowingGameObject()) return true;
    }
    return false;
}

template <class Fn>
void ActorManager::Broadcast(Fn&& fn) {
    if (!AllList()) return;
    // Re-read at every step: hooks may register actors (reached at the end) or remove them.
    for (size_t i = 0; AllList() && i < AllList()->size(); ++i) {
        Actor* actor = (*AllList())[i].Get();
        if (actor && !actor->IsNullActor()) fn(*actor);
    }
}

void ActorManager::OnGameStateEnterIdle() {
    Broadcast([](Actor& a) { a.OnGameStateEnterIdle(); });
}

void ActorManager::OnGameStateEnterStart() {
    // The hooks run first, so abilities they add or drop count when RemoveInvalidActor decides who
    // is turned off.
    Broadcast([](Actor& a) { a.OnGameStateEnterStart(); });
    RemoveInvalidActor();
    NoteFallLimit();
}

void ActorManager::OnGameStateEnterRestart() {
    Broadcast([](Actor& a) { a.OnGameStateEnterRestart(); });
    NoteFallLimit();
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

// Nothing leaves a list here. A disabled actor keeps its entries, so broadcasts and level queries
// still reach it.
void ActorManager::RemoveInvalidActor() {
    if (!AllList()) return;
    for (size_t i = 0; i < AllList()->size(); ++i) {
        const engine::Ref<Actor>& entry = (*AllList())[i];
        if (!IsLive(entry)) continue;
        const Actor::AbilityList* abilities = entry->GetAllAbilities();
        if (!abilities || abilities->empty()) entry->SetEnabled(false);
    }
    // FindAbilityActors creates no list for a type the level lacks; DisableLive accepts the null.
    DisableLive(FindAbilityActors(AbilityType::GROUND), -1);
    DisableLive(FindAbilityActors(AbilityType::STONE), -1);
    DisableLive(FindAbilityActors(AbilityType::VIRTUALWALL), -1);
    // The 1 is the GREYINSIDE ability itself: an actor that also holds a second ability counts 2
    // and stays enabled.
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
