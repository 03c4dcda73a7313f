// The real-name registration of the two channel editions as the player meets it on the start
// scene: when the panel opens (offline choice, after a login), the server's word on its close
// button, the registration through the panel's entries, and that the name and the number stay
// nowhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameScenes.h"
#include "game/frontend/UIPageMain.h"
#include "game/online/AndroidHelper.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRootMain.h"
#include "tests/support/ProcessState.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Reachability;
using twofold::GameData;
using twofold::GameSetting;
using twofold::UIPageMain;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;

// The request type under which the server double scripts answers and counts sends of the skip
// question; the tests match it by this exact string.
constexpr const char* SKIP = "login_canSkipAntiAddiction";
// Synthetic numbers that pass the local check (date and check character), and their name.
constexpr const char* NAME = "张三丰";
// Six digits of region, the date 1990-03-07, the sequence 123 and the check character: the
// weighted sum of the first 17 digits is 201, which leaves 3 modulo 11, and 3 stands for the
// character 9. The 15-character number below is the same one with a two-digit year and no check
// character.
constexpr const char* NUMBER_18 = "320102199003071239";
constexpr const char* NUMBER_15 = "320102900307123";

enum class Edition { Korst, Rivpod, GooglePlay, IosIn, IosOut };

// Writes all five flags on each call, so exactly one is true afterwards whatever was set before.
// Korst answers to the VESSIMORA flag. A new enumerator needs its own line here, or a run in that
// edition has no flag on.
void SetEdition(Edition edition) {
    GameSetting::IS_ANDROID_GP_VERSION = edition == Edition::GooglePlay;
    GameSetting::IS_ANDROID_VESSIMORA_VERSION = edition == Edition::Korst;
    GameSetting::IS_ANDROID_RIVPOD_VERSION = edition == Edition::Rivpod;
    GameSetting::IS_IOS_IN_VERSION = edition == Edition::IosIn;
    GameSetting::IS_IOS_OUT_VERSION = edition == Edition::IosOut;
}

// A fresh run of the start scene as the game builds it, in `edition`, on the server double
// (reachable or not), with every log line kept.
class RealNameRun {
  public:
    RealNameRun(Edition edition, bool isReachable) {
        twofold::test::ResetGameProcessState();
        engine_ = std::make_unique<TestEngine>();
        server_ = std::make_unique<ServerDouble>();
        // The callback holds `this` and fills the vector that Logged searches, so the run must
        // stay at one address; the deleted copy operations below also rule out moving it.
        engine::Log::Subscribe(
            [this](engine::LogKind, const std::string& line) { lines.push_back(line); });
        twofold::RegisterGameScenes(t().Get());
        // The native side's bridge, as the start-up scene makes it.
        twofold::AndroidHelper::CreateBridgeObject();
        GameData::Load();
        // After the reset and the load, so the run keeps these flags whatever those two steps
        // leave behind.
        SetEdition(edition);
        t().Get().GetDevice().SetReachabilityOverride(isReachable ? Reachability::LAN
                                                                  : Reachability::None);
    }
    ~RealNameRun() {
        // Taken down by hand because members would otherwise die only after this body, and the
        // process state has to be reset with the server double and the engine already gone.
        server_.reset();
        engine_.reset();
        twofold::test::ResetGameProcessState();
    }
    RealNameRun(const RealNameRun&) = delete;
    RealNameRun& operator=(const RealNameRun&) = delete;

    TestEngine& t() { return *engine_; }
    ServerDouble& server() { return *server_; }

