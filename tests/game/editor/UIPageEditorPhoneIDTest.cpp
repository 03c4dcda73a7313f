/*
 * Drives the phone editor's id controls and checks the places that must agree on an id: the
 * actor's config string, the badge hung on its object and the text in the attribute panel. The
 * fixture places sprites through the editor model, opens an actor's panel through the page and
 * invokes a button's click handler, running a frame after selecting and pressing. A test places
 * its objects, runs a frame, selects, presses and then reads the results. Later tests follow an id
 * change into the switch and trigger abilities, whose on states depend on which ids match.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/AbilityType.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/objects/PressSwitchBase.h"
#include "game/objects/Switch.h"
#include "game/objects/Trigger.h"
#include "game/player/CameraConreoller.h"
#include "tests/support/EditorScene.h"
#include "tests/support/TestEngine.h"

namespace twofold {
namespace {

using engine::Input;
using engine::Vector2;

constexpr const char* SWITCH = "switch_a_on_01";
constexpr const char* TV = "tv_off_01";

// The open phone editor on an empty scene, the pen tutorial closed, the view at its origin.
class EditorIds : public ::testing::Test {
  protected:
    void SetUp() override {
        // Input is reached through static calls, so a press could outlive one test and reach the
        // next; it is released both before and after each test.
        Input::InjectReleaseAll();
        struct Sprite {
            const char* name;
            int width, height;
        };
        // The sprites are written before the editor opens, because Place refers to them by name
        // alone. At 27 pixels a cell, the 54 pixel TV spans two cells and the others one.
        for (const Sprite& sprite : std::initializer_list<Sprite>{
                 {"cube_a_1", 27, 27}, {SWITCH, 27, 27}, {"switch_b_cube", 27, 27}, {TV, 54, 54}})
            t.WriteSpritePng("Scene", sprite.name, sprite.width, sprite.height, {90, 70, 50, 255});
        const test::EditorScene scene = test::OpenEmptyEditorAtOrigin(t);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use page and
        // model without checking them again.
        ASSERT_NE(scene.page, nullptr);
        ASSERT_NE(scene.model, nullptr);
        page = scene.page;
        model = scene.model;
    }
    void TearDown() override {
        Input::InjectReleaseAll();
        // The flag is static and outlives the fixture; left true, it would put the next test into
        // a play started from the editor.
        RunMode::isPlayingFromEditor = false;
    }

    // Objects stand three columns apart on row 8, so a TV's two cells never touch the next.
    Actor* Place(const std::string& name, const std::string& config = "") {
        // AddSpriteInScene takes no name, so the current sprite has to be set first.
        model->SetCurSpriteName(name);
        Actor* actor = model->AddSpriteInScene(test::CellX(nextCol), test::CellY(8));
        // The column moves on even if nothing was placed. The first three objects of a test stand
        // in columns 8, 11 and 14.
        nextCol += 3;
        // Placed with an id, as a level read back brings it.
        if (actor && !config.empty()) page->RefreshActorIDText(actor, config);
        return actor;
    }

    // The object's panel opens with its id group, as a tap on it opens it.
    void Select(Actor* actor) {
        // A panel left open by an earlier selection is closed first, so each selection starts from
        // the closed state.
        if (page->IsShowingAttribute()) page->HideAttribute();
        page->ShowAttribute(actor, false, false, true);
        t.RunFrames(1);
        // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
        // runs on.
        ASSERT_EQ(page->GetCurSelectActor(), actor);
    }
    void Press(const char* button) {
        ASSERT_NE(page->GetButton(button), nullptr);
        // Invokes the handler directly, so no touch position or raycast is involved and the test
        // does not depend on the panel's layout.
        page->GetButton(button)->OnClick().Invoke();
        t.RunFrames(1);
    }

    // The badge the object wears, null without one.
    static engine::GameObject* BadgeOf(const Actor* actor) {
        return actor->GetGameObject()->FindChild("ImageIDBG");
    }
    static std::string BadgeText(const Actor* actor) {
        const engine::GameObject* badge = BadgeOf(actor);
        const engine::Text* text =
            badge ? badge->GetComponentInChildren<engine::Text>(true) : nullptr;
        // The marker keeps a missing badge apart from one whose text is empty.
        return text ? text->GetText() : std::string("<no badge>");
    }
    static bool IsOn(const Actor* actor) {
        // The ability is used without a null check, so pass only actors that have a trigger
        // ability, such as the TVs.
        return actor->GetAbility<Trigger>(AbilityType::TRIGGER)->IsOn();
    }

    test::TestEngine t;
    // Both pointers are borrowed from the opened scene; the fixture never deletes them.
    UIPageEditorPhone* page = nullptr;
    UIPageEditor* model = nullptr;
    int nextCol = 8;
};

// Triggers may not share an id, so a step skips those in use: up from 3 with 4 and 5 taken gives
// 6, down from 5 with 3 and 4 taken gives 2. If nothing is free below, the id stays. An empty id,
// -1 and 0 all count as having none, and then either button gives the lowest free id.
TEST_F(EditorIds, TriggerIdsStepToTheNearestFreeOneAndNeverToZero) {
    struct Case {
        const char* what;
        std::vector<const char*> others;  // ids of the triggers already there
        const char* config;
        const char* button;
        const char* expected;
    };
    const Case cases[] = {
        {"a new trigger, up", {"1", "2", "3"}, "", "ButtonIDUp", "4"},
        {"a new trigger, down", {"1", "2", "3"}, "", "ButtonIDDown", "4"},
        {"a trigger with -1 steps like a new one", {"1", "2", "3"}, "-1", "ButtonIDUp", "4"},
        {"a trigger with 0, down", {"2"}, "0", "ButtonIDDown", "1"},
        {"up past taken ids", {"4", "5"}, "3", "ButtonIDUp", "6"},
        {"down to a free 4", {"1", "2", "3"}, "5", "ButtonIDDown", "4"},
        {"down past a taken 4", {"4"}, "5", "ButtonIDDown", "3"},
        {"down past 4 and 3", {"1", "3", "4"}, "5", "ButtonIDDown", "2"},
        {"down with 1 to 4 taken keeps 5", {"1", "2", "3", "4"}, "5", "ButtonIDDown", "5"},
        {"down from 1 keeps 1", {}, "1", "ButtonIDDown", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Triggers left from the previous row would still hold their ids and change which one is
        // free. The frame lets their removal finish.
        model->OnClickClearEditor();
        t.RunFrames(1);
        nextCol = 8;
        for (const char* id : c.others)
            Place(TV, id);
        // For an empty config Place writes no id at all, which is what makes this a new trigger.
        Actor* trigger = Place(TV, c.config);
        ASSERT_NE(trigger, nullptr);
        t.RunFrames(1);
        Select(trigger);
        Press(c.button);
        EXPECT_EQ(trigger->GetConfig(), c.expected);
        EXPECT_EQ(BadgeText(trigger), std::string(c.expected));
        EXPECT_EQ(page->textIdForSet->GetText(), c.expected);
    }
}

// Switches differ from triggers here: stepping up from 2 lands on 3 although another switch
// already has 3.
TEST_F(EditorIds, SwitchesMayShareIdsAndAPlateBaseNumbersItsPlate) {
    Actor* other = Place(SWITCH, "3");
    Actor* sw = Place(SWITCH, "2");
    Actor* fresh = Place(SWITCH);
    Actor* base = Place("switch_b_cube");
    t.RunFrames(1);
    ASSERT_TRUE(other && sw && fresh && base);
    EXPECT_EQ(BadgeText(fresh), "?");

    Select(sw);
    Press("ButtonIDUp");
    EXPECT_EQ(sw->GetConfig(), "3");
    EXPECT_EQ(BadgeText(sw), "3");
    EXPECT_EQ(other->GetConfig(), "3");

    Select(fresh);
    EXPECT_EQ(page->textIdForSet->GetText(), "?");
    // Without an id the first step gives 1 even when going down, and the second press has nowhere
    // lower to go.
    Press("ButtonIDDown");
    EXPECT_EQ(fresh->GetConfig(), "1");
    Press("ButtonIDDown");
    EXPECT_EQ(fresh->GetConfig(), "1");  // never down to 0
    EXPECT_EQ(page->textIdForSet->GetText(), "1");

    Select(base);
    // The base starts without an id, so two presses take it to 1 and then 2. The plate is an actor
    // of its own, reached through the base's ability, and must receive the same number.
    Press("ButtonIDUp");
    Press("ButtonIDUp");
    EXPECT_EQ(base->GetConfig(), "2");
    EXPECT_EQ(BadgeText(base), "2");
    Actor* plate =
        base->GetAbility<PressSwitchBase>(AbilityType::PRESSSWITCHBASE)->GetPressSwitchActor();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetConfig(), "2");
    // The plate itself is numbered through its base only, and a plain block takes no id.
    page->RefreshActorIDText(plate, "7");
    EXPECT_EQ(plate->GetConfig(), "2");
    Actor* block = Place("cube_a_1", "");
    page->RefreshActorIDText(block, "7");
    EXPECT_EQ(block->GetConfig(), "");
    EXPECT_EQ(BadgeOf(block), nullptr);
}

// The selection can outlive its object. A step that fell through to some other trigger would show
// up as a change in the one that still has id 3.
TEST_F(EditorIds, TheIdButtonsDoNothingOnceTheObjectIsGone) {
    Actor* trigger = Place(TV, "2");
    Actor* other = Place(TV, "3");
    t.RunFrames(1);
    ASSERT_TRUE(trigger && other);
    Select(trigger);
    page->HideAttribute();
    page->ResetAttributeParent();
    // Destruction is completed by the following frame, so the id calls come only after the object
    // is really gone.
    engine::Destroy(trigger->GetGameObject());
    t.RunFrames(1);
    // What the two id buttons call.
    page->ChangeNumOfTrigger(1);
    page->ChangeNumOfTrigger(-1);
    EXPECT_EQ(other->GetConfig(), "3");
    EXPECT_EQ(BadgeText(other), "3");
}

TEST_F(EditorIds, ARenumberedSwitchDrivesItsNewTriggersAndLeavesTheOld) {
    Actor* sw = Place(SWITCH, "3");
    Actor* old = Place(TV, "3");
    Actor* newA = Place(TV, "4");
    Actor* newB = Place(TV, "4");
    Actor* apart = Place(TV, "5");
    t.RunFrames(1);
    ASSERT_TRUE(sw && old && newA && newB && apart);
    sw->GetAbility<Switch>(AbilityType::SWITCH)->TurnOn(false);
    // Without this check the later expectation that the old trigger is off could pass even if the
    // switch had never driven it.
    ASSERT_TRUE(IsOn(old));

    Select(sw);
    Press("ButtonIDUp");
    EXPECT_EQ(sw->GetConfig(), "4");
    EXPECT_TRUE(IsOn(newA));
    EXPECT_TRUE(IsOn(newB));
    EXPECT_FALSE(IsOn(old));
    EXPECT_FALSE(IsOn(apart));

    // Written again with the id it has (as undo does), its triggers stay on.
    page->RefreshActorIDText(sw, "4");
    EXPECT_TRUE(IsOn(newA));
    // An off switch turns the triggers of its new id off.
    sw->GetAbility<Switch>(AbilityType::SWITCH)->SetIsOn(false);
    page->RefreshActorIDText(sw, "5");
    EXPECT_FALSE(IsOn(apart));
    // No id connects nothing: an on switch without one turns no trigger without one on.
    Actor* bare = Place(TV);
    // Both configs are now empty and so equal as strings; the match must still not be made.
    sw->GetAbility<Switch>(AbilityType::SWITCH)->SetIsOn(true);
    page->RefreshActorIDText(sw, "");
    EXPECT_FALSE(IsOn(bare));
}

// Covers each pairing of trigger state and switch state. The trigger must end in the state of
// switch 2, whatever switch 1 had made it before.
TEST_F(EditorIds, ARenumberedTriggerTakesTheStateOfItsSwitch) {
    struct Case {
        const char* what;
        bool isTriggerOn;  // driven on by switch 1 first
        bool isSwitchOn;   // the state of switch 2
    };
    const Case cases[] = {
        {"off, to an off switch", false, false},
        {"off, to an on switch", false, true},
        {"on, to an off switch", true, false},
        {"on, to an on switch", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model->OnClickClearEditor();
        t.RunFrames(1);
        nextCol = 8;
        Actor* first = Place(SWITCH, "1");
        Actor* second = Place(SWITCH, "2");
        Actor* trigger = Place(TV, "1");
        t.RunFrames(1);
        ASSERT_TRUE(first && second && trigger);
        if (c.isTriggerOn) first->GetAbility<Switch>(AbilityType::SWITCH)->TurnOn(false);
        if (c.isSwitchOn) second->GetAbility<Switch>(AbilityType::SWITCH)->TurnOn(false);
        ASSERT_EQ(IsOn(trigger), c.isTriggerOn);

        Select(trigger);
        // The step from 1 to 2 is free although a switch has id 2, since only other triggers block
        // a trigger's id.
        Press("ButtonIDUp");
        EXPECT_EQ(trigger->GetConfig(), "2");
        EXPECT_EQ(IsOn(trigger), c.isSwitchOn);
        // The state passes from switch to trigger only; joining must not alter the switch.
        EXPECT_EQ(second->GetAbility<Switch>(AbilityType::SWITCH)->IsOn(), c.isSwitchOn);
    }
}

TEST_F(EditorIds, BadgesHangOnTheirObjects) {
    Actor* sw = Place(SWITCH, "2");
    Actor* tv = Place(TV);
    t.RunFrames(1);
    ASSERT_TRUE(sw && tv);
    for (const Actor* actor : {sw, tv}) {
        const engine::GameObject* badge = BadgeOf(actor);
        ASSERT_NE(badge, nullptr);
        EXPECT_TRUE(badge->ActiveInHierarchy());
        // The badge is one cell in size on the one-cell switch and on the two-cell TV alike; only
        // its anchored position differs, 10 units higher on the TV.
        EXPECT_EQ(badge->GetRectTransform()->GetSizeDelta(), Vector2(27.0f, 27.0f));
        EXPECT_NE(badge->GetTransform()->Find("ImageIDBGtrue/TextID"), nullptr);
    }
    EXPECT_EQ(BadgeText(sw), "2");
    EXPECT_EQ(BadgeText(tv), "?");
    EXPECT_EQ(BadgeOf(sw)->GetRectTransform()->GetAnchoredPosition(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(BadgeOf(tv)->GetRectTransform()->GetAnchoredPosition(), Vector2(0.0f, 10.0f));

    // A switch placed while the badges are hidden gets a badge of its own: none is taken from
    // the objects wearing them.
    page->HideAllImageID();
    Actor* late = Place(SWITCH);
    t.RunFrames(1);
    ASSERT_NE(BadgeOf(late), nullptr);
    EXPECT_TRUE(BadgeOf(late)->ActiveSelf());
    for (const Actor* actor : {sw, tv}) {
        ASSERT_NE(BadgeOf(actor), nullptr);
        EXPECT_FALSE(BadgeOf(actor)->ActiveSelf());
    }
    // An object that lost its badge gets one back when its id is written.
    engine::DestroyImmediate(BadgeOf(tv));
    ASSERT_EQ(BadgeOf(tv), nullptr);
    page->RefreshActorIDText(tv, "6");
    ASSERT_NE(BadgeOf(tv), nullptr);
    EXPECT_EQ(BadgeText(tv), "6");
    EXPECT_EQ(BadgeOf(tv)->GetRectTransform()->GetAnchoredPosition(), Vector2(0.0f, 10.0f));
    page->ShowAllImageID();
    for (const Actor* actor : {sw, tv, late})
        EXPECT_TRUE(BadgeOf(actor)->ActiveSelf());
    // Shown again for objects that already wear one, no second badge is hung.
    page->ShowSwitchTriggerID(sw);
    // Children are counted by name because BadgeOf returns a single child and could not reveal a
    // second badge.
    int worn = 0;
    for (int i = 0; i < sw->GetGameObject()->GetTransform()->ChildCount(); ++i)
        worn += sw->GetGameObject()->GetTransform()->GetChild(i)->GetGameObject()->GetName() ==
                "ImageIDBG";
    EXPECT_EQ(worn, 1);

    // The pool forgets the badges of erased objects.
    model->OnClickClearEditor();
    t.RunFrames(2);
    // Runs over the pool after the objects are gone; a reference to a destroyed badge tests false,
    // so none may remain in the list.
    page->HideAllImageID();
    for (const auto& badge : page->listImageIDs)
        EXPECT_TRUE(badge);
}

}  // namespace
}  // namespace twofold
