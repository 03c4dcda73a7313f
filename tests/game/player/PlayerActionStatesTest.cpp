// The player's action states in the game scene: putting a memory point, working a switch,
// switching on a check point, and what all of them share (the idle countdown, the input lock);
// and the first live portal that Reborn releases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/RunMode.h"
#include "game/core/ActionController.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Gravity.h"
#include "game/objects/Portal.h"
#include "game/objects/Switch.h"
#include "game/player/CheckPoint.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateCheckPoint.h"
#include "game/player/PlayerStateIdle.h"
#include "game/player/PlayerStatePush.h"
#include "game/player/PlayerStatePutMemory.h"
#include "game/player/PlayerStateReborn.h"
#include "game/player/PlayerStateSwitch.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using twofold::AbilityType;
using twofold::Actor;
using twofold::GameData;
using twofold::GameDataController;
using twofold::MathUtil;
using twofold::Player;

namespace {

// Only the x of the result is used, so the row passed in, 0, has no bearing on it.
float CentreX(int col) {
    return MathUtil::GetScreenPosByGirdPos(col, 0).x;
}

// The game scene on a floor of row 0 with the player standing idle at column 3, the frames of
// the action animations in the atlas and snapshots taken (all tutorials finished).
struct ActionLevel {
    // The members `t` and `player`, declared at the end of the struct, are initialised before this
    // body runs, so the engine is already up here. A constructor can't use ASSERT macros, so a
    // level that fails to open leaves `player` null or the player not idle, and each test checks
    // IsIdle() first.
    ActionLevel() {
        engine::Input::InjectReleaseAll();
        // This is a static, so it is set before the level opens and opening already runs with the
        // tutorials finished.
        GameData::isFinishAllTutorial = true;
        // The prefixes are the names GetCurSpriteName() returns later, such as player_switch_mark_
        // and player_tv_switch_. The frames are written before the scene opens, and four to a set
        // is what lets an action state last several frames.
        twofold::test::WriteFrames(t, "player_stand_", 4);
        twofold::test::WriteFrames(t, "player_run_", 6);
        twofold::test::WriteFrames(t, "player_put_", 4);
        twofold::test::WriteFrames(t, "player_switch_mark_", 4);
        twofold::test::WriteFrames(t, "player_tv_switch_", 4);
        twofold::test::OpenGroundLevel(t, twofold::test::FloorAnd());
        t.DisableDrawing();
        twofold::GameController* controller = twofold::GameController::GetInstance();
        player = controller ? controller->GetPlayer() : nullptr;
        // The result is dropped on purpose: running out of frames shows up as a failed IsIdle() in
        // the test.
        RunUntil([&] { return IsIdle(); });
    }
    // The body runs before the members are destroyed, so the keys are let go while `t` still
    // exists and none stays held for the next level.
    ~ActionLevel() { engine::Input::InjectReleaseAll(); }