    // Sets `page`, which every click and query below dereferences, so it comes first in a test.
    // Two frames are needed: the load takes effect at the end of the first and the page begins in
    // the second. The check is an EXPECT because an ASSERT cannot stand in a function that returns
    // a value.
    UIPageMain& Enter() {
        t().Get().Scenes().LoadScene(twofold::SceneHelper::SCENE_START);
        t().RunFrames(2);
        page = twofold::UIRootMain::GetInstance()->GetuiUIPageMain();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Hands the button to the page's own dispatch instead of invoking the button's listeners. A
    // missing button ends only this helper; the calling test goes on.
    void Click(const std::string& name) {
        engine::Button* button = page->GetButton(name);
        ASSERT_NE(button, nullptr) << name;
        page->OnClick(button);
    }
    void Consent() { page->togglePrivateAndUser->SetIsOn(true); }

    template <class T>
    static bool Shown(const engine::Ref<T>& part) {
        // A null reference counts as not shown, and so does a part that is active itself under an
        // inactive parent.
        return part && part->GetGameObject()->ActiveInHierarchy();
    }
    bool PanelShown() const { return Shown(page->imageAntiAddictionRegister); }
    bool CloseShown() const { return Shown(page->btnCloseRegisterAntiAddiction); }
    bool BoardShown() const { return Shown(page->imageNoticeAndLogin); }
    twofold::CommonLoading& Waiting() const { return *page->commonLoading.Get(); }
    // Reads the text even while the waiting panel is hidden, which the success case relies on: its
    // message is checked after the panel has closed.
    std::string WaitingText() const { return Waiting().textContent->GetText(); }

    // Whether any log line, or any file of the data folder, holds `text`.
    bool Logged(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Compares raw bytes over all subfolders. Binary mode keeps the content unchanged, so a name
    // in Chinese is looked for as the same byte sequence as its literal.
    bool Stored(const std::string& text) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(engine_->DataFolder())) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string content((std::istreambuf_iterator<char>(in)), {});
            if (content.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Not owned: the page belongs to the scene. Null until Enter.
    UIPageMain* page = nullptr;
    std::vector<std::string> lines;

  private:
    std::unique_ptr<TestEngine> engine_;
    std::unique_ptr<ServerDouble> server_;
};

TEST(UIPageMainRealName, OnlyTheTwoChannelEditionsAskForTheRealNameOfAnUnregisteredPlayer) {
    struct Case {
        const char* what;
        Edition edition;
        bool isRegistered;
        bool isOfflinePlayAllowed;  // the saved preference localRegisterAddiction
        bool panel;
        bool isSkipAsked;  // on opening the panel, or never (Google Play, iOS foreign)
    };
    // The panel needs all three at once: one of the two channel editions, no registration, and no
    // saved permission for offline play. Rivpod with the permission set therefore gets no panel
    // although the player is unregistered.
    const Case cases[] = {
        {"Korst, not registered", Edition::Korst, false, false, true, true},
        {"Rivpod, not registered", Edition::Rivpod, false, false, true, true},
        {"Rivpod, registered", Edition::Rivpod, true, false, false, false},
        {"Korst, registered", Edition::Korst, true, false, false, false},
        {"Rivpod, offline play allowed", Edition::Rivpod, false, true, false, false},
        {"Google Play", Edition::GooglePlay, false, false, false, false},
        {"iOS domestic", Edition::IosIn, false, false, false, false},
        {"iOS foreign", Edition::IosOut, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The offline choice on the offline board.
        {
            RealNameRun run(c.edition, false);
            // Set after the constructor's GameData::Load, which could otherwise replace it, and
            // before the page begins.
            GameData::antiAddictionID = c.isRegistered ? "认证成功" : "";
            GameData::localRegisterAddiction = c.isOfflinePlayAllowed;
            run.Enter();
            ASSERT_TRUE(run.BoardShown());
            // Consent is ticked first, so a player who needs no real name goes on to the menu
            // instead of being held at the consent nudge.
            run.Consent();
            run.Click("ButtonOffLineLogin");
            EXPECT_EQ(run.PanelShown(), c.panel);
            EXPECT_FALSE(run.CloseShown()) << "offline nobody may skip";
            EXPECT_EQ(run.BoardShown(), c.panel) << "without the panel the menu comes";
            // Entering the menu offline turns this flag off; while the panel holds the player back
            // the choice is not complete and the flag is still on.
            EXPECT_EQ(GameSetting::IS_UGC_VERSION, c.panel);
            // The page's own field, not the saved preference of the same name set above: it is on
            // once the panel has opened offline.
            EXPECT_EQ(run.page->localRegisterAddiction, c.panel) << "the local check serves";
        }
        // After a login.
        {
            RealNameRun run(c.edition, true);
            GameData::antiAddictionID = c.isRegistered ? "认证成功" : "";
            GameData::localRegisterAddiction = c.isOfflinePlayAllowed;
            UIPageMain& page = run.Enter();
            // Calls the follow-up of a login directly, so no login request has to be scripted; the
            // two frames let the skip question go out.
            page.OnLogin("unknown", true);
            run.t().RunFrames(2);
            EXPECT_EQ(run.PanelShown(), c.panel);
            EXPECT_EQ(run.server().SendsOf(SKIP), c.isSkipAsked ? 1 : 0);
        }
    }
}

TEST(UIPageMainRealName, OnlyAPlayerTheServerLetsSkipGetsTheCloseButton) {
    // Only a real boolean true under body.can brings the button. A missing key, a string such as
    // "yes" and an error status all count as a no.
    struct Case {
        const char* what;
        ServerDouble::Outcome answer;
        bool close;
    } cases[] = {
        {"can", ServerDouble::Reply(R"({"body":{"can":true}})"), true},
        {"cannot", ServerDouble::Reply(R"({"body":{"can":false}})"), false},
        {"no word", ServerDouble::Reply(R"({"body":{}})"), false},
        {"not a boolean", ServerDouble::Reply(R"({"body":{"can":"yes"}})"), false},
        {"refused", ServerDouble::Reply(R"({"errCode":7})", 500), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RealNameRun run(Edition::Korst, true);
        UIPageMain& page = run.Enter();
        // A second opening while an earlier answer let the player skip: the new answer decides.
        page.OnCanSkipAntiAddiction(true);
        // Scripted before the check, because CheckAddictionReg is what sends the question.
        run.server().Script(SKIP, {c.answer});
        page.CheckAddictionReg();
        run.t().RunFrames(3);
        ASSERT_TRUE(run.PanelShown());
        // The direct call of OnCanSkipAntiAddiction above only plays an answer and sends nothing,
        // so the one send comes from CheckAddictionReg.
        EXPECT_EQ(run.server().SendsOf(SKIP), 1);
        EXPECT_EQ(run.CloseShown(), c.close);
        if (!c.close) continue;
        page.inputfieldName->SetText(NAME);
        // Closing is not registering: the panel goes, the typed name is cleared and the player's
        // registration stays empty.
        run.Click("BtnCloseRegisterAntiAddiction");
        EXPECT_FALSE(run.PanelShown());
        EXPECT_TRUE(page.inputfieldName->GetText().empty()) << "nothing typed is kept";
        EXPECT_TRUE(GameData::antiAddictionID.empty());
    }
}

TEST(UIPageMainRealName, TheSkipQuestionIsNeverSentOnGooglePlayOrForeignIos) {
    for (Edition edition :
         {Edition::GooglePlay, Edition::IosOut, Edition::IosIn, Edition::Korst, Edition::Rivpod}) {
        RealNameRun run(edition, true);
        run.Enter();
        // Asked past the page, so the edition check tested here is the one inside the controller.
        // iOS domestic shows the difference: its page never opens the panel, yet a direct question
        // is sent.
        twofold::NetworkController::GetInstance()->Login_CanSkipAntiAddiction();
        run.t().RunFrames(1);
        const bool isSent = edition != Edition::GooglePlay && edition != Edition::IosOut;
        EXPECT_EQ(run.server().SendsOf(SKIP), isSent ? 1 : 0) << static_cast<int>(edition);
    }
}

TEST(UIPageMainRealName, ARivpodPlayerRegistersOfflineThenPlaysOffline) {
    // The 17-character number is NUMBER_18 without its check character, so only the length is
    // wrong; the last row pairs a good number with an empty name, which must fail too.
    struct Case {
        const char* what;
        const char* name;
        const char* number;
        bool passes;
    } cases[] = {
        {"18 characters", NAME, NUMBER_18, true},
        {"15 characters", NAME, NUMBER_15, true},
        {"17 characters", NAME, "32010219900307123", false},
        {"an empty name", "", NUMBER_18, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RealNameRun run(Edition::Rivpod, false);
        UIPageMain& page = run.Enter();
        // Clicked without consent: the real-name panel comes before the consent is looked at.
        run.Click("ButtonOffLineLogin");
        ASSERT_TRUE(run.PanelShown());
        page.inputfieldName->SetText(c.name);
        page.inputfieldIdCardNum->SetText(c.number);
        run.Click("BtnRegisterAntiAddiction");
        EXPECT_EQ(run.WaitingText(), "实名认证中");
        // 2.9 and then 0.2 more seconds put the checks on either side of the three-second wait.
        run.t().RunSeconds(2.9);
        EXPECT_EQ(run.WaitingText(), "实名认证中") << "the answer takes three seconds";
        run.t().RunSeconds(0.2);
        if (c.passes) {
            EXPECT_EQ(run.WaitingText(), "注册成功");
            EXPECT_FALSE(run.Shown(page.commonLoading));
            EXPECT_FALSE(run.PanelShown());
            EXPECT_TRUE(page.inputfieldName->GetText().empty());
            EXPECT_TRUE(page.inputfieldIdCardNum->GetText().empty());
            // Clearing isLoaded makes Load read the save again, so the value checked next comes
            // from the disk and not from memory.
            GameData::isLoaded = false;
            GameData::Load();
            EXPECT_EQ(GameData::antiAddictionID, "认证成功") << "kept in the save";
            // Registered: the offline choice, with consent, enters the menu offline.
            run.Consent();
            run.Click("ButtonOffLineLogin");
            EXPECT_FALSE(run.PanelShown());
            EXPECT_FALSE(run.BoardShown());
            EXPECT_FALSE(GameSetting::IS_UGC_VERSION);
        } else {
            EXPECT_EQ(run.WaitingText(), "认证失败");
            EXPECT_TRUE(run.Shown(page.commonLoading->btnCloseCommonLoading));
            EXPECT_TRUE(run.PanelShown()) << "the player corrects the entries";
            EXPECT_EQ(page.inputfieldIdCardNum->GetText(), c.number);
            EXPECT_TRUE(GameData::antiAddictionID.empty());
        }
        // Runs after passes and failures alike, since a refused entry must leave no trace either.
        for (const char* secret : {c.number, c.name}) {
            // An empty text is found in every string, so searching for the empty name would report
            // a match in the first log line.
            if (!*secret) continue;
            EXPECT_FALSE(run.Logged(secret)) << secret;
            EXPECT_FALSE(run.Stored(secret)) << secret;
        }
    }
}

}  // namespace
