#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TransformChanges.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"

namespace twofold {

// The editor's copy of one registry list with the liveness and cell of each entry, brought up to
// date by Sync at each use, so that a question about a few cells or a pass over unchanged tiles
// reads the copy instead of every object of a big level.
//
// What the copy keeps stays true without looking again:
// - An entry found live (ActorManager::IsLive) stays live while the handles of its actor, of
//   its scene object and of its image are alive: the actor caches that image and takes another
//   only once it is gone, and its scene object is set once.
// - A cell read from the image's rectangle stays right while the rectangle's placement stamps
//   and the global stamp are no later than the read.
// The registry only appends and drops entries in order, so a changed list is matched entry by
// entry from the copy, and whatever does not match is read afresh.
// While the list holds the same handles, nothing was destroyed and no global change came, only
// the entries whose rectangle was stamped since the previous sync (as a watcher of the transform
// changes tells) and those not live or without a rectangle are looked at again: a big level's
// rectangles are not visited one by one to find the few that moved.
class ListedCells {
  public:
    struct Entry {
        engine::Ref<Actor> actor;
        bool live = false;
        // Kept while live.
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Image> image;
        const engine::RectTransform* rect = nullptr;
        int32_t x = 0;
        int32_t y = 0;
        uint64_t readAt = 0;   // TransformChanges::Count() when the cell was read
        uint64_t shapeAt = 0;  // the rectangle's shape stamp as of readAt
        // A pass's own note on the entry (what it last did to the actor, and when); reset when
        // the entry is read afresh.
        const void* mark = nullptr;
        const void* holder = nullptr;
        uint64_t markAt = 0;
        int note = 0;
        bool isShowingMark = false;  // the image showed the mark, preserving aspect, at markAt
    };

    // The copy matches `list` entry for entry, every live entry with its cell as
    // MathUtil::GetGirdByImage truncates it. Whether some entry is not live. Changed() tells
    // whether this sync found any entry or cell other than the previous one did.
    bool Sync(const ActorManager::ActorList& list) {
        // Taken first: whatever is stamped from here on is in the next take.
        const bool isWatched = watcher.Take(stamped);
        const uint64_t destroyed = engine::Object::DestroyedCount();
        const uint64_t global = engine::TransformChanges::GlobalStamp();
        if (isWatched && isSynced && destroyed == syncedDestroyed && global == syncedGlobal &&
            IsSameList(list)) {
            SyncStamped();
        } else {
            isAnyDeadSynced = SyncAll(list);
            NoteList(list);
        }
        syncedGlobal = global;
        return isAnyDeadSynced;
    }

    std::vector<Entry>& Entries() { return entries; }
    bool Changed() const { return changed; }

    // Calls `visit` with each live entry standing on the cell, in list order, until it returns
    // true.
    template <class Visit>
    void VisitAt(int32_t x, int32_t y, Visit&& visit) const {
        const uint64_t key = Key(x, y);
        for (size_t i = 0; i < spots.size(); ++i) {
            if (spots[i] != key || !entries[i].live) continue;
            if (visit(entries[i])) return;
        }
    }

  private:
    // Every entry read against the list, the stamps of every rectangle looked at.
    bool SyncAll(const ActorManager::ActorList& list) {
        changed = entries.size() != list.size();
        const uint64_t now = engine::TransformChanges::Count();
        const uint64_t global = engine::TransformChanges::GlobalStamp();
        bool isAnyDead = false;
        size_t k = 0;
        std::vector<Entry> merged;
        bool isMerging = false;
        // Nothing destroyed since the previous sync: every handle the copy holds answers as it
        // did, so an entry whose actor shares the list's cell needs only its placement looked at.
        const uint64_t destroyed = engine::Object::DestroyedCount();
        const bool isNoneDestroyed = isSynced && destroyed == syncedDestroyed;
        isSynced = true;
        syncedDestroyed = destroyed;
        size_t j = 0;
        if (isNoneDestroyed) {
            const size_t common = std::min(entries.size(), list.size());
            for (; j < common; ++j) {
                if (j + AHEAD < common) Prefetch(entries[j + AHEAD]);
                Entry& e = entries[j];
                if (!e.live || !e.rect || !e.actor.SharesCell(list[j])) break;
                RefreshPlaced(e, now, global);
            }
        }
        for (; j < list.size(); ++j) {
            Actor* listed = list[j].Get();
            if (!isMerging) {
                // The same actor at the same place (or a dead entry against a dead one).
                if (j + AHEAD < entries.size()) Prefetch(entries[j + AHEAD]);
                if (j < entries.size() && entries[j].actor.Get() == listed) {
                    Entry& e = entries[j];
                    if (listed)
                        Refresh(e, now, global);
                    else if (e.live || e.actor) {
                        e = Entry{};
                        changed = true;
                    }
                    isAnyDead |= !e.live;
                    continue;
                }
                // The list changed from here: the rest is matched against the old entries.
                isMerging = true;
                merged.reserve(list.size());
                for (size_t i = 0; i < j; ++i)
                    merged.push_back(std::move(entries[i]));
                k = j;
            }
            if (!listed) {
                merged.emplace_back();
                isAnyDead = true;
                continue;
            }
            while (k < entries.size() && entries[k].actor.Get() != listed)
                ++k;
            if (k < entries.size()) {
                merged.push_back(std::move(entries[k++]));
                Refresh(merged.back(), now, global);
            } else {
                merged.push_back(Read(list[j], now));
            }
            isAnyDead |= !merged.back().live;
        }
        if (isMerging) {
            changed = true;
            entries = std::move(merged);
        } else
            entries.resize(list.size());
        return isAnyDead;
    }

