#include "engine/core/Scene.h"

#include "engine/core/Log.h"

namespace engine {

Scene::Scene(int buildIndex, std::string name, bool live)
    : buildIndex_(buildIndex), name_(std::move(name)), live_(live) {}

Scene::~Scene() {
    roots_.clear();
}

void Scene::SetLive() {
    if (live_) return;
    live_ = true;
    // A root may leave the list from its own hooks (kept across loads, destroyed): walk a copy.
    std::vector<Ref<GameObject>> roots;
    roots.reserve(roots_.size());
    for (const auto& r : roots_)
        roots.emplace_back(r.get());
    for (auto& r : roots) {
        if (r && r->GetScene() == this) r->RefreshActive();
    }
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_)
        out.push_back(r.get());
    return out;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& r : roots_) {
        if (r->GetName() == name) return r.get();
    }
    return nullptr;
}

void Scene::Clear() {
    // Hooks may create new roots while the old ones go; a few passes catch those.
    for (int pass = 0; pass < 4 && !roots_.empty(); ++pass) {
        std::vector<Ref<GameObject>> refs;
        for (const auto& r : roots_)
            refs.emplace_back(r.get());
        for (auto& r : refs) {
            if (r) DestroyImmediate(r.Get());
        }
    }
    if (!roots_.empty()) {
        Log::Warning("scene '" + name_ + "' kept making objects while unloading; dropped them");
        roots_.clear();
    }
}

}  // namespace engine
