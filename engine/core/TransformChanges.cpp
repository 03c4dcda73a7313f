#include "engine/core/TransformChanges.h"

#include "engine/core/Transform.h"

namespace engine {

std::vector<Transform*>& TransformChanges::Journal() {
    // Never destroyed: transforms that outlive static destruction still unlist themselves.
    static auto* journal = new std::vector<Transform*>();
    return *journal;
}

std::vector<Transform*>& TransformChanges::DrawJournal() {
    static auto* journal = new std::vector<Transform*>();
    return *journal;
}

std::vector<const Transform*>& TransformChanges::WatchLog() {
    static auto* log = new std::vector<const Transform*>();
    return *log;
}

void TransformChanges::MarkDrawnChanged(Transform& t) {
    if (t.changes_.drawTake_ != drawTake_) ListDrawn(t, t.changes_);
}

void TransformChanges::MarkObjectChanged(Transform& t) {
    StampShape(t, t.changes_);
}

void TransformChanges::Forget(const Record& r) {
    if (r.take_ == journalTake_ && !journalFull_) Journal()[r.index_] = nullptr;
    if (r.drawTake_ == drawTake_ && !drawFull_) DrawJournal()[r.drawIndex_] = nullptr;
}

namespace {

// Puts `t` at the end of `journal`, or marks the journal full when it has no room left: a full
// journal lists nothing more until it is taken.
void Append(std::vector<Transform*>& journal, bool& full, size_t capacity, Transform& t,
            size_t& index) {
    if (full) return;
    if (journal.size() == capacity) {
        full = true;
        journal.clear();
        return;
    }
    index = journal.size();
    journal.push_back(&t);
}

}  // namespace

void TransformChanges::List(Transform& t, Record& r) {
    r.take_ = journalTake_;
    Append(Journal(), journalFull_, JOURNAL_CAPACITY, t, r.index_);
}

void TransformChanges::ListDrawn(Transform& t, Record& r) {
    r.drawTake_ = drawTake_;
    Append(DrawJournal(), drawFull_, JOURNAL_CAPACITY, t, r.drawIndex_);
}

void TransformChanges::ListWatched(Transform& t, Record& r) {
    r.watchTake_ = watchTake_;
    std::vector<const Transform*>& log = WatchLog();
    if (log.size() == WATCH_CAPACITY) {
        // The older half goes: a watcher that takes now and then still finds all it needs.
        const size_t dropped = WATCH_CAPACITY / 2;
        log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(dropped));
        watchBase_ += dropped;
    }
    log.push_back(&t);
}

bool TransformChanges::Watcher::Take(std::vector<const Transform*>& out) {
    out.clear();
    const std::vector<const Transform*>& log = WatchLog();
    const bool isComplete = isStarted_ && next_ >= watchBase_;
    if (isComplete)
        out.assign(log.begin() + static_cast<std::ptrdiff_t>(next_ - watchBase_), log.end());
    next_ = watchBase_ + log.size();
    isStarted_ = true;
    // From here on each transform is logged again at its next stamp.
    ++watchTake_;
    return isComplete;
}

bool TransformChanges::TakeDrawn(std::vector<Transform*>& out) {
    out.clear();
    out.swap(DrawJournal());
    ++drawTake_;
    const bool complete = !drawFull_;
    drawFull_ = false;
    return complete;
}

bool TransformChanges::Subscription::Take(std::vector<Transform*>& out) {
    out.clear();
    out.swap(Journal());
    const uint64_t take = journalTake_++;
    const bool complete = !journalFull_;
    journalFull_ = false;
    const bool isOwn = complete && take == nextTake_;
    nextTake_ = take + 1;
    return isOwn;
}

}  // namespace engine
