#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// The roots of one loaded scene. A scene that is not live (still being built, or the template
// store) keeps its objects inactive in the hierarchy, so they get no hooks until made live.
class Scene {
  public:
    Scene(int buildIndex, std::string name, bool live);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int BuildIndex() const { return buildIndex_; }
    const std::string& Name() const { return name_; }
    bool IsLive() const { return live_; }
    // Makes the scene live: every active object gets OnCreate, then OnShown, in hierarchy order.
    void SetLive();

    int RootCount() const { return static_cast<int>(roots_.size()); }
    GameObject* GetRoot(int index) const { return roots_[index].get(); }
    std::vector<GameObject*> Roots() const;
    // First root with this name, or null.
    GameObject* FindRoot(std::string_view name) const;
    // Destroys every root at once.
    void Clear();

  private:
    friend class GameObject;
    int buildIndex_;
    std::string name_;
    bool live_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
