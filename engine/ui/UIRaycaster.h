#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// Finds the topmost raycast target under a screen point: an active, enabled Graphic with
// raycast target on, under an enabled root canvas, whose rectangle holds the point, not cut
// away by a Mask and not in a CanvasGroup subtree that blocks no raycasts. "Topmost" follows the
// draw order: overlay canvases above camera-rendered ones, then sorting order, then canvas
// creation order, then hierarchy order (later siblings above). Main thread only.
class UIRaycaster {
  public:
    // Re-reads the active and persistent scenes (cost: one walk of every object). Call after
    // the hierarchy changed; Raycast works on the last snapshot.
    void Rebuild();
    // The topmost target's object under `screen` (window pixels), or null.
    GameObject* Raycast(Vector2 screen) const;

    // `screen` in the local space of `object`'s RectTransform (pivot at the origin), through its
    // root canvas. False when the object has no canvas or rectangle, or the map is degenerate.
    static bool ScreenToLocal(const GameObject* object, Vector2 screen, Vector2& local);

  private:
    struct Target {
        Ref<Graphic> graphic;
        Ref<Canvas> rootCanvas;
        bool overlay = false;
        int sortingOrder = 0;
        uint64_t creation = 0;
        int order = 0;
    };
    void Collect(GameObject* object, const Canvas* layer, int& order);

    std::vector<Target> targets_;  // topmost first after Rebuild
};

}  // namespace engine
