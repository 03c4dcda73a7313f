/*
 * Drives the phone editor's object editing against a real editor scene: growing and turning belts,
 * lifts and lasers, dragging objects with the move handle, and the undo history behind these
 * edits. The fixture opens an empty editor, and each case builds what it needs through Build,
 * which reads an object as a level does, or Ground, which places a tile as the editor does.
 * Results are read back as grid cells, sprite names, captured log lines and the number of undo
 * records. The move gesture needs its calls in the order select, touch down, move, release, and
 * Drag wraps that order. The last test checks ground tiling and cell lookup against a plain
 * recomputation after a chain of edits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/content/RunMode.h"
#include "game/content/SpriteData.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/editor/MyDragButton.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/objects/Bubble.h"
#include "game/objects/BubbleGun.h"
#include "game/objects/Expand.h"
#include "game/objects/Group.h"
#include "game/player/CameraConreoller.h"
#include "game/ui/UIUtils.h"
#include "tests/support/EditorScene.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace twofold {
namespace {

using engine::Vector2;
using test::TestEngine;
using UndoAction = UIPageEditorPhone::UndoAction;

// Side of a grid cell in canvas px. Drag distances are written as multiples of it, so 3 * CELL is
// 324 px, or three columns.
constexpr float CELL = 108.0f;
constexpr int ROW = 8;

// The centre of grid cell (col, row) in canvas px.
const auto X = &test::CellX;
const auto Y = &test::CellY;

// The defaulted comparison is what lets cells be used with EXPECT_EQ and std::find.
struct GridCell {
    int x = 0;
    int y = 0;
    bool operator==(const GridCell&) const = default;
};

// Takes a canvas position back to its cell, so a position anywhere within a cell gives the same
// answer. Tests that care about the exact centre compare the position as well.
GridCell CellAt(Vector2 pos) {
    const engine::Vector3 c = MathUtil::GetGirdByUIPos(pos);
    return {static_cast<int>(c.x), static_cast<int>(c.y)};
}

Vector2 PosOf(Actor* actor) {
    return actor->GetRectTransform()->GetAnchoredPosition();
}

// Destruction is deferred, so a piece shed in the current frame can still be live. Checking the
// pending flag too leaves such pieces out without waiting for a frame.
bool IsShownPiece(const engine::Ref<Actor>& piece) {
    return ActorManager::IsLive(piece) && !piece->GetGameObject()->IsDestroyPending();
}

// The columns a belt covers as the player sees it: its own cell and every piece still standing.
std::vector<int> BeltColumns(Actor* belt) {
    // Sorted but not made unique: two pieces standing on one column give that column twice, and
    // the comparison with Span fails. A gap fails in the same way.
    std::vector<int> columns{CellAt(PosOf(belt)).x};
    auto add = [&](const std::vector<engine::Ref<Actor>>& pieces) {
        for (const engine::Ref<Actor>& piece : pieces)
            if (IsShownPiece(piece)) columns.push_back(CellAt(PosOf(piece.Get())).x);
    };
    // Pieces are gathered from whichever of the two abilities the object has. An object with
    // neither yields just its own column.
    if (auto* expand = belt->GetAbility<Expand>(AbilityType::EXPAND)) add(expand->GetExpandActor());
    if (auto* group = belt->GetAbility<Group>(AbilityType::GROUP)) {
        add(group->GetBeforeGroupActors());
        add(group->GetAfterGroupActors());
    }
    std::sort(columns.begin(), columns.end());
    return columns;
}

// Both ends are included, so Span(44, 47) is 44, 45, 46, 47. It is empty when from is greater than
// to.
std::vector<int> Span(int from, int to) {
    std::vector<int> out;
    for (int c = from; c <= to; ++c)
        out.push_back(c);
    return out;
}

// An actor without an image or a sprite gives an empty name, so a comparison fails with a readable
// message instead of a crash.
std::string SpriteOf(Actor* actor) {
    engine::Image* image = actor->GetImage();
    return image && image->GetSprite() ? image->GetSprite()->name : std::string();
}

using test::Turn;

// The open phone editor with nothing but what each case builds, and the editor's log lines.
class EditorSelectionMove : public ::testing::Test {
  protected:
    // The pictures are written before the editor opens, so they are on disk by the time the scene
    // loads. The log subscription comes last, which keeps the lines of the opening itself out of
    // logs.
    void SetUp() override {
        engine::Input::InjectReleaseAll();
        for (int n = 1; n <= 4; ++n)
            t.WriteSpritePng("Scene", "cube_a_" + std::to_string(n), 27, 27, {90, 70, 50, 255});
        t.WriteSpritePng("Scene", "plant_a_01", 10, 8, {40, 160, 60, 255});
        for (const char* name :
             {"conveyor_a_01", "conveyor_a_a_01", "lifts_platform", "lifts_platform_l"})
            t.WriteSpritePng("Scene", name, 27, 13, {120, 120, 140, 255});
        // A fixed seed makes whatever the editor draws at random, such as a choice among pictures,
        // the same on each run.
        engine::Random::InitState(20261231);
        scene = test::OpenEmptyEditorScene(t);
        // Opening may fail, and the rest of SetUp dereferences both pointers, so a null has to end
        // it here.
        ASSERT_NE(scene.page, nullptr);
        ASSERT_NE(scene.model, nullptr);
        page = scene.page;
        model = scene.model;
        // Record counts in the tests are absolute, so the history has to start empty.
        page->ClearUndo();
        logId = engine::Log::Subscribe(
            [this](engine::LogKind, const std::string& line) { logs.push_back(line); });
    }
    // The subscribed lambda holds this fixture's address. It has to be unsubscribed before the
    // fixture goes, or a later log line would write into a dead object.
    void TearDown() override { engine::Log::Unsubscribe(logId); }

    // An object as a read level builds it, with its config.
    Actor* Build(const std::string& name, int col, int row, int32_t layer,
                 const std::string& config = "") {
        SpriteData record = test::Cell(name, col, row, layer);
        // An empty config means "keep what the record came with", so objects without a config of
        // their own, such as lasers, can leave the argument out.
        if (!config.empty()) record.config = config;
        // The object is made by the level view and then handed to the editor model by hand. Both
        // steps are needed, since this path does not go through the editor's own placing as Ground
        // does.
        Actor* actor = LevelView::Current()->ShowImageBySpriteData(record, 0);
        model->AddImage(actor->GetImage());
        return actor;
    }
    // A belt's config is its growth count. A belt covers config + 3 cells counting its own: "0" at
    // column 10 covers 10 to 12, and "2" covers 10 to 14. A left belt runs the same length towards
    // lower columns.
    Actor* Belt(int col, const std::string& config, bool isLeft = false) {
        return Build(isLeft ? "conveyor_a_a_01" : "conveyor_a_01", col, ROW, -59, config);
    }
    // Goes through the editor's own placing, so the sprite name has to be chosen first. The result
    // can be null when nothing was placed, which is why some callers assert it.
    Actor* Ground(int col, int row) {
        model->SetCurSpriteName("cube_a_1");
        return model->AddSpriteInScene(X(col), Y(row));
    }

    // Matches a whole line exactly, so a refusal with a different cell number or direction does
    // not count.
    bool Logged(const std::string& line) const {
        return std::find(logs.begin(), logs.end(), line) != logs.end();
    }
    // Any refusal of a growth or a turn.
    bool AnyRefusal() const {
        // Matches fragments rather than whole lines, since refusals are worded differently: edge
        // refusals of belts end in the first fragment, the lift's names the lower edge, a blocked
        // turn uses the third and a blocked growth the fourth.
        return std::any_of(logs.begin(), logs.end(), [](const std::string& line) {
            return line.find("打回") != std::string::npos ||
                   line.find("下边界") != std::string::npos ||
                   line.find("障碍物") != std::string::npos ||
                   line.find("阻碍") != std::string::npos;
        });
    }
    // Counts listAction because it gets one entry for each record. The position, angle and config
    // lists grow just for the records that use them, so their sizes can be smaller.
    size_t Records() const { return page->listAction.size(); }

    // The move handle dragged by (dx, dy) canvas px from the object's panel and let go.
    void Drag(Actor* actor, Vector2 delta) {
        // Selects the object first, because the handle moves whatever the attribute panel is open
        // on.
        page->ShowAttribute(actor, false, false, false);
        const CameraConreoller* camera = scene.camera;
        // Mouse distance and canvas distance differ by the camera's zoom. When the current grid
        // size is twice the minimum, zoom is 2, and a 216 px canvas move needs 108 px of mouse
        // travel. Without a camera or a usable minimum, the two are taken as equal.
        const float zoom = camera && camera->GetGirdMin() > 0.0f
                               ? camera->GetCurGird() / camera->GetGirdMin()
                               : 1.0f;
        // Just the distance from this point matters, so the start needs no relation to where the
        // object stands.
        const Vector2 start{900.0f, 500.0f};
        engine::Input::InjectMouseMove(start);
        // A frame runs after each injected position, so the input state holds it by the time the
        // handler reads the mouse.
        t.RunFrames(1);
        page->OnTouchDownSelectMove();
        // The flag reads "released", so it is false for as long as the handle is held and goes
        // back to true on release.
        EXPECT_FALSE(RunMode::isRealseSelectMove) << "a move in progress holds the pushables";
        engine::Input::InjectMouseMove({start.x + delta.x / zoom, start.y + delta.y / zoom});
        t.RunFrames(1);
        page->OnSelectMove();
        // Both calls see the same mouse position. A handler that added the distance on each call
        // would land the object twice as far, and the landing checks would show it.
        page->OnSelectMove();  // the drag's last step, sent again with the release
        page->OnSelectRealseMove();
        EXPECT_TRUE(RunMode::isRealseSelectMove);
    }

    // Members are destroyed in reverse order, so the engine declared here first outlives the scene
    // and everything below it.
    TestEngine t;
    test::EditorScene scene;
    // The page carries the phone editor's gestures and undo lists, while the model places, clears
    // and tiles the level's objects. Both pointers are borrowed from the scene.
    UIPageEditorPhone* page = nullptr;
    UIPageEditor* model = nullptr;
    std::vector<std::string> logs;
    int logId = 0;
};

// ---- growing ----

struct GrowCase {
    // One row of the growth table, with what naming the row in a failure trace. The after field is
    // the config expected once Expand has run, equal to config when the growth is refused.
    const char* what;
    const char* sprite;
    int col;
    int row;
    const char* config;
    const char* refusal;  // null: the growth goes through
    const char* after;
};

// Columns 1 and 48 are the last ones a belt may cover. A right belt at 44 with config "1" covers
// 44 to 47, and one more piece fills 48; from 45 that piece would be at 49. A left belt at 4 with
// "0" covers 2 to 4 and can still take 1, while from 3 it would need column 0. For the lift, row 5
// is accepted and row 3 is refused.
TEST_F(EditorSelectionMove, GrowingStopsAtTheLevelEdgesAndOtherwiseAddsOnePiece) {
    const GrowCase cases[] = {
        {"right belt at 44 reaches column 48", "conveyor_a_01", 44, ROW, "1", nullptr, "2"},
        {"right belt at 45 would pass 48", "conveyor_a_01", 45, ROW, "1",
         "传送带右侧伸长超出边界,打回", "1"},
        {"left belt at 4 reaches column 1", "conveyor_a_a_01", 4, ROW, "0", nullptr, "1"},
        {"left belt at 3 would pass 1", "conveyor_a_a_01", 3, ROW, "0",
         "传送带左侧伸长超出边界,打回", "0"},
        {"lift at row 6 would reach row 3", "lifts_platform", 10, 6, "1", "升降梯拓展超出下边界",
         "1"},
        {"lift at row 8 reaches row 5", "lifts_platform", 10, 8, "1", nullptr, "2"},
    };
    for (const GrowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows share one editor, so objects, history and log lines of the previous row are dropped
        // first. The frame lets deferred destruction finish, and old log lines would otherwise
        // trip AnyRefusal.
        model->OnClickClearEditor();
        page->ClearUndo();
        t.RunFrames(1);
        logs.clear();
        Actor* actor = Build(c.sprite, c.col, c.row, -59, c.config);
        // Taken before the call, so a refused growth can be shown to leave the pieces where they
        // were, not just the config.
        const std::vector<int> before = BeltColumns(actor);
        // The second argument picks growing (true) or shrinking (false). The third marks a call
        // made for an undo, which saves no record.
        page->Expand(actor, true, false);
        EXPECT_EQ(actor->GetConfig(), c.after);
        if (c.refusal) {
            EXPECT_TRUE(Logged(c.refusal));
            EXPECT_EQ(Records(), 0u) << "a refused growth saves nothing";
            EXPECT_EQ(BeltColumns(actor), before);
        } else {
            EXPECT_FALSE(AnyRefusal());
            ASSERT_EQ(Records(), 1u);
            EXPECT_EQ(page->listAction.back(), UndoAction::ChangeAttribute);
            // The record holds the config from before the growth, since that is the value an undo
            // has to put back.
            EXPECT_EQ(page->listActionActorsConfig.back(), c.config);
        }
    }
}

// No frame runs between Expand and the check: new pieces have to be in their cells when the call
// returns, because a following edit in the same frame looks at those cells.
TEST_F(EditorSelectionMove, AGrownBeltStandsOnItsNewCellsAtOnce) {
    Actor* right = Belt(44, "1");
    EXPECT_EQ(BeltColumns(right), Span(44, 47));
    page->Expand(right, true, false);
    EXPECT_EQ(BeltColumns(right), Span(44, 48));

    // A left belt grows towards lower columns: its own cell stays 8 and the far end goes from 6 to
    // 5.
    Actor* left = Belt(8, "0", true);
    EXPECT_EQ(BeltColumns(left), Span(6, 8));
    page->Expand(left, true, false);
    EXPECT_EQ(BeltColumns(left), Span(5, 8));
}

// Pieces shed by a shrink are still around until the frame ends. If the growth check counted them
// as obstacles, a belt could not grow back into the cells it has just left.
TEST_F(EditorSelectionMove, ABeltShrunkAndGrownInOneFrameIsNotBlockedByItsOwnPieces) {
    // A tile one cell past the belt's reach shows that the cells are looked at.
    Ground(15, ROW);
    Actor* belt = Belt(10, "2");
    ASSERT_EQ(BeltColumns(belt), Span(10, 14));

    // The shrink frees column 14 and the growth takes it again at once, next to the tile on 15.
    page->Expand(belt, false, false);
    page->Expand(belt, true, false);
    EXPECT_EQ(belt->GetConfig(), "2");
    EXPECT_EQ(BeltColumns(belt), Span(10, 14));

    // Config goes 2, 1, 0 and back to 1, so columns 13 and 14 are both left and just 13 is taken
    // again.
    page->Expand(belt, false, false);
    page->Expand(belt, false, false);
    page->Expand(belt, true, false);
    EXPECT_EQ(belt->GetConfig(), "1");
    EXPECT_EQ(BeltColumns(belt), Span(10, 13));
    EXPECT_FALSE(AnyRefusal());

    // Growing into the tile is refused; shrinking past nothing still saves its record.
    page->Expand(belt, true, false);
    // The growth before this one went from "1" to "2" and took column 14. This one needs column
    // 15, where the tile stands, so it is refused and the config stays "2".
    page->Expand(belt, true, false);
    EXPECT_TRUE(Logged("传送带右侧伸长被物体阻碍"));
    EXPECT_EQ(belt->GetConfig(), "2");
    // Two of these calls shrink the belt to "0". The third finds nothing to remove, leaves the
    // config as it is and still saves a record.
    for (int i = 0; i < 3; ++i)
        page->Expand(belt, false, false);
    EXPECT_EQ(belt->GetConfig(), "0");
    EXPECT_EQ(BeltColumns(belt), Span(10, 12));
    // Two records from the first pair, three from the next three calls, one from the growth that
    // went through, none from the refused one and three from the loop make nine.
    EXPECT_EQ(Records(), 9u);
    // After a frame the shed pieces are really gone, and the columns have to read the same as when
    // they were just pending.
    t.RunFrames(1);
    EXPECT_EQ(BeltColumns(belt), Span(10, 12));
}

// An undo itself calls Expand. If that call saved a record, undoing would add to the history it is
// meant to take from.
TEST_F(EditorSelectionMove, AGrowthForAnUndoSavesNoRecord) {
    Actor* belt = Belt(10, "0");
    page->Expand(belt, true, true);
    page->Expand(belt, false, true);
    EXPECT_EQ(belt->GetConfig(), "0");
    EXPECT_EQ(Records(), 0u);
}

// ---- turning ----

TEST_F(EditorSelectionMove, ABeltTurnsOnlyWhenItsNewSideIsInsideAndFree) {
    // A belt turns about its own cell. This one covers 4 to 8 and would cover 0 to 4 after the
    // turn, and column 0 lies outside the level.
    Actor* nearEdge = Belt(4, "2");
    page->Rotate(nearEdge, false);
    EXPECT_TRUE(Logged("传送带旋转会超出左侧边界,打回"));
    EXPECT_FALSE(nearEdge->IsExistAbility(AbilityType::CONVEYORLEFT));
    EXPECT_EQ(BeltColumns(nearEdge), Span(4, 8));

    // Turned left, this belt would cover 16 to 20. Counting away from column 20, the cells are 19,
    // 18 and 17, so the tile is on the third, and the free first cell must not be reported.
    Actor* belt = Belt(20, "2");
    Ground(17, ROW);
    // Drops the edge refusal logged by the belt above, so the next checks see this belt's lines
    // alone.
    logs.clear();
    page->Rotate(belt, false);
    EXPECT_TRUE(Logged("传送带左侧第3个格子有障碍物"));
    EXPECT_FALSE(Logged("传送带左侧第1个格子有障碍物"));
    EXPECT_FALSE(belt->IsExistAbility(AbilityType::CONVEYORLEFT));
    EXPECT_EQ(BeltColumns(belt), Span(20, 24));
    EXPECT_EQ(Records(), 0u);

    // Nothing stands on 26 to 29 and the edge is far, so both conditions hold and the turn goes
    // through.
    Actor* free = Belt(30, "2");
    logs.clear();
    page->Rotate(free, false);
    EXPECT_FALSE(AnyRefusal());
    EXPECT_TRUE(free->IsExistAbility(AbilityType::CONVEYORLEFT));
    // The left and right belts are separate sprite names. Image and object name have to change
    // together with the ability.
    EXPECT_EQ(SpriteOf(free), "conveyor_a_a_01");
    EXPECT_EQ(free->GetGameObject()->GetName(), "conveyor_a_a_01");
    t.RunFrames(1);
    EXPECT_EQ(BeltColumns(free), Span(26, 30));
    EXPECT_EQ(Records(), 1u);

    // The turn back has to restore the same 30 to 34, which shows that turning keeps the length
    // and the pivot.
    page->Rotate(free, false);
    EXPECT_FALSE(free->IsExistAbility(AbilityType::CONVEYORLEFT));
    EXPECT_EQ(SpriteOf(free), "conveyor_a_01");
    t.RunFrames(1);
    EXPECT_EQ(BeltColumns(free), Span(30, 34));
    EXPECT_EQ(Records(), 2u);
}

// With config "0" the left belt covers 45 to 47. Turned right it would need 47 to 49, one column
// past the last allowed 48.
TEST_F(EditorSelectionMove, ALeftBeltTurningRightChecksTheRightEdge) {
    Actor* belt = Belt(47, "0", true);
    page->Rotate(belt, false);
    EXPECT_TRUE(Logged("传送带旋转会超出右侧边界,打回"));
    EXPECT_TRUE(belt->IsExistAbility(AbilityType::CONVEYORLEFT));
}

// The laser itself turns, while its id badge and the attribute panel have to stay readable, so
// both must read an angle of 0 after each quarter turn.
TEST_F(EditorSelectionMove, ALaserTurnsAQuarterAtATimeWithItsBadgeUpright) {
    Actor* laser = Build("laser_01", 12, ROW, -57);
    // The id badge the laser wears since it was built.
    engine::GameObject* badge = laser->GetGameObject()->FindChild("ImageIDBG");
    ASSERT_NE(badge, nullptr);
    // Opened before the first turn, so the panel is out and its angle can be checked along with
    // the badge's.
    page->ShowAttribute(laser, false, true, true);
    engine::Transform* panel = page->imageSelectAttribute->GetTransform();
    // The fourth turn comes back to 0 rather than 360, so the stored angle wraps on the way up.
    const float expected[] = {90.0f, 180.0f, 270.0f, 0.0f};
    for (float angle : expected) {
        page->Rotate(laser, false);
        EXPECT_FLOAT_EQ(laser->GetAngle(), angle);
        EXPECT_FLOAT_EQ(Turn(UIUtils::GetAngle(laser->GetRectTransform())), angle);
        EXPECT_FLOAT_EQ(Turn(UIUtils::GetAngle(badge->GetTransform())), 0.0f);
        EXPECT_FLOAT_EQ(Turn(UIUtils::GetAngle(panel)), 0.0f);
    }
    EXPECT_EQ(Records(), 4u);
    page->Rotate(laser, true);
    // A turn for an undo goes a quarter back, and from 0 it stores -90 without wrapping. Turn
    // brings the transform's angle into the range from 0 up to 360 for the comparison, hence 270
    // on the next line.
    EXPECT_FLOAT_EQ(laser->GetAngle(), -90.0f);
    EXPECT_FLOAT_EQ(Turn(UIUtils::GetAngle(laser->GetRectTransform())), 270.0f);
    EXPECT_EQ(Records(), 4u);
}

TEST_F(EditorSelectionMove, ALiftSwapsItsSideAndLooks) {
    Actor* lift = Build("lifts_platform", 10, ROW, -59, "1");
    // The panel has to be open on the lift before it turns, since its position is part of what is
    // checked.
    page->ShowAttribute(lift, true, true, false);
    engine::RectTransform* panel = page->imageSelectAttribute->GetGameObject()->GetRectTransform();
    page->Rotate(lift, false);
    EXPECT_TRUE(lift->IsExistAbility(AbilityType::ELEVATORRIGHT));
    EXPECT_EQ(SpriteOf(lift), "lifts_platform_l");
    EXPECT_EQ(lift->GetGameObject()->GetName(), "lifts_platform_l");
    // Turning the lift moves the panel to the other side: x changes its sign while y stays the
    // same. The second turn has to bring back -13.5.
    EXPECT_EQ(UIUtils::GetPosition(panel), (Vector2{13.5f, -6.75f}));
    page->Rotate(lift, false);
    EXPECT_FALSE(lift->IsExistAbility(AbilityType::ELEVATORRIGHT));
    EXPECT_EQ(SpriteOf(lift), "lifts_platform");
    EXPECT_EQ(UIUtils::GetPosition(panel), (Vector2{-13.5f, -6.75f}));
    EXPECT_EQ(Records(), 2u);
}

// ---- the move gesture ----

struct MoveCase {
    // One drag of a tile that starts on column 10 of ROW. The landing field is the expected cell,
    // equal to the start when the move is refused, and records is the number of undo records the
    // move adds.
    const char* what;
    Vector2 delta;   // canvas px
    int blockerCol;  // 0: none
    GridCell landing;
    size_t records;
};

// A drop goes to the nearest cell centre. For the first row, 246 px is 2.28 cells and rounds to 2,
// and 88 px is 0.81 and rounds to 1, giving column 12 and one row up. Offsets of 30 and 20 px are
// below half a cell (54 px), so the tile stays and no record is saved, even with a neighbour
// beside it.
TEST_F(EditorSelectionMove, AMoveLandsOnACellCentreOrGoesBack) {
    const MoveCase cases[] = {
        {"to a free cell", {2 * CELL + 30.0f, CELL - 20.0f}, 0, {12, ROW + 1}, 1},
        {"within its own cell", {30.0f, -20.0f}, 0, {10, ROW}, 0},
        {"within its own cell beside a taken one", {30.0f, -20.0f}, 11, {10, ROW}, 0},
        {"onto a taken cell", {3 * CELL, 0.0f}, 13, {10, ROW}, 0},
        {"below the lowest row", {0.0f, -6 * CELL}, 0, {10, ROW}, 0},
        {"past the right edge", {41 * CELL, 0.0f}, 0, {10, ROW}, 0},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        model->OnClickClearEditor();
        page->ClearUndo();
        t.RunFrames(1);
        logs.clear();
        Actor* tile = Ground(10, ROW);
        ASSERT_NE(tile, nullptr);
        if (c.blockerCol) Ground(c.blockerCol, ROW);
        // The handle takes the object as its child during the drag, so the original parent is kept
        // to check that the release gives it back.
        engine::GameObject* container = tile->GetGameObject()->GetParent();
        // An earlier record stays as it is.
        page->SaveEditorScene({engine::Ref<Actor>(tile)}, UndoAction::Draw);
        // The Draw record saved just before must survive the drag. A refused move that dropped one
        // record too many would take this one.
        Drag(tile, c.delta);
        EXPECT_EQ(CellAt(PosOf(tile)), c.landing);
        const Vector2 centre{X(c.landing.x), Y(c.landing.y)};
        // CellAt would accept an off-centre tile, so the exact centre is checked separately,
        // whether the move went through or not.
        EXPECT_NEAR(PosOf(tile).x, centre.x, 0.01f);
        EXPECT_NEAR(PosOf(tile).y, centre.y, 0.01f);
        EXPECT_EQ(tile->GetGameObject()->GetParent(), container);
        ASSERT_EQ(Records(), 1u + c.records);
        EXPECT_EQ(page->listAction.front(), UndoAction::Draw);
        // Draw records store no position, so this list counts the moves alone.
        EXPECT_EQ(page->listActionActorsPos.size(), c.records);
        if (c.records) {
            EXPECT_EQ(page->listAction.back(), UndoAction::Move);
            page->Undo();
            EXPECT_EQ(CellAt(PosOf(tile)), (GridCell{10, ROW}));
            EXPECT_EQ(Records(), 1u);
        }
    }
}

TEST_F(EditorSelectionMove, AMovedGroundTileCarriesItsDecorationsAndReturnsThemToTheirContainer) {
    Actor* tile = Build("cube_a_1", 8, ROW, -56);
    Actor* plant = Build("plant_a_01", 8, ROW + 1, -17);
    page->ResetRandomThingParent();
    // The reset links the plant to the tile under it. Without this link the drag below would move
    // the tile alone and the test would say nothing about decorations.
    ASSERT_EQ(plant->parentActor.Get(), tile);
    engine::GameObject* container = plant->GetGameObject()->GetParent();
    const float offset = PosOf(plant).x - PosOf(tile).x;

    // Three columns and two rows: the tile goes from 8 to 11, and the plant, one row higher, has
    // to end on the same column, still one row above it.
    Drag(tile, {3 * CELL, 2 * CELL});
    EXPECT_EQ(CellAt(PosOf(tile)), (GridCell{11, ROW + 2}));
    EXPECT_EQ(plant->GetGameObject()->GetParent(), container);
    EXPECT_EQ(CellAt(PosOf(plant)), (GridCell{11, ROW + 3}));
    EXPECT_NEAR(PosOf(plant).x - PosOf(tile).x, offset, 0.01f);

    // Taken back, the decoration stands on the top edge of the old cell again.
    page->Undo();
    EXPECT_EQ(CellAt(PosOf(tile)), (GridCell{8, ROW}));
    // The plant's centre less half its height is its bottom edge, which has to touch the tile's
    // top edge, Y(ROW) + 54 px. The horizontal place is just bounded to the tile's width, with
    // 0.01 px of slack.
    EXPECT_NEAR(PosOf(plant).y - plant->GetRectTansformHeight() * 0.5f, Y(ROW) + CELL * 0.5f,
                0.01f);
    EXPECT_GE(PosOf(plant).x - plant->GetRectTansformWidth() * 0.5f, X(8) - CELL * 0.5f - 0.01f);
    EXPECT_LE(PosOf(plant).x + plant->GetRectTansformWidth() * 0.5f, X(8) + CELL * 0.5f + 0.01f);
}

TEST_F(EditorSelectionMove, ATwoByTwoBlockLandsOnTheCornerOfItsFourCells) {
    // A block read from its cell stands on that cell's top-right corner.
    Actor* tv = Build("tv_off_01", 10, ROW, -56);
    ASSERT_TRUE(tv->IsExistAbility(AbilityType::TV));
    const Vector2 corner{X(10) + CELL * 0.5f, Y(ROW) + CELL * 0.5f};
    ASSERT_EQ(PosOf(tv), corner);
    // 256 px rounds to two columns and 78 px to one row. The block snaps from corner to corner, so
    // a rounding to cell centres would leave it half a cell off in both directions.
    Drag(tv, {2 * CELL + 40.0f, CELL - 30.0f});
    EXPECT_NEAR(PosOf(tv).x, corner.x + 2 * CELL, 0.01f);
    EXPECT_NEAR(PosOf(tv).y, corner.y + CELL, 0.01f);
    EXPECT_EQ(Records(), 1u);
}

TEST_F(EditorSelectionMove, AReleaseWithoutATouchDownChangesNothing) {
    // No touch down comes first, so nothing is held: the move and release handlers have to cope
    // with that and leave the released flag true.
    Actor* tile = Ground(10, ROW);
    page->OnSelectMove();
    page->OnSelectRealseMove();
    EXPECT_EQ(CellAt(PosOf(tile)), (GridCell{10, ROW}));
    EXPECT_EQ(Records(), 0u);
    EXPECT_TRUE(RunMode::isRealseSelectMove);
}

// ---- the history ----

TEST_F(EditorSelectionMove, TheHistoryDropsAndClearsItsRecords) {
    Actor* tile = Ground(10, ROW);
    Actor* laser = Build("laser_01", 12, ROW, -57);
    // Builds the history Move, ChangeAttribute, Move. The moves fill the position list and the
    // laser's turn fills the angle list, which gives the 2 and 1 checked below.
    page->SaveEditorScene({engine::Ref<Actor>(tile)}, UndoAction::Move);
    page->Rotate(laser, false);
    page->SaveEditorScene({engine::Ref<Actor>(tile)}, UndoAction::Move);
    ASSERT_EQ(Records(), 3u);
    EXPECT_EQ(page->listActionActorsPos.size(), 2u);
    EXPECT_EQ(page->listActionActorsAngle.size(), 1u);

    // Takes the last Move off together with its position entry. If the position stayed behind, the
    // position list would no longer match the moves left in listAction.
    page->RemoveEditorScene(UndoAction::Move);
    EXPECT_EQ(Records(), 2u);
    EXPECT_EQ(page->listActionActorsPos.size(), 1u);
    EXPECT_EQ(page->listAction.back(), UndoAction::ChangeAttribute);

    page->ClearUndo();
    EXPECT_EQ(Records(), 0u);
    EXPECT_TRUE(page->listActionActors.empty());
    EXPECT_TRUE(page->listActionActorsPos.empty());
    EXPECT_TRUE(page->listActionActorsAngle.empty());
    EXPECT_TRUE(page->listActionActorsConfig.empty());
    page->Undo();  // nothing left: nothing happens
    EXPECT_EQ(CellAt(PosOf(tile)), (GridCell{10, ROW}));
}

// ---- a bubble gun carried by the move ----

TEST_F(EditorSelectionMove, AGunCarriedByTheMoveShootsFromItsCell) {
    Actor* gun = Build("gun_01", 10, ROW, -57);
    auto* ability = gun->GetAbility<BubbleGun>(AbilityType::BUBBLEGUN);
    ASSERT_NE(ability, nullptr);
    // Held by the move handle, two cells to the right of where it was picked up.
    page->ShowAttribute(gun, false, false, false);
    engine::Input::InjectMouseMove({900.0f, 500.0f});
    t.RunFrames(1);
    // Touch down hangs the gun on the move handle. From then on its anchored position is relative
    // to the handle and no longer a place on the grid, which is the situation the shot has to deal
    // with.
    page->OnTouchDownSelectMove();
    ASSERT_NE(gun->GetGameObject()->GetParent(), nullptr);
    ASSERT_EQ(gun->GetGameObject()->GetParent(), page->buttonSelectMove->GetGameObject());
    UIUtils::SetPosition(page->buttonSelectMove->GetGameObject()->GetRectTransform(),
                         page->posSelectImage + Vector2{2 * CELL, 0.0f});
    // Fired while the gun is still on the handle. The bubble has to come out at column 10 + 2 =
    // 12, not at a cell worked out from the gun's local position.
    ability->ShootOneBubble();
    page->OnSelectRealseMove();
    ASSERT_EQ(ability->GetBubbles().size(), 1u);
    Actor* bubble = ability->GetBubbles().front().Get();
    EXPECT_EQ(CellAt(PosOf(bubble)), (GridCell{12, ROW}));
    EXPECT_NEAR(PosOf(bubble).x, X(12), 0.01f);
}

// ---- what the editor keeps of the level between edits ----

// After each edit of a run that moves, undoes, erases, places and reads tiles, and changes a
// tile's picture, aspect, size or place behind the editor's back, the ground is tiled as a pass
// over every tile from scratch tiles it, and every cell of the row answers who stands there.
TEST_F(EditorSelectionMove, TheGroundAndTheCellsStayRightThroughEveryKindOfEdit) {
    // Columns 5, 6, 7 and 9 become indices 0 to 3. The erased tile's pointer must not be used
    // after its step, and none of these pointers after the step that clears the level.
    std::vector<Actor*> tiles;
    for (int col : {5, 6, 7, 9})
        tiles.push_back(Ground(col, ROW));
    Actor* const moved = tiles[2];
    Actor* const erased = tiles[1];
    // Steps run in order on one level, each starting from what the step before it left. Reordering
    // or removing one changes the layout the later steps meet.
    struct Step {
        const char* what;
        std::function<void()> edit;
    };
    // At the start 5, 6 and 7 form a run and 9 stands alone, so they show variants 2, 3, 4 and 1.
    const Step steps[] = {
        {"placed", [&] { model->EnsureAllGround(); }},
        {"moved a column right",
         [&] {
             // Moving 7 to 8 splits the row into the pairs 5, 6 and 8, 9, so the pictures become
             // 2, 4, 2, 4. Three tiles change, two of them without having moved.
             Drag(moved, {CELL, 0.0f});
         }},
        {"moved back by the undo", [&] { page->Undo(); }},
        {"moved onto a free row",
         [&] {
             // The tile leaves the row and returns to column 7, so the neighbours lose it and get
             // it back within one step.
             Drag(moved, {0.0f, 2 * CELL});
             Drag(moved, {0.0f, -2 * CELL});
         }},
        {"erased",
         [&] {
             // Without column 6 the tiles on 5, 7 and 9 each stand alone and show variant 1. The
             // frame completes the deferred destruction before the ground is tiled again.
             page->DeleteImage(erased->GetImage());
             t.RunFrames(1);
             model->EnsureAllGround();
         }},
        {"placed again",
         [&] {
             Ground(6, ROW);
             model->EnsureAllGround();
         }},
        {"given a wrong picture",
         [&] {
             // The tile on 7 has a neighbour on its left only, so variant 4 is right and this
             // picture has to be replaced by the pass.
             moved->SetSprite(AtlasTpye::SCENE, "cube_a_1");
             model->EnsureAllGround();
         }},
        {"resized and scaled",
         [&] {
             // The pass has to bring the size back to the sprite's own, which the loop below
             // compares for each tile.
             moved->GetRectTransform()->SetSizeDelta({5.0f, 5.0f});
             moved->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
             model->EnsureAllGround();
         }},
        // Passes with nothing to do come first, so that the picture changes meet a ground
        // the editor found settled.
        {"given another tile's picture on its image after passes with nothing to do",
         [&] {
             model->EnsureAllGround();
             model->EnsureAllGround();
             // Sets the sprite on the image itself instead of going through the actor as the
             // earlier step does. Column 5 shows variant 2, which is wrong for column 7.
             moved->GetImage()->SetSprite(tiles[0]->GetImage()->GetSprite());
             model->EnsureAllGround();
         }},
        {"its aspect let go",
         [&] {
             model->EnsureAllGround();
             // The aspect flag has to be put back by the pass as well, even though the picture is
             // still the right one.
             moved->GetImage()->SetPreserveAspect(false);
             model->EnsureAllGround();
         }},
        // The editor is not told of these: it has to find what moved.
        {"moved by the game between two looks",
         [&] {
             // Column 9 becomes 8, which closes the gap: 5 to 8 is one run with variants 2, 3, 3,
             // 4.
             UIUtils::SetPosition(tiles[3]->GetRectTransform(), X(8), Y(ROW));
             model->EnsureAllGround();
         }},
        {"carried back by a tween over frames",
         [&] {
             engine::Tweens::AnchorPos(tiles[3]->GetRectTransform(), {X(9), Y(ROW)}, 0.05f);
             // Ten frames carry the tween to its end, so the tile is back on column 9 before the
             // pass looks at it.
             t.RunFrames(10);
             model->EnsureAllGround();
         }},
        {"moved among more changes than the editor hears of",
         [&] {
             // The one change that matters comes first and is followed by 9000 unrelated ones, so
             // it must not be lost when so many transforms change between two passes.
             UIUtils::SetPosition(tiles[3]->GetRectTransform(), X(11), Y(ROW + 1));
             for (int i = 0; i < 9000; ++i)
                 engine::GameObject::Create("filler")->GetTransform()->SetLocalPosition(
                     {1.0f, 0.0f, 0.0f});
             model->EnsureAllGround();
         }},
        {"read as a level reads them",
         [&] {
             // Uses Build, so these tiles arrive as objects of a read level and not through the
             // editor's own placing.
             for (int col : {12, 13, 14})
                 Build("cube_a_1", col, ROW, -59);
             model->EnsureAllGround();
         }},
        {"read again after a clear",
         [&] {
             // The frame after the clear lets the old tiles go. Whatever was remembered about
             // their cells must not answer for the new ones on 2, 3 and 5.
             model->OnClickClearEditor();
             t.RunFrames(1);
             for (int col : {2, 3, 5})
                 Build("cube_a_1", col, ROW, -59);
             model->EnsureAllGround();
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.edit();
        const std::vector<Actor*> ground = test::LiveActors(AbilityType::GROUND);
        // With no ground tiles the loop below would check nothing and still pass.
        ASSERT_FALSE(ground.empty());
        std::vector<GridCell> cells;
        // Holds one cell for each tile in the order of ground, so an index found here also finds
        // the tile.
        for (Actor* tile : ground)
            cells.push_back(CellAt(PosOf(tile)));
        auto has = [&](GridCell c) {
            return std::find(cells.begin(), cells.end(), c) != cells.end();
        };
        for (size_t i = 0; i < ground.size(); ++i) {
            const GridCell c = cells[i];
            const bool left = has({c.x - 1, c.y});
            const bool right = has({c.x + 1, c.y});
            // Left and right neighbours of the same row decide the picture: none gives 1, right
            // alone 2, both 3, left alone 4. This is worked out afresh from positions, independent
            // of what the editor remembers.
            const int variant = left ? (right ? 3 : 4) : (right ? 2 : 1);
            EXPECT_EQ(SpriteOf(ground[i]), "cube_a_" + std::to_string(variant))
                << "the tile on column " << c.x;
            const engine::Image* image = ground[i]->GetImage();
            EXPECT_EQ(ground[i]->GetRectTransform()->GetSizeDelta(), image->GetSprite()->Size());
            EXPECT_TRUE(image->GetPreserveAspect()) << "the tile on column " << c.x;
        }
        // The block of columns 1 to 16 and rows 7 to 11 takes in the places used by the steps and
        // a margin of empty cells, so a cell a tile has left is checked to answer null.
        for (int col = 1; col <= 16; ++col) {
            for (int row = ROW - 1; row <= ROW + 3; ++row) {
                const auto at = std::find(cells.begin(), cells.end(), GridCell{col, row});
                const engine::Image* expected =
                    at == cells.end() ? nullptr
                                      : ground[static_cast<size_t>(at - cells.begin())]->GetImage();
                EXPECT_EQ(
                    page->GetRemoveUnnormalGird(col + 0.5f, row + 0.5f,
                                                UIPageEditorPhone::UnnomalType::None, nullptr),
                    expected)
                    << "cell " << col << "," << row;
            }
        }
    }
}

}  // namespace
}  // namespace twofold
