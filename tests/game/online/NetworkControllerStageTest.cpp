// The road of a community level from the server: the player's props, the level's detail and
// the download of its data into the game scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/content/CommunityMapJson.h"
#include "game/content/MapCover.h"
#include "game/content/RunMode.h"
#include "game/content/UserInfo.h"
#include "game/core/ActorManager.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameScenes.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/NetworkController.h"
#include "game/online/ReplyLimits.h"
#include "game/ui/UIRoot.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::HttpState;
using twofold::MapCover;
using twofold::MapInfo;
using twofold::NetworkController;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;

// The one address that ties the tests together: the detail reply carries it, Detailed() hands it
// to GetMapData, and ScriptGet answers under it.
constexpr const char* DATA_URL = "https://game.test/files/level-7";

// A detail reply with every required key; `extra` members replace or add keys, and a null one
// removes its key.
std::string Detail(const engine::Json& extra = engine::Json::object()) {
    // The value types matter to the tests: author_head is a number although the cover must end up
    // with the text "3", and the second giver has only a uid, so its missing head and name are
    // exercised in the accepted rows.
    engine::Json d = {
        {"sid", 7},
        {"name", "Two rooms"},
        {"time_publish", "2026-01-01 10:00:00"},
        {"cover", ""},
        {"author_name", "ann"},
        {"author_head", 3},
        {"author_id", 21},
        {"data", DATA_URL},
        {"support", 4},
        {"played", 9},
        {"comment", 2},
        {"is_collect", true},
        {"is_reward", false},
        {"is_support", true},
        {"is_complain", false},
        {"time_cost", 12345},
        {"reward_list", {{{"uid", 5}, {"head", "1"}, {"nickname", "bo"}}, {{"uid", 6}}}}};
    // Because null means removal here, a test cannot send a literal null for a key this way:
    // {"comment", nullptr} drops comment, while {"played", "9"} swaps the number 9 for text.
    for (const auto& [key, value] : extra.items()) {
        if (value.is_null()) {
            d.erase(key);
        } else {
            d[key] = value;
        }
    }
    return engine::Json{{"body", d}}.dump();
}

// The community level the download brings: a floor of 18 cells, two memory cells.
std::string LevelText() {
    // The memory cells are two parallel lists paired by index, here (4, 1) and (12, 1), so both
    // lists must keep the same length. A change of the floor also changes the count of 18 GROUND
    // actors expected after the download.
    twofold::MapData map = twofold::test::FloorLevel(0, 2);
    map.memoryGridPositionsX = std::vector<int32_t>{4, 12};
    map.memoryGridPositionsY = std::vector<int32_t>{1, 1};
    return twofold::CommunityMapJson::Write(map).value();
}

class NetworkControllerStageTest : public ::testing::Test {
  protected:
    // The constructor body runs after the members are built, so the listener can use the list at
    // once, but warnings logged while the engine and the server double were being built are not
    // collected.
    NetworkControllerStageTest() {
        engine::Log::Subscribe([this](engine::LogKind kind, const std::string& line) {
            if (kind == engine::LogKind::Warning) warnings.push_back(line);
        });
    }
    // The cover starts with a recognisable name and no data address, so a test can tell a record
    // that was left alone from one filled by a reply.
    MapCover* NewCover(int sid) {
        MapCover* cover = engine::GameObject::Create("MapCover")->AddComponent<MapCover>();
        MapInfo info;
        info.sid = sid;
        info.name = "as listed";
        cover->SetMapInfo(info);
        return cover;
    }
    // Counts lines, not occurrences: a line that holds the text twice adds one. The match may be
    // anywhere in the line, so a short text can also catch unrelated warnings.
    int Warned(const std::string& text) const {
        int count = 0;
        for (const std::string& line : warnings)
            count += line.find(text) != std::string::npos;
        return count;
    }
    MapInfo Detailed(int sid) const {
        MapInfo info;
        info.sid = sid;
        info.dataUrl = DATA_URL;
        return info;
    }

