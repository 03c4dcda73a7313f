#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

// The level camera of the game scene. For now its registration and the background colours of
// the world switch and pause; following the player, bounds and zoom arrive with the player
// mechanisms. Colours go to the main camera when one exists.
class CameraConreoller : public BaseBehaviour {
  public:
    CameraConreoller() = default;
    CameraConreoller(const CameraConreoller& other) : BaseBehaviour(other) {}
    ENGINE_CLONEABLE(CameraConreoller)

    static constexpr engine::Color colorBlueBG{0.447f, 0.780f, 0.902f, 1.0f};
    static constexpr engine::Color colorPause{0.2f, 0.2f, 0.2f, 1.0f};

    void OnCreate() override;
    void OnDestroyed() override;

    // The scene's camera controller, or null outside the game scene.
    static CameraConreoller* GetInstance() { return instance.Get(); }

    void OnChangeInside();
    void OnChangeOutside();
    void OnGameStateEnterIdle() {}
    void OnGameStateEnterStart() {}
    void OnGameStateEnterRestart() {}
    void OnPause();
    void OnResume();
    // True stops the camera from following the player.
    void SetIsFreeze(bool value) { isFreeze = value; }
    bool GetIsFreeze() const { return isFreeze; }
    void SetZeroY() {}
    void ResumeCameraPosOutHome() {}

    engine::Color GetBackgroundColor() const { return backgroundColor; }

    // The anchored position (px) of the level's move container that the camera scrolls; zero
    // while there is none.
    engine::Vector2 GetPosition() const;

  private:
    void SetBackgroundColor(engine::Color color);

    static engine::Ref<CameraConreoller> instance;
    engine::Color backgroundColor = colorBlueBG;
    bool isFreeze = false;
};

}  // namespace twofold
