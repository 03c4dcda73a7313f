// The record of changes of Physics2D: where colliders came, went or moved, so a caller repeating
// a query can tell whether its answer may differ.
#include <box2d/box2d.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/Physics2D.h"

namespace engine {

namespace {

// Lets a box touching the queried one count as meeting it.
constexpr float CHANGE_MARGIN = 0.01f;  // units

// A sensor is left out while queries pass through sensors: turning that on marks everything.
bool BoundsOf(const b2Body* body, bool isSensorSeen, b2AABB& out) {
    // The result is one box around all counted fixtures and their child shapes, so it may also
    // cover empty ground between them. When no fixture counts, out is left unset and the answer is
    // false, so callers test the answer before reading the box.
    bool any = false;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor() && !isSensorSeen) continue;
        const b2Shape* shape = f->GetShape();
        for (int32 child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB box;
            shape->ComputeAABB(&box, body->GetTransform(), child);
            if (any)
                out.Combine(box);
            else
                out = box;
            any = true;
        }
    }
    return any;
}

}  // namespace

// Syncing first stamps the pending changes now. Otherwise the next sync would record them above
// the stamp just handed out, and the caller would see a change its own query had already met.
uint64_t Physics2D::GetChangeStamp() {
    SyncTransforms();
    return changeStamp_;
}

bool Physics2D::IsUnchangedSince(uint64_t stamp, Vector2 cornerA, Vector2 cornerB) {
    SyncTransforms();
    // Stamps below changesKeptFrom_ predate the kept entries, and stamps above changeStamp_ were
    // never given out, so neither can be answered with yes.
    if (stamp < changesKeptFrom_ || stamp > changeStamp_) return false;
    // All four corners are converted because the space may be turned against the world. At 45
    // degrees the corners (0, 0) and (1, 1) alone would land on one axis-parallel line and span a
    // box of no width.
    const Vector2 corners[4] = {ToSpace(cornerA, frame_), ToSpace(cornerB, frame_),
                                ToSpace({cornerA.x, cornerB.y}, frame_),
                                ToSpace({cornerB.x, cornerA.y}, frame_)};
    float lower[2] = {corners[0].x, corners[0].y};
    float upper[2] = {corners[0].x, corners[0].y};
    for (const Vector2& c : corners) {
        lower[0] = std::min(lower[0], c.x);
        lower[1] = std::min(lower[1], c.y);
        upper[0] = std::max(upper[0], c.x);
        upper[1] = std::max(upper[1], c.y);
    }
    // Stamps ascend, so the walk from the newest entry can stop at the first one the caller
    // already knew: for stamp 5 it looks at 6 and above.
    for (auto it = changedBoxes_.rbegin(); it != changedBoxes_.rend() && it->stamp > stamp; ++it) {
        bool isApart = false;
        for (int axis = 0; axis < 2 && !isApart; ++axis)
            isApart = it->lower[axis] > upper[axis] + CHANGE_MARGIN ||
                      it->upper[axis] < lower[axis] - CHANGE_MARGIN;
        if (!isApart) return false;
    }
    return true;
}

Vector2 Physics2D::ToSpaceUnits(Vector2 world) {
    SyncTransforms();
    return ToSpace(world, frame_);
}

void Physics2D::NoteChanged(const b2Body* body) {
    b2AABB box;
    if (body && BoundsOf(body, queriesHitTriggers_, box)) NoteChanged(box);
}

void Physics2D::NoteFixtures(const Collider2D& c) {
    for (const b2Fixture* f : c.record_->fixtures) {
        if (f->IsSensor() && !queriesHitTriggers_) continue;
        const b2Shape* shape = f->GetShape();
        for (int32 child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB box;
            shape->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
            NoteChanged(box);
        }
    }
}

void Physics2D::NoteMoved(const b2Body* body, Vector2 before, bool isTurned) {
    b2AABB box;
    if (!body || !BoundsOf(body, queriesHitTriggers_, box)) return;
    if (isTurned) {
        // Any turn about a point inside the box stays within its half-diagonal.
        const float reach = box.GetExtents().Length();
        box.lowerBound -= b2Vec2{reach, reach};
        box.upperBound += b2Vec2{reach, reach};
    }
    // The shape is only known where it stands now, so the old place is the same box shifted back.
    // A body that went from x = 3 to x = 5 with a box from 4 to 6 also stood at 2 to 4, and 2 to 6
    // is recorded.
    const b2Vec2 back = ToB2(before) - body->GetPosition();
    b2AABB was = box;
    was.lowerBound += back;
    was.upperBound += back;
    box.Combine(was);
    NoteChanged(box);
}

void Physics2D::NoteChanged(const b2AABB& box) {
    if (changedBoxes_.size() >= MAX_CHANGED_BOXES) {
        const size_t dropped = changedBoxes_.size() / 2;
        // The stamp of the newest dropped entry stays answerable, since a caller holding it needs
        // only later entries, and those are all kept.
        changesKeptFrom_ = std::max(changesKeptFrom_, changedBoxes_[dropped - 1].stamp);
        changedBoxes_.erase(changedBoxes_.begin(),
                            changedBoxes_.begin() + static_cast<std::ptrdiff_t>(dropped));
    }
    ChangedBox entry;
    entry.stamp = ++changeStamp_;
    entry.lower[0] = box.lowerBound.x;
    entry.lower[1] = box.lowerBound.y;
    entry.upper[0] = box.upperBound.x;
    entry.upper[1] = box.upperBound.y;
    changedBoxes_.push_back(entry);
}

void Physics2D::NoteEverythingChanged() {
    changedBoxes_.clear();
    // Stamps read earlier now lie below the limit and get false, while one read from here on
    // equals it or is higher and can be answered again.
    changesKeptFrom_ = ++changeStamp_;
}

void Physics2D::NoteFrame(const SpaceFrame& before) {
    // A turned or scaled space moves every body against the world; a moved one none.
    const Affine2D& a = before.toWorld;
    const Affine2D& b = frame_.toWorld;
    // A different root also changes the units the stored boxes are measured in, so they can't be
    // compared with new queries.
    if (before.root != frame_.root || a.a != b.a || a.b != b.b || a.c != b.c || a.d != b.d)
        NoteEverythingChanged();
}

}  // namespace engine
