// The community page's notices on the start scene and the server double: the rows a notices reply
// fills per tab, the achievements it grants, the red tips and the marking as seen, and the level
// detail a notice opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/NoticeInfo.h"
#include "game/community/UIPageUGC.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/ui/UIUtils.h"
#include "tests/game/community/CommunityPage.h"
#include "tests/support/LevelScene.h"

namespace {

using engine::Json;
using twofold::NoticeInfo;
using twofold::UIPageUGC;
using twofold::UIUtils;
using twofold::test::CommunityPage;
using twofold::test::ServerDouble;

// Feeds the community page scripted answers to common_notifies, then checks what the page shows
// and what goes back to the server. Notice and Lists build a payload, Answer scripts it, asks the
// client for notices and runs frames until it has landed, and Press walks the dialog by button
// name. The checks read the page's row lists, red tips and button sprites, the common_gotNotifies
// bodies the double recorded, and the static GameData::isAchievemented. That table is shared state
// outside the fixture, so the tests that compare grants clear it first.
Json Notice(int sid, const std::string& name, int author, const char* key = nullptr,
            int value = 0) {
    // The optional key is what sets an entry's kind apart: s_gold for a gift's coins, cid for an
    // entry about a comment, supportTotal for a level's likes. Without it the entry has the three
    // common fields, which is enough for an answer to a level.
    Json n{{"sid", sid}, {"stage_name", name}, {"author_id", author}};
    if (key) n[key] = value;
    return n;
}

// A notices reply: the five lists, empty unless given.
Json Lists(Json gift = Json::array(), Json replyStage = Json::array(),
           Json replyComment = Json::array(), Json supportStage = Json::array(),
           Json supportComment = Json::array()) {
    return {{"gift", std::move(gift)},
            {"reply_stage", std::move(replyStage)},
            {"reply_comment", std::move(replyComment)},
            {"support_stage", std::move(supportStage)},
            {"support_comment", std::move(supportComment)}};
}

// An explicit array, because a default-constructed Json is null and not an empty list. It fills
// the places before the list a test is after, since Lists goes by position.
const Json NONE = Json::array();

// The double answers with text, so the payload is put under "body" and serialised here. The error
// code case sends its errCode inside this envelope too.
std::string Reply(const Json& payload) {
    return Json{{"body", payload}}.dump();
}

// Gives an empty string both for an object without an Image and for an Image without a sprite, so
// a mismatch prints as a name. The button itself must not be null.
std::string SpriteOf(const engine::Button* button) {
    const auto* image = button->GetGameObject()->GetComponent<engine::Image>();
    return image && image->GetSprite() ? image->GetSprite()->name : "";
}

// Every send of a request that never gets an answer.
size_t NetworkControllerRepeats() {
    // One more than the repeat limit, because the first send is not a repeat: a limit of 3 would
    // need 4 scripted failures.
    return static_cast<size_t>(twofold::NetworkController::MAX_REPEAT_COUNT) + 1;
}

bool Lit(const engine::Ref<engine::Image>& tip) {
    return tip->GetGameObject()->ActiveSelf();
}

class UIPageUGCNoticeTest : public ::testing::Test {
  protected:
    // The member p is already built when this body runs, so both settings reach the page through
    // what it reads from here on.
    UIPageUGCNoticeTest() {
        // Game texts then read as "line" and their number, so an expected string such as "Pitline
        // 266" tells which text the row has used.
        twofold::test::UseNumberedEnglish(940);
        twofold::GameSetting::IS_UGC_VERSION = true;
    }
    UIPageUGC& page() { return *p.page; }
    // The server answers the next notices request (and its sends again) with `replies`.
    void Answer(const std::vector<ServerDouble::Outcome>& replies) {
        p.server.Script("common_notifies", replies);
        p.client->Common_Notice();
        // The answer arrives over frames and not inside the call, so the rows can be checked only
        // after these have run.
        p.t.RunFrames(3);
    }
    void Answer(const Json& lists) { Answer({ServerDouble::Reply(Reply(lists))}); }
    void Press(const std::string& name) {
        // Calls the page's handler itself instead of sending a pointer event. GetButton has to
        // find the name, as the result is passed on unchecked.
        page().OnClick(page().GetButton(name));
        p.t.RunFrames(2);
    }
    // Skips empty references and hidden rows and keeps the page's order. The pointers are borrowed
    // from the page, so they should be used before the next Answer, which may drop rows.
    static std::vector<NoticeInfo*> Shown(const std::vector<engine::Ref<NoticeInfo>>& rows) {
        std::vector<NoticeInfo*> shown;
        for (const auto& row : rows)
            if (row && row->GetGameObject()->ActiveSelf()) shown.push_back(row.Get());
        return shown;
    }
    // The common_gotNotifies bodies sent so far, as "type sid author".
    std::vector<std::string> Seen() const {
        // The double's record runs over the whole test, so the result grows with each tab opened
        // and a later check has to list the earlier entries again.
        std::vector<std::string> seen;
        for (const auto& sent : p.server.Posted())
            if (sent.reqType == "common_gotNotifies")
                seen.push_back(sent.body["type"].get<std::string>() + " " +
                               std::to_string(sent.body["sid"].get<int>()) + " " +
                               std::to_string(sent.body["author_id"].get<int>()));
        return seen;
    }
    // Turns the flags into a list of indices in rising order, so that flags 14 and 15 compare as
    // {14, 15} and a failure prints the numbers.
    static std::vector<int> Granted() {
        std::vector<int> granted;
        for (size_t i = 0; i < twofold::GameData::isAchievemented.size(); ++i)
            if (twofold::GameData::isAchievemented[i]) granted.push_back(static_cast<int>(i));
        return granted;
    }

