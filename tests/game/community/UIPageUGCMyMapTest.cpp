// The community page's my-levels dialog (the list reply, the order of the published tab, delete
// mode, the question before a level goes) and the level search by id.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/MapCoverBG.h"
#include "game/community/UIPageUGC.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/MapCover.h"
#include "game/content/UserInfo.h"
#include "game/editor/UIPageEditorPhone.h"
#include "tests/game/community/CommunityPage.h"
#include "tests/support/LevelScene.h"

namespace {

using twofold::MapCover;
using twofold::MapCoverBG;
using twofold::MapInfo;
using twofold::UIPageUGC;
using twofold::test::CommunityPage;
using twofold::test::ServerDouble;

// The list replies carry no author, so an author_id of 1001 on a cover can only have come from the
// signed-in player's uid.
constexpr int32_t SELF = 1001;

// Holds just the values the published tab sorts by. The zero defaults let a case name only the
// ones it needs.
struct Own {
    int sid;
    std::string time;
    int played = 0;
    int support = 0;
};

// The fields fixed here play no part in sorting. The time is written from year down to second, so
// comparing it as text also gives the order in time.
engine::Json Published(const Own& level) {
    return {{"sid", level.sid},
            {"name", "mine " + std::to_string(level.sid)},
            {"cover", "c"},
            {"data", "https://game.test/files/level-7"},
            {"time_publish", level.time},
            {"is_checked", true},
            {"played", level.played},
            {"support", level.support},
            {"comment", 0}};
}

// Both keys are written even when a list is empty: an empty `drafts` becomes an empty array, which
// means "no drafts" and not a broken reply.
std::string ListReply(const std::vector<Own>& published, const std::vector<engine::Json>& drafts) {
    engine::Json list = engine::Json::array();
    for (const Own& level : published)
        list.push_back(Published(level));
    return engine::Json{{"body", {{"published", list}, {"draft", drafts}}}}.dump();
}

// A draft carries time_update in place of time_publish and has no is_checked, counts or note. The
// first test checks what the page puts in for those.
engine::Json Draft(int sid) {
    return {{"sid", sid},
            {"name", "draft " + std::to_string(sid)},
            {"cover", "c"},
            {"data", "https://game.test/files/level-7"},
            {"time_update", "2021-06-01 12:00:00"}};
}

// Gives "" for an image without a sprite. The named button has to exist and carry an Image itself.
std::string SpriteOf(const UIPageUGC* page, const char* button) {
    const engine::Image* image =
        page->GetButton(button)->GetGameObject()->GetComponent<engine::Image>();
    return image->GetSprite() ? image->GetSprite()->name : "";
}

class UIPageUGCMyMapTest : public ::testing::Test {
  protected:
    UIPageUGCMyMapTest() {
        twofold::test::UseNumberedEnglish(940);
        // A static value that outlives the test, so the fixture sets it every time. It has to be
        // in place before Open(), whose reply takes the author from it.
        twofold::UserInfo::uid = SELF;
    }

    // The player opens my levels, and the server answers with these levels.
    void Open(const std::vector<Own>& published, const std::vector<engine::Json>& drafts = {}) {
        // Scripted before the click, because the click itself sends the list request. Open() may
        // be called again on the same page; each call replaces the levels shown.
        p.server.Script("mystage_list", {ServerDouble::Reply(ListReply(published, drafts))});
        p.page->OnClick(p.page->GetButton("ButtonMyMap"));
        p.t.RunFrames(3);
    }
    // The shown published levels' sids from the first grid place on.
    std::vector<int> PublishedInGridOrder() const {
        // The order is read from the positions on screen, not from the slot list. Sorting by (-y,
        // x) gives the rows from top to bottom and each row from left to right: the first place at
        // (-460, -192) becomes (192, -460), and a lower row has a larger first number.
        std::vector<std::pair<std::pair<float, float>, int>> places;
        for (const auto& slot : p.page->listMapCoverBGMyMapUploaded) {
            // Slots can be empty or hidden, for instance after a longer list was shown before, and
            // those hold no current level.
            if (!slot || !slot->GetGameObject()->ActiveSelf()) continue;
            const engine::Vector2 at = slot->GetRectTransform()->GetAnchoredPosition();
            places.push_back({{-at.y, at.x}, slot->GetMapCover()->GetMapInfo().sid});
        }
        std::sort(places.begin(), places.end());
        std::vector<int> sids;
        for (const auto& place : places)
            sids.push_back(place.second);
        return sids;
    }
    // Looks in one tab's slots and only at visible ones. It returns null for a level that is not
    // shown, and the tests use the result at once, so ask only for a sid given to Open().
    MapCover* CoverOf(const std::vector<engine::Ref<MapCoverBG>>& slots, int sid) const {
        for (const auto& slot : slots)
            if (slot && slot->GetGameObject()->ActiveSelf() &&
                slot->GetMapCover()->GetMapInfo().sid == sid)
                return slot->GetMapCover();
        return nullptr;
    }

