#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/core/BaseBehaviour.h"
#include "game/core/StateMachine.h"

namespace twofold {

class Player;
class PlayerBody;
class UIPageScene;
struct MapFileError;

// The game scene's level-flow controller: owns the level-flow state machine, the player and the
// switch between the outside and the inside world. Every Try... that changes state makes the
// machine first; changing to the current state does nothing. Main thread only.
class GameController : public BaseBehaviour {
  public:
    // Language lines of the message a refused map shows: its file is not there, or it is
    // there and cannot be read.
    static constexpr int TEXT_MAP_NOT_IN_BUILD = 912;
    static constexpr int TEXT_MAP_UNREADABLE = 913;

    GameController() = default;
    // A copy has no machine and no player of its own.
    GameController(const GameController& other) : BaseBehaviour(other) {}
    ENGINE_CLONEABLE(GameController)

    // Registers this controller as the scene's instance.
    void OnCreate() override;
    // Editor mode: Idle at once; otherwise Start at the end of this frame.
    void OnBegin() override;
    void Tick() override;
    void FixedTick() override;
    // The scene clean-up: the game scene's singletons (run state, registry, material and atlas
    // caches, effect pool, action dispatcher) are forgotten and the community-map flag cleared.
    void OnDestroyed() override;

    // The scene's controller, or null outside the game scene.
    static GameController* GetInstance() { return instance.Get(); }
    // The level page of the scene's UI root, or null.
    static UIPageScene* GetUIPageScene();
    // The level's player; null outside a level or before it is made.
    static Player* GetCurPlayer();

    void TryGameIdle();
    void TryGameStart();
    void TryPlaying();
    // Refused while the level's first portal carries the player.
    void TryGamePause();
    bool IsCanEnterPause() const;
    void TrySuccess(int nextMapID);
    void TryGameOver();
    void TryStory(int stroyIndex);
    void TryCG();
    void TryRestartGame();
    // Builds the run state's next map on the level page, then starts it. A map that cannot be
    // read is refused (OnMapRefused): the level shown plays on, after a success restarted;
    // without a level page the flow stays where it is.
    void TryStartNextGame();
    // Map `mapID` cannot be opened for `error`: the log gets the map, file and reason, the
    // player the reason on the level page's one-button wait tip, and a paused level plays on.
    void OnMapRefused(int mapID, const MapFileError& error);
    // Run-state flag first, then the actors, the camera, the music and the put-memory button.
    void TryChangeToInsideWorld();
    void TryChangeToOutsideWorld();
    void TryTransfer();

    // The inside world is shown (the run state's flag); usable without a controller.
    static bool IsInside();
    // The level flow is in its idle state; false without a controller.
    static bool IsFlowIdle();
    bool IsInState(const State<GameController>* state);
    // Seconds of physics steps in the current state.
    float GetTimeInCurState() const;
    // Playing or Start.
    bool IsPlaying();
    // Null until a Try... made it.
    StateMachine<GameController>* GetStateMachine() const { return stateMachine.get(); }

    // The level's player, or null before one is created.
    Player* GetPlayer() const;
    // The same player as the folders below the player see it.
    PlayerBody* GetPlayerBody() const;
    // A fresh "player" image on the player layer under the layer -20 container (or the home
    // interior while it shows); nothing when a player exists.
    void CreatPlayer();
    void DestroyPlayer();
    void OnEditorClear();

  private:
    StateMachine<GameController>* EnsureStateMachine();
    void ChangeState(State<GameController>* state);
    engine::Routine StartGame();

    static engine::Ref<GameController> instance;
    std::unique_ptr<StateMachine<GameController>> stateMachine;
    engine::Ref<Player> player;
};

}  // namespace twofold
