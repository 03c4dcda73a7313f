// The community result board of the game scene: its times, the player's head, the collect and
// like buttons with the rising like effect while the game stands still, its message dialog, and
// the server's answer to a finished community level (or its failure).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/MapInfo.h"
#include "game/content/UserInfo.h"
#include "game/core/TimeHelper.h"
#include "game/flow/CommonLoading.h"
#include "game/level_ui/AchievementType.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRoot.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::AchievementType;
using twofold::NetworkController;
using twofold::UIPageUGCInGame;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;

// The replies of this server carry their payload under "body", an error code included.
std::string Wrapped(const engine::Json& payload) {
    return engine::Json{{"body", payload}}.dump();
}

// Opens a level page with the result board on it and pretends that a community level is being
// played. The board takes its data from shared state: the current map of the network controller
// and the name and head in UserInfo. A test therefore sets those first and then shows the board.
class UIPageUGCInGameTest : public ::testing::Test {
  protected:
    // The engine, the level page and the network controller are members and exist before this body
    // runs, so the board can be fetched from the UI root here.
    UIPageUGCInGameTest() {
        twofold::test::UseNumberedEnglish(700);
        twofold::GameSetting::IS_UGC_VERSION = true;
        network->token = "tok-1";
        board = twofold::UIRoot::GetInstance()->GetUIPageUGCInGame();
        Played(0.0f);
        twofold::UserInfo::nickname = "Ann";
        twofold::UserInfo::head = "3";
    }
    // Showing the board stops the game time, and both the time scale and the network map flag live
    // outside the fixture. They are put back so that the next test does not start with a level
    // standing still.
    ~UIPageUGCInGameTest() override {
        twofold::TimeHelper::SetTimeScale(1.0f);
        network->SetIsPlayNetworkMap(false);
    }
    // Level 7 of Bo is being played; its detail knew the best time `best` ms.
    void Played(float best, bool isSupport = false) {
        // The ids 7 and 9 are the ones the finish tests pass to Stage_Finish. A best time of 0
        // stands for no known best.
        twofold::MapInfo info;
        info.sid = 7;
        info.name = "Seven";
        info.author_id = 9;
        info.author_name = std::string("Bo");
        info.time_cost = best;
        info.is_support = isSupport;
        network->SetCurMapInfo(info);
        network->SetIsPlayNetworkMap(true);
    }
    // A null part counts as not shown.
    static bool Shown(const engine::Component* part) {
        return part && part->GetGameObject()->ActiveInHierarchy();
    }
    static bool Shown(const engine::GameObject* part) { return part && part->ActiveInHierarchy(); }
    std::string Text(const engine::Ref<engine::Text>& text) const { return text->GetText(); }
    // Tells the state of a button by the name of the sprite on the button's own object, such as
    // "like1" or "liked".
    std::string Picture(const char* button) const {
        return board->GetButton(button)
            ->GetGameObject()
            ->GetComponent<engine::Image>()
            ->GetSprite()
            ->name;
    }
    // Fires the button's event, so a test also covers that the page has connected its handler to
    // it.
    void Click(const char* button) { board->GetButton(button)->OnClick().Invoke(); }

    // The order of these members matters: the level page is opened on the engine `t`, which has to
    // be declared, and so built, before it.
    TestEngine t;
    ServerDouble server;
    twofold::UIPageScene* level = twofold::test::OpenLevelPage(t);
    NetworkController* network = NetworkController::GetInstance();
    UIPageUGCInGame* board = nullptr;
};

