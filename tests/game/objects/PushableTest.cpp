// Pushing a box on a floor of the game scene: the wait, one cell, a chain of cells, letting go,
// what blocks a box, a push over an edge and the snapshot a push takes; and the tutorial steps,
// arrows and locks that the cell a box reaches moves on.
#include "game/objects/Pushable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/MapData.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/objects/Collision.h"
#include "game/objects/Gravity.h"
#include "game/objects/LightLine.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "game/player/PlayerStatePush.h"
#include "game/player/PlayerStateRun.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using twofold::AbilityType;
using twofold::Actor;
using twofold::GameData;
using twofold::MathUtil;
using twofold::Pushable;
using twofold::SpriteData;
using twofold::test::Cell;

namespace {

// An editor template id: a map the catalogue knows and gives no rules of its own.
constexpr int MAP_ID = 99;
// Positions on screen are in px, while bodies count 100 px as one unit. That is why the ground
// probes below step down by CELL / 100, which is 1.08 units for a cell of 108 px.
constexpr float CELL = MathUtil::GIRD_LENGTH;

float CentreX(int col) {
    return MathUtil::GetScreenPosByGirdPos(col, 0).x;
}

engine::Vector2 CellCentre(int col, int row) {
    return MathUtil::GetScreenPosByGirdPos(col, row).XY();
}

// The game scene on the given ground cells with boxes; the player stands idle on the ground at
// column 3 and the first box is the one watched.
struct BoxLevel {
    // Every record becomes one cell of the map: ground first, then the boxes in the order given,
    // then the extras. Tests pick boxes by their place in the manager's list, the first being the
    // watched one, so the order of `boxes` matters.
    BoxLevel(const std::vector<twofold::test::GridCell>& boxes,
             const std::vector<twofold::test::GridCell>& ground, bool isFinishAllTutorial = false,
             const std::vector<SpriteData>& others = {}) {
        // Injected keys are static state that outlives a level. They are let go here and again in
        // the destructor, so a test that stops early at a failed ASSERT with a key down does not
        // steer the next one.
        engine::Input::InjectReleaseAll();
        // This flag is static too, so each level sets it, also to false; otherwise the snapshot
        // test, which passes true, would change the tests that run after it.
        GameData::isFinishAllTutorial = isFinishAllTutorial;
        t.WriteSound("box_down", 0.05);
        twofold::MapData map;
        map.mapID = MAP_ID;
        map.memoryCount = 1;
        std::vector<SpriteData> records;
        for (const auto& c : ground)
            records.push_back(Cell("m", c.col, c.row, -56));
        for (const auto& c : boxes)
            records.push_back(Cell("box_a", c.col, c.row, -57));
        records.insert(records.end(), others.begin(), others.end());
        map.spriteDatas = std::move(records);
        twofold::test::OpenGameScene(t, map, 3);
        t.DisableDrawing();
        twofold::GameController* controller = twofold::GameController::GetInstance();
        // A scene that failed to open leaves null pointers here instead of crashing, and IsReady
        // then reports it.
        player = controller ? controller->GetPlayer() : nullptr;
        const auto& boxActors =
            twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::PUSHABLE);
        box = boxActors.empty() ? nullptr : boxActors.front().Get();
        pushable = box ? box->GetAbility<Pushable>(AbilityType::PUSHABLE) : nullptr;
        // The player may need some frames to come to rest after the scene opens. The cap of 200
        // frames ends the wait if that never happens, and IsReady is then false.
        for (int i = 0; i < 200 && player && !IsIdle(); ++i)
            t.RunFrames(1);
    }
    ~BoxLevel() { engine::Input::InjectReleaseAll(); }

    // Each test asserts this before it touches the pointers. The order counts: IsIdle dereferences
    // the player, so the null checks have to come first.
    bool IsReady() const { return player && pushable && IsIdle(); }
    // The player put down at column `col` of its row, standing idle there.
    bool PlaceAt(int col) {
        const engine::Vector2 pos = twofold::UIUtils::GetPosition(player->GetRectTransform());
        twofold::UIUtils::SetPosition(player->GetRectTransform(), {CentreX(col), pos.y});
        // One frame runs before the wait, so that the idle state is not simply the one left over
        // from the old place.
        t.RunFrames(1);
        return RunUntil([&] { return IsIdle(); });
    }
    bool IsIdle() const {
        // The idle state alone is not enough: the player must also have ground under the feet, so
        // a wait on this does not end in the air.
        return player->IsInState(twofold::PlayerStateIdle::GetInstance()) && player->IsGrounded();
    }
    bool IsPushing() const { return player->IsInState(twofold::PlayerStatePush::GetInstance()); }
    static void Hold(int key) {
        // Letting go of everything first means one key at most is down, so a change of direction
        // never holds left and right together.
        engine::Input::InjectReleaseAll();
        engine::Input::InjectKey(key, true);
    }
    static void HoldRight() { Hold(GameData::KeyCode_Right); }
    static void HoldLeft() { Hold(GameData::KeyCode_Left); }
    static void Release() { engine::Input::InjectReleaseAll(); }
    engine::Vector2 BoxPos() const {
        return twofold::UIUtils::GetPosition(box->GetRectTransform());
    }
    float BoxWidth() const {
        // The width is read from the collision ability each time because it changes: a box in free
        // fall is narrower than one at rest.
        return box->GetAbility<twofold::Collision>(AbilityType::COLLISION)->colliderSizeX;
    }
    // Frames until `done` holds, at most n; whether it did.
    template <class Done>
    bool RunUntil(Done done, int n = 300) {
        // The default limit of 300 frames is 6 s at 0.02 s a frame, enough for a walk of several
        // cells plus the wait before a push.
        return t.RunFramesUntilAtMost(done, n);
    }
    // Holds right into a push until the box has slid `px` into it, then lets go.
    bool PushAndLetGoAfter(float px) {
        // The start is read before the key goes down, and the slide is measured from it to the
        // right. With 20 px of a 108 px cell the key comes up while the box is well between two
        // cells. The key is released even when the box never moved; the caller sees that in the
        // result.
        const float start = BoxPos().x;
        HoldRight();
        const bool moved = RunUntil([&] { return BoxPos().x > start + px; });
        Release();
        return moved;
    }