    // The list holds the handles the copy was matched with.
    bool IsSameList(const ActorManager::ActorList& list) const {
        if (handles.size() != list.size()) return false;
        for (size_t j = 0; j < list.size(); ++j)
            if (!handles[j].SharesCell(list[j])) return false;
        return true;
    }

    // The list as matched, and what the quiet syncs after it need: each entry's cell key, the
    // entries they must look at every time, and (made when first needed) where each rectangle
    // is listed.
    void NoteList(const ActorManager::ActorList& list) {
        handles.resize(list.size());
        for (size_t j = 0; j < list.size(); ++j)
            if (!handles[j].SharesCell(list[j])) handles[j] = list[j];
        spots.resize(entries.size());
        unsettled.clear();
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            spots[i] = Key(e.x, e.y);
            if (!e.live || !e.rect) unsettled.push_back(i);
        }
        rectSlots.clear();
    }

    // Nothing was destroyed and the list is the same: the entries whose rectangle was stamped
    // are looked at, and the unsettled ones. An entry that changes how it is kept (its liveness,
    // its handles or its rectangle) has the notes of the list made again.
    void SyncStamped() {
        changed = false;
        const uint64_t now = engine::TransformChanges::Count();
        const uint64_t global = engine::TransformChanges::GlobalStamp();
        bool isReshaped = false;
        const auto look = [&](size_t i) {
            Entry& e = entries[i];
            const bool wasSettled = e.live && e.rect;
            const engine::RectTransform* rect = e.rect;
            if (wasSettled)
                RefreshPlaced(e, now, global);
            else
                Refresh(e, now, global);
            spots[i] = Key(e.x, e.y);
            isReshaped |= wasSettled != (e.live && e.rect) || rect != e.rect;
        };
        if (!stamped.empty()) {
            if (rectSlots.empty()) IndexRects();
            for (const engine::Transform* t : stamped) {
                for (size_t at = SlotOf(t);; at = (at + 1) & (rectSlots.size() - 1)) {
                    const RectSlot& slot = rectSlots[at];
                    if (!slot.rect) break;
                    if (slot.rect == t) look(slot.index);
                }
            }
        }
        for (const size_t i : unsettled)
            look(i);
        if (isReshaped) {
            unsettled.clear();
            for (size_t i = 0; i < entries.size(); ++i)
                if (!entries[i].live || !entries[i].rect) unsettled.push_back(i);
            rectSlots.clear();
        }
        // A dead entry is an unsettled one.
        isAnyDeadSynced = std::any_of(unsettled.begin(), unsettled.end(),
                                      [&](size_t i) { return !entries[i].live; });
    }

