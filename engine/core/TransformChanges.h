#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Transform;

// Counts and journals the changes of transforms' placement, so that caches of world positions
// (the physics world's) can tell what moved and when nothing did. Every transform stamps its
// record here when its placement changes; a cache subscribes and takes the journal, or, beside
// it, watches the log of stamped transforms with a cursor of its own. Main thread only.
class TransformChanges {
  public:
    // What the service keeps of one transform: the stamps of its latest changes and its place in
    // the journal. A copy keeps the stamps but is not listed.
    class Record {
      public:
        Record() = default;
        Record(const Record& other) : position_(other.position_), shape_(other.shape_) {}
        Record& operator=(const Record&) = delete;

      private:
        friend class TransformChanges;
        uint64_t take_ = 0;  // the journal's take number while listed
        size_t index_ = 0;
        uint64_t drawTake_ = 0;  // the same for the drawing journal
        size_t drawIndex_ = 0;
        uint64_t position_ = 0;
        uint64_t shape_ = 0;
        uint64_t watchTake_ = 0;  // the watchers' take number when last logged for them
    };

    // Grows whenever any transform's placement, the hierarchy or the screen size changes.
    static uint64_t Count() { return count_; }
    // A change that may reach every transform (screen size, what cameras show).
    static void MarkAll() { globalStamp_ = ++count_; }
    // The Count() of the latest change of that kind: a matrix read at count S is still right
    // while the global stamp and the stamps along its chain are at most S. The position stamp
    // covers the transform's own position (which its children do not depend on), the shape
    // stamp everything else of it (turn, scale, rectangle, parent).
    static uint64_t GlobalStamp() { return globalStamp_; }
    static uint64_t PositionStamp(const Transform& t);
    static uint64_t ShapeStamp(const Transform& t);

    // The transform's own position changed, or something else of its placement.
    static void StampPosition(Transform& t, Record& r) { Stamp(t, r, r.position_); }
    static void StampShape(Transform& t, Record& r) { Stamp(t, r, r.shape_); }
    // Something else of its object that placement caches read changed (its layer).
    static void MarkObjectChanged(Transform& t);
    // The transform goes: it leaves the journal.
    static void Forget(const Record& r);

    // Something drawing caches read of the object changed that is no placement (its children,
    // what its components draw): listed in the drawing journal alone.
    static void MarkDrawnChanged(Transform& t);
    // The drawing journal: every transform stamped, or marked drawn-changed, since the previous
    // take, each once (null: destroyed since); its one reader is the renderer's culling, once a
    // frame. False when that is not all of them (the journal overflowed).
    static bool TakeDrawn(std::vector<Transform*>& out);

    // A reader of the journal. Each take hands over the transforms whose own placement changed
    // since the previous take of anyone, each once, in the order of their first change (null:
    // destroyed since); a change of one reaches its descendants too, and MarkAll is not listed.
    class Subscription {
      public:
        // Moves the changed transforms into `out`. False when that is not all that moved since
        // this subscriber's previous take: the journal overflowed, another subscriber took
        // meanwhile, or this is its first take.
        bool Take(std::vector<Transform*>& out);

      private:
        uint64_t nextTake_ = 0;
    };

    // A reader of its own of which transforms were stamped, for a cache that looks at a few of
    // many transforms now and then and wants to know which of them changed in between. Any number
    // of watchers: a take changes nothing another watcher or the journal's subscriber sees.
    class Watcher {
      public:
        // Puts into `out` every transform stamped since this watcher's previous take, each at
        // least once, in no order that means anything; MarkAll is not listed. A transform
        // destroyed since may be among them by its former address: compare such pointers, never
        // follow them. False when that is not all that was stamped: the log dropped entries this
        // watcher had not taken yet (too many changes in between), or this is its first take.
        bool Take(std::vector<const Transform*>& out);

      private:
        uint64_t next_ = 0;  // the log's sequence number where this watcher's next take starts
        bool isStarted_ = false;
    };

  private:
    static constexpr size_t JOURNAL_CAPACITY = 8192;
    static constexpr size_t WATCH_CAPACITY = 8192;

    static void Stamp(Transform& t, Record& r, uint64_t& stamp) {
        stamp = ++count_;
        if (r.take_ != journalTake_) List(t, r);
        if (r.drawTake_ != drawTake_) ListDrawn(t, r);
        if (r.watchTake_ != watchTake_) ListWatched(t, r);
    }
    static void List(Transform& t, Record& r);
    static void ListDrawn(Transform& t, Record& r);
    static void ListWatched(Transform& t, Record& r);
    static std::vector<Transform*>& Journal();
    static std::vector<Transform*>& DrawJournal();
    static std::vector<const Transform*>& WatchLog();

    inline static uint64_t count_ = 0;
    inline static uint64_t globalStamp_ = 0;
    inline static uint64_t journalTake_ = 1;
    inline static bool journalFull_ = false;
    inline static uint64_t drawTake_ = 1;
    inline static bool drawFull_ = false;
    // The watchers' log lists each transform once per take of any watcher, from its first stamp
    // after that take. Nothing is logged before the first take: every record starts at 0.
    inline static uint64_t watchTake_ = 0;
    inline static uint64_t watchBase_ = 0;  // the sequence number of the log's first entry
};

}  // namespace engine
