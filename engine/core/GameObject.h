#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Cast.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/HookHearing.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;
class RectTransform;

// A node of a scene: name, active flag, physics layer, one transform and its components.
// Owned by its parent (or by its scene when it is a root); game code holds Ref<GameObject>.
class GameObject final : public Object {
  public:
    // A new object in the scene objects are created in now (the active scene, or the template
    // store while a template is built), as the last child of `parent` when one is given.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // The same with a RectTransform, for canvas elements.
    static GameObject* CreateUI(std::string name, GameObject* parent = nullptr);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;
    // From the scene pools. Freed without a size: an object made by Create shares its
    // allocation with its transform, and the pool finds the cell's size from its address.
    static void* operator new(std::size_t size) { return TakeSceneCell(size); }
    static void operator delete(void* memory) { GiveSceneCell(memory); }

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Physics layer 0..31; values outside are clamped.
    int GetLayer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // True from Destroy until the object is gone at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    Transform* GetTransform() const { return transform_; }
    // Null unless the object was made with CreateUI.
    RectTransform* GetRectTransform() const { return rect_; }
    Scene* GetScene() const;

    // Hierarchy. Children are kept in sibling order (later siblings draw on top).
    GameObject* GetParent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const {
        if (index < 0 || index >= ChildCount()) return nullptr;
        return children_[index].get();
    }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Moves this object under `parent` (null: a root of its scene). With worldPositionStays the
    // world position, rotation and scale are kept, else the local values are.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    bool IsChildOf(const GameObject* ancestor) const;
    // A direct child by name, or null.
    GameObject* FindChild(std::string_view name) const;
    // A descendant by slash-separated path of names ("A/B/C"), or null.
    GameObject* Find(std::string_view path) const;

    // Components. Adding to an active object runs OnCreate (and OnShown) at once.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        // Forwarded hooks wait until there is something to forward them to.
        raw->forwardedHooks_ = ForwardedHooks<T>();
        raw->heardHooks_ = DeclaredHooks<T, Component>() & ~raw->forwardedHooks_;
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            // An object's transform is a Transform or a RectTransform: other kinds pass it over
            // without a failed cast, the dearest step of a search.
            if (!CanBeTransform<T>() && c->isTransform_) continue;
            if (T* t = CastTo<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T, class... Args>
    T* EnsureComponent(Args&&... args) {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>(std::forward<Args>(args)...);
    }
    // Destroys the first T at once (OnDestroyed runs); false when there is none.
    template <class T>
    bool RemoveComponent() {
        T* t = GetComponent<T>();
        if (!t || static_cast<Component*>(t)->isTransform_) return false;
        DestroyComponentNow(t);
        return true;
    }
    // First T on this object or a descendant, depth first. Unless asked, objects whose own
    // active flag is off are skipped with their subtrees (ancestors above this one are not read).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeSelf_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // First T on this object or an ancestor.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->destroyed_ || (!CanBeTransform<T>() && c->isTransform_)) continue;
            if (T* t = CastTo<T>(c.get())) out.push_back(t);
        }
        return out;
    }
    // f(Component*) for each live component in order, with no list built; f adds or removes none.
    template <class F>
    void ForEachComponent(F&& f) const {
        for (const auto& c : components_) {
            if (!c->destroyed_) f(c.get());
        }
    }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAt(int index) const {
        return components_[static_cast<size_t>(index)].get();
    }

  private:
    // Marks the object for the end-of-frame destroy; false when it is destroyed or marked already.
    bool MarkDestroyPending();
    // T is one of the classes an object's transform can be seen as.
    template <class T>
    static constexpr bool CanBeTransform() {
        using U = std::remove_cv_t<T>;
        return std::is_same_v<U, Object> || std::is_same_v<U, Component> ||
               std::is_same_v<U, Transform> || std::is_same_v<U, RectTransform>;
    }
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Instantiator;
    friend void Destroy(GameObject*);
    friend void DestroyAll(std::vector<GameObject*>);
    friend void DestroyImmediate(GameObject*);
    friend void DontDestroyOnLoad(GameObject*);
    friend void DestroyImmediate(Component*);

    GameObject(std::string name, std::unique_ptr<Transform> transform);
    // Adopts `transform`; `placed`: it sits right behind this object in one allocation (Made).
    GameObject(std::string&& name, Transform* transform, bool placed);
    static GameObject* CreateIn(std::string&& name, GameObject* parent, bool rect);
    // A new object with a fresh T as its transform, both in one allocation.
    template <class T>
    static std::unique_ptr<GameObject> Made(std::string&& name);
    bool ParentActive() const;
    void MarkDestroyed();

    void Attach(std::unique_ptr<Component> component);
    void DestroyComponentNow(Component* component);
    // Recomputes active-in-hierarchy below this object and runs the hooks of every change.
    void RefreshActive();
    void UpdateActiveRecursive(bool parentActive);
    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self, int index);
    Scene* RootScene() const;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeSelf_) return;
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (T* t = CastTo<T>(c.get())) out.push_back(t);
        }
        for (const auto& child : children_)
            child->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    bool transformPlaced_ = false;  // the transform shares this object's allocation
    Transform* transform_ = nullptr;
    RectTransform* rect_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    ComponentList components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

// Destroys an object (with its children) or a component at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroy for each object in turn (nulls and repeats skipped), queued in one append.
void DestroyAll(std::vector<GameObject*> objects);
// Destroys at once; not from inside the object's own hooks' callers that still use it.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

// Deep copy of an object tree into the scene objects are created in (or under `parent`):
// components are copied field by field, handles that point inside the original tree point at the
// matching copies, and the copy's name gets "(Clone)". The copies then get their hooks.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
// The same for the object of a component; returns the matching component of the copy.
template <class T>
T* Instantiate(const T* original, GameObject* parent = nullptr) {
    if (!original || !original->GetGameObject()) return nullptr;
    const GameObject* src = original->GetGameObject();
    int index = -1;
    for (int i = 0; i < src->ComponentCount(); ++i) {
        if (src->GetComponentAt(i) == original) index = i;
    }
    GameObject* copy = Instantiate(src, parent);
    if (!copy || index < 0 || index >= copy->ComponentCount()) return nullptr;
    return dynamic_cast<T*>(copy->GetComponentAt(index));
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
