/*
 * Keeps the object tree and runs the component hooks that follow from changes to it. An object is
 * owned by its parent's children_ or, as a root, by its scene's roots_; moving it means taking the
 * owning pointer out of one list and putting it into another. activeInHierarchy_ is a stored
 * result, refreshed downwards from the object that changed. Hooks may destroy, move or switch
 * objects, so the code checks liveness again after calling them. Destroy() waits for the engine's
 * queue, while DestroyImmediate() does the work on the spot.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/routines/DelayedCalls.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

namespace {

// Lists a parent before its children. Refs are stored because hooks run between the listing and
// the use.
void CollectSubtree(GameObject* o, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(o);
    for (int i = 0; i < o->ChildCount(); ++i)
        CollectSubtree(o->GetChild(i), out);
}

}  // namespace

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform)
    : GameObject(std::move(name), transform.release(), false) {}

GameObject::GameObject(std::string&& name, Transform* transform, bool placed)
    : name_(std::move(name)), transformPlaced_(placed) {
    if (transform) {
        transform->gameObject_ = this;
        transform->created_ = true;
        // Only Made's classes come here, and they keep the no-op stay hooks.
        static_assert((DeclaredHooks<RectTransform, Component>() &
                       (Component::CONTACT_STAY | Component::OVERLAP_STAY)) == 0);
        transform->heardHooks_ = Component::ALL_FRAME_HOOKS;
        transform_ = transform;
        rect_ = transform_->IsRect() ? static_cast<RectTransform*>(transform_) : nullptr;
        // The transform has to be the first component: the destructor ends components_[0] in place
        // when it shares the object's allocation. transform_ and rect_ only point at it.
        components_.push_back(std::unique_ptr<Component>(transform));
    }
}

template <class T>
std::unique_ptr<GameObject> GameObject::Made(std::string&& name) {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    static_assert(sizeof(GameObject) + sizeof(T) + alignof(T) <= SCENE_CELL_MAX);
    // The object's size rounded up to T's alignment: 100 bytes with an alignment of 8 give 107 / 8
    // * 8 = 104. The transform is built there first, because the GameObject constructor writes to
    // it.
    constexpr size_t at = (sizeof(GameObject) + alignof(T) - 1) / alignof(T) * alignof(T);
    void* memory = operator new(at + sizeof(T));
    Transform* transform = new (static_cast<char*>(memory) + at) T();
    return std::unique_ptr<GameObject>(::new (memory) GameObject(std::move(name), transform, true));
}

// Children go first, while this object's own components still exist. Components are then taken off
// the engine's lists before they are deleted, so no list keeps a dangling pointer. Without a
// current engine that step is skipped.
GameObject::~GameObject() {
    Engine* engine = Engine::TryCurrent();
    children_.clear();
    for (auto& c : components_) {
        if (engine && c->tickSlot_ >= 0) engine->UnregisterComponent(c.get());
    }
    // First to last, the transform first; one sharing this allocation is ended in place.
    if (transformPlaced_) components_[0].release()->~Component();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return CreateIn(std::move(name), parent, false);
}

GameObject* GameObject::CreateUI(std::string name, GameObject* parent) {
    return CreateIn(std::move(name), parent, true);
}

GameObject* GameObject::CreateIn(std::string&& name, GameObject* parent, bool rect) {
    std::unique_ptr<GameObject> owned =
        rect ? Made<RectTransform>(std::move(name)) : Made<Transform>(std::move(name));
    GameObject* raw = owned.get();
    Scene* scene = parent ? nullptr : &Engine::Current().Scenes().CreationScene();
    raw->AttachTo(parent, scene, std::move(owned), -1);
    // Nothing but a transform and no children yet: no hook can run, the state is all there is.
    raw->activeInHierarchy_ = raw->ParentActive();
    return raw;
}

void GameObject::SetLayer(int layer) {
    layer = std::clamp(layer, 0, 31);
    if (layer == layer_) return;
    layer_ = layer;
    // The physics world rebuilds what it placed for the object from its changed transforms.
    TransformChanges::MarkObjectChanged(*transform_);
}

// Only a root carries scene_; AttachTo() clears it on a child, so the answer is found at the top.
// It is null for a detached tree.
Scene* GameObject::RootScene() const {
    const GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o->scene_;
}

Scene* GameObject::GetScene() const {
    return RootScene();
}

bool GameObject::ParentActive() const {
    if (parent_) return parent_->activeInHierarchy_;
    return scene_ && scene_->IsLive();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    UpdateActiveRecursive(ParentActive());
}

// An unchanged result ends the walk, so a subtree under an inactive child is not visited. On a
// first show OnCreate() runs before OnShown(); later shows run OnShown() alone. created_ is set
// before the hook, so a nested activation does not create the component twice.
void GameObject::UpdateActiveRecursive(bool parentActive) {
    const bool now = activeSelf_ && parentActive && !destroyed_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // The liveness cells themselves: what a hook may destroy is read there.
    const HandlePtr self = Handle();
    Engine& engine = Engine::Current();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->isTransform_ || c->destroyed_) continue;
        const HandlePtr rc = c->Handle();
        if (now) {
            if (!c->begun_) engine.ListForBegin(c);
            if (!c->created_) {
                c->created_ = true;
                c->OnCreate();
                // Once the cell is empty this object has been deleted, and not even components_
                // may be read. If just the component died, the loop goes on.
                if (!self->ptr) return;
                if (!rc->ptr) continue;
            }
            // A hook may have switched the object off again; the rest wait for the next show.
            if (!activeInHierarchy_) return;
            c->OnShown();
        } else {
            if (!c->created_) continue;
            // Hiding ends the component's routines for good; nothing here resumes them on the next
            // show.
            engine.Routines().StopAll(c);
            c->OnHidden();
            if (activeInHierarchy_) return;
        }
        if (!self->ptr) return;
    }
    if (children_.empty()) return;
    // Children may be moved away or destroyed by the hooks above: walk a copy.
    std::vector<Ref<GameObject>> children;
    children.reserve(children_.size());
    for (const auto& c : children_)
        children.emplace_back(c.get());
    for (auto& c : children) {
        // A hook on an earlier sibling may have moved this child elsewhere, where its new parent
        // decides its state.
        if (c && c->parent_ == this) c->UpdateActiveRecursive(activeInHierarchy_);
        if (!self->ptr) return;
    }
}

// Registers the component even on an inactive object; the begin pass sets it aside until it can
// begin. Its OnCreate() then waits for the first show. On an active object both hooks run before
// this returns, so the component may already be gone by then.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    // What the object draws may reach further now (a text overflows its rectangle).
    if (transform_) TransformChanges::MarkDrawnChanged(*transform_);
    Engine::Current().RegisterComponent(c);
    if (!activeInHierarchy_) return;
    // The liveness cells themselves: what the hook may destroy is read there.
    const HandlePtr self = Handle();
    const HandlePtr rc = c->Handle();
    c->created_ = true;
    c->OnCreate();
    if (self->ptr && rc->ptr && activeInHierarchy_ && !c->destroyed_) c->OnShown();
}

// destroyed_ is set before the hooks, so a nested call for the same component returns at once.
// OnHidden() and OnDestroyed() go only to a component that was created. Delayed calls are
// cancelled after the hooks, which also catches those the hooks have just scheduled.
void GameObject::DestroyComponentNow(Component* c) {
    if (!c || c->destroyed_ || c->isTransform_) return;
    Engine& engine = Engine::Current();
    Ref<GameObject> self(this);
    c->destroyed_ = true;
    Component::MarkStayHearingChanged();
    if (c->created_) {
        engine.Routines().StopAll(c);
        if (activeInHierarchy_) c->OnHidden();
        c->OnDestroyed();
    }
    engine.Invokes().Cancel(c);
    if (!self) return;
    // Searched for only now, because the hooks may have added or removed components and shifted
    // its position.
    auto it = std::find_if(components_.begin(), components_.end(),
                           [c](const auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    if (owned->tickSlot_ >= 0) engine.UnregisterComponent(owned.get());
}

void GameObject::MarkDestroyed() {
    destroyed_ = true;
    destroyPending_ = true;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return;
    int from = GetSiblingIndex();
    // The index is the final one, after the removal: moving A to 2 in A, B, C, D first leaves B,
    // C, D, then gives B, C, A, D. An index past the end means last.
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    std::unique_ptr<GameObject> self = std::move((*list)[from]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(self));
    if (parent_ && parent_->transform_) TransformChanges::MarkDrawnChanged(*parent_->transform_);
}

void GameObject::SetAsLastSibling() {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (list) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

// The caller receives ownership, and dropping the result deletes the object with its subtree. The
// list is looked up before parent_ and scene_ are cleared, since it is found through them.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (parent_ && parent_->transform_) TransformChanges::MarkDrawnChanged(*parent_->transform_);
    parent_ = nullptr;
    scene_ = nullptr;
    if (!list) return nullptr;
    // A just-attached object is last: level builds move each new object once more at once.
    auto it = !list->empty() && list->back().get() == this
                  ? list->end() - 1
                  : std::find_if(list->begin(), list->end(),
                                 [this](const auto& p) { return p.get() == this; });
    if (it == list->end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    list->erase(it);
    return self;
}

// Needs a parent or a scene; the scene is ignored when a parent is given. A negative index or one
// past the end appends. It does not refresh the active state or the transform, which is left to
// the caller.
void GameObject::AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self,
                          int index) {
    auto* list = parent ? &parent->children_ : &scene->roots_;
    if (parent && parent->transform_) TransformChanges::MarkDrawnChanged(*parent->transform_);
    parent_ = parent;
    scene_ = parent ? nullptr : scene;
    if (index < 0 || index > static_cast<int>(list->size())) {
        list->push_back(std::move(self));
    } else {
        list->insert(list->begin() + index, std::move(self));
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ && (parent || scene_)) return;
    // Only an object with children can be above the new parent: a level build moves thousands
    // of childless objects into deep containers, and the walk up would be spent on each.
    if (parent && (parent == this || (!children_.empty() && parent->IsChildOf(this)))) {
        Log::Error("SetParent: '" + name_ + "' cannot become a child of its own descendant");
        return;
    }
    // Read before detaching, while the way up still exists: an object that loses its parent
    // becomes a root of the scene it was already in.
    Scene* scene = RootScene();
    if (!scene && !parent) scene = &Engine::Current().Scenes().CreationScene();
    // The world pose walks every ancestor; only a move that keeps it needs it.
    const Transform::WorldPose pose =
        worldPositionStays ? transform_->GetWorldPose() : Transform::WorldPose{};
    std::unique_ptr<GameObject> self = DetachFromOwner();
    if (!self) return;
    AttachTo(parent, scene, std::move(self), -1);
    transform_->MarkParentChanged();
    if (worldPositionStays) {
        const Vector3 worldPos{pose.matrix.tx, pose.matrix.ty, pose.z};
        Transform* pt = parent ? parent->transform_ : nullptr;
        // A root's parent pose is the identity: no turn, unit scale.
        const Transform::WorldPose parentPose = pt ? pt->GetWorldPose() : Transform::WorldPose{};
        const Vector3 parentScale = parentPose.lossyScale;
        // World scale 6 under a parent scale of 2 becomes local 3. Under a parent scale of 0 there
        // is no such value, and the world scale is used as it is.
        auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
        Vector3 e = transform_->GetLocalEulerAngles();
        // Only the turn about z is carried over: world 90 under a parent at 30 gives local 60,
        // while x and y keep their local angles.
        e.z = pose.rotationZ - parentPose.rotationZ;
        transform_->SetLocalEulerAngles(e);
        transform_->SetLocalScale({safeDiv(pose.lossyScale.x, std::fabs(parentScale.x)),
                                   safeDiv(pose.lossyScale.y, std::fabs(parentScale.y)),
                                   safeDiv(pose.lossyScale.z, std::fabs(parentScale.z))});
        // SetPosition with the parent's pose read once above.
        if (pt)
            transform_->SetPositionUnder(parentPose, worldPos);
        else
            transform_->SetLocalPosition(worldPos);
    }
    // Shown or hidden only when the new parent changes what the object is in the hierarchy.
    if ((activeSelf_ && !destroyed_ && ParentActive()) != activeInHierarchy_) RefreshActive();
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
    }
    return nullptr;
}

// Goes down one name per part. Empty parts are skipped, so "/a//b" finds the same as "a/b", and a
// path without names gives null, not this object. FindChild() takes the first match and there is
// no going back: if two children are called "a" and only the second has a "b", "a/b" is not found.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!part.empty()) cur = cur->FindChild(part);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return cur == this ? nullptr : const_cast<GameObject*>(cur);
}

bool GameObject::MarkDestroyPending() {
    if (destroyed_ || destroyPending_) return false;
    destroyPending_ = true;
    return true;
}

// The object stays active and keeps ticking until ProcessDestroys() reaches it. The pending mark
// keeps a second call from queueing it again.
void Destroy(GameObject* object) {
    if (object && object->MarkDestroyPending()) Engine::Current().QueueDestroy(object);
}

// Works on its own copy of the list and packs it in place. Nulls and repeats drop out, because an
// object can be marked only once: A, null, A, B becomes A, B.
void DestroyAll(std::vector<GameObject*> objects) {
    size_t kept = 0;
    for (GameObject* object : objects) {
        if (object && object->MarkDestroyPending()) objects[kept++] = object;
    }
    if (kept == 0) return;
    objects.resize(kept);
    Engine::Current().QueueDestroy(objects);
}

void Destroy(Component* component) {
    if (!component) return;
    Engine::Current().QueueDestroy(component);
}

// The whole subtree is marked before the first hook runs, so a nested call on one of its objects
// returns at once. The old active states are saved first, since only components that were showing
// get OnHidden(). The second walk starts after the first has finished, so during an OnDestroyed()
// the rest of the subtree is already hidden.
void DestroyImmediate(GameObject* object) {
    if (!object || object->destroyed_) return;
    Engine& engine = Engine::Current();
    std::vector<Ref<GameObject>> nodes;
    CollectSubtree(object, nodes);
    std::vector<bool> wasActive;
    for (auto& n : nodes) {
        wasActive.push_back(n->ActiveInHierarchy());
        n->MarkDestroyed();
    }
    // Hidden first, then destroyed, each in hierarchy order.
    for (size_t i = 0; i < nodes.size(); ++i) {
        GameObject* n = nodes[i].Get();
        if (!n) continue;
        for (int k = 0; k < n->ComponentCount(); ++k) {
            Component* c = n->GetComponentAt(k);
            if (c->isTransform_ || !c->created_ || c->destroyed_) continue;
            engine.Routines().StopAll(c);
            if (wasActive[i]) c->OnHidden();
        }
        // Cleared after the object's hooks, so its OnHidden() still reads it as active here,
        // unlike in UpdateActiveRecursive().
        n->activeInHierarchy_ = false;
    }
    for (auto& ref : nodes) {
        GameObject* n = ref.Get();
        if (!n) continue;
        for (int k = 0; k < n->ComponentCount(); ++k) {
            Component* c = n->GetComponentAt(k);
            if (c->isTransform_ || c->destroyed_) continue;
            c->destroyed_ = true;
            Component::MarkStayHearingChanged();
            if (c->created_) c->OnDestroyed();
            engine.Invokes().Cancel(c);
        }
    }
    GameObject* root = nodes.front().Get();
    if (!root) return;
    std::unique_ptr<GameObject> owned = root->DetachFromOwner();
    // Frees the subtree: ~GameObject() takes the children along.
    owned.reset();
}

void DestroyImmediate(Component* component) {
    if (!component || !component->GetGameObject()) return;
    if (component == component->GetGameObject()->GetTransform()) {
        Log::Error("DestroyImmediate: a transform is removed only with its object");
        return;
    }
    component->GetGameObject()->DestroyComponentNow(component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->GetParent()) {
        Log::Warning("DontDestroyOnLoad: '" + object->GetName() + "' is not a root; ignored");
        return;
    }
    Scene& persistent = Engine::Current().Scenes().PersistentScene();
    if (object->GetScene() == &persistent) return;
    std::unique_ptr<GameObject> self = object->DetachFromOwner();
    if (!self) return;
    object->AttachTo(nullptr, &persistent, std::move(self), -1);
    // The old scene and the persistent one may differ in being live, so the state is worked out
    // again.
    object->RefreshActive();
}

}  // namespace engine