    twofold::test::TestEngine t;
    // These three point into the scene and own nothing. They may be null until IsReady has been
    // checked, and `box` and `pushable` dangle once a test destroys the box.
    twofold::Player* player = nullptr;
    Actor* box = nullptr;
    Pushable* pushable = nullptr;
};

TEST(Pushable, PressingShorterThanTheWaitMovesNothingAndLettingGoEndsThePush) {
    BoxLevel level({{5, 1}}, twofold::test::FloorAnd());
    ASSERT_TRUE(level.IsReady());
    level.HoldRight();
    ASSERT_TRUE(level.RunUntil([&] { return level.IsPushing(); }))
        << "the player shows the push from the first frame of pressing";
    // The count caps the loop at 100 frames in case the push timer stands still. It also proves,
    // by the check for more than 3 after the loop, that the expectations inside it ran several
    // times.
    int framesPressed = 0;
    // Short of the wait by a margin: the run guard moves the timer on too.
    while (level.pushable->timePushing + 0.1f < Pushable::TotalPushingTime && framesPressed < 100) {
        level.t.RunFrames(1);
        ++framesPressed;
        EXPECT_FLOAT_EQ(level.BoxPos().x, CentreX(5));
        EXPECT_TRUE(level.pushable->IsFreezeingX());
        EXPECT_TRUE(level.IsPushing());
    }
    EXPECT_GT(framesPressed, 3);

    level.Release();
    // A single frame after the release has to end the push and set the timer back to zero, so a
    // later press starts the whole wait again instead of using up what was left of this one.
    level.t.RunFrames(1);
    EXPECT_FALSE(level.IsPushing());
    EXPECT_FALSE(level.pushable->isEnterPushing);
    EXPECT_FLOAT_EQ(level.pushable->timePushing, 0.0f);
    EXPECT_FLOAT_EQ(level.BoxPos().x, CentreX(5));
    EXPECT_TRUE(level.pushable->IsFreezeingX());
}

TEST(Pushable, OnlyInTheDoorTutorialDoesAPushThatMovesTheBoxReachTheTutorial) {
    for (const bool isDoorTutorial : {false, true}) {
        SCOPED_TRACE(isDoorTutorial ? "door tutorial" : "no tutorial");
        // Controllers and static flags outlive a level, so each pass of the loop clears them
        // before it builds its scene. Without this the second pass would start from what the first
        // one left.
        twofold::test::ResetGameProcessState();
        BoxLevel level({{5, 1}}, twofold::test::FloorAnd());
        ASSERT_TRUE(level.IsReady());
        // The controller exists in both passes and only the started tutorial differs, so a false
        // result in the first pass comes from the tutorial type and not from a missing controller.
        auto* tutorial = engine::GameObject::Create("TutorialController")
                             ->AddComponent<twofold::TutorialController>();
        if (isDoorTutorial) tutorial->TryTutorial(twofold::TutorialType::EnterTheDoor);
        // The step's tips answered: they hold all input while they show.
        if (twofold::UIPageScene* page = twofold::GameController::GetUIPageScene())
            page->HideTip(true);
        ASSERT_TRUE(level.PushAndLetGoAfter(20.0f));
        EXPECT_EQ(tutorial->GetIsAfterPushingBox(), isDoorTutorial);
    }
}

TEST(Pushable, LetGoWhileSlidingTheBoxFinishesIntoTheNextCellAndStops) {
    BoxLevel level({{5, 1}}, twofold::test::FloorAnd());
    ASSERT_TRUE(level.IsReady());
    ASSERT_TRUE(level.PushAndLetGoAfter(20.0f));
    // The key is already up with 20 px done, so the box has to cover the remaining 88 px without
    // it. The push counts as ended only after that.
    ASSERT_TRUE(level.RunUntil([&] { return !level.pushable->isEnterPushing; }));
    // The extra frames would show a box that slides on past the cell or a push that starts again
    // by itself.
    level.t.RunFrames(30);
    EXPECT_FLOAT_EQ(level.BoxPos().x, CentreX(6)) << "snapped onto the next cell";
    EXPECT_NEAR(level.BoxPos().y, MathUtil::GetScreenPosByGirdPos(6, 1).y, 0.5f);
    EXPECT_TRUE(level.pushable->IsFreezeingX());
    EXPECT_FLOAT_EQ(level.BoxWidth(), Pushable::collisionNormal);
    EXPECT_FALSE(level.IsPushing());
}