    CommunityPage p;
};

TEST_F(UIPageUGCNoticeTest, ALevelsGiftCoinsAndLikesGrantTheirAchievementsOnce) {
    // Counts are paired around a step where it matters: 99 coins grant nothing and 100 grant 14,
    // 499 stays there and 500 adds 15. Grants add up, so 1500 coins give 14, 15 and 16 from a
    // single reply.
    const struct {
        const char* what;
        Json lists;
        std::vector<int> granted;
    } cases[] = {
        {"99 coins", Lists({Notice(1, "a", 5, "s_gold", 99)}), {}},
        {"100 coins", Lists({Notice(1, "a", 5, "s_gold", 100)}), {14}},
        {"499 coins", Lists({Notice(1, "a", 5, "s_gold", 499)}), {14}},
        {"500 coins", Lists({Notice(1, "a", 5, "s_gold", 500)}), {14, 15}},
        {"1500 coins", Lists({Notice(1, "a", 5, "s_gold", 1500)}), {14, 15, 16}},
        {"4000 coins", Lists({Notice(1, "a", 5, "s_gold", 4000)}), {14, 15, 16, 17}},
        {"9 likes", Lists(NONE, NONE, NONE, {Notice(1, "a", 5, "supportTotal", 9)}), {}},
        {"10 likes", Lists(NONE, NONE, NONE, {Notice(1, "a", 5, "supportTotal", 10)}), {10}},
        {"99 likes", Lists(NONE, NONE, NONE, {Notice(1, "a", 5, "supportTotal", 99)}), {10}},
        {"100 likes", Lists(NONE, NONE, NONE, {Notice(1, "a", 5, "supportTotal", 100)}), {10, 11}},
        {"600 likes",
         Lists(NONE, NONE, NONE, {Notice(1, "a", 5, "supportTotal", 600)}),
         {10, 11, 12}},
        {"1000 likes",
         Lists(NONE, NONE, NONE, {Notice(1, "a", 5, "supportTotal", 1000)}),
         {10, 11, 12, 13}},
        {"the best of two levels",
         Lists({Notice(1, "a", 5, "s_gold", 100), Notice(2, "b", 5, "s_gold", 500)}),
         {14, 15}},
        {"a comment's likes grant nothing",
         Lists(NONE, NONE, NONE, NONE, {[] {
                   // Notice sets a single extra field, so the second is added by hand. The 5000
                   // likes are far beyond the 1000 that grant 10 to 13 for a level, yet in the
                   // list about comments they must count for nothing.
                   Json n = Notice(1, "a", 5, "cid", 3);
                   n["supportTotal"] = 5000;
                   return n;
               }()}),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset a case would still show the grants of the ones before it: 9 likes,
        // expected to grant nothing, comes right after 4000 coins with 14 to 17.
        twofold::GameData::isAchievemented = {};
        Answer(c.lists);
        EXPECT_EQ(Granted(), c.granted);
    }
}

// All five lists are filled at once so that their merging shows: two answers to levels and one to
// a comment make three rows on the reply tab, and one like of each kind makes two on the like tab.
TEST_F(UIPageUGCNoticeTest, RowsShowTheLevelNameAndTheirLine150Apart) {
    Answer(Lists(
        {Notice(7, "<b>Two rooms</b>", 21, "s_gold", 10)},
        {Notice(7, "Two rooms", 31), Notice(8, "Pit", 32)}, {Notice(9, "Ledge", 33, "cid", 44)},
        {Notice(7, "Two rooms", 34, "supportTotal", 1)}, {Notice(9, "Ledge", 35, "cid", 45)}));
    // The row at index i is expected i steps below noticeInfo, which puts the first row right at
    // its height.
    const float y0 = UIUtils::GetPosition(page().noticeInfo->GetGameObject()->GetRectTransform()).y;

    // A reply opens on the gift tab.
    const std::vector<NoticeInfo*> gifts = Shown(page().listNoticeGift);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]->textNotice->GetText(), "<b>Two rooms</b>line 265");
    // With rich text on, a tag in a level's name would be taken as markup. The row has to show the
    // name as it came, tags included, with the line's text directly after it.
    EXPECT_FALSE(gifts[0]->textNotice->IsRichText());
    EXPECT_TRUE(Shown(page().listNoticeComment).empty());
    EXPECT_TRUE(Shown(page().listNoticeSupport).empty());

