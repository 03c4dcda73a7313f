#include "game/player/CameraConreoller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "game/content/GameData.h"
#include "game/content/MapData.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "game/story/UIPageHomeInside.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/PhysicsTestScene.h"
#include "tests/support/TestEngine.h"

using engine::Vector2;
using engine::Vector3;
using twofold::CameraConreoller;
using twofold::MapData;
using twofold::MathUtil;
using twofold::test::Cell;
using twofold::test::GridCell;

namespace {

constexpr float G = MathUtil::GIRD_LENGTH;
constexpr float A = 1920.0f / 1080.0f;  // the test screen's aspect
// One zoom step's change of the right bound.
constexpr float STEP_WIDTH = G * A;
// An editor template id: a map the catalogue knows and gives no rules of its own.
constexpr int GROUND_MAP = 99;
constexpr int PACK_MAP = 202;

// Ground cells: a floor over columns [first, last] of row 0, then the extra cells.
MapData GroundLevel(int first, int last, const std::vector<GridCell>& extra = {},
                    int mapID = GROUND_MAP) {
    MapData map;
    map.mapID = mapID;
    map.memoryCount = 1;
    std::vector<twofold::SpriteData> records;
    for (int col = first; col <= last; ++col)
        records.push_back(Cell("m", col, 0, -56));
    for (const GridCell& c : extra)
        records.push_back(Cell("m", c.col, c.row, -56));
    map.spriteDatas = std::move(records);
    return map;
}

// 60 columns with a platform in row 6 (columns 5 to 15) and a cell in row 12, so that the
// camera follows a player on the platform on both axes (y down to -432).
MapData HighLevel() {
    std::vector<GridCell> extra;
    for (int col = 5; col <= 15; ++col)
        extra.push_back({col, 6});
    extra.push_back({59, 12});
    return GroundLevel(0, 59, extra);
}

// The right bound of a level whose rightmost object is in `column` (no zoom): the right edge of
// that column at the screen's right edge.
float RightBoundOf(int column) {
    return -std::fabs((G * column + G / 2 - 960.0f) + G / 2 - 960.0f);
}

// The game scene showing a level, with its camera and player.
struct CameraLevel {
    explicit CameraLevel(const MapData& map) {
        engine::Input::InjectReleaseAll();
        twofold::test::OpenGameScene(t, map, 3);
        camera = CameraConreoller::GetInstance();
        player = twofold::GameController::GetCurPlayer();
    }
    ~CameraLevel() { engine::Input::InjectReleaseAll(); }

    Vector2 PlayerPos() const { return twofold::UIUtils::GetPosition(player->GetRectTransform()); }
    void PlacePlayer(Vector2 pos) {
        twofold::UIUtils::SetPosition(player->GetRectTransform(), pos);
    }
    // The player put on HighLevel's platform (column 10), standing, the camera's target on it.
    bool StandOnPlatform() {
        PlacePlayer({-960.0f + 10 * G + G / 2, -540.0f + 8 * G});
        bool isStanding = false;
        for (int i = 0; i < 300 && !isStanding; ++i) {
            t.RunFrames(1);
            isStanding =
                player->IsInState(twofold::PlayerStateIdle::GetInstance()) && player->IsGrounded();
        }
        // Far enough off for the follow to take the standing player as its target.
        camera->SetPosition(camera->GetPosition() + Vector2{100.0f, -100.0f}, false);
        t.RunFrames(150);
        return isStanding && camera->GetTargetPos() == -PlayerPos();
    }
    void HoldRight() { engine::Input::InjectKey(twofold::GameData::KeyCode_Right, true); }

    twofold::test::TestEngine t;
    CameraConreoller* camera = nullptr;
    twofold::Player* player = nullptr;
};

}  // namespace