    // The null check comes first, so this can be asked even when no player was found. Being
    // grounded is asked for as well, because the idle state alone doesn't prove the player has
    // reached the floor.
    bool IsIdle() const {
        return player && player->IsInState(twofold::PlayerStateIdle::GetInstance()) &&
               player->IsGrounded();
    }
    // The lock on game input only; the wider lock on all input is a separate flag, checked in the
    // tutorial test.
    bool IsInputBlocked() const {
        return twofold::InputController::GetInstance()->GetIsIngoreGameInput();
    }
    // Runs frames until `done` holds and returns whether it did within `n` of them. A frame is
    // 0.02 s, so the default of 300 gives an action 6 s. `done` is called again and again, which
    // lets callers count frames inside it.
    template <class Done>
    bool RunUntil(Done done, int n = 300) {
        return t.RunFramesUntilAtMost(done, n);
    }
    void Press(int key) { t.TapKey(key); }
    float X() const { return twofold::UIUtils::GetPosition(player->GetRectTransform()).x; }
    // Moves the player sideways only and keeps its height. The single frame before the wait lets
    // the game act on the move, so the idle check isn't answered by the state from the old place.
    void PlaceAt(int col) {
        const engine::Vector2 pos = twofold::UIUtils::GetPosition(player->GetRectTransform());
        twofold::UIUtils::SetPosition(player->GetRectTransform(), {CentreX(col), pos.y});
        t.RunFrames(1);
        RunUntil([&] { return IsIdle(); });
    }
    // Counts the points a player could see: list entries that are still live and whose object is
    // showing. IsLive is asked first, so a dead entry is never dereferenced. The count kept in the
    // game data is separate, and the put test checks both.
    int MemoryPointCount() const {
        int n = 0;
        for (const auto& e :
             twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::MEMORYPOINT))
            n += twofold::ActorManager::IsLive(e) && e->IsShowingGameObject();
        return n;
    }
    // Builds a switch by hand in row 1, the row the player stands in, and makes it the current
    // one, so the action key works it from any column. The object's name matters: the snapshot
    // taken when the lever is worked is expected to carry it as its image name. `isOn` is written
    // straight to the field, so nothing is toggled beforehand.
    twofold::Switch* AddSwitch(int col, bool isOn) {
        engine::Image* image = twofold::UIUtils::CreatImage();
        image->GetGameObject()->SetName("switch_a_on_01");
        twofold::UIUtils::SetPosition(image->GetGameObject()->GetRectTransform(),
                                      MathUtil::GetScreenPosByGirdPos(col, 1).XY());
        Actor* actor = image->GetGameObject()->AddComponent<Actor>();
        actor->AddAbility(AbilityType::SWITCH);
        auto* sw = actor->GetAbility<twofold::Switch>(AbilityType::SWITCH);
        sw->isOn = isOn;
        twofold::ActionController::GetInstance()->SetCurSwitch(sw);
        return sw;
    }

    // Declared first, so it is built before `player` is set and is destroyed last.
    twofold::test::TestEngine t;
    Player* player = nullptr;
};

TEST(PlayerActionStates, APutTakesItsSnapshotFirstThenPutsExactlyOnePoint) {
    ActionLevel level;
    ASSERT_TRUE(level.IsIdle());
    GameDataController* data = GameDataController::GetInstance();
    const float y = twofold::UIUtils::GetPosition(level.player->GetRectTransform()).y;
    // No frame is asked for after the tap, so the checks that follow see the put at its start: one
    // snapshot saved, no point yet. That order keeps the new point out of its own snapshot.
    level.Press(GameData::KeyCode_PutMemory);
    ASSERT_TRUE(level.player->IsInState(twofold::PlayerStatePutMemory::GetInstance()));
    EXPECT_EQ(data->GetSaveSceneDepth(), 1);
    EXPECT_EQ(twofold::GameController::GetUIPageScene()->GetReadSceneImageName(),
              "memory_outside_01");
    EXPECT_EQ(level.MemoryPointCount(), 0) << "the point comes partway through the put";
    EXPECT_TRUE(level.IsInputBlocked());

    // A jump pressed during the put is game input, which the put holds back.
    level.Press(GameData::KeyCode_Jump);
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStatePutMemory::GetInstance()));
    // Gravity is off for the length of the put, in line with the height check at the end of the
    // test.
    EXPECT_FALSE(level.player->GetGravity()->IsUseGravity());
    // Counts the calls of the condition while the put goes on. More than 3 shows that the state
    // lasts for its animation instead of ending at once.
    int framesPut = 0;
    ASSERT_TRUE(level.RunUntil([&] {
        ++framesPut;
        return !level.player->IsInState(twofold::PlayerStatePutMemory::GetInstance());
    }));
    EXPECT_GT(framesPut, 3);
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateIdle::GetInstance()));
    // Both counts must agree: one showing object in the scene and one point in the game data. A
    // put that fired twice would give 2.
    EXPECT_EQ(level.MemoryPointCount(), 1);
    EXPECT_EQ(data->GetMemoryPointCount(), 1);
    EXPECT_FALSE(level.IsInputBlocked());
    EXPECT_NEAR(twofold::UIUtils::GetPosition(level.player->GetRectTransform()).y, y, 0.01f)
        << "stood still";
}

