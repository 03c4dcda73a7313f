#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tweens/Tween.h"

namespace engine {

// Owns and steps every tween of an engine. Tweens advance in creation order, each in every
// Update that begins after it was made: one made during a frame's Tick (or routines) first moves
// in that same frame's tween phase, with that frame's delta; one made inside an Update (by a
// callback) first moves in the next Update. Ended tweens are recycled, not freed.
class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    TweenHandle Start(TweenTrack&& track);
    // Start for a caller that keeps no handle: none is made, so the manager's shared count is
    // neither taken nor dropped.
    void Run(TweenTrack&& track);

    // Once per frame, in seconds. Scaled tweens get scaledDelta (0 at time scale 0), unscaled
    // ones unscaledDelta. Tweens whose target has been destroyed are dropped without callbacks.
    void Update(float scaledDelta, float unscaledDelta);

    // Kill the tweens that exist when called (those made by their callbacks are kept) and
    // return how many were killed. A null target matches nothing. Safe from any callback.
    int Kill(const Object* target, bool complete = false);
    int KillAll(bool complete = false);

    // Live tweens: neither ended nor killed, with their target (if any) still alive.
    int Count() const;
    // Reserves room for `count` tweens so that many can run without allocating; never shrinks.
    void SetCapacity(int count);

  private:
    friend class TweenHandle;

    // Holds off recycling while tweens are being stepped or killed, so none is reused under a
    // running callback.
    class BusyScope {
      public:
        explicit BusyScope(TweenManager& manager);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

      private:
        TweenManager& manager_;
    };

    // The live tween with this id, or null.
    Tween* Find(uint64_t id) const;
    void KillTween(uint64_t id, bool complete);
    void Recycle();
    // A released tween from the pool, which takes a new block when empty.
    Tween* TakeTween();
    // `count` new tweens into the pool, the block's first one taken first.
    void AddBlock(size_t count);

    // Every tween ever made, in blocks kept for the manager's life: the lists point into them.
    std::vector<std::unique_ptr<Tween[]>> blocks_;
    size_t made_ = 0;
    // Sorted by id, since ids grow and removal keeps the order.
    std::vector<Tween*> tweens_;
    std::vector<Tween*> pool_;
    std::vector<Tween*> ended_;  // scratch of Recycle
    std::shared_ptr<TweenManager*> self_;
    uint64_t nextId_ = 1;
    int busy_ = 0;
};

}  // namespace engine
