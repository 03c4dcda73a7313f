#pragma once

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

class Player;

// The game scene's level-flow controller. For now only its registration, the player reference
// and the world query; the level-flow states arrive with the level flow.
class GameController : public BaseBehaviour {
  public:
    GameController() = default;
    GameController(const GameController& other) : BaseBehaviour(other) {}
    ENGINE_CLONEABLE(GameController)

    // Registers this controller as the scene's instance.
    void OnCreate() override;
    // Forgets the instance, then the game scene's singletons, so the next scene starts fresh.
    void OnDestroyed() override;

    // The scene's controller, or null outside the game scene.
    static GameController* GetInstance() { return instance.Get(); }
    // The inside world is shown (the run state's flag); usable without a controller.
    static bool IsInside();
    // The level's player, or null before one is created.
    Player* GetPlayer() const;

  private:
    static engine::Ref<GameController> instance;
    engine::Ref<Player> player;
};

}  // namespace twofold