TEST(PlayerActionStates, AnEditorTestPlayUsesUpAPointOnlyWhenThePutMadeOne) {
    for (const bool isLeftEarly : {true, false}) {
        SCOPED_TRACE(isLeftEarly ? "left before the point" : "the point put");
        // The editor flag set below is a static, as are the game's singletons, so without a reset
        // the second pass would start from what the first left behind.
        twofold::test::ResetGameProcessState();
        ActionLevel level;
        ASSERT_TRUE(level.IsIdle());
        twofold::RunMode::isPlayingFromEditor = true;
        twofold::UIPageEditorPhone* editor =
            twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageEditorPhone>();
        ASSERT_NE(editor, nullptr);
        // With a stock of one, a single put takes it from 1 to 0, which also disables the put
        // button. Leaving early must keep the 1 and the button enabled.
        editor->SetMemoryCount(1);
        // Log lines are gathered only around the put, so the count of memoryCount0 below isn't
        // mixed up with lines from opening the level.
        std::vector<std::string> lines;
        const int id = engine::Log::Subscribe(
            [&](engine::LogKind, const std::string& text) { lines.push_back(text); });

        level.Press(GameData::KeyCode_PutMemory);
        ASSERT_TRUE(level.player->IsInState(twofold::PlayerStatePutMemory::GetInstance()));
        // Leaves the state right after it was entered, before the animation reaches the moment
        // that makes the point. The wait below then has nothing left to wait for.
        if (isLeftEarly) level.player->TryIdle();
        level.RunUntil(
            [&] { return !level.player->IsInState(twofold::PlayerStatePutMemory::GetInstance()); });
        engine::Log::Unsubscribe(id);

        const twofold::UIPageScene* page = twofold::GameController::GetUIPageScene();
        EXPECT_EQ(level.MemoryPointCount(), isLeftEarly ? 0 : 1);
        EXPECT_EQ(editor->GetMemoryCount(), isLeftEarly ? 1 : 0);
        EXPECT_EQ(page->IsButtonDisabled(twofold::ButtonType::Button_PutMemory), !isLeftEarly);
        // Counting exact matches also catches a put that reports its use twice.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "memoryCount0"), isLeftEarly ? 0 : 1);
        EXPECT_FALSE(level.IsInputBlocked()) << "released however the put was left";
    }
}