// The run is the same in every case and only the known best changes, so the record column alone
// shows which of the two was taken.
TEST_F(UIPageUGCInGameTest, TheBoardShowsTheRunAndTheSmallerOfItAndTheKnownBest) {
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->IsShowing()) << "the page starts hidden";
    // Times are in milliseconds and shown in seconds with two decimals: a run of 15230 gives
    // "15.23". Against a best of 20000 the run is the record, and against 9870 the record stays
    // "9.87". With no known best the record is left empty.
    const struct {
        const char* name;
        float best;
        const char* record;
    } cases[] = {
        {"no known best", 0.0f, ""},
        {"a new best", 20000.0f, "15.23"},
        {"an older, better best", 9870.0f, "9.87"},
        {"equal to the best", 15230.0f, "15.23"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The board reads the best time from the current map, so the map has to be set before the
        // board is shown.
        Played(c.best);
        board->ShowDialogSuccess(15230.0f);
        t.RunFrames(1);
        EXPECT_TRUE(Shown(board->imageSuccess.Get()));
        EXPECT_FALSE(Shown(board->imageDialog.Get()));
        EXPECT_EQ(Text(board->textTime), "15.23");
        EXPECT_EQ(Text(board->textRecord), c.record);
    }
    EXPECT_EQ(Text(board->textName), "Ann");
    EXPECT_EQ(Text(board->textMapID), "line 6587");
    EXPECT_EQ(Text(board->textMapName), "Seven");
    EXPECT_EQ(Text(board->textAuthorName), "line 659Bo");
    for (const auto* text :
         {board->textName.Get(), board->textMapName.Get(), board->textAuthorName.Get()})
        EXPECT_FALSE(text->IsRichText()) << "server names are shown without markup";
    EXPECT_EQ(twofold::TimeHelper::GetTimeScale(), 0.0f) << "the level stands still";
    // It rises from below on unscaled time.
    t.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(
        board->imageSuccess->GetGameObject()->GetRectTransform()->GetAnchoredPosition().y, 0.0f);
}

TEST_F(UIPageUGCInGameTest, ANumberedHeadOutsideTheBuiltInHeadsShowsHeadOne) {
    // An empty head is no number, and 99 and -2 are numbers without a built-in picture. All three
    // fall back to the first head.
    const struct {
        const char* head;
        const char* picture;
    } cases[] = {{"", "head_1"}, {"3", "head_3"}, {"99", "head_1"}, {"-2", "head_1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        twofold::UserInfo::head = c.head;
        // Each call reads the head again, so the board need not be closed between the cases.
        board->ShowDialogSuccess(1000.0f);
        EXPECT_EQ(board->imageHead->GetSprite()->name, c.picture);
    }
}

// Walks one level through like, unlike and collect. Each step checks the request, the picture on
// the button and the flag on the current map, which have to agree because the flag decides what
// the next click sends.
TEST_F(UIPageUGCInGameTest, ALikeFromTheBoardRisesWhileTheGameStandsStillAnUnlikeDoesNot) {
    board->ShowDialogSuccess(15230.0f);
    EXPECT_EQ(Picture("ButtonSupport"), "like1");
    EXPECT_EQ(Picture("ButtonCollection"), "collect");
    engine::Image* effect = board->imageSupportEffect.Get();
    EXPECT_FALSE(Shown(effect));

    // An empty body without an error code is enough for a success.
    server.Script("stage_actionSupport", {ServerDouble::Reply(Wrapped(engine::Json::object()))});
    Click("ButtonSupport");
    t.RunFrames(3);
    ASSERT_EQ(server.SendsOf("stage_actionSupport"), 1);
    EXPECT_EQ(Picture("ButtonSupport"), "liked");
    EXPECT_TRUE(network->GetCurMapInfo().is_support);
    ASSERT_TRUE(Shown(effect));
    engine::RectTransform* rect = effect->GetGameObject()->GetRectTransform();
    // The effect has already been moving for the frames that brought the reply, so its start is
    // checked with a tolerance of 20.
    EXPECT_NEAR(rect->GetAnchoredPosition().y, UIPageUGCInGame::EFFECT_FROM_Y, 20.0f);
    // The time scale is still 0 afterwards, so the effect can only have moved on unscaled time.
    t.RunSeconds(0.6);
    EXPECT_EQ(twofold::TimeHelper::GetTimeScale(), 0.0f);
    EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().y, UIPageUGCInGame::EFFECT_TO_Y);
    EXPECT_FLOAT_EQ(effect->GetColor().a, 0.0f);
    EXPECT_TRUE(Shown(effect)) << "it stays, faded out";

    server.Script("stage_actionUnsupport", {ServerDouble::Reply(Wrapped(engine::Json::object()))});
    // The same button now sends the opposite request, because the like before it set is_support on
    // the current map.
    Click("ButtonSupport");
    t.RunFrames(3);
    ASSERT_EQ(server.SendsOf("stage_actionUnsupport"), 1);
    EXPECT_EQ(Picture("ButtonSupport"), "like1");
    EXPECT_FALSE(network->GetCurMapInfo().is_support);
    // The effect's object stayed active after the like, so its alpha is what tells that nothing
    // started again.
    EXPECT_FLOAT_EQ(effect->GetColor().a, 0.0f) << "no effect for an unlike";

    // Collecting waits on the level page's panel with its text.
    server.Script("stage_actionCollect", {ServerDouble::Reply(Wrapped(engine::Json::object()))});
    Click("ButtonCollection");
    // Read before any frame runs, while the request is still on its way.
    EXPECT_EQ(level->commonLoading->textContent->GetText(), "line 655");
    t.RunFrames(3);
    EXPECT_EQ(Picture("ButtonCollection"), "collected");
    EXPECT_TRUE(network->GetCurMapInfo().is_collect);
}

