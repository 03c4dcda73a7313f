#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "game/content/CommunityMapJson.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/MapData.h"
#include "game/content/RunMode.h"
#include "game/content/SpriteData.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/editor/DragListener.h"
#include "game/editor/MyDragButton.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/player/CameraConreoller.h"
#include "game/ui/UIUtils.h"
#include "tests/support/EditorScene.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace twofold {
namespace {

using engine::Input;
using engine::Vector2;
using test::TestEngine;
using UnnomalType = UIPageEditorPhone::UnnomalType;

// The engine's info lines while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    int id;
    LogCapture() {
        id = engine::Log::Subscribe([this](engine::LogKind kind, const std::string& text) {
            if (kind == engine::LogKind::Info) lines.push_back(text);
        });
    }
    ~LogCapture() { engine::Log::Unsubscribe(id); }
    bool Has(const std::string& line) const {
        for (const std::string& l : lines)
            if (l.find(line) != std::string::npos) return true;
        return false;
    }
};

constexpr float CELL = 108.0f;
// With the view at its origin and the pen turned down-left, the tip marks the cell at
// ((pen.x + 852) / 108, (pen.y + 420) / 108).
constexpr Vector2 TIP_FROM_PEN{852.0f, 420.0f};

// The centre of cell (col, row), canvas px.
const auto Centre = &test::CellCentre;

struct Cell {
    int x, y;
};

engine::Vector3 CellOf(Actor* actor) {
    return MathUtil::GetGirdByImage(actor->GetImage());
}

// Weak: false once the object is destroyed.
bool IsGone(const engine::Ref<Actor>& actor) {
    return !actor || actor->IsNullActor() || actor->GetGameObject()->IsDestroyPending();
}

const auto Live = &test::LiveActors;

// The phone editor open on an empty scene (the template cleared away), the view at its origin and
// the pen turned down-left, with the panels closed.
class EditorDraw : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::InjectReleaseAll();
        for (const char* name : {"plant_a_01", "w3_components_a", "w4_dust_a"})
            t.WriteSpritePng("Scene", name, 10, 8, {40, 160, 60, 255});
        scene = test::OpenEditorScene(t);
        page = scene.page;
        model = scene.model;
        ASSERT_NE(page, nullptr);
        ASSERT_NE(model, nullptr);
        ASSERT_NE(scene.camera, nullptr);
        test::CloseEditorPanels(page);
        ASSERT_NE(page->imagePen, nullptr);
        ASSERT_NE(page->buttonDraw, nullptr);
        model->OnClickClearEditor();
        t.RunFrames(1);
        test::TurnPenDownLeftAtOrigin(scene);
    }
    void TearDown() override {
        Input::InjectReleaseAll();
        RunMode::isPlayingFromEditor = false;
    }

    engine::RectTransform* Pen() const {
        return page->imagePen->GetGameObject()->GetRectTransform();
    }
    // The pen's tip on the real-valued cell (x, y).
    void PointAt(float x, float y) {
        UIUtils::SetPosition(Pen(), {x * CELL - TIP_FROM_PEN.x, y * CELL - TIP_FROM_PEN.y});
        const Vector2 c = page->GetCurGirdPos();
        ASSERT_NEAR(c.x, x, 1e-3f);
        ASSERT_NEAR(c.y, y, 1e-3f);
    }
    // The palette's sprite, chosen as the palette chooses it.
    void Select(const std::string& name) {
        page->ChangeSelectItem(UIPageEditorPhone::GetSceneSprite(name));
        page->SetIsSelectRemove(false);
    }
    // One drawing step with `name` at pen cell (x, y); the object drawn, or null.
    Actor* DrawAt(const std::string& name, float x, float y) {
        Select(name);
        PointAt(x, y);
        page->CleaListDrawActor();
        page->Draw();
        return page->GetListDrawActors().empty() ? nullptr : page->GetListDrawActors().back().Get();
    }
    // One erasing step at pen cell (x, y).
    void EraseAt(float x, float y) {
        page->SetIsSelectRemove(true);
        PointAt(x, y);
        page->Remove();
    }
    // An object as a level read builds it, at canvas position p, with its config.
    Actor* Build(const std::string& name, Vector2 p, int32_t layer,
                 const std::string& config = "") {
        SpriteData record = test::Placed(name, static_cast<int64_t>(p.x), static_cast<int64_t>(p.y),
                                         layer, 0, config);
        Actor* actor = LevelView::Current()->ShowImageBySpriteData(record, 0);
        model->AddImage(actor->GetImage());
        return actor;
    }
    // Whether the eraser's occupancy query finds something on cell (x, y).
    bool Blocked(Cell c) const {
        return page->GetRemoveUnnormalGird(c.x + 0.5f, c.y + 0.5f, UnnomalType::None, nullptr) !=
               nullptr;
    }

    engine::RectTransform* Handle() const {
        return page->buttonDraw->GetGameObject()->GetRectTransform();
    }
    // The mouse pressed on the draw handle with the pen's tip on cell (x, y), then dragged one
    // frame per step and let go.
    void PressHandle(float x, float y) {
        PointAt(x, y);
        mouse = test::OnScreen(Handle());
        Input::InjectMouseMove(mouse);
        t.RunFrames(1);
        Input::InjectMouseButton(0, true, mouse);
        t.RunFrames(1);
    }
    void DragBy(float cellsX, float cellsY) {
        mouse = mouse + Vector2{cellsX * CELL, cellsY * CELL};
        Input::InjectMouseMove(mouse);
        t.RunFrames(1);
    }
    void Release() {
        Input::InjectMouseButton(0, false, mouse);
        t.RunFrames(1);
    }
    // The live objects standing on row `row`, by column, from `from` to `to`.
    std::vector<bool> RowTaken(int row, int from, int to) const {
        std::vector<bool> taken;
        for (int x = from; x <= to; ++x)
            taken.push_back(Blocked({x, row}));
        return taken;
    }

    TestEngine t;
    test::EditorScene scene;
    UIPageEditorPhone* page = nullptr;
    UIPageEditor* model = nullptr;
    Vector2 mouse;
};