TEST(Pushable, HeldKeyPushesCellAfterCellWithoutANewWait) {
    BoxLevel level({{5, 1}}, twofold::test::FloorAnd());
    ASSERT_TRUE(level.IsReady());
    level.HoldRight();
    // The box is held in x during the wait, so the moment it is no longer frozen marks the end of
    // the one wait this test allows.
    ASSERT_TRUE(level.RunUntil([&] { return !level.pushable->IsFreezeingX(); }));
    // Frames between reaching the centres of the next three cells.
    std::vector<int> reachedAt;
    // The target moves on with the size of the list: first the centre of column 6, then 7, then 8.
    // The loop stops at the third entry or after 200 frames, whichever comes first.
    for (int frame = 0; frame < 200 && reachedAt.size() < 3; ++frame) {
        level.t.RunFrames(1);
        EXPECT_TRUE(level.IsPushing());
        if (level.BoxPos().x >= CentreX(6 + static_cast<int>(reachedAt.size())))
            reachedAt.push_back(frame);
    }
    ASSERT_EQ(reachedAt.size(), 3u);
    // Jumping is refused while a box is pushed; the press is used up all the same.
    const float y = twofold::UIUtils::GetPosition(level.player->GetRectTransform()).y;
    // The call is made directly, in the middle of a push. The push state must survive it, and the
    // height read just before must still hold a frame later.
    level.player->OnTouchJump();
    EXPECT_TRUE(level.IsPushing());
    EXPECT_TRUE(level.player->GetIsJumped());
    level.t.RunFrames(1);
    EXPECT_NEAR(twofold::UIUtils::GetPosition(level.player->GetRectTransform()).y, y, 0.01f);
    // 108 px at the player's 300 px/s is 0.36 s; a new wait would add half a second.
    const int cellFrames = static_cast<int>(std::ceil(CELL / MathUtil::SPEED_MOVE / 0.02f));
    // One cell takes about 18 frames, so the limit is about 21. A new wait of half a second would
    // add 25 frames and give about 43, far over the limit, so the margin of 3 cannot hide one.
    EXPECT_LE(reachedAt[1] - reachedAt[0], cellFrames + 3);
    EXPECT_LE(reachedAt[2] - reachedAt[1], cellFrames + 3);
    level.Release();
    ASSERT_TRUE(level.RunUntil([&] { return !level.pushable->isEnterPushing; }));
    // The third entry was the centre of column 8, and the key stayed down for a further frame. The
    // next slide has therefore begun when the key comes up, and it runs to its end in column 9.
    EXPECT_FLOAT_EQ(level.BoxPos().x, CentreX(9));
}

