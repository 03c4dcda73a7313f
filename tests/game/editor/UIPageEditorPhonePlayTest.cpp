// The editor's test play as a player meets it: the level it refuses and why, the running level
// with the tools away, the stop that brings the drawn level back, the exit, the publish question
// and its publish test play, the memory points of a second test play and Escape.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/content/AbilityType.h"
#include "game/content/ButtonType.h"
#include "game/content/GameDataController.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Eagle.h"
#include "game/objects/Pickable.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/SuccessPoint.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "game/ui/WaitTips.h"
#include "tests/support/EditorScene.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace twofold {
namespace {

using engine::Vector2;

// The objects of a level that can be played, as the palette names them.
constexpr const char* EAGLE = "eg_01";
// Together with the eagle, the portal, key and piece are what a test play asks for; the refusal
// test below leaves some of them out.
constexpr const char* PORTAL = "space_cracks_01";
constexpr const char* KEY = "chip_a_01";
constexpr const char* PIECE = "chip_b_01";
// The exit and the box are not among the objects a level is refused for. The exit is needed to
// finish a test play, and the box serves as something to push.
constexpr const char* EXIT = "entrance_r";
constexpr const char* BOX = "box_a";
// The switch and the trigger are not part of the playable level. The stop test places them to see
// whether their id badges come back.
constexpr const char* SWITCH = "switch_a_on_01";
constexpr const char* TRIGGER = "tv_off_01";

// Reads the object's own active flag and not its parents', and takes null as hidden. A child of a
// closed panel can therefore count as shown, so callers check the panel as well where that
// matters.
bool Shown(const engine::GameObject* object) {
    return object && object->ActiveSelf();
}
template <class T>
bool Shown(const engine::Ref<T>& part) {
    // An empty reference counts as hidden. The choice is made at compile time because a component
    // has to be asked for its object first, while a GameObject is the object itself.
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return Shown(part.Get());
    else
        return part && Shown(part->GetGameObject());
}

std::string SpriteOf(const engine::Image* image) {
    return image && image->GetSprite() ? image->GetSprite()->name : "";
}

// Lines "a,b,c" of the shown language.
std::string Lines(const std::vector<int>& lines) {
    std::string text;
    for (int line : lines) {
        if (!text.empty()) text += ",";
        text += GameString::GetString(line);
    }
    return text;
}

// The phone editor on an empty level, its panels closed and the view at its origin, with every
// text line reading "line N".
class EditorPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Input::InjectReleaseAll();
        // The language and the pictures are written before the editor opens, so the scene starts
        // with them in place.
        test::WriteNumberedEnglish(t);
        for (const char* name : {SWITCH, "switch_b_cube"})
            t.WriteSpritePng("Scene", name, 27, 27, {90, 70, 50, 255});
        // The eagle's flight, eg_01 (perched) to eg_06.
        test::WriteFrames(t, "eg_", 6);
        t.WriteSpritePng("Scene", TRIGGER, 54, 54, {90, 70, 50, 255});
        scene = test::OpenEmptyEditorAtOrigin(t);
        page = scene.page;
        model = scene.model;
        ASSERT_NE(page, nullptr);
        ASSERT_NE(model, nullptr);
        // The cases open the panels they need themselves, so none may be left open from the start.
        test::CloseEditorPanels(page);
        controller = GameController::GetInstance();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(GameController::GetUIPageScene(), nullptr);
        // Shows that the numbered language is the one in use. Without it, tips and dialogs might
        // be compared by texts that do not tell one line from another.
        ASSERT_EQ(GameString::GetString(601), "line 601");
    }
    void TearDown() override {
        // The input flags and the static switches below outlive the fixture, and a case that fails
        // halfway may leave them set. Resetting them here keeps the next test from starting in
        // publish mode or with input ignored.
        engine::Input::InjectReleaseAll();
        // The controller may not exist if SetUp ended early, so it is checked before use.
        if (InputController* input = InputController::GetInstance()) {
            input->SetIsIngoreAllInput(false);
            input->SetIsIngoreGameInput(false);
        }
        RunMode::isPlayingFromEditor = false;
        GameSetting::IS_UGC_ALWAYS_CAN_PLAY = false;
        UIPageUGCInGame::SetIsPublishPlay(false);
        UIPageUGCInGame::SetIsPublishPlaySuccess(false);
    }

    // What the pen draws, with all the editor does around it.
    Actor* Place(const std::string& name, int col, int row) {
        model->SetCurSpriteName(name);
        Actor* actor = model->AddSpriteInScene(test::CellX(col), test::CellY(row));
        // EXPECT rather than ASSERT, since a gtest ASSERT returns without a value and cannot be
        // used in a function that returns one. A caller can therefore get a null.
        EXPECT_NE(actor, nullptr) << name;
        return actor;
    }
    // A floor under the player's start, the four objects every level needs, the exit and a box.
    void BuildPlayableLevel() {
        // The floor covers columns 2 to 14 on row 1, so the key, piece, box and exit on row 2
        // stand right on top of it.
        for (int col = 2; col < 15; ++col)
            Place("cube_a_1", col, 1);
        eagle = Place(EAGLE, 4, 4);
        Place(PORTAL, 8, 3);
        key = Place(KEY, 6, 2);
        piece = Place(PIECE, 10, 2);
        exit = Place(EXIT, 14, 2);
        box = Place(BOX, 12, 2);
        t.RunFrames(1);
    }

    void Press(const char* name) {
        engine::Button* button = page->GetButton(name);
        // Being inside a helper, this ASSERT returns from Press alone; the calling test goes on
        // with the failure recorded.
        ASSERT_NE(button, nullptr) << name;
        // Calls the button's listeners directly, with no pointer involved. A button that is hidden
        // can be pressed this way, so visibility has to be checked separately.
        button->OnClick().Invoke();
    }
    // "ButtonPlay", then the level flow's first frames.
    void PressPlay() {
        Press("ButtonPlay");
        t.RunFrames(3);
    }
    void PressStop() {
        // Stopping gets one frame, against three for starting, before the state is looked at.
        Press("ButtonStopPlay");
        t.RunFrames(1);
    }

    WaitTips* Tip() const {
        // There is no tip without a level page, so the helpers below have to accept null.
        UIPageScene* level = GameController::GetUIPageScene();
        return level ? level->waitTips.Get() : nullptr;
    }
    // The text the level page's wait tip shows; empty while it is closed.
    std::string TipText() const {
        const WaitTips* tips = Tip();
        // A closed tip keeps whatever text it last had, so the text counts just while the tip is
        // shown.
        if (!tips || !Shown(tips->GetGameObject()) || !tips->textWaitTips) return {};
        return tips->textWaitTips->GetText();
    }
    void CloseTip() {
        if (WaitTips* tips = Tip()) tips->HideWaitTip();
    }

    bool IsStopShown() const {
        const engine::Button* stop = page->GetButton("ButtonStopPlay");
        return stop && Shown(stop->GetGameObject());
    }
    // Editing: no player, the level flow resting, the tools out, no stop button.
    void ExpectEditing() const {
        // Both ends of the switch are checked: the game side has no player and an idle flow, and
        // the editor side has its tools back. A half-finished stop fails one or the other.
        EXPECT_EQ(controller->GetPlayer(), nullptr);
        EXPECT_TRUE(GameController::IsFlowIdle());
        EXPECT_FALSE(UIPageEditorPhone::IsPlayingFromEditor);
        EXPECT_TRUE(Shown(page->gameObjectDownTool));
        EXPECT_TRUE(Shown(page->gameObjectLeftTool));
        EXPECT_TRUE(Shown(page->imagePen));
        EXPECT_FALSE(IsStopShown());
    }
    // Testing: the player in the running level, the tools away, the stop button out.
    void ExpectTesting() const {
        // The mirror image of ExpectEditing, condition by condition, so a state in between
        // satisfies neither helper.
        EXPECT_NE(controller->GetPlayer(), nullptr);
        EXPECT_FALSE(GameController::IsFlowIdle());
        EXPECT_TRUE(UIPageEditorPhone::IsPlayingFromEditor);
        EXPECT_FALSE(Shown(page->gameObjectDownTool));
        EXPECT_FALSE(Shown(page->gameObjectLeftTool));
        EXPECT_FALSE(Shown(page->imagePen));
        EXPECT_TRUE(IsStopShown());
    }

    engine::GameObject* PlayerObject() const {
        // Null while editing, since the player exists during a test play alone.
        Player* player = controller->GetPlayer();
        return player ? player->GetGameObject() : nullptr;
    }
    // The player takes a pick-up as its touch does.
    void Take(Actor* pickUp) {
        // Picking needs the player, so this works after PressPlay and not before.
        ASSERT_NE(PlayerObject(), nullptr);
        Pickable* pickable = pickUp->GetAbility<Pickable>(AbilityType::PICKABLE);
        ASSERT_NE(pickable, nullptr);
        pickable->Pick(PlayerObject());
    }
    // The player walks into the exit in the inside world with the piece taken.
    void ReachExit() {
        // The order matters: the piece is taken and the world changed to the inside before the
        // exit is asked whether it can be used. The assertion on IsCanSuccess stops here if either
        // did not take effect.
        Take(piece);
        controller->TryChangeToInsideWorld();
        SuccessPoint* point = exit->GetAbility<SuccessPoint>(AbilityType::SUCCESSPOINT);
        ASSERT_NE(point, nullptr);
        ASSERT_TRUE(point->IsCanSuccess());
        point->OnEnterSuccessPoint(PlayerObject());
        // The test play ends as a result of reaching the exit, and this frame lets that finish
        // before the caller looks.
        t.RunFrames(1);
    }

    // The save panel with a level name typed, as the menu opens it.
    void OpenSavePanel(const std::string& name) {
        // The panel is reached through the menu, and the name is filled in once it is open.
        Press("ButtonMenu");
        Press("ButtonMenuSave");
        page->textMapName->SetText(name);
    }
    bool IsSavePanelShown() const { return Shown(page->gameObjectSaveMap); }
    bool IsSaveButtonShown() const {
        // The button's own flag says nothing about the panel around it, so both have to be shown.
        return IsSavePanelShown() && Shown(page->gameObjectSaveMap->FindChild("ButtonSaveSave"));
    }
    UIPageUGCInGame* Dialog() const { return UIRoot::GetInstance()->GetUIPageUGCInGame(); }
    // The dialog's text; empty while no dialog shows.
    std::string DialogText() const {
        const UIPageUGCInGame* dialog = Dialog();
        // The dialog page and its picture are both checked, because the page can exist while no
        // question is out.
        if (!dialog || !dialog->IsShowing() || !Shown(dialog->imageDialog)) return {};
        return dialog->textDialog->GetText();
    }
    void PressDialog(const engine::Ref<engine::GameObject>& button) {
        // Unlike Press, a dialog button has to be visible first, so a case cannot answer with a
        // choice the dialog does not offer.
        ASSERT_TRUE(Shown(button));
        button->GetComponent<engine::Button>()->OnClick().Invoke();
        // Sure can start a test play, so the dialog gets the same three frames as the play button.
        t.RunFrames(3);
    }

    // Declared first and so destroyed last, after the scene that runs on this engine.
    test::TestEngine t;
    test::EditorScene scene;
    UIPageEditorPhone* page = nullptr;
    UIPageEditor* model = nullptr;
    GameController* controller = nullptr;
    // Null until BuildPlayableLevel fills them in. After a clear they still point at the old
    // objects until the level is built again.
    Actor* eagle = nullptr;
    Actor* key = nullptr;
    Actor* piece = nullptr;
    Actor* exit = nullptr;
    Actor* box = nullptr;
};

