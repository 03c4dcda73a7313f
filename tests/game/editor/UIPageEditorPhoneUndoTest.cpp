#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/RunMode.h"
#include "game/content/SpriteData.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Expand.h"
#include "game/objects/Group.h"
#include "game/objects/PressSwitchBase.h"
#include "game/objects/PushableHideInside.h"
#include "game/objects/Trigger.h"
#include "game/player/CameraConreoller.h"
#include "game/ui/UIUtils.h"
#include "game/ui/WaitTips.h"
#include "tests/support/EditorScene.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace twofold {
namespace {

using engine::Vector2;
using UndoAction = UIPageEditorPhone::UndoAction;

constexpr float CELL = 108.0f;
// With the view at its origin and the pen turned down-left, the tip marks the cell at
// ((pen.x + 852) / 108, (pen.y + 420) / 108).
constexpr Vector2 TIP_FROM_PEN{852.0f, 420.0f};
constexpr int ROW = 8;

struct GridCell {
    int x = 0;
    int y = 0;
    bool operator==(const GridCell&) const = default;
};

GridCell CellOf(Actor* actor) {
    const engine::Vector3 c = MathUtil::GetGirdByImage(actor->GetImage());
    return {static_cast<int>(c.x), static_cast<int>(c.y)};
}

bool IsShown(const engine::Ref<Actor>& actor) {
    return ActorManager::IsLive(actor) && !actor->GetGameObject()->IsDestroyPending();
}

// The columns a belt covers as the player sees it: its own cell and every piece still standing.
std::vector<int> BeltColumns(Actor* belt) {
    std::vector<int> columns{CellOf(belt).x};
    auto add = [&](const std::vector<engine::Ref<Actor>>& pieces) {
        for (const engine::Ref<Actor>& piece : pieces)
            if (IsShown(piece))
                columns.push_back(static_cast<int>(
                    MathUtil::GetGirdByUIPos(piece->GetRectTransform()->GetAnchoredPosition()).x));
    };
    if (auto* expand = belt->GetAbility<Expand>(AbilityType::EXPAND)) add(expand->GetExpandActor());
    if (auto* group = belt->GetAbility<Group>(AbilityType::GROUP)) {
        add(group->GetBeforeGroupActors());
        add(group->GetAfterGroupActors());
    }
    std::sort(columns.begin(), columns.end());
    return columns;
}

using test::Turn;

// The open phone editor on an empty level, the view at its origin and the pen turned down-left,
// with the editor's log lines.
class EditorUndo : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Input::InjectReleaseAll();
        for (const char* name : {"switch_a_on_01", "laser_01", "conveyor_a_01", "conveyor_a_a_01",
                                 "conveyor_r_b_01", "conveyor_r_c_01", "switch_b_cube"})
            t.WriteSpritePng("Scene", name, 27, 27, {90, 70, 50, 255});
        scene = test::OpenEditorScene(t);
        page = scene.page;
        model = scene.model;
        ASSERT_NE(page, nullptr);
        ASSERT_NE(model, nullptr);
        ASSERT_NE(scene.camera, nullptr);
        test::CloseEditorPanels(page);
        model->OnClickClearEditor();
        t.RunFrames(1);
        test::TurnPenDownLeftAtOrigin(scene);
        page->ClearUndo();
        logId = engine::Log::Subscribe(
            [this](engine::LogKind, const std::string& line) { logs.push_back(line); });
    }
    void TearDown() override {
        engine::Log::Unsubscribe(logId);
        engine::Input::InjectReleaseAll();
        RunMode::isPlayingFromEditor = false;
    }

    // The pen's tip on the centre of cell c.
    void PointAt(GridCell c) {
        UIUtils::SetPosition(
            page->imagePen->GetGameObject()->GetRectTransform(),
            {(c.x + 0.5f) * CELL - TIP_FROM_PEN.x, (c.y + 0.5f) * CELL - TIP_FROM_PEN.y});
        const Vector2 tip = page->GetCurGirdPos();
        ASSERT_NEAR(tip.x, c.x + 0.5f, 1e-3f);
        ASSERT_NEAR(tip.y, c.y + 0.5f, 1e-3f);
    }
    // One pen stroke through the cells, drawing `name` or, when empty, erasing: a step on each
    // cell, then the stroke's undo record as the release saves it.
    void Stroke(const std::string& name, const std::vector<GridCell>& cells) {
        const bool isErase = name.empty();
        if (!isErase) page->ChangeSelectItem(UIPageEditorPhone::GetSceneSprite(name));
        page->SetIsSelectRemove(isErase);
        page->CleaListDrawActor();
        page->CleaListRemovector();
        for (const GridCell& c : cells) {
            PointAt(c);
            if (isErase)
                page->Remove();
            else
                page->Draw();
        }
        if (isErase)
            page->SaveEditorScene({}, UndoAction::Remove);
        else
            page->SaveEditorScene(page->GetListDrawActors(), UndoAction::Draw);
    }
    // An object as a read level builds it, with its config.
    Actor* Build(const std::string& name, GridCell c, int32_t layer,
                 const std::string& config = "") {
        SpriteData record = test::Cell(name, c.x, c.y, layer);
        if (!config.empty()) record.config = config;
        Actor* actor = LevelView::Current()->ShowImageBySpriteData(record, 0);
        model->AddImage(actor->GetImage());
        return actor;
    }
    std::vector<Actor*> Live(AbilityType type) const { return test::LiveActors(type); }
    // The live objects of a kind standing on cell c.
    std::vector<Actor*> On(AbilityType type, GridCell c) const {
        std::vector<Actor*> found;
        for (Actor* a : Live(type))
            if (CellOf(a) == c) found.push_back(a);
        return found;
    }
    bool Logged(const std::string& line) const {
        return std::find(logs.begin(), logs.end(), line) != logs.end();
    }

    test::TestEngine t;
    test::EditorScene scene;
    UIPageEditorPhone* page = nullptr;
    UIPageEditor* model = nullptr;
    std::vector<std::string> logs;
    int logId = 0;
};

