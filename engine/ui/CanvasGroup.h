#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades and gates a subtree: its alpha multiplies everything drawn below it, and the flags
// tell the event system whether the subtree takes pointer hits and reacts to them. A group
// that ignores parent groups starts a fresh chain.
class CanvasGroup : public Component {
  public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;
    ENGINE_CLONEABLE(CanvasGroup)

    // Clamped to 0..1.
    float GetAlpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool GetBlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool GetIgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // Combined over the enabled groups on `object` and its ancestors. Cost: one walk up.
    static float AlphaOf(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
