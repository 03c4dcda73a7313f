/*
 * Plays birds and the eagle in a small floor level and checks when they change state, where they
 * fly and which sounds and hints they set off. Open() brings the level to a known start, with the
 * player idle and the tutorials marked as finished; the tests then place birds, force the player's
 * state and run frames until something happens. Tutorial progress and the controllers are shared
 * beyond a single object, so the tests set the flags they depend on. Some calls go straight to an
 * animal's own update, to see its reaction without a whole frame passing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/MapDataUtils.h"
#include "game/core/ActionController.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Bird.h"
#include "game/objects/Eagle.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "game/player/PlayerStateRun.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using engine::Vector2;
using twofold::AbilityType;
using twofold::Actor;
using twofold::Bird;
using twofold::BirdState;
using twofold::Eagle;
using twofold::GameData;
using twofold::UIUtils;

namespace {

constexpr float CELL = twofold::MathUtil::GIRD_LENGTH;

// A floor level in play with its player standing idle; birds and eagles placed by hand.
class AnimalsTest : public ::testing::Test {
  protected:
    // Writes the eagle's animation frames as well as its sounds. The sounds last 5 s, so one that
    // has started is still playing when a test asks about it a few calls later.
    void WriteSounds() {
        for (const char* name : {"eg_01", "eg_02", "eg_03"})
            t.WriteSpritePng("Scene", name, 4, 4, {200, 200, 200, 255});
        for (const char* name : {"eagle_hide", "eagle_show", "eagle_home_tutorial", "eagle_enter"})
            t.WriteAsset("Audio/Sound/" + std::string(name) + ".wav",
                         twofold::test::TestEngine::Wav(5.0));
    }
    void Open() {
        WriteSounds();
        // Injected input is held outside the level, so it is released first; a key still held
        // would move the player and keep it from standing idle.
        engine::Input::InjectReleaseAll();
        twofold::test::OpenGroundLevel(t, twofold::test::FloorAnd());
        level.controller = twofold::GameController::GetInstance();
        ASSERT_NE(level.controller, nullptr);
        level.player = level.controller->GetPlayer();
        level.page = twofold::GameController::GetUIPageScene();
        level.tutorial = twofold::TutorialController::GetInstance();
        ASSERT_NE(level.player, nullptr);
        // Birds do not fly to the player's head until the tutorials are finished, so the head
        // tests need this flag.
        GameData::isFinishAllTutorial = true;
        // The player lands at the start of the level, and it takes a number of frames until it
        // stands idle. The limit turns a player who never settles into a failure instead of an
        // endless loop.
        for (int i = 0; i < 200 && !IsIdle(); ++i)
            t.RunFrames(1);
        ASSERT_TRUE(IsIdle());
        // Taken once, here. AddBird() measures from this spot, even if the player has moved since.
        playerPos = PosOf(level.player);
    }
    bool IsIdle() { return level.player->IsInState(twofold::PlayerStateIdle::GetInstance()); }
    Vector2 PosOf(Actor* actor) { return UIUtils::GetPosition(actor->GetRectTransform()); }
    // A bird `cols` and `rows` cells from the player.
    Bird* AddBird(int cols, int rows) {
        // For example, AddBird(5, 2) places the bird five cells to the right and two above;
        // negative columns lie to the left. The record holds whole numbers, so a fraction is cut
        // off.
        const Vector2 pos = playerPos + Vector2{cols * CELL, rows * CELL};
        twofold::SpriteData record = twofold::test::Placed(
            "bird_stand_a_01", static_cast<int64_t>(pos.x), static_cast<int64_t>(pos.y), -16);
        Actor* actor = level.page->GetLevelView().ShowImageBySpriteData(record, 0);
        return actor->GetAbility<Bird>(AbilityType::BIRD);
    }
    void Run() {
        // Sets the state directly, which counts as a move for the animals without injecting keys
        // or waiting for the input to be read.
        level.player->GetStateMachine()->ChangeState(twofold::PlayerStateRun::GetInstance());
    }
    // Frames until `done`, at most n.
    bool RunUntil(const std::function<bool()>& done, int n) {
        // The condition is tested before each frame, so no frame runs once it holds. It is asked
        // again after the loop to count a change in the last frame.
        for (int i = 0; i < n && !done(); ++i)
            t.RunFrames(1);
        return done();
    }

    twofold::test::TestEngine t;
    twofold::test::LevelFlow level;
    Vector2 playerPos;
};

TEST_F(AnimalsTest, OnlyTheNearerBirdFliesToAnIdlePlayersHeadAndTheOtherStays) {
    Open();
    Bird* far = AddBird(-7, 3);
    Bird* near = AddBird(4, 2);
    // With frames of 0.02 s, 400 of them are 8 s, well beyond the 3 s that the player has to stand
    // idle first.
    ASSERT_TRUE(RunUntil([&] { return !near->IsInState(BirdState::Idle); }, 400));
    EXPECT_TRUE(near->IsInState(BirdState::FlyToHead));
    EXPECT_GE(level.player->GetTimeInCurState(), 3.0f);
    // In cells, the far bird is about 7.6 away (7 across, 3 up) and the near one about 4.5 (4
    // across, 2 up), so only the latter may leave.
    EXPECT_TRUE(far->IsInState(BirdState::Idle)) << "the other bird is nearer";
    EXPECT_EQ(near->GetHeadPos(), (PosOf(level.player) + Vector2{0.0f, 82.0f}));
    ASSERT_TRUE(RunUntil([&] { return near->IsInState(BirdState::IdleHead); }, 400));
    EXPECT_EQ(PosOf(near->GetActor()), near->GetHeadPos()) << "put exactly on the head";
    t.RunFrames(60);
    EXPECT_TRUE(near->IsInState(BirdState::IdleHead));
    EXPECT_TRUE(far->IsInState(BirdState::Idle)) << "one bird on the head at a time";
}

TEST_F(AnimalsTest, APlayerWhoMovesTurnsTheFlyingBirdBackInTheSameFrame) {
    Open();
    Bird* bird = AddBird(5, 2);
    ASSERT_TRUE(RunUntil([&] { return bird->IsInState(BirdState::FlyToHead); }, 400));
    // These frames take the bird off its perch towards the player on its left, so the way back has
    // a clear direction to the right.
    t.RunFrames(5);
    Run();
    // Called directly, so the bird must react in this very update and not a frame later.
    bird->UpdateState();
    EXPECT_TRUE(bird->IsInState(BirdState::FlyToOrign));
    EXPECT_GT(bird->GetFlyDir().x, 0.0f) << "heading back to its perch";
}

TEST_F(AnimalsTest, AScaredBirdFliesTenSecondsThenReturnsAndIsScaredAgainIfThePlayerStays) {
    Open();
    GameData::isFinishAllTutorial = false;  // no flight to the head meanwhile
    Bird* bird = AddBird(1, 0);
    // Read before the first frame, while the bird still sits there, to compare with the place it
    // returns to.
    const Vector2 perch = bird->GetOriginPos();
    t.RunFrames(1);
    ASSERT_TRUE(bird->IsInState(BirdState::FlyScared));
    EXPECT_GT(bird->GetFlyDir().x, 0.0f) << "away from the player";
    EXPECT_NEAR(bird->GetFlyDir().x, bird->GetFlyDir().y, 1e-5f) << "at 45 degrees, upwards";
    // With the first frame this makes 496 frames, or 9.92 s, just short of the 10 s of flight. The
    // ten frames after it bring the total to 10.12 s, so the two checks enclose the limit.
    t.RunFrames(495);  // 9.9 s
    EXPECT_TRUE(bird->IsInState(BirdState::FlyScared));
    t.RunFrames(10);
    EXPECT_TRUE(bird->IsInState(BirdState::FlyToOrign));
    ASSERT_TRUE(RunUntil([&] { return !bird->IsInState(BirdState::FlyToOrign); }, 1000));
    EXPECT_TRUE(bird->IsInState(BirdState::Idle));
    EXPECT_EQ(PosOf(bird->GetActor()), perch) << "put exactly on its perch";
    t.RunFrames(1);
    EXPECT_TRUE(bird->IsInState(BirdState::FlyScared)) << "the player is still next to it";
}

TEST_F(AnimalsTest, BirdsStayPutWhileInputIsIgnoredOrTutorialsRun) {
    Open();
    Bird* bird = AddBird(5, 2);
    GameData::isFinishAllTutorial = false;
    // 200 frames are 4 s, longer than the 3 s of idling that would send a bird off, so it is the
    // tutorial flag that holds it back.
    t.RunFrames(200);
    EXPECT_FALSE(bird->IsFlyToHead());
    GameData::isFinishAllTutorial = true;
    twofold::InputController::GetInstance()->SetIsIngoreAllInput(true);
    EXPECT_FALSE(bird->IsFlyToHead());
    twofold::InputController::GetInstance()->SetIsIngoreAllInput(false);
    // No frame runs between these questions, so the flag is the only thing that changed. The yes
    // at the end shows that the earlier refusals had no other cause.
    EXPECT_TRUE(bird->IsFlyToHead());
}

// ---- eagle ----

Eagle* LevelEagle() {
    // Returns the first live eagle, or null if there is none. An entry may belong to an actor that
    // is gone, so it is checked before it is used.
    for (const auto& entry :
         twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::EAGLE))
        if (twofold::ActorManager::IsLive(entry))
            return entry->GetAbility<Eagle>(AbilityType::EAGLE);
    return nullptr;
}

bool IsPlaying(twofold::SoundType sound) {
    return twofold::AudioController::GetInstance()->IsPlaying(sound);
}

TEST_F(AnimalsTest, TheEagleGreetsFliesOffAtTheFirstMoveAndComesBackOnlyInside) {
    Open();
    Eagle* eagle = LevelEagle();
    ASSERT_NE(eagle, nullptr);
    Actor* actor = eagle->GetActor();
    // The player's landing at the start was a move: greet afresh for this test.
    eagle->SetIsDisappeared(false);
    actor->ShowGameObject();
    EXPECT_TRUE(actor->IsExistAbility(AbilityType::SUCCESSPOINT));
    auto* box = actor->GetGameObject()->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetSize(), (Vector2{162.0f, 108.0f}));
    EXPECT_TRUE(box->IsTrigger());

    eagle->Tick();
    EXPECT_TRUE(actor->IsShowingGameObject()) << "greets an idle player";
    EXPECT_FALSE(eagle->GetIsDisappeared());
    // The eagle stays for an idle player; the forced run is the move that makes its next tick
    // start the flight and the sound.
    Run();
    eagle->Tick();
    EXPECT_TRUE(eagle->GetIsDisappeared());
    EXPECT_TRUE(IsPlaying(twofold::SoundType::eagle_hide));
    // 120 frames are 2.4 s, which leaves the flight time to reach its last frame, where the actor
    // is hidden.
    t.RunFrames(120);
    EXPECT_FALSE(actor->IsShowingGameObject()) << "hidden at its last frame";

    // Without picture pieces it never comes back; the last piece taken far away in the
    // outside world calls it from afar.
    EXPECT_FALSE(eagle->GetIsCanAppear());
    twofold::SpriteData pieceRecord = twofold::test::Cell("chip_b_01", 3, 3, -40);
    // The piece is shown and then hidden, which makes it count as taken. That meets the condition
    // for the eagle's return, which did not hold while the level had no pieces.
    level.page->GetLevelView().ShowImageBySpriteData(pieceRecord, 0)->HideGameObject();
    eagle->Appear();
    EXPECT_TRUE(eagle->GetIsCanAppear());
    // Outside, Appear() only allows the return and plays the distant call; the actor stays hidden
    // until the world changes.
    EXPECT_FALSE(actor->IsShowingGameObject());
    EXPECT_TRUE(IsPlaying(twofold::SoundType::eagle_home_tutorial));
    EXPECT_FALSE(IsPlaying(twofold::SoundType::eagle_show));

    // Into the inside world: the arrival frames, backwards, and both sounds.
    twofold::GameDataController::GetInstance()->SetIsInside(true);
    // The controller is told first, so that the eagle already finds the player inside when it
    // handles the change.
    eagle->OnChangeToInsideWorld();
    EXPECT_TRUE(actor->IsShowingGameObject());
    auto* animation = actor->GetAbility<twofold::FrameAnimation>(AbilityType::FRAMEANIMATION);
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->GetIsReverse());
    EXPECT_EQ(animation->GetCurSpriteName(), "eg_");
    EXPECT_TRUE(IsPlaying(twofold::SoundType::eagle_show));

    // A restart hides it for good: no new greeting.
    eagle->OnGameStateEnterRestart();
    EXPECT_FALSE(actor->IsShowingGameObject());
    EXPECT_TRUE(eagle->GetIsDisappeared());
    EXPECT_FALSE(eagle->GetIsCanAppear());
    // Makes the player idle again, the state in which the eagle would greet. It still stays
    // hidden, because the restart marked it as gone and took back its leave to appear.
    level.player->GetStateMachine()->ChangeState(twofold::PlayerStateIdle::GetInstance());
    eagle->OnChangeToInsideWorld();
    EXPECT_FALSE(actor->IsShowingGameObject());
}

TEST_F(AnimalsTest, TheHomeEagleIsAnActionTargetWithTheSecondJumpDialogAndHand) {
    // This test does not go through Open(), so it has to write the files itself before the home
    // level is opened.
    WriteSounds();
    level = twofold::test::OpenLevelFlow(t, twofold::MapDataUtils::GetHomeMapID(), 1);
    // The eagle is asked for explicitly here. Unlike the one in a normal level it is no success
    // point, and the player's running does not drive it off.
    twofold::ActorManager::GetInstance()->CreatEagle();
    Eagle* eagle = LevelEagle();
    ASSERT_NE(eagle, nullptr);
    EXPECT_FALSE(eagle->GetActor()->IsExistAbility(AbilityType::SUCCESSPOINT));
    Run();
    eagle->Tick();
    EXPECT_FALSE(eagle->GetIsDisappeared()) << "the home eagle stays";

    // The tutorial has to be under way before the overlap, since entering the eagle's box is what
    // brings up its dialog and hand.
    level.tutorial->TryTutorial(twofold::TutorialType::Home_SecondJump);
    ASSERT_TRUE(level.tutorial->IsInTutorialType(twofold::TutorialType::Home_SecondJump));
    auto* body = level.player->myGameObject->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(body, nullptr);
    // Hands over the player's own collider directly, so the test needs neither to walk the player
    // there nor to wait for the physics.
    eagle->OnOverlapEnter(body);
    auto* action = twofold::ActionController::GetInstance();
    EXPECT_EQ(action->GetActionType(), twofold::ActionType::EAGLE);
    EXPECT_EQ(level.page->GetEventBGSprite(), "musi_event_pad");
    EXPECT_TRUE(level.tutorial->GetIsShowDialogAfterEnterEalge());
    EXPECT_TRUE(level.page->GetHandClickPos().has_value());
    EXPECT_TRUE(IsPlaying(twofold::SoundType::eagle_enter));

    eagle->DoAction();
    EXPECT_FALSE(level.page->GetHandClickPos().has_value());
    // The player was still running from the forced state above, so being idle now is the work of
    // DoAction().
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateIdle::GetInstance()));

    eagle->OnOverlapExit(body);
    // Leaving takes back what entering set: the action target goes and the event background is
    // empty again.
    EXPECT_FALSE(action->IsCanDoAction());
    EXPECT_TRUE(level.page->GetEventBGSprite().empty());
}

}  // namespace
