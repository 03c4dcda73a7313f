// Cloud save: the story progress copied to the bound account and back (the upload's bytes, the
// download bringing the device in line, the answers' messages on the settings page), and the
// save copies that follow each save one at a time.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/io/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/store/SettingsStore.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageSettingPhone.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRootMain.h"
#include "tests/peer/Peer.h"
#include "tests/peer/PeerState.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::GameData;
using twofold::GameSetting;
using twofold::NetworkController;
using twofold::UIPageSettingPhone;
using twofold::test::Peer;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;

// The start scene's root with its main page and the settings page, whose message box the cloud
// answers use.
UIPageSettingPhone* OpenSettingsPage() {
    twofold::UIPageMain* page = twofold::test::OpenBareStartScene();
    // The main page's parent is the root object; the settings page becomes its sibling there.
    engine::GameObject* root = page->GetGameObject()->GetParent();
    auto* settings = engine::GameObject::CreateUI("UIPageSettingPhone", root)
                         ->AddComponent<UIPageSettingPhone>();
    // Makes the settings page the root's current page. The root has to exist by now, which is why
    // the start scene is opened first.
    twofold::UIRootMain::GetInstance()->SetPage(settings);
    return settings;
}

// What the settings page's message box shows; none while it is hidden.
std::optional<std::string> Tip(const UIPageSettingPhone* settings) {
    // No value means the box is hidden, which differs from a box shown with an empty text. Tests
    // rely on this to check that an answer said nothing.
    if (!settings->IsSettingTipShown()) return std::nullopt;
    EXPECT_FALSE(settings->IsSettingTipOKShown()) << "the answers' messages have no OK button";
    return settings->GetSettingTip();
}

// Reads every saved value again, as the next start of the game would.
void Reload() {
    // With the flag still set, Load would take the values as already read. Whatever was changed
    // but not saved is lost here, which is how the tests prove that a save took place.
    GameData::isLoaded = false;
    GameData::Load();
}

// Packs are numbered from 1. A time of -1 stands for a level not yet passed.
void SetPackTimes(float seconds) {
    for (int pack = 1; pack <= GameData::DLC_COUNT; ++pack)
        GameData::GetDLCTimeRecord(pack)->fill(seconds);
}

// ---- against the loopback peer ----

class CloudSavePeerTest : public ::testing::Test {
  protected:
    CloudSavePeerTest() {
        engine::SettingsStore& settings = t.Get().Settings();
        // Both the domestic and the foreign keys point to the peer, so the requests reach it
        // whichever version the game takes itself for.
        for (const char* key :
             {NetworkController::SERVER_URL_KEY, NetworkController::SERVER_URL_FOREIGN_KEY})
            settings.SetString(key, peer.BaseUrl());
        for (const char* key :
             {NetworkController::ACCOUNT_URL_KEY, NetworkController::ACCOUNT_URL_FOREIGN_KEY})
            settings.SetString(key, peer.AccountUrl());
        // The peer's own CA file is handed over so that the client can accept the certificate of a
        // server running on this machine.
        NetworkController::ConfigureServer("", peer.CaFile());
        NetworkController::SetRequestTimeout(10.0);
        // Fixes the reachability, so the tests do not depend on the network state of the machine
        // they run on.
        t.Get().GetDevice().SetReachabilityOverride(engine::Reachability::LAN);
    }
    // Runs frames until no request is on the road any more.
    bool RunUntilAnswered() {
        // Gives up after 10 s, as long as the request timeout set above. Callers assert the
        // result, since the checks after it make sense only once the answers are in.
        return t.RunFramesUntil([] { return NetworkController::RequestsUnderway() == 0; }, 10.0);
    }
    NetworkController* Network() const { return NetworkController::GetInstance(); }

    // Declared first, so that the client (and any connection it keeps) goes before the peer.
    Peer peer;
    TestEngine t;
};

