/*
 * Drives the input controller with injected keys inside a running game scene and checks which
 * command a frame carries out. Each case builds its own Level, which resets the process state,
 * opens a floor, registers a portal that only counts, and runs frames until the player stands
 * idle. The tests then press or hold keys, or call the controller directly, and read the outcome
 * from the player's state, the portal's count and static flags. Those flags outlive a Level, so a
 * case sets its own after the Level has been built.
 */
#include "game/player/InputController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/content/AbilityType.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/RunMode.h"
#include "game/core/ActionController.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePause.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/objects/Portal.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "game/player/PlayerStatePutMemory.h"
#include "game/player/PlayerStateReborn.h"
#include "game/player/PlayerStateRun.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using engine::KeyCode::Alpha0;
using twofold::GameController;
using twofold::GameData;
using twofold::GameSetting;
using twofold::InputController;
using twofold::Player;

namespace {

// Counts on the letter key codes being consecutive from A: 'p' - 'a' is 15, so this is A + 15, and
// R below is A + 17.
constexpr int KEY_P = engine::KeyCode::A + ('p' - 'a');
constexpr int KEY_R = engine::KeyCode::A + ('r' - 'a');

// Counts the action presses that reach it.
struct CountingPortal : twofold::Portal {
    // Does not call the base method, so an action press is recorded while no transfer starts and
    // the player stays where it stood.
    void Transfer() override { ++transfers; }
    int transfers = 0;
};

// The game scene on a floor row with the player standing idle, an input controller, and a portal
// far from the player that the action key reaches.
struct Level {
    explicit Level(bool isFinishAllTutorial = true) {
        // A test may play several levels in turn; each starts as the process does.
        twofold::test::ResetGameProcessState();
        // Read first, as at start-up, so that no later text lookup reads it over this value.
        GameData::Load();
        GameData::isFinishAllTutorial = isFinishAllTutorial;
        // The put animation holds the player in PutMemory while it plays.
        twofold::test::WriteFrames(t, "player_put_", 4);
        twofold::test::OpenGroundLevel(t, twofold::test::FloorAnd());
        input = InputController::GetInstance();
        controller = GameController::GetInstance();
        // Stays null when the scene has no controller. Tests assert the player before calling
        // IsStandingIdle, which dereferences it.
        player = controller ? controller->GetPlayer() : nullptr;

        auto* portalActor =
            twofold::UIUtils::CreatImage()->GetGameObject()->AddComponent<twofold::Actor>();
        auto counting = std::make_unique<CountingPortal>();
        // The raw pointer is taken before the move, since the unique_ptr is empty once the actor
        // has been handed the ability.
        portal = counting.get();
        portalActor->AddAbility(std::move(counting));
        twofold::ActionController::GetInstance()->SetPortal(portal);

        // Gives up after 200 frames without reporting it, so tests that need an idle player assert
        // IsStandingIdle themselves.
        for (int i = 0; i < 200 && player && !IsStandingIdle(); ++i)
            t.RunFrames(1);
    }

    bool IsStandingIdle() const {
        return player->IsInState(twofold::PlayerStateIdle::GetInstance()) && player->IsGrounded();
    }
    // Presses the keys together for one frame, then lets them go before the next.
    void Press(std::initializer_list<int> keys) {
        // All keys go down before the single frame runs, so that one frame sees them together and
        // has to choose between them.
        for (int key : keys)
            engine::Input::InjectKey(key, true);
        t.RunFrames(1);
        for (int key : keys)
            engine::Input::InjectKey(key, false);
    }
    // Leaves the keys down on return, unlike Press; a test that needs them up must inject the
    // release itself.
    void Hold(std::initializer_list<int> keys, int frames) {
        for (int key : keys)
            engine::Input::InjectKey(key, true);
        t.RunFrames(frames);
    }