TEST(CameraConreoller, SitsOnTheCameraObjectAndStartsAtThirteenRows) {
    CameraLevel level(GroundLevel(0, 39));
    ASSERT_NE(level.camera, nullptr);
    engine::Camera* camera = level.camera->GetCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera, engine::Camera::Main());
    EXPECT_EQ(level.camera->GetCurGird(), 13.0f);
    EXPECT_NEAR(camera->GetOrthographicSize(), 5.4f + 3 * 0.54f, 1e-5f);
    // Shifted so that the view's bottom-left corner stays where 10 rows put it.
    EXPECT_TRUE(Vector2::Approximately(camera->GetPosition(), {3 * 0.54f * A, 3 * 0.54f}, 1e-5f));
    EXPECT_EQ(level.camera->GetOriginPosAtHome(), level.camera->GetTransform()->GetPosition());
    ASSERT_TRUE(level.camera->GetScaleStack());
    EXPECT_EQ(*level.camera->GetScaleStack(), (std::vector<bool>{true, true, true}));
    // The zoom widened the right bound by three steps.
    EXPECT_NEAR(level.camera->GetRightSideX(), RightBoundOf(39) + 3 * STEP_WIDTH, 1e-3f);
    // The level's left edge at the screen's, its bottom row just below the screen.
    EXPECT_EQ(level.camera->GetPosition(), (Vector2{0.0f, -108.0f}));
    EXPECT_EQ(level.camera->GetTargetPos(), (Vector2{0.0f, -108.0f}));
    // Cells under the zoomed view count 13 a screen height.
    EXPECT_TRUE(Vector3::Approximately(MathUtil::GetGirdPosByScreenPos(1080.0f, 108.0f, true),
                                       {13.0f, 1.3f, 0.0f}, 1e-5f));
    const engine::OrderedJson dump = twofold::StateDump::Make(3)["camera"];
    EXPECT_EQ(dump, (engine::OrderedJson{{"x", 0.0}, {"y", -108.0}}));
}

TEST(CameraConreoller, TheTargetMovesOnlyOutsideADeadZoneOf12PixelsPerAxis) {
    CameraLevel level(HighLevel());
    const Vector2 start{1000.0f, 200.0f};  // the camera centred on it: (-1000, -200)
    struct Case {
        Vector2 step;  // the player's move from `start`, px
        Vector2 target;
    };
    const Case cases[] = {
        {{11, 0}, {-1000, -200}},  {{12, 0}, {-1012, -200}},   {{-12, 0}, {-988, -200}},
        {{0, 11}, {-1000, -200}},  {{0, -12}, {-1000, -188}},  {{11, 11}, {-1000, -200}},
        {{12, 11}, {-1012, -200}}, {{11, -12}, {-1000, -188}}, {{12, 12}, {-1012, -212}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.step.x) + ", " + std::to_string(c.step.y));
        level.camera->SetPosition(-start, true);
        level.PlacePlayer(start + c.step);
        level.camera->FollowPlayer();
        EXPECT_EQ(level.camera->GetTargetPos(), c.target);
    }
}

TEST(CameraConreoller, EasesXUntilWithin20PixelsOfItsTargetAndYUntilWithin5) {
    CameraLevel level(HighLevel());
    ASSERT_TRUE(level.StandOnPlatform());
    const Vector2 target = level.camera->GetTargetPos();
    struct Case {
        Vector2 off;      // px from the target
        float firstMove;  // px toward it in the first frame: scaled frame time x 5 of the way
        Vector2 lo, hi;   // where it rests, px from the target
    };
    const Case cases[] = {
        {{19, 0}, 0.0f, {19, 0}, {19, 0}},  // x stands still under 20 px
        {{-19, 0}, 0.0f, {-19, 0}, {-19, 0}},
        {{25, 0}, 2.5f, {5.01f, 0}, {19.99f, 0}},  // eased, stopping before 20 px
        {{0, 30}, 3.0f, {0, 0.01f}, {0, 5}},       // y eases to within 5
        {{0, -4}, 0.0f, {0, -4}, {0, -4}},         // within 5: left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.off.x) + ", " + std::to_string(c.off.y));
        level.camera->SetPosition(target + c.off, false);
        level.t.RunFrames(1);
        const Vector2 moved = c.off - (level.camera->GetPosition() - target);
        EXPECT_NEAR(std::fabs(moved.x) + std::fabs(moved.y), c.firstMove, 1e-3f);
        level.t.RunFrames(100);
        const Vector2 rest = level.camera->GetPosition() - target;
        EXPECT_GE(rest.x, c.lo.x);
        EXPECT_LE(rest.x, c.hi.x);
        EXPECT_GE(rest.y, c.lo.y);
        EXPECT_LE(rest.y, c.hi.y);
        EXPECT_EQ(level.camera->GetTargetPos(), target);
    }
}

