// The community's replies against the server double: the level lists, the actions on a level,
// its tags, the finished list, a late detail and where a level's data may come from; what the
// community page is told, what is sent and what the waiting panel says.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/CommunityEvents.h"
#include "game/content/EventHub.h"
#include "game/content/GameSetting.h"
#include "game/content/MapCover.h"
#include "game/flow/CommonLoading.h"
#include "game/frontend/UIPageMain.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRoot.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Json;
using twofold::CommonLoadType;
using twofold::EventHub;
using twofold::MapCover;
using twofold::MapInfo;
using twofold::NetworkController;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;

std::string Wrapped(const Json& payload) {
    return Json{{"body", payload}}.dump();
}

// The total of gifts is optional in most lists: the followed and history cases are read without it
// and show 0, but the list of all levels is refused when it is missing.
Json Level(int sid, bool isWithRewards) {
    Json level = {{"sid", sid},
                  {"name", "level " + std::to_string(sid)},
                  {"cover", "https://game.test/files/cover.png"},
                  {"author_name", "ann"},
                  {"author_head", "3"},
                  {"author_id", 21},
                  {"time_publish", "2026-01-01 10:00:00"},
                  {"support", 4},
                  {"played", 9},
                  {"comment", 2}};
    if (isWithRewards) level["rewards_total"] = 6;
    return level;
}

// A detail reply of level `sid`: three givers, the second without a head.
std::string Detail(int sid) {
    // The caller picks the sid in the reply apart from the one it asks for, so a test can answer a
    // question about level 9 with level 5.
    return Wrapped({{"sid", sid},
                    {"name", "Two rooms"},
                    {"time_publish", "2026-01-01 10:00:00"},
                    {"cover", ""},
                    {"author_name", "ann"},
                    {"author_head", "3"},
                    {"author_id", 21},
                    {"data", "https://game.test/files/level-7"},
                    {"support", 4},
                    {"played", 9},
                    {"is_collect", false},
                    {"is_reward", false},
                    {"is_support", false},
                    {"is_complain", false},
                    {"time_cost", 0},
                    {"reward_list",
                     {{{"uid", 1}, {"head", "2"}, {"nickname", "bo"}},
                      {{"uid", 2}, {"nickname", "cy"}},
                      {{"uid", 3}, {"head", "4"}, {"nickname", "di"}}}}});
}

// The fixture turns what the game tells the page into short lines of text: list events go into
// `lists`, warnings and analytics are picked out of the log. Tests then compare whole vectors, so
// a missing, doubled or extra event fails as clearly as a wrong one.
class NetworkControllerStageListsTest : public ::testing::Test {
  protected:
    NetworkControllerStageListsTest() {
        engine::Log::Subscribe([this](engine::LogKind kind, const std::string& line) {
            if (kind == engine::LogKind::Warning) warnings.push_back(line);
            // Searching backwards from position 0 can match just at the start, which makes this a
            // test for the prefix. What follows it is the event's name, such as "LikeLevel7".
            if (line.rfind(twofold::GAHelper::LOG_PREFIX, 0) == 0)
                analytics.push_back(line.substr(std::string(twofold::GAHelper::LOG_PREFIX).size()));
        });
        Hear<twofold::CommunityListArrived>(
            [this](const auto& e) { Heard("all " + e.order, e.mapInfos); });
        // Heard has to run first, because it pushes the line that the count of small levels is
        // then added to. Two big levels and no small ones give "recommend: 3/0 4/0 small 0".
        Hear<twofold::CommunityRecommendArrived>([this](const auto& e) {
            Heard("recommend", e.big);
            lists.back() += " small " + std::to_string(e.small.size());
        });
        Hear<twofold::CommunityFollowedArrived>(
            [this](const auto& e) { Heard("followed", e.mapInfos); });
        Hear<twofold::CommunityCollectionArrived>(
            [this](const auto& e) { Heard("collection", e.mapInfos); });
        Hear<twofold::CommunityHistoryArrived>(
            [this](const auto& e) { Heard("history", e.mapInfos); });
        Hear<twofold::CommunityRandomArrived>(
            [this](const auto& e) { Heard("random", e.mapInfos); });
        // A failed page of the whole list has its own event, so it is recorded too; the other
        // lists' failures show just on the panel.
        Hear<twofold::CommunityListPageFailed>(
            [this](const auto&) { lists.push_back("page failed"); });
    }
    // The callers pass generic lambdas, from which the event type can't be deduced, so it has to
    // be named, as in Hear<CommunityTagsSet>. The std::function parameter then fixes the lambda's
    // argument to that event.
    template <class Event>
    void Hear(std::function<void(const Event&)> handler) {
        EventHub::Subscribe<Event>(std::move(handler));
    }
    // "what: sid/rewards sid/rewards ..."
    void Heard(const std::string& what, const std::vector<MapInfo>& infos) {
        // A list of level 3 with six gifts and level 4 with six reads "all played: 3/6 4/6"; an
        // empty one leaves just the name and the colon, as in "collection:".
        std::string line = what + ":";
        for (const MapInfo& info : infos)
            line += " " + std::to_string(info.sid) + "/" + std::to_string(info.rewardTotal);
        lists.push_back(line);
    }
    void OpenStartScene() {
        page = twofold::test::OpenBareStartScene();
        // A fatal assertion leaves just this helper, not the test that called it; the test goes on
        // with its next line.
        ASSERT_NE(page, nullptr);
    }
    twofold::CommonLoading* Panel() const { return page->commonLoading.Get(); }
    std::string PanelText() const { return Panel()->textContent->GetText(); }
    bool IsPanelShown() const { return Panel()->GetGameObject()->ActiveSelf(); }
    bool IsCloseShown() const {
        return Panel()->btnCloseCommonLoading->GetGameObject()->ActiveSelf();
    }
    NetworkController* Network() const { return NetworkController::GetInstance(); }
    // Later matches overwrite earlier ones, so the result is the newest send of this type, or null
    // when there was none. It points into the server double's own record, so use it before
    // anything more is sent.
    const ServerDouble::Sent* Last(const std::string& reqType) const {
        const ServerDouble::Sent* found = nullptr;
        for (const ServerDouble::Sent& s : server.Posted())
            if (s.reqType == reqType) found = &s;
        return found;
    }
    int Warned(const std::string& text) const {
        int count = 0;
        for (const std::string& line : warnings)
            count += line.find(text) != std::string::npos;
        return count;
    }

