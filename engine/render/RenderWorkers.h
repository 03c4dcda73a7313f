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
    // use them); by default a batch of fewer than DEFAULT_MIN_PIXELS draws on the caller alone,
    // where waking the threads would cost more than they give.
    static void SetThreadCount(int count);
    static int ThreadCount();
    static constexpr int64_t DEFAULT_MIN_PIXELS = 65536;
    static int64_t MinPixels();

    // Tells the workers a Run is near, so they are awake when it comes; they sleep again if it
    // does not come within a few milliseconds.
    static void Prepare();

    // Calls task(index, thread) for every index in [0, count), spread over ThreadCount()
    // threads; `thread` is in [0, ThreadCount()) and no two calls run with the same one at
    // once. Returns when every call has returned.
    static void Run(int count, const std::function<void(int index, int thread)>& task);
};

}  // namespace engine
