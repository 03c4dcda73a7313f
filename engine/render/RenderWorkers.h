#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The threads that draw the bands of a batch: a few workers started on first use, the calling
// thread taking part. Run is for one caller at a time (the renderer, on the main thread).
class RenderWorkers {
  public:
    // Threads drawing a batch, the caller's included: 1 draws on the caller alone; 0 or less
    // restores the default, sized from the machine (one more than min(cores - 1, 8)). A count
    // set here draws every batch on that many threads, however small (so tests of small frames
    // use them); by default a batch takes one thread per PIXELS_PER_THREAD pixels it covers, up
    // to the count, so that a thread joins only where its share pays for waking it.
    static void SetThreadCount(int count);
    static int ThreadCount();
    static constexpr int64_t PIXELS_PER_THREAD = 1 << 18;
    // The threads to draw a batch covering `pixels` on.
    static int ThreadsFor(int64_t pixels);

    // Calls task(index, thread) for every index in [0, count), spread over ThreadCount()
    // threads; `thread` is in [0, ThreadCount()) and no two calls run with the same one at
    // once. Returns when every call has returned.
    static void Run(int count, const std::function<void(int index, int thread)>& task);
    // The same on the first `threads` of them (at most ThreadCount()); `thread` is below it.
    static void Run(int count, int threads, const std::function<void(int index, int thread)>& task);
};

}  // namespace engine
