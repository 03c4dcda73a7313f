// The community page's tabs: the grids of covers, pulling a list past its end, the pages of the
// all-levels orders and the lists a reply leaves empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/game/community/CommunityPage.h"

namespace {

using twofold::MapCoverBGType;
using twofold::test::CommunityPage;
using twofold::test::ServerDouble;

// Names the order both when levels are put into the page's cache and when its requests are looked
// up on the server.
constexpr const char* NEWEST = "time_publish";

// The end of an order.
const std::string NO_MORE = R"({"errCode":644,"error_msg":"no more"})";

// A pull first uncovers twelve more of the cached levels. The next page is asked for only when the
// cache has no more to show, and further pulls must not send that request again.
TEST(UIPageUGCLists, APagedOrderShowsItsTailThenAsksTheNextPageOnce) {
    // With 45 levels the pulls show 24, 36 and 45, a further one adds nothing, and by then one
    // request from 96 has gone out. With exactly 12 the first view already shows everything and no
    // pull asks for more.
    const struct {
        int length;
        std::vector<int> shownAfterPulls;  // after opening, then after each pull
        std::vector<int> starts;           // stage_listAll starts asked by the pulls
    } cases[] = {
        {12, {12, 12, 12}, {}},
        {13, {12, 13, 13}, {96}},
        {45, {12, 24, 36, 45, 45}, {96}},
        {100, {12, 24, 36, 48, 60, 72, 84, 96, 100, 100}, {96}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        CommunityPage p;
        p.page->SetAllMapInfos(CommunityPage::Levels(c.length), NEWEST);
        p.page->OnClickAllMapNewest();
        // The first entry is the count on opening, before any pull. The last one also gives the
        // expected height: 45 covers need 44 / 3 + 1 = 15 rows, which is 8700.
        std::vector<int> shown{CommunityPage::Shown(p.page->listMapCoverBgAllMap)};
        for (std::size_t pull = 1; pull < c.shownAfterPulls.size(); ++pull) {
            CommunityPage::Pull(p.page->contentAllMap.Get(),
                                [&p] { p.page->OnAllMapScrollViewValueChange(); });
            shown.push_back(CommunityPage::Shown(p.page->listMapCoverBgAllMap));
        }
        EXPECT_EQ(shown, c.shownAfterPulls);
        EXPECT_EQ(p.ListStarts(NEWEST), c.starts) << "pulls while a page is on its way ask nothing";
        // The grid is three across, 580 a row.
        EXPECT_FLOAT_EQ(p.page->contentAllMap->GetSizeDelta().y,
                        static_cast<float>((shown.back() - 1) / 3 + 1) * 580.0f);
    }
}

// The end of an order has to be remembered apart from the flag for a request on its way, or each
// pull at the bottom would ask the server again.
TEST(UIPageUGCLists, AfterTheOrdersEndNoPageIsAskedUntilAFirstPageArrives) {
    CommunityPage p;
    // The end arrives as a failed request with status 400 and the code 644 in its text.
    p.server.Script("stage_listAll", {ServerDouble::Reply(NO_MORE, 400)});
    p.page->SetAllMapInfos(CommunityPage::Levels(45), NEWEST);
    p.page->OnClickAllMapNewest();
    const auto pull = [&p] {
        CommunityPage::Pull(p.page->contentAllMap.Get(),
                            [&p] { p.page->OnAllMapScrollViewValueChange(); });
        p.t.RunFrames(3);
    };
    // Three pulls show the 45 cached levels and the fourth asks for the next page.
    for (int i = 0; i < 4; ++i)
        pull();
    ASSERT_EQ(p.ListStarts(NEWEST), std::vector<int>{96});
    // What the server's 644 tells the page.
    p.page->OnLoadMoreFail(true);
    EXPECT_TRUE(p.page->IsEndReached(NEWEST));
    // With this flag cleared, only the remembered end can hold back the two pulls that follow.
    EXPECT_FALSE(p.page->isDownDroping);
    pull();
    pull();
    EXPECT_EQ(p.ListStarts(NEWEST), std::vector<int>{96}) << "no request after the end";
    EXPECT_EQ(CommunityPage::Shown(p.page->listMapCoverBgAllMap), 45);

    // A fresh first page replaces the cache and starts the order over.
    p.page->SetAllMapInfos(CommunityPage::Levels(100), NEWEST, 0);
    p.page->OnClickAllMapNewest();
    // Eight pulls take the view from 12 to 100 and the ninth asks, so a second request from 96
    // appears.
    for (int i = 0; i < 9; ++i)
        pull();
    EXPECT_EQ(p.ListStarts(NEWEST), (std::vector<int>{96, 96}));
}

// A page that arrives replaces the cached one. The view has to go back to twelve covers at the
// top, and the next request has to start one step further on.
TEST(UIPageUGCLists, ANewPageShowsFromItsTopAndThePagesStepBy96) {
    CommunityPage p;
    // The levels run from 97 to 196, so the first id shown tells whether the new page has taken
    // over. The reply is scripted twice because the test asks for two pages.
    const std::string page = CommunityPage::ListReply(CommunityPage::Levels(100, 97), NEWEST);
    p.server.Script("stage_listAll", {ServerDouble::Reply(page), ServerDouble::Reply(page)});
    p.page->SetAllMapInfos(CommunityPage::Levels(100), NEWEST);
    p.page->OnClickAllMapNewest();
    const auto pullToEnd = [&p] {
        // Nine pulls are needed to show 100 levels and ask for more; the tenth meets a request
        // already on its way.
        for (int i = 0; i < 10; ++i) {
            CommunityPage::Pull(p.page->contentAllMap.Get(),
                                [&p] { p.page->OnAllMapScrollViewValueChange(); });
        }
    };
    pullToEnd();
    ASSERT_EQ(p.ListStarts(NEWEST), std::vector<int>{96});
    EXPECT_TRUE(p.page->isDownDroping);
    // The reply replaces the cache first, then the request's callback runs.
    p.t.RunFrames(3);
    EXPECT_FALSE(p.page->isDownDroping);
    // The start moves on with the reply, and the next request is counted from it: 96 + 96 = 192.
    EXPECT_EQ(p.page->curNewestStart, 96);
    const std::vector<int> top = CommunityPage::ShownSids(p.page->listMapCoverBgAllMap);
    ASSERT_EQ(top.size(), 12u);
    EXPECT_EQ(top.front(), 97);
    EXPECT_EQ(p.page->contentAllMap->GetAnchoredPosition().y, 0.0f);
    pullToEnd();
    EXPECT_EQ(p.ListStarts(NEWEST), (std::vector<int>{96, 192}));
    const auto& last = p.server.Posted().back();
    // The request from 192 ends at 292. It spans 100 levels while the starts step by 96.
    EXPECT_EQ(last.body.value("end", -1), 292);
}

// These three lists arrive whole, so a pull can only uncover what is already there.
TEST(UIPageUGCLists, TheFollowedCollectionAndHistoryTabsNeverAskForMore) {
    for (const MapCoverBGType type :
         {MapCoverBGType::Followed, MapCoverBGType::Collection, MapCoverBGType::History}) {
        CommunityPage p;
        auto& page = *p.page;
        // Relies on the values of the cover types running in the same order as the tabs, with
        // these three on the tabs 2, 3 and 4.
        const int tab = 2 + static_cast<int>(type);
        page.RefreshTopItems(tab);
        // Selecting the tab has sent its own request, so the count is taken after it and covers
        // the pulls alone.
        const std::size_t sent = p.server.Posted().size();
        std::vector<twofold::MapInfo> levels = CommunityPage::Levels(13);
        if (type == MapCoverBGType::Followed) page.OnResponseListFollowed(levels);
        if (type == MapCoverBGType::Collection) page.OnResponseListCollection(levels);
        if (type == MapCoverBGType::History) page.OnResponseListHistory(levels);
        const auto& slots = type == MapCoverBGType::Followed     ? page.listMapCoverBgFollowed
                            : type == MapCoverBGType::Collection ? page.listMapCoverBgCollection
                                                                 : page.listMapCoverBgHistory;
        engine::RectTransform* content =
            type == MapCoverBGType::Followed     ? page.contentFollowed.Get()
            : type == MapCoverBGType::Collection ? page.contentCollection.Get()
                                                 : page.contentHistory.Get();
        EXPECT_EQ(CommunityPage::Shown(slots), 12);
        // The first pull shows the thirteenth cover. The other two pull at the true end, where a
        // paged order would ask for more.
        for (int pull = 0; pull < 3; ++pull) {
            CommunityPage::Pull(content, [&page, type] { page.CheckGetNewThings(type); });
        }
        EXPECT_EQ(CommunityPage::Shown(slots), 13);
        EXPECT_EQ(p.server.Posted().size(), sent);
        // Each selection asks again.
        page.RefreshTopItems(0);
        page.RefreshTopItems(tab);
        EXPECT_EQ(CommunityPage::Shown(slots), 0) << "hidden until the reply";
    }
}

// An empty reply leaves the cache as empty as before the request. Were emptiness alone the reason
// to ask, laying out the view after the reply would send the request again without end.
TEST(UIPageUGCLists, AnEmptyRandomOrRewardReplyIsAskedOncePerSelectionAndShowsNothing) {
    CommunityPage p;
    p.server.Script("stage_listRandom", {ServerDouble::Reply(R"({"body":{"stages":[]}})")});
    p.page->RefreshTopItems(5);
    EXPECT_EQ(p.server.SendsOf("stage_listRandom"), 1);
    // Selecting the tab also asks for the first page of the newest order, beside the random list.
    EXPECT_EQ(p.ListStarts(NEWEST), std::vector<int>{0});
    p.t.RunFrames(3);  // the callback lays out the first view again
    EXPECT_EQ(p.server.SendsOf("stage_listRandom"), 1);
    EXPECT_EQ(p.ListStarts(NEWEST), (std::vector<int>{0, 0})) << "the first view refreshes";
    EXPECT_EQ(CommunityPage::Shown(p.page->listMapCoverBgAllMap), 0);
    EXPECT_FALSE(p.page->mapCoverBGAllMap->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(p.IsPanelShown()) << "the panel is finished";
    // Choosing the random order on the same tab is no new selection and must not ask again either.
    p.page->OnClickAllMapRandom();
    EXPECT_EQ(p.server.SendsOf("stage_listRandom"), 1);

    p.server.Script("stage_listAll", {ServerDouble::Reply(CommunityPage::ListReply({}, "reward"))});
    // Other tabs may have asked for the reward order already, so only the increase counts.
    const std::size_t rewards = p.ListStarts("reward").size();
    p.page->RefreshTopItems(1);
    p.t.RunFrames(3);
    EXPECT_EQ(p.ListStarts("reward").size(), rewards + 1);
    for (const auto& cover : p.page->mapCoverRankTopTen)
        EXPECT_FALSE(cover->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(p.IsPanelShown());
    // Laying out the rank again finds no levels and still sends nothing.
    p.page->ShowMapRank();
    EXPECT_EQ(p.ListStarts("reward").size(), rewards + 1);
}

// The first view of the tab and the random order show the same list but treat a pull differently:
// the first view only grows, while the random order also fetches a new list.
TEST(UIPageUGCLists, ARandomListShowsTwelveAndAPullOnTheRandomOrderAsksANewList) {
    CommunityPage p;
    // Filling the list before the tab is selected keeps the tab from asking for one, so each
    // random request seen later comes from a pull.
    p.page->SetRadomMapInfos(CommunityPage::Levels(30));
    p.page->RefreshTopItems(5);
    const auto pull = [&p] {
        CommunityPage::Pull(p.page->contentAllMap.Get(),
                            [&p] { p.page->OnAllMapScrollViewValueChange(); });
    };
    EXPECT_EQ(CommunityPage::Shown(p.page->listMapCoverBgAllMap), 12);
    ASSERT_EQ(p.ListStarts(NEWEST), std::vector<int>{0}) << "the tab refreshes the orders";
    // Two pulls go from 12 to 24 and then to the 30 there are.
    pull();
    pull();
    EXPECT_EQ(CommunityPage::Shown(p.page->listMapCoverBgAllMap), 30) << "the first view grows";
    EXPECT_EQ(p.ListStarts(NEWEST), std::vector<int>{0}) << "pulls refresh nothing";
    EXPECT_EQ(p.server.SendsOf("stage_listRandom"), 0);
    // Choosing the order starts its view over at twelve.
    p.page->OnClickAllMapRandom();
    EXPECT_EQ(CommunityPage::Shown(p.page->listMapCoverBgAllMap), 12);
    // Unlike a paged order, this one asks on the first pull, although only twelve of its 30 levels
    // were shown before it. The second pull still uncovers cached levels but sends nothing while
    // the request is open.
    pull();
    EXPECT_EQ(p.server.SendsOf("stage_listRandom"), 1);
    EXPECT_TRUE(p.page->isDownDroping);
    pull();
    EXPECT_EQ(p.server.SendsOf("stage_listRandom"), 1);
    EXPECT_EQ(CommunityPage::Shown(p.page->listMapCoverBgAllMap), 30);
}

// The little grid always fills its nine first slots when it has a level at all, repeating the last
// one as needed, and then grows nine at a time.
TEST(UIPageUGCLists, TheLittleRecommendedGridGrowsByNineUpToItsCap) {
    // Five levels give 1 to 5 and then four more times 5. Twenty pulls of nine would lead to 189,
    // so 126 shows that the growth stops. Each nine covers add 1092 to the height: 1550 + 13 *
    // 1092 = 15746.
    const struct {
        int small;
        std::vector<int> firstSids;  // of the nine first slots
        int countAfterPulls;
        float height;
    } cases[] = {
        {5, {1, 2, 3, 4, 5, 5, 5, 5, 5}, 9, 1550.0f},
        {126, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 126, 15746.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.small);
        CommunityPage p;
        auto& page = *p.page;
        page.OnResponseRecommend(CommunityPage::Levels(3, 500), CommunityPage::Levels(c.small));
        // The template is itself the first cover of this grid, and the list holds only the ones
        // after it, so both are needed to read the nine slots.
        std::vector<int> sids{page.mapCoverBGLittleRecommond->GetMapCover()->GetMapInfo().sid};
        for (int sid : CommunityPage::ShownSids(page.listMapCoverBgLittleRecommond))
            sids.push_back(sid);
        EXPECT_EQ(sids, c.firstSids);
        // The big covers take the other list, which starts at 500, so the third shows 502.
        EXPECT_EQ(page.mapCoverBigRecommond[2]->GetMapInfo().sid, 502);
        for (int pull = 0; pull < 20; ++pull) {
            CommunityPage::Pull(page.contentRecommond.Get(),
                                [&page] { page.OnRecommondScrollViewValueChange(); });
        }
        EXPECT_EQ(page.curLittleRecommondCount, c.countAfterPulls);
        EXPECT_FLOAT_EQ(page.contentRecommond->GetSizeDelta().y, c.height);
    }
}

// With no last level to repeat, even the template has to hide. The panel must finish all the same,
// or it would stay over the page.
TEST(UIPageUGCLists, AnEmptySmallListShowsNoLittleCoverAndFinishesThePanel) {
    CommunityPage p;
    p.page->RefreshTopItems(0);
    p.page->OnResponseRecommend(CommunityPage::Levels(3), {});
    EXPECT_FALSE(p.page->mapCoverBGLittleRecommond->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(p.page->listMapCoverBgLittleRecommond.empty());
    EXPECT_FALSE(p.IsPanelShown());
}

TEST(UIPageUGCLists, TheRankShowsTheRewardListAndRepeatsItsLast) {
    CommunityPage p;
    // The reward list is put in place before the tab is selected, so the covers can be read at
    // once without a reply.
    p.page->SetAllMapInfos(CommunityPage::Levels(6), "reward");
    p.page->RefreshTopItems(1);
    std::vector<int> sids;
    for (const auto& cover : p.page->mapCoverRankTopTen)
        sids.push_back(cover->GetMapInfo().sid);
    // There are ten places for six levels, so the sixth fills the last five.
    EXPECT_EQ(sids, (std::vector<int>{1, 2, 3, 4, 5, 6, 6, 6, 6, 6}));
    const std::size_t sent = p.server.Posted().size();
    // Only a change of tab refreshes its list; picking the one already selected is ignored.
    p.page->RefreshTopItems(1);
    EXPECT_EQ(p.server.Posted().size(), sent) << "the selected tab again sends nothing";
}

// However the tabs are picked, every tab button stays over the page's background: the selected
// one over the tab items, the others under them.
TEST(UIPageUGCLists, EveryTopTabButtonStaysOverTheBackgroundAsTabsArePicked) {
    CommunityPage p;
    auto& page = *p.page;
    const engine::GameObject* background = page.GetGameObject()->Find("ImageUGCBG");
    ASSERT_NE(background, nullptr);
    // The order visits every tab, comes back to 5 and jumps in both directions, since a button has
    // to be put back correctly from wherever the last pick left it.
    for (const int tab : {5, 2, 5, 1, 0, 4, 3}) {
        SCOPED_TRACE(tab);
        page.RefreshTopItems(tab);
        // A higher sibling index lies further in front. The first and last tab items bound the
        // range that the buttons must stay out of: the selected one above it, the others between
        // it and the background.
        const int first = page.imageItems.front()->GetGameObject()->GetSiblingIndex();
        const int last = page.imageItems.back()->GetGameObject()->GetSiblingIndex();
        for (int i = 0; i < static_cast<int>(page.buttonTops.size()); ++i) {
            const int at =
                page.buttonTops[static_cast<std::size_t>(i)]->GetGameObject()->GetSiblingIndex();
            EXPECT_GT(at, background->GetSiblingIndex()) << "button " << i;
            if (i == tab)
                EXPECT_GT(at, last) << "button " << i;
            else
                EXPECT_LT(at, first) << "button " << i;
        }
    }
}

}  // namespace