TEST(UIPageEditorDrawKinds, ThePaletteSpriteNamesItsKind) {
    struct Case {
        const char* sprite;
        UnnomalType kind;
    };
    const Case cases[] = {
        {"space_cracks_01", UnnomalType::TV},
        {"tv_off_01", UnnomalType::TV},
        {"lifts_platform", UnnomalType::LIFT},
        {"lifts_platform_l", UnnomalType::LIFT},
        {"eg_01", UnnomalType::EAGLE},
        {"conveyor_a_01", UnnomalType::CONVERYOR},
        {"conveyor_a_a_01", UnnomalType::CONVERYOR},
        {"cube_a_1", UnnomalType::None},
        {"", UnnomalType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        EXPECT_EQ(UIPageEditorPhone::GetDrawUnnomalType(c.sprite), c.kind);
    }
}

TEST_F(EditorDraw, AMovedObjectNamesItsKindByWhatItDoes) {
    struct Case {
        const char* sprite;
        std::string config;
        UnnomalType kind;
        int middleCount;
        bool isLeft;
    };
    const Case cases[] = {
        {"space_cracks_01", "", UnnomalType::DOOR, 0, false},
        {"tv_off_01", "", UnnomalType::TV, 0, false},
        {"lifts_platform", "2", UnnomalType::LIFT, 2, false},
        {"eg_01", "", UnnomalType::EAGLE, 0, false},
        {"conveyor_a_01", "1", UnnomalType::CONVERYOR, 1, false},
        {"conveyor_a_a_01", "3", UnnomalType::CONVERYOR, 3, true},
        {"box_a", "", UnnomalType::None, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        Actor* actor = Build(c.sprite, Centre(20, 10), -59, c.config);
        const UIPageEditorPhone::MoveKind kind = UIPageEditorPhone::GetMoveUnnomalType(actor);
        EXPECT_EQ(kind.type, c.kind);
        EXPECT_EQ(kind.middleCount, c.middleCount);
        EXPECT_EQ(kind.isLeft, c.isLeft);
    }
    EXPECT_EQ(UIPageEditorPhone::GetMoveUnnomalType(nullptr).type, UnnomalType::None);
}

TEST_F(EditorDraw, EachKindHasItsBoundsForDrawingAndMoving) {
    struct Case {
        UnnomalType kind;
        bool isLeft;
        int n;
        float x, y;
        bool drawOut, moveOut;
    };
    const Case cases[] = {
        // One cell: drawing compares the real pen cell, moving the whole cell.
        {UnnomalType::None, false, 0, 1.0f, 4.0f, false, false},
        {UnnomalType::None, false, 0, 0.9f, 10.0f, true, true},
        {UnnomalType::None, false, 0, 49.0f, 18.0f, false, false},
        {UnnomalType::None, false, 0, 49.5f, 10.0f, true, false},
        {UnnomalType::None, false, 0, 10.0f, 18.5f, true, false},
        {UnnomalType::None, false, 0, 10.0f, 3.9f, true, true},
        // TV and portal: moved ones are tested at their top-right cell.
        {UnnomalType::TV, false, 0, 1.0f, 4.0f, false, true},
        {UnnomalType::TV, false, 0, 2.0f, 5.0f, false, false},
        {UnnomalType::TV, false, 0, 48.5f, 16.0f, true, false},
        {UnnomalType::TV, false, 0, 10.0f, 16.5f, true, false},
        {UnnomalType::TV, false, 0, 10.0f, 17.0f, true, true},
        {UnnomalType::DOOR, false, 0, 10.0f, 18.0f, false, false},
        {UnnomalType::DOOR, false, 0, 1.0f, 10.0f, false, true},
        {UnnomalType::DOOR, false, 0, 49.0f, 10.0f, true, true},
        // Belts: the free columns shrink with the middle count, on the side they run to.
        {UnnomalType::CONVERYOR, false, 0, 47.0f, 10.0f, false, false},
        {UnnomalType::CONVERYOR, false, 0, 47.5f, 10.0f, true, false},
        {UnnomalType::CONVERYOR, false, 2, 46.0f, 10.0f, true, true},
        {UnnomalType::CONVERYOR, false, 2, 45.0f, 10.0f, false, false},
        {UnnomalType::CONVERYOR, true, 2, 4.0f, 10.0f, true, true},
        {UnnomalType::CONVERYOR, true, 2, 5.0f, 10.0f, false, false},
        {UnnomalType::CONVERYOR, true, 2, 49.0f, 10.0f, false, false},
        // Lifts hang their middle pieces below.
        {UnnomalType::LIFT, false, 0, 10.0f, 5.0f, false, false},
        {UnnomalType::LIFT, false, 0, 10.0f, 4.5f, true, true},
        {UnnomalType::LIFT, false, 2, 10.0f, 6.0f, true, true},
        {UnnomalType::LIFT, false, 2, 10.0f, 7.0f, false, false},
        {UnnomalType::LIFT, false, 0, 48.5f, 10.0f, true, false},
        // The eagle spreads three columns each side.
        {UnnomalType::EAGLE, false, 0, 3.0f, 6.0f, false, false},
        {UnnomalType::EAGLE, false, 0, 2.9f, 10.0f, true, true},
        {UnnomalType::EAGLE, false, 0, 47.5f, 10.0f, true, false},
        {UnnomalType::EAGLE, false, 0, 10.0f, 5.9f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << static_cast<int>(c.kind) << " n " << c.n
                     << (c.isLeft ? " left" : "") << " at " << c.x << "," << c.y);
        PointAt(c.x, c.y);
        // Drawing reads the pen cell, whatever cell it is given.
        EXPECT_EQ(page->IsActorOutRangeOnDrawOrMove(-5.0f, -5.0f, c.kind, true, c.isLeft, c.n),
                  c.drawOut);
        EXPECT_EQ(page->IsActorOutRangeOnDrawOrMove(c.x, c.y, c.kind, false, c.isLeft, c.n),
                  c.moveOut);
    }
    // A kind outside the list is never out of bounds.
    EXPECT_FALSE(page->IsActorOutRangeOnDrawOrMove(-5.0f, 99.0f, static_cast<UnnomalType>(9), false,
                                                   false, 0));
    PointAt(10.0f, 5.5f);
    EXPECT_FALSE(page->IsDown4Gird(UnnomalType::LIFT));
    EXPECT_TRUE(page->IsDown4Gird(UnnomalType::EAGLE));
}

TEST_F(EditorDraw, ThePenDrawsInTheWholeCellItMarksWithinTheWindow) {
    struct Case {
        const char* sprite;
        float x, y;
        bool isDrawn;
        Cell at;  // the cell the object stands in (for a TV its block's lower-left cell)
    };
    const Case cases[] = {
        {"box_a", 48.9f, 10.0f, true, {48, 10}}, {"box_a", 49.5f, 10.0f, false, {}},
        {"box_a", 1.0f, 4.0f, true, {1, 4}},     {"box_a", 0.99f, 10.0f, false, {}},
        {"box_a", 10.0f, 17.9f, true, {10, 17}}, {"box_a", 10.0f, 18.0f, true, {10, 18}},
        {"box_a", 10.5f, 18.1f, false, {}},      {"box_a", 10.5f, 3.99f, false, {}},
        {"tv_off_01", 1.0f, 4.0f, true, {1, 4}}, {"tv_off_01", 47.9f, 15.9f, true, {47, 15}},
        {"tv_off_01", 48.1f, 10.0f, false, {}},  {"tv_off_01", 10.0f, 16.1f, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sprite << " at " << c.x << "," << c.y);
        Actor* drawn = DrawAt(c.sprite, c.x, c.y);
        EXPECT_EQ(drawn != nullptr, c.isDrawn);
        if (!drawn) continue;
        const Vector2 p = UIUtils::GetPosition(drawn->GetRectTransform());
        if (ActorManager::IsUnnormalActor(drawn)) {
            // Its centre is the corner its four cells share.
            const Vector2 corner = Centre(c.at.x, c.at.y) + Vector2{54.0f, 54.0f};
            EXPECT_NEAR(p.x, corner.x, 0.01f);
            EXPECT_NEAR(p.y, corner.y, 0.01f);
        } else {
            const Vector2 centre = Centre(c.at.x, c.at.y);
            EXPECT_NEAR(p.x, centre.x, 0.01f);
            EXPECT_NEAR(p.y, centre.y, 0.01f);
        }
        page->DeleteImage(drawn->GetImage());
        t.RunFrames(1);
    }
}

TEST_F(EditorDraw, MultiCellObjectsBlockEveryCellTheyCover) {
    struct Case {
        const char* what;
        const char* sprite;
        Vector2 at;  // canvas position of the level record
        int32_t layer;
        const char* config;
        std::vector<Cell> blocked, free;
    };
    const Case cases[] = {
        {"belt of 2 middle pieces at (10, 5)",
         "conveyor_a_01",
         Centre(10, 5),
         -59,
         "2",
         {{10, 5}, {11, 5}, {12, 5}, {13, 5}, {14, 5}},
         {{9, 5}, {15, 5}, {12, 6}, {12, 4}}},
        {"left-facing belt of 2 at (10, 5)",
         "conveyor_a_a_01",
         Centre(10, 5),
         -59,
         "2",
         {{6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}},
         {{5, 5}, {8, 6}}},
        {"lift of 1 middle piece at (8, 9)",
         "lifts_platform",
         Centre(8, 9),  // a lift moves half a cell right and a quarter up as it is made
         -59,
         "1",
         {{8, 9}, {9, 9}, {8, 8}, {9, 8}, {8, 7}, {9, 7}},
         {{7, 8}, {10, 8}, {8, 10}, {9, 6}}},
        {"TV block at (20, 10)",
         "tv_off_01",
         Centre(20, 10),  // a TV moves a cell up and right as it is made
         -56,
         "",
         {{20, 10}, {21, 10}, {20, 11}, {21, 11}},
         {{19, 10}, {22, 11}, {20, 12}, {21, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.sprite, c.at, c.layer, c.config);
        for (const Cell cell : c.blocked)
            EXPECT_TRUE(Blocked(cell)) << "cell " << cell.x << "," << cell.y;
        for (const Cell cell : c.free)
            EXPECT_FALSE(Blocked(cell)) << "cell " << cell.x << "," << cell.y;
        model->ClearImages();
        t.RunFrames(1);
    }
}

TEST_F(EditorDraw, AnEagleTakesSevenByFourCellsAndNeedsThemAllFree) {
    Actor* eagle = DrawAt("eg_01", 20.5f, 10.5f);
    ASSERT_NE(eagle, nullptr);
    for (int x = 16; x <= 24; ++x) {
        for (int y = 7; y <= 12; ++y) {
            const bool isInside = x >= 17 && x <= 23 && y >= 8 && y <= 11;
            EXPECT_EQ(Blocked({x, y}), isInside) << "cell " << x << "," << y;
        }
    }
    // A one-per-level eagle would replace the old one: a box stands in the way instead.
    page->DeleteImage(eagle->GetImage());
    t.RunFrames(1);
    ASSERT_NE(DrawAt("box_a", 33.5f, 11.5f), nullptr);
    Select("eg_01");
    PointAt(30.5f, 10.5f);  // the footprint's top-right corner is the box
    EXPECT_TRUE(page->IsCurGirdExistImage(false));
    PointAt(29.5f, 10.5f);
    EXPECT_FALSE(page->IsCurGirdExistImage(false));
    PointAt(30.5f, 9.5f);  // the footprint's lower row reaches one below the pen
    EXPECT_FALSE(page->IsCurGirdExistImage(false));
    PointAt(30.5f, 12.2f);
    EXPECT_TRUE(page->IsCurGirdExistImage(false));
}

TEST_F(EditorDraw, WithThePortalInThePaletteAnOldPortalBlocksOnlyItsOwnCell) {
    const engine::Ref<Actor> old = DrawAt("space_cracks_01", 10.5f, 8.5f);
    ASSERT_NE(old, nullptr);
    // Its own cell is the top-right one of its block.
    EXPECT_EQ(CellOf(old.Get()).x, 11.0f);
    EXPECT_EQ(CellOf(old.Get()).y, 9.0f);
    struct Case {
        const char* sprite;
        float x, y;
        bool isRefused;
    };
    const Case cases[] = {
        // A new portal's block reaches up and right from the pen cell: only where it would take
        // the old one's own cell is it refused.
        {"space_cracks_01", 10.5f, 8.5f, true},
        {"space_cracks_01", 11.5f, 9.5f, true},
        {"space_cracks_01", 10.5f, 7.5f, false},
        {"space_cracks_01", 9.5f, 8.5f, false},
        // Anything else is refused on all four cells of the block.
        {"box_a", 10.5f, 8.5f, true},
        {"box_a", 11.5f, 8.5f, true},
        {"box_a", 10.5f, 9.5f, true},
        {"box_a", 11.5f, 9.5f, true},
        {"box_a", 12.5f, 9.5f, false},
        {"box_a", 9.5f, 7.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sprite << " at " << c.x << "," << c.y);
        Select(c.sprite);
        PointAt(c.x, c.y);
        EXPECT_EQ(page->IsCurGirdExistImage(false), c.isRefused);
    }
    // Drawn over the old one's lower-left cell, the new portal replaces it.
    Actor* replacing = DrawAt("space_cracks_01", 9.5f, 7.5f);
    ASSERT_NE(replacing, nullptr);
    t.RunFrames(1);
    EXPECT_TRUE(IsGone(old));
    EXPECT_EQ(Live(AbilityType::PORTAL), std::vector<Actor*>{replacing});
}

TEST_F(EditorDraw, AHiddenTvLetsThePenThroughButTheEraserTakesIt) {
    const engine::Ref<Actor> tv = DrawAt("tv_off_01", 20.5f, 10.5f);
    ASSERT_NE(tv, nullptr);
    Select("box_a");
    PointAt(21.5f, 11.5f);
    EXPECT_TRUE(page->IsCurGirdExistImage(false));
    tv->GetGameObject()->SetActive(false);
    EXPECT_FALSE(page->IsCurGirdExistImage(false));
    EraseAt(21.5f, 11.5f);
    t.RunFrames(1);
    EXPECT_TRUE(IsGone(tv));
}

TEST_F(EditorDraw, ALiftDrawnAtACellSettlesOnItsGrid) {
    // The lift snaps through the attribute panel hung under it.
    Actor* lift = DrawAt("lifts_platform", 12.3f, 9.7f);
    ASSERT_NE(lift, nullptr);
    const Vector2 p = UIUtils::GetPosition(lift->GetRectTransform());
    const Vector2 expected = Centre(12, 9) + Vector2{54.0f, 28.0f};
    EXPECT_NEAR(p.x, expected.x, 0.01f);
    EXPECT_NEAR(p.y, expected.y, 0.01f);
    EXPECT_FALSE(page->IsShowingAttribute());
    for (const Cell cell : {Cell{12, 9}, Cell{13, 9}, Cell{12, 8}, Cell{13, 8}})
        EXPECT_TRUE(Blocked(cell)) << "cell " << cell.x << "," << cell.y;
}

TEST_F(EditorDraw, TheEraserTakesAWholeObjectFromAnyOfItsCells) {
    struct Case {
        const char* what;
        const char* sprite;
        Vector2 at;  // pen cell to draw at; a level record's cell when config is set
        const char* config;
        Vector2 erase;
    };
    const Case cases[] = {
        {"TV, lower-left cell", "tv_off_01", {20.5f, 10.5f}, nullptr, {20.5f, 10.5f}},
        {"TV, top-right cell", "tv_off_01", {20.5f, 10.5f}, nullptr, {21.5f, 11.5f}},
        // With the portal in the palette only the portal's erase box finds its other cells.
        {"portal, lower-left cell", "space_cracks_01", {10.5f, 8.5f}, nullptr, {10.5f, 8.5f}},
        {"portal, own cell", "space_cracks_01", {10.5f, 8.5f}, nullptr, {11.5f, 9.5f}},
        {"eagle, left edge", "eg_01", {20.5f, 10.5f}, nullptr, {17.5f, 8.5f}},
        {"eagle, top-right corner", "eg_01", {20.5f, 10.5f}, nullptr, {23.5f, 11.5f}},
        {"lift, the cell beside its rail", "lifts_platform", {8.0f, 9.0f}, "1", {8.5f, 7.5f}},
        {"lift, its middle piece", "lifts_platform", {8.0f, 9.0f}, "1", {9.5f, 8.5f}},
        {"belt, a middle piece", "conveyor_a_01", {10.0f, 5.0f}, "2", {12.5f, 5.5f}},
        {"belt, its end piece", "conveyor_a_01", {10.0f, 5.0f}, "2", {14.5f, 5.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Ref<Actor> object =
            c.config ? Build(c.sprite, Centre(static_cast<int>(c.at.x), static_cast<int>(c.at.y)),
                             -59, c.config)
                     : DrawAt(c.sprite, c.at.x, c.at.y);
        ASSERT_TRUE(object);
        const size_t before = ActorManager::GetInstance()->GetAllActors()->size();
        page->CleaListRemovector();
        EraseAt(c.erase.x, c.erase.y);
        // It is off the registry at once, so later steps of a stroke see its cells free.
        EXPECT_FALSE(Blocked({static_cast<int>(c.erase.x), static_cast<int>(c.erase.y)}));
        ASSERT_EQ(page->GetListRemoveActors().size(), 1u);
        EXPECT_EQ(page->GetListRemoveActors()[0].spriteName, c.sprite);
        t.RunFrames(1);
        EXPECT_TRUE(IsGone(object));
        // Its pieces went with it.
        ActorManager::GetInstance()->RemoveNullActors();
        EXPECT_LT(ActorManager::GetInstance()->GetAllActors()->size(), before);
        for (const engine::Ref<Actor>& entry : *ActorManager::GetInstance()->GetAllActors())
            EXPECT_FALSE(ActorManager::IsLive(entry)) << entry->GetGameObject()->GetName();
        model->ClearImages();
        t.RunFrames(1);
    }
}

TEST_F(EditorDraw, AHiddenEagleGoesOnlyWithinItsEraseBox) {
    const engine::Ref<Actor> eagle = DrawAt("eg_01", 20.5f, 10.5f);
    ASSERT_TRUE(eagle);
    eagle->GetGameObject()->SetActive(false);
    // Hidden, it blocks nothing, and the box is five columns wide: one less each side.
    EraseAt(17.5f, 8.5f);
    EraseAt(20.5f, 12.5f);
    t.RunFrames(1);
    ASSERT_FALSE(IsGone(eagle));
    EraseAt(18.5f, 8.5f);
    t.RunFrames(1);
    EXPECT_TRUE(IsGone(eagle));
}

TEST_F(EditorDraw, TheEraserTakesTheDecorationAboveATileButNotInThemesTwoAndThree) {
    struct Case {
        int topic;
        const char* decoration;
        bool isErased;
    };
    // Theme 0's plants take one of their looks as they are made.
    const Case cases[] = {{0, "plant_", true}, {2, "w3_", false}, {3, "w4_", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decoration);
        page->topicIndex = c.topic;
        Select("cube_a_1");
        const engine::Ref<Actor> tile = DrawAt("cube_a_1", 10.5f, 6.5f);
        ASSERT_TRUE(tile);
        for (const engine::Ref<Actor>& child : std::vector(tile->GetListChildren()))
            page->DeleteImage(child->GetImage());
        t.RunFrames(1);
        tile->GetListChildren().clear();
        model->CreatRandomThingOnActor(tile.Get());
        ASSERT_EQ(tile->GetListChildren().size(), 1u);
        const engine::Ref<Actor> decoration = tile->GetListChildren()[0];
        ASSERT_EQ(decoration->GetGameObject()->GetName().rfind(c.decoration, 0), 0u);
        ASSERT_EQ(CellOf(decoration.Get()).y, 7.0f);

        EraseAt(10.5f, 7.5f);
        t.RunFrames(1);
        EXPECT_EQ(IsGone(decoration), c.isErased);
        EXPECT_FALSE(IsGone(tile));
        if (!c.isErased) {
            // A refused decoration still belongs to its tile and goes with it.
            EXPECT_EQ(tile->GetListChildren().size(), 1u);
            EraseAt(10.5f, 6.5f);
            t.RunFrames(1);
            EXPECT_TRUE(IsGone(tile));
            EXPECT_TRUE(IsGone(decoration));
        }
        model->ClearImages();
        t.RunFrames(1);
    }
}

TEST_F(EditorDraw, SceneryWaterAndTheTemplateCannotBeErased) {
    struct Case {
        const char* what;
        const char* sprite;
        int32_t layer;
        AbilityType extra;
        bool isInTemplate;
    };
    const Case cases[] = {
        {"big ground", "w1", -56, AbilityType::NULL_, false},
        {"water", "water_a_01", -1, AbilityType::NULL_, false},
        {"a background", "box_a", -59, AbilityType::BACKGROUND, false},
        {"a press switch", "box_a", -59, AbilityType::PRESSSWITCH, false},
        {"the template's plant", "plant_a_01", -55, AbilityType::NULL_, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Ref<Actor> object = Build(c.sprite, Centre(12, 8), c.layer);
        if (c.extra != AbilityType::NULL_) object->AddAbility(c.extra);
        object->SetIsInTemplate(c.isInTemplate);
        const engine::Vector3 cell = CellOf(object.Get());
        page->CleaListRemovector();
        EraseAt(cell.x + 0.5f, cell.y + 0.5f);
        t.RunFrames(1);
        EXPECT_FALSE(IsGone(object));
        EXPECT_TRUE(page->GetListRemoveActors().empty());
        model->ClearImages();
        t.RunFrames(1);
    }
}

TEST_F(EditorDraw, AnErasedObjectRemembersWhereTheHistoryNamedIt) {
    Actor* keep = DrawAt("box_a", 10.5f, 8.5f);
    Actor* box = DrawAt("box_a", 12.5f, 8.5f);
    ASSERT_NE(keep, nullptr);
    ASSERT_NE(box, nullptr);
    page->listActionActors = {{keep, box}, {keep}, {box, keep, box}};
    page->preListActionActorsIJ.clear();
    page->CleaListRemovector();
    EraseAt(12.5f, 8.5f);
    ASSERT_EQ(page->GetListRemoveActors().size(), 1u);
    const SpriteData& record = page->GetListRemoveActors()[0];
    EXPECT_EQ(record.spriteName, "box_a");
    EXPECT_EQ(record.spritePosX, static_cast<int64_t>(Centre(12, 8).x));
    EXPECT_EQ(record.spritePosY, static_cast<int64_t>(Centre(12, 8).y));
    ASSERT_EQ(page->preListActionActorsIJ.size(), 1u);
    EXPECT_EQ(page->preListActionActorsIJ[0], (std::vector<Vector2>{{0, 1}, {2, 0}}));
    // One entry per erased object, also for one no record names.
    EraseAt(10.5f, 8.5f);
    page->listActionActors.clear();
    Actor* lone = DrawAt("box_a", 14.5f, 8.5f);
    ASSERT_NE(lone, nullptr);
    EraseAt(14.5f, 8.5f);
    EXPECT_EQ(page->GetListRemoveActors().size(), 3u);
    ASSERT_EQ(page->preListActionActorsIJ.size(), 3u);
    EXPECT_TRUE(page->preListActionActorsIJ[2].empty());
}

TEST_F(EditorDraw, AStrokeDrawsWhereItsStepsLandAndNowhereBetween) {
    struct Case {
        const char* what;
        float step;               // cells per drag step
        std::vector<bool> taken;  // columns 8 to 14 of row 5 afterwards
    };
    const Case cases[] = {
        {"slow, a cell a step", 1.0f, {false, true, true, true, false, false, false}},
        {"fast, two cells a step", 2.0f, {false, false, true, false, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.camera->SetPosition(0.0f, 0.0f, false);
        Select("box_a");
        PressHandle(8.5f, 5.5f);
        EXPECT_FALSE(page->isRealseDrawMove);
        // The press draws nothing; every step draws in the cell it reaches.
        EXPECT_FALSE(Blocked({8, 5}));
        for (int i = 0; i < 3; ++i)
            DragBy(c.step, 0.0f);
        Release();
        EXPECT_EQ(RowTaken(5, 8, 14), c.taken);
        // One record per object drawn, in stroke order; staying on a cell drew it once.
        EXPECT_EQ(page->GetListDrawActors().size(), 3u);
        EXPECT_EQ(Live(AbilityType::PUSHABLE).size(), 3u);
        // Let go, the handle hangs under the pen again and late steps are ignored.
        EXPECT_TRUE(page->isRealseDrawMove);
        EXPECT_EQ(Handle()->GetGameObject()->GetParent(), page->imagePen->GetGameObject());
        EXPECT_EQ(page->imagePen->GetGameObject()->GetParent(), page->GetGameObject());
        UIUtils::SetPosition(Pen(), UIUtils::GetPosition(Pen()) + Vector2{2.0f * CELL, 0.0f});
        page->OnDragDraw();
        EXPECT_EQ(Live(AbilityType::PUSHABLE).size(), 3u);
        model->ClearImages();
        t.RunFrames(1);
    }
}

TEST_F(EditorDraw, TheReleaseDrawsOnceMoreWhereTheFingerLetGo) {
    Select("box_a");
    PressHandle(8.5f, 5.5f);
    DragBy(1.0f, 0.0f);
    // Moved and let go in one frame: the release's own step draws there.
    mouse = mouse + Vector2{CELL, 0.0f};
    Input::InjectMouseMove(mouse);
    Release();
    EXPECT_EQ(RowTaken(5, 8, 11), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(page->GetListDrawActors().size(), 2u);
}

TEST_F(EditorDraw, APortalStrokeKeepsOnlyItsLastPortal) {
    Select("space_cracks_01");
    PressHandle(6.5f, 5.5f);
    for (int i = 0; i < 3; ++i)
        DragBy(2.0f, 0.0f);
    Release();
    const std::vector<engine::Ref<Actor>> drawn = page->GetListDrawActors();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_TRUE(IsGone(drawn[0]));
    EXPECT_TRUE(IsGone(drawn[1]));
    ASSERT_FALSE(IsGone(drawn[2]));
    EXPECT_EQ(Live(AbilityType::PORTAL), std::vector<Actor*>{drawn[2].Get()});
    // Its block's lower-left cell is where the last step landed.
    EXPECT_EQ(CellOf(drawn[2].Get()).x, 13.0f);
    EXPECT_EQ(CellOf(drawn[2].Get()).y, 6.0f);
}

TEST_F(EditorDraw, AnEraserStrokeTakesWhatItPassesAndRecordsIt) {
    for (int x = 9; x <= 12; ++x)
        ASSERT_NE(DrawAt("box_a", x + 0.5f, 5.5f), nullptr);
    page->ShowPen(false);
    page->SetIsSelectRemove(true);
    page->GetListDrawActors().clear();
    PressHandle(8.5f, 5.5f);
    DragBy(1.0f, 0.0f);
    DragBy(2.0f, 0.0f);
    Release();
    EXPECT_EQ(RowTaken(5, 9, 12), (std::vector<bool>{false, true, false, true}));
    ASSERT_EQ(page->GetListRemoveActors().size(), 2u);
    EXPECT_EQ(page->GetListRemoveActors()[0].spriteName, "box_a");
    // The next eraser stroke starts its own list.
    // (After a stroke the pen lies under the tool bars: the handlers are called here.)
    PointAt(10.5f, 5.5f);
    page->OnTouchDownDraw();
    EXPECT_TRUE(page->GetListRemoveActors().empty());
    page->OnDragDraw();
    page->OnDragDrawEnd();
    EXPECT_EQ(page->GetListRemoveActors().size(), 1u);
}

TEST_F(EditorDraw, TheSceneModelsSheetPlacesNothingInThePhoneEditor) {
    engine::Image* sheet = model->GetImageBg();
    ASSERT_NE(sheet, nullptr);
    auto* listener = sheet->GetGameObject()->GetComponent<DragListener>();
    ASSERT_NE(listener, nullptr);
    Select("box_a");
    PointAt(10.5f, 8.5f);
    listener->OnPointerDown({});
    listener->OnBeginDrag({});
    listener->OnDrag({});
    EXPECT_FALSE(Blocked({10, 8}));
    // Where the sheet shows (the desktop editor), a press places at the pen cell.
    model->GetGameObject()->SetActive(true);
    sheet->GetGameObject()->SetActive(true);
    listener->OnPointerDown({});
    EXPECT_TRUE(Blocked({10, 8}));
    const Vector2 at = model->CalcInputPosToUIPos();
    EXPECT_EQ(at.x, Centre(10, 8).x);
    EXPECT_EQ(at.y, Centre(10, 8).y);
    model->GetGameObject()->SetActive(false);
}

TEST_F(EditorDraw, TheQueryLogsTheTvOrLiftThatBlocks) {
    Build("tv_off_01", Centre(20, 10), -56);
    Build("lifts_platform", Centre(8, 9), -59, "1");
    LogCapture log;
    Select("box_a");
    PointAt(20.5f, 10.5f);
    EXPECT_TRUE(page->IsCurGirdExistImage(false));
    EXPECT_TRUE(log.Has("*********************被电视阻挡,阻挡物位置: 20,10"));
    PointAt(8.5f, 7.5f);
    EXPECT_TRUE(page->IsCurGirdExistImage(false));
    EXPECT_TRUE(log.Has("*********************被升降梯阻挡,阻挡物位置: 8,9"));
}

TEST_F(EditorDraw, AMovedObjectIsCheckedWhereItStandsWithoutItself) {
    const auto moveBy = [](Actor* actor, Vector2 by) {
        engine::RectTransform* rect = actor->GetRectTransform();
        UIUtils::SetPosition(rect, UIUtils::GetPosition(rect) + by);
    };
    // A belt is not in its own way; moved one cell right its end reaches the box.
    Actor* belt = Build("conveyor_a_01", Centre(10, 5), -59, "2");
    ASSERT_NE(DrawAt("box_a", 15.5f, 5.5f), nullptr);
    page->selcetActorInScene = belt;
    EXPECT_FALSE(page->IsCurGirdExistImage(true));
    moveBy(belt, {CELL, 0.0f});
    EXPECT_TRUE(page->IsCurGirdExistImage(true));

    // A lift takes its middle count plus two rows down from its platform.
    Actor* lift = Build("lifts_platform", Centre(8, 12), -59, "1");
    ASSERT_NE(DrawAt("box_a", 9.5f, 9.5f), nullptr);
    page->selcetActorInScene = lift;
    EXPECT_FALSE(page->IsCurGirdExistImage(true));
    moveBy(lift, {0.0f, -CELL});
    EXPECT_TRUE(page->IsCurGirdExistImage(true));

    // A one-cell object may stand in the last column and row.
    Actor* box = DrawAt("box_a", 30.5f, 12.5f);
    ASSERT_NE(box, nullptr);
    page->selcetActorInScene = box;
    UIUtils::SetPosition(box->GetRectTransform(), Centre(49, 18));
    EXPECT_FALSE(page->IsCurGirdExistImage(true));
    UIUtils::SetPosition(box->GetRectTransform(), Centre(50, 18));
    EXPECT_TRUE(page->IsCurGirdExistImage(true));

    // A portal is checked by its whole block and says why it is refused.
    Actor* portal = DrawAt("space_cracks_01", 20.5f, 8.5f);
    ASSERT_NE(portal, nullptr);
    Select("box_a");
    page->selcetActorInScene = portal;
    LogCapture log;
    EXPECT_FALSE(page->IsCurGirdExistImage(true));
    ASSERT_NE(DrawAt("box_a", 22.5f, 9.5f), nullptr);
    moveBy(portal, {CELL, 0.0f});
    EXPECT_TRUE(page->IsCurGirdExistImage(true));
    EXPECT_TRUE(log.Has("***********************移动被阻挡"));
    UIUtils::SetPosition(portal->GetRectTransform(), Centre(0, 8) + Vector2{54.0f, 54.0f});
    EXPECT_TRUE(page->IsCurGirdExistImage(true));
    EXPECT_TRUE(log.Has("***********************超边界"));
}

TEST_F(EditorDraw, EveryStrokeIsOneUndoStepEvenWhenItDrawsNothing) {
    Select("box_a");
    PointAt(2.5f, 2.5f);  // below the rows the pen draws in
    page->OnTouchDownDraw();
    page->OnDragDraw();
    page->OnDragDrawEnd();
    EXPECT_TRUE(page->GetListDrawActors().empty());
    ASSERT_EQ(page->listAction.size(), 1u);
    EXPECT_EQ(page->listAction[0], UIPageEditorPhone::UndoAction::Draw);
    ASSERT_EQ(page->listActionActors.size(), 1u);
    EXPECT_TRUE(page->listActionActors[0].empty());
    // An eraser stroke is a step of its own kind.
    page->SetIsSelectRemove(true);
    page->OnTouchDownDraw();
    page->OnDragDraw();
    page->OnDragDrawEnd();
    ASSERT_EQ(page->listAction.size(), 2u);
    EXPECT_EQ(page->listAction[1], UIPageEditorPhone::UndoAction::Remove);
}

TEST_F(EditorDraw, ATvAPortalAndALiftSavedAndReadBackStandInTheirDrawnCells) {
    // Each shifts itself on placement and the draw step takes part of it back; what is saved
    // must be where the level reader puts them again.
    const struct {
        const char* name;
        float x, y;
    } drawn[] = {{"tv_off_01", 4.5f, 5.5f},
                 {"space_cracks_01", 10.5f, 6.5f},
                 {"lifts_platform", 16.5f, 9.5f}};
    std::vector<Vector2> at;
    for (const auto& d : drawn) {
        Actor* actor = DrawAt(d.name, d.x, d.y);
        ASSERT_NE(actor, nullptr) << d.name;
        at.push_back(UIUtils::GetPosition(actor->GetRectTransform()));
    }
    page->textMapName->SetText("Three blocks");
    page->OnClickSaveMap();
    t.RunFrames(1);  // the level is cached with its cover, taken at the end of the frame
    ASSERT_FALSE(GameData::cacheMapData.empty());
    const std::optional<MapData> read = CommunityMapJson::ReadDownload(GameData::cacheMapData);
    ASSERT_TRUE(read && read->spriteDatas);

    model->OnClickClearEditor();
    t.RunFrames(1);
    for (size_t i = 0; i < std::size(drawn); ++i) {
        SCOPED_TRACE(drawn[i].name);
        const auto record = std::find_if(
            read->spriteDatas->begin(), read->spriteDatas->end(),
            [&](const SpriteData& s) { return s.spriteName.value_or("") == drawn[i].name; });
        ASSERT_NE(record, read->spriteDatas->end());
        SpriteData copy = *record;
        Actor* rebuilt = LevelView::Current()->ShowImageBySpriteData(copy, 0);
        ASSERT_NE(rebuilt, nullptr);
        const Vector2 p = UIUtils::GetPosition(rebuilt->GetRectTransform());
        EXPECT_NEAR(p.x, at[i].x, 0.5f);
        EXPECT_NEAR(p.y, at[i].y, 0.5f);
    }
}

}  // namespace
}  // namespace twofold