    Press("ButtonNotice");
    Press("ButtonNoticeMessage");
    const std::vector<NoticeInfo*> replies = Shown(page().listNoticeComment);
    ASSERT_EQ(replies.size(), 3u);
    // Text 266 is for an answer to a level and 267 for one to a comment, so the order also proves
    // that the rows of reply_stage come before those of reply_comment.
    const char* texts[] = {"Two roomsline 266", "Pitline 266", "Ledgeline 267"};
    for (size_t i = 0; i < replies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(replies[i]->textNotice->GetText(), texts[i]);
        // With a step of 150 the third row, i = 2, lies 300 below the first, and the content
        // around the three rows is 450 high.
        EXPECT_EQ(UIUtils::GetPosition(replies[i]->GetRectTransform()).y,
                  y0 - UIPageUGC::NOTICE_ROW_STEP * static_cast<float>(i));
    }
    EXPECT_TRUE(Shown(page().listNoticeGift).empty());
    EXPECT_EQ(UIUtils::GetSize(page().contentNotice.Get()).y, 3 * UIPageUGC::NOTICE_ROW_STEP);
    EXPECT_EQ(page().GetNoticeTab(), "reply");

    Press("ButtonNoticeSupport");
    const std::vector<NoticeInfo*> likes = Shown(page().listNoticeSupport);
    ASSERT_EQ(likes.size(), 2u);
    EXPECT_EQ(likes[0]->textNotice->GetText(), "Two roomsline 268");
    EXPECT_EQ(likes[1]->textNotice->GetText(), "Ledgeline 269");
    // The selected sprite has to move with the tab: the gift button had it when the dialog opened
    // and is back on its plain one here.
    EXPECT_EQ(SpriteOf(page().GetButton("ButtonNoticeGift")), "nav_gift");
    EXPECT_EQ(SpriteOf(page().GetButton("ButtonNoticeMessage")), "nav_reply");
    EXPECT_EQ(SpriteOf(page().GetButton("ButtonNoticeSupport")), "nav_like_selected");
}

