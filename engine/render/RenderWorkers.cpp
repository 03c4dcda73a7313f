#include "engine/render/RenderWorkers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/ProcessReset.h"

namespace engine {

namespace {

constexpr int MAX_WORKERS = 8;

int DefaultThreadCount() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return 1 + std::clamp(cores - 1, 0, MAX_WORKERS);
}

// Each worker sleeps on its own word until a run gives it a new generation of work, so a run
// on a few threads wakes only those (a wake costs a switch into the kernel and back on both
// sides). Workers claim indices from one counter that also holds the generation, so a worker
// that wakes late claims nothing of a later run. The caller works too and waits for the indices
// to be done, not for every worker to wake. Workers do not poll: a frame's batch is built in a
// fraction of a millisecond, and a polling thread costs a core for all of it.
class Pool {
  public:
    ~Pool() { Stop(); }

    int Size() const { return size_; }

    void Resize(int size) {
        if (size == size_) return;
        Stop();
        size_ = size;
    }

    void Run(int count, int threads, const std::function<void(int, int)>& task) {
        if (std::min({size_, count, threads}) <= 1) {
            for (int i = 0; i < count; ++i)
                task(i, 0);
            return;
        }
        Start();
        const uint32_t generation = generation_ + 1;
        generation_ = generation;
        done_.store(0, std::memory_order_relaxed);
        claims_.store(static_cast<uint64_t>(generation) << 32, std::memory_order_release);
        // More threads than indices would wake for nothing.
        const int active = std::min({size_, threads, count});
        for (int t = 1; t < active; ++t)
            slots_[static_cast<size_t>(t)]->Give(generation, &task, count);
        Work(&task, count, generation, 0);
        if (done_.load(std::memory_order_acquire) == count) return;
        std::unique_lock<std::mutex> lock(mutex_);
        finished_.wait(lock, [&] { return done_.load(std::memory_order_acquire) == count; });
    }

  private:
    // What wakes one worker. (Waits on atomics spin and yield before they sleep, which costs
    // the processor time a worker's wait is to save.)
    struct alignas(64) Slot {
        std::mutex mutex;
        std::condition_variable wake;
        uint32_t go = 0;  // the generation it is to work on, with that run's task and count
        const std::function<void(int, int)>* task = nullptr;
        int count = 0;
        bool stop = false;

        void Give(uint32_t generation, const std::function<void(int, int)>* runTask, int runCount) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                go = generation;
                task = runTask;
                count = runCount;
            }
            wake.notify_one();
        }
    };

    void Start() {
        if (!workers_.empty()) return;
        slots_.clear();
        for (int t = 0; t < size_; ++t)
            slots_.push_back(std::make_unique<Slot>());
        for (int t = 1; t < size_; ++t) {
            slots_[static_cast<size_t>(t)]->go = generation_;
            workers_.emplace_back([this, t] { Loop(t); });
        }
    }

    void Stop() {
        for (size_t t = 1; t < slots_.size(); ++t) {
            {
                std::lock_guard<std::mutex> lock(slots_[t]->mutex);
                slots_[t]->stop = true;
            }
            slots_[t]->wake.notify_one();
        }
        for (std::thread& worker : workers_)
            worker.join();
        workers_.clear();
        slots_.clear();
    }

    // Claims and runs indices of `generation` until none is left.
    void Work(const std::function<void(int, int)>* task, int count, uint32_t generation,
              int thread) {
        for (;;) {
            uint64_t claim = claims_.load(std::memory_order_acquire);
            int index;
            do {
                index = static_cast<int>(claim & 0xFFFFFFFFu);
                if (static_cast<uint32_t>(claim >> 32) != generation || index >= count) return;
            } while (!claims_.compare_exchange_weak(claim, claim + 1, std::memory_order_acq_rel));
            (*task)(index, thread);
            if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == count) {
                std::lock_guard<std::mutex> lock(mutex_);
                finished_.notify_one();
            }
        }
    }

    void Loop(int thread) {
        Slot& slot = *slots_[static_cast<size_t>(thread)];
        std::unique_lock<std::mutex> lock(slot.mutex);
        uint32_t seen = slot.go;
        for (;;) {
            slot.wake.wait(lock, [&] { return slot.stop || slot.go != seen; });
            if (slot.stop) return;
            seen = slot.go;
            // Read with the generation they were given with: a worker that wakes after a later
            // run began claims nothing of it, as the claims name their generation.
            const std::function<void(int, int)>* task = slot.task;
            const int count = slot.count;
            lock.unlock();
            Work(task, count, seen, thread);
            lock.lock();
        }
    }

    int size_ = DefaultThreadCount();
    std::vector<std::thread> workers_;
    std::vector<std::unique_ptr<Slot>> slots_;  // [0], the caller's, is never woken
    uint32_t generation_ = 0;                   // of the last run; the caller's alone
    std::mutex mutex_;                          // of finished_
    std::condition_variable finished_;
    std::atomic<uint64_t> claims_{0};  // generation << 32 | next index
    std::atomic<int> done_{0};
};

bool isCountSet = false;

Pool& SharedPool() {
    static Pool pool;
    return pool;
}

}  // namespace

void RenderWorkers::SetThreadCount(int count) {
    SharedPool().Resize(count <= 0 ? DefaultThreadCount() : std::min(count, 1 + MAX_WORKERS));
    isCountSet = count > 0;
}

int RenderWorkers::ThreadsFor(int64_t pixels) {
    const int size = SharedPool().Size();
    if (isCountSet) return size;
    return static_cast<int>(std::clamp<int64_t>(1 + pixels / PIXELS_PER_THREAD, 1, size));
}

int RenderWorkers::ThreadCount() {
    return SharedPool().Size();
}

void RenderWorkers::Run(int count, const std::function<void(int, int)>& task) {
    SharedPool().Run(count, SharedPool().Size(), task);
}

void RenderWorkers::Run(int count, int threads, const std::function<void(int, int)>& task) {
    SharedPool().Run(count, threads, task);
}

TWOFOLD_REGISTER_RESET(RenderWorkers, Statics, [] { RenderWorkers::SetThreadCount(0); });

}  // namespace engine