TEST(CameraConreoller, NeitherRetargetsNorEasesWhileFrozenOrThePlayerInactive) {
    CameraLevel level(HighLevel());
    ASSERT_TRUE(level.StandOnPlatform());
    const Vector2 target = level.camera->GetTargetPos();
    const Vector2 away = target + Vector2{300.0f, -100.0f};
    for (const bool isFrozen : {true, false}) {
        SCOPED_TRACE(isFrozen ? "frozen" : "player inactive");
        level.camera->SetIsFreeze(isFrozen);
        level.player->SetEnabled(isFrozen);
        level.camera->SetPosition(away, false);
        level.t.RunFrames(20);
        EXPECT_EQ(level.camera->GetPosition(), away);
        EXPECT_EQ(level.camera->GetTargetPos(), target);
    }
    level.camera->SetIsFreeze(false);
    level.player->SetEnabled(true);
    level.t.RunFrames(100);
    EXPECT_LT(std::fabs(level.camera->GetPosition().x - target.x), 20.0f);
    EXPECT_LE(std::fabs(level.camera->GetPosition().y - target.y), 5.0f);
}

TEST(CameraConreoller, TheStandingPlayersXStaysExactWhileTheCameraEases) {
    CameraLevel level(HighLevel());
    ASSERT_TRUE(level.StandOnPlatform());
    const Vector2 target = level.camera->GetTargetPos();
    const Vector2 stand = level.PlayerPos();
    // Far off on both axes, so that the camera eases for many frames.
    level.camera->SetPosition(target + Vector2{700.0f, -150.0f}, false);
    float travelled = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        const float before = level.camera->GetPosition().x;
        level.t.RunFrames(1);
        travelled += std::fabs(level.camera->GetPosition().x - before);
        ASSERT_EQ(level.PlayerPos().x, stand.x) << "frame " << frame;
    }
    EXPECT_GT(travelled, 650.0f);
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateIdle::GetInstance()));
}

TEST(CameraConreoller, AThousandPixelScrollMovesNoBodyAndRaisesNoEvent) {
    CameraLevel level(HighLevel());
    ASSERT_TRUE(level.StandOnPlatform());
    std::vector<std::string> log;
    level.player->GetGameObject()->AddComponent<twofold::test::PhysicsProbe>(&log, "player");
    std::vector<std::pair<twofold::Actor*, Vector2>> places;
    for (const engine::Ref<twofold::Actor>& actor :
         *twofold::ActorManager::GetInstance()->GetAllActors()) {
        // Bodies only: the backdrop's clouds drift on their own.
        if (twofold::ActorManager::IsLive(actor) &&
            actor->GetGameObject()->GetComponent<engine::Collider2D>())
            places.emplace_back(actor.Get(),
                                twofold::UIUtils::GetPosition(actor->GetRectTransform()));
    }
    ASSERT_GT(places.size(), 70u);
    level.t.RunFrames(2);
    log.clear();

    // The view jumps 1000 px left and stays there, the player still in sight.
    level.camera->SetIsFreeze(true);
    const Vector2 from = level.camera->GetPosition();
    level.camera->SetPosition(from + Vector2{1000.0f, 0.0f}, true);
    level.t.RunFrames(30);
    EXPECT_EQ(level.camera->GetPosition(), from + Vector2(1000.0f, 0.0f));
    for (const auto& [actor, place] : places)
        ASSERT_EQ(twofold::UIUtils::GetPosition(actor->GetRectTransform()), place)
            << actor->GetGameObject()->GetName();
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("Enter"), std::string::npos) << line;
        EXPECT_EQ(line.find("Exit"), std::string::npos) << line;
    }
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateIdle::GetInstance()));
    EXPECT_TRUE(level.player->IsGrounded()) << "the ground probe casts where the floor is";
}

