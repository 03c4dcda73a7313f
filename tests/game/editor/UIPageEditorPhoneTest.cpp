// The phone editor page as a player meets it: the first visit's help, the tutorial's hold on the
// buttons, held gestures, the memory-point count, zoom, the pen and eraser buttons, the grid and
// its badges, numbered button names, eagle snapping and leaving the editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/editor/MyDragButton.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/GameController.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameScenes.h"
#include "game/player/CameraConreoller.h"
#include "game/player/InputController.h"
#include "game/ui/ChooseTips.h"
#include "game/ui/UIRoot.h"
#include "tests/support/EditorScene.h"
#include "tests/support/ProcessState.h"

namespace twofold {
namespace {

using engine::Vector2;
using test::EditorScene;
using test::OpenEditorScene;
using test::TestEngine;

// A press on the page's button of that name, as the player's tap delivers it.
void Press(UIPageEditorPhone* page, const char* name) {
    // A missing button fails here, but ASSERT_NE returns only from this helper: the test that
    // called it runs on. Invoke fires the click listeners directly, so neither the pointer
    // position nor what covers the button plays a part.
    engine::Button* button = page->GetButton(name);
    ASSERT_NE(button, nullptr) << name;
    button->OnClick().Invoke();
}

// A press on a button of any name, as if the page's tree held one so called.
void PressNamed(UIPageEditorPhone* page, const std::string& name) {
    // The object is a real child of the page and stays there after the press. It goes straight to
    // the page's OnClick, so the page sees the name even though GetButton was never asked for it.
    engine::GameObject* object = engine::GameObject::CreateUI(name, page->GetGameObject());
    page->OnClick(object->AddComponent<engine::Button>());
}

// Null counts as not shown. A false result alone therefore does not prove that the part exists,
// only that the player can't see it.
bool Shown(const engine::GameObject* object) {
    return object && object->ActiveSelf();
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return Shown(object.Get());
}

// Serves references to components. For a Ref<GameObject> the plain overload above is the better
// match, so this one is not chosen and never asks a GameObject for its GameObject.
template <class T>
bool Shown(const engine::Ref<T>& part) {
    return part && part->GetGameObject()->ActiveSelf();
}

// True only when every label is in the wanted state. With one label shown and one hidden it
// returns false for either value of isShown, so a half-finished toggle fails both expectations.
bool AllNameHelpsShown(const UIPageEditorPhone* page, bool isShown) {
    for (const auto& label : page->nameHelps)
        if (Shown(label.Get()) != isShown) return false;
    // An empty list fails too. Otherwise a page without labels would pass as all shown and as all
    // hidden at once.
    return !page->nameHelps.empty();
}

// Gives the sprite's name, or an empty string when the button, its image or the sprite is missing.
// Compared with a real sprite name, a missing part then shows up as a failed expectation instead
// of a null dereference.
std::string ButtonSprite(UIPageEditorPhone* page, const char* name) {
    engine::Button* button = page->GetButton(name);
    const engine::Image* image =
        button ? button->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    return image && image->GetSprite() ? image->GetSprite()->name : "";
}

std::string SpriteOf(const engine::Image* image) {
    return image && image->GetSprite() ? image->GetSprite()->name : "";
}

// The editor opened for a player who has been in it before.
EditorScene OpenKnownEditor(TestEngine& t) {
    // Load comes first so that the flag is set on top of the stored progress and not overwritten
    // by it. All of this must happen before the scene opens, because the page decides on the
    // first-visit help as it starts.
    GameData::Load();
    GameData::haveEnteredUGCEditor = true;
    GameData::Save();
    return OpenEditorScene(t);
}

TEST(UIPageEditorPhone, FirstVisitShowsNameHelpAndTutorialOnceAndRemembersIt) {
    TestEngine t;
    // The flag is static, so the test rests on a process state in which no editor has been entered
    // yet. A leftover true would skip the very help that is checked here.
    ASSERT_FALSE(GameData::haveEnteredUGCEditor);
    EditorScene first = OpenEditorScene(t);
    ASSERT_NE(first.page, nullptr);
    EXPECT_TRUE(first.page->IsShowing());
    EXPECT_TRUE(first.page->IsShowingPenTutorial());
    EXPECT_TRUE(AllNameHelpsShown(first.page, true));
    EXPECT_TRUE(first.page->isShowNameHelps);
    // Saved: the progress read back from its store holds the visit.
    GameData::haveEnteredUGCEditor = false;
    // Load has to go back to the store, so the loaded mark is cleared along with the flag. With
    // the flag forced to false in memory, a true after Load can only come from what the visit
    // saved.
    GameData::isLoaded = false;
    GameData::Load();
    EXPECT_TRUE(GameData::haveEnteredUGCEditor);

    // Loading the scene again builds a second page, which is what a returning player gets. From
    // here on first.page is only compared, never dereferenced, since the scene it belonged to has
    // been replaced.
    t.Get().Scenes().LoadScene(SceneHelper::SCENE_GAME);
    t.RunFrames(3);
    UIPageEditorPhone* later = UIRoot::GetInstance()->GetUiPageEditorPhone();
    ASSERT_NE(later, nullptr);
    ASSERT_NE(later, first.page);
    EXPECT_FALSE(later->IsShowingPenTutorial());
    EXPECT_TRUE(AllNameHelpsShown(later, false));

    // The name help toggles at any time.
    Press(later, "ButtonOpenNameHelp");
    EXPECT_TRUE(AllNameHelpsShown(later, true));
    // The second press shows that the button is a toggle and not just a way to open the help.
    Press(later, "ButtonOpenNameHelp");
    EXPECT_TRUE(AllNameHelpsShown(later, false));
}

TEST(UIPageEditorPhone, OutsideThePhoneEditorThePageClosesAndTheFirstVisitWaits) {
    for (const bool isDesktopEditor : {false, true}) {
        SCOPED_TRACE(isDesktopEditor ? "desktop editor" : "a level");
        // GameSetting and GameData keep their values in statics, so each round starts with a
        // reset, made before the new engine exists. Without it the second round would inherit what
        // the first one left.
        test::ResetGameProcessState();
        TestEngine t;
        test::WriteEditorTemplate(t);
        // The scene is set up by hand because OpenEditorScene would open the phone editor. Both
        // flags are set before LoadScene, since the page reads them when it starts.
        GameSetting::IS_OPEN_EDITOR = isDesktopEditor;
        GameSetting::IS_USE_FOR_PHONE_EDITOR = false;
        RegisterGameScenes(t.Get());
        t.Get().Scenes().LoadScene(SceneHelper::SCENE_GAME);
        t.RunFrames(3);
        UIPageEditorPhone* page = UIRoot::GetInstance()->GetUiPageEditorPhone();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->IsShowing());
        EXPECT_FALSE(GameData::haveEnteredUGCEditor) << "the help still waits for the editor";
    }
}

TEST(UIPageEditorPhone, WhileTheTutorialShowsOnlyItsCloseWorks) {
    TestEngine t;
    EditorScene scene = OpenEditorScene(t);
    ASSERT_TRUE(scene.page->IsShowingPenTutorial());
    // Each press would leave a mark if it got through: the menu would open, the name help would
    // toggle off, the count would go from 0 to 1, and the pen button, pressed in pen mode, would
    // hide the handle. The four expectations below look for these marks in the same order.
    for (const char* name : {"ButtonMenu", "ButtonOpenNameHelp", "ButtonSoulAdd", "ButtonPen"})
        Press(scene.page, name);
    EXPECT_FALSE(Shown(scene.page->gameObjectMenu));
    EXPECT_TRUE(scene.page->isShowNameHelps);
    EXPECT_EQ(scene.page->GetMemoryCount(), 0);
    EXPECT_TRUE(Shown(scene.page->imagePen));

    // The close button is the one press let through. The menu button, ignored a moment ago, then
    // works, which shows that the hold came from the tutorial.
    Press(scene.page, "ButtonPenTutorialClose");
    EXPECT_FALSE(scene.page->IsShowingPenTutorial());
    Press(scene.page, "ButtonMenu");
    EXPECT_TRUE(Shown(scene.page->gameObjectMenu));
    Press(scene.page, "ButtonMenuClose");
    EXPECT_FALSE(Shown(scene.page->gameObjectMenu));
}

TEST(UIPageEditorPhone, PressesDuringAHeldGestureAreIgnored) {
    // Each row pairs a label with a captureless lambda, which converts to a plain function
    // pointer. It returns a reference to the flag, so the loop can write either flag through the
    // same code.
    const struct {
        const char* gesture;
        bool& (*flag)(UIPageEditorPhone&);
    } cases[] = {
        {"pen draw", [](UIPageEditorPhone& p) -> bool& { return p.isRealseDrawMove; }},
        {"selection move", [](UIPageEditorPhone& p) -> bool& { return p.isRealseSelectMove; }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gesture);
        test::ResetGameProcessState();
        TestEngine t;
        EditorScene scene = OpenKnownEditor(t);
        // The flags mean "released": false stands for a gesture still held, true for one let go.
        // Either flag being false is enough to block the buttons, so each is tried with the other
        // left as the editor set it.
        c.flag(*scene.page) = false;
        Press(scene.page, "ButtonMenu");
        Press(scene.page, "ButtonSoulAdd");
        EXPECT_FALSE(Shown(scene.page->gameObjectMenu));
        EXPECT_EQ(scene.page->GetMemoryCount(), 0);
        c.flag(*scene.page) = true;
        Press(scene.page, "ButtonMenu");
        EXPECT_TRUE(Shown(scene.page->gameObjectMenu)) << "let go, the buttons work again";
    }
}

TEST(UIPageEditorPhone, MemoryCountStaysWithinZeroAndNinetyNine) {
    // Each row gives the text on display, the button pressed and the count expected. Text that
    // isn't wholly a number in int range counts as 0 before the step: "12x" plus one gives 1, not
    // 13, and "99999999999" gives 1 too instead of being capped at 99.
    const struct {
        const char* shown;
        const char* button;
        int after;
    } cases[] = {
        {"0", "ButtonSoulAdd", 1},    {"98", "ButtonSoulAdd", 99},
        {"99", "ButtonSoulAdd", 99},  {"1", "ButtonSoulReduce", 0},
        {"0", "ButtonSoulReduce", 0}, {"57", "ButtonSoulReduce", 56},
        {"abc", "ButtonSoulAdd", 1},  {"", "ButtonSoulAdd", 1},
        {"12x", "ButtonSoulAdd", 1},  {"99999999999", "ButtonSoulAdd", 1},
    };
    TestEngine t;
    EditorScene scene = OpenKnownEditor(t);
    engine::Text* text = scene.page->textMemoryCount.Get();
    ASSERT_NE(text, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at \"" + c.shown + "\"");
        // Writing the label directly leaves the memoryCount field at the last row's result. The
        // press must start from the text: after the first row the field holds 1, yet "98" has to
        // lead to 99.
        text->SetText(c.shown);
        Press(scene.page, c.button);
        EXPECT_EQ(scene.page->GetMemoryCount(), c.after);
        EXPECT_EQ(text->GetText(), std::to_string(c.after));
        // The count lives in the label, in this field and in RunMode, and a press must leave all
        // three equal. A change that updates only one of them fails here.
        EXPECT_EQ(scene.page->memoryCount, c.after);
        EXPECT_EQ(RunMode::editorMemoryCount, c.after) << "a test play allows what is shown";
    }
    // Reading alone follows the same rule as the buttons, and the whole text has to be a number:
    // "7 " with its trailing space and "3.5" read as 0, not as 7 or 3.
    for (const char* bad : {"abc", "", "7 ", "-", "3.5", "99999999999"}) {
        text->SetText(bad);
        EXPECT_EQ(scene.page->GetMemoryCount(), 0) << '"' << bad << '"';
    }
    scene.page->SetMemoryCount(42);
    EXPECT_EQ(text->GetText(), "42");
    EXPECT_EQ(scene.page->GetMemoryCount(), 42);
    EXPECT_EQ(RunMode::editorMemoryCount, 42);
}

