/*
 * Turns the fixture contacts Box2D reports into enter, stay and exit hooks for pairs of colliders.
 * Begin and end reports only count contacts on a pair, which sits in touching_ if it touched at
 * the last step and in fresh_ if it began since. DiffPairs merges both lists into events and
 * leaves touching_ sorted; DispatchEvents then calls the hooks and drains the queued exits. A pair
 * holds the collider with the lower record id first, and the searches, the hash and the merge all
 * depend on that order.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DShared.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// ---- touching pairs and their hooks -------------------------------------------------------

bool Physics2D::PairLess(const Collider2D* xa, const Collider2D* xb, const Collider2D* ya,
                         const Collider2D* yb) {
    // Pair (3, 9) comes before (4, 5) and after (3, 7). Both colliders must still hold their
    // records.
    return xa->record_->id != ya->record_->id ? xa->record_->id < ya->record_->id
                                              : xb->record_->id < yb->record_->id;
}

Physics2D::Pair* Physics2D::FindPair(std::vector<Pair>& list, const Collider2D* a,
                                     const Collider2D* b) {
    // The binary search needs a list sorted by PairLess, which fresh_ is not while reports come
    // in. It stops at the first pair not below (a, b), so the match has to be checked afterwards.
    auto it = std::lower_bound(
        list.begin(), list.end(), a,
        [b](const Pair& p, const Collider2D* x) { return PairLess(p.a, p.b, x, b); });
    return it != list.end() && it->a == a && it->b == b ? &*it : nullptr;
}

void Physics2D::FreshIndex::Clear(size_t expected) {
    // Doubling from 64 keeps the size a power of two, as the masks in Slot and the probe loops
    // require: 100 expected pairs give 256 slots.
    size_t size = 64;
    while (size < expected * 2)
        size *= 2;
    slots_.assign(size, FREE);  // keeps the capacity a busier step took
    count_ = 0;
}

size_t Physics2D::FreshIndex::Slot(const Collider2D* a, const Collider2D* b) const {
    // The two ids enter the hash differently, so a pair must be passed in id order to be found.
    // The upper half of the product is used because multiplication mixes its high bits best.
    const uint64_t h =
        (a->record_->id * 0x9E3779B97F4A7C15ull + b->record_->id) * 0xBF58476D1CE4E5B9ull;
    return static_cast<size_t>(h >> 32) & (slots_.size() - 1);
}

uint32_t Physics2D::FreshIndex::Find(const std::vector<Pair>& list, const Collider2D* a,
                                     const Collider2D* b) const {
    if (slots_.empty()) return FREE;
    // The probe ends because the table is at most half full, so a free slot exists. Reaching one
    // means the pair is absent, and FREE itself is returned.
    for (size_t i = Slot(a, b);; i = (i + 1) & (slots_.size() - 1)) {
        const uint32_t at = slots_[i];
        if (at == FREE || (list[at].a == a && list[at].b == b)) return at;
    }
}

void Physics2D::FreshIndex::Add(const std::vector<Pair>& list) {
    // With 64 slots the 32nd pair still fits; the 33rd triggers a rebuild to 128. The list already
    // contains the new pair, so the rebuild indexes it too.
    if (slots_.empty() || (count_ + 1) * 2 > slots_.size()) {
        Rebuild(list);
        return;
    }
    const Pair& p = list.back();
    size_t i = Slot(p.a, p.b);
    while (slots_[i] != FREE)
        i = (i + 1) & (slots_.size() - 1);
    slots_[i] = static_cast<uint32_t>(list.size() - 1);
    ++count_;
}

void Physics2D::FreshIndex::Rebuild(const std::vector<Pair>& list) {
    Clear(list.size());
    for (size_t at = 0; at < list.size(); ++at) {
        size_t i = Slot(list[at].a, list[at].b);
        while (slots_[i] != FREE)
            i = (i + 1) & (slots_.size() - 1);
        slots_[i] = static_cast<uint32_t>(at);
    }
    count_ = list.size();
}

void Physics2D::OnContactBegin(b2Contact* k) {
    Collider2D* a = ColliderOf(k->GetFixtureA());
    Collider2D* b = ColliderOf(k->GetFixtureB());
    // Box2D decides which fixture is A, so the colliders are put in id order before any lookup.
    if (a->record_->id > b->record_->id) std::swap(a, b);
    // touching_ is searched first so that a pair that lost its last contact and regained one
    // before the diff carries on as a stay, without an exit and an enter.
    Pair* p = FindPair(touching_, a, b);
    if (!p) {
        const uint32_t at = freshIndex_.Find(fresh_, a, b);
        if (at != FreshIndex::FREE) p = &fresh_[at];
    }
    if (!p) {
        Pair fresh;
        fresh.a = a;
        fresh.b = b;
        fresh_.push_back(fresh);
        freshIndex_.Add(fresh_);
        p = &fresh_.back();
    }
    ++p->live;
    // One contact represents the pair. A new one sets renewed, which makes the diff check again
    // whether the pair is a trigger pair.
    if (!p->contact) {
        p->contact = k;
        p->renewed = true;
    }
}

void Physics2D::OnContactEnd(b2Contact* k) {
    Collider2D* a = ColliderOf(k->GetFixtureA());
    Collider2D* b = ColliderOf(k->GetFixtureB());
    if (a->record_->id > b->record_->id) std::swap(a, b);
    Pair* p = FindPair(touching_, a, b);
    if (p) {
        // The count is about to reach zero, so the diff must take the merge path. If the pair
        // begins again before then, this only costs the merge.
        if (p->live == 1) anyEnded_ = true;
    } else {
        const uint32_t at = freshIndex_.Find(fresh_, a, b);
        // A pair already left (its collider unregistered) reports nothing more.
        if (at == FreshIndex::FREE) return;
        p = &fresh_[at];
    }
    --p->live;
    // Box2D may free the contact after this report, so the pointer must not be kept. If other
    // contacts remain, the diff picks one with FindContact.
    if (p->contact == k) p->contact = nullptr;
}

bool Physics2D::IsSensorContact(const b2Contact* k) {
    return k && (k->GetFixtureA()->IsSensor() || k->GetFixtureB()->IsSensor());
}

b2Contact* Physics2D::FindContact(const Pair& p) {
    for (b2Fixture* f : p.a->record_->fixtures) {
        // The body's contact list also holds contacts of other colliders on that body, hence the
        // check of both sides, in either order.
        for (b2ContactEdge* edge = f->GetBody()->GetContactList(); edge; edge = edge->next) {
            b2Contact* k = edge->contact;
            if (!k->IsTouching()) continue;
            const Collider2D* x = ColliderOf(k->GetFixtureA());
            const Collider2D* y = ColliderOf(k->GetFixtureB());
            if ((x == p.a && y == p.b) || (x == p.b && y == p.a)) return k;
        }
        break;  // every fixture of a collider is on one body
    }
    return nullptr;
}

void Physics2D::DiffPairs() {
    events_.clear();
    const uint64_t heardAt = Component::StayHearingCount();
    // Appends the event of one pair. For stays, the answer whether either side listens is kept on
    // the pair until StayHearingCount changes.
    auto record = [this, heardAt](Pair& p, Event::Phase phase) {
        if (phase == Event::STAY) {
            if (p.heardAt != heardAt) {
                p.heardAt = heardAt;
                p.hearsStay = HearsStay(*p.a, p.sensor) || HearsStay(*p.b, p.sensor);
            }
            // Nobody on either side listens: no event, no contact data.
            if (!p.hearsStay) return;
        }
        Event e;
        e.a = p.a;
        e.b = p.b;
        e.phase = phase;
        e.sensor = p.sensor;
        if (!p.sensor && p.contact && phase != Event::EXIT) {
            b2WorldManifold wm;
            p.contact->GetWorldManifold(&wm);
            const int count = std::min(p.contact->GetManifold()->pointCount,
                                       static_cast<int>(Collision2D::MAX_POINTS));
            // Box2D's normal points from fixture A to fixture B; the event stores it from p.a to
            // p.b. If p.a owns fixture B, a normal of (0, 1) is stored as (0, -1) before it is
            // turned to world directions.
            const bool flipped = ColliderOf(p.contact->GetFixtureA()) != p.a;
            e.normal = ToWorldVector(FromB2(flipped ? -wm.normal : wm.normal), frame_);
            e.count = count;
            for (int i = 0; i < count; ++i)
                e.points[i] = {ToWorld(FromB2(wm.points[i]), frame_), wm.separations[i]};
        }
        events_.push_back(e);
    };
    // A pair still touching: a stay, or its old kind ends and the new one begins (a trigger
    // switched while touching).
    auto carry = [&record](Pair& p) {
        if (!p.contact) {
            p.contact = FindContact(p);
            p.renewed = true;
        }
        if (p.renewed) {
            p.renewed = false;
            const bool sensor = IsSensorContact(p.contact);
            if (sensor != p.sensor) {
                // The exit is recorded before the kind changes, so it reaches the hooks that heard
                // the enter. Clearing heardAt afterwards makes the next stay ask about the new
                // kind.
                record(p, Event::EXIT);
                p.sensor = sensor;
                p.heardAt = UINT64_MAX;
                record(p, Event::ENTER);
                return;
            }
        }
        record(p, Event::STAY);
    };
    // With nothing begun or ended, touching_ keeps its members and order, so the sort and the
    // copying are skipped.
    if (fresh_.empty() && !anyEnded_) {
        for (Pair& p : touching_)
            carry(p);
        return;
    }
    auto less = [](const Pair& x, const Pair& y) { return PairLess(x.a, x.b, y.a, y.b); };
    // Sorting moves the entries, so the indices in freshIndex_ are wrong from here until it is
    // cleared below.
    std::sort(fresh_.begin(), fresh_.end(), less);
    scratch_.clear();
    size_t i = 0, j = 0;
    // A merge of two sorted lists: touching (1, 2), (3, 4) and fresh (1, 5) give (1, 2), (1, 5),
    // (3, 4). Events thus come out in id order and scratch_ is sorted for the next binary
    // searches. No pair is in both lists, as OnContactBegin adds to fresh_ only what touching_
    // lacks.
    while (i < touching_.size() || j < fresh_.size()) {
        if (j == fresh_.size() || (i < touching_.size() && less(touching_[i], fresh_[j]))) {
            Pair& p = touching_[i++];
            if (p.live <= 0) {
                record(p, Event::EXIT);
                continue;
            }
            carry(p);
            scratch_.push_back(p);
        } else {
            Pair& p = fresh_[j++];
            if (p.live <= 0) continue;  // began and ended since the last step
            if (!p.contact) p.contact = FindContact(p);
            p.renewed = false;
            p.sensor = IsSensorContact(p.contact);
            record(p, Event::ENTER);
            scratch_.push_back(p);
        }
    }
    touching_.swap(scratch_);
    // Cleared before fresh_, whose size serves as the estimate for the next step.
    freshIndex_.Clear(fresh_.size());
    fresh_.clear();
    anyEnded_ = false;
}

void Physics2D::DispatchEvents() {
    dispatching_ = true;
    for (size_t i = 0; i < events_.size(); ++i)
        Deliver(events_, i);
    events_.clear();
    dispatching_ = false;
    DrainExits();
}

void Physics2D::DrainExits() {
    // A nested call from a hook returns at once; the outer loop rereads the size each round and so
    // reaches exits appended meanwhile.
    if (draining_) return;
    draining_ = true;
    for (size_t i = 0; i < exits_.size(); ++i)
        Deliver(exits_, i);
    exits_.clear();
    draining_ = false;
}

bool Physics2D::HearsStay(Collider2D& c, bool sensor) {
    // The answers hold until components come or go or an actor's answer changes.
    const uint64_t heardAt = Component::StayHearingCount();
    // Index 0 holds the answer for contact stays and index 1 for overlap stays; -1 means not asked
    // yet. Each is worked out on first use after the count changes.
    if (c.record_->heardAt != heardAt) {
        c.record_->heardAt = heardAt;
        c.record_->heard[0] = c.record_->heard[1] = -1;
    }
    int8_t& answer = c.record_->heard[sensor ? 1 : 0];
    if (answer < 0) {
        bool hears = false;
        c.GetGameObject()->ForEachComponent([&hears, sensor](Component* k) {
            hears = hears || (sensor ? k->HearsOverlapStay() : k->HearsContactStay());
        });
        answer = hears ? 1 : 0;
    }
    return answer == 1;
}

void Physics2D::Deliver(std::vector<Event>& list, size_t index) {
    for (int side = 0; side < 2; ++side) {
        const Event& e = list[index];
        // Empty sides mark an entry scrubbed since it was recorded, possibly by a hook of an
        // earlier event or of the first side.
        if (!e.a || !e.b || !(side == 0 ? e.notifyA : e.notifyB)) continue;
        Collider2D* self = side == 0 ? e.a : e.b;
        Collider2D* other = side == 0 ? e.b : e.a;
        GameObject* object = self->GetGameObject();
        if (!object->ActiveInHierarchy()) continue;
        const bool isStay = e.phase == Event::STAY;
        if (isStay && !HearsStay(*self, e.sensor)) continue;
        Collision2D collision;
        if (!e.sensor) {
            collision.collider = other;
            collision.ownCollider = self;
            collision.gameObject = other->GetGameObject();
            collision.rigidbody = other->record_->attached;
            // Stored from a toward b; each side sees it pointing at itself.
            collision.normal = side == 0 ? -e.normal : e.normal;
            collision.contactCount = e.count;
            for (int k = 0; k < e.count; ++k)
                collision.contacts[k] = e.points[k];
            // A collider without an attached body counts as standing still. With self at (2, 0)
            // and such a collider as other, the relative velocity is (-2, 0).
            const Vector2 vs =
                self->record_->attached ? self->record_->attached->GetVelocity() : Vector2{};
            const Vector2 vo =
                other->record_->attached ? other->record_->attached->GetVelocity() : Vector2{};
            collision.relativeVelocity = vo - vs;
        }
        // One list per nesting level, kept across steps: hooks may deliver again meanwhile.
        if (deliverDepth_ == targetLists_.size()) targetLists_.emplace_back();
        std::vector<Ref<Component>>& targets = targetLists_[deliverDepth_];
        targets.clear();
        // The targets are gathered before any hook runs, because hooks may add or remove
        // components on this object.
        object->ForEachComponent([&targets, isStay, sensor = e.sensor](Component* c) {
            if (!isStay || (sensor ? c->HearsOverlapStay() : c->HearsContactStay()))
                targets.emplace_back(c);
        });
        ++deliverDepth_;
        // Lowers the depth on every way out of this side, a hook that throws included.
        struct Leave {
            size_t& depth;
            ~Leave() { --depth; }
        } leave{deliverDepth_};
        // Copied because a hook may append to the list and move its entries, which would leave e
        // dangling. Once hooks run, the entry is reached only through its index.
        const Event::Phase phase = e.phase;
        const bool sensor = e.sensor;
        for (auto& ref : targets) {
            // A hook may have destroyed either collider: the entry is scrubbed then.
            if (!list[index].a || !ref) break;
            Component* c = ref.Get();
            if (sensor) {
                if (phase == Event::ENTER) c->OnOverlapEnter(other);
                if (phase == Event::STAY) c->OnOverlapStay(other);
                if (phase == Event::EXIT) c->OnOverlapExit(other);
            } else {
                if (phase == Event::ENTER) c->OnContactEnter(collision);
                if (phase == Event::STAY) c->OnContactStay(collision);
                if (phase == Event::EXIT) c->OnContactExit(collision);
            }
        }
    }
}

}  // namespace engine