TEST(PlayerActionStates, SwitchWalksToItsTargetFromEitherSideFacesRightAndToggles) {
    // Columns 3 and 11 lie on either side of the switch in column 7, so the walk is tested in both
    // directions.
    const struct Case {
        const char* name;
        int playerCol;
        bool isOn;  // before: an open switch is switched off, its lever played backwards
        bool isTv;
    } cases[] = {
        {"from the left", 3, false, false},
        {"from the right", 11, false, false},
        {"switching off", 3, true, false},
        {"a TV switch", 11, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        twofold::test::ResetGameProcessState();
        ActionLevel level;
        ASSERT_TRUE(level.IsIdle());
        level.PlaceAt(c.playerCol);
        twofold::Switch* sw = level.AddSwitch(7, c.isOn);
        // Added beside the SWITCH ability, not in its place: the lever still toggles the same way,
        // and only the animation differs.
        if (c.isTv) sw->GetActor()->AddAbility(AbilityType::TVSWITCH);
        // The player stops 20 px left of the switch's column position, so facing right on arrival
        // means facing the lever. Coming from column 11 it walks past the lever and then turns
        // round.
        const float target = CentreX(7) - 20.0f;
        // Worked out before the key press, because the walk changes X().
        const bool walksRight = target > level.X();

        level.Press(GameData::KeyCode_Action);
        ASSERT_TRUE(level.player->IsInState(twofold::PlayerStateSwitch::GetInstance()));
        EXPECT_EQ(level.player->IsFacingRight(), walksRight);
        EXPECT_TRUE(level.IsInputBlocked());
        EXPECT_EQ(GameDataController::GetInstance()->GetSaveSceneDepth(), 1);
        EXPECT_EQ(twofold::GameController::GetUIPageScene()->GetReadSceneImageName(),
                  "switch_a_on_01");
        // Another press while walking keeps the first lever.
        level.player->TrySwitch(true, true, {500.0f, 0.0f}, false);
        // The second call asked for x = 500, so an unchanged target shows it was ignored.
        EXPECT_FLOAT_EQ(level.player->GetTargetPos().x, target);

        // This flag turns true when the walk ends and the lever animation begins.
        ASSERT_TRUE(level.RunUntil([&] { return level.player->GetIsPlaySwitchAnimation(); }));
        EXPECT_LT(std::fabs(level.X() - target), 10.0f);
        EXPECT_TRUE(level.player->IsFacingRight());
        // The switch has already changed when the animation starts. The same check after the state
        // is left shows that the end of the animation doesn't toggle it back.
        EXPECT_EQ(sw->IsOn(), !c.isOn);
        const twofold::FrameAnimation* animation = level.player->GetFrameAnimation();
        EXPECT_EQ(animation->GetCurSpriteName(),
                  c.isTv ? "player_tv_switch_" : "player_switch_mark_");
        EXPECT_EQ(animation->GetIsReverse(), c.isOn);
        EXPECT_FLOAT_EQ(level.player->GetVelocity().x, 0.0f);

        ASSERT_TRUE(level.RunUntil(
            [&] { return !level.player->IsInState(twofold::PlayerStateSwitch::GetInstance()); }));
        EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateIdle::GetInstance()));
        EXPECT_FALSE(level.IsInputBlocked());
        EXPECT_EQ(sw->IsOn(), !c.isOn) << "toggled once";
    }
}

TEST(PlayerActionStates, OnAConveyorTheLeverIsWorkedAtOnceWhereverTheTargetIs) {
    ActionLevel level;
    ASSERT_TRUE(level.IsIdle());
    // The actor hit by the middle ray below the player is the floor it stands on, so giving that
    // actor the ability turns the ground into a conveyor under a standing player.
    Actor* under = level.player->GetMidlleRaycastHitActor();
    ASSERT_NE(under, nullptr);
    under->AddAbility(AbilityType::CONVEYOR);
    // Column 12 is nine columns from the player, 9 x 108 = 972 px, too far to walk in the 2 frames
    // allowed below.
    twofold::Switch* sw = level.AddSwitch(12, false);
    const float x = level.X();

    level.Press(GameData::KeyCode_Action);
    ASSERT_TRUE(level.player->IsInState(twofold::PlayerStateSwitch::GetInstance()));
    ASSERT_TRUE(level.RunUntil([&] { return level.player->GetIsPlaySwitchAnimation(); }, 2));
    EXPECT_NEAR(level.X(), x, 1.0f) << "no walk toward the lever";
    EXPECT_TRUE(sw->IsOn());
}

