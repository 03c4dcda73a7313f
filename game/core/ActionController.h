#pragma once

#include <memory>

namespace twofold {

// The action-button dispatcher of the game scene. For now only its lifetime: a plain singleton
// made by the first GetInstance and forgotten by OnDestroyed; its targets and dispatch arrive
// with the action dispatcher.
class ActionController {
  public:
    static ActionController* GetInstance();
    // Whether no dispatcher exists (GetInstance would create one).
    static bool IsInstanceNull() { return !instance; }
    // Forgets the dispatcher; called when the game scene's level flow ends.
    static void OnDestroyed();

  private:
    ActionController() = default;
    static std::unique_ptr<ActionController> instance;
};

}  // namespace twofold
