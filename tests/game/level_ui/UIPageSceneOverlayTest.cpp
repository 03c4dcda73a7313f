// The level page's tutorial overlays: arrows and their directions, lock markers and the locks
// they put on boxes, the hand, the emote bubble and the memory tip's fade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/MapData.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Pushable.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using engine::Vector2;
using twofold::AbilityType;
using twofold::Actor;
using twofold::MathUtil;
using twofold::UIPageScene;
using twofold::UIUtils;

namespace {

// Directions use the canvas axes, where y grows upwards, so UP is +1 in y.
const Vector2 RIGHT{1.0f, 0.0f};
const Vector2 UP{0.0f, 1.0f};
const Vector2 LEFT{-1.0f, 0.0f};
const Vector2 DOWN{0.0f, -1.0f};

// Turns a column and row into the canvas position of that cell's centre. Arrows take such
// positions, while lock markers take the cell numbers themselves.
Vector2 CentreOf(int col, int row) {
    return MathUtil::GetScreenPosByGirdPos(col, row).XY();
}

float AngleOf(const engine::Image* image) {
    return UIUtils::GetAngle(image->GetGameObject()->GetTransform());
}

// Returns null when the image, its actor or the ability is absent, so a test can assert on the
// result instead of crashing on the way to it.
const twofold::FrameAnimation* AnimationOf(const engine::Image* image) {
    const Actor* actor = image ? image->GetGameObject()->GetComponent<Actor>() : nullptr;
    return actor ? actor->GetAbility<twofold::FrameAnimation>(AbilityType::FRAMEANIMATION)
                 : nullptr;
}

// The level page of the game scene's UI tree, showing map 3.
struct Page {
    // The frame images are written before the page opens, four for each prefix, so that the arrows
    // and bubbles have something to play. The count of four is also why a finished surprise bubble
    // rests on "warning_04".
    Page() {
        for (const char* prefix : {"arrow_", "warning_", "yun_", "sleep_", "talk_"})
            twofold::test::WriteFrames(t, prefix, 4);
        page = twofold::test::OpenLevelPage(t);
        twofold::test::ShowMapId(page, 3, 1);
    }
    // Gives the arrow in one of the five slots, numbered 0 to 4. The pointer is not checked.
    engine::Image* Arrow(size_t i) const { return page->imageTutorialArrow[i].Get(); }
    engine::Image* Lock(size_t i) const { return page->imageTutorialLock[i].Get(); }