// The third argument of ShowDialog decides what OK leaves behind: with false the board remains,
// and without it the board is hidden and the whole page closes.
TEST_F(UIPageUGCInGameTest, OKOnTheGiftMessageKeepsTheBoardOnAnEditorMessageClosesThePage) {
    board->ShowDialogSuccess(15230.0f);
    // True as the second argument gives the dialog its OK button and leaves the Sure button
    // hidden.
    board->ShowDialog("line 341", true, false);
    EXPECT_TRUE(Shown(board->imageDialog.Get()));
    EXPECT_TRUE(Shown(board->objDialogButtonOK.Get()));
    EXPECT_FALSE(Shown(board->objDialogButtonSure.Get()));
    Click("ButtonDialogOK");
    EXPECT_FALSE(Shown(board->imageDialog.Get()));
    EXPECT_TRUE(Shown(board->imageSuccess.Get())) << "the board stays";
    EXPECT_TRUE(board->IsShowing());

    board->ShowDialog("line 251", true);
    EXPECT_FALSE(Shown(board->imageSuccess.Get())) << "an editor message hides the board";
    Click("ButtonDialogOK");
    EXPECT_FALSE(board->IsShowing());
}

// Follows a successful finish through all it sets off: the board with the server's time, the
// achievements, the event name, a new request for the finished levels and the caller's callback.
TEST_F(UIPageUGCInGameTest, TheFinishReplyShowsTheBoardGrantsAndReportsTheLevel) {
    // The server counts the finished levels. Nine is just below the achievement for ten maps and
    // ten just reaches it, while the one for a single map is granted both times.
    const struct {
        int finishStage;
        bool isTenGranted;
    } cases[] = {{9, false}, {10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finishStage);
        // Achievements and event names are static and would carry over from the first round, where
        // they could make the second pass without a grant.
        twofold::GameData::isAchievemented.fill(false);
        twofold::GAHelper::ResetToDefaults();
        // Closing the board first makes sure that it is this round's reply that shows it.
        board->Close();
        Played(20000.0f);
        int callbacks = 0;
        // The reply's 12000 differs from the 12345 sent, so "12.00" can only come from the server.
        // It is also below the known best of 20000 and thus becomes the record.
        server.Script("stage_finish",
                      {ServerDouble::Reply(
                          Wrapped({{"time_cost", 12000}, {"finish_stage", c.finishStage}}))});
        server.Script("common_finishedSidList",
                      {ServerDouble::Reply(Wrapped({{"sid_list", {7}}}))});
        // The earlier round has asked for this list too, so only the increase is compared.
        const int listsBefore = server.SendsOf("common_finishedSidList");
        network->Stage_Finish(7, 9, 12345, [&] { ++callbacks; });
        t.RunFrames(3);
        EXPECT_TRUE(Shown(board->imageSuccess.Get()));
        EXPECT_EQ(Text(board->textTime), "12.00") << "the server's time";
        EXPECT_EQ(Text(board->textRecord), "12.00");
        EXPECT_EQ(server.SendsOf("common_finishedSidList"), listsBefore + 1);
        const auto granted = [](AchievementType type) {
            return twofold::GameData::isAchievemented[static_cast<size_t>(type)];
        };
        EXPECT_TRUE(granted(AchievementType::UGC_FinishOneMap));
        EXPECT_EQ(granted(AchievementType::UGC_FinishTenMap), c.isTenGranted);
        // The 7 at the end is the level's id.
        EXPECT_EQ(twofold::GAHelper::GetPreEventName(), "CompleteLevel7");
        EXPECT_EQ(callbacks, 1) << "the success point's callback closes its panel";
    }
}