TEST(UIPageEditorPhone, ZoomButtonsStopAtTenAndFifteenAndTheSliderFollows) {
    TestEngine t;
    EditorScene scene = OpenKnownEditor(t);
    ASSERT_NE(scene.camera, nullptr);
    engine::Slider* slider = scene.page->GetCameraViewSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetDirection(), engine::Slider::Direction::LeftToRight);
    // The steps below build on one another, so the camera has to begin at a known count. Ten is
    // the lower limit, which lets the first step test that limit at once.
    scene.camera->SetViewGird(10);
    ASSERT_FLOAT_EQ(scene.camera->GetCurGird(), 10.0f);

    // The count carries over from row to row: 10 stays 10, one ButtonSmaller gives 11, six more
    // would reach 17 but stop at 15, two ButtonBigger give 13, and five more would reach 8 but
    // stop at 10. ButtonBigger enlarges the picture, so fewer cells fit.
    const struct {
        const char* button;
        int presses;
        float cells;
    } steps[] = {{"ButtonBigger", 1, 10.0f},
                 {"ButtonSmaller", 1, 11.0f},
                 {"ButtonSmaller", 6, 15.0f},
                 {"ButtonBigger", 2, 13.0f},
                 {"ButtonBigger", 5, 10.0f}};
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " x" + std::to_string(s.presses));
        for (int i = 0; i < s.presses; ++i)
            Press(scene.page, s.button);
        EXPECT_FLOAT_EQ(scene.camera->GetCurGird(), s.cells);
        // The slider is checked after every step, because a button that moved only the camera
        // would leave it showing a stale count.
        EXPECT_FLOAT_EQ(slider->GetValue(), s.cells);
    }
}