TEST_F(CloudSavePeerTest, TheProgressGoesToTheAccountInMillisecondsAndComesBack) {
    UIPageSettingPhone* settings = OpenSettingsPage();
    GameData::Load();
    GameData::curLevel = 12;
    SetPackTimes(-1.0f);
    (*GameData::GetDLCTimeRecord(1))[0] = 12.3456f;
    (*GameData::GetDLCTimeRecord(9))[9] = 61.0f;
    Network()->Account_account_processUpload("QQ_union");
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(Tip(settings), "Uploaded successfully");

    // Exactly one upload must have gone out, so the loop below, which would keep the last match,
    // has a single one to find.
    ASSERT_EQ(peer.SendsOf("account_processUpload"), 1);
    engine::Json sent;
    for (const Peer::Received& r : peer.Journal()) {
        if (r.reqType == "account_processUpload") sent = engine::Json::parse(r.body);
    }
    EXPECT_EQ(sent.at("body").at("account_id"), "QQ_union");
    // One escaped text inside the body, not an object.
    const engine::Json& text = sent.at("body").at("game_process");
    ASSERT_TRUE(text.is_string());
    const engine::Json progress = engine::Json::parse(text.get<std::string>());
    // The level travels as text, not as a number.
    EXPECT_EQ(progress.at("mainCurLevel"), "12");
    const engine::Json& times = progress.at("dlcPassTimes");
    // 9 packs of 10 levels each in one flat list: level index i of pack p lands at (p - 1) * 10 +
    // i, so the last level of pack 9 is at 89.
    ASSERT_EQ(times.size(), 90u);
    EXPECT_EQ(times[0], 12345) << "12.3456 s truncated to whole milliseconds";
    // The mark for a level not passed is scaled like any time, -1 s to -1000 ms, and becomes -1
    // again on the way back.
    EXPECT_EQ(times[1], -1000);
    EXPECT_EQ(times[89], 61000);

    // A new phone: nothing played yet, then the account's copy.
    settings->HideSettingTip();
    // Wipes the progress in memory, so the values checked below can only have come from the
    // account.
    GameData::curLevel = 0;
    SetPackTimes(-1.0f);
    Network()->Account_account_processDownload("QQ_union");
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(Tip(settings), "Succeed");
    Reload();
    EXPECT_EQ(GameData::curLevel, 12);
    // The upload kept 12345 ms, so 12.345 s comes back and the fourth decimal of 12.3456 is gone.
    EXPECT_FLOAT_EQ((*GameData::GetDLCTimeRecord(1))[0], 12.345f);
    EXPECT_FLOAT_EQ((*GameData::GetDLCTimeRecord(9))[9], 61.0f);

    // Another account has nothing uploaded.
    Network()->Account_account_processDownload("QQ_other");
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(Tip(settings), "Loading failed");
    EXPECT_EQ(GameData::curLevel, 12);
}

TEST_F(CloudSavePeerTest, SaveCopiesGoOneAtATimeAndANewerSaveReplacesTheWaitingOne) {
    const Peer::State::Player player = peer.GetState().AddPlayer("Ann");
    // The peer knows the player by this token, which lets it file the progress under the right
    // account.
    Network()->token = player.token;
    Peer::Fault slow;
    slow.kind = Peer::Fault::Kind::Delay;
    slow.delay = std::chrono::milliseconds(400);
    // Delays one request, the first copy, by 400 ms. That keeps it under way while the next two
    // saves are made.
    peer.Script("common_setUserProgress", 1, slow);

    // The first copy leaves at once, the second has to wait, and the third takes the second's
    // place, so {"save":2} is never sent.
    Network()->Common_UserProgress(R"({"save":1})");
    Network()->Common_UserProgress(R"({"save":2})");
    Network()->Common_UserProgress(R"({"save":3})");
    ASSERT_TRUE(RunUntilAnswered());
    // The waiting copy may set out only after the slow answer has been dealt with, and in between
    // no request is under way. Two frames let it start; the second wait then covers it.
    t.RunFrames(2);
    ASSERT_TRUE(RunUntilAnswered());

    std::vector<std::string> sent;
    for (const Peer::Received& r : peer.Journal()) {
        if (r.reqType == "common_setUserProgress")
            sent.push_back(engine::Json::parse(r.body).at("body").at("progress"));
    }
    EXPECT_EQ(sent, (std::vector<std::string>{R"({"save":1})", R"({"save":3})"}));
    // Had the newest gone while the slow one was held, the slow one would have landed last.
    EXPECT_EQ(peer.GetState().FindAccount(player.uid)->progress, R"({"save":3})");

    // The road is free again: the next save goes at once.
    Network()->Common_UserProgress(R"({"save":4})");
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(peer.GetState().FindAccount(player.uid)->progress, R"({"save":4})");
}