    twofold::test::TestEngine t;
    InputController* input = nullptr;
    GameController* controller = nullptr;
    Player* player = nullptr;
    CountingPortal* portal = nullptr;
};

// What the frame's single command did.
enum class Done { Memory, Action, Jump, QuickRestart, Nothing };

// Looks for effects in the same order as the command priority and returns the first one found. The
// marks it reads are not cleared here, so it is meant to be called once on a new Level.
Done Observe(const Level& level) {
    if (level.player->IsInState(twofold::PlayerStatePutMemory::GetInstance())) return Done::Memory;
    if (level.portal->transfers > 0) return Done::Action;
    if (level.player->GetIsJumped()) return Done::Jump;
    if (GameData::isUsedPKey) return Done::QuickRestart;
    return Done::Nothing;
}

TEST(InputControllerTest, OneCommandPerFrameByPriority) {
    const int K = GameData::KeyCode_PutMemory, L = GameData::KeyCode_Action,
              J = GameData::KeyCode_Jump, D = GameData::KeyCode_Right;
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        Done expected;
    };
    // Each of the first four rows drops the winner of the row before, which exposes the next
    // command: without K the action wins, without L the jump, without J the quick restart. The
    // last row shows that moving is not part of this contest.
    const Case cases[] = {
        {"memory beats all", {K, L, J, KEY_P, KEY_R}, Done::Memory},
        {"action beats jump", {L, J, KEY_P, KEY_R}, Done::Action},
        {"jump beats P", {J, KEY_P, KEY_R}, Done::Jump},
        {"P beats R", {KEY_P, KEY_R}, Done::QuickRestart},
        {"R alone", {KEY_R}, Done::Nothing},
        {"a held direction still moves", {D, J}, Done::Jump},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level level;
        ASSERT_TRUE(level.player && level.IsStandingIdle());
        // Turned left first, so that facing right after the press can only come from the direction
        // key. In the last row both are expected from one frame: a jump and a turn to the right.
        level.player->SetForward({-1.0f, 0.0f});
        level.Press(c.keys);
        EXPECT_EQ(Observe(level), c.expected);
        const bool movedRight = std::find(c.keys.begin(), c.keys.end(), D) != c.keys.end();
        EXPECT_EQ(level.player->IsFacingRight(), movedRight);
    }
}

TEST(InputControllerTest, RightWinsWhenBothHeldAndReleaseStopsTheRun) {
    Level level;
    ASSERT_TRUE(level.player && level.IsStandingIdle());
    level.player->SetForward({-1.0f, 0.0f});
    // Five frames with both keys down; facing, speed and state must all agree on the right.
    level.Hold({GameData::KeyCode_Left, GameData::KeyCode_Right}, 5);
    EXPECT_TRUE(level.player->IsFacingRight());
    EXPECT_GT(level.player->GetVelocity().x, 0.0f);
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateRun::GetInstance()));

    // Both keys are released before the next frame, as either one left down would keep a direction
    // held; a single frame must then be enough to return to idle.
    engine::Input::InjectKey(GameData::KeyCode_Left, false);
    engine::Input::InjectKey(GameData::KeyCode_Right, false);
    level.t.RunFrames(1);
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateIdle::GetInstance()));
}