TEST_F(EditorUndo, ASwitchDrawnMovedAndErasedComesBackOneStepAtATime) {
    const GridCell drawnAt{10, ROW};
    const GridCell movedTo{14, ROW};
    Stroke("switch_a_on_01", {drawnAt});
    ASSERT_EQ(On(AbilityType::SWITCH, drawnAt).size(), 1u);
    Actor* first = On(AbilityType::SWITCH, drawnAt)[0];
    // The move as the handle records it: the record first, then the object on its new cell.
    page->SaveEditorScene({engine::Ref<Actor>(first)}, UndoAction::Move);
    UIUtils::SetPosition(first->GetRectTransform(), test::CellCentre(movedTo.x, movedTo.y));
    Stroke("", {movedTo});
    ASSERT_TRUE(Live(AbilityType::SWITCH).empty());
    ASSERT_EQ(page->listAction,
              (std::vector<UndoAction>{UndoAction::Draw, UndoAction::Move, UndoAction::Remove}));

    // The erased switch stands again where it was erased, and the older records name it.
    page->Undo();
    ASSERT_EQ(On(AbilityType::SWITCH, movedTo).size(), 1u);
    Actor* back = On(AbilityType::SWITCH, movedTo)[0];
    ASSERT_EQ(page->listActionActors.size(), 2u);
    EXPECT_EQ(page->listActionActors[0], std::vector<engine::Ref<Actor>>{back});
    EXPECT_EQ(page->listActionActors[1], std::vector<engine::Ref<Actor>>{back});
    EXPECT_TRUE(page->listActionActorsSpriteData.empty());
    EXPECT_TRUE(page->preListActionActorsIJ.empty());

    // Moved back to its drawn cell, then deleted.
    page->Undo();
    EXPECT_EQ(On(AbilityType::SWITCH, drawnAt), std::vector<Actor*>{back});
    page->Undo();
    t.RunFrames(1);
    EXPECT_TRUE(Live(AbilityType::SWITCH).empty());
    EXPECT_TRUE(page->listAction.empty());
    EXPECT_TRUE(page->listActionActors.empty());
}

TEST_F(EditorUndo, ThreeObjectsErasedInOneStrokeReturnTheLastFirst) {
    const std::vector<GridCell> cells{{9, ROW}, {10, ROW}, {11, ROW}};
    Stroke("box_a", cells);
    ASSERT_EQ(Live(AbilityType::PUSHABLE).size(), 3u);
    Stroke("", cells);
    ASSERT_TRUE(Live(AbilityType::PUSHABLE).empty());

    page->Undo();
    const std::vector<Actor*> back = Live(AbilityType::PUSHABLE);
    ASSERT_EQ(back.size(), 3u);
    // Built in the reverse of the erasing order.
    EXPECT_EQ(CellOf(back[0]), cells[2]);
    EXPECT_EQ(CellOf(back[1]), cells[1]);
    EXPECT_EQ(CellOf(back[2]), cells[0]);
    // The drawing stroke names the new objects, each in its drawn place.
    ASSERT_EQ(page->listActionActors.size(), 1u);
    const std::vector<engine::Ref<Actor>> drawn = page->listActionActors[0];
    ASSERT_EQ(drawn.size(), 3u);
    for (size_t j = 0; j < drawn.size(); ++j) {
        ASSERT_TRUE(IsShown(drawn[j]));
        EXPECT_EQ(CellOf(drawn[j].Get()), cells[j]);
    }
    // So undoing that stroke takes all three away again.
    page->Undo();
    t.RunFrames(1);
    EXPECT_TRUE(Live(AbilityType::PUSHABLE).empty());
}