// ---- against the server double ----

std::string Wrapped(const engine::Json& payload) {
    // The replies carry their content under "body", so every scripted payload goes through here.
    return engine::Json{{"body", payload}}.dump();
}

// `count` pack times of 1000 + i ms.
engine::Json Times(int count) {
    // Starts from an explicit array, so that a count of 0 gives [] and not null. Each place gets
    // its own value, which shows up a time that lands in the wrong pack.
    engine::Json times = engine::Json::array();
    for (int i = 0; i < count; ++i)
        times.push_back(1000 + i);
    return times;
}

class CloudSaveTest : public ::testing::Test {
  protected:
    CloudSaveTest() { GameData::Load(); }
    // Sends the download, answered with `reply`, and runs the answer.
    void Download(const std::string& reply, long status = 200) {
        // The reply has to be scripted before the request is sent. The two frames afterwards let
        // the answer arrive and be acted on.
        server.Script("account_processDownload", {ServerDouble::Reply(reply, status)});
        NetworkController::GetInstance()->Account_account_processDownload("QQ_union");
        t.RunFrames(2);
    }
    // The highest map id through which every map meets `holds`, all later ones not.
    static int Through(const std::function<bool(int mapID)>& holds) {
        int through = 0;
        // The bound is tested first, so holds is never asked about a map past the last one. The
        // second loop then makes sure there is no gap: if maps 1 to 11 hold and 12 does not, a map
        // 15 that holds is reported.
        while (through < GameData::STORY_LEVEL_COUNT && holds(through + 1))
            ++through;
        for (int m = through + 1; m <= GameData::STORY_LEVEL_COUNT; ++m)
            EXPECT_FALSE(holds(m)) << "map " << m << " after map " << through;
        return through;
    }

    TestEngine t;
    ServerDouble server;
};

std::array<bool, 8> Tutorials() {
    // The order matters: the expected arrays are compared place by place, and FIRST_FIVE and
    // FIRST_SIX mean the first entries of this list.
    return {GameData::isFinishAllTutorial,
            GameData::isFinishReadSceneTuorial,
            GameData::isFinishBubbleTuorial,
            GameData::isFinishBoomTuorial,
            GameData::isFinishDamageableOutsideTuorial,
            GameData::isFinishDamageableInsideTuorial,
            GameData::isFinishNongravityTuorial,
            GameData::isFinishTVTuorial};
}

// A device that has reached level 20: its tutorials done, maps 1 to 19 with every collectible
// and their chapter ends seen.
void PlayedThroughLevel20() {
    GameData::curLevel = 20;
    // Six of the eight flags are set, all but the last two, so this device is one tutorial ahead
    // of what level 12 brings.
    GameData::isFinishAllTutorial = GameData::isFinishReadSceneTuorial = true;
    GameData::isFinishBubbleTuorial = GameData::isFinishBoomTuorial = true;
    GameData::isFinishDamageableOutsideTuorial = GameData::isFinishDamageableInsideTuorial = true;
    // One more than the 8 that a download of level 12 gives, so a lowered count would show.
    GameData::detailCount = 9;
    // Stops at map 19, as level 20 is reached but not passed. Map ids start at 1 and the arrays at
    // 0, hence m - 1.
    for (int m = 1; m < 20; ++m) {
        GameData::collectCount[m - 1] = twofold::MapDataUtils::GetCollectTotalCount(m);
        GameData::isShowedCG[m - 1] = true;
    }
}