TEST(CameraConreoller, FollowsThePlayerThroughALevelWiderThanTheScreen) {
    // 36 columns: the right end lies past the first view.
    CameraLevel level(GroundLevel(0, 35));
    level.t.SetFrameDelta(0.1);  // five fixed steps a frame
    const float rightBound = RightBoundOf(35) + 3 * STEP_WIDTH;
    ASSERT_NEAR(level.camera->GetRightSideX(), rightBound, 1e-3f);
    float leastX = 0.0f;
    level.HoldRight();
    for (int frame = 0; frame < 150; ++frame) {
        level.t.RunFrames(1);
        leastX = std::min(leastX, level.camera->GetPosition().x);
        ASSERT_GE(level.camera->GetPosition().x, rightBound);
    }
    // Scrolled to the bound (the x axis rests within 20 px of its target); the player ran on
    // to the right screen edge, which is the level's right edge less those 20 px.
    EXPECT_LT(level.camera->GetPosition().x, rightBound + 20.0f);
    const float levelRight = 36 * G - 960.0f;
    EXPECT_GT(level.PlayerPos().x, levelRight - 35.0f - 25.0f);
    EXPECT_LE(level.PlayerPos().x, levelRight - 35.0f);
    EXPECT_EQ(leastX, level.camera->GetPosition().x) << "never scrolled back";
}