TEST(Pushable, BlockedBoxesAreNeverPushed) {
    using twofold::test::FloorAnd;
    // The first box of each row is the watched one; a second box is the obstacle. The ground lists
    // add a wall to the floor where one is needed, and the player starts on the side from which
    // the push would come.
    const struct Case {
        const char* name;
        std::vector<twofold::test::GridCell> boxes;
        std::vector<twofold::test::GridCell> ground;
        int playerCol;
        bool isRight;  // the push's direction
    } cases[] = {
        {"a wall beyond it", {{5, 1}}, FloorAnd({{6, 1}}), 3, true},
        {"a wall behind it", {{2, 1}}, FloorAnd({{1, 1}}), 3, false},
        {"a box beyond it", {{5, 1}, {6, 1}}, FloorAnd(), 3, true},
        {"a box on top", {{5, 1}, {5, 2}}, FloorAnd(), 3, true},
        {"column 0", {{0, 1}}, FloorAnd(), 2, false},
        {"the rightmost column by the border", {{17, 1}}, FloorAnd(), 15, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        twofold::test::ResetGameProcessState();
        // Every case needs its own boxes and walls, so the whole scene is built again after the
        // reset.
        BoxLevel level(c.boxes, c.ground);
        ASSERT_TRUE(level.IsReady());
        ASSERT_TRUE(level.PlaceAt(c.playerCol));
        // The start is read after the player has been moved, so the comparison covers just the
        // frames in which the key is down.
        const engine::Vector2 start = level.BoxPos();
        c.isRight ? level.HoldRight() : level.HoldLeft();
        bool everPushing = false;
        // 100 frames are 2 s. Two cells at 300 px/s take 0.72 s and the wait takes half a second,
        // so a box that could give way would have done so well before the end.
        for (int frame = 0; frame < 100; ++frame) {
            // The push state is gathered over all frames, since a short push that begins and ends
            // within the run would not show in a check made after the loop.
            level.t.RunFrames(1);
            everPushing = everPushing || level.IsPushing();
        }
        EXPECT_FALSE(everPushing);
        EXPECT_FLOAT_EQ(level.BoxPos().x, start.x);
        EXPECT_TRUE(level.pushable->IsFreezeingX());
    }
}

TEST(Pushable, AMemoryPointOnTopDoesNotHoldTheBox) {
    BoxLevel level({{5, 1}}, twofold::test::FloorAnd());
    ASSERT_TRUE(level.IsReady());
    // The point is built by hand in the cell right above the box, the same place where a second
    // box blocks the push in the table above. What differs is the kind of actor, and that alone
    // must let the box go.
    Actor* point = twofold::UIUtils::CreatImage()->GetGameObject()->AddComponent<Actor>();
    point->AddAbility(AbilityType::MEMORYPOINT);
    twofold::UIUtils::SetPosition(point->GetRectTransform(),
                                  MathUtil::GetScreenPosByGirdPos(5, 2).XY());
    EXPECT_FALSE(level.pushable->IsBePress());
    ASSERT_TRUE(level.PushAndLetGoAfter(20.0f));
    ASSERT_TRUE(level.RunUntil([&] { return !level.pushable->isEnterPushing; }));
    EXPECT_FLOAT_EQ(level.BoxPos().x, CentreX(6));
}

TEST(Pushable, PushedOverAnEdgeItStopsFallsNarrowAndLandsWithOneSound) {
    // A platform on row 1 for columns 0..6 over the floor; the box at its edge.
    std::vector<twofold::test::GridCell> ground = twofold::test::FloorAnd();
    // The platform puts the player and the box on row 2. Column 7 has no platform, so a box pushed
    // there has an empty cell below it and falls one row, to row 1 on the floor.
    for (int col = 0; col <= 6; ++col)
        ground.push_back({col, 1});
    BoxLevel level({{6, 2}}, ground);
    ASSERT_TRUE(level.IsReady());
    twofold::AudioController* audio = twofold::AudioController::GetInstance();
    level.HoldRight();
    int landings = 0;
    bool wasPlaying = false;
    // This starts at the normal width and takes just samples from the air after the push. If the
    // box never fell freely it would stay there and the comparison with the small width would
    // fail.
    float narrowest = Pushable::collisionNormal;
    bool endedInTheAir = false;
    for (int frame = 0; frame < 250; ++frame) {
        // The value from before the frame is kept so that the one frame in which the push ends can
        // be caught. In that frame the box must be off the ground already, and the key is let go
        // there so that the player does not keep walking right.
        const bool wasPushing = level.pushable->isEnterPushing;
        level.t.RunFrames(1);
        if (wasPushing && !level.pushable->isEnterPushing) {
            endedInTheAir = !level.pushable->IsGrounded();
            level.Release();
        }
        if (!level.pushable->isEnterPushing && !level.pushable->IsGrounded())
            narrowest = std::min(narrowest, level.BoxWidth());
        const bool isPlaying = audio->IsPlaying(twofold::SoundType::box_down);
        // A sound plays over several frames, so a landing is counted where playing turns from
        // false to true. A second start after a pause would make the count 2.
        if (isPlaying && !wasPlaying) ++landings;
        wasPlaying = isPlaying;
    }
    EXPECT_TRUE(endedInTheAir) << "the push ends at the cell past the edge";
    EXPECT_FLOAT_EQ(narrowest, Pushable::collisionSmallX);
    // The column is still 7 after the fall: the box drops straight down and keeps no sideways
    // speed from the push.
    EXPECT_FLOAT_EQ(level.BoxPos().x, CentreX(7));
    EXPECT_NEAR(level.BoxPos().y, MathUtil::GetScreenPosByGirdPos(7, 1).y, 0.5f)
        << "on the floor below";
    EXPECT_EQ(landings, 1);
}

TEST(Pushable, EachPushThatMovesTheBoxTakesOneSnapshotNamedAfterIt) {
    // The last argument marks all tutorials as finished, unlike in the other tests here. The depth
    // is then asserted to be 0, so the counts below are those of this test's pushes.
    BoxLevel level({{5, 1}}, twofold::test::FloorAnd(), true);
    ASSERT_TRUE(level.IsReady());
    twofold::GameDataController* data = twofold::GameDataController::GetInstance();
    ASSERT_EQ(data->GetSaveSceneDepth(), 0);

    ASSERT_TRUE(level.PushAndLetGoAfter(20.0f));
    ASSERT_TRUE(level.RunUntil([&] { return !level.pushable->isEnterPushing; }));
    EXPECT_EQ(data->GetSaveSceneDepth(), 1);
    const twofold::UIPageScene* page = twofold::GameController::GetUIPageScene();
    EXPECT_EQ(page->GetReadSceneImageName(), level.box->GetGameObject()->GetName());

    // A press let go before the box gives way takes none.
    level.HoldRight();
    // Waiting for the push state makes sure that the press has reached the box. Without it the key
    // might come up while the player is still walking, and the unchanged depth would prove
    // nothing.
    ASSERT_TRUE(level.RunUntil([&] { return level.IsPushing(); }));
    level.Release();
    level.t.RunFrames(5);
    EXPECT_EQ(data->GetSaveSceneDepth(), 1);

    // The box now stands in column 6 and goes on to 7. The depth grows from 1 to 2, so the second
    // push adds a snapshot and does not replace the first.
    ASSERT_TRUE(level.PushAndLetGoAfter(20.0f));
    ASSERT_TRUE(level.RunUntil([&] { return !level.pushable->isEnterPushing; }));
    EXPECT_EQ(data->GetSaveSceneDepth(), 2);
}

TEST(Pushable, APlainBoxLightsUpAtTheLevelStartAHiddenPushableOrAFlagDoesNot) {
    // BoxLevel opens its scene inside its constructor, which leaves no moment to write the light
    // frames before it. That is why this test builds the scene by itself.
    twofold::test::TestEngine t;
    twofold::test::WriteFrames(t, "light_inside_box_", 4);
    twofold::MapData map;
    map.mapID = MAP_ID;
    map.memoryCount = 1;
    std::vector<SpriteData> records;
    for (const auto& c : twofold::test::FloorAnd())
        records.push_back(Cell("m", c.col, c.row, -56));
    records.push_back(Cell("box_a", 5, 1, -57));
    map.spriteDatas = std::move(records);
    twofold::test::OpenGameScene(t, map, 3);
    t.DisableDrawing();
    // Lit takes all three: the ability, its running animation and an actor that shows the light.
    // An actor without the ability counts as unlit instead of being dereferenced.
    const auto isLit = [](const Actor* actor) {
        const auto* light = actor->GetAbility<twofold::LightLine>(AbilityType::LIGHTLINE);
        return light && light->GetIsShowAnimation() && light->GetLightActor();
    };
    const auto& boxes =
        twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::PUSHABLE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(isLit(boxes.front().Get()));

    for (const AbilityType kind : {AbilityType::PUSHABLEHIDEINSIDE, AbilityType::FLAG}) {
        SCOPED_TRACE(kind == AbilityType::FLAG ? "a flag" : "a hidden pushable");
        engine::Image* image = twofold::UIUtils::CreatImage();
        Actor* actor = image->GetGameObject()->AddComponent<Actor>();
        actor->AddAbility(AbilityType::PUSHABLE);
        actor->AddAbility(kind);
        // These actors arrive after the level has started, so the light is asked for directly.
        // Both carry the same pushable ability as the plain box, and the added kind is what has to
        // keep them dark.
        actor->GetAbility<Pushable>(AbilityType::PUSHABLE)->PlayLightAnimation();
        EXPECT_FALSE(isLit(actor));
    }
}

TEST(Pushable, EveryBoxProbesItsOwnGroundEachFrame) {
    // The first box rests; the second drops from row 4 onto the floor.
    BoxLevel level({{2, 1}, {8, 4}}, twofold::test::FloorAnd());
    ASSERT_TRUE(level.IsReady());
    const auto& boxes =
        twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::PUSHABLE);
    ASSERT_EQ(boxes.size(), 2u);
    Actor* falling = boxes[1].Get();
    const Pushable* pushable = falling->GetAbility<Pushable>(AbilityType::PUSHABLE);
    // 60 frames are 1.2 s, in which the second box drops from row 4 to row 1. Both are grounded
    // then, so the next step starts from the same state for each.
    level.t.RunFrames(60);
    ASSERT_TRUE(level.pushable->IsGrounded());
    ASSERT_TRUE(pushable->IsGrounded());
    EXPECT_NEAR(twofold::UIUtils::GetPosition(falling->GetRectTransform()).y,
                MathUtil::GetScreenPosByGirdPos(8, 1).y, 0.5f);

    // Lifted over the air again, it reads as not grounded at the next frame, the first box
    // still grounded.
    twofold::UIUtils::SetPosition(falling->GetRectTransform(), CellCentre(8, 5));
    // One frame is all the box gets, because an answer that is kept for longer, or shared between
    // boxes, would still say grounded here.
    level.t.RunFrames(1);
    EXPECT_FALSE(pushable->IsGrounded());
    EXPECT_TRUE(level.pushable->IsGrounded());
}