TEST(UIPageEditorPhone, PinchesZoomOneStepWithinTenAndFifteenUnlessAPanelShows) {
    TestEngine t;
    EditorScene scene = OpenKnownEditor(t);
    ASSERT_NE(scene.camera, nullptr);
    engine::Slider* slider = scene.page->GetCameraViewSlider();
    ASSERT_NE(slider, nullptr);
    scene.camera->SetViewGird(10);
    // Pinching in shows more cells, pinching out fewer; the slider ends at the camera's count.
    const struct {
        bool isIn;
        int pinches;
        float cells;
    } steps[] = {{false, 1, 10.0f}, {true, 1, 11.0f}, {true, 7, 15.0f}, {false, 2, 13.0f}};
    // These steps carry over as well: from 10 a pinch out changes nothing, one pinch in gives 11,
    // seven more would reach 18 but stop at 15, and two out give 13.
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.isIn ? "in" : "out") + " x" + std::to_string(s.pinches));
        for (int i = 0; i < s.pinches; ++i) {
            if (s.isIn)
                scene.camera->On_PinchIn();
            else
                scene.camera->On_PinchOut();
        }
        EXPECT_FLOAT_EQ(scene.camera->GetCurGird(), s.cells);
        EXPECT_FLOAT_EQ(slider->GetValue(), s.cells);
    }
    // With the menu open a pinch is not a zoom.
    Press(scene.page, "ButtonMenu");
    // The count stands at 13, away from both limits, so an unchanged value means the pinch was
    // ignored and not merely stopped at 10 or 15. A zoom would have made it 14.
    scene.camera->On_PinchIn();
    EXPECT_FLOAT_EQ(scene.camera->GetCurGird(), 13.0f);
}

