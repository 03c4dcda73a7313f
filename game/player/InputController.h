#pragma once

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

// The game scene's input controller. For now only its registration and the flag under which it
// ignores all game input; keys, touch buttons and their commands arrive with the player input.
class InputController : public BaseBehaviour {
  public:
    InputController() = default;
    InputController(const InputController& other) = default;
    ENGINE_CLONEABLE(InputController)

    void OnCreate() override;
    void OnDestroyed() override;

    // The scene's input controller, or null outside the game scene.
    static InputController* GetInstance() { return instance.Get(); }

    // While true, keys and touch buttons do nothing.
    void SetIsIngoreAllInput(bool value) { isIngoreAllInput = value; }
    bool GetIsIngoreAllInput() const { return isIngoreAllInput; }

  private:
    static engine::Ref<InputController> instance;
    bool isIngoreAllInput = false;
};

}  // namespace twofold