TEST_F(UIPageUGCNoticeTest, EachTabMarksItsRowsSeenAndPutsOutItsTip) {
    engine::ProgressStore& progress = engine::Engine::Current().Progress();
    // Leaves an old value under one of the numbered keys, so that opening the reply tab has
    // something to blank.
    progress.SetString("listNoticeComment3", "old");
    Answer(Lists({Notice(7, "a", 21, "s_gold", 10), Notice(8, "b", 22, "s_gold", 10)},
                 {Notice(7, "a", 31)}, {Notice(9, "c", 33, "cid", 44)},
                 {Notice(7, "a", 34, "supportTotal", 1)}));

    // Opening the dialog shows the gift rows without marking them seen.
    Press("ButtonNotice");
    EXPECT_TRUE(page().imageNotice->ActiveSelf());
    EXPECT_EQ(Shown(page().listNoticeGift).size(), 2u);
    EXPECT_EQ(SpriteOf(page().GetButton("ButtonNoticeGift")), "nav_gift_selected");
    EXPECT_TRUE(Seen().empty());
    // There is one tip for each tab and two that sum them up, one for the notices and one on the
    // menu. All five are lit while no tab has been pressed.
    EXPECT_TRUE(Lit(page().imageNoticeGiftRedTip));
    EXPECT_TRUE(Lit(page().imageNoticeCommentRedTip));
    EXPECT_TRUE(Lit(page().imageNoticeSupportRedTip));
    EXPECT_TRUE(Lit(page().imageNoticeRedTip));
    EXPECT_TRUE(Lit(page().imageMenuStarRedTip));

    Press("ButtonNoticeGift");
    // One send for each row, in row order, made of the list's type, the sid and the author.
    EXPECT_EQ(Seen(), (std::vector<std::string>{"gift 7 21", "gift 8 22"}));
    EXPECT_FALSE(Lit(page().imageNoticeGiftRedTip));
    // The tip for the notices as a whole has to stay on while the reply and like tabs still hold
    // unseen rows.
    EXPECT_TRUE(Lit(page().imageNoticeRedTip));

    Press("ButtonNoticeMessage");
    EXPECT_EQ(Seen(), (std::vector<std::string>{"gift 7 21", "gift 8 22", "reply_stage 7 31",
                                                "reply_comment 9 33"}));
    EXPECT_FALSE(Lit(page().imageNoticeCommentRedTip));
    // The fallback "unset" tells a key stored as an empty string from one that was never written,
    // so a key that was merely missing would fail here.
    for (int i = 0; i < UIPageUGC::NOTICE_PROGRESS_KEYS; ++i)
        EXPECT_EQ(progress.GetString("listNoticeComment" + std::to_string(i), "unset"), "");

    Press("ButtonNoticeSupport");
    EXPECT_EQ(Seen().back(), "support_stage 7 34");
    EXPECT_FALSE(Lit(page().imageNoticeSupportRedTip));
    EXPECT_FALSE(Lit(page().imageNoticeRedTip));
    EXPECT_FALSE(Lit(page().imageMenuStarRedTip));

    // A tab opened again marks its rows again.
    Press("ButtonNoticeGift");
    // Two gifts, two answers and one like make 5 sends, and the two gifts once more make 7. A row
    // already marked is not skipped.
    EXPECT_EQ(Seen().size(), 7u);
    Press("ButtonCloseNotice");
    EXPECT_FALSE(page().imageNotice->ActiveSelf());
}

TEST_F(UIPageUGCNoticeTest, AShorterReplyDropsTheRowsBeyondIt) {
    Answer(Lists({Notice(1, "a", 5, "s_gold", 1), Notice(2, "b", 5, "s_gold", 1)},
                 {Notice(3, "c", 6), Notice(4, "d", 6)}, {Notice(5, "e", 6, "cid", 9)}));
    // One gift follows two, and a single answer to a comment follows three answers of both kinds,
    // so the front row must change its text as well as the list its length.
    Answer(Lists({Notice(2, "b", 5, "s_gold", 1)}, NONE, {Notice(8, "h", 6, "cid", 10)}));
    Press("ButtonNotice");
    EXPECT_EQ(Shown(page().listNoticeGift).size(), 1u);
    EXPECT_EQ(UIUtils::GetSize(page().contentNotice.Get()).y, UIPageUGC::NOTICE_ROW_STEP);

    Press("ButtonNoticeMessage");
    const std::vector<NoticeInfo*> replies = Shown(page().listNoticeComment);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]->textNotice->GetText(), "hline 267");
    // Shown leaves out hidden rows, so it could not tell a list that was cut from one whose extra
    // rows were only switched off. The size can.
    EXPECT_EQ(page().listNoticeComment.size(), 1u);
    // Only the rows of the latest reply are marked seen.
    EXPECT_EQ(Seen(), (std::vector<std::string>{"reply_comment 8 6"}));
    EXPECT_EQ(UIUtils::GetSize(page().contentNotice.Get()).y, UIPageUGC::NOTICE_ROW_STEP);

    // An empty reply: nothing to show, nothing lit.
    Answer(Lists());
    EXPECT_TRUE(page().listNoticeGift.empty());
    EXPECT_TRUE(page().listNoticeComment.empty());
    EXPECT_FALSE(Lit(page().imageNoticeRedTip));
}