    // The order matters: the engine has to exist before the server double and before the
    // constructor subscribes to the log and the events.
    TestEngine t;
    ServerDouble server;
    twofold::UIPageMain* page = nullptr;
    std::vector<std::string> warnings;
    std::vector<std::string> lists;
    std::vector<std::string> analytics;
};

// One table drives the six list requests through the same steps: open the panel of the right type,
// script the reply, ask, run two frames. A reply is taken whole or not at all.
TEST_F(NetworkControllerStageListsTest, ListRepliesReachThePageWholeOrFailTheirPanel) {
    twofold::GameSetting::IS_ANDROID_GP_VERSION = true;  // the foreign texts
    OpenStartScene();
    // Braces around two objects make a JSON array, as neither is a pair that begins with a key.
    const Json two = {Level(3, false), Level(4, false)};
    const Json twoRewarded = {Level(3, true), Level(4, true)};
    // Just the second level is spoiled, by a count given as text. The valid first one must not be
    // shown either, so the case expects no levels at all.
    Json badElement = twoRewarded;
    badElement[1]["support"] = "4";
    // Three outcomes are told apart. A good list is heard and called back; a list that is simply
    // absent, as in random without levels, is heard by nobody yet still called back; a malformed
    // one runs no callback and ends the panel. A random reply of 1001 levels is refused for its
    // length, though its levels are valid.
    const struct {
        const char* what;
        const char* reqType;
        std::function<void(std::function<void()>)> ask;
        CommonLoadType panel;
        Json reply;
        const char* heard;  // "" for nothing
        // This isn't the same as having been heard: "recommend without big" expects the callback
        // and no event.
        bool isCalledBack;
        const char* panelText;  // "" when the panel stays as shown
    } cases[] = {
        {"all", "stage_listAll",
         [this](auto cb) { Network()->Stage_List_All("played", cb, 96, 196); },
         CommonLoadType::LOAD_MORE_STAGELIST, Json{{"order", "played"}, {"stages", twoRewarded}},
         "all played: 3/6 4/6", true, ""},
        {"all, an element's count as text", "stage_listAll",
         [this](auto cb) { Network()->Stage_List_All("played", cb, 96, 196); },
         CommonLoadType::LOAD_MORE_STAGELIST, Json{{"order", "played"}, {"stages", badElement}},
         "page failed", false, "Loading failed"},
        {"all without the list", "stage_listAll",
         [this](auto cb) { Network()->Stage_List_All("played", cb, 0, 100); },
         CommonLoadType::LOAD_MORE_STAGELIST, Json{{"order", "played"}}, "page failed", false,
         "Loading failed"},
        {"all without gifts' totals", "stage_listAll",
         [this](auto cb) { Network()->Stage_List_All("played", cb, 0, 100); },
         CommonLoadType::LOAD_MORE_STAGELIST, Json{{"order", "played"}, {"stages", two}},
         "page failed", false, "Loading failed"},
        {"recommend", "stage_recommend", [this](auto cb) { Network()->Stage_Recommend(cb); },
         CommonLoadType::UGCTopItemRefresh, Json{{"big", two}, {"small", Json::array()}},
         "recommend: 3/0 4/0 small 0", true, ""},
        {"recommend without big", "stage_recommend",
         [this](auto cb) { Network()->Stage_Recommend(cb); }, CommonLoadType::UGCTopItemRefresh,
         Json{{"small", two}}, "", true, ""},
        {"recommend without small", "stage_recommend",
         [this](auto cb) { Network()->Stage_Recommend(cb); }, CommonLoadType::UGCTopItemRefresh,
         Json{{"big", two}}, "", false, "Data acquisition failed, please try again later"},
        {"followed", "stage_followed", [this](auto cb) { Network()->Stage_List_Followed(cb); },
         CommonLoadType::UGCTopItemRefresh, Json{{"stages", two}}, "followed: 3/0 4/0", true, ""},
        {"followed, levels not in an array", "stage_followed",
         [this](auto cb) { Network()->Stage_List_Followed(cb); }, CommonLoadType::UGCTopItemRefresh,
         Json{{"stages", Level(3, false)}}, "", false,
         "Failed to load \"Follow List\" data, please try again later"},
        {"collection, empty", "stage_collection",
         [this](auto cb) { Network()->Stage_List_Collection(cb); },
         CommonLoadType::UGCTopItemRefresh, Json{{"stages", Json::array()}}, "collection:", true,
         ""},
        {"history", "stage_history", [this](auto cb) { Network()->Stage_History(cb); },
         CommonLoadType::UGCTopItemRefresh, Json{{"stages", two}}, "history: 3/0 4/0", true, ""},
        {"random", "stage_listRandom", [this](auto cb) { Network()->Stage_ListRandom(cb); },
         CommonLoadType::UGCTopItemRefresh, Json{{"stages", twoRewarded}}, "random: 3/6 4/6", true,
         ""},
        {"random without levels", "stage_listRandom",
         [this](auto cb) { Network()->Stage_ListRandom(cb); }, CommonLoadType::UGCTopItemRefresh,
         Json::object(), "", true, ""},
        {"random over the array cap", "stage_listRandom",
         [this](auto cb) { Network()->Stage_ListRandom(cb); }, CommonLoadType::UGCTopItemRefresh,
         Json{{"stages", Json(std::vector<Json>(1001, Level(1, true)))}}, "", false,
         "Failed to load levels, please try again later"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lists.clear();
        warnings.clear();
        // The type has to match the request, as a failure writes just to its own panel. The text
        // "waiting" serves as a mark: if it is still there afterwards, the reply didn't touch the
        // panel.
        Panel()->Show(c.panel, 1, "waiting", 1.0f);
        server.Script(c.reqType, {ServerDouble::Reply(Wrapped(c.reply))});
        int callBacks = 0;
        c.ask([&] { ++callBacks; });
        t.RunFrames(2);
        EXPECT_EQ(callBacks, c.isCalledBack ? 1 : 0);
        // An empty `heard` means no event at all, not an event with an empty text, hence the empty
        // vector.
        EXPECT_EQ(lists, std::string(c.heard).empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{c.heard});
        if (std::string(c.panelText).empty()) {
            EXPECT_EQ(PanelText(), "waiting");
            // The remaining checks concern failures, so cases that leave the panel alone stop
            // here.
            continue;
        }
        EXPECT_EQ(PanelText(), c.panelText);
        EXPECT_TRUE(IsCloseShown());
        EXPECT_EQ(Warned("reply dropped"), c.isCalledBack ? 0 : 1) << "one line names the key";
    }
}

TEST_F(NetworkControllerStageListsTest, TheEndOfTheWholeListIsToldByItsCodeAsNumberOrText) {
    twofold::GameSetting::IS_ANDROID_GP_VERSION = true;
    OpenStartScene();
    // The code 644 means the end of the list in both forms, its neighbour 643 is an ordinary
    // failure, and so is a reply that is no JSON at all. The four differ in the panel's text, not
    // in the event.
    const struct {
        const char* what;
        ServerDouble::Outcome outcome;
        const char* text;
    } cases[] = {
        {"644", ServerDouble::Reply(Wrapped({{"errCode", 644}})), "No more content"},
        {"\"644\"", ServerDouble::Reply(Wrapped({{"errCode", "644"}})), "No more content"},
        {"643", ServerDouble::Reply(Wrapped({{"errCode", 643}})), "Loading failed"},
        {"no object", ServerDouble::Reply("<html>busy</html>", 503), "Loading failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lists.clear();
        Panel()->Show(CommonLoadType::LOAD_MORE_STAGELIST, 1, "waiting", 1.0f);
        server.Script("stage_listAll", {c.outcome});
        // No callback is given here, which the request has to accept.
        Network()->Stage_List_All("support", nullptr, 96, 196);
        t.RunFrames(2);
        EXPECT_EQ(PanelText(), c.text);
        EXPECT_TRUE(IsCloseShown());
        EXPECT_EQ(lists, std::vector<std::string>{"page failed"}) << "the page may ask again";
    }
    // Another panel on screen shows nothing of a list's failure.
    Panel()->Show(CommonLoadType::MapDetail, 1, "detail", 1.0f);
    server.Script("stage_listRandom", {ServerDouble::Reply(Wrapped({{"errCode", 500}}))});
    Network()->Stage_ListRandom(nullptr);
    t.RunFrames(2);
    EXPECT_EQ(PanelText(), "detail");
}

// Each action is judged by three traces: the event told to the page, the text on the panel and the
// analytics name. Some error codes count as success, because the server already has what was asked
// for: 629 for a like, 630 for an unlike, 627 for collecting and 631 for a report.
TEST_F(NetworkControllerStageListsTest, ActionsTellThePageTheirLevelAndEndTheirPanel) {
    twofold::GameSetting::IS_ANDROID_GP_VERSION = true;
    OpenStartScene();
    std::vector<std::string> told;
    // The change is 1 for a like and -1 for an unlike. A like the server had counted before comes
    // with isFlagOnly set, so "support 7 1 flag" differs from a new like's "support 7 1".
    Hear<twofold::CommunitySupportChanged>([&](const auto& e) {
        told.push_back("support " + std::to_string(e.sid) + " " + std::to_string(e.change) +
                       (e.isFlagOnly ? " flag" : ""));
    });
    Hear<twofold::CommunityCollectChanged>([&](const auto& e) {
        told.push_back("collect " + std::to_string(e.sid) + " " + std::to_string(e.change));
    });
    Hear<twofold::CommunityLevelReported>(
        [&](const auto& e) { told.push_back("reported " + std::to_string(e.sid)); });
    const auto ok = ServerDouble::Reply(Wrapped(Json::object()));
    // Taking the code as Json lets the same helper write 631 and "631", which the two report cases
    // need.
    const auto code = [](Json c) { return ServerDouble::Reply(Wrapped({{"errCode", c}})); };
    const struct {
        const char* what;
        const char* reqType;
        // The like cases open no panel, so their text has to come from the action itself. The
        // collect and report cases first show one saying "waiting"; a report leaves that text
        // alone, even when it fails.
        std::function<void()> act;
        ServerDouble::Outcome outcome;
        const char* told;  // "" for nothing
        const char* panelText;
        const char* analytics;  // "" for none
    } cases[] = {
        {"like", "stage_actionSupport", [this] { Network()->Stage_Support(7, 21); }, ok,
         "support 7 1", "点赞成功", "LikeLevel7"},
        {"like counted before", "stage_actionSupport", [this] { Network()->Stage_Support(7, 21); },
         code(629), "support 7 1 flag", "点赞成功", "LikeLevel7"},
        {"like refused", "stage_actionSupport", [this] { Network()->Stage_Support(7, 21); },
         code(500), "", "Like failed, please try again later", ""},
        {"unlike counted before", "stage_actionUnsupport",
         [this] { Network()->Stage_Unsupport(8, 21); }, code(630), "support 8 -1 flag",
         "取消点赞成功", ""},
        {"collect", "stage_actionCollect",
         [this] {
             Panel()->Show(CommonLoadType::CollectInGame, 1, "waiting", 1.0f);
             Network()->Stage_Collect(9, 21);
         },
         code(627), "collect 9 1", "收藏成功", "SubLevel9"},
        {"uncollect refused", "stage_actionUncollect",
         [this] {
             Panel()->Show(CommonLoadType::CollectInGame, 1, "waiting", 1.0f);
             Network()->Stage_Uncollect(9, 21);
         },
         code(500), "", "Failed to cancel collection, please try again later", ""},
        {"report done before", "stage_actionComplain",
         [this] {
             Panel()->Show(CommonLoadType::MapDetail, 1, "waiting", 1.0f);
             Network()->Stage_Complain(7, 21);
         },
         code(631), "reported 7", "waiting", ""},
        {"report: 631 as text is an ordinary failure", "stage_actionComplain",
         [this] {
             Panel()->Show(CommonLoadType::MapDetail, 1, "waiting", 1.0f);
             Network()->Stage_Complain(7, 21);
         },
         code("631"), "", "waiting", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both vectors are filled by subscriptions that last for the whole test, so they have to
        // be emptied for each case.
        told.clear();
        analytics.clear();
        twofold::GAHelper::ResetToDefaults();  // an event like the last one would not go again
        server.Script(c.reqType, {c.outcome});
        c.act();
        t.RunFrames(2);
        // This stops the test on null, since the next line reads the body through the pointer.
        ASSERT_NE(Last(c.reqType), nullptr);
        EXPECT_EQ(Last(c.reqType)->body.at("author_id"), 21);
        EXPECT_EQ(told, std::string(c.told).empty() ? std::vector<std::string>{}
                                                    : std::vector<std::string>{c.told});
        // Success texts are Chinese here although the foreign edition is chosen; the failure texts
        // are English.
        EXPECT_EQ(PanelText(), c.panelText);
        // Other analytics may be logged in the same frames, so just the like and collect names are
        // compared. Unlikes, reports and refused actions are expected to add none.
        std::vector<std::string> sent;
        for (const std::string& name : analytics)
            if (name.rfind("LikeLevel", 0) == 0 || name.rfind("SubLevel", 0) == 0)
                sent.push_back(name);
        EXPECT_EQ(sent, std::string(c.analytics).empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{c.analytics});
    }
}

TEST_F(NetworkControllerStageListsTest, InTheLevelSceneAFailedActionEndsTheLevelPagesPanel) {
    twofold::GameSetting::IS_ANDROID_GP_VERSION = true;
    twofold::test::OpenGameScene(t, twofold::test::FloorLevel(30, 1), 3);
    // The level scene has its own page with its own panel. The fixture's `page` stays null in this
    // test, so the Panel helpers can't be used and the panel is fetched from the root.
    twofold::CommonLoading* panel =
        twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageScene>()->commonLoading.Get();
    panel->Show(CommonLoadType::CollectInGame, 1, "waiting", 1.0f);
    server.Script("stage_actionCollect", {ServerDouble::Reply(Wrapped({{"errCode", 500}}))});
    Network()->Stage_Collect(7, 21);
    t.RunFrames(2);
    EXPECT_EQ(panel->textContent->GetText(), "Collection failed, please try again later");
    EXPECT_TRUE(panel->btnCloseCommonLoading->GetGameObject()->ActiveSelf());
}

TEST_F(NetworkControllerStageListsTest, InTheLevelSceneTakenActionsMarkThePlayedLevel) {
    twofold::GameSetting::IS_ANDROID_GP_VERSION = true;
    twofold::test::OpenGameScene(t, twofold::test::FloorLevel(30, 1), 3);
    // The record carries the same sid as the actions below and is set before them, because the
    // actions mark the level being played.
    MapInfo played;
    played.sid = 7;
    played.author_id = 21;
    played.support = 4;
    Network()->SetCurMapInfo(played);
    const auto ok = ServerDouble::Reply(Wrapped(Json::object()));
    // Replies are queued by request type, so the one for uncollecting can be scripted now though
    // it is asked for last.
    server.Script("stage_actionCollect", {ok});
    server.Script("stage_actionSupport", {ServerDouble::Reply(Wrapped({{"errCode", 629}}))});
    server.Script("stage_actionUncollect", {ok});
    Network()->Stage_Collect(7, 21);
    Network()->Stage_Support(7, 21);
    // Collect and like are both under way before these frames run, and each reply must mark its
    // own flag.
    t.RunFrames(2);
    EXPECT_TRUE(Network()->GetCurMapInfo().is_collect);
    EXPECT_TRUE(Network()->GetCurMapInfo().is_support) << "a like counted before is a like";
    // The code 629 says the like is already part of the count, so the flag changes while the
    // number stays 4.
    EXPECT_EQ(Network()->GetCurMapInfo().support, 4) << "the result board keeps the count";
    Network()->Stage_Uncollect(7, 21);
    t.RunFrames(2);
    EXPECT_FALSE(Network()->GetCurMapInfo().is_collect);
}

// Reading and setting share one table, as both replies carry the same tags. A refused read tells
// the page nothing, while a refused set sends an event of its own.
TEST_F(NetworkControllerStageListsTest, TagRepliesFillTheEditorOrFailItsPanel) {
    twofold::GameSetting::IS_ANDROID_GP_VERSION = true;
    OpenStartScene();
    std::vector<std::string> told;
    // The main tag and the sub tags are joined by commas, as in "puzzle,laser,box". Without tags
    // the result is empty, which is why the expected text "read 7  empty" has two spaces.
    const auto tagsText = [](const std::string& main, const std::vector<std::string>& subs) {
        std::string line = main;
        for (const std::string& s : subs)
            line += "," + s;
        return line;
    };
    Hear<twofold::CommunityTagsRead>([&](const auto& e) {
        told.push_back("read " + std::to_string(e.sid) + " " + tagsText(e.mainTag, e.subTags) +
                       (e.isEmpty ? " empty" : ""));
    });
    Hear<twofold::CommunityTagsSet>([&](const auto& e) {
        told.push_back("set " + std::to_string(e.sid) + " " + tagsText(e.mainTag, e.subTags));
    });
    Hear<twofold::CommunityTagsSetFailed>(
        [&](const auto& e) { told.push_back("set failed " + std::to_string(e.sid)); });
    const Json tags = {{"tags", {{"main", "puzzle"}, {"sub", {"laser", "box"}}}}};
    // The code 645 is taken as a valid answer without tags, as a number or as text, while 646 is a
    // refusal. Tags without the sub list are refused as well, so a main tag alone isn't passed on.
    const struct {
        const char* what;
        const char* reqType;
        Json reply;
        const char* told;
        const char* panelText;
        // The panel closes when the tags are read, empty or set, and stays open to show a failure.
        bool isPanelShown;
    } cases[] = {
        {"read", "stage_getTag", tags, "read 7 puzzle,laser,box", "获取我的标签成功", false},
        {"none yet",
         "stage_getTag",
         {{"errCode", 645}},
         "read 7  empty",
         "Get my label successfully,but it is empty",
         false},
        {"none yet, as text",
         "stage_getTag",
         {{"errCode", "645"}},
         "read 7  empty",
         "Get my label successfully,but it is empty",
         false},
        {"refused", "stage_getTag", {{"errCode", 646}}, "", "Failed to get my label", true},
        {"read without sub tags",
         "stage_getTag",
         {{"tags", {{"main", "puzzle"}}}},
         "",
         "Failed to get my label",
         true},
        {"set", "stage_setTag", tags, "set 7 puzzle,laser,box", "设置标签成功", false},
        {"set refused",
         "stage_setTag",
         {{"errCode", 500}},
         "set failed 7",
         "Failed to set label",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        told.clear();
        server.Script(c.reqType, {ServerDouble::Reply(Wrapped(c.reply))});
        if (std::string(c.reqType) == "stage_getTag") {
            Network()->Stage_GetTag(7, nullptr);
            EXPECT_EQ(PanelText(), "Get my label");
        } else {
            Network()->Stage_SetTag(7, "puzzle", {"laser", "box"});
            // The body is read before a frame has run, so the request is already with the server
            // double when the call returns.
            EXPECT_EQ(Last("stage_setTag")->body.at("tags"),
                      engine::OrderedJson({{"main", "puzzle"}, {"sub", {"laser", "box"}}}));
        }
        t.RunFrames(2);
        EXPECT_EQ(told, std::string(c.told).empty() ? std::vector<std::string>{}
                                                    : std::vector<std::string>{c.told});
        EXPECT_EQ(PanelText(), c.panelText);
        EXPECT_EQ(IsPanelShown(), c.isPanelShown);
    }
}

TEST_F(NetworkControllerStageListsTest, OneFinishedListAnswersEveryCoverThatAsked) {
    twofold::GameSetting::IS_ANDROID_GP_VERSION = false;  // the domestic texts
    twofold::GameSetting::IS_IOS_OUT_VERSION = false;
    OpenStartScene();
    int landed = 0;
    Hear<twofold::FinishedListArrived>([&](const auto&) { ++landed; });
    // The reference is taken once and used to the end of the test, which works because the list is
    // refilled in place. Replacing the container would leave holders of the reference with the old
    // one.
    std::vector<int32_t>& list = Network()->GetFinishedList();
    server.Script("common_finishedSidList", {ServerDouble::Reply(Wrapped({{"sid_list", {3, 9}}}))});
    int callBacks = 0;
    // The calls come before the first reply, so they join the request already under way: twenty
    // callbacks, but one send and one event.
    for (int i = 0; i < 20; ++i)
        Network()->Common_FinishedList([&] { ++callBacks; });
    t.RunFrames(2);
    EXPECT_EQ(server.SendsOf("common_finishedSidList"), 1);
    EXPECT_EQ(callBacks, 20);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(list, (std::vector<int32_t>{3, 9}));
    // The community can be opened once the list has been loaded; an empty list and a later
    // failure, both tried below, don't take that back.
    EXPECT_TRUE(Network()->IsCanOpenUGC());

    // Empty: refilled in place, still loaded.
    server.Script("common_finishedSidList",
                  {ServerDouble::Reply(Wrapped({{"sid_list", Json::array()}}))});
    // The earlier request has ended, so this call sends a new one instead of joining it.
    Network()->Common_FinishedList(nullptr);
    t.RunFrames(2);
    EXPECT_EQ(&Network()->GetFinishedList(), &list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(landed, 2);

    // A failure keeps the list, runs no callback, ends the recommendations' panel, and the next
    // call asks again.
    Panel()->Show(CommonLoadType::UGCTopItemRefresh, 1, "waiting", 1.0f);
    // The replies are used in this order. In the first, the text "2" among the numbers refuses the
    // list, and the 1 before it must not be stored; the second gives the retry a valid list.
    server.Script("common_finishedSidList", {ServerDouble::Reply(Wrapped({{"sid_list", {1, "2"}}})),
                                             ServerDouble::Reply(Wrapped({{"sid_list", {5}}}))});
    callBacks = 0;
    Network()->Common_FinishedList([&] { ++callBacks; });
    t.RunFrames(2);
    EXPECT_EQ(callBacks, 0);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(Network()->IsCanOpenUGC());
    EXPECT_EQ(PanelText(), "数据获取失败,请稍后重试");
    // The failure must have ended the pending state, or this call would wait on a request that is
    // already over.
    Network()->Common_FinishedList([&] { ++callBacks; });
    t.RunFrames(2);
    EXPECT_EQ(callBacks, 1);
    EXPECT_EQ(list, (std::vector<int32_t>{5}));
}

TEST_F(NetworkControllerStageListsTest, ALateDetailIsDroppedAndGiversKeepTheirPlaces) {
    OpenStartScene();
    std::vector<MapInfo> shown;
    Hear<twofold::CommunityDetailArrived>([&](const auto& e) { shown.push_back(e.mapInfo); });
    server.Script("stage_detail", {ServerDouble::Reply(Detail(5)), ServerDouble::Reply(Detail(7))});
    int callBacks = 0;
    // Both questions are asked before a reply lands. When level 5 arrives, level 7 is the one
    // awaited, so neither the event nor the callback of the first call happens.
    Network()->Stage_Detail(nullptr, 5, false, 0, [&] { ++callBacks; });
    Network()->Stage_Detail(nullptr, 7, false, 0, [&] { ++callBacks; });
    t.RunFrames(2);
    ASSERT_EQ(shown.size(), 1u) << "only the level asked for last";
    EXPECT_EQ(shown[0].sid, 7);
    EXPECT_EQ(callBacks, 1);
    EXPECT_EQ(shown[0].reward_list_uid, (std::vector<int32_t>{1, 2, 3}));
    // The second giver has no head and gets an empty text in its place. The three lists are
    // parallel, so leaving it out would pair "di" with the wrong entry.
    EXPECT_EQ(shown[0].reward_list_head, (std::vector<std::string>{"2", "", "4"}));
    EXPECT_EQ(shown[0].reward_list_name, (std::vector<std::string>{"bo", "cy", "di"}));
    EXPECT_FALSE(IsPanelShown()) << "the detail's panel is finished";
}

TEST_F(NetworkControllerStageListsTest, TheDetailOpensOnItsTabOrFailsItsSearch) {
    twofold::GameSetting::IS_ANDROID_GP_VERSION = true;
    OpenStartScene();
    std::vector<std::string> told;
    // A detail that belongs to a cover and one found by search are told by the same event; the
    // cover pointer tells them apart, null meaning a search.
    Hear<twofold::CommunityDetailArrived>([&](const auto& e) {
        told.push_back("detail " + std::to_string(e.mapInfo.sid) + " tab " + std::to_string(e.tab) +
                       (e.cover ? " cover" : " search"));
    });
    Hear<twofold::CommunityDetailFailed>([&](const auto& e) {
        told.push_back("failed " + std::to_string(e.sid) + (e.isWithoutCover ? " search" : ""));
    });
    // Given a cover, the request also fills the cover's own record, which is checked below besides
    // the event.
    MapCover* cover = engine::GameObject::Create("MapCover")->AddComponent<MapCover>();
    server.Script("stage_detail", {ServerDouble::Reply(Detail(7))});
    // The event reports tab 1 for this call, which passes true and 3.
    Network()->Stage_Detail(cover, 7, true, 3, nullptr);
    t.RunFrames(2);
    EXPECT_EQ(cover->GetMapInfo().reward_list_uid.size(), 3u) << "the cover's own record";

    server.Script("stage_detail", {ServerDouble::Reply(Wrapped({{"errCode", 500}}))});
    Network()->Stage_Detail(nullptr, 8, false, 0, nullptr);
    t.RunFrames(2);
    EXPECT_EQ(PanelText(), "Failed to load map details");
    EXPECT_TRUE(IsCloseShown());

    // A reply of another level than the one asked for is no detail of it.
    server.Script("stage_detail", {ServerDouble::Reply(Detail(5))});
    // Unlike a late reply, which is dropped in silence, this one answers the question still open
    // but names level 5. It is reported as the failure of level 9, the level that was asked for.
    Network()->Stage_Detail(nullptr, 9, false, 0, nullptr);
    t.RunFrames(2);
    // The whole sequence is compared at the end, so an extra event between the three calls would
    // show as well.
    EXPECT_EQ(told, (std::vector<std::string>{"detail 7 tab 1 cover", "failed 8 search",
                                              "failed 9 search"}));
}

TEST_F(NetworkControllerStageListsTest, TheStartOfACommunityPlayIsToldWithItsLevel) {
    // The start value -1 is no level used here, so the check fails if the event doesn't come.
    int32_t started = -1;
    Hear<twofold::CommunityPlayStarted>([&](const auto& e) { started = e.sid; });
    MapInfo info;
    info.sid = 7;
    // The played level is set before the start is sent, with the same sid as the request.
    Network()->SetCurMapInfo(info);
    server.Script("stage_start", {ServerDouble::Reply(Wrapped(Json::object()))});
    Network()->Stage_Start(7, 21);
    t.RunFrames(2);
    EXPECT_EQ(started, 7);
}

TEST_F(NetworkControllerStageListsTest, LevelDataFromAForeignHostIsRefusedAtOnce) {
    OpenStartScene();
    Panel()->Show(CommonLoadType::LoadMap, 1, "loading", 1.0f);
    MapInfo info;
    info.sid = 7;
    // The first address has another host; the second has the right host but plain http. Both are
    // refused, so the scheme counts as well as the host.
    for (const char* url :
         {"https://elsewhere.test/files/level-7", "http://game.test/files/level-7"}) {
        SCOPED_TRACE(url);
        warnings.clear();
        info.dataUrl = url;
        Network()->GetMapData(info, nullptr, 0);
        t.RunFrames(2);
        // Nothing may have been requested: the address is judged before the fetch, so the foreign
        // host isn't contacted at all.
        EXPECT_TRUE(server.Fetched().empty());
        EXPECT_EQ(Warned("GetMapData: "), 1);
        // The loading panel gets its close button, so the player can leave it after the refusal.
        EXPECT_TRUE(IsCloseShown());
    }
    // A refused address must not leave the game believing that a network level is being played.
    EXPECT_FALSE(NetworkController::IsPlayingNetworkMap());
    // From the game server it is fetched, and a body past 4 MiB ends the fetch.
    info.dataUrl = "https://game.test/files/level-7";
    Network()->GetMapData(info, nullptr, 0);
    t.RunFrames(1);
    ASSERT_EQ(server.Fetched().size(), 1u);
    // The limit goes out with the request itself: 4 shifted left by 20 bits is 4194304 bytes.
    EXPECT_EQ(server.Fetched()[0].maxReplyBytes, size_t{4} << 20);
}

}  // namespace