    // Declared before the page pointer, and so ready before the constructor body uses it to write
    // files and open the scene.
    twofold::test::TestEngine t;
    UIPageScene* page = nullptr;
};

TEST(UIPageSceneOverlay, ArrowsTurnToTheirDirectionAndReadItBack) {
    Page p;
    // (1, 1) keeps the angle of the arrow's earlier call.
    p.page->ShowTutorialArrow(
        {true, true, true, true, true},
        {CentreOf(1, 1), CentreOf(2, 1), CentreOf(3, 1), CentreOf(4, 1), CentreOf(5, 1)},
        {LEFT, LEFT, LEFT, LEFT, UP});
    // Each quarter turn is a step of -90 degrees: RIGHT is 0, UP -90, LEFT -180 and DOWN -270. The
    // diagonal matches none of them, so the fifth arrow keeps the -90 from its UP in the first
    // call and reads back as UP. The other four start from LEFT, so RIGHT, UP and DOWN must really
    // turn them.
    const struct {
        Vector2 dir;
        float angle;
        Vector2 readBack;
    } cases[] = {
        {RIGHT, 0.0f, RIGHT},  {UP, -90.0f, UP},           {LEFT, -180.0f, LEFT},
        {DOWN, -270.0f, DOWN}, {{1.0f, 1.0f}, -90.0f, UP},
    };
    std::vector<Vector2> dirs;
    std::vector<Vector2> poss;
    for (const auto& c : cases) {
        dirs.push_back(c.dir);
        // The size is read before the push, so the columns run from 6 for the first case to 10 for
        // the fifth. Every arrow gets its own cell, different from the one in the first call,
        // which proves that the positions are updated too.
        poss.push_back(CentreOf(static_cast<int>(poss.size()) + 6, 2));
    }
    p.page->ShowTutorialArrow({true, true, true, true, true}, poss, dirs);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(AngleOf(p.Arrow(i)), cases[i].angle, 0.01f);
        // The getter derives the direction from the arrow's angle. That is why the diagonal comes
        // back as UP and not as the vector that was passed in.
        EXPECT_EQ(p.page->GetArrowTowardDir()[i], cases[i].readBack);
        EXPECT_EQ(p.page->GetArrowPos()[i], poss[i]);
        EXPECT_EQ(p.Arrow(i)->GetGameObject()->GetName(), "arrow_01");
        const twofold::FrameAnimation* animation = AnimationOf(p.Arrow(i));
        ASSERT_NE(animation, nullptr);
        EXPECT_TRUE(animation->IsPlaying());
        // rfind with position 0 matches only at the very start, so a result of 0 means the name
        // begins with "arrow_". The exact frame is left open because it depends on the animation's
        // progress.
        EXPECT_EQ(animation->GetCurSpriteName().rfind("arrow_", 0), 0u);
    }
    // Drawn first in the entity band's layer-0 container, under the level's actors.
    engine::Transform* band = p.page->GetParentTransform(MathUtil::LAYER_ENTITY);
    engine::Transform* container = UIUtils::GetParent(p.Arrow(0)->GetGameObject()->GetTransform());
    EXPECT_EQ(UIUtils::GetParent(container), band);
    // The fifth arrow, the last one in the arrays, has sibling index 0. Siblings are drawn in
    // order, so whatever comes after it in the container covers it.
    EXPECT_EQ(UIUtils::GetSiblingIndex(p.Arrow(4)->GetGameObject()->GetTransform()), 0);

    // A shorter call replaces the whole set. The getter then has two entries, and slots 2 to 4,
    // which were on a moment ago, must be switched off by the same call.
    p.page->ShowTutorialArrow({false, true}, {CentreOf(1, 1), CentreOf(2, 1)}, {RIGHT, DOWN});
    EXPECT_EQ(p.page->GetIsShowingArrow(), (std::vector<bool>{false, true}))
        << "arrows not named again are hidden";
    for (size_t i = 2; i < 5; ++i)
        EXPECT_FALSE(p.Arrow(i)->GetGameObject()->ActiveSelf()) << i;
    p.page->HideTutorialArrow();
    // Hiding clears the flags but keeps the number of entries from the last show.
    EXPECT_EQ(p.page->GetIsShowingArrow(), (std::vector<bool>{false, false}));
}