TEST(Pushable, ALandedBoxSleepsStillOnItsRowUntilItsGroundGoes) {
    BoxLevel level({{2, 1}, {8, 4}}, twofold::test::FloorAnd());
    ASSERT_TRUE(level.IsReady());
    Actor* box =
        twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::PUSHABLE)[1].Get();
    engine::Rigidbody2D* body =
        box->GetAbility<twofold::Gravity>(AbilityType::GRAVITY)->GetRigidbody2D();
    level.t.RunFrames(60);
    const float middle = MathUtil::GetScreenPosByGirdPos(8, 1).y;
    EXPECT_TRUE(body->IsSleeping());
    // Neither the image nor the body it follows moves again: nothing pushes it into the floor.
    const engine::Vector2 bodyAt = body->GetPosition();
    for (int frame = 0; frame < 60; ++frame) {
        level.t.RunFrames(1);
        // The comparison is exact on purpose. A box that sinks and is pushed back by a fraction of
        // a px each frame would pass a tolerance, and the assert stops at the first such frame.
        ASSERT_EQ(twofold::UIUtils::GetPosition(box->GetRectTransform()).y, middle) << frame;
        ASSERT_EQ(body->GetPosition(), bodyAt) << frame;
    }
    // Its ground block removed, it falls through the gap.
    engine::Physics2D& world = engine::Physics2D::Get();
    // The probe point lies one cell below the centre of the body, 1.08 units down, which is the
    // middle of the floor block in row 0. The block may be missing, hence the null check before it
    // is used.
    engine::Collider2D* ground =
        world.OverlapPoint(body->GetPosition() - engine::Vector2{0.0f, CELL / 100.0f});
    ASSERT_NE(ground, nullptr);
    ground->GetGameObject()->SetActive(false);
    // Nothing touches the box itself, so it has to wake because its ground went. Half a cell, 54
    // px, is more than any settling on a floor would give, so passing it means a real fall.
    level.t.RunFrames(20);
    EXPECT_LT(twofold::UIUtils::GetPosition(box->GetRectTransform()).y, middle - CELL * 0.5f);
}

// A box asleep on the floor at column 8, out of the player's reach, and its body.
struct SleepingBox : BoxLevel {
    explicit SleepingBox(const std::vector<SpriteData>& others = {})
        : BoxLevel({{8, 1}}, twofold::test::FloorAnd(), false, others) {
        // With the scene not ready, `body` stays null. IsAsleep then returns false and the test
        // stops at its assert, before Ground would dereference it.
        if (!IsReady()) return;
        body = box->GetAbility<twofold::Gravity>(AbilityType::GRAVITY)->GetRigidbody2D();
        // The frames give the body time to come to rest and fall asleep. The constructor does not
        // check that it did; each test asserts IsAsleep itself.
        t.RunFrames(60);
    }
    bool IsAsleep() const { return body && body->IsSleeping(); }
    // The ground block under the box.
    engine::Collider2D* Ground() const {
        // This needs a body, so it is called after IsAsleep has held. The result is null when no
        // collider lies at that point.
        return engine::Physics2D::Get().OverlapPoint(body->GetPosition() -
                                                     engine::Vector2{0.0f, CELL / 100.0f});
    }