TEST(CameraConreoller, BoundsComeFromTheLevelsOutermostObjects) {
    struct Case {
        const char* name;
        MapData map;
        bool isEditorPlay;
        float right;  // GetRightSideX after the level start
        float left;
        float down;
    };
    const Case cases[] = {
        // The right bound passes the left one: the view stays at the left bound.
        {"narrow", GroundLevel(5, 7), false, -540.0f, -540.0f, 0.0f},
        {"plain", GroundLevel(0, 29), false, RightBoundOf(29) + 3 * STEP_WIDTH, 0.0f, 0.0f},
        // Four empty columns past the last object on an editor test play, none on a pack map.
        {"editor test play", GroundLevel(0, 29), true, RightBoundOf(33) + 3 * STEP_WIDTH, 0.0f,
         0.0f},
        {"pack", GroundLevel(0, 29, {}, PACK_MAP), false, RightBoundOf(29) + 3 * STEP_WIDTH, 0.0f,
         0.0f},
        // The topmost object in row 12 lets the view rise to four free rows above it.
        {"high", GroundLevel(0, 29, {{3, 12}}), false, RightBoundOf(29) + 3 * STEP_WIDTH, 0.0f,
         -432.0f},
        // From row 16 on, row 15 counts.
        {"very high", GroundLevel(0, 29, {{3, 18}}), false, RightBoundOf(29) + 3 * STEP_WIDTH, 0.0f,
         -756.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        twofold::RunMode::isPlayingFromEditor = c.isEditorPlay;
        CameraLevel level(c.map);
        EXPECT_NEAR(level.camera->GetRightSideX(), c.right, 1e-3f);
        EXPECT_NEAR(level.camera->GetLeftSideX(), c.left, 1e-3f);
        EXPECT_EQ(level.camera->GetDownSideY(), c.down);
        twofold::RunMode::isPlayingFromEditor = false;
    }
}

TEST(CameraConreoller, ALowLevelKeepsItsBottomRowJustBelowTheScreen) {
    // The topmost object in row 2: the down bound (0) lies above the up bound (-108).
    CameraLevel level(GroundLevel(0, 29, {{4, 2}}));
    ASSERT_EQ(level.camera->GetDownSideY(), 0.0f);
    for (const float y : {-400.0f, 0.0f, 300.0f}) {
        SCOPED_TRACE(y);
        level.PlacePlayer({200.0f, y});
        level.camera->FollowPlayer();
        EXPECT_EQ(level.camera->GetTargetPos().y, y > 0.0f ? 0.0f : -108.0f);
        level.camera->SetPosition(level.camera->GetTargetPos(), true);
        EXPECT_EQ(level.camera->GetPosition().y, -108.0f);
    }
}

TEST(CameraConreoller, ZoomStepsStopAtFifteenAndTenRows) {
    CameraLevel level(GroundLevel(0, 59));
    CameraConreoller* camera = level.camera;
    camera->SetIsFreeze(true);
    const Vector3 eye10 = camera->GetTransform()->GetPosition() - Vector3{3 * 0.54f * A, 1.62f, 0};
    const float right13 = camera->GetRightSideX();
    struct Case {
        int gird;
        float rows;
    };
    for (const Case& c :
         {Case{15, 15.0f}, Case{20, 15.0f}, Case{10, 10.0f}, Case{3, 10.0f}, Case{13, 13.0f}}) {
        SCOPED_TRACE(c.gird);
        camera->SetViewGird(c.gird);
        EXPECT_EQ(camera->GetCurGird(), c.rows);
        const float steps = c.rows - 10.0f;
        EXPECT_NEAR(camera->GetCamera()->GetOrthographicSize(), 5.4f + 0.54f * steps, 1e-4f);
        const Vector3 eye = camera->GetTransform()->GetPosition();
        EXPECT_TRUE(Vector3::Approximately(
            eye, eye10 + Vector3{0.54f * A * steps, 0.54f * steps, 0.0f}, 1e-4f));
        EXPECT_NEAR(camera->GetRightSideX(), right13 + (c.rows - 13.0f) * STEP_WIDTH, 1e-2f);
        EXPECT_EQ(camera->GetScaleStack()->size(), static_cast<size_t>(steps));
    }
    // A refused step changes nothing, the nudge included.
    camera->SetViewGird(15);
    const Vector2 at = camera->GetPosition();
    camera->SetScale(true);
    EXPECT_EQ(camera->GetPosition(), at);
    EXPECT_EQ(camera->GetCurGird(), 15.0f);
    camera->SetViewGird(14);
    EXPECT_TRUE(Vector2::Approximately(camera->GetPosition(), at - Vector2{9.6f, 16.4f}, 1e-3f));
}

TEST(CameraConreoller, TheStoryPanStepsWithinTheBounds) {
    CameraLevel level(GroundLevel(0, 59));
    CameraConreoller* camera = level.camera;
    camera->SetIsFreeze(true);
    struct Case {
        float from;
        bool isReverse, isQuick;
        float to;
        bool isDone;
    };
    const Case cases[] = {
        {0.0f, false, false, -7.0f, false},       {-1985.0f, false, false, -1992.0f, false},
        {-1990.0f, false, false, -1990.0f, true},  // within 12 px of -2000
        {-500.0f, true, false, -498.0f, false},   {-500.0f, true, true, -490.0f, false},
        {-8.0f, true, false, -6.0f, false},       {0.0f, true, true, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.isReverse ? " back" : " forth"));
        camera->SetPosition(c.from, -108.0f, true);
        EXPECT_EQ(camera->ScanMap(c.isReverse, c.isQuick), c.isDone);
        EXPECT_EQ(camera->GetPosition().x, c.to);
    }
}

TEST(CameraConreoller, TheStoryPanOfANarrowLevelEndsAtItsRightBound) {
    CameraLevel narrow(GroundLevel(0, 20));
    const float bound = narrow.camera->GetRightSideX();
    narrow.camera->SetIsFreeze(true);
    narrow.camera->SetPosition(bound + 20.0f, -108.0f, true);
    int calls = 0;
    while (!narrow.camera->ScanMap(false) && calls < 100)
        ++calls;
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(narrow.camera->GetPosition().x, bound + 6.0f);
}

TEST(CameraConreoller, TheBorderWallsLetThePlayerPassWhileItIsOutOfSight) {
    CameraLevel level(HighLevel());
    ASSERT_TRUE(level.StandOnPlatform());
    engine::BoxCollider2D* wall = twofold::GameController::GetUIPageScene()->GetColliderRight();
    ASSERT_NE(wall, nullptr);
    EXPECT_FALSE(wall->IsTrigger());
    level.camera->SetIsFreeze(true);
    const Vector2 at = level.camera->GetPosition();
    level.camera->SetPosition(at - Vector2{1500.0f, 0.0f}, true);
    level.t.RunFrames(1);
    EXPECT_FALSE(level.camera->IsInCamera(level.player->GetTransform()));
    EXPECT_TRUE(wall->IsTrigger());
    level.camera->SetPosition(at, true);
    level.t.RunFrames(1);
    EXPECT_TRUE(level.camera->IsInCamera(level.player->GetTransform()));
    EXPECT_FALSE(wall->IsTrigger());
}

