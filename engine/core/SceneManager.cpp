/*
 * Keeps the registered scene builders and swaps the active scene for a newly built one. Load calls
 * only note a request; ProcessPending() carries it out through Activate(), so the objects of the
 * calling scene are not destroyed under the caller. The persistent scene is left alone by a swap
 * and emptied only by UnloadAll().
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>(-1, "", true)),
      persistent_(std::make_unique<Scene>(-2, "DontDestroyOnLoad", true)),
      templates_(std::make_unique<Scene>(-3, "Templates", false)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    scenes_[buildIndex] = Entry{std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) const {
    return scenes_.count(buildIndex) > 0;
}

bool SceneManager::LoadScene(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    // A later request before the end of the frame replaces this one.
    pendingIndex_ = buildIndex;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        Log::Error("LoadSceneAsync: no scene with build index " + std::to_string(buildIndex));
        return nullptr;
    }
    asyncOp_ = std::make_shared<AsyncOperation>();
    asyncIndex_ = buildIndex;
    asyncFramesWaited_ = 0;
    return asyncOp_;
}

Scene& SceneManager::CreationScene() {
    if (creationOverride_) return *creationOverride_;
    return *active_;
}

void SceneManager::Activate(int buildIndex) {
    const auto it = scenes_.find(buildIndex);
    if (it == scenes_.end()) return;
    active_->Clear();
    // Created not live, so objects get no hooks while the builder is still adding others;
    // SetLive() starts them.
    active_ = std::make_unique<Scene>(buildIndex, it->second.name, false);
    TimeState& t = Engine::Current().TimeData();
    // Set before the builder and the hooks run, so they already see a level time of 0.
    t.levelStartTime = t.time;
    // Every object exists before the first OnCreate, as when a saved scene is opened.
    Builder builder = it->second.builder;
    if (builder) builder(*active_);
    active_->SetLive();
    if (activationHook_) {
        // A copy: the hook may replace itself.
        const ActivationHook hook = activationHook_;
        hook(buildIndex);
    }
}

void SceneManager::ProcessPending() {
    if (pendingIndex_ >= 0) {
        const int index = pendingIndex_;
        // Cleared before activation, so that a load requested by a hook of the new scene is kept
        // for the next call.
        pendingIndex_ = -1;
        Activate(index);
    }
    if (asyncOp_) {
        if (asyncFramesWaited_ == 0) {
            // The load itself is immediate; one frame of "loading" lets callers see progress.
            asyncOp_->progress = 0.9f;
            ++asyncFramesWaited_;
        } else if (asyncOp_->allowSceneActivation) {
            // The local copy keeps the operation alive after the member is released. Releasing it
            // first lets hooks start another background load without it being wiped here.
            auto op = asyncOp_;
            const int index = asyncIndex_;
            asyncOp_.reset();
            asyncIndex_ = -1;
            Activate(index);
            // Reported only after Activate() returns, so whoever sees isDone finds the new scene
            // built and live.
            op->progress = 1.0f;
            op->isDone = true;
        }
    }
}

void SceneManager::UnloadAll() {
    pendingIndex_ = -1;
    asyncOp_.reset();
    active_->Clear();
    persistent_->Clear();
    templates_->Clear();
}

}  // namespace engine
