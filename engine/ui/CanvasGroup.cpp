/*
 * Folds the enabled groups on an object and its ancestors into one answer: a product for alpha, a
 * logical and for the two flags. Nothing is cached, so a query walks the parents again and sees
 * the current settings.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

namespace {

// Visits the enabled groups from `object` upwards until one ignores its parents.
template <class Fn>
void ForEachGroup(const GameObject* object, Fn&& fn) {
    for (const GameObject* o = object; o; o = o->GetParent()) {
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->IsEnabled()) continue;
            fn(*g);
            // The group that ignores its parents has already counted itself here; later groups on
            // the same object are skipped too.
            if (g->GetIgnoreParentGroups()) return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

float CanvasGroup::AlphaOf(const GameObject* object) {
    float alpha = 1.0f;
    // Two groups at 0.5 give 0.25; without an enabled group the result stays 1.
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.GetAlpha(); });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.GetBlocksRaycasts(); });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.IsInteractable(); });
    return allowed;
}

}  // namespace engine