    engine::Rigidbody2D* body = nullptr;
};

TEST(Pushable, ABoxAsleepFallsWhenItsGroundGoesAnyWay) {
    enum class Gone { Destroyed, ColliderOff };
    for (const Gone gone : {Gone::Destroyed, Gone::ColliderOff}) {
        SCOPED_TRACE(static_cast<int>(gone));
        SleepingBox level;
        ASSERT_TRUE(level.IsAsleep());
        engine::Collider2D* ground = level.Ground();
        ASSERT_NE(ground, nullptr);
        // Destroying takes the whole object out of the scene at once; switching the collider off
        // leaves the object active and removes just its contact. Together with the deactivated
        // block of the test before, these are three ways for ground to vanish under a sleeping
        // body.
        if (gone == Gone::Destroyed) engine::DestroyImmediate(ground->GetGameObject());
        if (gone == Gone::ColliderOff) ground->SetEnabled(false);
        level.t.RunFrames(20);
        EXPECT_LT(level.BoxPos().y, CellCentre(8, 1).y - CELL * 0.5f);
    }
}

TEST(Pushable, ABoxAsleepMovedOffItsRowByCodeSnapsBackAndSleepsAgain) {
    // Moved between frames, or within a frame just before its body's own tick (as an earlier
    // component would), with no physics sync in between.
    for (const bool isWithinFrame : {false, true}) {
        // The offsets put the box 3 px above its row and 3 px into the floor. Both have to end on
        // the same spot, so it is neither left hanging nor pushed out to another height.
        for (const float dy : {3.0f, -3.0f}) {
            SCOPED_TRACE(testing::Message() << isWithinFrame << " " << dy);
            SleepingBox level;
            ASSERT_TRUE(level.IsAsleep());
            twofold::UIUtils::SetPosition(level.box->GetRectTransform(),
                                          CellCentre(8, 1) + engine::Vector2{0.0f, dy});
            // Calling the tick by hand runs this one component and nothing else of a frame, so the
            // snap must come from the tick itself. The other branch runs a whole frame and must
            // give the same position.
            if (isWithinFrame)
                level.box->GetAbility<twofold::Gravity>(AbilityType::GRAVITY)->Tick();
            else
                level.t.RunFrames(1);
            EXPECT_EQ(level.BoxPos(), CellCentre(8, 1));
            // The snap must last: 30 frames later the box is still exactly on its cell, and it
            // sleeps again instead of staying awake from the move.
            level.t.RunFrames(30);
            EXPECT_EQ(level.BoxPos(), CellCentre(8, 1));
            EXPECT_TRUE(level.IsAsleep());
        }
    }
}

TEST(Pushable, ABoxAsleepLosesItsGravityOnceAZoneLiesInItsCell) {
    // The zone starts in column 14, away from the box in column 8, and the assert on gravity below
    // shows that it has no effect from there.
    SleepingBox level({Cell("nog_01", 14, 3, -59)});
    ASSERT_TRUE(level.IsAsleep());
    const twofold::Gravity* gravity = level.box->GetAbility<twofold::Gravity>(AbilityType::GRAVITY);
    ASSERT_TRUE(gravity->IsUseGravity());
    Actor* zone = twofold::ActorManager::GetInstance()
                      ->GetAbilityActors(AbilityType::NOGRAVITY)
                      .front()
                      .Get();
    // The zone is moved and the box is left alone, so the sleeping box gets no move of its own to
    // wake it. It must still notice within two frames that its cell now holds a zone.
    twofold::UIUtils::SetPosition(zone->GetRectTransform(), CellCentre(8, 1));
    level.t.RunFrames(2);
    EXPECT_FALSE(gravity->IsUseGravity());
}

TEST(Pushable, ABoxLongAsleepOutOfReachIsPushedOnceThePlayerReachesIt) {
    // The player walks up to the box, or is put down beside it, or the box is put down beside
    // the player; each time the box first slept a while out of reach.
    enum class Reach { WalkUp, PlayerPutBeside, BoxPutBeside };
    for (const Reach reach : {Reach::WalkUp, Reach::PlayerPutBeside, Reach::BoxPutBeside}) {
        SCOPED_TRACE(static_cast<int>(reach));
        BoxLevel level({{9, 1}}, twofold::test::FloorAnd());
        ASSERT_TRUE(level.IsReady());
        const engine::Rigidbody2D* body =
            level.box->GetAbility<twofold::Gravity>(AbilityType::GRAVITY)->GetRigidbody2D();
        level.t.RunFrames(60);
        ASSERT_TRUE(body->IsSleeping());
        // This is the column from which the box is going to be pushed. It stays 9 for the first
        // two ways and becomes 4 when the box is put beside the player, who stands in column 3;
        // the box must end one column further, in 10 or 5.
        int col = 9;
        if (reach == Reach::PlayerPutBeside) {
            ASSERT_TRUE(level.PlaceAt(8));
        }
        if (reach == Reach::BoxPutBeside) {
            col = 4;
            twofold::UIUtils::SetPosition(level.box->GetRectTransform(), CellCentre(col, 1));
            // The box was moved by code, so it gets some frames to settle in its new cell before
            // the push.
            level.t.RunFrames(30);
        }
        level.HoldRight();
        // The longest way is the walk from column 3 to column 8: 540 px at 300 px/s take 1.8 s,
        // and the wait adds half a second. That fits well into the 6 s that RunUntil allows.
        ASSERT_TRUE(level.RunUntil([&] { return !level.pushable->IsFreezeingX(); }))
            << "the box gives way";
        level.Release();
        ASSERT_TRUE(level.RunUntil([&] { return !level.pushable->isEnterPushing; }));
        level.t.RunFrames(30);
        EXPECT_FLOAT_EQ(level.BoxPos().x, CentreX(col + 1));
        EXPECT_FALSE(level.IsPushing());
    }
}