    // Members are built in this order and destroyed in reverse, so the engine exists before the
    // server double and outlives it.
    TestEngine t;
    ServerDouble server;
    std::vector<std::string> warnings;
};

// Each row sends one altered reply to a new cover. An accepted reply must fill the record and run
// the callback; a refused one must leave the record as it was and log a single warning naming the
// offending key.
TEST_F(NetworkControllerStageTest, TheDetailFillsTheCoverItWasAskedForOrIsDropped) {
    const struct {
        const char* what;
        std::string reply;
        bool isTaken;
        const char* warned;  // part of the one warning of a dropped reply
    } cases[] = {
        {"every key", Detail(), true, ""},
        {"no note, no comment, tags",
         Detail({{"comment", nullptr}, {"stage_tags", {{"main", "hard"}, {"sub", {"a"}}}}}), true,
         ""},
        {"no data address", Detail({{"data", nullptr}}), false, "data"},
        {"a count as text", Detail({{"played", "9"}}), false, "played"},
        {"a giver without uid", Detail({{"reward_list", {{{"head", "1"}}}}}), false, "reward_list"},
        {"a flag as a number", Detail({{"is_collect", 1}}), false, "is_collect"},
        {"a name no page can show", Detail({{"name", std::string(65, 'n')}}), false,
         "name is longer than 64 characters"},
    };
    NetworkController* network = NetworkController::GetInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The check below wants exactly one matching warning, so lines left from the previous row
        // must go first.
        warnings.clear();
        MapCover* cover = NewCover(7);
        server.Script("stage_detail", {ServerDouble::Reply(c.reply)});
        int callbacks = 0;
        network->Stage_Detail(cover, 7, false, 0, [&] { ++callbacks; });
        t.RunFrames(3);
        // Only the sid is posted; the other arguments of the call do not show up in the request
        // body.
        EXPECT_EQ(server.Posted().back().body, engine::OrderedJson({{"sid", 7}}));
        // Checked before the split between taken and dropped, since the clicked cover is
        // remembered even when its reply is refused.
        EXPECT_EQ(network->GetClickedMapCover(), cover);
        const MapInfo& info = cover->GetMapInfo();
        if (!c.isTaken) {
            EXPECT_EQ(info.name, "as listed") << "the cover keeps its record";
            EXPECT_TRUE(info.dataUrl.empty());
            // The warning is matched from its prefix through the reason, so for the played row the
            // line must contain "stage_detail: reply dropped: played".
            EXPECT_EQ(Warned("stage_detail: reply dropped: " + std::string(c.warned)), 1);
            continue;
        }
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(info.name, "Two rooms");
        EXPECT_EQ(info.dataUrl, DATA_URL);
        EXPECT_EQ(info.author_head, "3") << "a text key takes a number as its text";
        EXPECT_EQ(info.author_id, 21);
        EXPECT_EQ(info.played, 9);
        EXPECT_TRUE(info.is_collect);
        EXPECT_FLOAT_EQ(info.time_cost, 12345.0f);
        EXPECT_EQ(info.note, "");
        // Uids, heads and names are parallel lists. Giver 6 sits at index 1 and needs an empty
        // string in the other two lists, or later givers would shift onto the wrong uid.
        EXPECT_EQ(info.reward_list_uid, (std::vector<int32_t>{5, 6}));
        EXPECT_EQ(info.reward_list_head, (std::vector<std::string>{"1", ""}))
            << "a giver without head or name keeps its place";
        EXPECT_EQ(info.reward_list_name, (std::vector<std::string>{"bo", ""}));
        // Tags tell the two accepted rows apart. The tagged row also removed comment, so it
        // expects 0 and "hard"; the full reply expects 2 and an empty main tag.
        const bool isTagged = !info.subTags.empty();
        EXPECT_EQ(info.comment, isTagged ? 0 : 2);
        EXPECT_EQ(info.mainTag, isTagged ? "hard" : "");
    }
}

