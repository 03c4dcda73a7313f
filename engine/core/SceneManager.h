#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

// Progress of a background scene load. Activation waits while allowSceneActivation is false.
struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
};

// Scenes by build index, each made by a registered builder. Loads take effect at the end of the
// frame, so callers may set statics right after asking.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;
    // Told the build index of each scene that has just become active (built and live).
    using ActivationHook = std::function<void(int buildIndex)>;

    SceneManager();
    ~SceneManager();

    void Register(int buildIndex, std::string name, Builder builder);
    bool IsRegistered(int buildIndex) const;
    // False (and a logged error) when no scene has this index.
    bool LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    Scene* ActiveScene() const { return active_.get(); }
    int ActiveSceneIndex() const { return active_ ? active_->BuildIndex() : -1; }
    std::string ActiveSceneName() const { return active_ ? active_->Name() : std::string(); }
    // Objects kept across loads live here.
    Scene& PersistentScene() { return *persistent_; }
    // Templates are built here; it is never live.
    Scene& TemplateStore() { return *templates_; }
    // The scene that GameObject::Create puts new roots into.
    Scene& CreationScene();

    // One hook at a time; an empty one removes it.
    void SetActivationHook(ActivationHook hook) { activationHook_ = std::move(hook); }

    // Called by the engine at the end of each frame.
    void ProcessPending();
    // Destroys every scene's objects (engine shutdown).
    void UnloadAll();

  private:
    friend class Resources;
    void Activate(int buildIndex);

    struct Entry {
        std::string name;
        Builder builder;
    };
    std::map<int, Entry> scenes_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> templates_;
    Scene* creationOverride_ = nullptr;
    int pendingIndex_ = -1;
    int asyncIndex_ = -1;
    int asyncFramesWaited_ = 0;
    std::shared_ptr<AsyncOperation> asyncOp_;
    ActivationHook activationHook_;
};

}  // namespace engine
