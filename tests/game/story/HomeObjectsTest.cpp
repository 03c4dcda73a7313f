/*
 * Checks how the house, its door, the photo stand, the find-yourself marker and the town's figures
 * answer the player, the tutorial chain and the switch between outside and interior. The fixture
 * opens a home level with the player standing outside; a test then places an object and either
 * calls its handlers directly or runs frames and lets physics and input do it. Results are read
 * from state the objects share: the action controller's current action, the page's event bubble
 * and interior, and the tutorial step. The tutorial flags are static game data, so the process
 * state is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "game/content/ButtonType.h"
#include "game/content/GameData.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/core/ActionController.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "game/core/PlayerBody.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Collision.h"
#include "game/objects/Gravity.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "game/player/PlayerStateRun.h"
#include "game/story/Home.h"
#include "game/story/HomeData.h"
#include "game/story/HomeDoor.h"
#include "game/story/HomeFindYourSelf.h"
#include "game/story/StroyController.h"
#include "game/story/TownCook.h"
#include "game/story/TownGod.h"
#include "game/story/TutorialController.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Vector2;
using twofold::AbilityType;
using twofold::ActionController;
using twofold::ActionType;
using twofold::Actor;
using twofold::GameData;
using twofold::TutorialType;
using twofold::UIUtils;
namespace test = twofold::test;

constexpr int HOME = twofold::MapDataUtils::GetHomeMapID();

// The home map's level page, its level flow and player, a tutorial controller and the door's
// sound; the home, the door and the stand are placed by hand.
class HomeObjectsTest : public ::testing::Test {
  protected:
    // The order matters: state is reset first, the sound and sprite files exist before the scene
    // opens, and the tutorial controller is created before the level as in the game. A fatal
    // assertion here keeps the test body from running, so the tests use these pointers without
    // checking them again.
    void SetUp() override {
        test::ResetGameProcessState();
        // The clip has to be still playing when a test asks for it, because IsDoorSound looks at
        // playback at that moment and not at whether the sound was ever started.
        t.WriteAsset("Audio/Sound/home_door_open.wav", test::TestEngine::Wav(5.0));
        // The two frame sequences TheGodsShineCannotRestartWhileItRuns tells apart by their name
        // prefix.
        test::WriteFrames(t, "god_shine_", 3);
        test::WriteFrames(t, "god_", 2);
        // Outside the house, on a floor, with the tutorials done unless a test starts the chain.
        twofold::RunMode::isBornEaglePos = true;
        GameData::isFinishAllTutorial = true;
        // The start scene made the tutorial controller, which outlives scene loads.
        engine::GameObject::Create("TutorialController")
            ->AddComponent<twofold::TutorialController>();
        test::OpenGameScene(t, test::FloorLevel(HOME, 1), 3);
        level.controller = twofold::GameController::GetInstance();
        ASSERT_NE(level.controller, nullptr);
        level.player = level.controller->GetPlayer();
        level.page = twofold::GameController::GetUIPageScene();
        level.tutorial = twofold::TutorialController::GetInstance();
        ASSERT_NE(level.player, nullptr);
        ASSERT_NE(level.tutorial, nullptr);
        // Born at the eagle, off the floor: put down over the floor's middle.
        UIUtils::SetPosition(level.player->GetRectTransform(),
                             twofold::MathUtil::GetScreenPosByGirdPos(8, 1).XY());
        // Tests that call the door rely on this landing: the door refuses a player in the air, so
        // a player still falling would hide what they check.
        ASSERT_TRUE(t.RunFramesUntilAtMost([&] { return level.player->IsGrounded(); }, 300));
        ASSERT_FALSE(IsInside());
        action = ActionController::GetInstance();
    }
    void TearDown() override { test::ResetGameProcessState(); }

    engine::Collider2D* PlayerCollider() const {
        return level.player->myGameObject->GetComponent<engine::BoxCollider2D>();
    }
    // T must be the class that the ability type stands for, since the type alone selects what is
    // placed and looked up. A test that places two objects passes another cell for the second, as
    // both would otherwise share the default one.
    template <class T>
    T* Place(AbilityType type, int col = 5, int row = 1) {
        return test::PlaceActor({type}, col, row)->GetAbility<T>(type);
    }
    std::string Bubble() const { return level.page->GetEventBGSprite(); }
    Vector2 BubblePos() const {
        return UIUtils::GetPosition(level.page->GetEventBG()->GetGameObject()->GetRectTransform());
    }
    bool IsInside() const { return level.page->IsInHomeInside(); }
    bool IsDoorSound() const {
        return twofold::AudioController::GetInstance()->IsPlaying(
            twofold::SoundType::home_door_open);
    }
    // The first-home tutorial runs: tutorials unfinished, its chain not done.
    void SetInFirstHomeTutorial() {
        // Both flags are needed for the first-home tutorial to count as running. Setting
        // isFinishAllTutorial back to true is therefore enough to end it, which several tests do
        // halfway through.
        GameData::isFinishAllTutorial = false;
        level.tutorial->SetIsFinishedFirstHomeTutorial(false);
        ASSERT_TRUE(level.tutorial->IsInFirstHomeTutorial());
    }

    test::TestEngine t;
    test::LevelFlow level;
    ActionController* action = nullptr;
};

// ---- the house from outside ----

TEST_F(HomeObjectsTest, TheHouseTakesThePlayerInOnlyAfterTheTutorialsAndWhileOutside) {
    // Each row changes one condition against the first, so a refusal can be put down to that
    // condition alone.
    struct Case {
        const char* name;
        bool isFinishAllTutorial;
        bool isInside;
        bool isRegistered;
    };
    const std::vector<Case> cases = {
        {"tutorials done, outside", true, false, true},
        {"tutorials unfinished", false, false, false},
        {"already inside", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row gets its own house and destroys it at the end, so no earlier house is left in
        // the same cell.
        twofold::Home* home = Place<twofold::Home>(AbilityType::HOME);
        ASSERT_NE(home, nullptr);
        GameData::isFinishAllTutorial = c.isFinishAllTutorial;
        if (c.isInside) level.page->ShowHome();
        // The handler is called directly and no frame runs in this loop, so the outcome does not
        // depend on where the player and the house really are.
        home->OnOverlapEnter(PlayerCollider());
        EXPECT_EQ(action->IsCanDoAction(), c.isRegistered);
        EXPECT_EQ(Bubble(), c.isRegistered ? "door_in_event_pad" : "");
        if (c.isRegistered) {
            EXPECT_EQ(action->GetActionType(), ActionType::HOME);
            EXPECT_EQ(BubblePos(), Vector2(-54.0f, 28.5f));
        }
        // Exit is also called in the rows where enter was refused; it must cope with a house that
        // was not registered.
        home->OnOverlapExit(PlayerCollider());
        EXPECT_FALSE(action->IsCanDoAction());
        if (c.isInside) level.page->HideHome();
        // The page is shared by all rows, so the bubble and the interior are put back by hand
        // before the next one.
        level.page->HideEventBG();
        engine::DestroyImmediate(home->GetActor()->GetGameObject());
    }
}

// Enter is called while the tutorials are done, because the house would refuse to register during
// them. The conditions that block the exit are switched on only afterwards, one at a time.
TEST_F(HomeObjectsTest, TheFirstHomeTutorialAndTheInteriorKeepTheHouseRegisteredOnExit) {
    GameData::isFinishAllTutorial = true;
    twofold::Home* home = Place<twofold::Home>(AbilityType::HOME);
    home->OnOverlapEnter(PlayerCollider());
    ASSERT_TRUE(action->IsCanDoAction());

    SetInFirstHomeTutorial();
    home->OnOverlapExit(PlayerCollider());
    EXPECT_TRUE(action->IsCanDoAction()) << "the chain leaves the home itself";
    EXPECT_EQ(Bubble(), "door_in_event_pad");

    // Ends the first-home tutorial again, so that the open interior is the one reason left for the
    // second exit to keep the registration.
    GameData::isFinishAllTutorial = true;
    home->DoAction();
    EXPECT_TRUE(IsInside());
    EXPECT_TRUE(IsDoorSound());
    home->OnOverlapExit(PlayerCollider());
    EXPECT_TRUE(action->IsCanDoAction()) << "walking in moves the player off the house";
}

// ---- the interior's door and stand ----

TEST_F(HomeObjectsTest, DoorAndStandShareTheBubbleAndTheStandIsDeafDuringTheChain) {
    GameData::isFinishAllTutorial = true;
    auto* door = Place<twofold::HomeDoor>(AbilityType::HOMEDOOR);
    auto* stand = Place<twofold::HomeData>(AbilityType::HOMEDATA, 7, 1);
    door->OnOverlapEnter(PlayerCollider());
    EXPECT_EQ(Bubble(), "door_event_pad");
    EXPECT_EQ(BubblePos(), Vector2(-42.5f, 2.0f));
    // The stand is entered while the door is still overlapped: the later enter takes over both the
    // bubble and the current action.
    stand->OnOverlapEnter(PlayerCollider());
    EXPECT_EQ(Bubble(), "photo_event_pad");
    EXPECT_EQ(BubblePos(), Vector2(0.0f, 30.0f));
    EXPECT_EQ(action->GetActionType(), ActionType::HOMEDATA);

    // An object that is no longer current must not clear the bubble on its way out, or walking
    // from door to stand would leave the stand without its prompt.
    door->OnOverlapExit(PlayerCollider());
    EXPECT_EQ(Bubble(), "photo_event_pad") << "the stand is still current";
    EXPECT_TRUE(action->IsCanDoAction());
    stand->OnOverlapExit(PlayerCollider());
    EXPECT_EQ(Bubble(), "");
    EXPECT_FALSE(action->IsCanDoAction());

    // The other order: the stand leaves first while the door stays current.
    door->OnOverlapEnter(PlayerCollider());
    stand->OnOverlapEnter(PlayerCollider());
    stand->OnOverlapExit(PlayerCollider());
    // Asks only that some bubble remains, not which of the two sprites it shows.
    EXPECT_FALSE(Bubble().empty());
    door->OnOverlapExit(PlayerCollider());
    EXPECT_EQ(Bubble(), "");

    // Deaf during the first-home tutorial and during Stroy_3.
    SetInFirstHomeTutorial();
    // Both objects were left above, so nothing is registered at this point and a registered action
    // could come only from this call.
    stand->OnOverlapEnter(PlayerCollider());
    EXPECT_FALSE(action->IsCanDoAction());
    EXPECT_EQ(Bubble(), "");
    GameData::isFinishAllTutorial = true;
    // With the first-home chain marked done, the refusal below has to come from Stroy_3 and not
    // from the case just checked.
    level.tutorial->SetIsFinishedFirstHomeTutorial(true);
    GameData::isFinishAllTutorial = false;
    level.tutorial->TryTutorial(TutorialType::Stroy_3);
    ASSERT_TRUE(level.tutorial->IsInTutorialType(TutorialType::Stroy_3));
    // Clears the page first, so the bubble check sees only what the stand does.
    level.page->HideEventBG();
    stand->OnOverlapEnter(PlayerCollider());
    EXPECT_FALSE(action->IsCanDoAction());
    EXPECT_EQ(Bubble(), "");
}

// The three calls go from most blocked to free: interior closed, interior open but player in the
// air, then both conditions met. The silent cases must come first, since the sound would still be
// playing after a successful exit.
TEST_F(HomeObjectsTest, TheDoorLetsOutOnlyAGroundedPlayerFromAnOpenInterior) {
    GameData::isFinishAllTutorial = true;
    auto* door = Place<twofold::HomeDoor>(AbilityType::HOMEDOOR);

    door->DoAction();
    EXPECT_FALSE(IsInside());
    EXPECT_FALSE(IsDoorSound()) << "a closed interior: nothing happens";

    level.page->ShowHome();
    // The flag is forced by hand and holds because no frame runs before the door is used; physics
    // would otherwise work it out anew.
    level.player->SetIsGrounded(false);
    door->DoAction();
    EXPECT_TRUE(IsInside()) << "no leaving in mid-air";
    EXPECT_FALSE(IsDoorSound());

    level.player->SetIsGrounded(true);
    ASSERT_TRUE(level.player->IsGrounded());
    door->DoAction();
    EXPECT_FALSE(IsInside());
    EXPECT_TRUE(IsDoorSound());
}

TEST_F(HomeObjectsTest, LeavingByTheDoorMovesTheChainOnAtItsTwoSteps) {
    SetInFirstHomeTutorial();
    auto* door = Place<twofold::HomeDoor>(AbilityType::HOMEDOOR);
    level.tutorial->TryTutorial(TutorialType::Home_Door);
    ASSERT_TRUE(level.tutorial->IsInTutorialType(TutorialType::Home_Door));
    level.page->ShowHome();
    // The player stands still after setup, so it is put into the run state to make the later idle
    // check prove that the door stopped it.
    level.player->GetStateMachine()->ChangeState(twofold::PlayerStateRun::GetInstance());
    door->DoAction();
    EXPECT_FALSE(IsInside());
    EXPECT_TRUE(level.tutorial->IsInTutorialType(TutorialType::Home_Eagle));
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateIdle::GetInstance()));

    // Leaving during Stroy_3 takes the action button away.
    level.tutorial->TryTutorial(TutorialType::Stroy_3);
    ASSERT_TRUE(level.tutorial->IsInTutorialType(TutorialType::Stroy_3));
    // Shown explicitly, so that finding the button inactive afterwards is a change made by the
    // door.
    level.page->ShowButton(twofold::ButtonType::Button_Action);
    twofold::MyButton* button = level.page->GetMyButton("ButtonAction");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetGameObject()->ActiveSelf());
    // The first exit closed the interior, and the door does nothing while it is closed.
    level.page->ShowHome();
    door->DoAction();
    EXPECT_FALSE(IsInside());
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
    // Unlike Home_Door, which moves on to Home_Eagle, Stroy_3 stays current when the player
    // leaves.
    EXPECT_TRUE(level.tutorial->IsInTutorialType(TutorialType::Stroy_3));
}

TEST_F(HomeObjectsTest, AnythingTouchingTheDoorWhileAsleepWakesTheChain) {
    SetInFirstHomeTutorial();
    auto* door = Place<twofold::HomeDoor>(AbilityType::HOMEDOOR);
    Actor* box = test::PlaceActor({AbilityType::COLLISION}, 3, 1);
    auto* boxCollider = box->GetGameObject()->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(boxCollider, nullptr);

    // The same touch is made before and after Home_Move becomes current, so the step is the only
    // difference between the two results.
    door->OnOverlapEnter(boxCollider);
    EXPECT_FALSE(level.tutorial->IsInTutorialType(TutorialType::Home_Door))
        << "only while Home_Move is current";
    level.tutorial->TryTutorial(TutorialType::Home_Move);
    ASSERT_TRUE(level.tutorial->IsInTutorialType(TutorialType::Home_Move));
    door->OnOverlapEnter(boxCollider);
    EXPECT_TRUE(level.tutorial->IsInTutorialType(TutorialType::Home_Door));
    EXPECT_FALSE(action->IsCanDoAction()) << "a box registers no door";
}

// Uses a bare engine in place of the fixture, whose setup always brings a player. The grounded
// condition cannot apply here, and the door must work without a player to ask.
TEST(HomeDoor, WithoutAPlayerTheDoorStillLeavesTheInterior) {
    test::ResetGameProcessState();
    test::TestEngine bare;
    twofold::UIPageScene* page = test::OpenLevelPage(bare);
    ASSERT_EQ(twofold::PlayerBody::Current(), nullptr);
    Actor* actor = test::PlaceActor({AbilityType::HOMEDOOR}, 5, 1);
    page->ShowHome();
    ASSERT_TRUE(page->IsInHomeInside());
    actor->GetAbility<twofold::HomeDoor>(AbilityType::HOMEDOOR)->DoAction();
    EXPECT_FALSE(page->IsInHomeInside());
    test::ResetGameProcessState();
}

// ---- the find-yourself marker ----

TEST_F(HomeObjectsTest, TheMarkerShowsInsideOnlyAndOpensTheBoardOnceDuringStroy3) {
    auto* marker = Place<twofold::HomeFindYourSelf>(AbilityType::HOMEFINDYOURSELF);
    Actor* actor = marker->GetActor();
    EXPECT_FALSE(actor->IsShowingGameObject()) << "hidden in the outside world at once";
    test::SetWorld(true, {actor});
    EXPECT_TRUE(actor->IsShowingGameObject());

    // This early touch must not use up the marker: the same marker still has to open the board
    // once Stroy_3 is current.
    marker->OnOverlapEnter(PlayerCollider());
    EXPECT_FALSE(level.page->IsShowingCG()) << "only during Stroy_3";

    SetInFirstHomeTutorial();
    level.tutorial->TryTutorial(TutorialType::Stroy_3);
    ASSERT_TRUE(level.tutorial->IsInTutorialType(TutorialType::Stroy_3));
    marker->OnOverlapEnter(PlayerCollider());
    EXPECT_TRUE(level.page->IsShowingCG());
    EXPECT_TRUE(twofold::StroyController::GetInstance()->isEnterFindYourSelf);
    EXPECT_FALSE(actor->GetAbility<twofold::Collision>(AbilityType::COLLISION)->IsEnable());

    // Closing the board makes a second opening visible. The handler is called directly, so the
    // disabled collision cannot be what stops it; the marker itself has to refuse.
    level.page->HideCG();
    marker->OnOverlapEnter(PlayerCollider());
    EXPECT_FALSE(level.page->IsShowingCG()) << "once per marker";
}

// ---- the town ----

TEST_F(HomeObjectsTest, TheInteriorHoldsThePlayerOnItsFloorBetweenItsWallsAndByItsDoor) {
    // The interior's shell in the level, high above the level's floor.
    engine::Image* image = UIUtils::CreatImage();
    twofold::MathUtil::SetInParent(level.page->GetParentTransform(-58),
                                   image->GetGameObject()->GetTransform(), -58, false);
    UIUtils::SetNativeSize(image);
    const Vector2 inside = twofold::MathUtil::GetScreenPosByGirdPos(8, 7).XY();
    UIUtils::SetPosition(image->GetGameObject()->GetRectTransform(), inside);
    Actor* shell = image->GetGameObject()->AddComponent<Actor>();
    // The test places no floor, wall or door of its own; what holds the player and raises the door
    // bubble below comes with this one ability.
    shell->AddAbility(AbilityType::HOMEINSIDE);

    UIUtils::SetPosition(level.player->GetRectTransform(), inside);
    // The player was grounded on the level's floor before being moved, so one frame runs before
    // the wait to let that old state go.
    t.RunFrames(1);
    ASSERT_TRUE(t.RunFramesUntilAtMost([&] { return level.player->IsGrounded(); }, 300));
    const auto pos = [&] { return UIUtils::GetPosition(level.player->GetRectTransform()); };
    // The floor's top is 228 px below the shell's centre.
    EXPECT_GT(pos().y, inside.y - 228.0f);
    EXPECT_LT(pos().y, inside.y - 228.0f + 108.0f) << "standing on the floor";

    bool isByDoor = false;
    // Right comes first, so the walk left starts at the right wall and crosses the whole interior,
    // door included. Multiplying by side lets one pair of bounds serve both walls: at 300 px left
    // of the centre, -1 * -300 gives 300, which lies between 200 and 346.
    for (const auto& [key, side] :
         {std::pair{GameData::KeyCode_Right, 1.0f}, std::pair{GameData::KeyCode_Left, -1.0f}}) {
        engine::Input::InjectKey(key, true);
        for (int i = 0; i < 150; ++i) {
            t.RunFrames(1);
            // Sampled on every frame and remembered, because the door is registered only while the
            // player passes it and is gone again at the wall.
            if (Bubble() == "door_event_pad" && action->IsCanDoAction()) isByDoor = true;
        }
        engine::Input::InjectKey(key, false);
        t.RunFrames(5);
        // The walls' inner faces are 346 px from the centre.
        EXPECT_LT(side * (pos().x - inside.x), 346.0f) << "held by the wall";
        EXPECT_GT(side * (pos().x - inside.x), 200.0f) << "walked up to it";
        EXPECT_LT(std::abs(pos().y - (inside.y - 228.0f)), 108.0f) << "still on the floor";
    }
    EXPECT_TRUE(isByDoor) << "walking left passes the door";
    EXPECT_FALSE(action->IsCanDoAction()) << "and leaves it at the wall";
}

TEST_F(HomeObjectsTest, ThePlayerStandsOnTopOfTheFlowerBed) {
    twofold::SpriteData record = test::Cell("flower_bed", 12, 3, -58);
    // The bed is built from a level record, as map content is, so this also checks that the sprite
    // name brings the TOWNBULIDING ability with it.
    Actor* bed = level.page->GetLevelView().ShowImageBySpriteData(record, 0);
    ASSERT_NE(bed, nullptr);
    ASSERT_TRUE(bed->IsExistAbility(AbilityType::TOWNBULIDING));
    const Vector2 bedPos = UIUtils::GetPosition(bed->GetRectTransform());
    UIUtils::SetPosition(level.player->GetRectTransform(),
                         twofold::MathUtil::GetScreenPosByGirdPos(12, 9).XY());
    t.RunFrames(1);
    ASSERT_TRUE(t.RunFramesUntilAtMost([&] { return level.player->IsGrounded(); }, 300));
    // Extra frames after the landing, so that a player who touches the block briefly and then
    // sinks through it fails the height check.
    t.RunFrames(10);
    const Vector2 playerPos = UIUtils::GetPosition(level.player->GetRectTransform());
    // The top block spans 216..324 px above the bed's centre.
    EXPECT_GT(playerPos.y, bedPos.y + 324.0f) << "on the top block, not fallen through";
    EXPECT_LT(playerPos.y, bedPos.y + 324.0f + 108.0f);
    EXPECT_NEAR(playerPos.x, bedPos.x, 1.0f);
}

TEST_F(HomeObjectsTest, TheCookHopsEveryThreeSecondsAndLivesInTheOutsideWorld) {
    auto* cook = Place<twofold::TownCook>(AbilityType::TOWNCOOK);
    ASSERT_NE(cook, nullptr);
    auto* gravity = cook->GetActor()->GetAbility<twofold::Gravity>(AbilityType::GRAVITY);
    ASSERT_NE(gravity, nullptr);
    // The take-off speed is computed from the engine's gravity and fixed step, so the thresholds
    // below follow if either changes.
    const float jump = twofold::MathUtil::GetDirJumpMax(engine::Physics2D::Get().GetGravity().y,
                                                        twofold::TimeHelper::GetFixedDeltaTime())
                           .y;
    std::vector<int> takeOffs;
    float before = gravity->GetVelocityY();
    for (int frame = 1; frame <= 500; ++frame) {  // 10 s
        t.RunFrames(1);
        const float now = gravity->GetVelocityY();
        // A take-off is a jump in speed within one frame, from under half to over nine tenths of
        // the full value. For a full value of 100, going from 0 to 95 counts, while the next frame
        // starts at 95 and does not, so each hop is recorded once.
        if (now > 0.9f * jump && before < 0.5f * jump) takeOffs.push_back(frame);
        before = now;
    }
    ASSERT_EQ(takeOffs.size(), 3u);
    // 500 frames for 10 s make 3 s equal 150 frames, and each hop comes one frame past that. The
    // extra frame adds up: 151, 302, 453, each give or take one. A fourth would fall at 604,
    // beyond the loop, hence exactly three.
    for (size_t i = 0; i < takeOffs.size(); ++i)
        EXPECT_NEAR(takeOffs[i], 151 * (i + 1), 1) << "take-off " << i << ", past each 3 s";

    test::SetWorld(true, {cook->GetActor()});
    EXPECT_FALSE(cook->GetActor()->IsShowingGameObject());
}

TEST_F(HomeObjectsTest, TheGodsShineCannotRestartWhileItRuns) {
    auto* god = Place<twofold::TownGod>(AbilityType::TOWNGOD);
    auto* animation =
        god->GetActor()->GetAbility<twofold::FrameAnimation>(AbilityType::FRAMEANIMATION);
    god->PlayAnimation(false);
    ASSERT_TRUE(god->IsAnimating());
    // Fetched after the first play, so the checks below read the ability that is running the
    // shine.
    animation = god->GetActor()->GetAbility<twofold::FrameAnimation>(AbilityType::FRAMEANIMATION);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->GetCurSpriteName(), "god_shine_");
    t.RunFrames(4);
    // No frame runs between this reading and the comparison, so the index can differ only if one
    // of the two play calls changed it. Both argument values are tried.
    const int index = animation->GetCurSpriteIndex();
    god->PlayAnimation(true);
    god->PlayAnimation(false);
    EXPECT_EQ(animation->GetCurSpriteName(), "god_shine_") << "the running shine stays";
    EXPECT_EQ(animation->GetCurSpriteIndex(), index) << "and is not restarted";

    ASSERT_TRUE(t.RunFramesUntilAtMost([&] { return !god->IsAnimating(); }, 300));
    EXPECT_TRUE(god->GetActor()->IsShowingGameObject()) << "the one-shot shine is left showing";
    // Accepted now because the shine has run out. Stopping it then puts back the first shine
    // frame, not a frame of the wake sequence that was playing.
    god->PlayWakeAnimation();
    EXPECT_EQ(animation->GetCurSpriteName(), "god_");
    god->StopAnimation();
    EXPECT_FALSE(god->IsAnimating());
    EXPECT_EQ(god->GetActor()->GetImage()->GetSprite()->name, "god_shine_01");
}

}  // namespace