TEST_F(CloudSaveTest, ADownloadBringsTheDeviceInLineWithTheReceivedLevel) {
    constexpr std::array<bool, 8> ALL = {true, true, true, true, true, true, true, true};
    constexpr std::array<bool, 8> FIRST_FIVE = {true, true, true, true, true, false, false, false};
    constexpr std::array<bool, 8> FIRST_SIX = {true, true, true, true, true, true, false, false};
    const struct Case {
        const char* what;
        bool isAhead;
        // Either a text holding JSON, as the upload sends it, or an object; both forms must be
        // understood.
        engine::Json gameProcess;
        // The level always becomes the received one, capped at 31 for the 40 of the first case,
        // and it even goes down from 20 to 12. What the device had beyond that stays: the sixth
        // tutorial, the detail count of 9 and the maps through 19.
        int curLevel;
        std::array<bool, 8> tutorials;
        int detailCount;
        bool isFinishAllLevel;
        int passedThrough;  // maps with all collectibles and their chapter end seen
        // 80 times fill packs 1 to 8 and leave pack 9 alone; a record without times, as in the
        // last case, fills none.
        int packsFilled;    // packs whose times came from the record
    } cases[] = {
        {"40: the whole story", false,
         engine::OrderedJson{{"mainCurLevel", "40"}, {"dlcPassTimes", Times(90)}}.dump(), 31, ALL,
         15, true, 31, 9},
        {"12 on a fresh device", false,
         engine::OrderedJson{{"mainCurLevel", "12"}, {"dlcPassTimes", Times(90)}}.dump(), 12,
         FIRST_FIVE, 8, false, 11, 9},
        {"12 on a device ahead of it", true,
         engine::OrderedJson{{"mainCurLevel", "12"}, {"dlcPassTimes", Times(90)}}.dump(), 12,
         FIRST_SIX, 9, false, 19, 9},
        {"80 times",
         false,
         R"({"mainCurLevel":"3","dlcPassTimes":)" + Times(80).dump() + "}",
         3,
         {true, true, false, false, false, false, false, false},
         0,
         false,
         2,
         8},
        {"an object, not a text",
         false,
         engine::Json{{"mainCurLevel", "2"}, {"dlcPassTimes", Times(10)}},
         2,
         {true, true, false, false, false, false, false, false},
         0,
         false,
         1,
         1},
        {"a text holding escapes",
         false,
         R"({"note":"a \"quoted\" word, a \\ and \u00e9","mainCurLevel":"1"})",
         1,
         {true, false, false, false, false, false, false, false},
         0,
         false,
         0,
         0},
    };
    UIPageSettingPhone* settings = OpenSettingsPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A device as it starts; the download saves whatever it holds then.
        GameData::ResetToDefaults();
        // Marks the prepared values as loaded, so that a Load on the way does not replace them
        // with what the case before had saved.
        GameData::isLoaded = true;
        SetPackTimes(-1.0f);
        // Comes after the reset, which would otherwise undo it.
        if (c.isAhead) PlayedThroughLevel20();
        settings->HideSettingTip();

        Download(Wrapped({{"game_process", c.gameProcess}}));
        EXPECT_EQ(Tip(settings), "Succeed");
        // Saved at once: the next start of the game reads the same.
        Reload();
        EXPECT_EQ(GameData::curLevel, c.curLevel);
        EXPECT_EQ(Tutorials(), c.tutorials);
        EXPECT_EQ(GameData::detailCount, c.detailCount);
        EXPECT_EQ(GameData::isFinishAllLevel, c.isFinishAllLevel);
        // Entering a level automatically is forbidden exactly when the whole story is finished, so
        // one expected value serves both flags.
        EXPECT_EQ(GameData::isForbidAutoEnterLevel, c.isFinishAllLevel);
        EXPECT_EQ(Through([](int m) { return GameData::isShowedCG[m - 1]; }), c.passedThrough);
        // A map counts when its collectibles are complete. This needs at least one collectible on
        // each later map, since 0 of 0 would look complete.
        EXPECT_EQ(Through([](int m) {
                      return GameData::collectCount[m - 1] ==
                             twofold::MapDataUtils::GetCollectTotalCount(m);
                  }),
                  c.passedThrough);
        for (int pack = 1; pack <= GameData::DLC_COUNT; ++pack) {
            // The tenth time of the pack. For pack 8 it is 1000 + 70 + 9 = 1079 ms, so 1.079 s is
            // expected.
            const float last = (*GameData::GetDLCTimeRecord(pack))[9];
            if (pack <= c.packsFilled)
                EXPECT_FLOAT_EQ(last, (1000 + 10 * (pack - 1) + 9) * 0.001f) << "pack " << pack;
            else
                EXPECT_EQ(last, -1.0f) << "pack " << pack << " keeps its times";
        }
    }
}