TEST(InputControllerTest, LocksAndGateRefuseGameCommands) {
    struct Case {
        const char* name;
        std::function<void(Level&)> apply;
        bool isJumped;
    };
    // The first row applies no lock and is the control: it shows that the same key press does make
    // the player jump, so the refusals in the other rows come from what they apply.
    const Case cases[] = {
        {"open", [](Level&) {}, true},
        {"all input locked", [](Level& l) { l.input->SetIsIngoreAllInput(true); }, false},
        {"game input locked", [](Level& l) { l.input->SetIsIngoreGameInput(true); }, false},
        {"paused", [](Level& l) { l.controller->TryGamePause(); }, false},
        {"reborn",
         [](Level& l) {
             l.player->GetStateMachine()->ChangeState(twofold::PlayerStateReborn::GetInstance());
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level level;
        ASSERT_TRUE(level.player && level.IsStandingIdle());
        c.apply(level);
        level.Press({GameData::KeyCode_Jump});
        EXPECT_EQ(level.player->GetIsJumped(), c.isJumped);
        // The developers' world key passes every lock and the gate.
        twofold::RunMode::isDeveloperMode = true;
        // Pressed twice under the same lock: the first press must flip to the inside world and the
        // second back, so a key that worked only once would fail.
        level.Press({engine::KeyCode::RightAlt});
        EXPECT_TRUE(GameController::IsInside());
        level.Press({engine::KeyCode::RightAlt});
        EXPECT_FALSE(GameController::IsInside());
    }
}

TEST(InputControllerTest, TheWorldKeyFlipsOnlyForDevelopers) {
    const struct {
        const char* name;
        bool isEditor;
        bool isDev;
        bool isFlipped;
    } cases[] = {
        {"the players' game", false, false, false},
        {"the editor build", true, false, true},
        {"--dev", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Level level;
        ASSERT_TRUE(level.player && level.IsStandingIdle());
        // Set after the Level is built, because its constructor resets the process state. The rows
        // turn on one flag at a time, showing that either is enough by itself.
        twofold::GameSetting::IS_OPEN_EDITOR = c.isEditor;
        twofold::RunMode::isDeveloperMode = c.isDev;
        level.Press({engine::KeyCode::RightAlt});
        EXPECT_EQ(GameController::IsInside(), c.isFlipped);
        // Both flags are static and would otherwise stay set after this test ends.
        twofold::GameSetting::IS_OPEN_EDITOR = false;
        twofold::RunMode::isDeveloperMode = false;
    }
}

TEST(InputControllerTest, PauseKeyWaitsForTheEndOfTheEarlyStory) {
    struct Case {
        bool isFinishAllTutorial;
        bool isForced;
        bool isPaused;
    };
    // With the early story unfinished a plain press is refused, but a forced call pauses all the
    // same; once it is finished the plain press is enough.
    const Case cases[] = {{false, false, false}, {false, true, true}, {true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isFinishAllTutorial << c.isForced);
        Level level(c.isFinishAllTutorial);
        ASSERT_TRUE(level.player);
        if (c.isForced)
            level.input->OnTouchPause(true);
        else
            level.Press({engine::KeyCode::Escape});
        EXPECT_EQ(level.controller->IsInState(twofold::GameControllerStatePause::GetInstance()),
                  c.isPaused);
        if (!c.isPaused) continue;
        // The same entry point resumes a paused game, so a second call with the same force value
        // must lead back to playing.
        level.input->OnTouchPause(c.isForced);
        EXPECT_TRUE(
            level.controller->IsInState(twofold::GameControllerStatePlaying::GetInstance()));
    }
}

TEST(InputControllerTest, QuickRestartOncePerAllowanceInTheEarlyStoryAndNeverMidTransfer) {
    {
        Level level(false);
        ASSERT_TRUE(level.player && level.IsStandingIdle());
        level.Press({KEY_P});
        EXPECT_FALSE(GameData::isUsedPKey);
        // The press above was refused for want of this allowance. The next one is accepted and
        // uses it up, so the getter must read false afterwards.
        level.input->SetIsQuickReplayAvailable(true);
        level.Press({KEY_P});
        EXPECT_TRUE(GameData::isUsedPKey);
        EXPECT_FALSE(level.input->GetIsQuickReplayAvailable());
    }
    {
        Level level;
        ASSERT_TRUE(level.player && level.IsStandingIdle());
        // Makes the counting portal the only one listed, so the transfer flag set next is on the
        // portal a lookup by ability finds. No allowance is granted in this block because the
        // story is finished; the "P beats R" case shows the key working in that setup, so the
        // refusal comes from the transfer.
        twofold::ActorManager::GetInstance()->GetAbilityActors(twofold::AbilityType::PORTAL) = {
            level.portal->GetActor()};
        level.portal->isTransfering = true;
        level.Press({KEY_P});
        EXPECT_FALSE(GameData::isUsedPKey);
    }
}

TEST(InputControllerTest, ScreenShotShowsWhatItHidAndWritesToTheDataFolder) {
    for (bool isPhoneShown : {true, false}) {
        SCOPED_TRACE(isPhoneShown);
        Level level;
        ASSERT_TRUE(level.player);
        twofold::UIPagePhonePart* phone =
            twofold::UIRoot::GetInstance()->GetPageFindingAgain<twofold::UIPagePhonePart>();
        ASSERT_NE(phone, nullptr);
        phone->GetGameObject()->SetActive(isPhoneShown);
        const std::filesystem::path file = level.t.DataFolder() / "99.png";

        level.Press({Alpha0 + 2});
        // Hold does not let go, so this key is still down during the presses that follow.
        level.Hold({Alpha0 + 1}, 1);
        level.Press({Alpha0 + 2});
        EXPECT_FALSE(std::filesystem::exists(file)) << "written without the build flag";

        // Turned on only after the first round, so the absence of the file is checked before
        // anything may write it.
        GameSetting::IS_SAVE_SCREEN_SHOT = true;
        level.Press({Alpha0 + 2});
        // One more frame passes after the press before the file is looked for.
        level.t.RunFrames(1);
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_FALSE(std::filesystem::exists(level.t.AssetsFolder() / "99.png"));
        EXPECT_TRUE(level.player->GetGameObject()->ActiveSelf());
        // Compared with the state set above, not with true: in the pass that starts with the phone
        // hidden, showing it unconditionally after the shot would fail.
        EXPECT_EQ(phone->GetGameObject()->ActiveSelf(), isPhoneShown);
    }
}

}  // namespace