TEST(UIPageEditorPhone, TheSliderZoomsByWholeStepsTowardItsValue) {
    // The camera moves by whole cells and stops once less than one is left to go. From 10 toward
    // 12.6 it makes two steps and stays at 12; from 14 toward 13.5 the half cell is too little for
    // any step. The result is thus cut off toward the start, not rounded.
    const struct {
        float from;
        float value;
        float cells;
    } cases[] = {{10.0f, 13.0f, 13.0f},
                 {10.0f, 12.6f, 12.0f},
                 {15.0f, 10.0f, 10.0f},
                 {14.0f, 13.5f, 14.0f},
                 {12.0f, 12.0f, 12.0f}};
    TestEngine t;
    EditorScene scene = OpenKnownEditor(t);
    engine::Slider* slider = scene.page->GetCameraViewSlider();
    ASSERT_NE(slider, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.value));
        // Camera and slider are both brought to the start value, the slider quietly so that this
        // does not itself zoom. Only the SetValue that follows notifies the page. Every start
        // value is a whole number, so the cast loses nothing.
        scene.camera->SetViewGird(static_cast<int>(c.from));
        slider->SetValueWithoutNotify(c.from);
        slider->SetValue(c.value);
        EXPECT_FLOAT_EQ(scene.camera->GetCurGird(), c.cells);
    }
}

TEST(UIPageEditorPhone, PenAndEraserButtonsSwitchOrHideTheHandle) {
    // The three states the handle can be in. Hidden covers both tools, since neither button is lit
    // then.
    enum class Handle { Pen, Eraser, Hidden };
    // The rows cover every state with every button. The rule behind them: pressing the button of
    // the tool in use hides the handle, and any other press shows the handle as the tool whose
    // button was pressed.
    const struct {
        const char* name;
        Handle before;
        const char* button;
        Handle after;
    } cases[] = {
        {"pen pressed in pen mode hides it", Handle::Pen, "ButtonPen", Handle::Hidden},
        {"pen pressed on the eraser switches", Handle::Eraser, "ButtonPen", Handle::Pen},
        {"eraser pressed in eraser mode hides it", Handle::Eraser, "ButtonRemove", Handle::Hidden},
        {"eraser pressed on the pen switches", Handle::Pen, "ButtonRemove", Handle::Eraser},
        {"pen pressed while hidden shows it", Handle::Hidden, "ButtonPen", Handle::Pen},
        {"eraser pressed while hidden shows it", Handle::Hidden, "ButtonRemove", Handle::Eraser},
    };
    TestEngine t;
    EditorScene scene = OpenKnownEditor(t);
    UIPageEditorPhone* page = scene.page;
    ASSERT_TRUE(Shown(page->imagePen)) << "the editor opens with the pen";
    EXPECT_FALSE(page->IsSelectRemove());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting state is set through the page's own methods and not by presses, so no row
        // depends on how the one before it ended. ShowPen takes true for the pen and false for the
        // eraser.
        if (c.before == Handle::Hidden)
            page->HidePen();
        else
            page->ShowPen(c.before == Handle::Pen);
        Press(page, c.button);
        const bool isShown = c.after != Handle::Hidden;
        EXPECT_EQ(Shown(page->imagePen), isShown);
        // When the handle is hidden, both comparisons expect the off sprite, so hiding has to
        // switch off the button that was lit.
        EXPECT_EQ(ButtonSprite(page, "ButtonPen"), c.after == Handle::Pen ? "draw_on" : "draw_off");
        EXPECT_EQ(ButtonSprite(page, "ButtonRemove"),
                  c.after == Handle::Eraser ? "clean_on" : "clean_off");
        // The selected tool and the handle's sprite are checked only while the handle shows.
        // Nothing is asserted about what they hold when it is hidden.
        if (isShown) {
            EXPECT_EQ(page->IsSelectRemove(), c.after == Handle::Eraser);
            EXPECT_EQ(SpriteOf(page->imagePen.Get()),
                      c.after == Handle::Pen ? "draw_a" : "clean_a");
        }
    }
}