// A lost upload must not cost the player the result: the board appears all the same, with the time
// measured locally, and the message stands both on the loading panel and over the board.
TEST_F(UIPageUGCInGameTest, AFailedFinishFailsItsPanelAndShowsTheBoardWithTheLocalTime) {
    // The failure comes as an HTTP status, as an error code in the body, or as a reply that lacks
    // time_cost and so gives the board no time to show.
    const struct {
        const char* name;
        ServerDouble::Outcome outcome;
    } cases[] = {
        {"HTTP 500", ServerDouble::Reply("oops", 500)},
        {"an error code", ServerDouble::Reply(Wrapped({{"errCode", 700}}))},
        {"no time in the reply", ServerDouble::Reply(Wrapped({{"finish_stage", 1}}))},
    };
    twofold::CommonLoading* panel = level->commonLoading.Get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        board->Close();
        Played(0.0f);
        int callbacks = 0;
        // The same outcome is queued five times, so that a repeated request would meet the same
        // failure.
        server.Script("stage_finish", {c.outcome, c.outcome, c.outcome, c.outcome, c.outcome});
        // Stage_Finish is called directly here, so the test itself shows the panel that the
        // failure has to change.
        panel->Show(twofold::CommonLoadType::FINISH_STAGE, 1, "uploading", 1.0f);
        network->Stage_Finish(7, 9, 12345, [&] { ++callbacks; });
        // Waits for the board and not for a fixed number of frames, since the failure may take a
        // while to be final; 60 seconds is the limit.
        ASSERT_TRUE(t.RunFramesUntil([&] { return board->IsShowing(); }, 60.0));
        t.RunFrames(1);
        EXPECT_TRUE(Shown(board->imageSuccess.Get()));
        // 12345 ms is 12.345 s, rounded to two decimals.
        EXPECT_EQ(Text(board->textTime), "12.35") << "the time that was sent";
        EXPECT_EQ(Text(board->textRecord), "");
        EXPECT_TRUE(Shown(panel));
        EXPECT_TRUE(Shown(panel->btnCloseCommonLoading.Get())) << "the panel can be closed";
        EXPECT_EQ(panel->textContent->GetText(),
                  "The result could not be uploaded, please check the network");
        // The callback stands for success and would close the panel, which has to stay up with its
        // message.
        EXPECT_EQ(callbacks, 0);
        // The board covers the panel: the failure shows over the board too, and OK keeps it.
        EXPECT_TRUE(Shown(board->imageDialog.Get()));
        EXPECT_EQ(Text(board->textDialog),
                  "The result could not be uploaded, please check the network");
        Click("ButtonDialogOK");
        EXPECT_TRUE(Shown(board->imageSuccess.Get()));
        EXPECT_FALSE(Shown(board->imageDialog.Get()));
    }
}

}  // namespace