TEST(Pushable, ABoxDestroyedMidPushLeavesThePlayerIdle) {
    BoxLevel level({{5, 1}}, twofold::test::FloorAnd());
    ASSERT_TRUE(level.IsReady());
    level.HoldRight();
    ASSERT_TRUE(level.RunUntil([&] { return !level.pushable->IsFreezeingX(); }));
    ASSERT_TRUE(level.IsPushing());
    // The object is gone as soon as this returns, in the middle of a slide. From here on `box` and
    // `pushable` of the level must not be used, and the checks below read the player alone.
    engine::DestroyImmediate(level.box->GetGameObject());
    level.t.RunFrames(1);
    EXPECT_FALSE(level.IsPushing());
    // The player refers to the box being pushed. That reference has to read as null within a
    // frame, or the player would go on working with a destroyed object.
    EXPECT_EQ(level.player->GetPushingPushable(), nullptr);
    // The key was never let go, so a player freed from the push has to start running, not stand
    // still or stay stuck in the push state.
    level.t.RunFrames(10);
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateRun::GetInstance()))
        << "the held key runs on";
}

// ---- the cells a box reaches in the tutorials ----

// A box (a flag when asked) in cell (col, row) of the level page showing `mapID`.
Pushable* AddBox(int col, int row, bool isFlag) {
    engine::Image* image = twofold::UIUtils::CreatImage();
    twofold::UIUtils::SetPosition(image->GetGameObject()->GetRectTransform(), CellCentre(col, row));
    Actor* actor = image->GetGameObject()->AddComponent<Actor>();
    // A flag is a pushable with one more ability, so both kinds carry the Pushable returned here.
    // It belongs to the actor. The tests call its check directly, which puts the box in any cell
    // without a player or a push.
    actor->AddAbility(AbilityType::PUSHABLE);
    if (isFlag) actor->AddAbility(AbilityType::FLAG);
    return actor->GetAbility<Pushable>(AbilityType::PUSHABLE);
}