TEST_F(NetworkControllerStageTest, TheProfileGivesThePropStockAndTheCounts) {
    server.Script("common_getMyInfo",
                  {ServerDouble::Reply(R"({"body":{"assets":{"gift_0":3,"checkpoint":2,"tip":5,)"
                                       R"("note":"x","video_tip":4},"score":120,"rich":"lots",)"
                                       R"("played_stage":9,"followed_count":3,"fans":7}})")});
    // These are static values, set beforehand to show what survives: rich arrives as the text
    // "lots" and published_stage is absent from the reply, so 11 and 6 must still be there
    // afterwards.
    twofold::UserInfo::rich = 11;
    twofold::UserInfo::published_stage = 6;
    NetworkController* client = NetworkController::GetInstance();
    // The request is sent only when a token is present; the next test leaves it out and expects no
    // request at all.
    client->token = "t0k";
    int callbacks = 0;
    client->Common_GetMyInfo([&] { ++callbacks; });
    t.RunFrames(3);
    EXPECT_EQ(server.SendsOf("common_getMyInfo"), 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(twofold::UserInfo::checkpointCount, 2);
    EXPECT_EQ(twofold::UserInfo::tipCount, 5);
    EXPECT_EQ(twofold::UserInfo::noteCount, 0) << "a count that is no number is skipped";
    EXPECT_EQ(twofold::UserInfo::videoTipCount, 4);
    EXPECT_EQ(twofold::UserInfo::score, 120);
    EXPECT_EQ(twofold::UserInfo::played_stage, 9);
    // The reply key differs from the field name here: followed_count fills followed.
    EXPECT_EQ(twofold::UserInfo::followed, 3);
    EXPECT_EQ(twofold::UserInfo::fans, 7);
    EXPECT_EQ(twofold::UserInfo::rich, 11) << "an unreadable count keeps the one shown before";
    EXPECT_EQ(twofold::UserInfo::published_stage, 6);
}

TEST_F(NetworkControllerStageTest, WithoutALoginTheProfileIsNotAskedFor) {
    std::string log;
    // The fixture's listener keeps warnings only, so this one gathers lines of every kind and the
    // test does not depend on the level of the message.
    const int listener = engine::Log::Subscribe(
        [&](engine::LogKind, const std::string& line) { log += line + "\n"; });
    int callbacks = 0;
    NetworkController::GetInstance()->Common_GetMyInfo([&] { ++callbacks; });
    t.RunFrames(3);
    // The listener holds a reference to the local string, so it has to be removed before the
    // string goes out of scope.
    engine::Log::Unsubscribe(listener);
    EXPECT_EQ(server.SendsOf("common_getMyInfo"), 0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_NE(log.find("null token!"), std::string::npos) << log;
}

TEST_F(NetworkControllerStageTest, ADownloadOutsideALevelStartsTheGameSceneWithTheLevel) {
    // The download itself switches to the game scene, so the scenes must be registered before the
    // reply arrives.
    twofold::RegisterGameScenes(t.Get());
    twofold::CreatePersistentObjects();
    server.ScriptGet(DATA_URL, {ServerDouble::Reply(LevelText())});
    int callbacks = 0;
    NetworkController* network = NetworkController::GetInstance();
    network->GetMapData(
        Detailed(7), [&] { ++callbacks; }, 0);
    // Waits for both the scene index and the UI root, because the checks below reach the page
    // through that root. The assertion ends the test on failure instead of letting them use a null
    // pointer.
    ASSERT_TRUE(t.RunFramesUntil([] {
        return engine::Engine::Current().Scenes().ActiveSceneIndex() ==
                   twofold::SceneHelper::SCENE_GAME &&
               twofold::UIRoot::GetInstance();
    }));
    t.RunFrames(5);
    EXPECT_TRUE(NetworkController::IsPlayingNetworkMap());
    EXPECT_EQ(network->GetCurMapInfo().sid, 7);
    ASSERT_NE(network->GetCurMapInfo().mapData, nullptr);
    EXPECT_EQ(callbacks, 0) << "the callback belongs to downloads inside a level";
    twofold::UIPageScene* page = twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageScene>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetCurMapID(), 0);
    // The 18 ground actors match the floor of LevelText(), which shows that the downloaded level
    // was really built and not merely recorded.
    EXPECT_EQ(twofold::ActorManager::GetInstance()->CountLive(twofold::AbilityType::GROUND), 18);
    ASSERT_GE(server.SendsOf("stage_start"), 1);
}

TEST_F(NetworkControllerStageTest, ADownloadInsideALevelShowsItThereAndRunsTheCallback) {
    // The open level differs from the downloaded one and is opened with id 3, so reading id 0 from
    // the page afterwards proves that the level was replaced in place.
    const twofold::MapData floor = twofold::test::FloorLevel(30, 1);
    twofold::test::OpenGameScene(t, floor, 3);
    server.ScriptGet(DATA_URL, {ServerDouble::Reply(LevelText())});
    int callbacks = 0;
    NetworkController* network = NetworkController::GetInstance();
    network->GetMapData(
        Detailed(7), [&] { ++callbacks; }, 0);
    t.RunFrames(3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageScene>()->GetCurMapID(), 0);
    // Unlike a download outside a level, this path leaves the network play flag off and the
    // current map info at sid 0.
    EXPECT_FALSE(NetworkController::IsPlayingNetworkMap());
    EXPECT_EQ(network->GetCurMapInfo().sid, 0) << "the current community level stays";
}

// Only time-outs are repeated, up to five requests in total. An abort, an error status or
// unreadable data ends the download after one request, even when a 500 reply carries a valid
// level.
TEST_F(NetworkControllerStageTest, TransportFailuresAreTriedFiveTimesAndBadDataStartsNothing) {
    const auto timeout = ServerDouble::Failure(HttpState::TimedOut, true);
    const struct {
        const char* what;
        std::vector<ServerDouble::Outcome> outcomes;
        size_t fetches;
        bool isStarted;
    } cases[] = {
        {"five time-outs", std::vector<ServerDouble::Outcome>(5, timeout), 5, false},
        {"aborted", {ServerDouble::Failure(HttpState::Aborted, true)}, 1, false},
        {"no level data", {ServerDouble::Reply("<html>not found</html>", 404)}, 1, false},
        {"an error object with 404",
         {ServerDouble::Reply(R"({"errCode":404,"error_msg":"no such level"})", 404)},
         1,
         false},
        {"the level with 500", {ServerDouble::Reply(LevelText(), 500)}, 1, false},
        {"nested 60,000 deep",
         {ServerDouble::Reply(std::string(60'000, '[') + std::string(60'000, ']'))},
         1,
         false},
        // Last: it leaves for the game scene.
        {"four time-outs, then the level",
         {timeout, timeout, timeout, timeout, ServerDouble::Reply(LevelText())},
         5,
         true},
    };
    twofold::RegisterGameScenes(t.Get());
    NetworkController* network = NetworkController::GetInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag is static and outlives a row, so it is cleared to make the check below speak
        // for this row alone.
        twofold::RunMode::isPlayNetworkMap = false;
        warnings.clear();
        // The server double keeps its record across rows, so the request count is taken as a
        // difference from here.
        const size_t before = server.Fetched().size();
        const int starts = server.SendsOf("stage_start");
        server.ScriptGet(DATA_URL, c.outcomes);
        network->GetMapData(Detailed(7), nullptr, 0);
        // Twelve frames must be enough for all five attempts of the longest rows, since the counts
        // are checked right after.
        t.RunFrames(12);
        EXPECT_EQ(server.Fetched().size() - before, c.fetches);
        EXPECT_EQ(server.Fetched().back().maxReplyBytes,
                  twofold::ReplyLimits::ForLevelData().bytes);
        EXPECT_EQ(NetworkController::IsPlayingNetworkMap(), c.isStarted);
        // Retries stay silent: five time-outs give one line in total, and four followed by the
        // level give none.
        EXPECT_EQ(Warned("GetMapData: "), c.isStarted ? 0 : 1) << "one line says why";
        if (!c.isStarted) {
            EXPECT_EQ(server.SendsOf("stage_start"), starts) << "nothing played";
        }
    }
}

}  // namespace
