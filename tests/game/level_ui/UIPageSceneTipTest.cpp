/*
 * Drives the level page's tip panel, speech dialog, text tip and help pad through a headless run
 * of the game and checks what a player would see and which follow-ups start. Most panel tests
 * build a scene with its own engine and page, call one of the page's Show methods, advance by
 * frames or seconds, and feed touches or the Return key through the engine's input. A tip has to
 * be slid in and revealed before an answer counts, so tests wait for that before they answer.
 * Language lists, the language index and several flags are static state, which the scenes set up
 * before opening the page or before the call under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/AbilityType.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameString.h"
#include "game/content/RunMode.h"
#include "game/content/SpriteData.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/GAHelper.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/SuccessPoint.h"
#include "game/story/HomeFindYourSelf.h"
#include "game/story/StroyController.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Vector2;
using twofold::DetailType;
using twofold::GameData;
using twofold::GameString;
using twofold::TutorialType;
using twofold::UIPageScene;
using twofold::UIUtils;

namespace {

// The ampersand is a control mark in tip texts: the reveal pauses there and leaves it out, so this
// line ends up drawn as AB.
constexpr const char* AMPERSAND_LINE = "A&B";
constexpr const char* SHORT_LINE = "ab c";
// Forty ASCII letters, enough for the reveal to be still running once the panel has slid in. As
// each letter is one byte, a string size is also a letter count.
constexpr const char* LONG_LINE = "abcdefghijklmnopqrstuvwxyzabcdefghijklmn";
// These three indexes lie apart from the fixed line numbers the tests use, such as 17, 18, 20 to
// 22, 97, 110, 405 and 410, so replacing them leaves those lines readable as prefix and number.
constexpr int AMPERSAND_INDEX = 300;
constexpr int SHORT_INDEX = 301;
constexpr int LONG_INDEX = 302;

// Line n reads `prefix` n, but for the lines the tests name.
std::vector<std::string> Lines(const std::string& prefix, const std::string& shortLine) {
    std::vector<std::string> lines;
    // The list has to reach past the highest line a test reads, which is 424 for the help pad.
    // Numbered texts are also distinct, so a text leads back to exactly one index.
    for (int i = 0; i < 460; ++i)
        lines.push_back(prefix + std::to_string(i));
    lines[AMPERSAND_INDEX] = AMPERSAND_LINE;
    lines[SHORT_INDEX] = shortLine;
    lines[LONG_INDEX] = LONG_LINE;
    return lines;
}

// Reads the line in the current language, so a test that changes GameData::languageIndex has to do
// so before calling this.
std::string Line(int index) {
    return GameString::GetString(index);
}

// The colour runs of a revealed text: each run's two-digit alpha and its characters.
struct Run {
    std::string alpha;
    std::string chars;
};
// Splits rich text of the form <color=#FFFFFFaa>chars</color> into its runs. Text outside such
// runs, or in another colour, is skipped, and an empty result means that there was no white run.
std::vector<Run> Runs(const std::string& rich) {
    static const std::string OPEN = "<color=#FFFFFF";
    std::vector<Run> runs;
    for (size_t pos = rich.find(OPEN); pos != std::string::npos; pos = rich.find(OPEN, pos)) {
        // The opening is followed by two alpha digits and a closing bracket, hence 3. In
        // <color=#FFFFFF00>sj</color> the opening is 14 long, the alpha sits at 14 and 15, and the
        // characters start at 17.
        const size_t start = pos + OPEN.size() + 3;
        const size_t end = rich.find("</color>", start);
        runs.push_back({rich.substr(pos + OPEN.size(), 2), rich.substr(start, end - start)});
        // The search goes on from the closing tag. Without a closing tag, end is npos, the run
        // takes the rest of the text and the next find ends the loop.
        pos = end;
    }
    return runs;
}

// The characters drawn at full alpha.
std::string Shown(const engine::Text* text) {
    const std::vector<Run> runs = Runs(text->GetText());
    // Just the first run counts, and just with alpha ff in lower case. A letter still fading in
    // sits in a later run and is left out, and a text with nothing revealed yet gives an empty
    // string.
    return !runs.empty() && runs.front().alpha == "ff" ? runs.front().chars : std::string();
}

// Process state reset before the engine of a scene starts.
struct FreshProcess {
    FreshProcess() { twofold::test::ResetGameProcessState(); }
};

// The game scene's interface showing map 2, with an input and a tutorial controller and the
// language lines above in English and Chinese. The tutorials are not all finished.
struct TipScene {
    // The language lists are filled before the page opens, so it never sees them empty. The input
    // and tutorial controllers are added next, then map 2 is shown, and one frame runs before a
    // test gets the scene.
    TipScene() {
        GameString::isLoaded = true;
        GameString::GameStrings_English = Lines("line ", SHORT_LINE);
        GameString::GameStrings_Chinese = Lines("行", "甲乙 丙");
        page = twofold::test::OpenLevelPage(t);
        input = GameObject::Create("InputController")->AddComponent<twofold::InputController>();
        tutorial =
            GameObject::Create("TutorialController")->AddComponent<twofold::TutorialController>();
        twofold::test::ShowMapId(page, 2, 1);
        t.RunFrames(1);
    }

    // The slide moves the parent of the tip image, so positions are read there and not from the
    // image itself.
    engine::RectTransform* TipParent() const {
        return page->imageTip->GetGameObject()->GetParent()->GetRectTransform();
    }
    float TipY() const { return UIUtils::GetPosition(TipParent()).y; }
    float DialogY() const {
        return UIUtils::GetPosition(page->GetImageDialog()->GetGameObject()->GetRectTransform()).y;
    }
    // The continue hint becomes active one frame after the last letter is drawn, which makes it
    // the sign that the text is fully revealed.
    bool IsContinueShown() const { return page->textTipTip->GetGameObject()->ActiveSelf(); }
    bool IsIgnoringInput() const { return input->GetIsIngoreAllInput(); }
    // Frames until the tip has slid in and its text is revealed.
    void Reveal() {
        // Both conditions are needed, because the text is revealed while the panel is still
        // sliding: a long text ends after the slide, and the hint alone says nothing about the
        // position. The limit of 400 frames turns a tip that never finishes into a failure instead
        // of a hang.
        for (int i = 0; i < 400 && !(IsContinueShown() && page->IsTipShowOver()); ++i)
            t.RunFrames(1);
        // A failed ASSERT leaves this helper but not the test that called it, so the test runs on
        // with the failure recorded.
        ASSERT_TRUE(IsContinueShown() && page->IsTipShowOver());
    }
    // A touch of `finger` that begins before the next frame, and the frame.
    void TouchDown(int finger = 1) {
        // The finger stays down until TouchUp is called for the same number. Frames run in between
        // therefore see a held touch and not a new one.
        engine::Input::InjectTouch(finger, engine::TouchPhase::Began, {960.0f, 540.0f});
        t.RunFrames(1);
    }
    void TouchUp(int finger = 1) {
        engine::Input::InjectTouch(finger, engine::TouchPhase::Ended, {960.0f, 540.0f});
        t.RunFrames(1);
    }
    void PressReturn() {
        engine::Input::InjectKey(engine::KeyCode::Return, true);
        t.RunFrames(1);
        // The release gets a frame of its own, so that the next call is a fresh key press. An
        // answer thus costs two frames, which counts towards the timings checked after it.
        engine::Input::InjectKey(engine::KeyCode::Return, false);
        t.RunFrames(1);
    }
    // Shows one tip, waits for it and answers it with Return.
    void ShowAndAnswer(const std::string& text) {
        // A single text is also the last one, so this one answer runs the follow-up of the running
        // tutorial.
        page->ShowTip(text);
        Reveal();
        PressReturn();
    }
    void StartTutorial(TutorialType type) {
        // The tutorial has to be running before the tip is answered, since the follow-up is chosen
        // by the tutorial type at that time. The assert catches a type that TryTutorial refuses to
        // start.
        tutorial->TryTutorial(type);
        ASSERT_TRUE(tutorial->IsInTutorialType(type));
    }
    std::vector<DetailType> DetailsAsked() const {
        return twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageDetail>()->GetDetailTypes();
    }
    // A level object built from a map record on the page.
    twofold::Actor* Build(twofold::SpriteData record) {
        records.push_back(std::move(record));
        // The page's own level view builds the object, so it gets the abilities its record leads
        // to, such as the portal that the space crack record yields.
        return page->GetLevelView().ShowImageBySpriteData(records.back(), 0);
    }

    // Members are built in the order of their declaration and destroyed in reverse. The reset has
    // to stay above the engine, or it would wipe state that the engine had already set up.
    FreshProcess fresh;
    twofold::test::TestEngine t;
    UIPageScene* page = nullptr;
    twofold::InputController* input = nullptr;
    twofold::TutorialController* tutorial = nullptr;
    std::vector<twofold::SpriteData> records{};
};

// gtest makes a new fixture for each test, so each one starts with a newly built scene and no tip
// shown.
class TipPanelTest : public ::testing::Test {
  protected:
    TipScene s;
};

TEST_F(TipPanelTest, SlidesDownIgnoringInputThenComesBackUpOnTheAnswer) {
    ASSERT_TRUE(s.page->IsDataBGShowing());
    s.page->ShowTip(Line(SHORT_INDEX));
    // ShowTip puts the panel at its start position at once: 880 is the resting height of 380 plus
    // the 500 px of the slide.
    EXPECT_FLOAT_EQ(s.TipY(), 880.0f);
    EXPECT_TRUE(s.IsIgnoringInput());
    EXPECT_FALSE(s.page->IsDataBGShowing()) << "the data panel makes way";
    // The slide is still running after 0.25 s and has ended by 0.55 s, so its length is pinned
    // between the two and not to an exact frame.
    s.t.RunSeconds(0.25);
    EXPECT_GT(s.TipY(), 380.0f);
    EXPECT_FALSE(s.page->IsTipShowOver());
    s.t.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(s.TipY(), 380.0f);
    EXPECT_TRUE(s.page->IsTipShowOver());

    s.PressReturn();
    // Input is given back as soon as the tip is answered, while the panel is still on its way up.
    EXPECT_FALSE(s.IsIgnoringInput());
    s.t.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(s.TipY(), 880.0f) << "500 px up, out of the screen";
    // After the slide the image is out of view but still active, so ActiveSelf cannot tell whether
    // a tip is up. The position and IsTipShowOver can.
    EXPECT_TRUE(s.page->imageTip->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(s.page->IsDataBGShowing()) << "the data panel is back";
}

TEST(TipPanelCases, OnlyOneNewTouchOrReturnAnswersARevealedTip) {
    const auto nothing = [](TipScene&) {};
    const struct {
        const char* what;
        std::function<void(TipScene&)> before;  // while the tip shows up
        std::function<void(TipScene&)> act;     // once it is revealed
        bool isAnswered;
    } cases[] = {
        {"one new touch", nothing, [](TipScene& s) { s.TouchDown(); }, true},
        {"Return", nothing, [](TipScene& s) { s.PressReturn(); }, true},
        {"two new fingers", nothing,
         [](TipScene& s) {
             // No frame runs between this touch and the one TouchDown injects, so both fingers
             // begin in the same frame.
             engine::Input::InjectTouch(2, engine::TouchPhase::Began, {900.0f, 500.0f});
             s.TouchDown(1);
         },
         false},
        {"a touch held from before", [](TipScene& s) { s.TouchDown(3); },
         [](TipScene& s) { s.t.RunFrames(1); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, so that an answered tip or a finger left down does not carry
        // over into the next one.
        TipScene s;
        s.page->ShowTip(Line(SHORT_INDEX));
        c.before(s);
        s.Reveal();
        c.act(s);
        // Answering clears both states and a refused answer leaves both set, so the two checks
        // together tell an answer from a half-done one.
        EXPECT_EQ(s.IsIgnoringInput(), !c.isAnswered);
        EXPECT_EQ(s.page->IsTipShowOver(), !c.isAnswered);
    }
}

// While a finger is held the reveal runs at one letter per frame instead of one in two frames. The
// touch that speeds it up is used up by that, and a new one is needed to answer.
TEST_F(TipPanelTest, ATouchDuringTheRevealShowsEachLetterAtOnceButDoesNotAnswer) {
    s.page->ShowTip(Line(LONG_INDEX));
    s.t.RunSeconds(0.5);  // slid in, the text half revealed
    const engine::Text* text = s.page->textTip.Get();
    ASSERT_FALSE(s.IsContinueShown());
    s.TouchDown();
    // The count is taken after the frame of the touch, so a letter that was half shown when the
    // finger came down does not upset the one-per-frame steps that follow.
    const size_t before = Shown(text).size();
    for (int frame = 1; frame <= 3; ++frame) {
        s.t.RunFrames(1);
        EXPECT_EQ(Shown(text).size(), before + static_cast<size_t>(frame));
        // The last run holds the letters still to come. Alpha 00 there means that there is no run
        // in between with a partly faded letter.
        EXPECT_EQ(Runs(text->GetText()).back().alpha, "00") << "no letter half shown";
    }
    EXPECT_TRUE(s.page->IsTipShowOver()) << "held, not answered";
    // The finger has to be lifted first, because a touch held from before does not answer; the
    // TouchDown below then begins a new one.
    s.TouchUp();
    s.Reveal();
    EXPECT_EQ(Shown(text), LONG_LINE);
    s.TouchDown();
    EXPECT_FALSE(s.page->IsTipShowOver());
}

TEST(TipPanelCases, LettersTakeTwoFramesSixInChineseAndASpaceOne) {
    const struct {
        int language;
        // A plain letter takes 2 frames, a Chinese one 6 and a space 1, which gives 2+2+1+2 = 7
        // and 6+6+1+6 = 19.
        int frames;  // "ab c" / "甲乙 丙": three letters and a space
    } cases[] = {{0, 2 + 2 + 1 + 2}, {1, 6 + 6 + 1 + 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        TipScene s;
        // Set before the line is read and shown, because both the text and the speed of the reveal
        // depend on it.
        GameData::languageIndex = c.language;
        const std::string line = Line(SHORT_INDEX);
        s.page->ShowTip(line);
        int frames = 0;
        // The count starts right at ShowTip and leaves no frame over for waiting, so the reveal
        // runs along with the slide and not after it. The limit of 100 ends the loop if the full
        // line never appears.
        while (Shown(s.page->textTip.Get()) != line && frames < 100) {
            s.t.RunFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_FALSE(s.IsContinueShown());
        s.t.RunFrames(1);
        EXPECT_TRUE(s.IsContinueShown());
    }
}

TEST_F(TipPanelTest, AnAmpersandPausesHalfASecondAndIsNeverDrawn) {
    s.page->ShowTip(Line(AMPERSAND_INDEX));
    const engine::Text* text = s.page->textTip.Get();
    while (Shown(text) != "A")
        s.t.RunFrames(1);
    // Were the pause cut short by a held touch, as letter times are, B would be drawn within the
    // next few frames. The 22 frames below would then see more than A.
    s.TouchDown();  // a held touch does not shorten the pause
    for (int frame = 0; frame < 22; ++frame) {
        s.t.RunFrames(1);
        EXPECT_EQ(Shown(text), "A") << frame;
        EXPECT_EQ(text->GetText().find('&'), std::string::npos);
    }
    // The frame of the touch, the 22 frames and this 0.2 s together pass the half second, so B has
    // been drawn by now.
    s.t.RunSeconds(0.2);
    EXPECT_EQ(Shown(text), "AB");
}

TEST_F(TipPanelTest, ATextThatIsNoLanguageLineIsRevealedAsItIs) {
    // Tips are passed as text and not as an index. One that matches no line of the lists still has
    // to go through the same reveal.
    s.page->ShowTip("made up");
    s.Reveal();
    EXPECT_EQ(Shown(s.page->textTip.Get()), "made up");
}

TEST_F(TipPanelTest, NothingShowsForNoTextOrDuringAnEditorTestPlay) {
    // The type is spelled out because ShowTip takes either one text or a list. An empty list
    // leaves the tip hidden and must not block input, since there would be nothing to answer.
    s.page->ShowTip(std::vector<std::string>{});
    EXPECT_FALSE(s.page->imageTip->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(s.IsIgnoringInput());

    // With this flag set, the list, the single text and the dialog are each refused, and input
    // stays free.
    twofold::RunMode::isPlayingFromEditor = true;
    s.page->ShowTip({Line(20), Line(21)});
    s.page->ShowTip(Line(20));
    s.page->ShowDialog(Line(20));
    EXPECT_FALSE(s.page->imageTip->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(s.IsIgnoringInput());
    EXPECT_FALSE(s.page->GetIsShowDialogText());
}

TEST_F(TipPanelTest, LinesSeventeenAndEighteenAreReported) {
    for (const auto& [line, event] : {std::pair{17, "Tutorial13"}, std::pair{18, "Tutorial14"}}) {
        s.page->ShowTip(Line(line));
        EXPECT_EQ(twofold::GAHelper::GetPreEventName(), event);
    }
}

TEST_F(TipPanelTest, AQueueShowsItsTextsInTurn) {
    s.StartTutorial(TutorialType::Home_Eagle);
    s.page->ShowTip({Line(20), Line(21)});
    s.Reveal();
    s.PressReturn();
    // Input stays blocked between two tips of a queue, since the answer to the first one shows the
    // second straight away.
    EXPECT_TRUE(s.IsIgnoringInput()) << "the next tip takes over";
    s.Reveal();
    EXPECT_FLOAT_EQ(s.TipY(), 380.0f);
    EXPECT_EQ(Shown(s.page->textTip.Get()), Line(21));
    // The follow-up of Home_Eagle asks for the eagle page. It has to wait for the answer to the
    // last text, or the page would be asked for with a tip still to come.
    EXPECT_TRUE(s.DetailsAsked().empty()) << "not the last tip yet";
    s.PressReturn();
    EXPECT_EQ(s.DetailsAsked(), std::vector<DetailType>{DetailType::eagle});
}

TEST_F(TipPanelTest, OneTextEmptiesTheQueueSoItsAnswerRunsTheFollowUps) {
    s.StartTutorial(TutorialType::Home_Eagle);
    s.page->ShowTip({Line(20), Line(21)});
    s.page->ShowTip(Line(22));
    EXPECT_TRUE(s.page->GetListTips().empty());
    s.Reveal();
    s.PressReturn();
    EXPECT_EQ(s.DetailsAsked(), std::vector<DetailType>{DetailType::eagle});
}

TEST(TipPanelCases, AnEarlierTipOfATutorialSendsItsEvent) {
    const struct {
        // The events here belong to answers that leave a tip waiting. The last answer sends a
        // different one: Home_Move sends Tutorial4 here and Tutorial5 at its end, and PutMemory_2
        // goes from Tutorial34 to Tutorial37.
        TutorialType type;
        const char* event;
    } cases[] = {
        {TutorialType::Home_Move, "Tutorial4"},     {TutorialType::Stroy_1, "Tutorial10"},
        {TutorialType::Stroy_3, "Tutorial19"},      {TutorialType::Stroy_4, "Tutorial22"},
        {TutorialType::EnterTheDoor, "Tutorial24"}, {TutorialType::PutMemory, "Tutorial31"},
        {TutorialType::PutMemory_2, "Tutorial34"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        TipScene s;
        s.StartTutorial(c.type);
        // Two texts are needed, since with one the first answer would already be the last and send
        // the closing event.
        s.page->ShowTip({Line(20), Line(21)});
        s.Reveal();
        s.PressReturn();
        EXPECT_EQ(twofold::GAHelper::GetPreEventName(), c.event);
    }
}

TEST(TipPanelCases, TheLastAnswerRunsTheFollowUpOfTheRunningTutorial) {
    using Check = std::function<void(TipScene&)>;
    // Arrow positions are kept in screen coordinates, so the expected cells go through the game's
    // own conversion; z is dropped.
    const auto cellCentre = [](int col, int row) {
        const engine::Vector3 p = twofold::MathUtil::GetScreenPosByGirdPos(col, row);
        return Vector2{p.x, p.y};
    };
    const Vector2 right{1.0f, 0.0f};
    const Vector2 left{-1.0f, 0.0f};
    const Vector2 down{0.0f, -1.0f};
    const auto event = [](TipScene&) { return twofold::GAHelper::GetPreEventName(); };
    const struct {
        const char* what;
        TutorialType type;
        // Runs before the tutorial starts, so that actors the follow-up looks for are there in
        // time. A null entry means that the bare scene is enough.
        Check arrange;
        Check check;
    } cases[] = {
        {"Stroy_3 outside the home starts Home_Eagle_2 and hides the marker", TutorialType::Stroy_3,
         [](TipScene&) {
             twofold::Actor* marker =
                 UIUtils::CreatImage()->GetGameObject()->AddComponent<twofold::Actor>();
             marker->AddAbility(twofold::AbilityType::HOMEFINDYOURSELF);
             // Seen inside only; story scene 3 shows it during the scene.
             marker->ShowGameObject();
         },
         [&](TipScene& s) {
             // The answer moves straight on to the next tutorial, so the running type is no longer
             // Stroy_3.
             EXPECT_TRUE(s.tutorial->IsInTutorialType(TutorialType::Home_Eagle_2));
             // The marker was made in the arrange step, so it is fetched again through the manager
             // by its ability; it is the one actor added with it here.
             twofold::Actor* marker = twofold::ActorManager::GetInstance()
                                          ->GetAbilityActors(twofold::AbilityType::HOMEFINDYOURSELF)
                                          .front()
                                          .Get();
             s.t.RunSeconds(1.1);
             EXPECT_NEAR(UIUtils::GetPosition(marker->GetRectTransform()).y, 100.0f, 0.01f)
                 << "100 px up from where it was made";
             EXPECT_LT(UIUtils::GetAlpha(marker->GetImage()), 0.1f);
             EXPECT_EQ(event(s), "Tutorial20");
         }},
        {"Home_Move wakes the home up two seconds later", TutorialType::Home_Move, nullptr,
         [&](TipScene& s) {
             EXPECT_EQ(event(s), "Tutorial5");
             // The delay is bracketed: nothing at 1.9 s after the answer, done at 2.1 s.
             s.t.RunSeconds(1.9);
             EXPECT_FALSE(s.tutorial->GetIsInvokedAfterAwake());
             s.t.RunSeconds(0.2);
             EXPECT_TRUE(s.tutorial->GetIsInvokedAfterAwake());
         }},
        {"Stroy_5 ends its story scene", TutorialType::Stroy_5, nullptr,
         [](TipScene&) {
             EXPECT_EQ(twofold::StroyController::GetInstance()->GetRecentCalls().back(),
                       "OnStroy5End");
         }},
        {"Stroy_4", TutorialType::Stroy_4, nullptr,
         [&](TipScene& s) { EXPECT_EQ(event(s), "Tutorial23"); }},
        {"PutMemory", TutorialType::PutMemory, nullptr,
         [&](TipScene& s) { EXPECT_EQ(event(s), "Tutorial32"); }},
        {"PutMemory_2 with the boxes left of column 18", TutorialType::PutMemory_2,
         [](TipScene& s) { s.Build(twofold::test::Cell("box_a", 10, 3, -45)); },
         [&](TipScene& s) {
             // There are three arrow slots, and the flags say which are drawn. The hidden third
             // slot still holds a value: it repeats the first position, (16, 8), and points right.
             EXPECT_EQ(s.page->GetIsShowingArrow(), (std::vector<bool>{true, true, false}));
             EXPECT_EQ(
                 s.page->GetArrowPos(),
                 (std::vector<Vector2>{cellCentre(16, 8), cellCentre(18, 5), cellCentre(16, 8)}));
             EXPECT_EQ(s.page->GetArrowTowardDir(), (std::vector<Vector2>{right, down, right}));
             EXPECT_EQ(s.DetailsAsked(), std::vector<DetailType>{DetailType::memory_outside});
             EXPECT_EQ(event(s), "Tutorial37");
         }},
        {"PutMemory_2 with a box past column 17, two memory points and a portal",
         TutorialType::PutMemory_2,
         [](TipScene& s) {
             // Column 18 instead of 10 is what takes the follow-up down its other branch, with one
             // arrow at the portal instead of two on the way there.
             s.Build(twofold::test::Cell("box_a", 18, 3, -45));
             // This record yields the portal that the arrow points at; the check finds it through
             // its PORTAL ability.
             s.Build(twofold::test::Placed("space_cracks_01", 300, -200, -58));
             for (int i = 0; i < 2; ++i) {
                 auto* point =
                     UIUtils::CreatImage()->GetGameObject()->AddComponent<twofold::Actor>();
                 point->AddAbility(twofold::AbilityType::MEMORYPOINT);
             }
         },
         [&](TipScene& s) {
             twofold::Actor* portal = twofold::ActorManager::GetInstance()
                                          ->GetAbilityActors(twofold::AbilityType::PORTAL)
                                          .front()
                                          .Get();
             // The arrow takes its x from the portal and its y from row 6. Column 21 is there to
             // complete the call, as its x is not used.
             const Vector2 at{UIUtils::GetPosition(portal->GetRectTransform()).x,
                              cellCentre(21, 6).y};
             EXPECT_EQ(s.page->GetIsShowingArrow(), (std::vector<bool>{true, false, false}));
             // The two hidden slots repeat the position of the first, so all three are equal.
             EXPECT_EQ(s.page->GetArrowPos(), (std::vector<Vector2>{at, at, at}));
             EXPECT_EQ(s.page->GetArrowTowardDir(), (std::vector<Vector2>{down, down, right}));
             EXPECT_EQ(s.DetailsAsked(), std::vector<DetailType>{DetailType::memory_outside});
         }},
        {"EagleBack before the exit is ready asks for the pick-up page", TutorialType::EagleBack,
         [](TipScene&) {
             // The exit exists but isWillSuccess is left alone, so the follow-up asks for the
             // pick-up page and the level stays unfinished.
             UIUtils::CreatImage()->GetGameObject()->AddComponent<twofold::Actor>()->AddAbility(
                 twofold::AbilityType::SUCCESSPOINT);
         },
         [](TipScene& s) {
             EXPECT_EQ(s.DetailsAsked(), std::vector<DetailType>{DetailType::pickable});
             EXPECT_FALSE(twofold::SuccessPoint::isSuccessed);
         }},
        {"EagleBack at a ready exit completes the level", TutorialType::EagleBack,
         [](TipScene&) {
             auto* actor = UIUtils::CreatImage()->GetGameObject()->AddComponent<twofold::Actor>();
             actor->AddAbility(twofold::AbilityType::SUCCESSPOINT);
             // This flag is the one difference from the case before, and it turns the same answer
             // into the end of the level without asking for a page.
             actor->GetAbility<twofold::SuccessPoint>(twofold::AbilityType::SUCCESSPOINT)
                 ->isWillSuccess = true;
         },
         [](TipScene& s) {
             EXPECT_TRUE(twofold::SuccessPoint::isSuccessed);
             EXPECT_TRUE(s.DetailsAsked().empty());
         }},
        {"Home_SecondJump loads the world map and freezes the page", TutorialType::Home_SecondJump,
         nullptr,
         [&](TipScene& s) {
             EXPECT_TRUE(s.page->GetIsLoadingScene());
             EXPECT_EQ(event(s), "Tutorial8");
         }},
        {"EnterTheDoor points the way and locks two cells", TutorialType::EnterTheDoor, nullptr,
         [&](TipScene& s) {
             EXPECT_EQ(s.page->GetIsShowingArrow(), (std::vector<bool>{true, true, false}));
             EXPECT_EQ(
                 s.page->GetArrowPos(),
                 (std::vector<Vector2>{cellCentre(8, 4), cellCentre(12, 5), cellCentre(8, 4)}));
             EXPECT_EQ(s.page->GetArrowTowardDir(), (std::vector<Vector2>{right, down, right}));
             EXPECT_EQ(s.page->GetIsShowingLock(), (std::vector<bool>{true, true, false}));
             // Locks are kept as grid cells, unlike the arrows, which hold screen positions. The
             // hidden third slot again repeats the first.
             EXPECT_EQ(s.page->GetLockPos(),
                       (std::vector<Vector2>{{14.0f, 7.0f}, {17.0f, 8.0f}, {14.0f, 7.0f}}));
             EXPECT_EQ(event(s), "Tutorial25");
         }},
        {"GetPiece points the way and asks for two pages", TutorialType::GetPiece, nullptr,
         [&](TipScene& s) {
             EXPECT_EQ(
                 s.page->GetArrowPos(),
                 (std::vector<Vector2>{cellCentre(15, 8), cellCentre(18, 7), cellCentre(15, 8)}));
             EXPECT_EQ(s.page->GetArrowTowardDir(), (std::vector<Vector2>{down, left, right}));
             // The order matters: the comparison is between whole lists, so memory_inside has to
             // be asked for before pushable.
             EXPECT_EQ(s.DetailsAsked(),
                       (std::vector<DetailType>{DetailType::memory_inside, DetailType::pushable}));
         }},
        {"Stroy_1 points right at (27, 8)", TutorialType::Stroy_1, nullptr,
         [&](TipScene& s) {
             // One arrow is drawn, so just the first slot is compared for position and direction.
             EXPECT_EQ(s.page->GetIsShowingArrow(), (std::vector<bool>{true, false, false}));
             EXPECT_EQ(s.page->GetArrowPos().front(), cellCentre(27, 8));
             EXPECT_EQ(s.page->GetArrowTowardDir().front(), right);
             EXPECT_EQ(event(s), "Tutorial11");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TipScene s;
        if (c.arrange) c.arrange(s);
        // Order matters here: arranged actors first, then the tutorial, then the tip whose answer
        // picks the follow-up by the running type.
        s.StartTutorial(c.type);
        s.ShowAndAnswer(Line(20));
        c.check(s);
    }
}

TEST_F(TipPanelTest, AHomeEagleTwoCloseAfterStroy3AlsoHidesTheMarkerOnTheNextClose) {
    // Home_Eagle_2 itself: its close plays the marker's hide animation again, nothing more.
    auto* actor = UIUtils::CreatImage()->GetGameObject()->AddComponent<twofold::Actor>();
    // The marker is added before the tutorial starts, so the follow-up can find it when the tip
    // closes.
    actor->AddAbility(twofold::AbilityType::HOMEFINDYOURSELF);
    s.StartTutorial(TutorialType::Home_Eagle_2);
    s.ShowAndAnswer(Line(20));
    EXPECT_TRUE(actor->GetAbility<twofold::HomeFindYourSelf>(twofold::AbilityType::HOMEFINDYOURSELF)
                    ->IsPlayDisappearAnimation());
    EXPECT_TRUE(s.DetailsAsked().empty());
}

// ---- the speech dialog ----

TEST_F(TipPanelTest, TheDialogSlidesUpAndMakesWayForATip) {
    s.page->ShowDialog("hello");
    // The dialog starts 500 px below its resting height of -520.
    EXPECT_FLOAT_EQ(s.DialogY(), -1020.0f);
    // It climbs 80 px a frame. Six steps lead from -1020 to -540, the seventh is cut to 20 px so
    // as not to overshoot -520, and the eighth shows that it stays there.
    for (float y : {-940.0f, -860.0f, -780.0f, -700.0f, -620.0f, -540.0f, -520.0f, -520.0f}) {
        s.t.RunFrames(1);
        EXPECT_FLOAT_EQ(s.DialogY(), y);
    }
    s.page->ShowTip(Line(20));
    s.t.RunFrames(1);
    // The dialog is moved in one go, 1600 px below its resting height. Sliding at 80 px a frame
    // would have brought it to just -600 by now.
    EXPECT_FLOAT_EQ(s.DialogY(), -2120.0f) << "parked while the tip is low";
    s.Reveal();
    s.PressReturn();
    // The tip rises past y 500 a quarter into its slide; from then on the dialog climbs again.
    s.t.RunSeconds(0.04);
    EXPECT_FLOAT_EQ(s.DialogY(), -2120.0f);
    s.t.RunSeconds(0.2);
    EXPECT_GT(s.DialogY(), -2120.0f);
    // The way back up is 1600 px, or 20 frames at 80 px each, which fits into the time that has
    // passed by now.
    s.t.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(s.DialogY(), -520.0f);

    // With true the dialog slides down at the same 80 px a frame, from -520 to -600 in the first
    // frame. With false, further down, it is switched off at once.
    s.page->HideDialog(true);
    s.t.RunFrames(1);
    EXPECT_FLOAT_EQ(s.DialogY(), -600.0f) << "slides down";
    s.t.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(s.DialogY(), -2120.0f);
    s.page->HideDialog(false);
    EXPECT_FALSE(s.page->GetImageDialog()->GetGameObject()->ActiveSelf());
}

TEST_F(TipPanelTest, TheDialogIsAsHighAsItsTextAndTenMoreButNeverBelowItsMinimum) {
    engine::RectTransform* rect = s.page->GetImageDialog()->GetGameObject()->GetRectTransform();
    s.page->ShowDialog("");
    // An empty text needs less than the minimum height, so the minimum applies.
    EXPECT_FLOAT_EQ(UIUtils::GetSize(rect).y, 33.86956f);
    const std::string lines = "one\ntwo\nthree\nfour";
    s.page->ShowDialog(lines);
    // Compared with the text's own preferred height and not a fixed number, so the check holds
    // whatever the font measures. The line after it makes sure that the minimum is not what
    // decided the height.
    EXPECT_FLOAT_EQ(UIUtils::GetSize(rect).y, s.page->textDialog->GetPreferredHeight() + 10.0f);
    EXPECT_GT(UIUtils::GetSize(rect).y, 33.86956f);
}

TEST(TipPanelCases, LineOneHundredTenHoldsTheDialogForOneAndAHalfSeconds) {
    const struct {
        const char* what;
        const char* before;  // null: the dialog was hidden
        std::vector<std::string> during;
        const char* after;  // null: the dialog goes
    } cases[] = {
        {"the earlier text returns", "earlier", {}, "earlier"},
        {"a text asked for meanwhile waits", "earlier", {"later"}, "later"},
        {"a second line 110 is ignored", "earlier", {"wait a moment"}, "earlier"},
        {"a dialog that showed nothing goes", nullptr, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TipScene s;
        (*GameString::GameStrings_English)[110] = "wait a moment";
        if (c.before) s.page->ShowDialog(c.before);
        s.page->ShowDialog(Line(110));
        EXPECT_EQ(s.page->GetDialogText(), "wait a moment");
        for (const std::string& text : c.during)
            s.page->ShowDialog(text);
        // At 1.4 s the hold is still on and at 1.6 s it is over, which brackets the 1.5 s. Texts
        // asked for meanwhile must not have restarted or ended it.
        s.t.RunSeconds(1.4);
        EXPECT_EQ(s.page->GetDialogText(), "wait a moment");
        s.t.RunSeconds(0.2);
        EXPECT_EQ(s.page->GetIsShowDialogText(), c.after != nullptr);
        if (c.after) {
            EXPECT_EQ(s.page->GetDialogText(), c.after);
        }
    }
}

TEST_F(TipPanelTest, TheRestartHintAllowsAQuickRestartOncePerShowing) {
    s.page->ShowRestartDialog();
    EXPECT_EQ(s.page->GetDialogText(), Line(97));
    EXPECT_TRUE(s.input->GetIsQuickReplayAvailable());
    // Clearing the flag by hand stands for a restart that was used up. A repeated hint must not
    // grant another one while its line is still showing.
    s.input->SetIsQuickReplayAvailable(false);
    s.page->ShowRestartDialog();
    EXPECT_FALSE(s.input->GetIsQuickReplayAvailable()) << "line 97 was already up";
    s.page->ShowDialog("something else");
    s.page->ShowRestartDialog();
    EXPECT_TRUE(s.input->GetIsQuickReplayAvailable());
}

// ---- the text tip over the player ----

TEST(TextTip, ShowsItsLineAFifthOfASecondAfterTheIndexChangesAboveThePlayer) {
    const struct {
        int language;
        // The tip is as wide as its text needs, so the same index gives a different width in each
        // language.
        float width;
    } cases[] = {{0, 43.0f}, {1, 27.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        FreshProcess fresh;
        twofold::test::TestEngine t;
        GameString::isLoaded = true;
        GameString::GameStrings_English = Lines("line ", SHORT_LINE);
        GameString::GameStrings_Chinese = Lines("行", "甲乙 丙");
        // Set before the level opens and before the tip is asked for, since both the text and the
        // width follow the language.
        GameData::languageIndex = c.language;
        const twofold::test::LevelFlow level = twofold::test::OpenLevelFlow(t, 1, 1);
        UIPageScene* page = level.page;
        engine::Image* tip = page->imageTipForLevel1.Get();
        const engine::Text* text = page->textTipForLevel1.Get();

        page->ShowTextTip(2);
        EXPECT_TRUE(tip->GetGameObject()->ActiveSelf());
        EXPECT_EQ(text->GetText(), Line(405));
        EXPECT_FLOAT_EQ(UIUtils::GetSize(tip->GetGameObject()->GetRectTransform()).x, c.width);
        const Vector2 player = UIUtils::GetWorldPosition(level.player->GetTransform());
        const Vector2 at = UIUtils::GetWorldPosition(tip->GetTransform());
        EXPECT_NEAR(at.x, player.x, 0.01f);
        EXPECT_NEAR(at.y, player.y + 130.0f, 0.01f) << "1.3 units above the player";
        EXPECT_FLOAT_EQ(UIUtils::GetAlpha(text), 0.0f);
        t.RunSeconds(0.1);
        // This call comes 0.1 s into the wait of 0.2 s. If it began a new wait, only 0.12 s of
        // that would have passed at the next check and the alpha would still be 0; without one,
        // 0.22 s have passed.
        page->ShowTextTip(2);  // the same index: no blink, no new wait
        t.RunSeconds(0.12);
        EXPECT_FLOAT_EQ(UIUtils::GetAlpha(text), 1.0f);

        page->HideTextTip(false);
        EXPECT_EQ(page->GetTextTipIndex(), -1);
        // Passing -1 asks for the last index shown. HideTextTip(false) sets the current index to
        // -1 but keeps the last one, 2, which comes back with a full wait of its own.
        page->ShowTextTip(-1);  // the last one again, after the wait
        EXPECT_EQ(page->GetTextTipIndex(), 2);
        EXPECT_FLOAT_EQ(UIUtils::GetAlpha(text), 0.0f);
        t.RunSeconds(0.22);
        EXPECT_FLOAT_EQ(UIUtils::GetAlpha(text), 1.0f);

        // With true the tip is hidden for the rest of the level: a new index is then ignored and
        // the current one stays at -1.
        page->HideTextTip(true);
        page->ShowTextTip(3);
        EXPECT_EQ(page->GetTextTipIndex(), -1) << "hidden for good";
        EXPECT_FALSE(tip->GetGameObject()->ActiveSelf());
    }
}

TEST(TextTip, BeforeAnyIndexTheLastOneAsksForNothing) {
    twofold::test::TestEngine t;
    UIPageScene* page = twofold::test::OpenLevelPage(t);
    // No index has been shown yet, so there is no last one to go back to, and -1 must leave the
    // tip off.
    page->ShowTextTip(-1);
    EXPECT_FALSE(page->imageTipForLevel1->GetGameObject()->ActiveSelf());
}

// ---- the help pad ----

TEST(HelpPad, FindsTheTextAndSizeOfTheMapsRowAndShowsNothingForWhatTheRowLacks) {
    const struct {
        const char* what;
        int mapID;
        int helpTextIndex;
        int language;
        const char* text;  // null: no pad
        Vector2 size;
    } cases[] = {
        {"index 1 is the first text", 3, 1, 0, "line 410", {153.0f, 60.0f}},
        {"index 0 is the first text too", 3, 0, 0, "line 410", {153.0f, 60.0f}},
        {"index 2", 3, 2, 0, "line 411", {153.0f, 60.0f}},
        {"Chinese has its own size", 13, 1, 1, "行424", {153.0f, 60.0f}},
        {"the size of the map's text", 13, 1, 0, "line 424", {145.0f, 70.0f}},
        {"an index past the row", 3, 3, 0, nullptr, {}},
        {"a negative index", 3, -4, 0, nullptr, {}},
        {"a language the sizes lack", 3, 1, 8, nullptr, {}},
        {"a map without a row", 11, 1, 0, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshProcess fresh;
        twofold::test::TestEngine t;
        GameString::isLoaded = true;
        GameString::GameStrings_English = Lines("line ", SHORT_LINE);
        GameString::GameStrings_Chinese = Lines("行", "甲乙 丙");
        // Two sprites with different names are written so that the check below can tell which was
        // picked: the sign help_pad_b has to lead to help_text_b.
        t.WriteSpritePng("Scene", "help_text_a", 4, 4, {10, 20, 30, 255});
        t.WriteSpritePng("Scene", "help_text_b", 4, 4, {30, 20, 10, 255});
        UIPageScene* page = twofold::test::OpenLevelPage(t);
        twofold::test::ShowMapId(page, c.mapID, 1);
        twofold::SpriteData record = twofold::test::Cell("help_pad_b", 6, 3, -44);
        twofold::Actor* trigger = page->GetLevelView().ShowImageBySpriteData(record, 0);
        engine::Image* pad = page->imageTipHelpPad.Get();
        // A marker text, so that a refused call can be seen to have left the pad's text untouched.
        page->textTiphelp->SetText("before");
        // Set once the page and the sign are built, so that the language without a size, 8, is in
        // force for the help pad call alone.
        GameData::languageIndex = c.language;

        page->ShowTipHelpPad(trigger, c.helpTextIndex, true);
        if (!c.text) {
            // A downloaded level can name a text its map lacks: no pad, rather than an old one.
            EXPECT_FALSE(pad->GetGameObject()->ActiveSelf());
            EXPECT_EQ(page->textTiphelp->GetText(), "before");
            continue;
        }
        EXPECT_TRUE(pad->GetGameObject()->ActiveSelf());
        ASSERT_TRUE(pad->GetSprite());
        EXPECT_EQ(pad->GetSprite()->name, "help_text_b");
        EXPECT_EQ(page->textTiphelp->GetText(),
                  std::string("<color=#FFFFFF00>sj</color>") + c.text);
        EXPECT_EQ(UIUtils::GetSize(pad->GetGameObject()->GetRectTransform()), c.size);
        // The pad is moved out to the common part of the interface and not left under the sign, so
        // its position is compared in world coordinates.
        EXPECT_EQ(pad->GetTransform()->GetParent(), page->uICommonPart.Get());
        EXPECT_EQ(pad->GetTransform()->GetSiblingIndex(), page->uICommonPart->ChildCount() - 1)
            << "drawn last";
        // Under the sign: 20 px above its centre at the sign's scale.
        const Vector2 sign = UIUtils::GetWorldPosition(trigger->GetTransform());
        // The offset of 20 px is in the sign's own units, so it has to be scaled with the sign
        // before it is added in world coordinates.
        const float scale = trigger->GetTransform()->GetLossyScale().y;
        EXPECT_NEAR(UIUtils::GetWorldPosition(pad->GetTransform()).y, sign.y + 20.0f * scale,
                    0.01f);

        page->HideTipHelpPad();
        EXPECT_FALSE(pad->GetGameObject()->ActiveSelf());
    }
}

}  // namespace