TEST(PushableTutorial, TheStepMovesOnOnlyOnItsMapStepCellAndKindOfBox) {
    constexpr int BOOM_MAP = 6;
    constexpr int NOGRAVITY_MAP = 22;
    // `step` is set before the check and `stepAfter` is expected after it: one more when map,
    // step, cell and kind all fit, the same otherwise. Most rows that fit have a neighbour that
    // misses by one thing, such as column 21 against 22 or row 4 against 3.
    const struct Case {
        const char* name;
        int mapID;
        int step;
        int col, row;
        bool isFlag;
        int stepAfter;
    } cases[] = {
        {"jet cube map, a flag far right", BOOM_MAP, 6, 22, 5, true, 7},
        {"jet cube map, a flag short of column 22", BOOM_MAP, 6, 21, 5, true, 6},
        {"jet cube map, a box where a flag is wanted", BOOM_MAP, 6, 22, 5, false, 6},
        {"jet cube map, a box low enough", BOOM_MAP, 5, 10, 3, false, 6},
        {"jet cube map, a box too high", BOOM_MAP, 5, 10, 4, false, 5},
        // The rows run from the later steps down, so one cell moves one step only.
        {"jet cube map, one step at a time", BOOM_MAP, 4, 10, 3, false, 5},
        {"jet cube map, the first flag", BOOM_MAP, 1, 14, 4, true, 2},
        {"jet cube map, the first flag too high", BOOM_MAP, 1, 14, 5, true, 1},
        {"no-gravity map, a box far right", NOGRAVITY_MAP, 2, 21, 9, false, 3},
        {"no-gravity map, a flag far right", NOGRAVITY_MAP, 1, 21, 9, true, 2},
        {"no-gravity map, a box where a flag is wanted", NOGRAVITY_MAP, 1, 21, 9, false, 1},
        {"another map", 3, 6, 22, 5, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        twofold::test::ResetGameProcessState();
        twofold::test::TestEngine t;
        const twofold::test::LevelFlow level = twofold::test::OpenLevelFlow(t, c.mapID, 1);
        // The step is set directly, so a case in the middle of the tutorial does not have to play
        // the steps before it.
        level.tutorial->SetIndexOfTutorial(c.step);
        AddBox(c.col, c.row, c.isFlag)->CheckTutorial();
        EXPECT_EQ(level.tutorial->GetIndexOfTutorial(), c.stepAfter);
    }
}

TEST(PushableTutorial, TheCellsOfThePushingTutorialsShowTheirArrowsLocksAndPages) {
    using twofold::TutorialType;
    const engine::Vector2 left{-1.0f, 0.0f};
    const engine::Vector2 right{1.0f, 0.0f};
    const engine::Vector2 down{0.0f, -1.0f};
    const engine::Vector2 none{};
    // An arrow and a lock are already up when the box is checked, and each list tells what becomes
    // of them. A single true means the old one was left alone, a single false that it was hidden,
    // and three entries that a new set replaced it.
    const struct Case {
        const char* name;
        TutorialType type;
        int col, row;
        std::vector<bool> arrows;  // shown, after an old arrow was up
        std::vector<engine::Vector2> arrowPos, arrowDirs;
        std::vector<bool> locks;  // after an old lock was up
        engine::Vector2 lockCell;
        int laserDetails;    // a second after
        int restartDialogs;  // the restart line in the dialog
    } cases[] = {
        {"door, (15, 7)",
         TutorialType::EnterTheDoor,
         15,
         7,
         {true, false, false},
         {CellCentre(16, 8)},
         {left},
         {true},
         none,
         0,
         0},
        {"door, (12, 4)",
         TutorialType::EnterTheDoor,
         12,
         4,
         {true, true, false},
         {CellCentre(13, 7), CellCentre(15, 8)},
         {right, down},
         {true, false, false},
         {17.0f, 8.0f},
         1,
         0},
        {"door, another cell",
         TutorialType::EnterTheDoor,
         14,
         7,
         {true},
         {none},
         {none},
         {true},
         none,
         0,
         0},
        {"second memory step, column 18",
         TutorialType::PutMemory_2,
         18,
         2,
         {false},
         {none},
         {none},
         {true},
         none,
         0,
         0},
        {"second memory step, column 17",
         TutorialType::PutMemory_2,
         17,
         2,
         {true},
         {none},
         {none},
         {true},
         none,
         0,
         0},
        {"piece, (12, 9)",
         TutorialType::GetPiece,
         12,
         9,
         {true, false, false},
         {CellCentre(15, 5)},
         {down},
         {true},
         none,
         0,
         0},
        {"piece, (14, 7)",
         TutorialType::GetPiece,
         14,
         7,
         {true},
         {none},
         {none},
         {true},
         none,
         0,
         1},
        {"piece, (15, 7)",
         TutorialType::GetPiece,
         15,
         7,
         {true, false, false},
         {CellCentre(10, 9)},
         {right},
         {true, false, false},
         {15.0f, 7.0f},
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        twofold::test::ResetGameProcessState();
        twofold::test::TestEngine t;
        twofold::test::WriteNumberedEnglish(t);
        const twofold::test::LevelFlow level = twofold::test::OpenLevelFlow(t, 3, 1);
        level.tutorial->TryTutorial(c.type);
        ASSERT_TRUE(level.tutorial->IsInTutorialType(c.type));
        // These are the old arrow and lock, at the zero position. Without them a cell that changes
        // nothing and a cell that hides the arrow could not be told apart.
        level.page->ShowTutorialArrow({true}, {none}, {none});
        level.page->ShowTutorialLock({true}, {none});

        AddBox(c.col, c.row, false)->CheckTutorial();
        // Both sides are compared as truth values, so the restart line must show in the one case
        // that wants it and must be absent in all the others.
        EXPECT_EQ(level.page->GetDialogText() == "line 97", c.restartDialogs == 1);
        EXPECT_EQ(level.page->GetIsShowingArrow(), c.arrows);
        const std::vector<engine::Vector2> arrowPos = level.page->GetArrowPos();
        const std::vector<engine::Vector2> arrowDirs = level.page->GetArrowTowardDir();
        // The loop runs over the expected positions and stops at the first arrow that is not
        // shown. For the door at (12, 4) it checks entries 0 and 1 and ends there; for the hidden
        // arrow of column 18 it checks none. The size test comes first, which keeps the index
        // inside the list.
        for (size_t i = 0; i < c.arrowPos.size() && c.arrows[i]; ++i) {
            ASSERT_LT(i, arrowPos.size());
            EXPECT_EQ(arrowPos[i], c.arrowPos[i]) << i;
            EXPECT_EQ(arrowDirs[i], c.arrowDirs[i]) << i;
        }
        EXPECT_EQ(level.page->GetIsShowingLock(), c.locks);
        // Three entries mean a new set of locks, and the first one must lie in the expected cell.
        // In the other cases the old lock is still up and `lockCell` has no meaning.
        if (c.locks.size() == 3) {
            EXPECT_EQ(level.page->GetLockPos().front(), c.lockCell);
        }

        twofold::UIPageDetail* detail =
            twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageDetail>();
        ASSERT_NE(detail, nullptr);
        // Frames with the level flow held, so the level never starts.
        level.controller->SetEnabled(false);
        // At 0.02 s a frame this is 0.9 s, and the 10 frames further down make it 1.1 s. The
        // detail page has to come between the two, so one that appears at once fails as well as
        // one that never does.
        t.RunFrames(45);
        const int laser = static_cast<int>(twofold::DetailType::laser);
        twofold::GameDataController* data = twofold::GameDataController::GetInstance();
        EXPECT_FALSE(data->GetIsShowedDetail(laser)) << "not before a second";
        t.RunFrames(10);
        // The check runs for every case, so the cells without a detail page must still have none
        // after the second has passed.
        EXPECT_EQ(data->GetIsShowedDetail(laser), c.laserDetails == 1);
        EXPECT_EQ(detail->IsWillShowDetail(), c.laserDetails == 1);
    }
}

}  // namespace
