#include "engine/render/RenderWorkers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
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

// Workers sleep until a new generation of work and claim its indices from one counter that also
// holds the generation, so a worker that wakes late claims nothing of a later run. The caller
// works too and waits for the indices to be done, not for every worker to wake. Workers do not
// poll: a frame's batch is built in a fraction of a millisecond, and a polling thread costs a
// core for all of it.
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
        uint32_t generation;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            generation = generation_.load(std::memory_order_relaxed) + 1;
            generation_.store(generation, std::memory_order_release);
            task_ = &task;
            count_ = count;
            active_ = std::min(size_, threads);
            done_.store(0, std::memory_order_relaxed);
            claims_.store(static_cast<uint64_t>(generation) << 32, std::memory_order_release);
        }
        wake_.notify_all();
        Work(&task, count, generation, 0);
        if (done_.load(std::memory_order_acquire) == count) return;
        std::unique_lock<std::mutex> lock(mutex_);
        finished_.wait(lock, [&] { return done_.load(std::memory_order_acquire) == count; });
    }

  private:
    void Start() {
        if (!workers_.empty()) return;
        stopping_.store(false, std::memory_order_relaxed);
        // A new worker waits for work given after it starts.
        const uint32_t seen = generation_.load(std::memory_order_relaxed);
        for (int t = 1; t < size_; ++t)
            workers_.emplace_back([this, t, seen] { Loop(t, seen); });
    }

    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_.store(true, std::memory_order_relaxed);
        }
        wake_.notify_all();
        for (std::thread& worker : workers_)
            worker.join();
        workers_.clear();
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

    void Loop(int thread, uint32_t seen) {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] {
                return stopping_ || generation_.load(std::memory_order_relaxed) != seen;
            });
            if (stopping_) return;
            seen = generation_.load(std::memory_order_relaxed);
            if (thread >= active_) continue;  // a run that needs fewer threads
            const std::function<void(int, int)>* task = task_;
            const int count = count_;
            lock.unlock();
            Work(task, count, seen, thread);
            lock.lock();
        }
    }

    int size_ = DefaultThreadCount();
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::atomic<uint32_t> generation_{0};  // written under the mutex, polled without it
    std::atomic<bool> stopping_{false};
    const std::function<void(int, int)>* task_ = nullptr;  // of the current generation
    int count_ = 0;
    int active_ = 0;                   // threads of the current generation, the caller's included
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