TEST(CameraConreoller, EditorKeysMoveTheViewOneCellOnlyInTheEditorsIdleState) {
    CameraLevel level(GroundLevel(0, 59));
    struct Case {
        char key;
        Vector2 move;
    };
    const Case cases[] = {{'j', {108, 0}}, {'l', {-108, 0}}, {'i', {0, -108}}, {'k', {0, 108}}};
    auto press = [&](char key) {
        const int code = engine::KeyCode::A + (key - 'a');
        engine::Input::InjectKey(code, true);
        level.t.RunFrames(1);
        engine::Input::InjectKey(code, false);
        level.t.RunFrames(1);
    };
    // While playing the keys belong to the player.
    level.camera->SetIsFreeze(true);
    const Vector2 playing = level.camera->GetPosition();
    press('l');
    EXPECT_EQ(level.camera->GetPosition(), playing);

    twofold::GameController::GetInstance()->TryGameIdle();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.key));
        level.camera->SetPosition(-500.0f, -500.0f, true);
        press(c.key);
        EXPECT_EQ(level.camera->GetPosition(), Vector2(-500.0f, -500.0f) + c.move);
        EXPECT_EQ(level.camera->GetTargetPos(), level.camera->GetPosition());
    }
}

TEST(CameraConreoller, TheBackgroundIsSkyBlueOutsideBlackInsideAndPeachPaused) {
    CameraLevel level(GroundLevel(0, 29));
    // The backdrop covers the sky; without it the camera's colour shows above the floor.
    twofold::GameController::GetUIPageScene()->RemoveBackGround();
    level.t.EnableDrawing();
    auto sky = [&] {
        level.t.RunFrames(1);
        const auto pixels = engine::Renderer::Current().ReadPixels({960, 1000, 1, 1});
        return pixels ? pixels->GetPixel(0, 0) : engine::Color32{};
    };
    EXPECT_EQ(sky(), (engine::Color32{171, 208, 255, 255}));
    twofold::GameController::GetInstance()->TryChangeToInsideWorld();
    EXPECT_EQ(sky(), (engine::Color32{0, 0, 0, 255}));
    twofold::GameController::GetInstance()->TryChangeToOutsideWorld();
    level.camera->OnPause();
    EXPECT_EQ(engine::Color32::From(level.camera->GetCamera()->GetBackgroundColor()),
              (engine::Color32{255, 214, 194, 255}));
    level.camera->OnResume();
    EXPECT_EQ(sky(), (engine::Color32{171, 208, 255, 255}));
}

TEST(CameraConreoller, TheHomeInteriorKeepsAndRestoresTheCameraPlace) {
    CameraLevel level(GroundLevel(0, 29));
    engine::Transform* eye = level.camera->GetTransform();
    const Vector3 outside{4.0f, 2.0f, -10.0f};
    level.camera->ResumeCameraPosOutHome();  // nothing kept yet: it stays
    EXPECT_EQ(eye->GetPosition(), level.camera->GetOriginPosAtHome());
    eye->SetPosition(outside);
    level.camera->ResetCameraPosAtHome();
    EXPECT_EQ(eye->GetPosition(), level.camera->GetOriginPosAtHome());
    level.camera->ResumeCameraPosOutHome();
    EXPECT_EQ(eye->GetPosition(), outside);
}

