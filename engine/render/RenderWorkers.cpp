#include "engine/render/RenderWorkers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

constexpr int MAX_WORKERS = 8;

int DefaultThreadCount() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return 1 + std::clamp(cores - 1, 0, MAX_WORKERS);
}

// Workers wait for a new generation of work, take indices from a shared counter and report
// when they are done with it.
class Pool {
  public:
    ~Pool() { Stop(); }

    int Size() const { return size_; }

    void Resize(int size) {
        if (size == size_) return;
        Stop();
        size_ = size;
    }

    void Run(int count, const std::function<void(int, int)>& task) {
        const int threads = std::min(size_, count);
        if (threads <= 1) {
            for (int i = 0; i < count; ++i)
                task(i, 0);
            return;
        }
        Start();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            task_ = &task;
            count_ = count;
            next_.store(0, std::memory_order_relaxed);
            busy_ = static_cast<int>(workers_.size());
            ++generation_;
        }
        wake_.notify_all();
        Work(task, count, 0);
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return busy_ == 0; });
        task_ = nullptr;
    }

  private:
    void Start() {
        if (!workers_.empty()) return;
        stopping_ = false;
        // A new worker waits for work given after it starts.
        const uint64_t seen = generation_;
        for (int t = 1; t < size_; ++t)
            workers_.emplace_back([this, t, seen] { Loop(t, seen); });
    }

    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& worker : workers_)
            worker.join();
        workers_.clear();
    }

    void Work(const std::function<void(int, int)>& task, int count, int thread) {
        for (int i = next_.fetch_add(1, std::memory_order_relaxed); i < count;
             i = next_.fetch_add(1, std::memory_order_relaxed)) {
            task(i, thread);
        }
    }

    void Loop(int thread, uint64_t seen) {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
            const std::function<void(int, int)>* task = task_;
            const int count = count_;
            lock.unlock();
            Work(*task, count, thread);
            lock.lock();
            if (--busy_ == 0) done_.notify_one();
        }
    }

    int size_ = DefaultThreadCount();
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    uint64_t generation_ = 0;
    bool stopping_ = false;
    const std::function<void(int, int)>* task_ = nullptr;
    int count_ = 0;
    int busy_ = 0;
    std::atomic<int> next_{0};
};

int64_t minPixels = RenderWorkers::DEFAULT_MIN_PIXELS;

Pool& SharedPool() {
    static Pool pool;
    return pool;
}

}  // namespace

void RenderWorkers::SetThreadCount(int count) {
    SharedPool().Resize(count <= 0 ? DefaultThreadCount() : std::min(count, 1 + MAX_WORKERS));
    minPixels = count <= 0 ? DEFAULT_MIN_PIXELS : 0;
}

int64_t RenderWorkers::MinPixels() {
    return minPixels;
}

int RenderWorkers::ThreadCount() {
    return SharedPool().Size();
}

void RenderWorkers::Run(int count, const std::function<void(int, int)>& task) {
    SharedPool().Run(count, task);
}

}  // namespace engine