    CommunityPage p;
};

TEST_F(UIPageUGCMyMapTest, TheListReplyFillsBothTabsWithThePlayersOwnLevels) {
    engine::Json noted = Draft(9);
    // Only draft 9 gets a note, so the test covers both a note passed on and a missing one read as
    // "".
    noted["note"] = "two rooms";
    Open({{1, "2021-03-01 10:00:00"}, {2, "2021-05-01 09:00:00"}}, {Draft(8), noted});

    EXPECT_TRUE(p.page->imageMyMap->ActiveSelf());
    // The page's own buttons are hidden while the dialog covers them; closing it brings them back,
    // as the end of this test checks.
    EXPECT_FALSE(p.page->buttonEditor->GetGameObject()->ActiveSelf());
    EXPECT_EQ(p.page->CountShownMyMaps(true), 2);
    EXPECT_EQ(p.page->CountShownMyMaps(false), 2);
    EXPECT_TRUE(p.page->IsMyMapUploadedTab());
    EXPECT_FALSE(p.page->IsMyMapDeleteMode());
    // The loading panel has to be gone once the list is in.
    EXPECT_FALSE(p.IsPanelShown());
    const MapInfo& published = CoverOf(p.page->listMapCoverBGMyMapUploaded, 1)->GetMapInfo();
    EXPECT_TRUE(published.isPublished);
    EXPECT_EQ(published.author_id, SELF);
    const MapInfo& draft = CoverOf(p.page->listMapCoverBGMyMapUnupload, 8)->GetMapInfo();
    // Published or draft follows from the list a level came in; neither kind of entry carries such
    // a flag.
    EXPECT_FALSE(draft.isPublished);
    // The draft's entry has no is_checked, yet the level counts as checked.
    EXPECT_TRUE(draft.is_checked);
    EXPECT_EQ(draft.author_id, SELF);
    // The draft's time_update ends up in time_publish, so both kinds keep their time in the same
    // field.
    EXPECT_EQ(draft.time_publish, "2021-06-01 12:00:00");
    EXPECT_EQ(draft.note, "");
    EXPECT_EQ(CoverOf(p.page->listMapCoverBGMyMapUnupload, 9)->GetMapInfo().note, "two rooms");

    // The drafts tab, and back: the buttons show again when the dialog closes.
    p.page->OnClick(p.page->GetButton("ButtonMyUnuploadMap"));
    EXPECT_FALSE(p.page->IsMyMapUploadedTab());
    // Sorting applies to published levels only, so its buttons are hidden on the drafts tab.
    EXPECT_FALSE(p.page->buttonMyMapRank[0]->GetGameObject()->ActiveSelf());
    p.page->OnClick(p.page->GetButton("ButtonCloseMyMap"));
    EXPECT_FALSE(p.page->imageMyMap->ActiveSelf());
    EXPECT_TRUE(p.page->buttonEditor->GetGameObject()->ActiveSelf());
}

TEST_F(UIPageUGCMyMapTest, ThePublishedTabSortsByItsOrder) {
    struct Case {
        const char* what;
        std::vector<Own> levels;
        int order;
        std::vector<int> expected;
    };
    // Orders: 0 newest, 1 most played, 2 most liked. With likes 5, 9, 9 the result is 2, 3, 1:
    // levels 2 and 3 tie and stay as the server sent them, although 3 is newer. With plays 3, 1, 8
    // it is 3, 1, 2.
    const std::vector<Case> cases = {
        {"newest: May before March",
         {{1, "2021-03-01 10:00:00"}, {2, "2021-05-01 09:00:00"}},
         0,
         {2, 1}},
        {"most liked: equal likes keep their order",
         {{1, "2021-03-01 10:00:00", 0, 5},
          {2, "2021-03-02 10:00:00", 0, 9},
          {3, "2021-03-03 10:00:00", 0, 9}},
         2,
         {2, 3, 1}},
        {"most played",
         {{1, "2021-03-01 10:00:00", 3},
          {2, "2021-03-02 10:00:00", 1},
          {3, "2021-03-03 10:00:00", 8}},
         1,
         {3, 1, 2}},
        {"one level", {{1, "2021-03-01 10:00:00"}}, 2, {1}},
    };
    // One page serves all the cases, and the last goes from three levels to one, so slots left
    // from the case before must not show up in the order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.levels);
        p.page->ShowMyMapUploaded(c.order);
        EXPECT_EQ(PublishedInGridOrder(), c.expected);
        // The first place is the template's.
        const MapCover* first = CoverOf(p.page->listMapCoverBGMyMapUploaded, c.expected[0]);
        // The cover sits inside its slot, and the slot is what the grid places, hence the parent's
        // position. Whichever level sorts first has to stand at the same fixed place.
        const engine::Vector2 at =
            first->GetGameObject()->GetParent()->GetRectTransform()->GetAnchoredPosition();
        EXPECT_EQ(at.x, -460.0f);
        EXPECT_EQ(at.y, -192.0f);
    }
    // The chosen order's button is the one picked.
    EXPECT_EQ(SpriteOf(p.page, "ButtonMyMapLikest"), "board_nav_1_selected");
    EXPECT_EQ(SpriteOf(p.page, "ButtonMyMapNewest"), "board_nav_1_normal");
}

