/*
 * Starts the level flow and carries out changes between its states and between the two worlds. The
 * engine callbacks drive a state machine that is created on first need; states read their time
 * from this controller and call its Try... methods to move on, so control runs from Tick into the
 * current state and back here. Run state, actors and HUD are reached through singletons and
 * events, and OnDestroyed drops several of those singletons when the scene ends.
 */
#include "game/flow/GameController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/content/ButtonType.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/content/MapUtils.h"
#include "game/content/ReadMapUtils.h"
#include "game/content/RunMode.h"
#include "game/content/TutorialState.h"
#include "game/core/ActionController.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/core/PlayerBody.h"
#include "game/flow/GameControllerStateCG.h"
#include "game/flow/GameControllerStateGameOver.h"
#include "game/flow/GameControllerStateIdle.h"
#include "game/flow/GameControllerStatePause.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/flow/GameControllerStateRestart.h"
#include "game/flow/GameControllerStateStart.h"
#include "game/flow/GameControllerStateStory.h"
#include "game/flow/GameControllerStateSuccess.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AudioController.h"
#include "game/look/MaterialHelper.h"
#include "game/player/Player.h"
#include "game/story/UIPageHomeInside.h"
#include "game/ui/UIPage.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// Gives stage Null when there is no tutorial object, so callers compare stages without a null
// check.
TutorialType CurTutorialType() {
    const TutorialState* tutorial = TutorialState::Current();
    return tutorial ? tutorial->curTutorialType : TutorialType::Null;
}

}  // namespace

engine::Ref<GameController> GameController::instance;

void GameController::OnCreate() {
    BaseBehaviour::OnCreate();
    instance = this;
}

void GameController::OnBegin() {
    // Made here as well as on demand, so Tick and FixedTick have a machine before the first state
    // is requested.
    EnsureStateMachine();
    if (GameSetting::IS_OPEN_EDITOR)
        TryGameIdle();
    else
        StartRoutine(StartGame());
}

engine::Routine GameController::StartGame() {
    // Suspends until the end of the frame, so OnBegin has returned by the time the Start state is
    // entered.
    co_await engine::EndOfFrame();
    TryGameStart();
}

void GameController::Tick() {
    if (stateMachine) stateMachine->UpdateCurState();
}

void GameController::FixedTick() {
    if (stateMachine) stateMachine->FixedTick();
}

void GameController::OnDestroyed() {
    if (GameController* live = instance.Get()) {
        // Another live controller would keep running on the singletons cleared below.
        if (live != this) engine::Destroy(live);
        // Dropped whichever controller it named, so GetInstance gives null from here on.
        instance = nullptr;
    }
    GameDataController::OnDestroyed();
    ActorManager::OnDestroyed();
    MaterialHelper::OnDestroyed();
    EventHub::Raise(LevelFlowEndedEvent{});
    AtlasHelper::OnDestroyed();
    ActionController::OnDestroyed();
    // A static flag outlives the scene; left set, the next level would still count as a community
    // map.
    RunMode::isPlayNetworkMap = false;
}

// Null can come from either step, a missing controller or a controller without a player, so one
// check by the caller covers both.
Player* GameController::GetCurPlayer() {
    const GameController* controller = GetInstance();
    return controller ? controller->GetPlayer() : nullptr;
}

UIPageScene* GameController::GetUIPageScene() {
    UIRoot* root = UIRoot::GetInstance();
    return root ? root->GetUIPageScene() : nullptr;
}

// The machine is bound to this object as its owner and kept until the controller is destroyed, so
// the raw pointer stays valid that long.
StateMachine<GameController>* GameController::EnsureStateMachine() {
    if (!stateMachine) stateMachine = std::make_unique<StateMachine<GameController>>(this);
    return stateMachine.get();
}

void GameController::ChangeState(State<GameController>* state) {
    EnsureStateMachine()->ChangeState(state);
}

void GameController::TryGameIdle() {
    ChangeState(GameControllerStateIdle::GetInstance());
}

void GameController::TryGameStart() {
    ChangeState(GameControllerStateStart::GetInstance());
}

void GameController::TryPlaying() {
    ChangeState(GameControllerStatePlaying::GetInstance());
}

void GameController::TryGamePause() {
    if (IsCanEnterPause()) ChangeState(GameControllerStatePause::GetInstance());
}

