// A level's cover: what it shows of a level, when it loads its picture and head, the finished
// mark, and what a tap does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameString.h"
#include "tests/game/community/CommunityPage.h"

namespace {

using twofold::MapCover;
using twofold::MapInfo;
using twofold::test::CommunityPage;
using twofold::test::ServerDouble;

// Starts from the opened community page and picks one cover of it. The base constructor has loaded
// the scene and found `page` before this body runs, so `page` can be used here.
struct CoverTest : CommunityPage {
    CoverTest() {
        cover = page->mapCoverBigRecommond[0].Get();
        // The cover gets an ID text made here, so a test can read back the ID it writes.
        cover->textMapID = engine::GameObject::CreateUI("TextMapID", cover->GetGameObject())
                               ->AddComponent<engine::Text>();
    }
    // Counts fetches since the fixture was made. The whole address must match, so callers build it
    // with File().
    int Gets(const std::string& url) const {
        return static_cast<int>(std::count_if(server.Fetched().begin(), server.Fetched().end(),
                                              [&url](const auto& get) { return get.url == url; }));
    }
    // Uses the same prefix as the covers from Levels(), so File("cover-1.png") is the cover
    // address of sid 1.
    static std::string File(const std::string& name) {
        return std::string(ServerDouble::BASE_URL) + "files/" + name;
    }
    // Levels() gives each level its own author; here the author is chosen, so several levels can
    // share one. Level(2, 7) has the picture cover-2.png and the head head-7.png.
    static MapInfo Level(int sid, int author) {
        MapInfo info = Levels(1, sid).front();
        info.author_id = author;
        info.author_head = File("head-" + std::to_string(author) + ".png");
        return info;
    }
    MapCover* cover = nullptr;
};

// The sids run 1, 1, 2, 3 and the authors 7, 7, 7, 8. The repeated sid must not fetch its picture
// again, and head 7 must be fetched once over three calls.
TEST(MapCover, LoadsThePictureOncePerLevelAndTheHeadOncePerAuthor) {
    CoverTest c;
    c.cover->SetMapInfo(CoverTest::Level(1, 7));
    c.cover->SetMapInfo(CoverTest::Level(1, 7));
    c.cover->SetMapInfo(CoverTest::Level(2, 7));
    c.cover->SetMapInfo(CoverTest::Level(3, 8));
    c.t.RunFrames(1);
    EXPECT_EQ(c.Gets(CoverTest::File("cover-1.png")), 1);
    EXPECT_EQ(c.Gets(CoverTest::File("cover-2.png")), 1);
    EXPECT_EQ(c.Gets(CoverTest::File("head-7.png")), 1);
    EXPECT_EQ(c.Gets(CoverTest::File("head-8.png")), 1);
}

TEST(MapCover, ShowsTheLevelsTextsAsTheyStand) {
    CoverTest c;
    const struct {
        const char* what;
        int sid;
        std::string time;
        bool isChecked;
        std::string date;
    } cases[] = {
        {"a full time", 1234, "2021-03-05 18:22:10", true, "2021-03-05"},
        {"a short time", 5, "2021-3", false, "2021-3"},
        {"checked again", 6, "2022-01-01 00:00:00", true, "2022-01-01"},
    };
    // All rows go through one cover, so their order matters: the second row replaces the name with
    // string 252, and the third must bring the real name back. A time longer than its date is cut
    // to the date, while "2021-3" stays whole.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        MapInfo info = CoverTest::Level(k.sid, 7);
        info.time_publish = k.time;
        info.is_checked = k.isChecked;
        info.name = "<color=red>mine</color>";
        info.played = 12;
        c.cover->SetMapInfo(info);
        EXPECT_EQ(c.cover->textTimePushlish->GetText(), k.date);
        EXPECT_EQ(c.cover->textMapID->GetText(), "ID:" + std::to_string(k.sid));
        EXPECT_EQ(c.cover->textPlayed->GetText(), "12");
        EXPECT_EQ(c.cover->textMapName->GetText(),
                  k.isChecked ? info.name : twofold::GameString::GetString(252));
        EXPECT_FALSE(c.cover->textMapName->IsRichText()) << "another player's text is no markup";
    }
}

// The mark is on while `is_checked` is false. The same slot is set twice to prove that the mark
// also goes away.
TEST(MapCover, ASlotMarksALevelNotYetChecked) {
    CommunityPage p;
    twofold::MapCoverBG* slot = p.page->mapCoverBGFollowed.Get();
    MapInfo info = CommunityPage::Levels(1).front();
    info.is_checked = false;
    slot->SetMapInfo(info);
    EXPECT_TRUE(slot->imageCheck->GetGameObject()->ActiveSelf());
    info.is_checked = true;
    slot->SetMapInfo(info);
    EXPECT_FALSE(slot->imageCheck->GetGameObject()->ActiveSelf());
}