TEST(PlayerActionStates, TheLeverMovesTheTutorialsOnOneStepAndShowsTheTvDetailLater) {
    constexpr int BOOM_MAP = 6;
    constexpr int NOGRAVITY_MAP = 22;
    constexpr int TV_MAP = 24;
    // In the jet cube map steps 3, 6, 8 and 9 move on by one and step 5 stays. If step 8 were
    // tested before step 9, a lever worked at 8 would go to 9 and then on to 10 in the same call.
    const struct Case {
        const char* name;
        int mapID;
        int step;
        int stepAfter;
        bool blocksAllInput;
        bool isTvDetail;  // the dialog hidden, the TV detail 2.2 s later
    } cases[] = {
        {"jet cube map, step 9", BOOM_MAP, 9, 10, false, false},
        // Tested from the later steps down: one lever moves one step only.
        {"jet cube map, step 8", BOOM_MAP, 8, 9, false, false},
        {"jet cube map, step 6", BOOM_MAP, 6, 7, false, false},
        {"jet cube map, step 3", BOOM_MAP, 3, 4, false, false},
        {"jet cube map, step 5", BOOM_MAP, 5, 5, false, false},
        {"no-gravity map, step 4", NOGRAVITY_MAP, 4, 4, true, false},
        {"no-gravity map, step 5", NOGRAVITY_MAP, 5, 6, false, false},
        {"TV map, step 2", TV_MAP, 2, 2, false, true},
        {"TV map, step 3", TV_MAP, 3, 3, false, false},
        {"another map", 3, 9, 9, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        twofold::test::ResetGameProcessState();
        twofold::test::TestEngine t;
        const twofold::test::LevelFlow level = twofold::test::OpenLevelFlow(t, c.mapID, 1);
        // The controller is created here so that the test can read its locks.
        auto* input =
            engine::GameObject::Create("InputController")->AddComponent<twofold::InputController>();
        level.tutorial->SetIndexOfTutorial(c.step);
        // The dialog has to be showing beforehand, or its being hidden by the TV case couldn't be
        // seen.
        level.page->ShowDialog("a tip");
        const engine::Vector2 at = twofold::UIUtils::GetPosition(level.player->GetRectTransform());

        // The target where the player stands: the lever is worked at the first tick.
        level.player->TrySwitch(false, true, at, false);
        ASSERT_TRUE(level.player->IsInState(twofold::PlayerStateSwitch::GetInstance()));
        // The state is ticked by hand instead of running a frame, so nothing else in the level can
        // move the tutorial step between the lever and the checks.
        twofold::PlayerStateSwitch::GetInstance()->Tick(level.player);
        ASSERT_TRUE(level.player->GetIsPlaySwitchAnimation());
        EXPECT_EQ(level.tutorial->GetIndexOfTutorial(), c.stepAfter);
        // The switch state locks game input in every case. This is the wider lock, set only at
        // step 4 of the no-gravity map.
        EXPECT_EQ(input->GetIsIngoreAllInput(), c.blocksAllInput);
        EXPECT_EQ(level.page->GetIsShowDialogText(), !c.isTvDetail);

        twofold::UIPageDetail* detail =
            twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageDetail>();
        ASSERT_NE(detail, nullptr);
        // Frames with the level flow held, so the level never starts.
        level.controller->SetEnabled(false);
        // 105 frames of 0.02 s are 2.1 s, just short of the 2.2 s delay. The 10 frames that follow
        // bring it to 2.3 s, just past it.
        t.RunFrames(105);
        const int tv = static_cast<int>(twofold::DetailType::tv);
        twofold::GameDataController* data = twofold::GameDataController::GetInstance();
        EXPECT_FALSE(data->GetIsShowedDetail(tv)) << "not before 2.2 s";
        t.RunFrames(10);
        EXPECT_EQ(data->GetIsShowedDetail(tv), c.isTvDetail);
        EXPECT_EQ(detail->IsWillShowDetail(), c.isTvDetail);
    }
}

TEST(PlayerActionStates, ACheckPointSwitchedOnPlaysItsAnimationOnceThenIdles) {
    ActionLevel level;
    ASSERT_TRUE(level.IsIdle());
    Actor* point = twofold::UIUtils::CreatImage()->GetGameObject()->AddComponent<Actor>();
    point->AddAbility(AbilityType::CHECKPOINT);
    // Marking the point as saved puts the player into the check point state within this call,
    // without a frame being run. The animation shares its frames with the TV switch.
    point->GetAbility<twofold::CheckPoint>(AbilityType::CHECKPOINT)->SetIsSavedPoint(true);
    ASSERT_TRUE(level.player->IsInState(twofold::PlayerStateCheckPoint::GetInstance()));
    EXPECT_TRUE(level.IsInputBlocked());
    EXPECT_EQ(level.player->GetFrameAnimation()->GetCurSpriteName(), "player_tv_switch_");
    // As in the put test, more than 3 calls mean the state ran through its animation rather than
    // being left on the first frame.
    int frames = 0;
    ASSERT_TRUE(level.RunUntil([&] {
        ++frames;
        return !level.player->IsInState(twofold::PlayerStateCheckPoint::GetInstance());
    }));
    EXPECT_GT(frames, 3);
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateIdle::GetInstance()));
    EXPECT_FALSE(level.IsInputBlocked());
}