TEST(UIPageEditorPhone, ThePenLooksAndHoldsItsDrawHandleTowardItsOrientation) {
    // The letter follows the direction: a is down left, c down right, b up left, d up right. The
    // draw handle sits on the opposite side, so pointing left gives x +170 and pointing down gives
    // y +130, with the signs flipped for right and up.
    const struct {
        bool isTowardDown;
        bool isTowardLeft;
        const char* pen;
        const char* eraser;
        Vector2 draw;
    } cases[] = {{true, true, "draw_a", "clean_a", {170.0f, 130.0f}},
                 {true, false, "draw_c", "clean_c", {-170.0f, 130.0f}},
                 {false, true, "draw_b", "clean_b", {170.0f, -130.0f}},
                 {false, false, "draw_d", "clean_d", {-170.0f, -130.0f}}};
    TestEngine t;
    EditorScene scene = OpenKnownEditor(t);
    UIPageEditorPhone* page = scene.page;
    ASSERT_NE(page->buttonDraw.Get(), nullptr);
    for (const auto& c : cases) {
        for (const bool isPen : {true, false}) {
            SCOPED_TRACE(std::string(c.pen) + (isPen ? " as pen" : " as eraser"));
            // The direction flags only store the choice; ShowPen then applies it to the sprite and
            // the draw handle. Setting them after the call would leave the look of the previous
            // case.
            page->isPenTowardDown = c.isTowardDown;
            page->isPenTowardLeft = c.isTowardLeft;
            page->ShowPen(isPen);
            EXPECT_EQ(SpriteOf(page->imagePen.Get()), isPen ? c.pen : c.eraser);
            const Vector2 at =
                page->buttonDraw->GetGameObject()->GetRectTransform()->GetAnchoredPosition();
            // The position is the same for pen and eraser, as only the sprite differs between the
            // two.
            EXPECT_FLOAT_EQ(at.x, c.draw.x);
            EXPECT_FLOAT_EQ(at.y, c.draw.y);
        }
    }
}

TEST(UIPageEditorPhone, TheGridLiesUnderTheLevelsObjectsWithTheDragBackground) {
    TestEngine t;
    EditorScene scene = OpenKnownEditor(t);
    UIPageEditorPhone* page = scene.page;
    ASSERT_NE(page->imageGirds.Get(), nullptr) << "the editor opens on its grid";
    ASSERT_NE(LevelView::Current(), nullptr);
    // Both parts must be direct children of the level's container for -60, not of the page. Their
    // sibling indexes matter as well: the grid comes first and the drag background right after it,
    // ahead of anything else in that container.
    engine::GameObject* container = LevelView::Current()->GetParentTransform(-60)->GetGameObject();
    const struct {
        const char* part;
        engine::GameObject* object;
        int siblingIndex;
    } parts[] = {{"grid", page->imageGirds->GetGameObject(), 0},
                 {"drag background", page->imageDragBG->GetGameObject(), 1}};
    for (const auto& p : parts) {
        SCOPED_TRACE(p.part);
        EXPECT_EQ(p.object->GetParent(), container);
        EXPECT_EQ(p.object->GetSiblingIndex(), p.siblingIndex);
        const engine::RectTransform* rect = p.object->GetRectTransform();
        // With the pivot at (0, 0) the anchored position below places the lower left corner, and
        // the area reaches 6000 to the right and 2200 up from there. The x offset scales with the
        // screen ratio: a ratio of 1.25 would give -1200, while y stays at -540.
        EXPECT_EQ(rect->GetPivot(), (Vector2{0.0f, 0.0f}));
        EXPECT_EQ(rect->GetSizeDelta(), (Vector2{6000.0f, 2200.0f}));
        EXPECT_EQ(rect->GetAnchoredPosition(),
                  (Vector2{-960.0f * MathUtil::GetScreenRatio(), -540.0f}));
    }
    EXPECT_EQ(SpriteOf(page->imageGirds.Get()), "editor_newgird");
    EXPECT_EQ(ButtonSprite(page, "ButtonSelect"), "grid_btn");
    EXPECT_FALSE(page->imageGirds->IsRaycastTarget()) << "the drag background takes the drags";
}