TEST_F(EditorPlay, ALevelMissingARequiredObjectIsRefusedWithItsNames) {
    const struct {
        const char* what;
        std::vector<const char*> placed;
        std::vector<int> missing;
    } cases[] = {
        {"an empty level", {}, {603, 604, 605, 606}},
        {"an eagle and a portal", {EAGLE, PORTAL}, {605, 606}},
        {"all but the portal", {EAGLE, KEY, PIECE}, {604}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's objects and tip are removed first; an open tip would otherwise still
        // show the old names.
        model->OnClickClearEditor();
        t.RunFrames(1);
        CloseTip();
        // Objects go three columns apart, on 3, 6 and 9, so they do not compete for a cell.
        int col = 3;
        for (const char* name : c.placed) {
            Place(name, col, 3);
            col += 3;
        }
        t.RunFrames(1);
        PressPlay();
        EXPECT_EQ(TipText(), GameString::GetString(601) + Lines(c.missing));
        EXPECT_TRUE(Shown(Tip()->buttonCloseWaitTips));
        ExpectEditing();
        // The refusal comes before the scene is saved, so nothing is left on the stack for a later
        // stop or rewind to find.
        EXPECT_EQ(GameDataController::GetInstance()->GetSaveSceneDepth(), 0);
    }
}

TEST_F(EditorPlay, ACompleteLevelStartsWithThePlayerAndTheToolsAway) {
    BuildPlayableLevel();
    PressPlay();
    EXPECT_EQ(TipText(), "");
    ExpectTesting();
    EXPECT_TRUE(controller->IsPlaying());
    // Nothing to rewind to yet.
    EXPECT_TRUE(GameController::GetUIPageScene()->IsButtonDisabled(ButtonType::Button_ReadScene));
    // Starting saves the scene once, as the state to come back to. That save does not count as
    // something to rewind to, which is why the rewind button is still disabled.
    EXPECT_EQ(GameDataController::GetInstance()->GetSaveSceneDepth(), 1);
}

TEST_F(EditorPlay, WithTheSwitchThatAlwaysPlaysALevelWithoutAnEagleComesAndGoes) {
    // The switch skips the check for required objects: a lone box is enough, and a player still
    // appears although there is no eagle to start from.
    GameSetting::IS_UGC_ALWAYS_CAN_PLAY = true;
    Actor* lone = Place(BOX, 6, 2);
    t.RunFrames(1);
    const Vector2 boxAt = UIUtils::GetPosition(lone->GetRectTransform());
    PressPlay();
    EXPECT_EQ(TipText(), "");
    ExpectTesting();
    // Moves the box by one cell during the test, so the check after the stop tells a restored
    // level from one that was merely left alone.
    UIUtils::SetPosition(lone->GetRectTransform(), boxAt + Vector2{108.0f, 0.0f});
    PressStop();
    ExpectEditing();
    EXPECT_FLOAT_EQ(UIUtils::GetPosition(lone->GetRectTransform()).x, boxAt.x);
}

TEST_F(EditorPlay, NothingStartsWhileAStrokeOrAMoveIsHeld) {
    BuildPlayableLevel();
    InputController* input = InputController::GetInstance();
    ASSERT_NE(input, nullptr);
    // Four combinations: a held stroke or a held move, each tried with the play button and with
    // Escape, since both can start a test play.
    for (bool isDrawHeld : {true, false}) {
        for (bool isEscape : {false, true}) {
            SCOPED_TRACE(std::string(isDrawHeld ? "a held stroke" : "a held move") +
                         (isEscape ? ", Escape" : ", the play button"));
            // The flags mean "released", so they are set opposite to each other and exactly one of
            // the two gestures is held in each round.
            page->isRealseDrawMove = !isDrawHeld;
            UIPageEditorPhone::isRealseSelectMove = isDrawHeld;
            if (isEscape)
                input->OnTouchPause(false);
            else
                Press("ButtonPlay");
            t.RunFrames(3);
            // Both gestures are let go again before the checks, because one of the flags is static
            // and would carry over.
            page->isRealseDrawMove = true;
            UIPageEditorPhone::isRealseSelectMove = true;
            ExpectEditing();
            // The level is complete and no tip appears, so the start is dropped silently and is
            // not reported as a refused level.
            EXPECT_EQ(TipText(), "");
            EXPECT_EQ(GameDataController::GetInstance()->GetSaveSceneDepth(), 0);
        }
    }
}

TEST_F(EditorPlay, StoppingBringsBackTheLevelAsDrawn) {
    BuildPlayableLevel();
    Actor* sw = Place(SWITCH, 3, 6);
    Actor* trigger = Place(TRIGGER, 7, 6);
    t.RunFrames(1);
    // The positions are noted before anything runs, as the drawn state the stop has to bring back.
    const Vector2 boxAt = UIUtils::GetPosition(box->GetRectTransform());
    const Vector2 eagleAt = UIUtils::GetPosition(eagle->GetRectTransform());
    // The grid and the id badges hidden before the test.
    Press("ButtonSelect");
    // The badge is hidden before the test play, so seeing it after the stop shows that the stop
    // itself brings the badges out.
    ASSERT_FALSE(Shown(sw->GetGameObject()->FindChild("ImageIDBG")));
    PressPlay();
    ASSERT_NE(PlayerObject(), nullptr);

    // The box pushed two cells on, both pick-ups taken, the eagle flown off, the player inside.
    UIUtils::SetPosition(box->GetRectTransform(), boxAt + Vector2{216.0f, 0.0f});
    Take(key);
    Take(piece);
    ASSERT_FALSE(key->IsShowingGameObject());
    ASSERT_FALSE(piece->IsShowingGameObject());
    eagle->GetAbility<Eagle>(AbilityType::EAGLE)->Disappear();
    // The flight takes many frames. The limit of 240 makes an eagle that does not leave fail at
    // the assertion below instead of looping forever.
    for (int frame = 0; frame < 240 && eagle->IsShowingGameObject(); ++frame)
        t.RunFrames(1);
    ASSERT_FALSE(eagle->IsShowingGameObject()) << "the eagle has flown off";
    // The inside world is entered as well, so the stop has to undo the world as well as the
    // objects.
    controller->TryChangeToInsideWorld();
    ASSERT_TRUE(GameController::IsInside());

    PressStop();
    ExpectEditing();
    EXPECT_FALSE(GameController::IsInside());
    const Vector2 boxNow = UIUtils::GetPosition(box->GetRectTransform());
    EXPECT_FLOAT_EQ(boxNow.x, boxAt.x);
    EXPECT_FLOAT_EQ(boxNow.y, boxAt.y);
    EXPECT_TRUE(key->IsShowingGameObject());
    EXPECT_TRUE(piece->IsShowingGameObject());
    EXPECT_TRUE(eagle->GetGameObject()->ActiveSelf());
    // Being active again is not enough: the picture has to be the perched first frame and not the
    // one the flight ended on.
    EXPECT_EQ(SpriteOf(eagle->GetImage()), "eg_01");
    const Vector2 eagleNow = UIUtils::GetPosition(eagle->GetRectTransform());
    EXPECT_FLOAT_EQ(eagleNow.x, eagleAt.x);
    EXPECT_FLOAT_EQ(eagleNow.y, eagleAt.y);
    // The ability keeps its own flag apart from the object's visibility. If it stayed set, the
    // next test play would begin with an eagle that counts as gone.
    EXPECT_FALSE(eagle->GetAbility<Eagle>(AbilityType::EAGLE)->GetIsDisappeared());
    for (Actor* actor : {sw, trigger}) {
        SCOPED_TRACE(actor->GetGameObject()->GetName());
        EXPECT_TRUE(Shown(actor->GetGameObject()->FindChild("ImageIDBG")));
    }
    // The world button shows which world is active, so its picture has to follow the return to the
    // outside world.
    EXPECT_EQ(
        SpriteOf(
            page->GetButton("ButtonChangeWorld")->GetGameObject()->GetComponent<engine::Image>()),
        "world_change_btn");
}

TEST_F(EditorPlay, TheStopButtonWaitsWhileAllInputIsIgnored) {
    BuildPlayableLevel();
    PressPlay();
    InputController* input = InputController::GetInstance();
    ASSERT_NE(input, nullptr);
    // While input is ignored the press has no effect and is not remembered: the test goes on until
    // the button is pressed again after the flag is cleared.
    input->SetIsIngoreAllInput(true);
    PressStop();
    ExpectTesting();
    input->SetIsIngoreAllInput(false);
    PressStop();
    ExpectEditing();
}

TEST_F(EditorPlay, ReachingTheExitEndsAPlainTestPlayAndOffersNoPublishing) {
    BuildPlayableLevel();
    PressPlay();
    // No stop button is pressed here; reaching the exit ends the test play by itself. In a plain
    // test play that must not count as a passed publish test, so the save panel stays closed.
    ReachExit();
    ExpectEditing();
    EXPECT_FALSE(GameController::IsInside());
    EXPECT_FALSE(UIPageUGCInGame::GetIsPublishPlay());
    EXPECT_FALSE(UIPageUGCInGame::GetIsPublishPlaySuccess());
    EXPECT_FALSE(IsSavePanelShown());
    EXPECT_TRUE(piece->IsShowingGameObject()) << "the piece is back for the next test";
}

TEST_F(EditorPlay, PublishingAsksForATestPlayUntilOneReachedTheExit) {
    BuildPlayableLevel();
    UIPageUGCInGame* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);

    // Without a name there is nothing to ask: OK alone.
    OpenSavePanel("  ");
    Press("ButtonSaveUpload");
    EXPECT_EQ(DialogText(), GameString::GetString(251));
    EXPECT_TRUE(Shown(dialog->objDialogButtonOK));
    EXPECT_FALSE(Shown(dialog->objDialogButtonSure));
    EXPECT_FALSE(Shown(dialog->objDialogButtonCancel));
    PressDialog(dialog->objDialogButtonOK);

    // With a name the question comes with Sure and Cancel; Cancel only closes it.
    page->textMapName->SetText("Tower");
    Press("ButtonSaveUpload");
    EXPECT_EQ(DialogText(), GameString::GetString(250));
    EXPECT_FALSE(Shown(dialog->objDialogButtonOK));
    EXPECT_TRUE(Shown(dialog->objDialogButtonSure));
    EXPECT_TRUE(Shown(dialog->objDialogButtonCancel));
    PressDialog(dialog->objDialogButtonCancel);
    EXPECT_EQ(DialogText(), "");
    EXPECT_FALSE(dialog->IsShowing());
    // Cancel leaves the editor as it was: the save panel is still open, no publish play is marked
    // and no test has begun.
    EXPECT_TRUE(IsSavePanelShown());
    EXPECT_FALSE(UIPageUGCInGame::GetIsPublishPlay());
    ExpectEditing();

    // Sure starts the publish test play; reaching the exit offers publishing alone.
    Press("ButtonSaveUpload");
    // Sure marks the test play as one for publishing, closes the dialog and the save panel, and
    // starts it through the usual checks.
    PressDialog(dialog->objDialogButtonSure);
    EXPECT_FALSE(dialog->IsShowing());
    EXPECT_FALSE(IsSavePanelShown());
    EXPECT_TRUE(UIPageUGCInGame::GetIsPublishPlay());
    ExpectTesting();
    ReachExit();
    ExpectEditing();
    // On reaching the exit, the mark for a running publish play is exchanged for the one that says
    // it succeeded. The save panel then comes back with the upload button but without the plain
    // save button.
    EXPECT_FALSE(UIPageUGCInGame::GetIsPublishPlay());
    EXPECT_TRUE(UIPageUGCInGame::GetIsPublishPlaySuccess());
    EXPECT_TRUE(IsSavePanelShown());
    EXPECT_FALSE(IsSaveButtonShown());
    EXPECT_TRUE(Shown(page->gameObjectSaveMap->FindChild("ButtonSaveUpload")));
}

