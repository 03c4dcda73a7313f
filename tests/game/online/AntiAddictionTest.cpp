// Anti-addiction: the local real-name check (its format rules and its answer three real seconds
// later), the service's answers by their code, and the time-up countdown with its message.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/native/NativeSide.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/flow/CommonLoading.h"
#include "game/frontend/UIPageMain.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/AndroidHelper.h"
#include "tests/support/LevelScene.h"
#include "tests/support/NativeDoubles.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::AndroidHelper;
using twofold::CommonLoading;
using twofold::CommonLoadType;
using twofold::GameData;

// The check character is derived from the 17 digits before it: weighted 7, 9, 10, 5 and so on,
// they sum to 167, and 167 mod 11 = 2, which stands for X. Changing any one digit makes the
// constant invalid.
constexpr const char* VALID_ID = "11010519491231002X";
constexpr const char* TIME_UP = "游戏时长已到,游戏将在30秒后退出";

TEST(RealNameCheck, IdentityNumbersPassOnlyInTheirTwoFormsWithARealBirthDate) {
    const struct Case {
        const char* id;
        bool passes;
    } cases[] = {
        {"11010519491231002X", true},
        {"11010519491231002x", true},
        {"440304200002291236", true},  // 29 February of a leap year
        {"320102202401015675", true},
        {"110105194912310021", false},  // a wrong check character
        {"11010519491231002Y", false},
        {"44030419000229123X", false},   // 1900 was no leap year
        {"110105194902300020", false},   // 30 February
        {"110105194913010029", false},   // month 13
        {"abcdefghijklmnopqr", false},   // 18 characters, but letters
        {"1101051949123100", false},     // 16 digits
        {"11010519491231002", false},    // 17
        {"1101051949123100200", false},  // 19
        {"110105491231002", true},       // 15 digits: born 31 December 1949
        {"110105490229002", false},      // 1949 was no leap year
        {"11010549123100X", false},
        {"", false},
        {" 11010519491231002X", false},
        {"１１０１０５１９４９１２３１００２X", false},  // full-width digits
    };
    for (const Case& c : cases)
        EXPECT_EQ(AndroidHelper::IsIdCardNumber(c.id), c.passes) << c.id;

    // A name passes as soon as it holds one character that is not white space. The bytes E3 80 80
    // are the full-width space U+3000, which counts as white space too: alone it fails, before 王
    // it passes.
    const struct Name {
        const char* name;
        bool passes;
    } names[] = {
        {"李", true},   {"a", true},     {" Ann Lee ", true},     {"", false},
        {"   ", false}, {"\t\n", false}, {"\xE3\x80\x80", false}, {" \xE3\x80\x80王", true},
    };
    for (const Name& n : names)
        EXPECT_EQ(AndroidHelper::IsRealName(n.name), n.passes) << '"' << n.name << '"';
}

class AntiAddictionTest : public ::testing::Test {
  protected:
    // doubles is built from the engine inside t, so t has to stay declared before it: members are
    // built in order of declaration, whatever the initialiser list says.
    AntiAddictionTest() : doubles(t.Get()) {
        engine::Log::Subscribe(
            [this](engine::LogKind, const std::string& line) { lines.push_back(line); });
        // Quitting becomes a counter, so a test can run on after a quit and notice a second one.
        AndroidHelper::SetQuitApplication([this] { ++quits; });
        bridge = AndroidHelper::CreateBridgeObject();
        GameData::Load();
    }
    // Some tests end with the time scale at 0. It is put back here, in the destructor's body,
    // which runs before the members go, so the engine is still alive.
    ~AntiAddictionTest() override { engine::Time::SetTimeScale(1.0f); }

    // The native side sends the anti-addiction answer `text`, from a thread of its own; it runs
    // at the next frame.
    void Answer(const std::string& text) {
        engine::NativeSide& side = t.Get().System<engine::NativeSide>();
        // The join makes sure the message has been handed over before the frame below runs;
        // without it the frame could pass first and the checks would see nothing. The text is
        // captured by value, the engine side by reference, which the join also keeps valid.
        std::thread([&side, text] {
            side.SendMessage(AndroidHelper::OBJECT_NAME, "OnAntiAddictionCallBack", text);
        }).join();
        t.RunFrames(1);
    }
    // Counts lines, not occurrences: a line that holds the part twice still adds 1.
    int Logged(const std::string& part) const {
        int count = 0;
        for (const std::string& line : lines)
            count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }
    // A null component counts as not shown, so EXPECT_FALSE also passes when the part is missing
    // altogether. ASSERT_TRUE therefore doubles as the null check before a test dereferences the
    // part. Parents are not asked.
    static bool IsShown(const engine::Component* part) {
        return part && part->GetGameObject()->ActiveSelf();
    }
    // The caption is a Text found through the button's object. Nothing here is checked for null,
    // so the button must exist and have such a Text.
    static std::string Caption(const engine::Button* button) {
        return button->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText();
    }