TEST(UIPageEditorPhone, GridAndIdBadgesHideAndShowTogether) {
    for (const bool isEverUsed : {true, false}) {
        SCOPED_TRACE(isEverUsed ? "ids given before" : "no id ever given");
        test::ResetGameProcessState();
        TestEngine t;
        EditorScene scene = OpenKnownEditor(t);
        UIPageEditorPhone* page = scene.page;
        // A badge made by hand stands in the page's list, so no object needs a real id. It starts
        // hidden, which means that it can only appear through ShowAllImageID.
        engine::GameObject* badge = engine::GameObject::CreateUI("ImageID", page->GetGameObject());
        badge->SetActive(false);
        page->listImageIDs.emplace_back(badge->AddComponent<engine::Image>());
        // Has to be set before ShowAllImageID, which shows the badges only if an id was ever
        // given.
        page->isEverUsedImageID = isEverUsed;
        page->ShowAllImageID();
        ASSERT_EQ(Shown(badge), isEverUsed);

        Press(page, "ButtonSelect");
        EXPECT_FALSE(Shown(page->imageGirds));
        EXPECT_FALSE(Shown(badge));
        EXPECT_EQ(ButtonSprite(page, "ButtonSelect"), "grid_btn_on");
        Press(page, "ButtonSelect");
        EXPECT_TRUE(Shown(page->imageGirds));
        // The second press is the telling one when no id was given: the grid comes back, but the
        // badge has to stay hidden. Showing every badge along with the grid would fail here.
        EXPECT_EQ(Shown(badge), isEverUsed);
        EXPECT_EQ(ButtonSprite(page, "ButtonSelect"), "grid_btn");
    }
}

TEST(UIPageEditorPhone, NumberedNamesReadOnlyTheNumbersTheyCanHold) {
    // The package number in a name counts from 1 and the index from 0, so ButtonPackage3 selects
    // 2. Numbers 0 and 4 lie outside the three packages. ButtonItemBg10 must not be read as slot 1
    // by taking its first digit only, and ButtonReadTopic1 has too few digits.
    const struct {
        const char* name;
        int package;  // the package index after the press; -1 unchanged
    } cases[] = {
        {"ButtonPackage1", 0},
        {"ButtonPackage3", 2},
        {"ButtonPackage4", -1},
        {"ButtonPackage0", -1},
        {"ButtonPackage", -1},
        {"ButtonPackageX", -1},
        // Slots and themes out of range, or without a number, do nothing at all.
        {"ButtonItemBg0", -1},
        {"ButtonItemBg8", -1},
        {"ButtonItemBg10", -1},
        {"ButtonItemBg", -1},
        {"ButtonItemBgA", -1},
        {"ButtonReadTopic00", -1},
        {"ButtonReadTopic11", -1},
        {"ButtonReadTopic1", -1},
        {"ButtonReadTopic", -1},
        {"ButtonReadTopicx9", -1},
        {"ButtonNobodyKnows", -1},
        {"", -1},
    };
    TestEngine t;
    EditorScene scene = OpenKnownEditor(t);
    UIPageEditorPhone* page = scene.page;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from package 1, which neither of the two valid rows expects, so a press
        // that does nothing can't pass for one that works. The sprite name is a marker: an item
        // slot wrongly accepted would be seen by its change.
        page->curItemPackageIndex = 1;
        page->imageSelectSpriteName = "vine_a";
        PressNamed(page, c.name);
        EXPECT_EQ(page->curItemPackageIndex, c.package < 0 ? 1 : c.package);
        EXPECT_EQ(page->imageSelectSpriteName, "vine_a");
        EXPECT_FALSE(Shown(page->gameObjectMenu));
    }
}