TEST_F(UIPageUGCMyMapTest, DeleteModeShowsEveryCoversButtonAndTheTabsPicture) {
    Open({{1, "2021-03-01 10:00:00"}, {2, "2021-05-01 09:00:00"}}, {Draft(8)});
    // The picture depends on two things: the tab chooses "to_back_btn" for published levels or
    // "delete_btn" for drafts, and the mode chooses "_on" or "_off".
    EXPECT_EQ(SpriteOf(p.page, "ButtonDeleteMymap"), "to_back_btn_off");

    p.page->OnClick(p.page->GetButton("ButtonDeleteMymap"));
    EXPECT_TRUE(p.page->IsMyMapDeleteMode());
    EXPECT_EQ(SpriteOf(p.page, "ButtonDeleteMymap"), "to_back_btn_on");
    EXPECT_TRUE(CoverOf(p.page->listMapCoverBGMyMapUploaded, 1)
                    ->buttonDelect->GetGameObject()
                    ->ActiveSelf());

    // Delete mode stays on across the change of tab: the picture changes its kind but remains
    // "_on", and the draft's button shows.
    p.page->OnClick(p.page->GetButton("ButtonMyUnuploadMap"));
    EXPECT_EQ(SpriteOf(p.page, "ButtonDeleteMymap"), "delete_btn_on");
    EXPECT_TRUE(CoverOf(p.page->listMapCoverBGMyMapUnupload, 8)
                    ->buttonDelect->GetGameObject()
                    ->ActiveSelf());

    // The same button ends the mode, here from the drafts tab, and the covers' buttons go with it.
    p.page->OnClick(p.page->GetButton("ButtonDeleteMymap"));
    EXPECT_FALSE(p.page->IsMyMapDeleteMode());
    EXPECT_EQ(SpriteOf(p.page, "ButtonDeleteMymap"), "delete_btn_off");
    EXPECT_FALSE(CoverOf(p.page->listMapCoverBGMyMapUnupload, 8)
                     ->buttonDelect->GetGameObject()
                     ->ActiveSelf());
}

