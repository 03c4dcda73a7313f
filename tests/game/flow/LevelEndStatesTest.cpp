/*
 * Drives the level flow through player death, rebirth, quick restart, success and the branches of
 * a restart, and checks which state the controller and the player are in after a given number of
 * frames. Four tests start from a real scene with the player standing idle, then inject keys or
 * call the game's methods and step the engine frame by frame. The death test also attaches a
 * component that logs both state machines, so the order of changes inside one frame can be
 * checked. The last test is a table that opens a fresh level flow per row and looks at it straight
 * after the restart call, with no frame run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/MapData.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "game/core/PhysicsHelper.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStateGameOver.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/flow/GameControllerStateRestart.h"
#include "game/flow/GameControllerStateStart.h"
#include "game/flow/GameControllerStateSuccess.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageGameOver.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Gravity.h"
#include "game/objects/Health.h"
#include "game/objects/Portal.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateDead.h"
#include "game/player/PlayerStateHurt.h"
#include "game/player/PlayerStateIdle.h"
#include "game/player/PlayerStateReborn.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Vector2;
using twofold::GameController;
using twofold::GameData;
using twofold::GameDataController;
using twofold::MathUtil;
using twofold::Player;
using twofold::State;
using twofold::TutorialType;

namespace {

constexpr int PACK_MAP = 201;
// Relies on the engine's letter codes being consecutive from A: 'p' - 'a' is 15, so this is A +
// 15.
constexpr int KEY_P = engine::KeyCode::A + ('p' - 'a');
constexpr float BORN_X = -600.0f;                                   // px, the map's spawn point
constexpr float STAND_Y = -540.0f + MathUtil::GIRD_LENGTH + 56.0f;  // px, idle on a row-0 floor

// After every physics step and frame: the level flow's and the player's states and where the
// player is. Made after both, so each entry shows what their own hooks of that step did.
class StateJournal : public engine::Component {
  public:
    // The states are kept as bare pointers and compared by address with each state's
    // GetInstance(). A physics step and a tick of the same frame carry the same frame number, so
    // isFixedStep is what tells them apart.
    struct Entry {
        int64_t frame;
        bool isFixedStep;
        const State<GameController>* flow;
        const State<Player>* player;
        Vector2 pos;
    };

    StateJournal(GameController* controller, Player* player)
        : controller(controller), player(player) {}
    StateJournal(const StateJournal&) = default;
    ENGINE_CLONEABLE(StateJournal)

    void FixedTick() override { Write(true); }
    void Tick() override { Write(false); }

    // The first entry of this kind whose states are these; null when none.
    const Entry* Find(bool isFixedStep, const State<GameController>* flow,
                      const State<Player>* playerState) const {
        // Entries are in the order they were written, so the first match is the earliest one. The
        // physics step and the tick are searched separately, because a state can show in one of
        // them a frame earlier than in the other.
        for (const Entry& e : entries) {
            if (e.isFixedStep == isFixedStep && e.flow == flow && e.player == playerState)
                return &e;
        }
        return nullptr;
    }

    // Only grows. Pointers from Find and references to front() point into this storage, so running
    // another frame with the journal attached may leave them dangling; finish reading them first.
    std::vector<Entry> entries;

  private:
    void Write(bool isFixedStep) {
        entries.push_back({engine::Time::FrameCount(), isFixedStep,
                           controller->GetStateMachine()->GetCurState(),
                           player->GetStateMachine()->GetCurState(),
                           twofold::UIUtils::GetPosition(player->GetRectTransform())});
    }

    engine::Ref<GameController> controller;
    engine::Ref<Player> player;
};

// The game scene on a pack level of one floor row, the player standing idle at its birth place.
struct PackLevel {
    // Releases held keys first, so that input left from elsewhere cannot move the player while it
    // settles. A constructor cannot use ASSERT to stop a test, so a missing player or one that
    // never settles is left for the first ASSERT of each test to catch.
    PackLevel() {
        engine::Input::InjectReleaseAll();
        twofold::MapData map;
        map.mapID = PACK_MAP;
        map.memoryCount = 1;
        std::vector<twofold::SpriteData> floor;
        for (const twofold::test::GridCell& c : twofold::test::FloorAnd())
            floor.push_back(twofold::test::Cell("m", c.col, c.row, -56));
        map.spriteDatas = std::move(floor);
        twofold::test::OpenGameScene(t, map, 3);
        controller = GameController::GetInstance();
        player = controller ? controller->GetPlayer() : nullptr;
        // Waits at most 100 frames for the player to be idle and grounded, and does not loop at
        // all when there is no player. Running out of frames is not reported here.
        for (int i = 0; i < 100 && player && !IsStandingIdle(); ++i)
            t.RunFrames(1);
    }
    // The body runs before the members are destroyed, so the keys are let go while the engine in t
    // still exists.
    ~PackLevel() { engine::Input::InjectReleaseAll(); }

    // Needs a non-null player, which is why the tests write level.player && in front of it. Idle
    // alone is not enough: the ground contact is checked as well.
    bool IsStandingIdle() const {
        return player->IsInState(twofold::PlayerStateIdle::GetInstance()) && player->IsGrounded();
    }
    Vector2 Pos() const { return twofold::UIUtils::GetPosition(player->GetRectTransform()); }
    // Runs right for `frames`, then lets go.
    void RunRight(int frames) {
        // The release is only injected, with no frame run after it, so the player has had no frame
        // yet to slow down when this returns.
        engine::Input::InjectKey(GameData::KeyCode_Right, true);
        t.RunFrames(frames);
        engine::Input::InjectKey(GameData::KeyCode_Right, false);
    }
    // Reads the flags from the rigid body that the player's gravity ability holds. The tests
    // expect FREEZE_ALL in Hurt and Reborn and FREEZE_ROTATION once the player is idle again.
    int Constraints() const { return player->GetGravity()->GetRigidbody2D()->GetConstraints(); }

    twofold::test::TestEngine t;
    GameController* controller = nullptr;
    Player* player = nullptr;
};

// Expected timeline, with F as the frame of the first physics step after the hit: Hurt at the hit
// itself, Dead and GameOver at F, Restart at the tick of F + 25, Playing with Reborn at the
// physics step of F + 26, and Idle at the tick of that same frame.
TEST(LevelEndStates, DeathRoadFromTheHitToTheRebornPlayerOnTheManualClock) {
    PackLevel level;
    ASSERT_TRUE(level.player && level.IsStandingIdle());
    // Hit while running right: the hurt body must neither slide on nor fall.
    engine::Input::InjectKey(GameData::KeyCode_Right, true);
    level.t.RunFrames(15);
    ASSERT_GT(level.player->GetVelocity().x, 0.0f);
    // Attached after the run-up and just before the hit, so the first entry is the first step
    // after the hit and no earlier idle or running frame can match a search.
    auto* journal =
        GameObject::Create("journal")->AddComponent<StateJournal>(level.controller, level.player);
    const Vector2 hitAt = level.Pos();
    // Takes effect inside the call: Hurt and the frozen body are checked before any frame has run.
    level.player->GetAbility<twofold::Health>(twofold::AbilityType::HEALTH)->DoDelta(-1);
    ASSERT_TRUE(level.player->IsInState(twofold::PlayerStateHurt::GetInstance()));
    EXPECT_EQ(level.Constraints(), engine::RigidbodyConstraints2D::FREEZE_ALL);
    // Right stays held throughout, so the checks on x also show that input does not move the dying
    // player. By the timings checked below Idle comes 26 frames after the first entry, well inside
    // the limit of 60.
    for (int i = 0; i < 60 && !level.player->IsInState(twofold::PlayerStateIdle::GetInstance());
         ++i)
        level.t.RunFrames(1);
    engine::Input::InjectKey(GameData::KeyCode_Right, false);

    const auto* gameOver = twofold::GameControllerStateGameOver::GetInstance();
    const auto* restart = twofold::GameControllerStateRestart::GetInstance();
    const auto* playing = twofold::GameControllerStatePlaying::GetInstance();
    const auto* dead = twofold::PlayerStateDead::GetInstance();
    // Calling front() on an empty vector is undefined, so this has to stop the test.
    ASSERT_FALSE(journal->entries.empty());
    const StateJournal::Entry& first = journal->entries.front();
    EXPECT_TRUE(first.isFixedStep);
    EXPECT_EQ(first.player, dead) << "Dead at the first physics step after the hit";
    EXPECT_EQ(first.flow, gameOver) << "and the level flow's game over with it";

    // 0.5 s of physics steps after the game over began, tested by the frame.
    const StateJournal::Entry* restarted = journal->Find(false, restart, dead);
    ASSERT_NE(restarted, nullptr);
    // 25 frames make up the 0.5 s at 0.02 s per physics step.
    EXPECT_EQ(restarted->frame, first.frame + 25);
    // Entries lie next to each other in the vector, so the one before this tick is the physics
    // step of the same frame. It shows that the change to Restart came after that step.
    const StateJournal::Entry* lastGameOver = restarted - 1;
    EXPECT_EQ(lastGameOver->flow, gameOver) << "the physics step of that frame still in GameOver";
    for (const StateJournal::Entry& e : journal->entries) {
        // Stops at the restart, since the rebirth afterwards moves the player back to its birth
        // place. Until then x is compared exactly, as a frozen body must not drift at all.
        if (e.frame >= restarted->frame) break;
        // At most stood down from the running gap onto the standing one.
        EXPECT_EQ(e.pos.x, hitAt.x) << "frame " << e.frame;
        EXPECT_GE(e.pos.y, STAND_Y - 0.01f) << "frame " << e.frame;
        EXPECT_LE(e.pos.y, hitAt.y) << "frame " << e.frame;
    }

    const StateJournal::Entry* reborn =
        journal->Find(true, playing, twofold::PlayerStateReborn::GetInstance());
    ASSERT_NE(reborn, nullptr) << "Playing, then Reborn, at the first physics step of Restart";
    EXPECT_EQ(reborn->frame, restarted->frame + 1);
    // Searches ticks, whereas the rebirth was found among physics steps. Equal frame numbers
    // therefore mean that Reborn lasts from the physics step to the tick of a single frame.
    const StateJournal::Entry* idle =
        journal->Find(false, playing, twofold::PlayerStateIdle::GetInstance());
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->frame, reborn->frame) << "Idle at the frame's own tick after the rebirth";

    EXPECT_EQ(level.player->GetHealth(), 1);
    EXPECT_EQ(level.Constraints(), engine::RigidbodyConstraints2D::FREEZE_ROTATION);
    EXPECT_FLOAT_EQ(level.Pos().x, BORN_X);
    // More frames add journal entries, so the entry pointers above must not be used from here on.
    // The extra frames show that the reborn player stays put instead of dying or sliding again.
    level.t.RunFrames(40);
    EXPECT_TRUE(level.controller->IsInState(playing));
    EXPECT_TRUE(level.IsStandingIdle());
    EXPECT_FLOAT_EQ(level.Pos().x, BORN_X);
    EXPECT_NEAR(level.Pos().y, STAND_Y, 0.01f);
}

TEST(LevelEndStates, LeavingRebornGivesGameInputBackAndEndsTheFirstPortalsTransfer) {
    PackLevel level;
    ASSERT_TRUE(level.player && level.IsStandingIdle());
    std::vector<twofold::Portal*> portals;
    // Both portals are put in transfer, because with one alone the test could not tell ending the
    // first transfer from ending them all.
    for (int i = 0; i < 2; ++i) {
        engine::Image* image = twofold::UIUtils::CreatImage();
        auto* actor = image->GetGameObject()->AddComponent<twofold::Actor>();
        actor->AddAbility(twofold::AbilityType::PORTAL);
        portals.push_back(actor->GetAbility<twofold::Portal>(twofold::AbilityType::PORTAL));
        portals.back()->isTransfering = true;
    }
    twofold::InputController* input = twofold::InputController::GetInstance();
    // Switched on by hand so that reading false at the end proves that leaving Reborn cleared it.
    input->SetIsIngoreGameInput(true);
    level.player->GetAbility<twofold::Health>(twofold::AbilityType::HEALTH)->DoDelta(-1);

    // Called right after the hit with no frame between, so the player goes to Reborn without the
    // game over and its wait. The one frame below is enough to leave it again.
    level.player->TryReborn();
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateReborn::GetInstance()));
    EXPECT_EQ(level.player->GetHealth(), 1);
    EXPECT_EQ(level.Constraints(), engine::RigidbodyConstraints2D::FREEZE_ALL);
    level.t.RunFrames(1);
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateIdle::GetInstance()));
    EXPECT_EQ(level.Constraints(), engine::RigidbodyConstraints2D::FREEZE_ROTATION);
    EXPECT_FALSE(input->GetIsIngoreGameInput());
    EXPECT_FALSE(portals[0]->IsTransfering());
    EXPECT_TRUE(portals[1]->IsTransfering()) << "only the level's first portal";
}

TEST(LevelEndStates, QuickRestartOnAPackLevelEndsWithThePlayerAliveAndIdleAtBirth) {
    PackLevel level;
    ASSERT_TRUE(level.player && level.IsStandingIdle());
    level.RunRight(20);
    // The player must be clearly away from its birth place, or ending at BORN_X would prove
    // nothing about the restart.
    ASSERT_GT(level.Pos().x, BORN_X + 50.0f);
    // P is down for exactly one frame, and the flag is checked right after it. The 60 frames that
    // follow leave time for the whole restart to play out.
    engine::Input::InjectKey(KEY_P, true);
    level.t.RunFrames(1);
    engine::Input::InjectKey(KEY_P, false);
    EXPECT_TRUE(GameData::isUsedPKey);
    level.t.RunFrames(60);
    EXPECT_TRUE(level.controller->IsInState(twofold::GameControllerStatePlaying::GetInstance()));
    EXPECT_TRUE(level.IsStandingIdle());
    EXPECT_EQ(level.player->GetHealth(), 1);
    EXPECT_FLOAT_EQ(level.Pos().x, BORN_X);
    EXPECT_NEAR(level.Pos().y, STAND_Y, 0.01f);
}

TEST(LevelEndStates, SuccessWalksThePlayerLeftAndStartsTheNextMapHalfASecondLater) {
    PackLevel level;
    ASSERT_TRUE(level.player && level.IsStandingIdle());
    // Written before the success because the flow opens this map by its id. Its memory count of 2
    // differs from the 1 of the current map, so the check further down shows that the new map's
    // data was taken over.
    twofold::test::WriteLevel(level.t, PACK_MAP + 1, 2);
    twofold::UIPageScene* page = GameController::GetUIPageScene();
    const float startX = level.Pos().x;

    twofold::GameSetting::IS_OPEN_EDITOR = true;  // only the editor's success point gets here
    level.controller->TrySuccess(PACK_MAP + 1);
    EXPECT_TRUE(twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageGameOver>()->GetIsFadeIn());
    // Stops one frame short of the half second: after 24 frames the old map is still current, and
    // the 25th switches to the next one and enters Start. One more frame brings Playing.
    level.t.RunFrames(24);
    EXPECT_TRUE(level.controller->IsInState(twofold::GameControllerStateSuccess::GetInstance()));
    EXPECT_LT(level.Pos().x, startX - 100.0f) << "walked left";
    EXPECT_FALSE(level.player->IsFacingRight());
    EXPECT_EQ(page->GetCurMapID(), PACK_MAP);

    level.t.RunFrames(1);
    EXPECT_EQ(page->GetCurMapID(), PACK_MAP + 1);
    EXPECT_EQ(page->GetCurMapMemoryCount(), 2);
    EXPECT_TRUE(level.controller->IsInState(twofold::GameControllerStateStart::GetInstance()));
    level.t.RunFrames(1);
    EXPECT_TRUE(level.controller->IsInState(twofold::GameControllerStatePlaying::GetInstance()));
}

// Rows give the situation before the restart and what it must leave behind. Checks follow
// TryRestartGame directly, so they cover only what happens on entering Restart, not what later
// frames do.
TEST(LevelEndStates, RestartBranches) {
    constexpr int SID = 77;
    struct Case {
        const char* name;
        int mapID;
        bool isFinishAllTutorial;
        TutorialType tutorialType;
        bool isPlayFromTutorial;
        bool isReadScene;
        bool isCommunity;
        // expected
        int dialogText;  // -1: no dialog
        bool isTutorialReset;
        bool isDoorMarks;
        bool isLevelReset;
        // The index is set to 5 before the restart, so 5 means left alone and 0 means the restart
        // set it back.
        int tutorialIndex;
    };
    // Compare rows to see what decides a branch. The two map 1 rows without a tutorial differ in
    // input only by isPlayFromTutorial, which removes the dialog and door marks but keeps the
    // level reset. With a rewind pending, nothing that was seeded may change.
    const Case cases[] = {
        {"GetPiece", 1, false, TutorialType::GetPiece, false, false, false, 46, true, false, false,
         5},
        {"EagleBack", 1, false, TutorialType::EagleBack, false, false, false, -1, true, false,
         false, 5},
        {"early map 1", 1, false, TutorialType::Null, false, false, false, 30, false, true, true,
         5},
        {"map 1 replayed", 1, false, TutorialType::Null, true, false, false, -1, false, false, true,
         5},
        {"pack map", PACK_MAP, false, TutorialType::Null, false, false, false, -1, false, false,
         true, 5},
        {"rewind pending", 3, true, TutorialType::Null, false, true, false, -1, false, false, false,
         5},
        {"community", 0, false, TutorialType::Null, false, false, true, -1, false, false, true, 5},
        {"open ability gate", 6, true, TutorialType::Null, false, false, false, -1, false, false,
         true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Static game state outlives a TestEngine, so it is reset before each row's engine is
        // built; otherwise one row's flags and singletons could leak into the next.
        twofold::test::ResetGameProcessState();
        twofold::test::TestEngine t;
        twofold::GameString::GameStrings_English = std::vector<std::string>(50);
        // Each entry's text holds its own index, so a wrong dialog shows up as a different line.
        // The highest index used is 46, within the 50.
        for (size_t i = 0; i < 50; ++i)
            (*twofold::GameString::GameStrings_English)[i] = "line " + std::to_string(i);
        twofold::GameString::isLoaded = true;
        GameData::isFinishAllTutorial = c.isFinishAllTutorial;
        GameData::isPlayFromTutorial = c.isPlayFromTutorial;
        // Must be set before the level flow is opened, so that the level starts out as a network
        // map. The sid returns in the expected event name, "RestartLevel77".
        if (c.isCommunity) {
            twofold::MapInfo info;
            info.sid = SID;
            twofold::NetworkController::GetInstance()->SetCurMapInfo(info);
            twofold::RunMode::isPlayNetworkMap = true;
        }
        const twofold::test::LevelFlow level = twofold::test::OpenLevelFlow(t, c.mapID, 1);
        if (c.tutorialType != TutorialType::Null) level.tutorial->TryTutorial(c.tutorialType);
        // What the restart shows, not what the step showed as it began.
        level.page->HideDialog(false);
        // From here the state is seeded with values that a level reset would change: one memory
        // point, inside, detail type 3 and no gravity. A skipped reset is then as visible as one
        // that ran.
        level.tutorial->SetIndexOfTutorial(5);
        GameDataController* data = GameDataController::GetInstance();
        data->SetTimePutMemory(-100.0);
        data->AddMemoryPointCount();
        data->SetIsInside(true);
        data->SetIsReadScene(c.isReadScene);
        twofold::UIPageDetail::SetCurDetailType(3);
        twofold::PhysicsHelper::SetNoneGravity();

        level.controller->TryRestartGame();
        EXPECT_TRUE(
            level.controller->IsInState(twofold::GameControllerStateRestart::GetInstance()));

        EXPECT_EQ(level.page->GetIsShowDialogText(), c.dialogText >= 0);
        if (c.dialogText >= 0) {
            EXPECT_EQ(level.page->GetDialogText(), "line " + std::to_string(c.dialogText));
        }
        EXPECT_EQ(level.tutorial->GetResetTutorialCount(), c.isTutorialReset ? 1 : 0);
        if (c.isDoorMarks) {
            EXPECT_EQ(level.page->GetIsShowingArrow(), (std::vector<bool>{true, true, false}));
            const std::vector<Vector2> arrowPos = level.page->GetArrowPos();
            const std::vector<Vector2> arrowDir = level.page->GetArrowTowardDir();
            // Guards the indexing below. A failing ASSERT leaves the whole test, so the remaining
            // rows are not run either.
            ASSERT_GE(arrowPos.size(), 2u);
            ASSERT_GE(arrowDir.size(), 2u);
            EXPECT_EQ(arrowPos[0], MathUtil::GetScreenPosByGirdPos(8, 4).XY());
            EXPECT_EQ(arrowDir[0], (Vector2{1.0f, 0.0f}));
            EXPECT_EQ(arrowPos[1], MathUtil::GetScreenPosByGirdPos(12, 5).XY());
            EXPECT_EQ(arrowDir[1], (Vector2{0.0f, -1.0f}));
            EXPECT_EQ(level.page->GetIsShowingLock(), (std::vector<bool>{true, true, false}));
            // Locks are compared as plain grid cells, whereas arrow positions above are converted
            // from grid to screen coordinates first.
            const std::vector<Vector2> lockCells = level.page->GetLockPos();
            ASSERT_GE(lockCells.size(), 2u);
            EXPECT_EQ(lockCells[0], (Vector2{14.0f, 7.0f}));
            EXPECT_EQ(lockCells[1], (Vector2{17.0f, 8.0f}));
        } else {
            // Without door marks the lists hold a single false, not three, so the comparison
            // covers the length too.
            EXPECT_EQ(level.page->GetIsShowingArrow(), std::vector<bool>{false});
            EXPECT_EQ(level.page->GetIsShowingLock(), std::vector<bool>{false});
        }
        EXPECT_EQ(twofold::GAHelper::GetPreEventName(),
                  c.isCommunity ? "RestartLevel" + std::to_string(SID) : "");

        // What the level reset changes: counters, world, detail page, gravity, the player.
        EXPECT_EQ(data->GetMemoryPointCount(), c.isLevelReset ? 0 : 1);
        EXPECT_EQ(data->GetIsInside(), !c.isLevelReset);
        EXPECT_EQ(twofold::UIPageDetail::GetCurDetailType(), c.isLevelReset ? -1 : 3);
        EXPECT_EQ(engine::Physics2D::Get().GetGravity().y,
                  c.isLevelReset ? twofold::PhysicsHelper::NORMAL_GRAVITY_Y : 0.0f);
        // Checked apart from the level reset: several rows reset the level yet keep 5, and only
        // the open ability gate row expects 0.
        EXPECT_EQ(level.tutorial->GetIndexOfTutorial(), c.tutorialIndex);
    }
}

}  // namespace