TEST(UIPageEditorPhone, AnEagleDroppedAnywhereInACellStands26PxBelowItsCentre) {
    TestEngine t;
    EditorScene scene = OpenKnownEditor(t);
    engine::GameObject* object = engine::GameObject::CreateUI("eg_01", scene.page->GetGameObject());
    object->AddComponent<engine::Image>();
    auto* eagle = object->AddComponent<Actor>();
    // The expected centre comes from the grid position itself, so the check does not depend on
    // where the eagle is dropped.
    const engine::Vector3 centre = MathUtil::GetScreenPosByGirdPos(4, 2);
    const float half = MathUtil::GIRD_LENGTH / 2.0f;
    // The drops are the centre, three points half a pixel inside the corners, and one off-centre
    // point. The half pixel keeps the corner points within this cell, since a point right on the
    // edge could belong to the neighbour.
    const Vector2 drops[] = {{centre.x, centre.y},
                             {centre.x - half + 0.5f, centre.y - half + 0.5f},
                             {centre.x + half - 0.5f, centre.y + half - 0.5f},
                             {centre.x - half + 0.5f, centre.y + half - 0.5f},
                             {centre.x + 17.0f, centre.y - 40.0f}};
    for (const Vector2 drop : drops) {
        SCOPED_TRACE(std::to_string(drop.x) + ", " + std::to_string(drop.y));
        object->GetRectTransform()->SetAnchoredPosition(drop);
        scene.page->FixedEaglePos(eagle);
        const Vector2 at = object->GetRectTransform()->GetAnchoredPosition();
        EXPECT_FLOAT_EQ(at.x, centre.x);
        // The offset is measured from the centre of the cell and not from the drop. Even the first
        // drop, made exactly on the centre, must move down by 26.
        EXPECT_FLOAT_EQ(at.y, centre.y - 26.0f);
    }
    scene.page->FixedEaglePos(nullptr);  // nothing to snap
}

TEST(UIPageEditorPhone, ATestPlayHidesTheEditingToolsAndGetsThemBack) {
    TestEngine t;
    EditorScene scene = OpenKnownEditor(t);
    UIPageEditorPhone* page = scene.page;
    // A test play is marked running before the tools go, and ended before they come back.
    UIPageEditorPhone::IsPlayingFromEditor = true;
    page->HideAllEditorThings();
    // Shown is also false for a missing object, so this loop alone would accept a lost tool. The
    // same five parts are checked again after the test play, where each has to be there and
    // active.
    for (const engine::GameObject* part :
         {page->gameObjectDownTool.Get(), page->gameObjectLeftTool.Get(),
          page->imagePen->GetGameObject(), page->imageGirds->GetGameObject(),
          page->imageDragBG->GetGameObject()})
        EXPECT_FALSE(Shown(part)) << part->GetName();
    EXPECT_EQ(ButtonSprite(page, "ButtonOpenEditor"), "box_on");

    UIPageEditorPhone::IsPlayingFromEditor = false;
    page->ShowAllEditorThings();
    for (const engine::GameObject* part :
         {page->gameObjectDownTool.Get(), page->gameObjectLeftTool.Get(),
          page->imagePen->GetGameObject(), page->imageGirds->GetGameObject(),
          page->imageDragBG->GetGameObject()})
        EXPECT_TRUE(Shown(part)) << part->GetName();
    EXPECT_EQ(ButtonSprite(page, "ButtonOpenEditor"), "box_off");
    EXPECT_FALSE(page->IsSelectRemove()) << "back with the pen";
}

TEST(UIPageEditorPhone, StopPlayWaitsWhileTheInputIsLocked) {
    // Only the first row, with both locks off, lets the button stop the play. Either lock alone is
    // enough to hold it back.
    const struct {
        bool isIgnoreAll;
        bool isIgnoreGame;
        bool isStopped;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    TestEngine t;
    EditorScene scene = OpenKnownEditor(t);
    InputController* input = InputController::GetInstance();
    ASSERT_NE(input, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.isIgnoreAll) + std::to_string(c.isIgnoreGame));
        // The flag is raised again for each row because the first one really stops the play and
        // clears it. Without this the later rows would start with nothing to stop.
        UIPageEditorPhone::IsPlayingFromEditor = true;
        input->SetIsIngoreAllInput(c.isIgnoreAll);
        input->SetIsIngoreGameInput(c.isIgnoreGame);
        Press(scene.page, "ButtonStopPlay");
        EXPECT_EQ(UIPageEditorPhone::IsPlayingFromEditor, !c.isStopped);
    }
    // The flag is static and the locks belong to a shared controller, so the last row's lock is
    // taken off and the play marked as ended before the test is over.
    input->SetIsIngoreAllInput(false);
    input->SetIsIngoreGameInput(false);
    UIPageEditorPhone::IsPlayingFromEditor = false;
}