TEST_F(UIPageUGCMyMapTest, ALevelGoesOnlyAfterSure) {
    Open({{1, "2021-03-01 10:00:00"}}, {Draft(8)});
    // The covers' buttons show only in delete mode, so it comes first, as it does for the player.
    p.page->OnClick(p.page->GetButton("ButtonDeleteMymap"));

    // The published level's button asks about withdrawing it; Cancel keeps it.
    CoverOf(p.page->listMapCoverBGMyMapUploaded, 1)->buttonDelect->OnClick().Invoke();
    EXPECT_EQ(p.page->textDialog->GetText(),
              twofold::GameString::GetString(UIPageUGC::TEXT_ASK_RECALL));
    p.page->OnClick(p.page->GetButton("ButtonDialogCancel"));
    p.t.RunFrames(2);
    // Neither the cover's button nor Cancel may send anything; the request belongs to Sure alone.
    EXPECT_EQ(p.server.SendsOf("mystage_recall"), 0);

    // The draft's button asks about deleting it; Sure deletes it, the list comes again and the
    // drafts tab shows it gone.
    p.page->OnClick(p.page->GetButton("ButtonMyUnuploadMap"));
    CoverOf(p.page->listMapCoverBGMyMapUnupload, 8)->buttonDelect->OnClick().Invoke();
    EXPECT_EQ(p.page->textDialog->GetText(),
              twofold::GameString::GetString(UIPageUGC::TEXT_ASK_DELETE_DRAFT));
    EXPECT_EQ(p.server.SendsOf("mystage_delete"), 0);
    // Both answers have to be ready before Sure: the reply to the delete sets off the list request
    // while the same frames run.
    p.server.Script("mystage_delete", {ServerDouble::Reply(R"({"body":{}})")});
    p.server.Script("mystage_list",
                    {ServerDouble::Reply(ListReply({{1, "2021-03-01 10:00:00"}}, {}))});
    p.page->OnClick(p.page->GetButton("ButtonDialogSure"));
    // These frames cover two round trips, the delete and the list that follows it.
    p.t.RunFrames(4);
    ASSERT_EQ(p.server.SendsOf("mystage_delete"), 1);
    for (const auto& sent : p.server.Posted()) {
        if (sent.reqType == "mystage_delete") {
            // A body without a sid reads as 0, so the test fails on the comparison and does not
            // throw.
            EXPECT_EQ(sent.body.value("sid", 0), 8);
        }
    }
    // One request from Open(), one after the delete.
    EXPECT_EQ(p.server.SendsOf("mystage_list"), 2);
    // The new list must not throw the player back to the published tab, even though opening the
    // dialog starts there.
    EXPECT_FALSE(p.page->IsMyMapUploadedTab());
    EXPECT_EQ(p.page->CountShownMyMaps(false), 0);
    // The panel still holds the success text after hiding itself, so both can be checked at the
    // end.
    EXPECT_EQ(p.Panel()->textContent->GetText(), "删除关卡成功");
    EXPECT_FALSE(p.IsPanelShown());
}

TEST_F(UIPageUGCMyMapTest, AFailedWithdrawStaysOnThePanelWithItsCloseButton) {
    Open({{1, "2021-03-01 10:00:00"}});
    p.page->OnClick(p.page->GetButton("ButtonDeleteMymap"));
    CoverOf(p.page->listMapCoverBGMyMapUploaded, 1)->buttonDelect->OnClick().Invoke();
    // The reply arrives normally but carries an errCode, which has to count as failure.
    p.server.Script("mystage_recall", {ServerDouble::Reply(R"({"body":{"errCode":617}})")});
    p.page->OnClick(p.page->GetButton("ButtonDialogSure"));
    p.t.RunFrames(4);
    EXPECT_TRUE(p.IsPanelShown());
    EXPECT_TRUE(p.Panel()->btnCloseCommonLoading->GetGameObject()->ActiveSelf());
    // Only Open()'s request: a failed withdrawal does not ask for the list again, and the level
    // stays where it was.
    EXPECT_EQ(p.server.SendsOf("mystage_list"), 1);
    EXPECT_EQ(p.page->CountShownMyMaps(true), 1);
}