TEST(PlayerActionStates, EnteringRestartsTheIdleCountdownAndTheInputLockLastsUntilLeft) {
    twofold::test::TestEngine t;
    const twofold::test::LevelFlow level = twofold::test::OpenLevelFlow(t, 3, 3);
    auto* input =
        engine::GameObject::Create("InputController")->AddComponent<twofold::InputController>();
    // Push restarts the countdown like the others but leaves the player in control, so it is the
    // one case without a lock.
    const struct Case {
        const char* name;
        twofold::State<Player>* state;
        bool blocks;
    } cases[] = {
        {"Push", twofold::PlayerStatePush::GetInstance(), false},
        {"PutMemory", twofold::PlayerStatePutMemory::GetInstance(), true},
        {"Switch", twofold::PlayerStateSwitch::GetInstance(), true},
        {"CheckPoint", twofold::PlayerStateCheckPoint::GetInstance(), true},
    };
    for (const Case& c : cases) {
        // A running countdown goes from 30 back to 90. A negative value means it is switched off,
        // so -1 must stay -1 and entering a state must not start it.
        for (const float before : {30.0f, -1.0f}) {
            SCOPED_TRACE(testing::Message() << c.name << " from " << before);
            // Each pass enters from Idle, so ChangeState is a real change. `idleTime` is written
            // after this call, so nothing done on going idle can alter the value being tested.
            level.player->TryIdle();
            level.page->idleTime = before;
            level.player->GetStateMachine()->ChangeState(c.state);
            EXPECT_FLOAT_EQ(level.page->idleTime, before < 0.0f ? -1.0f : 90.0f);
            EXPECT_EQ(input->GetIsIngoreGameInput(), c.blocks);
            level.player->TryIdle();
            EXPECT_FALSE(input->GetIsIngoreGameInput());
        }
    }
}

TEST(PlayerActionStates, RebornReleasesTheFirstLivePortalAndLeavesRotationFrozenOnly) {
    twofold::test::TestEngine t;
    const twofold::test::LevelFlow level = twofold::test::OpenLevelFlow(t, 3, 3);
    auto addPortal = [] {
        Actor* a = twofold::UIUtils::CreatImage()->GetGameObject()->AddComponent<Actor>();
        a->AddAbility(AbilityType::PORTAL);
        return a;
    };
    Actor* first = addPortal();
    Actor* second = addPortal();
    // A dead entry ahead of them, as a portal whose object went leaves.
    auto& portals = twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::PORTAL);
    // `portals` is a reference, so the empty entry goes into the manager's own list. Code that
    // took the first entry without checking that it is live would stop at this one.
    portals.insert(portals.begin(), engine::Ref<Actor>{});
    // Both portals are busy transferring, so the checks can tell releasing the first live one from
    // releasing them all.
    first->GetAbility<twofold::Portal>(AbilityType::PORTAL)->isTransfering = true;
    second->GetAbility<twofold::Portal>(AbilityType::PORTAL)->isTransfering = true;

    level.player->TryReborn();
    EXPECT_EQ(level.player->GetGravity()->GetRigidbodyConstraints2D(),
              engine::RigidbodyConstraints2D::FREEZE_ALL);
    level.player->TryIdle();
    EXPECT_FALSE(first->GetAbility<twofold::Portal>(AbilityType::PORTAL)->IsTransfering());
    EXPECT_TRUE(second->GetAbility<twofold::Portal>(AbilityType::PORTAL)->IsTransfering());
    // Position is free again, so the player can move, while rotation stays locked and keeps it
    // upright.
    EXPECT_EQ(level.player->GetGravity()->GetRigidbodyConstraints2D(),
              engine::RigidbodyConstraints2D::FREEZE_ROTATION);
}

}  // namespace