// The first live portal decides alone. Entries that are not live are skipped, and the loop returns
// at the first live one: with a dead, an idle and a transferring portal in that order, the idle
// one answers true. Without a live portal the pause is allowed.
bool GameController::IsCanEnterPause() const {
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::PORTAL)) {
        if (!ActorManager::IsLive(entry)) continue;
        const Ability* portal = entry->GetAbility<Ability>(AbilityType::PORTAL);
        // A live actor without a portal ability to ask does not block the pause.
        return !portal || !portal->IsTransfering();
    }
    return true;
}

void GameController::TrySuccess(int nextMapID) {
    // ChangeState carries no arguments, so the map number travels through the run state, where
    // TryStartNextGame reads it back. It must be stored before the state changes.
    GameDataController::GetInstance()->SetNextMapID(nextMapID);
    ChangeState(GameControllerStateSuccess::GetInstance());
}

void GameController::TryGameOver() {
    ChangeState(GameControllerStateGameOver::GetInstance());
}

void GameController::TryStory(int stroyIndex) {
    // Stored first for the same reason: the index has to be in place when the Story state is
    // entered.
    GameDataController::GetInstance()->SetStroyIndex(stroyIndex);
    ChangeState(GameControllerStateStory::GetInstance());
}

void GameController::TryCG() {
    ChangeState(GameControllerStateCG::GetInstance());
}

void GameController::TryRestartGame() {
    ChangeState(GameControllerStateRestart::GetInstance());
}

void GameController::TryStartNextGame() {
    const int nextMapID = GameDataController::GetInstance()->GetNextMapID();
    MapFileError error;
    // The map is read before any state change, so a refusal leaves the current state in charge and
    // `error` holds the reason.
    if (ReadMapUtils::ReadMap(nextMapID, error)) {
        TryGameStart();
        return;
    }
    // The tip needs a level page, and without one there is no shown level to go back to, so the
    // refusal ends here.
    if (!GetUIPageScene()) return;
    // This call changes the state just when the flow is paused, so a success that was current is
    // still current for the test below.
    OnMapRefused(nextMapID, error);
    // After a success the level page still shows the level just finished: the player is reborn
    // in it rather than left in the success state, which would ask again every frame.
    if (IsInState(GameControllerStateSuccess::GetInstance())) TryRestartGame();
}

void GameController::OnMapRefused(int mapID, const MapFileError& error) {
    engine::Log::Error("level " + std::to_string(mapID) + " cannot be opened: " + error.Message());
    // The log line is written with or without a page; the tip needs one.
    if (GetUIPageScene()) {
        EventHub::Raise(
            LevelWaitTipShown{error.isMissing ? TEXT_MAP_NOT_IN_BUILD : TEXT_MAP_UNREADABLE, true});
    }
    if (IsInState(GameControllerStatePause::GetInstance())) TryPlaying();
}

void GameController::TryChangeToInsideWorld() {
    // Set before the actors and listeners are told, so that IsInside already gives the new side if
    // they ask.
    GameDataController::GetInstance()->SetIsInside(true);
    ActorManager::GetInstance()->OnGameChangeToInsideWorld();
    EventHub::Raise(WorldSideChangedEvent{true});
    const int mapID = GameDataController::GetInstance()->GetCurMapID();
    // Until all tutorials are finished, the music waits for stage Stroy_2. The >= test relies on
    // the declaration order of TutorialType, so moving or inserting a stage there changes when the
    // music starts.
    if (GameData::isFinishAllTutorial || CurTutorialType() >= TutorialType::Stroy_2) {
        const bool isNewYear = MapDataUtils::IsDLC8(mapID) || MapDataUtils::IsToDLCMap8(mapID);
        AudioController::GetInstance()->Play(isNewYear ? MusicType::newyearTopic
                                                       : MusicType::inside);
    }
    // Dimmed without a condition on this side; the switch back outside decides the button anew.
    EventHub::Raise(HudButtonDimmed{ButtonType::Button_PutMemory, true});
}

