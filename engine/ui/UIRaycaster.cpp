/*
 * Finds the topmost graphic under a screen point in two steps. Rebuild walks the active and
 * persistent scenes and stores a sorted snapshot of raycast targets; Raycast then tests that
 * snapshot from the top down. Positions and enabled flags are read live, but new objects and
 * changed sorting count only after the next Rebuild.
 */
#include "engine/ui/UIRaycaster.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {

void UIRaycaster::Rebuild() {
    targets_.clear();
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    int order = 0;
    SceneManager& scenes = engine->Scenes();
    for (Scene* scene : {scenes.ActiveScene(), &scenes.PersistentScene()}) {
        if (!scene) continue;
        for (GameObject* root : scene->Roots())
            Collect(root, nullptr, order);
    }
    // Topmost first (the keys are unique: `order` counts every target).
    std::sort(targets_.begin(), targets_.end(), [](const Target& a, const Target& b) {
        // Greater-than puts larger keys first: an overlay target with sorting order 0 precedes a
        // non-overlay one with 10. With equal canvas keys, the graphic visited later wins, so a
        // child comes before its parent.
        return std::tie(a.overlay, a.sortingOrder, a.creation, a.order) >
               std::tie(b.overlay, b.sortingOrder, b.creation, b.order);
    });
}

// Visits parents before children, passing down the canvas that decides sorting. An inactive object
// ends the walk for its whole subtree.
void UIRaycaster::Collect(GameObject* object, const Canvas* layer, int& order) {
    if (!object->ActiveInHierarchy()) return;
    if (const Canvas* canvas = object->GetComponent<Canvas>(); canvas && canvas->IsEnabled()) {
        // A nested canvas without its own sorting leaves the outer layer in force, so its graphics
        // sort with their surroundings. A disabled canvas is ignored in the same way.
        if (!layer || canvas->GetOverrideSorting() ||
            canvas->GetRenderMode() == Canvas::RenderMode::WorldSpace) {
            layer = canvas;
            // Without a renderer running, screen-space roots would keep a stale size.
            if (canvas->IsRootCanvas()) const_cast<Canvas*>(canvas)->UpdateRootRect();
        }
    }
    if (layer && object->GetRectTransform()) {
        for (Graphic* g : object->GetComponents<Graphic>()) {
            if (!g->IsEnabled() || !g->IsRaycastTarget()) continue;
            Canvas* root = layer->GetRootCanvas();
            Target t;
            t.graphic = g;
            t.rootCanvas = root;
            t.overlay = root->GetRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
            t.sortingOrder = layer->EffectiveSortingOrder();
            t.creation = layer->CreationIndex();
            t.order = order++;
            targets_.push_back(std::move(t));
        }
    }
    for (int i = 0; i < object->ChildCount(); ++i)
        Collect(object->GetChild(i), layer, order);
}

GameObject* UIRaycaster::Raycast(Vector2 screen) const {
    const Canvas* lastRoot = nullptr;
    Vector2 canvasPoint;
    for (const Target& t : targets_) {
        Graphic* g = t.graphic.Get();
        const Canvas* root = t.rootCanvas.Get();
        // The graphic or its canvas may have been destroyed since the snapshot.
        if (!g || !root) continue;
        GameObject* o = g->GetGameObject();
        // Handlers run between snapshots and may have switched things off.
        if (!o->ActiveInHierarchy() || !g->IsEnabled() || !g->IsRaycastTarget()) continue;
        // The point is converted again only when the root canvas differs from the previous
        // candidate's.
        if (root != lastRoot) {
            canvasPoint = root->ScreenToCanvas(screen);
            lastRoot = root;
        }
        const RectTransform* rt = o->GetRectTransform();
        const Affine2D m = rt->WorldMatrix();
        // A matrix that flattens the object, such as a zero scale, has no inverse and no area to
        // hit.
        if (std::fabs(m.Determinant()) < 1e-12f) continue;
        if (!rt->GetRect().Contains(m.Inverse().Apply(canvasPoint))) continue;
        // A target hidden by a mask or excluded by a canvas group does not block; the search moves
        // on to the one below.
        if (!Mask::IsVisibleThroughMasks(o, canvasPoint)) continue;
        if (!CanvasGroup::AllowsRaycasts(o)) continue;
        return o;
    }
    return nullptr;
}

// Needs no snapshot. When it returns false, local is left untouched.
bool UIRaycaster::ScreenToLocal(const GameObject* object, Vector2 screen, Vector2& local) {
    if (!object) return false;
    const RectTransform* rt = object->GetRectTransform();
    const Canvas* canvas = object->GetComponentInParent<Canvas>();
    if (!rt || !canvas) return false;
    const Affine2D m = rt->WorldMatrix();
    if (std::fabs(m.Determinant()) < 1e-12f) return false;
    local = m.Inverse().Apply(canvas->GetRootCanvas()->ScreenToCanvas(screen));
    return true;
}

}  // namespace engine
