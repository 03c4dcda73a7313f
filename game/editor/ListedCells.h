#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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
        uint64_t readAt = 0;  // TransformChanges::Count() when the cell was read
    };

    // The copy matches `list` entry for entry, every live entry with its cell as
    // MathUtil::GetGirdByImage truncates it. Whether some entry is not live.
    bool Sync(const ActorManager::ActorList& list) {
        const uint64_t now = engine::TransformChanges::Count();
        const uint64_t global = engine::TransformChanges::GlobalStamp();
        bool isAnyDead = false;
        size_t k = 0;
        std::vector<Entry> merged;
        bool isMerging = false;
        for (size_t j = 0; j < list.size(); ++j) {
            Actor* listed = list[j].Get();
            if (!isMerging) {
                // The same actor at the same place (or a dead entry against a dead one).
                if (j < entries.size() && entries[j].actor.Get() == listed) {
                    Entry& e = entries[j];
                    if (listed)
                        Refresh(e, now, global);
                    else
                        e = Entry{};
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
        if (isMerging)
            entries = std::move(merged);
        else
            entries.resize(list.size());
        return isAnyDead;
    }

    const std::vector<Entry>& Entries() const { return entries; }
    void Clear() { entries.clear(); }

  private:
    static Entry Read(const engine::Ref<Actor>& listed, uint64_t now) {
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

    static void ReadCell(Entry& e, uint64_t now) {
        const engine::Image* image = e.image.Get();
        const engine::GameObject* owner = image->GetGameObject();
        e.rect = owner ? owner->GetRectTransform() : nullptr;
        const engine::Vector3 cell = MathUtil::GetGirdByImage(image);
        e.x = engine::Mathf::TruncToInt(cell.x);
        e.y = engine::Mathf::TruncToInt(cell.y);
        e.readAt = now;
    }

    static void Refresh(Entry& e, uint64_t now, uint64_t global) {
        if (!e.live || !e.actor || !e.object || !e.image) {
            e = Read(e.actor, now);
            return;
        }
        if (!e.rect) {
            ReadCell(e, now);
            return;
        }
        if (e.readAt == now) return;
        if (global > e.readAt || engine::TransformChanges::PositionStamp(*e.rect) > e.readAt ||
            engine::TransformChanges::ShapeStamp(*e.rect) > e.readAt) {
            ReadCell(e, now);
        } else {
            e.readAt = now;
        }
    }

    std::vector<Entry> entries;
};

}  // namespace twofold
