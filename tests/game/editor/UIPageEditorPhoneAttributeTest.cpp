/*
 * Drives the phone level editor with injected mouse input and checks which object is selected,
 * which container it sits in and what the attribute panel offers. There is one panel: selecting an
 * object by a tap moves that object into container "21" and makes the panel its child, and ending
 * the selection puts the object back. EditorAttribute opens the editor and holds the tap and query
 * helpers. EditorMultiSelection adds a held press, whose steps run in the order HoldOn, MoveTo,
 * Release. Each injected step is followed by at least one frame, so the editor sees it before the
 * next one arrives.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/AbilityType.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/RunMode.h"
#include "game/core/Ability.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/ElementHelper.h"
#include "game/editor/MyAttribute.h"
#include "game/editor/MyDragBG.h"
#include "game/editor/MyDragButton.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/player/CameraConreoller.h"
#include "game/ui/UIUtils.h"
#include "tests/support/EditorScene.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace twofold {
namespace {

using engine::Input;
using engine::Vector2;

// Used only by the pan test, where half of it, 54, is the tolerance on how far the view moved.
constexpr float CELL = 108.0f;

// The centre of grid cell (col, row) in canvas px.
const auto X = &test::CellX;
const auto Y = &test::CellY;

// The open phone editor on an empty scene, the pen tutorial closed, the view at its origin.
class EditorAttribute : public ::testing::Test {
  protected:
    // Runs anew for each test. A fatal assertion in here makes gtest skip the test body, so the
    // tests use page and model without checking them for null.
    void SetUp() override {
        // Input is static and outlives a fixture, so a button still held by an earlier test would
        // otherwise count as a press in this one.
        Input::InjectReleaseAll();
        struct Sprite {
            const char* name;
            int width, height;
        };
        // One flat-coloured picture for each sprite name the tests place. They are written before
        // the editor opens, so they exist by the time an object is placed.
        for (const Sprite& sprite : std::initializer_list<Sprite>{{"cube_a_1", 27, 27},
                                                                  {"conveyor_a_01", 27, 27},
                                                                  {"conveyor_r_b_01", 27, 27},
                                                                  {"conveyor_r_c_01", 27, 27},
                                                                  {"switch_a_on_01", 27, 27},
                                                                  {"tv_off_01", 54, 54},
                                                                  {"laser_01", 27, 27},
                                                                  {"eg_01", 27, 27},
                                                                  {"space_cracks_01", 54, 54},
                                                                  {"lifts_platform", 54, 13},
                                                                  {"lifts_platform_l", 54, 13}})
            t.WriteSpritePng("Scene", sprite.name, sprite.width, sprite.height, {90, 70, 50, 255});
        const test::EditorScene scene = test::OpenEmptyEditorAtOrigin(t);
        ASSERT_NE(scene.page, nullptr);
        ASSERT_NE(scene.model, nullptr);
        page = scene.page;
        model = scene.model;
    }
    // gtest runs this even when an assertion has ended the test body early, so neither a held
    // button nor the static play flag reaches the next test.
    void TearDown() override {
        Input::InjectReleaseAll();
        RunMode::isPlayingFromEditor = false;
    }

    // The name has to be set first, because AddSpriteInScene is given only a position. The one
    // frame lets the new object settle before a test reads or taps it. The result is not checked
    // here; a test that wants a clear failure on null asserts it itself.
    Actor* Place(const std::string& name, int col, int row = 6) {
        model->SetCurSpriteName(name);
        Actor* actor = model->AddSpriteInScene(X(col), Y(row));
        t.RunFrames(1);
        return actor;
    }

    // Where the player sees an object, window px.
    static Vector2 OnScreen(const engine::GameObject* object) {
        const engine::RectTransform* rect = object->GetRectTransform();
        // Climbs from the object to the nearest enabled canvas and converts the object's own
        // position with it, so the answer follows the object when it changes container or the view
        // pans. Without such a canvas the result is a default Vector2, and a tap would land there
        // instead of on the object.
        for (const engine::GameObject* o = object; o; o = o->GetParent()) {
            const auto* canvas = o->GetComponent<engine::Canvas>();
            if (canvas && canvas->IsEnabled())
                return canvas->CanvasToScreen(rect->GetPosition().XY());
        }
        return {};
    }

    // A mouse press and release, or a press, a drag by `drag` and a release.
    void Tap(Vector2 at, Vector2 drag = {}) {
        // The press gets a frame of its own, so press and release are never injected within the
        // same frame.
        Input::InjectMouseMove(at);
        Input::InjectMouseButton(0, true, at);
        t.RunFrames(1);
        // A drag is cut into four equal moves of one frame each: {-160, 0} gives offsets of -40,
        // -80, -120 and -160. With no drag the pointer stays where it was pressed.
        if (drag.x != 0.0f || drag.y != 0.0f) {
            for (int step = 1; step <= 4; ++step) {
                Input::InjectMouseMove(at + drag * (static_cast<float>(step) / 4.0f));
                t.RunFrames(1);
            }
            // The release has to happen where the drag ended, not where it began.
            at = at + drag;
        }
        Input::InjectMouseButton(0, false, at);
        t.RunFrames(1);
    }
    // The position is looked up at the moment of the tap, so it stays right after the object was
    // raised or the view was moved.
    void Tap(const Actor* actor) { Tap(OnScreen(actor->GetGameObject())); }

    // The tests compare container names to see whether an object is raised ("21") or back home. An
    // object without a parent gives an empty string.
    std::string ContainerOf(const Actor* actor) const {
        const engine::GameObject* parent = actor->GetGameObject()->GetParent();
        return parent ? parent->GetName() : std::string();
    }
    // A button the page does not know counts as not shown. This reads the button's own active
    // flag, so whether the panel is showing is a separate question, asked with IsShowingAttribute.
    bool IsButtonShown(const char* name) const {
        engine::Button* button = page->GetButton(name);
        return button && button->GetGameObject()->ActiveSelf();
    }
    bool IsMoveShown() const {
        return page->buttonSelectMove && page->buttonSelectMove->GetGameObject()->ActiveSelf();
    }
    // The id text is hidden and shown together with its group, so the flag is read from the text's
    // parent.
    bool IsIdGroupShown() const {
        return page->textIdForSet->GetGameObject()->GetParent()->ActiveSelf();
    }
    // This is the selected object while the panel is in use or parked, and the page itself once
    // the panel has been taken back.
    engine::GameObject* PanelParent() const {
        return page->GetAttribute()->GetGameObject()->GetParent();
    }

    // Declared before the two pointers, which do not own anything: page and model belong to the
    // opened scene.
    test::TestEngine t;
    UIPageEditorPhone* page = nullptr;
    UIPageEditor* model = nullptr;
};

TEST_F(EditorAttribute, ASecondTapHidesThePanelAndPutsTheObjectBack) {
    Actor* block = Place("cube_a_1", 14);
    const std::string home = ContainerOf(block);
    const Vector2 position = block->GetRectTransform()->GetAnchoredPosition();
    // If the object already lived in "21", the checks for raising it and putting it back would
    // prove nothing.
    ASSERT_NE(home, "21");

    Tap(block);
    ASSERT_TRUE(page->IsShowingAttribute());
    EXPECT_EQ(page->GetCurSelectActor(), block);
    EXPECT_EQ(page->selcetActorInScene.Get(), block);
    EXPECT_EQ(ContainerOf(block), "21");
    // Changing the container must not shift the object, so its anchored position is compared
    // before, during and after the selection.
    EXPECT_EQ(block->GetRectTransform()->GetAnchoredPosition(), position);
    // A plain block: only the move handle, one cell beside it.
    EXPECT_TRUE(IsMoveShown());
    for (const char* name :
         {"ButtonSelectAdd", "ButtonSelectReduce", "ButtonSelectRotate", "ButtonSelectDelete"})
        EXPECT_FALSE(IsButtonShown(name)) << name;
    EXPECT_FALSE(IsIdGroupShown());
    EXPECT_EQ(page->GetAttribute()->GetGameObject()->GetRectTransform()->GetSizeDelta(),
              Vector2(27.0f, 27.0f));
    EXPECT_EQ(page->buttonSelectMove->GetGameObject()->GetRectTransform()->GetAnchoredPosition(),
              Vector2(27.0f, 0.0f));

    Tap(block);
    EXPECT_FALSE(page->IsShowingAttribute());
    EXPECT_EQ(ContainerOf(block), home);
    EXPECT_EQ(block->GetRectTransform()->GetAnchoredPosition(), position);
    // Ending the selection clears selcetActorInScene at once, while GetCurSelectActor and
    // selectActorToAttribute keep naming the block.
    EXPECT_EQ(page->selcetActorInScene.Get(), nullptr);
    // The panel stays parked under its last object until it is taken back.
    EXPECT_EQ(page->GetCurSelectActor(), block);
    EXPECT_EQ(page->selectActorToAttribute.Get(), block);
    page->ResetAttributeParent();
    EXPECT_EQ(page->GetCurSelectActor(), nullptr);
    EXPECT_EQ(PanelParent(), page->GetGameObject());
}

TEST_F(EditorAttribute, ATapOnAnotherObjectMovesThePanelWithThatObjectsControls) {
    Actor* block = Place("cube_a_1", 11);
    Actor* belt = Place("conveyor_a_01", 14);
    // Makes sure the object really is a conveyor, since the extra buttons expected below go with
    // that kind.
    ASSERT_TRUE(belt->IsExistAbility(AbilityType::CONVEYOR));
    const std::string blockHome = ContainerOf(block);

    Tap(block);
    ASSERT_EQ(page->GetCurSelectActor(), block);
    Tap(belt);
    // The first object was never tapped a second time; selecting the belt alone has to send it
    // home.
    EXPECT_EQ(ContainerOf(block), blockHome);
    EXPECT_EQ(ContainerOf(belt), "21");
    EXPECT_EQ(page->GetCurSelectActor(), belt);
    EXPECT_EQ(page->selectActorToAttribute.Get(), belt);
    for (const char* name : {"ButtonSelectAdd", "ButtonSelectReduce", "ButtonSelectRotate"})
        EXPECT_TRUE(IsButtonShown(name)) << name;
    EXPECT_TRUE(IsMoveShown());
    EXPECT_FALSE(IsButtonShown("ButtonSelectDelete"));

    // The object under the panel is deleted: the panel is taken back first, not destroyed.
    page->DeleteImage(belt->GetImage());
    // The panel was a child of the deleted belt. This frame gives a delayed destroy time to
    // happen, so a panel left under the belt would be gone by the check below.
    t.RunFrames(1);
    ASSERT_NE(page->GetAttribute(), nullptr);
    EXPECT_EQ(PanelParent(), page->GetGameObject());
    EXPECT_FALSE(page->IsShowingAttribute());
    Tap(block);
    EXPECT_EQ(page->GetCurSelectActor(), block);
    EXPECT_EQ(ContainerOf(block), "21");
}

// The selected object is hidden (the panel with it), then another is tapped.
TEST_F(EditorAttribute, AHiddenSelectedObjectGoesBackWhenAnotherIsSelected) {
    Actor* a = Place("cube_a_1", 11);
    Actor* b = Place("cube_a_1", 14);
    const std::string home = ContainerOf(a);
    Tap(a);
    ASSERT_EQ(ContainerOf(a), "21");
    a->GetGameObject()->SetActive(false);
    // No second tap has ended the selection of a, so a panel that is not showing does not mean
    // that there is no object left to put back.
    EXPECT_FALSE(page->IsShowingAttribute());
    Tap(b);
    EXPECT_EQ(page->GetCurSelectActor(), b);
    EXPECT_EQ(ContainerOf(b), "21");
    EXPECT_EQ(ContainerOf(a), home);
}

// Every piece of a belt stands for the whole belt.
TEST_F(EditorAttribute, APieceOfABeltSelectsTheBelt) {
    Actor* belt = Place("conveyor_a_01", 12);
    // Collects the pieces from both abilities and their three lists, skipping a missing ability
    // and empty references. A piece found in two lists is simply tapped twice, since each pass of
    // the loop below ends with the belt back home.
    std::vector<Actor*> pieces;
    for (AbilityType type : {AbilityType::EXPAND, AbilityType::GROUP}) {
        const Ability* builder = belt->GetAbility<Ability>(type);
        if (!builder) continue;
        for (const auto* list : {&builder->GetExpandActor(), &builder->GetBeforeGroupActors(),
                                 &builder->GetAfterGroupActors()})
            for (const engine::Ref<Actor>& piece : *list)
                if (piece) pieces.push_back(piece.Get());
    }
    // With no pieces the loop below would pass without testing anything.
    ASSERT_FALSE(pieces.empty());
    const std::string home = ContainerOf(belt);
    for (Actor* piece : pieces) {
        ASSERT_TRUE(piece->IsExistAbility(AbilityType::APPEND));
        Tap(piece);
        EXPECT_EQ(page->GetCurSelectActor(), belt);
        EXPECT_EQ(ContainerOf(belt), "21");
        for (const char* name : {"ButtonSelectAdd", "ButtonSelectReduce", "ButtonSelectRotate"})
            EXPECT_TRUE(IsButtonShown(name)) << name;
        EXPECT_TRUE(IsMoveShown());
        // The belt itself ends the selection (the piece beside it lies under the move handle).
        Tap(belt);
        EXPECT_FALSE(page->IsShowingAttribute());
        EXPECT_EQ(ContainerOf(belt), home);
    }
}

TEST_F(EditorAttribute, ControlsAndIdFollowTheKind) {
    test::UseNumberedEnglish(700);
    const std::string switchCaption = GameString::GetString(654);
    const std::string triggerCaption = GameString::GetString(653);
    // If both captions were equal, the cases could not tell a switch's panel from a trigger's.
    ASSERT_NE(switchCaption, triggerCaption);
    // The add flag covers both ButtonSelectAdd and ButtonSelectReduce. The caption and idText are
    // compared only when id is true, so the other cases leave them empty.
    struct Case {
        const char* sprite;
        const char* config;
        bool add, rotate, id;
        std::string caption, idText;
    };
    // For a switch, an empty config and "-1" both have to show "?", while "3" shows as it is.
    const Case cases[] = {
        {"switch_a_on_01", "", false, false, true, switchCaption, "?"},
        {"switch_a_on_01", "-1", false, false, true, switchCaption, "?"},
        {"switch_a_on_01", "3", false, false, true, switchCaption, "3"},
        {"tv_off_01", "7", false, false, true, triggerCaption, "7"},
        // A laser is wired as a trigger but offers only the turn.
        {"laser_01", "2", false, true, false, "", ""},
        {"lifts_platform", "", true, true, false, "", ""},
    };
    // Objects of earlier cases stay in the scene. Steps of three columns (9, 12, 15 and so on)
    // keep them clear of each other, as the widest sprite is 54, two cells of 27.
    int col = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sprite) + " '" + c.config + "'");
        Actor* actor = Place(c.sprite, col);
        col += 3;
        ASSERT_NE(actor, nullptr);
        actor->SetConfig(c.config);
        // Cleared because neighbouring cases can expect the same caption: the second switch would
        // otherwise pass with the text left by the first.
        page->textIntroduceID->SetText("");
        Tap(actor);
        ASSERT_EQ(page->GetCurSelectActor(), actor);
        EXPECT_EQ(IsButtonShown("ButtonSelectAdd"), c.add);
        EXPECT_EQ(IsButtonShown("ButtonSelectReduce"), c.add);
        EXPECT_EQ(IsButtonShown("ButtonSelectRotate"), c.rotate);
        EXPECT_EQ(IsIdGroupShown(), c.id);
        if (c.id) {
            EXPECT_EQ(page->textIntroduceID->GetText(), c.caption);
            EXPECT_EQ(page->textIdForSet->GetText(), c.idText);
        }
        // Closes the panel so that the next tap starts from no selection.
        Tap(actor);
        ASSERT_FALSE(page->IsShowingAttribute());
    }
}

TEST_F(EditorAttribute, ThePanelIsSizedAndPlacedByKind) {
    const Vector2 same{-999.0f, -999.0f};  // the id group stays where it was
    // The size and position are the panel's; move and id are the anchored positions of the move
    // handle and of the id group.
    struct Case {
        const char* sprite;
        int col, row;
        Vector2 size, position, move, id;
    };
    // In the square cases the handle's x is half the panel plus half a cell: 13.5 + 13.5 = 27 for
    // a size of 27, and 27 + 13.5 = 40.5 for 54. The id group's y is half the panel plus a whole
    // cell: 40.5 and 54. The eg_01 panel is larger, yet its handle sits where it does for 54. The
    // two lifts mirror each other, with the panel half a cell to the left or to the right.
    const Case cases[] = {
        {"cube_a_1", 12, 6, {27.0f, 27.0f}, {0.0f, 0.0f}, {27.0f, 0.0f}, {0.0f, 40.5f}},
        {"space_cracks_01", 12, 6, {54.0f, 54.0f}, {0.0f, 0.0f}, {40.5f, -13.5f}, same},
        {"tv_off_01", 15, 6, {54.0f, 54.0f}, {0.0f, 0.0f}, {40.5f, -13.5f}, {0.0f, 54.0f}},
        {"eg_01", 12, 8, {162.0f, 102.0f}, {0.0f, -10.0f}, {40.5f, -13.5f}, same},
        {"lifts_platform", 12, 6, {27.0f, 27.0f}, {-13.5f, -6.75f}, {27.0f, 0.0f}, {0.0f, 40.5f}},
        {"lifts_platform_l", 15, 6, {27.0f, 27.0f}, {13.5f, -6.75f}, {27.0f, 0.0f}, {0.0f, 40.5f}},
    };
    // Fetched once and used in all passes, which works only while the panel outlives the objects
    // it is attached to.
    engine::RectTransform* panel = page->GetAttribute()->GetGameObject()->GetRectTransform();
    engine::RectTransform* move = page->buttonSelectMove->GetGameObject()->GetRectTransform();
    engine::RectTransform* id =
        page->textIdForSet->GetGameObject()->GetParent()->GetRectTransform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        // Several cases use the same cell, so the previous object has to go before the next is
        // placed.
        model->OnClickClearEditor();
        t.RunFrames(1);
        Actor* actor = Place(c.sprite, c.col, c.row);
        ASSERT_NE(actor, nullptr);
        const std::string home = ContainerOf(actor);
        // No case expects this position, so an id group that was left alone can be told from one
        // that was placed.
        const Vector2 marker{11.0f, 22.0f};
        id->SetAnchoredPosition(marker);
        page->ShowAttribute(actor, false, false, true);
        EXPECT_EQ(PanelParent(), actor->GetGameObject());
        EXPECT_EQ(panel->GetSizeDelta(), c.size);
        EXPECT_EQ(panel->GetAnchoredPosition(), c.position);
        EXPECT_EQ(move->GetAnchoredPosition(), c.move);
        // For space_cracks_01 and eg_01 the group must still be at the marker, (11, 22).
        EXPECT_EQ(id->GetAnchoredPosition(), c.id == same ? marker : c.id);
        // Shown the way the drawing code shows it, without a raise: hiding leaves the object in
        // its own layer.
        page->HideAttribute();
        EXPECT_EQ(ContainerOf(actor), home);
        // Takes the panel off the object before the next pass clears the scene, so it does not go
        // down with its parent.
        page->ResetAttributeParent();
    }
}

TEST_F(EditorAttribute, ThePanelStandsUprightOnATurnedObject) {
    Actor* laser = Place("laser_01", 12);
    laser->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    Tap(laser);
    ASSERT_EQ(page->GetCurSelectActor(), laser);
    // The panel is a child of the laser and would turn with it, so it has to be turned back to
    // read 0. The laser keeps its own turn: the -90 set above reads as -270 through GetAngle.
    EXPECT_EQ(ElementHelper::GetAngle(page->GetAttribute()->GetGameObject()->GetTransform()), 0.0f);
    EXPECT_EQ(ElementHelper::GetAngle(laser->GetTransform()), -270.0f);
}

// A pan of the view that ends on an object leaves the selection as it was.
TEST_F(EditorAttribute, APanEndingOnAnObjectSelectsNothing) {
    Actor* block = Place("cube_a_1", 12);
    const std::string home = ContainerOf(block);
    const Vector2 start = OnScreen(block->GetGameObject());
    Tap(start, {-160.0f, 0.0f});
    EXPECT_FALSE(page->IsShowingAttribute());
    EXPECT_EQ(ContainerOf(block), home);
    // The view followed the finger (all but the first step), so the release was on the object.
    const float moved = OnScreen(block->GetGameObject()).x - start.x;
    // The drag is four steps of 40 px. With the first one lost the view moves about -120, which is
    // below -100 and 40 away from -160, inside the tolerance of 54.
    EXPECT_LT(moved, -100.0f);
    EXPECT_NEAR(moved, -160.0f, CELL * 0.5f);
    // A plain tap afterwards selects as usual.
    Tap(block);
    EXPECT_EQ(page->GetCurSelectActor(), block);
}

TEST_F(EditorAttribute, TapsInATestPlayOrOutsideThePhoneEditorChangeNothing) {
    Actor* a = Place("cube_a_1", 11);
    Actor* b = Place("cube_a_1", 14);
    const std::string home = ContainerOf(b);
    // Each of the two static switches is tried alone, starting from a selected object, so either
    // one must be enough to block the taps.
    for (const bool isTestPlay : {true, false}) {
        SCOPED_TRACE(isTestPlay ? "test play" : "outside the phone editor");
        Tap(a);
        ASSERT_EQ(page->GetCurSelectActor(), a);
        if (isTestPlay)
            RunMode::isPlayingFromEditor = true;
        else
            GameSetting::IS_USE_FOR_PHONE_EDITOR = false;
        // This tap would normally end the selection; here the panel stays and the object stays
        // raised.
        Tap(a);
        EXPECT_TRUE(page->IsShowingAttribute());
        EXPECT_EQ(ContainerOf(a), "21");
        Tap(b);
        EXPECT_EQ(page->GetCurSelectActor(), a);
        EXPECT_EQ(ContainerOf(b), home);
        // Both switches are put back whichever was changed. The closing tap then shows that taps
        // work again and leaves nothing selected for the second pass.
        RunMode::isPlayingFromEditor = false;
        GameSetting::IS_USE_FOR_PHONE_EDITOR = true;
        Tap(a);
        ASSERT_FALSE(page->IsShowingAttribute());
    }
}

TEST_F(EditorAttribute, AMirroredObjectIsSelectedThroughItsMirror) {
    Actor* block = Place("switch_a_on_01", 12);
    engine::GameObject* object = block->GetGameObject();
    const std::string home = ContainerOf(block);
    object->GetTransform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // Has to follow the change of rotation, because the mirror expected below depends on the turn.
    // The same call is repeated once the object is turned back.
    ActorManager::EnsureMyAttribute(object);
    engine::GameObject* mirror = object->FindChild("mirror");
    ASSERT_NE(mirror, nullptr);
    ASSERT_NE(mirror->GetComponent<MyAttribute>(), nullptr);
    EXPECT_TRUE(object->GetComponent<MyAttribute>()->IsShowImageMirror());
    EXPECT_EQ(mirror->GetRectTransform()->GetSizeDelta(),
              object->GetRectTransform()->GetSizeDelta());
    // The mirror has the object's size but is fully transparent: it is there to take taps, not to
    // be seen.
    EXPECT_EQ(mirror->GetComponent<engine::Image>()->GetColor().a, 0.0f);
    // Only the mirror's handle hears the taps.
    object->GetComponent<MyAttribute>()->SetEnabled(false);

    Tap(block);
    ASSERT_TRUE(page->IsShowingAttribute());
    // Although the tap went through the mirror, the panel hangs on the object itself and not on
    // its child.
    EXPECT_EQ(PanelParent(), object);
    EXPECT_EQ(page->GetCurSelectActor(), block);
    EXPECT_EQ(ContainerOf(block), "21");
    EXPECT_TRUE(IsIdGroupShown());
    EXPECT_EQ(ElementHelper::GetAngle(page->GetAttribute()->GetGameObject()->GetTransform()), 0.0f);
    Tap(block);
    EXPECT_FALSE(page->IsShowingAttribute());
    EXPECT_EQ(ContainerOf(block), home);

    // Turned back: the mirror goes, the object's own handle takes the taps again.
    object->GetTransform()->SetLocalEulerAngles({});
    ActorManager::EnsureMyAttribute(object);
    // The mirror is switched off and not destroyed, so the pointer can still be read here.
    EXPECT_FALSE(mirror->ActiveSelf());
    EXPECT_FALSE(object->GetComponent<MyAttribute>()->IsShowImageMirror());
    // Undoes the switch-off made above for the test; without it no handle would be left to hear
    // the tap.
    object->GetComponent<MyAttribute>()->SetEnabled(true);
    Tap(block);
    EXPECT_EQ(page->GetCurSelectActor(), block);
}

// No gesture of this editor starts a multi-selection; these drive it as a long press would:
// the press held past TimeShowAttribute, then OnLongTouch.
class EditorMultiSelection : public EditorAttribute {
  protected:
    // Gives the object's own handle, or null if it has none; the helpers below use it without a
    // check.
    MyAttribute* HandleOf(Actor* actor) {
        return actor->GetGameObject()->GetComponent<MyAttribute>();
    }
    // Presses on the object and leaves the button down, so Release has to follow. The first check
    // makes sure that one frame is not yet a long press.
    void HoldOn(Actor* actor) {
        mouse = OnScreen(actor->GetGameObject());
        Input::InjectMouseMove(mouse);
        Input::InjectMouseButton(0, true, mouse);
        t.RunFrames(1);
        MyAttribute* handle = HandleOf(actor);
        EXPECT_FALSE(handle->IsLongTouch());
        // Counts the frames needed at 0.02 seconds each. The extra one makes up for the fraction
        // cut off by the cast, so a time of 0.5 would run 26 frames.
        t.RunFrames(static_cast<int>(MyAttribute::TimeShowAttribute / 0.02f) + 1);
        // A failure here returns from this helper only: OnLongTouch is not called, but the test
        // goes on.
        ASSERT_TRUE(handle->IsLongTouch());
        handle->OnLongTouch();
    }
    // Slides the held pointer from its last place in four steps of one frame each. HoldOn must
    // have run first to set that place. The target is read once, before the slide begins.
    void MoveTo(Actor* actor) {
        const Vector2 target = OnScreen(actor->GetGameObject());
        const Vector2 from = mouse;
        for (int step = 1; step <= 4; ++step) {
            mouse = from + (target - from) * (static_cast<float>(step) / 4.0f);
            Input::InjectMouseMove(mouse);
            t.RunFrames(1);
        }
    }
    void Release() {
        Input::InjectMouseButton(0, false, mouse);
        t.RunFrames(1);
    }
    static bool IsFocused(Actor* actor) { return UIUtils::IsFocusImage(actor->GetImage()); }
    // Counts a missing outline the same as a hidden one, since the handle may have no line image.
    bool IsOutlined(Actor* actor) {
        const engine::Image* line = HandleOf(actor)->GetImageLine();
        return line && line->GetGameObject()->ActiveSelf();
    }

    // Where the held pointer is, in window px: HoldOn sets it, MoveTo moves it on and Release lets
    // go there.
    Vector2 mouse;
};

TEST_F(EditorMultiSelection, AHeldPressGathersObjectsAndDeleteRemovesThemAll) {
    Actor* block = Place("cube_a_1", 11);
    Actor* belt = Place("conveyor_a_01", 15);
    // Stands at column 8, outside the slide from column 11 to 15, so it must stay out of the
    // selection.
    Actor* other = Place("cube_a_1", 8);
    // These references turn false once their actors are destroyed, which is how the delete is
    // checked; the plain pointers must not be used after it.
    const engine::Ref<Actor> blockRef = block;
    const engine::Ref<Actor> beltRef = belt;

    HoldOn(block);
    EXPECT_TRUE(MyAttribute::IsTriggerLongTouch);
    EXPECT_TRUE(MyDragBG::GetIsForbidDrag());
    EXPECT_FALSE(page->IsShowingAttribute());
    EXPECT_TRUE(IsFocused(block));
    EXPECT_TRUE(IsOutlined(block));
    EXPECT_EQ(HandleOf(block)->GetImageLine()->GetGameObject()->GetRectTransform()->GetSizeDelta(),
              Vector2(27.0f, 27.0f));
    EXPECT_EQ(ContainerOf(block), "21");

    // The finger slides onto the belt: the belt joins with every piece; the view does not pan.
    const Vector2 beltOnScreen = OnScreen(belt->GetGameObject());
    MoveTo(belt);
    EXPECT_EQ(OnScreen(belt->GetGameObject()), beltOnScreen);
    EXPECT_TRUE(IsFocused(belt));
    EXPECT_EQ(ContainerOf(belt), "21");
    for (const engine::Ref<Actor>& piece :
         belt->GetAbility<Ability>(AbilityType::GROUP)->GetAfterGroupActors())
        EXPECT_TRUE(IsFocused(piece.Get()));
    // The block and the belt count as one entry each. The belt's pieces are focused but are not
    // listed on their own.
    EXPECT_EQ(page->listSelectAttributes.size(), 2u);
    EXPECT_FALSE(IsFocused(other));

    // Let go: the panel offers the delete on the last raised object.
    Release();
    EXPECT_FALSE(MyAttribute::IsTriggerLongTouch);
    EXPECT_FALSE(MyDragBG::GetIsForbidDrag());
    ASSERT_TRUE(page->IsShowingAttribute());
    EXPECT_EQ(page->GetCurSelectActor(), belt);
    EXPECT_TRUE(IsButtonShown("ButtonSelectDelete"));
    EXPECT_FALSE(IsButtonShown("ButtonSelectAdd"));
    EXPECT_FALSE(IsButtonShown("ButtonSelectRotate"));

    // Calls the page's click handler directly instead of tapping the button.
    page->OnClick(page->GetButton("ButtonSelectDelete"));
    t.RunFrames(1);
    EXPECT_FALSE(blockRef);
    EXPECT_FALSE(beltRef);
    EXPECT_TRUE(page->listSelectAttributes.empty());
    // The panel was under the belt, which is now destroyed, so it must have been handed back to
    // the page beforehand.
    ASSERT_NE(page->GetAttribute(), nullptr);
    EXPECT_EQ(PanelParent(), page->GetGameObject());
    EXPECT_FALSE(page->IsShowingAttribute());
    // What was not gathered stays, and taps select again.
    Tap(other);
    EXPECT_EQ(page->GetCurSelectActor(), other);
}

TEST_F(EditorMultiSelection, ATapOnAGatheredObjectEndsTheMultiSelection) {
    Actor* block = Place("cube_a_1", 11);
    const std::string home = ContainerOf(block);
    // One held object is enough to start a multi-selection; no slide is needed.
    HoldOn(block);
    // The release of the held press is no tap: the delete panel stays.
    Release();
    ASSERT_TRUE(page->IsShowingAttribute());
    EXPECT_TRUE(IsButtonShown("ButtonSelectDelete"));
    EXPECT_TRUE(IsFocused(block));

    // The delete panel is open and the block is in the list, so this tap has to clear the list,
    // the focus and the outline and send the block home, not select it anew.
    Tap(block);
    EXPECT_FALSE(page->IsShowingAttribute());
    EXPECT_TRUE(page->listSelectAttributes.empty());
    EXPECT_FALSE(IsFocused(block));
    EXPECT_FALSE(IsOutlined(block));
    EXPECT_EQ(ContainerOf(block), home);
    // Now a plain object again.
    Tap(block);
    EXPECT_EQ(page->GetCurSelectActor(), block);
    // The delete button must not linger from the multi-selection when the same object is selected
    // by a plain tap.
    EXPECT_FALSE(IsButtonShown("ButtonSelectDelete"));
}

}  // namespace
}  // namespace twofold