TEST(CameraConreoller, TheHomeInteriorScrollsWithTheLevelFromTheFirstStart) {
    CameraLevel level(GroundLevel(0, 59));
    auto* home = twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageHomeInside>();
    ASSERT_NE(home, nullptr);
    engine::RectTransform* container = CameraConreoller::GetMovePartTransform();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(home->GetGameObject()->GetParent(), container->GetGameObject());
    // Its place in the level: the centre of the view zoomed out by three rows from the level's
    // centre, whose bottom-left corner stays put, so that the interior fills the screen the
    // camera shows at its home origin.
    const Vector2 placed = home->GetRectTransform()->GetAnchoredPosition();
    EXPECT_FLOAT_EQ(placed.x, G / 2 * 3 * twofold::MathUtil::GetAspect());
    EXPECT_FLOAT_EQ(placed.y, G / 2 * 3);
    // A scroll carries it with the level's objects.
    const float gap =
        home->GetTransform()->GetPosition().x - level.player->GetTransform()->GetPosition().x;
    level.camera->SetPosition(level.camera->GetPosition() + Vector2{-500.0f, 0.0f}, true);
    EXPECT_FLOAT_EQ(
        home->GetTransform()->GetPosition().x - level.player->GetTransform()->GetPosition().x, gap);
    // A later start leaves it where it is.
    const Vector2 moved = placed + Vector2{7.0f, 0.0f};
    home->GetRectTransform()->SetAnchoredPosition(moved);
    level.camera->OnGameStateEnterStart();
    EXPECT_EQ(home->GetGameObject()->GetParent(), container->GetGameObject());
    EXPECT_EQ(home->GetRectTransform()->GetAnchoredPosition(), moved);
}

TEST(CameraConreoller, PinchesZoomOnlyThePhoneEditorsView) {
    CameraLevel level(GroundLevel(0, 59));
    twofold::UIPageEditorPhone* editor =
        twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageEditorPhone>();
    ASSERT_NE(editor, nullptr);
    engine::GameObject* sliderObject = engine::GameObject::CreateUI("SliderCameraView");
    editor->sliderCameraView = sliderObject->AddComponent<engine::Slider>();
    editor->sliderCameraView->SetMinValue(10.0f);
    editor->sliderCameraView->SetMaxValue(15.0f);
    engine::GameObject* savePanel = engine::GameObject::CreateUI("SaveMap");
    editor->gameObjectSaveMap = savePanel;
    // Two fingers move apart (pinch out: one row fewer) or together (pinch in: one more).
    auto pinch = [&](bool isApart) {
        const float from = isApart ? 100.0f : 300.0f;
        const float to = isApart ? 300.0f : 100.0f;
        engine::Input::InjectTouch(1, engine::TouchPhase::Began, {960.0f - from, 540.0f});
        engine::Input::InjectTouch(2, engine::TouchPhase::Began, {960.0f + from, 540.0f});
        level.t.RunFrames(1);
        engine::Input::InjectTouch(1, engine::TouchPhase::Moved, {960.0f - to, 540.0f});
        engine::Input::InjectTouch(2, engine::TouchPhase::Moved, {960.0f + to, 540.0f});
        level.t.RunFrames(1);
        engine::Input::InjectTouch(1, engine::TouchPhase::Ended, {960.0f - to, 540.0f});
        engine::Input::InjectTouch(2, engine::TouchPhase::Ended, {960.0f + to, 540.0f});
        level.t.RunFrames(1);
    };
    struct Case {
        bool isPhoneEditor, isSavePanelOpen, isApart;
        float rows;
    };
    const Case cases[] = {
        {false, false, true, 13.0f},  // no phone editor: no zoom
        {true, true, true, 13.0f},    // the save panel's cover takes the pinch
        {true, false, true, 12.0f},
        {true, false, false, 13.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.isPhoneEditor) + std::to_string(c.isSavePanelOpen) +
                     std::to_string(c.isApart));
        twofold::RunMode::isUseForPhoneEditor = c.isPhoneEditor;
        savePanel->SetActive(c.isSavePanelOpen);
        pinch(c.isApart);
        EXPECT_EQ(level.camera->GetCurGird(), c.rows);
        if (c.isPhoneEditor && !c.isSavePanelOpen) {
            EXPECT_EQ(editor->sliderCameraView->GetValue(), c.rows);
        }
    }
    twofold::RunMode::isUseForPhoneEditor = false;
}