    twofold::test::TestEngine t;
    twofold::test::NativeDoubles doubles;
    AndroidHelper* bridge = nullptr;
    std::vector<std::string> lines;
    int quits = 0;
};

TEST_F(AntiAddictionTest, TheLocalCheckAnswersThreeRealSecondsLaterEvenWhileTimeStands) {
    const struct Case {
        const char* what;
        const char* name;
        const char* id;
        bool passes;
    } cases[] = {
        {"a name and a valid number", "李", VALID_ID, true},
        {"18 letters", "a", "abcdefghijklmnopqr", false},
        {"17 characters", "李", "11010519491231002", false},
        {"an empty name", "", VALID_ID, false},
        {"a name of spaces", "  ", VALID_ID, false},
    };
    twofold::UIPageMain* page = twofold::test::OpenBareStartScene();
    // The start scene is bare, so the registration image is made by hand; the test needs it to see
    // whether an answer closes it.
    page->imageAntiAddictionRegister =
        engine::GameObject::CreateUI("imageAntiAddictionRegister", page->GetGameObject())
            ->AddComponent<engine::Image>();
    CommonLoading* panel = page->commonLoading.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case stores a passed check. Clearing the value and saving the empty one keeps
        // the next case from reading that result back from the save.
        GameData::antiAddictionID.clear();
        GameData::Save();
        page->imageAntiAddictionRegister->GetGameObject()->SetActive(true);
        panel->Show(CommonLoadType::ANTI_ADDICTION_REGISTER, 1, "实名认证中", 1.0f);
        // From here on game time stands still, so an answer can come only from a delay measured in
        // real time.
        engine::Time::SetTimeScale(0.0f);
        lines.clear();

        bridge->RegAntiAddiction_Local(c.name, c.id);
        // 2.9 s is just short of the three seconds and 0.2 s more makes 3.1 s: the answer has to
        // fall between the two sets of checks.
        t.RunSeconds(2.9);
        EXPECT_TRUE(GameData::antiAddictionID.empty());
        EXPECT_EQ(panel->textContent->GetText(), "实名认证中");
        t.RunSeconds(0.2);
        // Dropping the loaded flag makes Load read the stored values again, so the checks below
        // see what was saved rather than what is in memory.
        GameData::isLoaded = false;
        GameData::Load();
        if (c.passes) {
            EXPECT_EQ(GameData::antiAddictionID, "认证成功") << "kept in the save";
            EXPECT_EQ(panel->textContent->GetText(), "注册成功");
            EXPECT_FALSE(IsShown(panel));
            EXPECT_FALSE(IsShown(page->imageAntiAddictionRegister.Get()));
        } else {
            // A failed check stores nothing, leaves the registration image open and shows the
            // panel's close button, whereas a passed one closes both by itself.
            EXPECT_TRUE(GameData::antiAddictionID.empty());
            EXPECT_EQ(panel->textContent->GetText(), "认证失败");
            EXPECT_TRUE(IsShown(panel));
            EXPECT_TRUE(IsShown(panel->btnCloseCommonLoading.Get()));
            EXPECT_TRUE(IsShown(page->imageAntiAddictionRegister.Get()));
        }
        // Neither the name nor the number may reach the log. The 17 digits searched for are the
        // start of VALID_ID and the whole of the shorter number, so one search covers both cases.
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find("11010519491231002"), std::string::npos) << line;
            EXPECT_EQ(line.find("李"), std::string::npos) << line;
        }
    }
}

