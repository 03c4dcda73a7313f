#pragma once

#include <memory>

namespace twofold {

// The in-level run state. A plain singleton of the game scene, made by the first GetInstance and
// forgotten by OnDestroyed. For now only the inside-world flag; the rest of the run state and the
// scene snapshots arrive with it.
class GameDataController {
  public:
    static GameDataController* GetInstance();
    static void OnDestroyed();

    // Written only by the level flow's world switch.
    bool GetIsInside() const { return isInside; }
    void SetIsInside(bool value) { isInside = value; }

  private:
    GameDataController() = default;
    static std::unique_ptr<GameDataController> instance;

    bool isInside = false;
};

}  // namespace twofold