TEST(MapCover, AFinishedLevelIsGreyAndMarkedAndTheNextCoverWhiteAgain) {
    CoverTest c;
    // The fixture already counts the list as arrived, so this entry is used without a request.
    c.client->GetFinishedList() = {1};
    c.cover->SetMapInfo(CoverTest::Level(1, 7));
    EXPECT_TRUE(c.cover->imageComplete->GetGameObject()->ActiveSelf());
    auto* picture = c.cover->GetGameObject()->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(picture->GetColor().r, 0.5f);
    // The same cover is reused for a level outside the list, so both the mark and the grey must be
    // undone.
    c.cover->SetMapInfo(CoverTest::Level(2, 7));
    EXPECT_FALSE(c.cover->imageComplete->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(picture->GetColor().r, 1.0f);
}

TEST(MapCover, CoversShownBeforeTheFinishedListShareOneRequestAndMarkWhenItLands) {
    CommunityPage p;
    // Must come before any cover is set, since the fixture sets it to true.
    p.client->isLoadedFinishStageList = false;
    p.server.Script("common_finishedSidList",
                    {ServerDouble::Reply(R"({"body":{"sid_list":[3]}})")});
    p.page->SetAllMapInfos(CommunityPage::Levels(20), "time_publish");
    p.page->OnClickAllMapNewest();
    // The click alone need not fill every slot; the pull past the end brings in the rest of the 20
    // levels.
    CommunityPage::Pull(p.page->contentAllMap.Get(),
                        [&p] { p.page->OnAllMapScrollViewValueChange(); });
    ASSERT_EQ(CommunityPage::Shown(p.page->listMapCoverBgAllMap), 20);
    EXPECT_EQ(p.server.SendsOf("common_finishedSidList"), 1);
    // The reply lands during these frames, after the covers were set, so covers already showing
    // must be marked then, and only sid 3.
    p.t.RunFrames(3);
    for (const auto& slot : p.page->listMapCoverBgAllMap) {
        const MapCover* cover = slot->GetMapCover();
        EXPECT_EQ(cover->imageComplete->GetGameObject()->ActiveSelf(), cover->GetMapInfo().sid == 3)
            << cover->GetMapInfo().sid;
    }
}

TEST(MapCover, AfterAFailedFinishedListTheNextCoverAsksAgain) {
    CommunityPage p;
    p.client->isLoadedFinishStageList = false;
    // Replies are used in order: the first request fails, the second brings the list.
    p.server.Script("common_finishedSidList",
                    {ServerDouble::Reply(R"({"errCode":500})", 500),
                     ServerDouble::Reply(R"({"body":{"sid_list":[2]}})")});
    p.page->SetAllMapInfos(CommunityPage::Levels(3), "time_publish");
    p.page->OnClickAllMapNewest();
    p.t.RunFrames(3);
    // Still one request after three frames: the failure is not retried until a cover is set again.
    ASSERT_EQ(p.server.SendsOf("common_finishedSidList"), 1);
    p.page->OnClickAllMapNewest();
    p.t.RunFrames(3);
    EXPECT_EQ(p.server.SendsOf("common_finishedSidList"), 2);
    // Of sids 1 to 3, sid 2 takes the middle slot whether the list runs up or down.
    const MapCover* second = p.page->listMapCoverBgAllMap[1]->GetMapCover();
    EXPECT_TRUE(second->imageComplete->GetGameObject()->ActiveSelf());
}

TEST(MapCover, ATapOpensTheDetailRunsTheOwnersActionOrNothing) {
    CoverTest c;
    c.cover->SetMapInfo(CoverTest::Level(4, 7));
    int actions = 0;
    // Checks precedence from the top: the forbid flag beats the owner's action, and the action
    // beats the detail request.
    c.cover->isForbidShowDetail = true;
    c.cover->onClickCover = [&actions] { ++actions; };
    c.cover->OnTap();
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(c.server.SendsOf("stage_detail"), 0);
    c.cover->isForbidShowDetail = false;
    c.cover->OnTap();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(c.server.SendsOf("stage_detail"), 0);
    c.cover->onClickCover = nullptr;
    c.cover->OnTap();
    // Stops the test here if nothing was sent, because back() below needs a posted request.
    ASSERT_EQ(c.server.SendsOf("stage_detail"), 1);
    EXPECT_EQ(c.server.Posted().back().body.value("sid", 0), 4);
    EXPECT_EQ(c.client->GetClickedMapCover(), c.cover);
}

}  // namespace
