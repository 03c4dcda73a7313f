/*
 * Copies an object tree in two stages: first a detached copy is built, then it is placed in the
 * scene and brought to life. While the tree is copied, each source object and component is paired
 * with its copy in a remap table, which is applied once the tree is complete. The new root is then
 * attached, its components are registered with the engine, and the active state is refreshed last,
 * which runs the hooks.
 */
#include <typeinfo>
#include <unordered_set>

#include "engine/core/CloneRemap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {

// Builds the detached copy of a tree; the copy is attached and brought to life afterwards.
class Instantiator {
  public:
    static GameObject* Run(const GameObject* original, GameObject* parent) {
        std::unique_ptr<GameObject> root;
        {
            CloneRemap remap;
            root = CopyTree(*original, remap);
            // Waits for the whole tree, because a handle may point at an object that is copied
            // after the one holding it.
            remap.Apply();
        }
        root->name_ = original->name_ + "(Clone)";
        GameObject* raw = root.get();
        // The scene is stored on roots only, so a copy placed under a parent is given none.
        Scene* scene = parent ? nullptr : &Engine::Current().Scenes().CreationScene();
        raw->AttachTo(parent, scene, std::move(root), -1);
        RegisterTree(*raw);
        raw->RefreshActive();
        return raw;
    }

  private:
    static std::unique_ptr<GameObject> CopyTree(const GameObject& src, CloneRemap& remap) {
        // Made without a transform; the component loop below sets it when it reaches the source's
        // transform.
        auto dst = std::unique_ptr<GameObject>(new GameObject(src.name_, nullptr));
        dst->layer_ = src.layer_;
        dst->activeSelf_ = src.activeSelf_;
        remap.Map(&src, dst.get());
        for (const auto& c : src.components_) {
            if (c->destroyed_) continue;
            std::unique_ptr<Component> copy = c->CloneComponent();
            // Plain pointers: typeid of a call's result would make clang warn.
            const Component* original = c.get();
            const Component* copied = copy.get();
            // Comparing exact types also catches a class that inherits its base's clone hook and
            // would come back as a bare base object.
            if (!copied || typeid(*copied) != typeid(*original)) {
                WarnOnce(typeid(*original).name());
                continue;
            }
            copy->gameObject_ = dst.get();
            // The transform starts out as created; other components start as not created, whatever
            // state the source had reached.
            copy->created_ = c->isTransform_;
            copy->begun_ = false;
            remap.Map(c.get(), copy.get());
            if (c->isTransform_) {
                dst->transform_ = static_cast<Transform*>(copy.get());
                dst->rect_ = dynamic_cast<RectTransform*>(dst->transform_);
            }
            dst->components_.push_back(std::move(copy));
        }
        for (const auto& child : src.children_) {
            std::unique_ptr<GameObject> c = CopyTree(*child, remap);
            c->parent_ = dst.get();
            dst->children_.push_back(std::move(c));
        }
        return dst;
    }

    static void RegisterTree(GameObject& o) {
        Engine& engine = Engine::Current();
        for (auto& c : o.components_)
            engine.RegisterComponent(c.get());
        for (auto& child : o.children_)
            RegisterTree(*child);
    }

    static void WarnOnce(const char* type) {
        static std::unordered_set<std::string> warned;
        if (warned.insert(type).second) {
            Log::Warning(std::string("Instantiate: component type ") + type +
                         " has no copy hook (ENGINE_CLONEABLE); it is left out of copies");
        }
    }
};

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
    if (!original) return nullptr;
    return Instantiator::Run(original, parent);
}

}  // namespace engine