TEST_F(EditorPlay, APublishTestPlayStoppedByTheButtonAllowsNoPublishing) {
    BuildPlayableLevel();
    OpenSavePanel("Tower");
    Press("ButtonSaveUpload");
    PressDialog(Dialog()->objDialogButtonSure);
    ASSERT_TRUE(UIPageUGCInGame::GetIsPublishPlay());
    // Stopping by hand clears the publish mark without setting success, so giving up halfway
    // cannot pass for having reached the exit.
    PressStop();
    ExpectEditing();
    EXPECT_FALSE(UIPageUGCInGame::GetIsPublishPlay());
    EXPECT_FALSE(UIPageUGCInGame::GetIsPublishPlaySuccess());
    EXPECT_FALSE(IsSavePanelShown());
    // Publishing asks again.
    OpenSavePanel("Tower");
    Press("ButtonSaveUpload");
    EXPECT_EQ(DialogText(), GameString::GetString(250));
}

TEST_F(EditorPlay, ASecondTestPlayStartsWithTheFullMemoryCount) {
    BuildPlayableLevel();
    // Two points make the border visible: after the first use one is left and the button stays
    // enabled, after the second none is left and it is disabled.
    page->SetMemoryCount(2);
    UIPageScene* level = GameController::GetUIPageScene();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("test play " + std::to_string(round));
        PressPlay();
        // In the second round this fails if the running count was left at 0 by the first, since a
        // start has to refill it from the level's setting.
        EXPECT_EQ(page->memoryCount, 2);
        EXPECT_FALSE(level->IsButtonDisabled(ButtonType::Button_PutMemory));
        page->OnMemoryPointUsed();
        EXPECT_FALSE(level->IsButtonDisabled(ButtonType::Button_PutMemory));
        page->OnMemoryPointUsed();
        EXPECT_TRUE(level->IsButtonDisabled(ButtonType::Button_PutMemory)) << "none left";
        PressStop();
        // Using points lowers the count of the running test alone; the level's own setting stays
        // 2.
        EXPECT_EQ(page->GetMemoryCount(), 2) << "the count shown is the level's";
    }
}