TEST_F(AntiAddictionTest, TheServicesAnswersActByTheirCode) {
    const struct Case {
        const char* text;
        const char* logged;  // "" for nothing besides the callback's own line
        // What the CheckAbled callback receives for this answer, in order; empty when the answer
        // must not call it.
        std::vector<bool> enableAnswers;
        bool startsCountdown;
    } cases[] = {
        {"9,1,ok", "防沉迷系统启用fffffffffff", {true}, false},
        {"9,0,off", "防沉迷系统未启用fffffffffff", {false}, false},
        {"9,2,time-out", "检查防沉迷系统启用状态异常ffffffffffftime-out", {false}, false},
        {"9,3,x", "", {}, false},
        // The disabled service answers 999999 as the time left: no countdown.
        {"10,1,ok", "防沉迷登录成功", {}, false},
        {"10,0,refused", "防沉迷登录失败refused", {}, false},
        {"11,0,bye", "防沉迷登出", {}, false},
        {"1,1,x", "当前是注册接口", {}, false},
        {"1,0,x", "", {}, false},
        {"0,2,x", "", {}, false},
        {"7,1,x", "", {}, false},
        {"-1,1,",
         "该方法只会告诉开发者当前用户使用游戏时长已到,具体退出游戏逻辑需开发自行处理",
         {},
         true},
    };
    std::vector<bool> answers;
    // The callback is registered once and stays: it is called at once with false, and again by the
    // later answers with code 9 and state 0, 1 or 2. State 3 does not call it.
    bridge->CheckAbled([&answers](bool isEnabled) { answers.push_back(isEnabled); });
    ASSERT_EQ(answers, std::vector<bool>{false}) << "the check answers at once";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        answers.clear();
        lines.clear();
        Answer(c.text);
        int other = 0;
        // The callback logs a line of its own for an answer, starting with NativeCallback. Those
        // are left out, so other counts what the answer itself caused to be logged.
        for (const std::string& line : lines)
            other += line.starts_with("NativeCallback") ? 0 : 1;
        if (*c.logged) {
            EXPECT_EQ(Logged(c.logged), 1);
        } else {
            EXPECT_EQ(other, 0);
        }
        EXPECT_EQ(answers, c.enableAnswers);
        // QuitGame1 marks the start of the countdown, as QuitGame2 marks its end in the next test.
        EXPECT_EQ(Logged("QuitGame1"), c.startsCountdown ? 1 : 0);
        EXPECT_TRUE(GameData::antiAddictionID.empty());
    }
    // "0,1" has two fields. "-1,1," above has three, the last one empty, and is acted on.
    Answer("0,1");
    EXPECT_EQ(Logged("the text lacks a field"), 1) << "fewer than three fields do nothing";
}

TEST_F(AntiAddictionTest, PlayTimeUpInAPausedLevelQuitsOnlyOnceGameTimeRunsOn) {
    twofold::test::LevelScene scene = twofold::test::BuildLevelScene();
    scene.page->commonLoading = CommonLoading::CreatPanel(scene.page->GetGameObject());
    t.RunFrames(1);
    CommonLoading* panel = scene.page->commonLoading.Get();
    // The level is paused before the answer arrives, so the countdown starts while game time is
    // already standing.
    engine::Time::SetTimeScale(0.0f);

    Answer("-1,1,");
    ASSERT_TRUE(IsShown(panel));
    EXPECT_EQ(panel->textContent->GetText(), TIME_UP);
    EXPECT_FALSE(IsShown(panel->btnCloseCommonLoading.Get()));
    ASSERT_TRUE(IsShown(panel->btnLeftRed.Get()));
    ASSERT_TRUE(IsShown(panel->btnRightGreen.Get()));
    EXPECT_EQ(Caption(panel->btnLeftRed.Get()), "好的");
    EXPECT_EQ(Caption(panel->btnRightGreen.Get()), "立即退出");
    // 40 s is longer than the whole countdown, so one that ran on real time would have quit by
    // now.
    t.RunSeconds(40.0);
    EXPECT_EQ(quits, 0) << "the countdown runs on game time";

    // "好的" only hides the message: the countdown goes on.
    panel->btnLeftRed->OnClick().Invoke();
    EXPECT_FALSE(IsShown(panel));
    engine::Time::SetTimeScale(1.0f);
    // The paused 40 s count for nothing: 29.5 s of game time is still too early, and 0.7 s more
    // makes 30.2 s, past the 30.
    t.RunSeconds(29.5);
    EXPECT_EQ(quits, 0);
    t.RunSeconds(0.7);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(Logged("QuitGame2"), 1);
}

TEST_F(AntiAddictionTest, OnTheStartSceneTheMainPagesPanelTellsAndItsGreenButtonQuitsAtOnce) {
    twofold::UIPageMain* page = twofold::test::OpenBareStartScene();
    Answer("-1,0,");
    CommonLoading* panel = page->commonLoading.Get();
    ASSERT_TRUE(IsShown(panel));
    EXPECT_EQ(panel->textContent->GetText(), TIME_UP);
    // The button quits at once but does not stop the countdown, which goes on and adds its own
    // quit below.
    panel->btnRightGreen->OnClick().Invoke();
    EXPECT_EQ(quits, 1);

    // Without any page the countdown still quits.
    engine::DestroyImmediate(page->GetGameObject()->GetParent());
    t.RunFrames(1);
    quits = 0;
    Answer("-1,0,");
    // The first countdown began a little before the second, so 30.2 s carries both past their 30
    // s.
    t.RunSeconds(30.2);
    EXPECT_EQ(quits, 2) << "both countdowns quit, each on its own";
}

}  // namespace