TEST_F(UIPageUGCNoticeTest, FailuresAndBrokenRepliesKeepTheRowsOfTheLastReply) {
    // The baseline: the gift "a" and the answer "c" are what each case below has to leave in
    // place.
    Answer(Lists({Notice(1, "a", 5, "s_gold", 1)}, {Notice(3, "c", 6)}));
    // The faulty replies also carry an answer named "d". If rows were filled while reading, "d"
    // would replace "c" before the missing list was noticed, so the reply has to be checked whole
    // before a row changes.
    Json noSupportList = Lists(NONE, {Notice(4, "d", 6)});
    noSupportList.erase("support_comment");
    Json noCid = Lists(NONE, NONE, {Notice(4, "d", 6)});
    Json nullName = Lists(NONE, {Notice(4, "d", 6)});
    nullName["reply_stage"][0]["stage_name"] = nullptr;
    Json bigSid = Lists(NONE, {Notice(4, "d", 6)});
    // 4294967296 is 2 to the power of 32. Narrowed to 32 bits it would turn into 0 and look like
    // an ordinary sid, so it has to be refused by its range.
    bigSid["reply_stage"][0]["sid"] = 4294967296LL;
    const std::vector<ServerDouble::Outcome> noAnswer(
        NetworkControllerRepeats(), ServerDouble::Failure(engine::HttpState::Error, false));
    const struct {
        const char* what;
        std::vector<ServerDouble::Outcome> replies;
    } cases[] = {
        {"an error code", {ServerDouble::Reply(Reply({{"errCode", 500}}))}},
        {"no answer", noAnswer},
        {"a list missing", {ServerDouble::Reply(Reply(noSupportList))}},
        {"an answer without its comment", {ServerDouble::Reply(Reply(noCid))}},
        {"a level without a name", {ServerDouble::Reply(Reply(nullName))}},
        {"a sid beyond 32 bits", {ServerDouble::Reply(Reply(bigSid))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Answer(c.replies);
        // Extra frames for the case without an answer, whose repeated sends may outlast the three
        // frames in Answer.
        p.t.RunFrames(10);
        // Both sizes are asserted and not just expected, because the check after them reads the
        // first element, which an empty list does not have.
        ASSERT_EQ(page().listNoticeGift.size(), 1u);
        ASSERT_EQ(page().listNoticeComment.size(), 1u);
        EXPECT_EQ(page().listNoticeComment[0]->textNotice->GetText(), "cline 266");
        EXPECT_TRUE(Lit(page().imageNoticeRedTip));
    }
}

TEST_F(UIPageUGCNoticeTest, ANoticeOpensItsLevelOnTheCommentsOnlyWhenAboutAComment) {
    Answer(Lists({Notice(10, "gift", 5, "s_gold", 1)}, {Notice(11, "level", 5)},
                 {Notice(12, "comment", 5, "cid", 44)}, {Notice(13, "liked", 5, "supportTotal", 1)},
                 {Notice(14, "liked comment", 5, "cid", 45)}));
    // A comment to read decides the tab: both kinds of answer and a like of a comment lead to 1, a
    // gift and a like of the level to 0. The row pointers stay usable because no further notices
    // reply is taken in this test.
    const struct {
        const char* what;
        NoticeInfo* row;
        int sid;
        int tab;  // 0 the level's information, 1 its comments
    } cases[] = {
        {"a gift", page().listNoticeGift[0].Get(), 10, 0},
        {"an answer to the level", page().listNoticeComment[0].Get(), 11, 1},
        {"an answer to a comment", page().listNoticeComment[1].Get(), 12, 1},
        {"a like of the level", page().listNoticeSupport[0].Get(), 13, 0},
        {"a like of a comment", page().listNoticeSupport[1].Get(), 14, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Closes the level the case before opened, so that what is showing after the tap comes
        // from this case.
        page().HideDialog_MapInfo();
        Press("ButtonNotice");
        const Json detail{{"sid", c.sid},
                          {"name", "Level"},
                          {"time_publish", "2026-01-07 14:42:00"},
                          {"cover", "https://game.test/files/c.png"},
                          {"author_name", "ann"},
                          {"author_head", "3"},
                          {"author_id", 5},
                          {"data", "https://game.test/files/d"},
                          {"support", 0},
                          {"played", 0},
                          {"is_collect", false},
                          {"is_reward", false},
                          {"is_support", false},
                          {"is_complain", false},
                          {"time_cost", 0},
                          {"reward_list", Json::array()}};
        p.server.Script("stage_detail", {ServerDouble::Reply(Reply(detail))});
        // The tap goes straight to the row, so the row need not be on the tab that is open. The
        // dialog must then close itself, as no close button is pressed.
        c.row->OnTap();
        p.t.RunFrames(3);
        EXPECT_FALSE(page().imageNotice->ActiveSelf());
        ASSERT_TRUE(page().IsShowingMapInfo(c.sid));
        EXPECT_EQ(page().indexOfMapInfoRight, c.tab);
    }
}

TEST_F(UIPageUGCNoticeTest, TheStateDumpTellsTheRowsTipsAndAchievements) {
    // The dump is compared whole, achievements included, so grants from elsewhere would break it.
    twofold::GameData::isAchievemented = {};
    Answer(Lists({Notice(1, "a", 5, "s_gold", 1500)}, {Notice(2, "b", 5)},
                 {Notice(3, "c", 5, "cid", 4)}, {Notice(4, "d", 5, "supportTotal", 10)}));
    Press("ButtonNotice");
    Press("ButtonNoticeMessage");
    Press("ButtonCloseNotice");
    // Pressing only the reply tab puts out its tip alone. The gift rows came up with the dialog
    // but were not marked, and the like tab was not opened, so both stay red, and with them the
    // whole. 1500 coins grant 14 to 16 and 10 likes grant 10. The tab is still "reply" after
    // closing.
    const engine::OrderedJson dump = twofold::StateDump::Make(0)["community"]["notices"];
    EXPECT_EQ(dump, (engine::OrderedJson{{"open", false},
                                         {"tab", "reply"},
                                         {"gift", 0},
                                         {"reply", 2},
                                         {"like", 1},
                                         {"red", true},
                                         {"redGift", true},
                                         {"redReply", false},
                                         {"redLike", true},
                                         {"achievements", {10, 14, 15, 16}}}));
}

// Stands outside the fixture because it needs a page built with false, while the fixture's page
// takes the default.
TEST(UIPageUGCNoticeOffline, TheDialogOpensEmptyWithNothingLit) {
    twofold::test::UseNumberedEnglish(940);
    CommunityPage offline(false);
    UIPageUGC& shown = *offline.page;
    // The request is made all the same: offline it must leave the lists empty and the tips dark.
    offline.client->Common_Notice();
    offline.t.RunFrames(2);
    shown.OnClick(shown.GetButton("ButtonNotice"));
    EXPECT_TRUE(shown.imageNotice->ActiveSelf());
    EXPECT_TRUE(shown.listNoticeGift.empty());
    EXPECT_FALSE(Lit(shown.imageNoticeRedTip));
    EXPECT_FALSE(Lit(shown.imageNoticeGiftRedTip));
    // The tabs still answer, with nothing to mark seen.
    shown.OnClick(shown.GetButton("ButtonNoticeMessage"));
    EXPECT_EQ(shown.GetNoticeTab(), "reply");
    EXPECT_EQ(offline.server.SendsOf("common_gotNotifies"), 0);
}

}  // namespace