TEST_F(EditorPlay, EscapeWhileEditingStartsTheTestPlayWithItsChecks) {
    InputController* input = InputController::GetInstance();
    ASSERT_NE(input, nullptr);
    // Key and piece are left out on purpose, to show that Escape goes through the same check as
    // the play button and names 605 and 606.
    Place(EAGLE, 4, 4);
    Place(PORTAL, 8, 3);
    t.RunFrames(1);
    input->OnTouchPause(false);
    t.RunFrames(3);
    EXPECT_EQ(TipText(), GameString::GetString(601) + Lines({605, 606}));
    ExpectEditing();

    model->OnClickClearEditor();
    t.RunFrames(1);
    // The refusal's tip is closed before the complete level is tried, as it would be by the
    // player.
    CloseTip();
    BuildPlayableLevel();
    input->OnTouchPause(false);
    t.RunFrames(3);
    ExpectTesting();
    EXPECT_EQ(GameDataController::GetInstance()->GetSaveSceneDepth(), 1);

    // During the test Escape restarts the level; the test goes on.
    input->OnTouchPause(false);
    t.RunFrames(3);
    ExpectTesting();
    // A lower bound, since the restart may save the scene again; what matters is that the saved
    // state the stop needs is still there.
    EXPECT_GE(GameDataController::GetInstance()->GetSaveSceneDepth(), 1);
    PressStop();
    ExpectEditing();
}

