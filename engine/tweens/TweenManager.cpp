#include "engine/tweens/TweenManager.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr size_t MIN_BLOCK = 16;    // tweens
constexpr size_t MAX_BLOCK = 1024;  // tweens

}  // namespace

TweenManager::TweenManager() : self_(std::make_shared<TweenManager*>(this)) {}

TweenManager::~TweenManager() {
    // Handles that outlive the manager see it gone.
    *self_ = nullptr;
}

TweenManager::BusyScope::BusyScope(TweenManager& manager) : manager_(manager) {
    ++manager_.busy_;
}

TweenManager::BusyScope::~BusyScope() {
    if (--manager_.busy_ == 0) manager_.Recycle();
}

TweenHandle TweenManager::Start(TweenTrack&& track) {
    const uint64_t id = nextId_;
    Run(std::move(track));
    return TweenHandle(self_, id);
}

void TweenManager::Run(TweenTrack&& track) {
    Tween* tween = TakeTween();
    tween->Reset(nextId_++, std::move(track));
    tweens_.push_back(tween);
}

Tween* TweenManager::TakeTween() {
    // Blocks grow with the tweens made so far: a level start making hundreds allocates a few.
    if (pool_.empty()) AddBlock(std::clamp<size_t>(made_, MIN_BLOCK, MAX_BLOCK));
    Tween* tween = pool_.back();
    pool_.pop_back();
    return tween;
}

void TweenManager::AddBlock(size_t count) {
    blocks_.push_back(std::make_unique<Tween[]>(count));
    Tween* block = blocks_.back().get();
    made_ += count;
    pool_.reserve(made_);
    for (size_t i = count; i-- > 0;)
        pool_.push_back(&block[i]);
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    BusyScope scope(*this);
    // Tweens made by callbacks during this update sit past `count` and wait for the next one.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // Indexed each time: callbacks may add tweens and move the vector's storage.
        Tween& tween = *tweens_[i];
        tween.Advance(tween.IsUnscaled() ? unscaledDelta : scaledDelta);
    }
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    BusyScope scope(*this);
    int killed = 0;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (!tween.IsLive() || !tween.Targets(target)) continue;
        tween.Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    BusyScope scope(*this);
    int killed = 0;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (!tween.IsLive()) continue;
        tween.Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::Count() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->IsLive(); }));
}

void TweenManager::SetCapacity(int count) {
    if (count <= 0) return;
    const auto wanted = static_cast<size_t>(count);
    if (tweens_.capacity() < wanted) tweens_.reserve(wanted);
    pool_.reserve(wanted);
    ended_.reserve(wanted);
    const size_t held = tweens_.size() + pool_.size();
    if (held < wanted) AddBlock(wanted - held);
}

Tween* TweenManager::Find(uint64_t id) const {
    if (id == 0) return nullptr;
    // The setters chained on a tween just started reach the newest one.
    if (!tweens_.empty() && tweens_.back()->Id() == id)
        return tweens_.back()->IsLive() ? tweens_.back() : nullptr;
    auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                               [](const auto& t, uint64_t value) { return t->Id() < value; });
    if (it == tweens_.end() || (*it)->Id() != id || !(*it)->IsLive()) return nullptr;
    return *it;
}

void TweenManager::KillTween(uint64_t id, bool complete) {
    BusyScope scope(*this);
    if (Tween* tween = Find(id)) tween->Kill(complete);
}

void TweenManager::Recycle() {
    // Releasing drops captured state whose destructors may call back in; keep that from nesting.
    ++busy_;
    size_t kept = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (!tweens_[i]->IsLive()) continue;
        if (i != kept) std::swap(tweens_[kept], tweens_[i]);
        ++kept;
    }
    for (size_t i = kept; i < tweens_.size(); ++i)
        ended_.push_back(tweens_[i]);
    tweens_.resize(kept);
    for (Tween* tween : ended_) {
        tween->Release();
        pool_.push_back(tween);
    }
    ended_.clear();
    --busy_;
}

}  // namespace engine