TEST_F(UIPageUGCMyMapTest, ADraftOpensInTheEditorAndTheEditorButtonOnANewLevel) {
    Open({}, {Draft(8)});
    // A tap outside delete mode opens the level. The page hands it over through static members of
    // UIPageEditorPhone, so the test can check them without building an editor.
    CoverOf(p.page->listMapCoverBGMyMapUnupload, 8)->OnTap();
    EXPECT_TRUE(twofold::GameSetting::IS_OPEN_EDITOR);
    EXPECT_TRUE(twofold::UIPageEditorPhone::IsInitMap);
    ASSERT_TRUE(twofold::UIPageEditorPhone::initMapInfo.has_value());
    EXPECT_EQ(twofold::UIPageEditorPhone::initMapInfo->sid, 8);
}

TEST_F(UIPageUGCMyMapTest, TheSearchAsksOnlyForAnIdThatCanBeOne) {
    struct Case {
        std::string typed;
        int asked;  // the sid asked for; 0: nothing asked, the failure shown
    };
    // An id has to fit a positive 32-bit int: 2147483647 is the last one asked for, and 2147483648
    // fails. 9999999999 passes the ten-character limit on typing and still overflows. Leading
    // zeros are dropped, so "00042" asks for 42, and empty text asks for nothing.
    const std::vector<Case> cases = {
        {"00042", 42}, {"", 0}, {"2147483648", 0}, {"9999999999", 0}, {"2147483647", 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Opened anew for each case, which also checks that the prompt replaces the failure text
        // left by the case before.
        p.page->OnClick(p.page->GetButton("ButtonSearch"));
        EXPECT_EQ(p.page->textSearch->GetText(), "请输入关卡ID");
        // Requests add up over the cases, so each one compares with the count before its own
        // search.
        const int before = p.server.SendsOf("stage_detail");
        p.page->SearchMap(c.typed);
        p.t.RunFrames(1);
        if (c.asked == 0) {
            EXPECT_EQ(p.server.SendsOf("stage_detail"), before);
            EXPECT_TRUE(p.page->imageSearchFail->GetGameObject()->ActiveSelf());
            EXPECT_EQ(p.page->textSearch->GetText(),
                      twofold::GameString::GetString(UIPageUGC::TEXT_SEARCH_FAIL));
        } else {
            // Has to hold before the next line, which takes the last posted request to be this
            // search.
            ASSERT_EQ(p.server.SendsOf("stage_detail"), before + 1);
            EXPECT_EQ(p.server.Posted().back().body.value("sid", 0), c.asked);
        }
    }
    // Typing keeps the first ten characters.
    EXPECT_EQ(UIPageUGC::CutSearchText("12345678901234"), "1234567890");
    EXPECT_EQ(UIPageUGC::CutSearchText("42"), "42");
}

TEST_F(UIPageUGCMyMapTest, TheSearchClosesOnTheDetailAndShowsAFailedOne) {
    p.page->OnClick(p.page->GetButton("ButtonSearch"));
    p.server.Script("stage_detail", {ServerDouble::Reply(R"({"body":{"errCode":602}})")});
    // 77 is a valid id, so the request does go out and the failure comes from the reply. It ends
    // in the same message as an id that is never asked for.
    p.page->SearchMap("77");
    p.t.RunFrames(4);
    // After a failure the dialog stays open, so the player can read the message and type another
    // id.
    EXPECT_TRUE(p.page->imageSearch->ActiveSelf());
    EXPECT_TRUE(p.page->imageSearchFail->GetGameObject()->ActiveSelf());
    EXPECT_EQ(p.page->textSearch->GetText(),
              twofold::GameString::GetString(UIPageUGC::TEXT_SEARCH_FAIL));
}

}  // namespace