TEST(UIPageEditorPhone, TheWorldButtonSwitchesTheWorldAndShowsWhichItIs) {
    TestEngine t;
    EditorScene scene = OpenKnownEditor(t);
    // The switch is a toggle, so what a press leads to depends on the world it starts in. The
    // second press must bring back both the world and the button's first sprite.
    ASSERT_FALSE(GameController::IsInside());
    Press(scene.page, "ButtonChangeWorld");
    EXPECT_TRUE(GameController::IsInside());
    EXPECT_EQ(ButtonSprite(scene.page, "ButtonChangeWorld"), "world_change_btn_on");
    Press(scene.page, "ButtonChangeWorld");
    EXPECT_FALSE(GameController::IsInside());
    EXPECT_EQ(ButtonSprite(scene.page, "ButtonChangeWorld"), "world_change_btn");
}

// An object the player placed, in the editor's scene model.
engine::Image* Place(EditorScene& scene, const char* name) {
    // Creating the object is not enough to count as placed: it is the model's image list that gets
    // the new entry. The image is returned so that a test can also enter it in the template.
    engine::GameObject* object = engine::GameObject::CreateUI(name, scene.page->GetGameObject());
    auto* image = object->AddComponent<engine::Image>();
    scene.model->AddImage(image);
    return image;
}

ChooseTips* QuitQuestion(UIPageEditorPhone* page) {
    // Null as long as the page has no child of that name. The pointer is looked up after the press
    // for that reason.
    engine::GameObject* object = page->GetGameObject()->FindChild("ChooseTips");
    return object ? object->GetComponent<ChooseTips>() : nullptr;
}

void ExpectLeftForTheStartScene(TestEngine& t) {
    EXPECT_FALSE(GameSetting::IS_OPEN_EDITOR);
    EXPECT_FALSE(GameSetting::IS_USE_FOR_PHONE_EDITOR);
    EXPECT_TRUE(UIPageUGC::isExistFromEditor) << "the community page reopens on own levels";
    // Read before any frame runs, while the target of the scene change is still set. The frames
    // that follow let the change take place; after them only the departure from the game scene is
    // checked, not which scene is active by then.
    EXPECT_EQ(SceneHelper::GetNextSceneID(), SceneHelper::SCENE_START);
    t.RunFrames(3);
    EXPECT_NE(t.Get().Scenes().ActiveSceneIndex(), SceneHelper::SCENE_GAME);
}

TEST(UIPageEditorPhone, QuittingWithOnlyTheTemplateLeavesAtOnce) {
    TestEngine t;
    EditorScene scene = OpenKnownEditor(t);
    ASSERT_NE(scene.model, nullptr);
    engine::Image* ground = Place(scene, "w1");
    // The ground is in the model and also in the template list, so nothing in the level goes
    // beyond the template. emplace() starts a new list and returns it, and the image is then added
    // to that.
    scene.page->listTemplate.emplace().emplace_back(ground);
    Press(scene.page, "ButtonMenu");
    Press(scene.page, "ButtonMenuQuit");
    const ChooseTips* question = QuitQuestion(scene.page);
    // Holds both when the question was never created and when it exists but is hidden.
    EXPECT_FALSE(question && question->GetGameObject()->ActiveSelf()) << "nothing to lose";
    ExpectLeftForTheStartScene(t);
}

TEST(UIPageEditorPhone, QuittingWithAPlacedObjectAsksFirst) {
    TestEngine t;
    EditorScene scene = OpenKnownEditor(t);
    ASSERT_NE(scene.model, nullptr);
    // Unlike the ground in the test above, this object is not entered in the template list, so
    // leaving would lose something.
    Place(scene, "box_a");
    Press(scene.page, "ButtonMenuQuit");
    ChooseTips* question = QuitQuestion(scene.page);
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->GetGameObject()->ActiveSelf());
    EXPECT_EQ(question->textTips->GetText(),
              GameString::GetString(UIPageEditorPhone::TEXT_QUIT_QUESTION));
    EXPECT_TRUE(GameSetting::IS_OPEN_EDITOR) << "still editing while asked";
    EXPECT_FALSE(UIPageUGC::isExistFromEditor);
    t.RunFrames(2);

    // Cancel only closes the question: the editor flag is still set and the game scene still
    // active, so the player can carry on.
    question->buttonCancel->OnClick().Invoke();
    EXPECT_FALSE(question->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(GameSetting::IS_USE_FOR_PHONE_EDITOR);
    EXPECT_EQ(t.Get().Scenes().ActiveSceneIndex(), SceneHelper::SCENE_GAME);

    Press(scene.page, "ButtonMenuQuit");
    // The question found after the first press is used again for the second, so the same pointer
    // has to become active once more. Only OK then leads to the same exit as quitting without a
    // question.
    ASSERT_TRUE(question->GetGameObject()->ActiveSelf());
    question->buttonOK->OnClick().Invoke();
    ExpectLeftForTheStartScene(t);
}

}  // namespace
}  // namespace twofold
