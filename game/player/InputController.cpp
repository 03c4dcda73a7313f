/*
 * Reads the desktop keys and the on-screen direction flags once per frame and forwards them as
 * commands. Control runs from Tick through CheckInput to a side-effect-free test, and from there
 * to the matching command. Refusals sit in the commands and not in the tests, so a page that calls
 * a command directly meets the same locks as a key press. Most commands go through
 * IsCommandAllowed, which joins the all-input lock with the state of the level and the player;
 * pausing and changing the world follow their own conditions.
 */
#include "game/player/InputController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/content/AbilityType.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/content/PlatformHelper.h"
#include "game/content/RunMode.h"
#include "game/content/TutorialState.h"
#include "game/core/ActionController.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePause.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/objects/Health.h"
#include "game/objects/Portal.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateReborn.h"
#include "game/player/PlayerStateRun.h"
#include "game/ui/UIPage.h"

namespace twofold {

namespace {

// Letter keys are counted from A: 'p' - 'a' is 15, which gives the P key. This holds as long as
// the engine numbers its letter keys in alphabetical order.
constexpr int KEY_TEST_DEAD = engine::KeyCode::A + ('p' - 'a');
constexpr int KEY_READ_SCENE = engine::KeyCode::A + ('r' - 'a');
// The two digit keys work as a chord: this one has to be down already when the next one is
// pressed.
constexpr int KEY_SCREEN_SHOT_HOLD = engine::KeyCode::Alpha0 + 1;
constexpr int KEY_SCREEN_SHOT_PRESS = engine::KeyCode::Alpha0 + 2;

bool IsCurMapDLC() {
    return MapDataUtils::IsDLC(GameDataController::GetInstance()->GetCurMapID());
}

}  // namespace

engine::Ref<InputController> InputController::instance;

// The controller created last becomes the instance.
void InputController::OnCreate() {
    BaseBehaviour::OnCreate();
    instance = this;
}

void InputController::Tick() {
    CheckInput();
}

// The check matters when a newer controller has registered before this one goes away: clearing
// without it would unregister the newer one.
void InputController::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

// ---- tests ----

bool InputController::IsTouchPause() const {
    // GetKeyDown answers only in the frame the key goes down, so holding Escape does not switch
    // between pause and play every frame.
    return PlatformHelper::IsPC() && engine::Input::GetKeyDown(engine::KeyCode::Escape);
}

bool InputController::IsTouchChangeWorld() const {
    // A developers' key: players flip the world through portals.
    if (!GameSetting::IS_OPEN_EDITOR && !RunMode::isDeveloperMode) return false;
    return PlatformHelper::IsPC() && engine::Input::GetKeyDown(engine::KeyCode::RightAlt);
}

// On desktop the on-screen pad, pressed with the mouse, holds a direction as the keys do.
bool InputController::IsTouchLeft() const {
    // A set flag wins on every platform. With the flag clear, a phone leaves here with false and
    // only a desktop goes on to read the keys.
    if (isTouchLeft || !PlatformHelper::IsPC()) return isTouchLeft;
    return engine::Input::GetKeyDown(GameData::KeyCode_Left) ||
           engine::Input::GetKey(GameData::KeyCode_Left);
}

bool InputController::IsTouchRight() const {
    if (isTouchRight || !PlatformHelper::IsPC()) return isTouchRight;
    return engine::Input::GetKeyDown(GameData::KeyCode_Right) ||
           engine::Input::GetKey(GameData::KeyCode_Right);
}

// True in every idle frame, not just at the moment of release; OnRealseTouch therefore acts only
// on a running player.
bool InputController::IsRealseTouch() const {
    return !IsTouchLeft() && !IsTouchRight();
}

bool InputController::IsTouchMemory() const {
    return PlatformHelper::IsPC() && engine::Input::GetKeyDown(GameData::KeyCode_PutMemory);
}

bool InputController::IsTouchAction() const {
    return PlatformHelper::IsPC() && engine::Input::GetKeyDown(GameData::KeyCode_Action);
}

bool InputController::IsTouchJump() const {
    return PlatformHelper::IsPC() && engine::Input::GetKeyDown(GameData::KeyCode_Jump);
}

bool InputController::IsTouchTestDead() const {
    return PlatformHelper::IsPC() && engine::Input::GetKeyDown(KEY_TEST_DEAD);
}

bool InputController::IsTouchReadScene() const {
    return PlatformHelper::IsPC() && engine::Input::GetKeyDown(KEY_READ_SCENE);
}

// ---- per frame ----

void InputController::CheckInput() {
    // Stands apart from the commands: neither the locks nor the playing state hold the screenshot
    // back.
    if (GameSetting::IS_SAVE_SCREEN_SHOT && engine::Input::GetKey(KEY_SCREEN_SHOT_HOLD) &&
        engine::Input::GetKeyDown(KEY_SCREEN_SHOT_PRESS))
        StartRoutine(SaveScreenShot());
    // Each gated command asks the gate anew, so a lock or a state changed by an earlier command
    // already counts for the later ones in the same frame.
    if (IsTouchPause()) OnTouchPause(false);
    if (IsTouchChangeWorld()) OnTouchChangeWorld();
    if (IsRealseTouch()) OnRealseTouch();
    // Left first, so that with both held the right move is the one that stands.
    if (IsTouchLeft()) OnTouchLeft();
    if (IsTouchRight()) OnTouchRight();
    // At most one of these five runs per frame, the earlier one winning. With action and jump
    // pressed in the same frame only the action happens, and the jump has to be pressed again.
    // Directions are handled above, so a move and a jump can share a frame.
    if (IsTouchMemory()) {
        OnTouchMemory();
    } else if (IsTouchAction()) {
        OnTouchAction();
    } else if (IsTouchJump()) {
        OnTouchJump();
    } else if (IsTouchTestDead()) {
        OnTouchTestDead();
    } else if (IsTouchReadScene()) {
        OnTouchReadScene();
    }
}

// ---- gate ----

bool InputController::IsCheckGameInput() const {
    // The home tutorial case answers before the level state, the player's death and the game-input
    // lock are looked at, so SetIsIngoreGameInput has no effect there. The all-input lock still
    // works, because IsCommandAllowed tests it separately.
    Player* player = GetPlayer();
    if (TutorialState::IsInTutorialNow(TutorialType::Stroy_3) && pages && pages->IsInHomeInside() &&
        player && player->IsShowingGameObject())
        return true;
    GameController* controller = GameController::GetInstance();
    if (!controller || !controller->IsInState(GameControllerStatePlaying::GetInstance()))
        return false;
    // A null player passes both tests, which is why the commands check the pointer themselves.
    if (player && player->IsDead()) return false;
    if (player && player->IsInState(PlayerStateReborn::GetInstance())) return false;
    return !isIngoreGameInput;
}

bool InputController::IsCommandAllowed() const {
    return !isIngoreAllInput && IsCheckGameInput();
}

Player* InputController::GetPlayer() {
    return GameController::GetCurPlayer();
}

// All four conditions must hold; a single one failing lifts the early limits on both pausing and
// the quick restart.
bool InputController::IsEarlyStory() {
    return !GameData::isFinishAllTutorial && !IsCurMapDLC() && !GameData::isPlayFromTutorial &&
           !RunMode::isPlayNetworkMap;
}

// ---- commands ----

void InputController::OnRealseTouch() {
    if (!IsCommandAllowed()) return;
    Player* player = GetPlayer();
    // Other states are left alone, so letting go of a direction in mid-air does not cut a jump or
    // a fall short.
    if (player && player->IsInState(PlayerStateRun::GetInstance())) player->TryIdle();
}

void InputController::OnTouchLeft() {
    if (!IsCommandAllowed()) return;
    // The vector has to be exactly one unit along x: Player compares it for equality when pushing
    // and when mirroring the picture, and multiplies its x by the move speed.
    if (Player* player = GetPlayer()) player->OnTouchMove({-1.0f, 0.0f});
}

void InputController::OnTouchRight() {
    if (!IsCommandAllowed()) return;
    if (Player* player = GetPlayer()) player->OnTouchMove({1.0f, 0.0f});
}

void InputController::OnTouchMemory() {
    if (!IsCommandAllowed()) return;
    // Asked before the event, so a refused put-down leaves the tutorial hand on screen.
    if (!ActorManager::GetInstance()->IsCanPutMemory()) return;
    EventHub::Raise(TutorialHandHidden{});
    if (Player* player = GetPlayer()) player->TryPutMemory();
}

void InputController::OnTouchAction() {
    if (!IsCommandAllowed()) return;
    ActionController::GetInstance()->DoAction();
}

void InputController::OnTouchJump() {
    if (!IsCommandAllowed()) return;
    if (Player* player = GetPlayer()) player->OnTouchJump();
}

void InputController::OnTouchTestDead() {
    if (!IsCommandAllowed()) return;
    Player* player = GetPlayer();
    const LevelView* view = LevelView::Current();
    // Without a current level view the map counts as not being the home.
    if (!player || (view && view->IsCurMapIsHome())) return;
    if (!ActorManager::IsInstanceNull()) {
        ActorManager::ActorList& portals =
            ActorManager::GetInstance()->GetAbilityActors(AbilityType::PORTAL);
        // The first portal of the list answers for the transfer; with no live portal there the
        // restart goes on.
        if (!portals.empty() && ActorManager::IsLive(portals.front())) {
            const Portal* portal = portals.front()->GetAbility<Portal>(AbilityType::PORTAL);
            if (portal && portal->IsTransfering()) return;
        }
    }
    // Early in the story each restart uses up one grant: the flag must have been set through
    // SetIsQuickReplayAvailable, and it is cleared here before the health point is taken.
    if (IsEarlyStory() && !RunMode::isPlayingFromEditor) {
        if (!isQuickReplayAvailable) return;
        EventHub::Raise(LevelTipHidden{true});
        EventHub::Raise(LevelDialogHidden{false});
        isQuickReplayAvailable = false;
    }
    GameData::isUsedPKey = true;
    // Player::OnGameStateEnterRestart fills the health up again.
    if (Health* health = player->GetAbility<Health>(AbilityType::HEALTH)) health->DoDelta(-1);
    EventHub::Raise(LevelPlayingDataReset{});
    EventHub::Raise(AnalyticsEvent{"Restart"});
}

void InputController::OnTouchReadScene() {
    if (!IsCommandAllowed()) return;
    GameDataController::GetInstance()->ReadScene(false, true);
    EventHub::Raise(AnalyticsEvent{"BackToLastStep"});
}

void InputController::OnTouchPause(bool isForceTouch) {
    // A forced call skips this whole block. In an editor build the all-input lock is the only
    // refusal left, even for an unforced call.
    if (!isForceTouch) {
        if (isIngoreAllInput) return;
        if (!GameSetting::IS_OPEN_EDITOR) {
            if (pages && pages->IsMechanicDetailShowing()) return;
            if (IsEarlyStory() && !GameSetting::IS_HIDE_ALL_TUTORIAL) return;
        }
    }
    GameController* controller = GameController::GetInstance();
    if (!controller) return;
    // The order decides: a paused level resumes in every build, and only then do the editor
    // variants get their turn. Outside the editor a level that is neither paused nor playing is
    // left as it is.
    if (controller->IsInState(GameControllerStatePause::GetInstance())) {
        controller->TryPlaying();
    } else if (GameSetting::IS_USE_FOR_PHONE_EDITOR && !RunMode::isPlayingFromEditor) {
        // Starting the level here would skip the editor's checks, its snapshot and its tools.
        EventHub::Raise(EditorPlayAsked{});
    } else if (GameSetting::IS_OPEN_EDITOR) {
        // An existing player shows that a level has been started, so it is restarted; without one
        // it is started for the first time.
        if (controller->GetPlayer())
            controller->TryRestartGame();
        else
            controller->TryGameStart();
    } else if (controller->IsInState(GameControllerStatePlaying::GetInstance())) {
        controller->TryGamePause();
    }
}

void InputController::OnTouchChangeWorld() {
    GameController* controller = GameController::GetInstance();
    if (!controller) return;
    if (GameController::IsInside())
        controller->TryChangeToOutsideWorld();
    else
        controller->TryChangeToInsideWorld();
}

// ---- screenshot ----

engine::Routine InputController::SaveScreenShot() {
    // Only what was showing is hidden, so only that is shown again.
    engine::Ref<engine::GameObject> playerObject;
    // Held as Ref, since the routine sleeps until the end of the frame and the object may be
    // destroyed in between.
    if (Player* player = GetPlayer(); player && player->GetGameObject()->ActiveSelf())
        playerObject = player->GetGameObject();
    engine::Ref<engine::GameObject> phoneObject;
    if (UIPage* phone = pages ? pages->GetPhonePart() : nullptr;
        phone && phone->GetGameObject()->ActiveSelf())
        phoneObject = phone->GetGameObject();
    if (playerObject) playerObject->SetActive(false);
    if (phoneObject) phoneObject->SetActive(false);
    EventHub::Raise(LevelDataPanelHidden{});
    co_await engine::EndOfFrame();

    const int mapID = GameDataController::GetInstance()->GetCurMapID();
    // The shipped folder is read-only; the user's data folder is where files may be written.
    const std::filesystem::path file =
        engine::Engine::Current().DataFolder() / (std::to_string(mapID) + ".png");
    engine::Renderer& renderer = engine::Renderer::Current();
    // Draws again now that the objects are hidden, so that the written frame lacks them.
    renderer.Render();
    if (!renderer.WriteFramePng(file))
        engine::Log::Error("screenshot: cannot write " + file.string());

    // Runs after a failed write too, which is only logged. A reference whose object is gone tests
    // false and is skipped.
    if (playerObject) playerObject->SetActive(true);
    if (phoneObject) phoneObject->SetActive(true);
}

}  // namespace twofold