void GameController::TryChangeToOutsideWorld() {
    GameDataController* data = GameDataController::GetInstance();
    data->SetIsInside(false);
    ActorManager::GetInstance()->OnGameChangeToOutsideWorld();
    EventHub::Raise(WorldSideChangedEvent{false});
    const bool hasPage = GetUIPageScene() != nullptr;
    const int mapID = data->GetCurMapID();
    // During stage Stroy_1 no track is requested, so this switch leaves the music as it is.
    if (GameData::isFinishAllTutorial || CurTutorialType() != TutorialType::Stroy_1) {
        // Scene indexes 0 to 3 each have a track; for another index no track is requested.
        switch (MapDataUtils::GetSceneIndex(mapID)) {
            case 0:
                AudioController::GetInstance()->Play(MusicType::outside_scene0);
                break;
            case 1:
                AudioController::GetInstance()->Play(MusicType::outside_scene1);
                break;
            case 2:
                AudioController::GetInstance()->Play(MusicType::outside_scene2);
                break;
            case 3:
                AudioController::GetInstance()->Play(MusicType::outside_scene3);
                break;
            default:
                break;
        }
    }
    if (!hasPage) return;
    // These modes set the button both ways: when a memory point can be put, the dim value is
    // false, otherwise true.
    if (GameData::isFinishAllTutorial || GameData::isPlayFromTutorial ||
        RunMode::isPlayNetworkMap || GameSetting::IS_OPEN_EDITOR) {
        EventHub::Raise(
            HudButtonDimmed{ButtonType::Button_PutMemory, !data->IsCanPutMemoryPoint()});
    }
    // This branch can light the button but not dim it. If the map is not DLC or no point can be
    // put, no event is raised here and the dimming from the inside switch stays.
    if (MapDataUtils::IsDLC(mapID) && data->IsCanPutMemoryPoint())
        EventHub::Raise(HudButtonDimmed{ButtonType::Button_PutMemory, false});
}

void GameController::TryTransfer() {
    if (IsInside())
        TryChangeToOutsideWorld();
    else
        TryChangeToInsideWorld();
}

bool GameController::IsInside() {
    return GameDataController::GetInstance()->GetIsInside();
}

// Makes the machine if there is none, so the question may come before the first state change; this
// is why the method is not const.
bool GameController::IsInState(const State<GameController>* state) {
    return EnsureStateMachine()->IsInState(state);
}

float GameController::GetTimeInCurState() const {
    return stateMachine ? stateMachine->GetTimeInCurState() : 0.0f;
}

bool GameController::IsFlowIdle() {
    GameController* controller = GetInstance();
    return controller && controller->IsInState(GameControllerStateIdle::GetInstance());
}

// Start counts as playing too, so callers get true while the level is still being started.
bool GameController::IsPlaying() {
    return IsInState(GameControllerStatePlaying::GetInstance()) ||
           IsInState(GameControllerStateStart::GetInstance());
}

Player* GameController::GetPlayer() const {
    return player.Get();
}

PlayerBody* GameController::GetPlayerBody() const {
    return player.Get();
}

void GameController::CreatPlayer() {
    if (player) return;
    engine::Image* image = UIUtils::CreatImage();
    engine::GameObject* object = image->GetGameObject();
    player = object->AddComponent<Player>();
    // Keeps the shared current body equal to `player`; DestroyPlayer must clear both for the same
    // reason.
    PlayerBody::SetCurrent(player.Get());
    object->SetName("player");
    UIRoot* root = UIRoot::GetInstance();
    UIPage* home = root ? root->GetPage<UIPageHomeInside>() : nullptr;
    // The home interior wins over the level view. With neither available the object gets no parent
    // here, though it still gets its name and layer.
    if (home && home->IsShowing()) {
        UIUtils::SetParent(object->GetTransform(), home->GetTransform(), false);
    } else if (LevelView* view = GetUIPageScene() ? LevelView::Current() : nullptr) {
        MathUtil::SetInParent(view->GetParentTransform(MathUtil::LAYER_PLAYER),
                              object->GetTransform(), MathUtil::LAYER_PLAYER, false);
    }
    object->SetLayer(MathUtil::EngineLayer_Player);
}

void GameController::DestroyPlayer() {
    if (!player) return;
    // The object is reached through `player`, so it has to be destroyed before the reference is
    // cleared.
    engine::Destroy(player->GetGameObject());
    player = nullptr;
    PlayerBody::SetCurrent(nullptr);
}

void GameController::OnEditorClear() {
    // The player goes first, so the Idle state is entered with no current body left.
    DestroyPlayer();
    TryGameIdle();
}

}  // namespace twofold