TEST_F(EditorUndo, ATurnedLaserAndAGrownOrTurnedBeltGoBack) {
    Actor* laser = Build("laser_01", {12, ROW}, -57, "3");
    page->Rotate(laser, false);
    ASSERT_FLOAT_EQ(Turn(laser->GetAngle()), 90.0f);
    laser->SetConfig("5");  // an id change records nothing; the undo brings the old text back
    page->Undo();
    EXPECT_FLOAT_EQ(Turn(laser->GetAngle()), 0.0f);
    EXPECT_FLOAT_EQ(Turn(UIUtils::GetAngle(laser->GetRectTransform())), 0.0f);
    EXPECT_EQ(laser->GetConfig(), "3");
    EXPECT_TRUE(page->listAction.empty());
    EXPECT_TRUE(page->listActionActorsAngle.empty());
    EXPECT_TRUE(page->listActionActorsConfig.empty());

    Actor* belt = Build("conveyor_a_01", {20, ROW}, -59, "0");
    t.RunFrames(1);
    const std::vector<int> before = BeltColumns(belt);
    page->Expand(belt, true, false);
    t.RunFrames(1);
    ASSERT_EQ(BeltColumns(belt).size(), before.size() + 1);
    ASSERT_EQ(belt->GetConfig(), "1");
    page->Undo();
    t.RunFrames(1);
    EXPECT_EQ(BeltColumns(belt), before);
    EXPECT_EQ(belt->GetConfig(), "0");
    EXPECT_TRUE(page->listAction.empty());

    page->Rotate(belt, false);
    ASSERT_TRUE(belt->IsExistAbility(AbilityType::CONVEYORLEFT));
    page->Undo();
    EXPECT_FALSE(belt->IsExistAbility(AbilityType::CONVEYORLEFT));
    EXPECT_EQ(belt->GetConfig(), "0");
    EXPECT_TRUE(page->listAction.empty());
}

TEST_F(EditorUndo, ARefusedAttributeUndoKeepsTheShapeTheConfigAndTheRecord) {
    Actor* belt = Build("conveyor_a_01", {20, ROW}, -59, "1");
    t.RunFrames(1);
    const std::vector<int> grown = BeltColumns(belt);
    page->Expand(belt, false, false);
    t.RunFrames(1);
    const std::vector<int> shrunk = BeltColumns(belt);
    ASSERT_EQ(shrunk.size() + 1, grown.size());
    // Something now stands where the piece would grow back.
    Actor* box = Build("box_a", {grown.back(), ROW}, -57);
    t.RunFrames(1);
    test::UseNumberedEnglish(UIPageEditorPhone::TEXT_UNDO_REFUSED + 1);
    page->Undo();
    t.RunFrames(1);
    EXPECT_EQ(BeltColumns(belt), shrunk);
    EXPECT_EQ(belt->GetConfig(), "0");
    EXPECT_EQ(page->listAction, std::vector<UndoAction>{UndoAction::ChangeAttribute});
    EXPECT_EQ(page->listActionActorsConfig, std::vector<std::string>{"1"});
    EXPECT_TRUE(Logged("undo: the object cannot go back to its old shape here, nothing changed"));
    // The level page's wait tip tells the player why nothing changed.
    const WaitTips* tip = GameController::GetUIPageScene()->waitTips.Get();
    EXPECT_EQ(tip && tip->isShowing ? tip->textWaitTips->GetText() : "<no tip>", "line 939");

    // Once the cell is free the same undo goes through.
    page->DeleteImage(box->GetImage());
    t.RunFrames(1);
    page->Undo();
    t.RunFrames(1);
    EXPECT_EQ(BeltColumns(belt), grown);
    EXPECT_EQ(belt->GetConfig(), "1");
    EXPECT_TRUE(page->listAction.empty());
}