// Works on the angle alone, so no page or engine is needed. -359.5 is half a degree from a full
// turn and counts as RIGHT; -89.2 is 0.8 from -90 and counts as UP; -91.5 is 1.5 away and gives
// the zero vector, as the diagonals do.
TEST(UIPageSceneOverlay, ArrowDirectionsReadFromAnglesWithinOneDegree) {
    const struct {
        float angle;
        Vector2 dir;
    } cases[] = {
        {0.0f, RIGHT},   {-0.9f, RIGHT},  {-359.5f, RIGHT}, {-90.0f, UP}, {-89.2f, UP},
        {-180.0f, LEFT}, {-270.0f, DOWN}, {-45.0f, {}},     {-91.5f, {}}, {-135.0f, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIPageScene::GetArrowTowardDir(c.angle), c.dir) << c.angle;
}

TEST(UIPageSceneOverlay, UnequalArraysAreReadUpToTheShortestAndAtMostFive) {
    Page p;
    // Seven flags, two positions and three directions give two arrows, the length of the shortest
    // list. Reading by the flags alone would run past the end of the positions.
    p.page->ShowTutorialArrow(std::vector<bool>(7, true), {CentreOf(1, 1), CentreOf(2, 1)},
                              {RIGHT, UP, LEFT});
    EXPECT_EQ(p.page->GetIsShowingArrow(), (std::vector<bool>{true, true}));
    EXPECT_FALSE(p.Arrow(2)->GetGameObject()->ActiveSelf());

    // The same rule with two lists: nine flags and one cell give one marker. The next call
    // reverses it, with two flags and eight cells giving two.
    p.page->ShowTutorialLock(std::vector<bool>(9, true), {Vector2{4.0f, 1.0f}});
    EXPECT_EQ(p.page->GetIsShowingLock(), (std::vector<bool>{true}));
    p.page->ShowTutorialLock({true, true}, std::vector<Vector2>(8, Vector2{2.0f, 2.0f}));
    EXPECT_EQ(p.page->GetIsShowingLock(), (std::vector<bool>{true, true}));
    // All three lists are equally long here, so only the limit of five slots can cut the eight
    // entries down.
    p.page->ShowTutorialArrow(std::vector<bool>(8, true), std::vector<Vector2>(8, CentreOf(1, 1)),
                              std::vector<Vector2>(8, RIGHT));
    EXPECT_EQ(p.page->GetIsShowingArrow().size(), 5u);

    // -1 and 7 lie outside the slots and are skipped without stopping the loop, so the valid index
    // 1 after them still takes effect. Marker 0 stays on.
    p.page->ShowTutorialUnLock({-1, 7, 1});
    EXPECT_EQ(p.page->GetIsShowingLock(), (std::vector<bool>{true, false}))
        << "only the index inside 0..4 is hidden";
}

TEST(UIPageSceneOverlay, LockMarkersSitOnTheirCellsAndRoundTripThroughTheGetters) {
    Page p;
    // The cell (4.7, 1.2) becomes (4, 1) by cutting off the fraction; rounding would put it at (5,
    // 1). The middle entry is switched off but keeps its place, so the third marker stays at index
    // 2.
    p.page->ShowTutorialLock({true, false, true}, {Vector2{4.7f, 1.2f}, Vector2{}, {9.0f, 3.0f}});
    EXPECT_EQ(p.page->GetIsShowingLock(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(UIUtils::GetPosition(p.Lock(0)->GetGameObject()->GetRectTransform()), CentreOf(4, 1))
        << "the cell is truncated";
    // Both lists are copied before the markers are unlocked, because the getters report the
    // current state and the flags would read false afterwards.
    const std::vector<bool> shows = p.page->GetIsShowingLock();
    const std::vector<Vector2> cells = p.page->GetLockPos();
    EXPECT_EQ(cells[0], (Vector2{4.0f, 1.0f}));
    EXPECT_EQ(cells[2], (Vector2{9.0f, 3.0f}));
    // Hiding and restoring from the getters' own values must be repeatable. The second round would
    // reveal a position that shifts a little on each trip.
    for (int round = 0; round < 2; ++round) {
        p.page->ShowTutorialUnLockAll();
        EXPECT_EQ(p.page->GetIsShowingLock(), (std::vector<bool>{false, false, false}));
        p.page->ShowTutorialLock(shows, cells);
        EXPECT_EQ(p.page->GetLockPos()[0], cells[0]) << round;
        EXPECT_EQ(p.page->GetLockPos()[2], cells[2]) << round;
    }
    p.page->HideTutorialLock();
    EXPECT_FALSE(p.Lock(0)->GetGameObject()->ActiveSelf());

    // Lock 0 was hidden just above and arrow 0 has not been shown in this test, so a marker that
    // appears now could only come from the two calls below.
    twofold::RunMode::isPlayingFromEditor = true;
    p.page->ShowTutorialLock({true}, {Vector2{4.0f, 1.0f}});
    p.page->ShowTutorialArrow({true}, {CentreOf(1, 1)}, {RIGHT});
    EXPECT_FALSE(p.Lock(0)->GetGameObject()->ActiveSelf()) << "no overlays in editor test play";
    EXPECT_FALSE(p.Arrow(0)->GetGameObject()->ActiveSelf());
}

// A floor, the player standing at column 3 and boxes at (5, 1) and (9, 1).
struct BoxLevel {
    // Injected keys belong to the engine's input as a whole and not to one level, so they are
    // released before the level is built and again in the destructor. A key left down would make
    // the player walk before the test begins.
    BoxLevel() {
        engine::Input::InjectReleaseAll();
        twofold::MapData map;
        map.mapID = 99;
        map.memoryCount = 1;
        std::vector<twofold::SpriteData> records;
        // The floor fills row 0 over 18 columns and the boxes stand on row 1. The player starts in
        // column 3, to the left of both boxes, so holding right brings him to the one in column 5
        // first.
        for (int col = 0; col < 18; ++col)
            records.push_back(twofold::test::Cell("m", col, 0, -56));
        records.push_back(twofold::test::Cell("box_a", 5, 1, -57));
        records.push_back(twofold::test::Cell("box_a", 9, 1, -57));
        map.spriteDatas = std::move(records);
        twofold::test::OpenGameScene(t, map, 3);
        page = twofold::GameController::GetUIPageScene();
        player = twofold::GameController::GetInstance()->GetPlayer();
        // The tests rely on the order of this list: index 0 is the box in column 5 and index 1 the
        // one in column 9, the order of the records above.
        for (const engine::Ref<Actor>& entry :
             twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::PUSHABLE))
            boxes.push_back(entry.Get());
        // Waits for the player to land and come to rest, since a push begun in mid-air would use
        // up part of its frames on falling. The limit of 200 frames keeps a player who never
        // settles from hanging the test.
        t.RunFramesUntilAtMost(
            [&] {
                return player->IsInState(twofold::PlayerStateIdle::GetInstance()) &&
                       player->IsGrounded();
            },
            200);
    }
    ~BoxLevel() { engine::Input::InjectReleaseAll(); }
    float BoxX(size_t i) const { return UIUtils::GetPosition(boxes[i]->GetRectTransform()).x; }
    // Holds right for `frames` frames, then lets go; whether the first box moved.
    bool PushFor(int frames) {
        // The box has to travel more than 50 units to count as moved, so a small nudge on contact
        // is not taken for a push. The 30 frames after the release let the player and the box stop
        // before the position is read.
        const float start = BoxX(0);
        engine::Input::InjectKey(twofold::GameData::KeyCode_Right, true);
        t.RunFrames(frames);
        engine::Input::InjectReleaseAll();
        t.RunFrames(30);
        return BoxX(0) > start + 50.0f;
    }

    twofold::test::TestEngine t;
    UIPageScene* page = nullptr;
    twofold::Player* player = nullptr;
    std::vector<Actor*> boxes;
};

TEST(UIPageSceneOverlay, ALockStopsAPushUntilItsMarkerIsUnlocked) {
    BoxLevel level;
    ASSERT_EQ(level.boxes.size(), 2u);
    // Marker 0 is off and marker 1 stands on the first box's cell, so the lock must follow the
    // marker's own index and cell. The position given for the unused marker does not matter.
    level.page->ShowTutorialLock({false, true}, {Vector2{}, Vector2{5.0f, 1.0f}});
    auto* locked = level.boxes[0]->GetAbility<twofold::Pushable>(AbilityType::PUSHABLE);
    auto* free = level.boxes[1]->GetAbility<twofold::Pushable>(AbilityType::PUSHABLE);
    EXPECT_TRUE(locked->GetIsLocked());
    EXPECT_FALSE(free->GetIsLocked()) << "a box outside the cell stays free";
    // 90 frames are enough to reach the box and push it, as the last push in this test shows with
    // the same count. The failure here is therefore due to the lock and not to a lack of time.
    EXPECT_FALSE(level.PushFor(90));

    // The marker is only a picture of the lock. Taking it away with the hide call leaves the box
    // locked; the lock goes with an unlock call for the right index.
    level.page->HideTutorialLock();
    EXPECT_FALSE(level.PushFor(90)) << "hiding the markers keeps the lock";

    // Shows the marker again so that the unlock calls have a visible marker to work on.
    level.page->ShowTutorialLock({false, true}, {Vector2{}, Vector2{5.0f, 1.0f}});
    level.page->ShowTutorialUnLock({0});
    EXPECT_TRUE(locked->GetIsLocked()) << "marker 0 stands elsewhere";
    // Index 1 is the marker on the box's cell, so this call hides the marker and frees the box
    // together.
    level.page->ShowTutorialUnLock({1});
    EXPECT_FALSE(level.page->GetIsShowingLock()[1]);
    EXPECT_TRUE(level.PushFor(90));
}

TEST(UIPageSceneOverlay, TheHandPointsBesideTheButtonAndHidesWhenAMemoryIsPut) {
    BoxLevel level;
    EXPECT_EQ(level.page->GetHand(), nullptr) << "made on first use";
    level.page->ShowHandClick({300.0f, 200.0f});
    engine::Image* hand = level.page->GetHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(UIUtils::GetParent(hand->GetGameObject()->GetTransform()),
              level.page->uiPagePhonePart->GetGameObject()->GetTransform());
    // The hand is set off from the given point: 70 to the right, scaled by the screen ratio, and
    // 50 down, which turns the y of 200 into 150.
    EXPECT_EQ(UIUtils::GetPosition(hand->GetGameObject()->GetRectTransform()),
              (Vector2{300.0f + 70.0f * MathUtil::GetRealScreenRatio(), 150.0f}));
    EXPECT_TRUE(hand->GetGameObject()->ActiveSelf());
    // The hand lies over the controls. If it caught raycasts, it would take the very touch it asks
    // for.
    EXPECT_FALSE(hand->IsRaycastTarget());
    level.page->HideHand();
    EXPECT_FALSE(hand->GetGameObject()->ActiveSelf());
    // Shows the hand again so that the memory touch below has something to hide. The pointer must
    // be the same one, since a new image on each call would pile up under the phone part.
    level.page->ShowHandClick({0.0f, 0.0f});
    EXPECT_EQ(level.page->GetHand(), hand) << "made once";

    twofold::InputController::GetInstance()->OnTouchMemory();
    EXPECT_FALSE(hand->GetGameObject()->ActiveSelf());
}

TEST(UIPageSceneOverlay, EmoteBubblesPlayOnceOrLoopWithoutRestarting) {
    Page p;
    // The names are those of the two sound types checked below; they are written before the
    // bubbles that play them are shown.
    for (const char* sound : {"event_suprise", "door_inside_call_name"})
        p.t.WriteSound(sound, 0.5);
    engine::RectTransform* parent = p.page->uICommonPart->GetGameObject()->GetRectTransform();
    engine::Image* bubble = p.page->GetEventBG();
    ASSERT_NE(bubble, nullptr);

    p.page->ShowEventBG_Sleep(parent, {10.0f, 20.0f});
    EXPECT_TRUE(bubble->GetGameObject()->ActiveSelf());
    EXPECT_EQ(UIUtils::GetPosition(bubble->GetGameObject()->GetRectTransform()),
              (Vector2{10.0f, 20.0f}));
    const twofold::FrameAnimation* animation = AnimationOf(bubble);
    ASSERT_NE(animation, nullptr);
    // Fourteen frames carry the animation past its first picture. Without that, an index of 0
    // could not tell a running bubble from a restarted one.
    p.t.RunFrames(14);
    const int frame = animation->GetCurSpriteIndex();
    EXPECT_GT(frame, 0);
    p.page->ShowEventBG_Sleep(parent, {10.0f, 20.0f});
    EXPECT_EQ(animation->GetCurSpriteIndex(), frame) << "a running sleep bubble is not restarted";

    // Another emote on the same image does replace the running one. The pointer to the animation
    // stays in use for all three emotes, so the sprite name tells which one is playing.
    p.page->ShowEventBG_Surprise(parent, {0.0f, 0.0f});
    EXPECT_EQ(animation->GetCurSpriteName().rfind("warning_", 0), 0u);
    EXPECT_TRUE(
        twofold::AudioController::GetInstance()->IsPlaying(twofold::SoundType::event_suprise));
    p.t.RunFrames(60);
    EXPECT_FALSE(animation->IsPlaying()) << "four frames at speed 3 end within a second";
    ASSERT_NE(bubble->GetSprite(), nullptr);
    // The image keeps the fourth and last of the written frames and stays active, so the end of a
    // one-shot emote does not remove the bubble. That takes HideEventBG.
    EXPECT_EQ(bubble->GetSprite()->name, "warning_04") << "it stays on its last frame";
    EXPECT_TRUE(bubble->GetGameObject()->ActiveSelf());

    // The talk sound is checked with the tutorials marked unfinished, so the flag has to be set
    // before the bubble is shown.
    twofold::GameData::isFinishAllTutorial = false;
    p.page->ShowEventBG_Dot(parent, {0.0f, 0.0f});
    EXPECT_EQ(animation->GetCurSpriteName().rfind("talk_", 0), 0u);
    EXPECT_TRUE(twofold::AudioController::GetInstance()->IsPlaying(
        twofold::SoundType::door_inside_call_name));
    // The bubble sits in a container inside the layer band, so the band is its grandparent, as
    // with the arrows.
    engine::Transform* container = UIUtils::GetParent(bubble->GetGameObject()->GetTransform());
    EXPECT_EQ(UIUtils::GetParent(container), p.page->GetParentTransform(MathUtil::LAYER_PLAYER))
        << "the talk bubble is drawn over the player";

    p.page->HideEventBG();
    EXPECT_FALSE(bubble->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(p.page->GetEventBGSprite().empty());
}

TEST(UIPageSceneOverlay, TheMemoryTipFadesOutOnceWithItsCloseButtonInert) {
    Page p;
    engine::Image* tip = p.page->imageMemoryTip.Get();
    engine::Button* close = p.page->buttonCloseMemoryTip.Get();
    ASSERT_NE(tip, nullptr);
    p.page->ShowimageMemoryTip();
    EXPECT_TRUE(tip->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(UIUtils::GetAlpha(tip), 1.0f);
    EXPECT_TRUE(close->GetInteractable());

    p.page->HideimageMemoryTip();
    EXPECT_FALSE(close->GetInteractable());
    // Five frames leave the fade under way, with an alpha strictly between 0 and 1. The button can
    // no longer be pressed by then, though its picture is still visible.
    p.t.RunFrames(5);
    const float alpha = UIUtils::GetAlpha(tip);
    EXPECT_LT(alpha, 1.0f);
    EXPECT_GT(alpha, 0.0f);
    EXPECT_FLOAT_EQ(UIUtils::GetAlpha(close->GetGameObject()->GetComponent<engine::Image>()), alpha)
        << "what lies under the picture fades with it";
    p.t.RunFrames(1);
    // Measures how much alpha one frame takes away while a single fade is running. After the
    // second hide call one more frame must take the same amount; a second fade on top would take
    // more, and a restarted one would first bring the alpha back up.
    const float step = alpha - UIUtils::GetAlpha(tip);
    p.page->HideimageMemoryTip();
    const float before = UIUtils::GetAlpha(tip);
    p.t.RunFrames(1);
    EXPECT_NEAR(before - UIUtils::GetAlpha(tip), step, 1e-4f) << "a second press starts no fade";
    // Seven frames have already passed since the first hide (5 + 1 + 1). With these 30 the fade
    // has had 37, well beyond its length, and the picture must end inactive and not merely
    // transparent.
    p.t.RunFrames(30);
    EXPECT_FALSE(tip->GetGameObject()->ActiveSelf()) << "about a third of a second";
}

}  // namespace
