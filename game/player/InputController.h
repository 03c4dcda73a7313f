#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/routines/Routine.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

class Player;
class UIPage;

// What the input asks of the pages above the player; the wiring sets the one that answers
// (InputController::SetPages). Main thread only.
class InputPages {
  public:
    virtual ~InputPages() = default;
    // The level page shows the home interior.
    virtual bool IsInHomeInside() const = 0;
    // The mechanic detail page is showing.
    virtual bool IsMechanicDetailShowing() const = 0;
    // The touch controls' page (found again when they were rebuilt), or null.
    virtual UIPage* GetPhonePart() const = 0;
};

// The game scene's single input hub: each frame turns the desktop keys (or, on phones, the held
// direction flags) into calls on the player, the action dispatcher and the level flow; the touch
// pages call the commands directly. Owns the game-input and all-input locks. Main thread only.
class InputController : public BaseBehaviour {
  public:
    InputController() = default;
    InputController(const InputController& other) = default;
    ENGINE_CLONEABLE(InputController)

    // Registers this controller as the scene's instance.
    void OnCreate() override;
    // Polls CheckInput once per frame.
    void Tick() override;
    void OnDestroyed() override;

    // The scene's input controller, or null outside the game scene.
    static InputController* GetInstance() { return instance.Get(); }
    // Who answers InputPages; without one no page is showing and there are no touch controls.
    static void SetPages(const InputPages* answerer) { pages = answerer; }

    // ---- tests: what was asked for this frame; no side effects ----
    // Desktop keys; on phones only the direction flags answer, the rest are false.
    bool IsTouchPause() const;
    bool IsTouchChangeWorld() const;
    // The direction key pressed this frame or held, or the on-screen pad holding the direction
    // (on phones only the pad).
    bool IsTouchLeft() const;
    bool IsTouchRight() const;
    // Neither direction is active.
    bool IsRealseTouch() const;
    bool IsTouchMemory() const;
    bool IsTouchAction() const;
    bool IsTouchJump() const;
    bool IsTouchTestDead() const;
    bool IsTouchReadScene() const;

    // ---- commands; a refused command does nothing ----
    // Every command but OnTouchPause and OnTouchChangeWorld is refused while all input is locked
    // or IsCheckGameInput is false.
    void OnRealseTouch();
    void OnTouchLeft();
    void OnTouchRight();
    void OnTouchMemory();
    void OnTouchAction();
    void OnTouchJump();
    // Quick restart: takes the player's health point and zeroes the level's counters.
    void OnTouchTestDead();
    // Rewind to the last saved step.
    void OnTouchReadScene();
    // Pause or resume; isForceTouch skips the refusal rules.
    void OnTouchPause(bool isForceTouch);
    // Flips between the inside and the outside world; no lock and no gate.
    void OnTouchChangeWorld();

    // ---- gate and locks ----
    // The level is playing, the player is alive and not being reborn, and game input is not
    // locked (during the home's Stroy_3 tutorial: the player is shown).
    bool IsCheckGameInput() const;
    void SetIsIngoreGameInput(bool value) { isIngoreGameInput = value; }
    bool GetIsIngoreGameInput() const { return isIngoreGameInput; }
    void SetIsIngoreAllInput(bool value) { isIngoreAllInput = value; }
    bool GetIsIngoreAllInput() const { return isIngoreAllInput; }
    // The phone direction buttons' flags.
    void SetIsTouchLeft(bool value) { isTouchLeft = value; }
    void SetIsTouchRight(bool value) { isTouchRight = value; }
    void SetIsQuickReplayAvailable(bool value) { isQuickReplayAvailable = value; }
    bool GetIsQuickReplayAvailable() const { return isQuickReplayAvailable; }

    // Hides the player and the touch controls, captures the screen at the end of the frame into
    // "<data folder>/<map id>.png" (replacing it), then shows again what it hid.
    engine::Routine SaveScreenShot();

  private:
    void CheckInput();
    // All input is unlocked and the gate is open.
    bool IsCommandAllowed() const;
    static Player* GetPlayer();
    // Not all tutorials finished, no tutorial replay, no chapter-pack map, no community level.
    static bool IsEarlyStory();

    static engine::Ref<InputController> instance;
    static inline const InputPages* pages = nullptr;
    TWOFOLD_REGISTER_RESET(InputController, Statics, [] { pages = nullptr; });
    bool isTouchLeft = false;
    bool isTouchRight = false;
    bool isIngoreGameInput = false;
    bool isIngoreAllInput = false;
    bool isQuickReplayAvailable = false;
};

}  // namespace twofold