TEST_F(EditorUndo, AnErasedTriggerComesBackWithAnIdNoOtherTriggerUses) {
    struct Case {
        const char* what;
        std::vector<int> others;  // the ids of the triggers that stay
        int erased;               // the erased trigger's id
        int takenAfter;           // an id one of the others takes while it is gone, or 0
        int expected;
    };
    std::vector<int> oneTo31;
    for (int id = 1; id <= 31; ++id)
        oneTo31.push_back(id);
    const Case cases[] = {
        {"its id still free", {1, 3}, 2, 0, 2},
        {"its id taken meanwhile, a gap above 1", {1, 3, 4}, 2, 2, 4},
        {"its id taken meanwhile, the next one free", {1, 3}, 2, 2, 3},
        {"every id to 31 taken", oneTo31, 2, 0, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page->ClearUndo();
        std::vector<Actor*> others;
        for (size_t n = 0; n < c.others.size(); ++n)
            others.push_back(Build("laser_01",
                                   {static_cast<int>(2 + n % 16), static_cast<int>(12 + n / 16)},
                                   -57, std::to_string(c.others[n])));
        const GridCell at{12, ROW};
        Build("laser_01", at, -57, std::to_string(c.erased));
        Stroke("", {at});
        ASSERT_TRUE(On(AbilityType::LASER, at).empty());
        if (c.takenAfter) others.back()->SetConfig(std::to_string(c.takenAfter));

        page->Undo();
        const std::vector<Actor*> back = On(AbilityType::LASER, at);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0]->GetConfig(), std::to_string(c.expected));
        model->ClearImages();
        t.RunFrames(1);
    }
}

TEST_F(EditorUndo, AnUndoneSwitchTurnsOffOnlyTriggersNoOtherSwitchDrives) {
    struct Case {
        const char* what;
        const char* drawn;          // a switch, or a plate base that brings its plate
        const char* otherSwitchID;  // a switch that stays, or none
        bool isTriggerOnAfter;
    };
    const Case cases[] = {
        {"another switch of its id", "switch_a_on_01", "4", true},
        {"another switch of another id", "switch_a_on_01", "5", false},
        {"no other switch", "switch_a_on_01", nullptr, false},
        {"a plate, another switch of its id", "switch_b_cube", "4", true},
        {"a plate, no other switch", "switch_b_cube", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page->ClearUndo();
        if (c.otherSwitchID) Build("switch_a_on_01", {16, ROW}, -59, c.otherSwitchID);
        Actor* laser = Build("laser_01", {20, ROW}, -57, "4");
        auto* trigger = laser->GetAbility<Trigger>(AbilityType::TRIGGER);
        ASSERT_NE(trigger, nullptr);
        Stroke(c.drawn, {{10, ROW}});
        ASSERT_EQ(page->GetListDrawActors().size(), 1u);
        const engine::Ref<Actor> drawn = page->GetListDrawActors()[0];
        drawn->SetConfig("4");
        if (auto* base = drawn->GetAbility<PressSwitchBase>(AbilityType::PRESSSWITCHBASE)) {
            ASSERT_NE(base->GetPressSwitchActor(), nullptr);
            base->GetPressSwitchActor()->SetConfig("4");
        }
        trigger->SetIsOn(true);

        page->Undo();
        t.RunFrames(1);
        EXPECT_FALSE(IsShown(drawn));
        EXPECT_EQ(trigger->IsOn(), c.isTriggerOnAfter);
        model->ClearImages();
        t.RunFrames(1);
    }
}

TEST_F(EditorUndo, AnObjectErasedInTheInsideWorldReturnsAsTheInsideWorldShowsIt) {
    auto press = [&](const char* name) {
        engine::Button* button = page->GetButton(name);
        ASSERT_NE(button, nullptr) << name;
        button->OnClick().Invoke();
    };
    press("ButtonChangeWorld");
    ASSERT_TRUE(GameController::IsInside());
    const GridCell at{10, ROW};
    Build("box_b", at, -57);
    Stroke("", {at});
    ASSERT_TRUE(On(AbilityType::PUSHABLEHIDEINSIDE, at).empty());
    page->Undo();
    const std::vector<Actor*> back = On(AbilityType::PUSHABLEHIDEINSIDE, at);
    ASSERT_EQ(back.size(), 1u);
    auto* box = back[0]->GetAbility<PushableHideInside>(AbilityType::PUSHABLEHIDEINSIDE);
    ASSERT_NE(box, nullptr);
    // Broken up, as every such box is while the inside world shows.
    EXPECT_TRUE(box->IsBroken());
    press("ButtonChangeWorld");
}

TEST_F(EditorUndo, AnEmptyOrClearedHistoryUndoesNothing) {
    page->Undo();
    EXPECT_TRUE(page->listAction.empty());
    Stroke("box_a", {{10, ROW}});
    ASSERT_EQ(page->listAction.size(), 1u);
    // A theme change or a level read clears the history first.
    page->ClearUndo();
    page->Undo();
    t.RunFrames(1);
    EXPECT_EQ(On(AbilityType::PUSHABLE, {10, ROW}).size(), 1u);
    EXPECT_TRUE(page->listActionActors.empty());
}

}  // namespace
}  // namespace twofold