TEST_F(CloudSaveTest, AnswersThatBringNoProgressSayWhyOrNothing) {
    const struct Case {
        const char* what;
        // Picks the version, which decides the language of the message and, for code 603, its
        // wording: the domestic one says that nothing was uploaded, the foreign one just that
        // loading failed.
        bool isForeign;
        const char* reqType;
        std::string reply;
        long status;
        // No value means that the box has to stay hidden, as for an error code without a message
        // of its own.
        std::optional<std::string> tip;
    } cases[] = {
        {"a level that is no number", true, "account_processDownload",
         Wrapped({{"game_process", R"({"mainCurLevel":"12a","dlcPassTimes":[]})"}}), 200,
         "Loading failed"},
        {"a record that is no JSON", false, "account_processDownload",
         Wrapped({{"game_process", R"({"mainCurLevel":"12")"}}), 200, "加载失败"},
        {"no record", true, "account_processDownload", Wrapped({{"progress", "x"}}), 200,
         "Loading failed"},
        {"no upload (603), domestic", false, "account_processDownload",
         Wrapped({{"errCode", 603}, {"error_msg", "none"}}), 200, "无上传存档,下载失败"},
        {"no upload (603), foreign", true, "account_processDownload",
         Wrapped({{"errCode", "603"}, {"error_msg", "none"}}), 200, "Loading failed"},
        {"another code", false, "account_processDownload",
         Wrapped({{"errCode", 500}, {"error_msg", "down"}}), 200, std::nullopt},
        {"a failed transfer", false, "account_processDownload", "<html>bad gateway</html>", 502,
         "加载失败"},
        {"upload taken", false, "account_processUpload", Wrapped(engine::Json::object()), 200,
         "上传成功"},
        {"upload refused", true, "account_processUpload",
         Wrapped({{"errCode", 640}, {"error_msg", "no"}}), 200, "Upload failed"},
    };
    UIPageSettingPhone* settings = OpenSettingsPage();
    // A level that none of the replies contains. "12a" in particular must be refused as a whole
    // and not read as 12.
    GameData::curLevel = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSetting::IS_ANDROID_GP_VERSION = c.isForeign;
        // Hides the message of the case before, which could otherwise pass for this one's.
        settings->HideSettingTip();
        server.Script(c.reqType, {ServerDouble::Reply(c.reply, c.status)});
        // The std::string makes this a comparison of the characters; two const char* would compare
        // addresses.
        if (std::string(c.reqType) == "account_processUpload")
            NetworkController::GetInstance()->Account_account_processUpload("QQ_union");
        else
            NetworkController::GetInstance()->Account_account_processDownload("QQ_union");
        t.RunFrames(2);
        EXPECT_EQ(Tip(settings), c.tip);
        EXPECT_EQ(GameData::curLevel, 7) << "nothing taken";
    }
}

TEST_F(CloudSaveTest, OutsideTheStartSceneADownloadIsTakenWithoutAMessage) {
    // No page was opened in this test, so there is no message box to write to; the progress must
    // be taken all the same.
    Download(Wrapped({{"game_process", R"({"mainCurLevel":"9","dlcPassTimes":[]})"}}));
    Reload();
    EXPECT_EQ(GameData::curLevel, 9);
    // Index 7 is map 8, the last one passed when level 9 is reached.
    EXPECT_TRUE(GameData::isShowedCG[7]);
    // A refusal without a page must be harmless too: the level taken before stays at 9.
    Download(Wrapped({{"errCode", 603}}));
    EXPECT_EQ(GameData::curLevel, 9);
}

}  // namespace
