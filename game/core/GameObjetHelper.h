#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "game/core/Actor.h"

namespace twofold {

// Null-safe activation and destruction of scene objects. Handles that have gone dead count as
// null, so callers may pass handles they hold across frames.
class GameObjetHelper {
  public:
    GameObjetHelper() = delete;

    static void SetActive(const engine::Ref<Actor>& actor, bool isActive);
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool isActive);
    // For an image or a text: only when isActive differs from the element's active-and-enabled
    // state, sets the active state of its object (under an inactive parent it stays unseen).
    static void SetActive(const engine::Ref<engine::Graphic>& graphic, bool isActive);

    // Destroys at the end of the frame, unless already gone or already being destroyed.
    static void Destroy(const engine::Ref<engine::GameObject>& object);
    static void Destroy(const engine::Ref<Actor>& actor);
};

}  // namespace twofold