    // Where each settled entry's rectangle is listed: open addressing, at most half full, an
    // entry per listing (two entries may share a rectangle).
    struct RectSlot {
        const engine::Transform* rect = nullptr;
        size_t index = 0;
    };
    size_t SlotOf(const engine::Transform* t) const {
        const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(t));
        return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & (rectSlots.size() - 1);
    }
    void IndexRects() {
        size_t capacity = 16;
        while (capacity < 2 * entries.size())
            capacity *= 2;
        rectSlots.assign(capacity, RectSlot{});
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            if (!e.live || !e.rect) continue;
            size_t at = SlotOf(e.rect);
            while (rectSlots[at].rect)
                at = (at + 1) & (capacity - 1);
            rectSlots[at] = {e.rect, i};
        }
    }

    static uint64_t Key(int32_t x, int32_t y) {
        return static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32 | static_cast<uint32_t>(y);
    }

    // The stamps of the rectangles a few entries ahead are asked for early: the rectangles lie
    // scattered over the level's memory, and waiting for each in turn is most of a sync. The
    // stamps sit in the record that follows a transform's component part.
    static constexpr size_t AHEAD = 8;
    static void Prefetch(const Entry& e) {
        if (e.rect)
            __builtin_prefetch(reinterpret_cast<const char*>(e.rect) + sizeof(engine::Component) +
                               2 * sizeof(uint64_t) + 2 * sizeof(size_t));
    }

    Entry Read(const engine::Ref<Actor>& listed, uint64_t now) {
        changed = true;
        Entry e;
        e.actor = listed;
        e.live = ActorManager::IsLive(listed);
        if (!e.live) return e;
        Actor* actor = listed.Get();
        e.object = actor->myGameObject;
        e.image = engine::Ref<engine::Image>(actor->GetImage());
        ReadCell(e, now);
        return e;
    }

    void ReadCell(Entry& e, uint64_t now) {
        changed = true;
        const engine::Image* image = e.image.Get();
        const engine::GameObject* owner = image->GetGameObject();
        e.rect = owner ? owner->GetRectTransform() : nullptr;
        const engine::Vector3 cell = MathUtil::GetGirdByImage(image);
        e.x = engine::Mathf::TruncToInt(cell.x);
        e.y = engine::Mathf::TruncToInt(cell.y);
        e.readAt = now;
        e.shapeAt = e.rect ? engine::TransformChanges::ShapeStamp(*e.rect) : 0;
    }

    // Whether the rectangle of an entry with one kept its placement since its cell was read;
    // then its shape stamp is noted.
    static bool IsPlaced(Entry& e, uint64_t global) {
        const uint64_t shape = engine::TransformChanges::ShapeStamp(*e.rect);
        if (global > e.readAt || engine::TransformChanges::PositionStamp(*e.rect) > e.readAt ||
            shape > e.readAt)
            return false;
        e.shapeAt = shape;
        return true;
    }

    // A live entry with a rectangle whose handles are known to be alive: its cell is read again
    // only when its placement changed.
    void RefreshPlaced(Entry& e, uint64_t now, uint64_t global) {
        if (e.readAt == now) return;
        if (IsPlaced(e, global))
            e.readAt = now;
        else
            ReadCell(e, now);
    }

    // The common case inline: a live entry whose handles and rectangle did not change.
    void Refresh(Entry& e, uint64_t now, uint64_t global) {
        if (e.live && e.rect && e.object && e.image && e.readAt < now && IsPlaced(e, global)) {
            e.readAt = now;
            return;
        }
        RefreshChanged(e, now, global);
    }

    [[gnu::noinline]] void RefreshChanged(Entry& e, uint64_t now, uint64_t global) {
        if (!e.live) {
            if (ActorManager::IsLive(e.actor)) e = Read(e.actor, now);
            return;
        }
        if (!e.actor || !e.object || !e.image) {
            e = Read(e.actor, now);
            return;
        }
        if (!e.rect) {
            ReadCell(e, now);
            return;
        }
        RefreshPlaced(e, now, global);
    }

    std::vector<Entry> entries;
    bool changed = true;
    bool isSynced = false;
    bool isAnyDeadSynced = false;  // what the latest sync returned
    uint64_t syncedDestroyed = 0;  // engine::Object::DestroyedCount() at the latest sync
    uint64_t syncedGlobal = 0;     // engine::TransformChanges::GlobalStamp() at the latest sync
    engine::TransformChanges::Watcher watcher;
    std::vector<const engine::Transform*> stamped;  // the latest take
    std::vector<engine::Ref<Actor>> handles;        // the list the copy was matched with
    std::vector<uint64_t> spots;                    // each entry's cell, as Key(x, y)
    std::vector<size_t> unsettled;                  // entries not live or without a rectangle
    std::vector<RectSlot> rectSlots;                // empty until a quiet sync needs it
};

}  // namespace twofold