TEST_F(EditorPlay, ARefusedPublishTestPlayLeavesTheNextTestPlayToCount) {
    // No exit piece and no key yet: Sure names them and nothing starts.
    Place(EAGLE, 4, 4);
    Place(PORTAL, 8, 3);
    t.RunFrames(1);
    OpenSavePanel("Tower");
    Press("ButtonSaveUpload");
    PressDialog(Dialog()->objDialogButtonSure);
    EXPECT_EQ(TipText(), GameString::GetString(601) + Lines({605, 606}));
    ExpectEditing();
    // The refused start leaves the publish mark set, so the player does not have to answer the
    // question again once the level is complete.
    EXPECT_TRUE(UIPageUGCInGame::GetIsPublishPlay());

    // Once the level is complete the next test play is the publish test play.
    CloseTip();
    model->OnClickClearEditor();
    t.RunFrames(1);
    BuildPlayableLevel();
    // Started with the ordinary play button and not from the dialog; the mark left from before is
    // what makes it count for publishing.
    PressPlay();
    ExpectTesting();
    ReachExit();
    // Once the exit is reached the mark is used up, so a later test play is a plain one again.
    EXPECT_FALSE(UIPageUGCInGame::GetIsPublishPlay());
    EXPECT_TRUE(UIPageUGCInGame::GetIsPublishPlaySuccess());
    EXPECT_TRUE(IsSavePanelShown());
    EXPECT_FALSE(IsSaveButtonShown());
}

}  // namespace
}  // namespace twofold
