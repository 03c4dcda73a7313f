// The level detail's comments and best times on the start scene and the server double: the rows
// the replies fill, writing and answering on the keyboard, likes and reports as the server takes
// them, the scroll to a comment, and the best-time rows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/BadWords.h"
#include "game/community/MapInfoCommentBG.h"
#include "game/community/MapInfoRankBG.h"
#include "game/community/UIPageUGC.h"
#include "game/content/GameString.h"
#include "game/content/UserInfo.h"
#include "game/flow/CommonLoading.h"
#include "game/ui/UIUtils.h"
#include "tests/game/community/CommunityPage.h"
#include "tests/support/KeyboardDouble.h"
#include "tests/support/LevelScene.h"

namespace {

using engine::Json;
using twofold::MapInfo;
using twofold::MapInfoCommentBG;
using twofold::MapInfoRankBG;
using twofold::UIPageUGC;
using twofold::UIUtils;
using twofold::test::CommunityPage;
using twofold::test::KeyboardDouble;
using twofold::test::ServerDouble;
using Status = engine::TouchKeyboard::Status;

// The level, its author and the signed-in player have three different ids, so a comment by SELF is
// the player's own without the player also being the level's author.
constexpr int32_t SID = 7;
constexpr int32_t AUTHOR = 21;
constexpr int32_t SELF = 1001;

// Builds one element of a comment list with the keys a listed comment needs. The content comes in
// as Json rather than as a string, so a test can pass a text, a JSON null, or a discarded value to
// leave the key out.
Json Comment(int cid, int uid, const Json& content, int support = 0, bool isSupport = false) {
    Json c{{"cid", cid},
           {"uid", uid},
           {"head", "3"},
           {"name", "player " + std::to_string(uid)},
           {"time", "2026-01-07 14:42:00"},
           {"support", support},
           {"is_support", isSupport},
           {"is_complain", false}};
    // A null and a missing key are different replies: Json(nullptr) still writes "content":null,
    // while a discarded value adds no key at all.
    if (!content.is_discarded()) c["content"] = content;
    return c;
}

// A comment list of `count` comments by player 12, ids 1 on.
Json Comments(int count) {
    // Starting from an array matters for a count of 0: a default Json would be null, and the reply
    // would then hold no list instead of an empty one.
    Json list = Json::array();
    for (int i = 1; i <= count; ++i)
        list.push_back(Comment(i, 12, "comment " + std::to_string(i)));
    return list;
}

// Wraps a payload the way a successful answer carries it, under "body". Refusals are written by
// hand in the tests, with an errCode in its place.
std::string Reply(const Json& payload) {
    return Json{{"body", payload}}.dump();
}

// A missing image or sprite gives an empty name, so the comparison fails with a readable message
// instead of a crash. The button itself must not be null.
std::string SpriteOf(const engine::Button* button) {
    const auto* image = button->GetGameObject()->GetComponent<engine::Image>();
    return image && image->GetSprite() ? image->GetSprite()->name : "";
}

class UIPageUGCCommentsTest : public ::testing::Test {
  protected:
    // The members are constructed before this body runs, so the texts and the user set here
    // replace whatever their setup left in these static fields.
    UIPageUGCCommentsTest() {
        twofold::test::UseNumberedEnglish(940);
        twofold::UserInfo::uid = SELF;
        twofold::UserInfo::nickname = "Me";
        twofold::UserInfo::head = "4";
    }
    // Opens level 7's detail on its comments tab, its comments and best times answered.
    void Open(const Json& comments, const Json& records = Json::array()) {
        // Both answers are scripted before the dialog opens, because opening it is what asks for
        // the two lists. The frames run afterwards let the answers arrive and the rows fill.
        p.server.Script("stage_listComment",
                        {ServerDouble::Reply(Reply({{"comments", comments}}))});
        p.server.Script("stage_listRecords", {ServerDouble::Reply(Reply({{"records", records}}))});
        MapInfo info;
        info.sid = SID;
        info.author_id = AUTHOR;
        page().ShowDialog_MapInfo(info, 1);
        p.t.RunFrames(3);
    }
    UIPageUGC& page() { return *p.page; }
    // Returns the rows on show in list order. Rows of an earlier, longer list are hidden but kept
    // in the page's list, so counting the list itself would give too many.
    std::vector<MapInfoCommentBG*> Rows() {
        std::vector<MapInfoCommentBG*> shown;
        for (const auto& row : page().listMapInfoComments)
            if (row && row->GetGameObject()->ActiveSelf()) shown.push_back(row.Get());
        return shown;
    }
    float ContentHeight() { return UIUtils::GetSize(page().comtentMapInfoComment.Get()).y; }
    // Finds the latest request of this type by walking all posts and keeping the last match. It is
    // null when none was sent, and the tests read the body without a check, so the request must
    // have gone out first.
    const ServerDouble::Sent* Last(const std::string& reqType) const {
        const ServerDouble::Sent* last = nullptr;
        for (const auto& sent : p.server.Posted())
            if (sent.reqType == reqType) last = &sent;
        return last;
    }
    // Writes `text` on a keyboard opened by the write button and presses Done.
    void Write(const std::string& text) {
        page().OnClickDetailButton("ButtonMapInfoWriteComment");
        // An ASSERT in a helper leaves only the helper, so after a failure here the calling test
        // still goes on to its own checks.
        ASSERT_TRUE(keyboards.Last());
        // Text and status are both set before the next frame, so the page meets the finished text
        // together with Done and never sees Done with the old text.
        keyboards.Last()->text = text;
        keyboards.Last()->status = Status::Done;
        p.t.RunFrames(3);
    }

    CommunityPage p;
    KeyboardDouble keyboards;
};

// The five comments cover another player's text, the player's own, a null content and a missing
// content. The last two must both fall back to the same placeholder instead of dropping the row or
// the list.
TEST_F(UIPageUGCCommentsTest, RowsShowTheCommentsAndOnlyTheOwnCanBeDeleted) {
    Json comments = Comments(2);
    comments.push_back(Comment(3, SELF, "<color=#ff0000>mine</color>", 4));
    comments.push_back(Comment(4, 13, Json(nullptr)));
    comments.push_back(Comment(5, 13, Json(Json::value_t::discarded)));
    Open(comments);
    const std::vector<MapInfoCommentBG*> rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    const struct {
        const char* text;
        bool isDeletable;
    } shown[] = {{"comment 1", false},
                 {"comment 2", false},
                 {"<color=#ff0000>mine</color>", true},
                 {"空评论", false},
                 {"空评论", false}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->textComment->GetText(), shown[i].text);
        // With rich text off, the colour tag in the third comment stays visible as typed
        // characters and cannot style the row.
        EXPECT_FALSE(rows[i]->textComment->IsRichText());
        EXPECT_EQ(rows[i]->buttonDeleteComment->GetGameObject()->ActiveSelf(),
                  shown[i].isDeletable);
        // Rows are 245 apart starting at -130, so the first sits at -130 and the fifth at -130 - 4
        // * 245 = -1110.
        EXPECT_EQ(UIUtils::GetPosition(rows[i]->GetRectTransform()).y, -130.0f - 245.0f * i);
    }
    // Only the date part of "2026-01-07 14:42:00" is shown; the time of day is cut off.
    EXPECT_EQ(rows[2]->textCommentTime->GetText(), "2026-01-07");
    EXPECT_EQ(rows[2]->textCommentSupport->GetText(), "4");
    EXPECT_EQ(ContentHeight(), 5 * 245.0f);

    // Another level with three: rows 3 and 4 go.
    Open(Comments(3));
    // The second list is shorter on purpose: it shows that leftover rows are hidden and that the
    // content shrinks from 5 * 245 = 1225 to 3 * 245 = 735.
    EXPECT_EQ(Rows().size(), 3u);
    EXPECT_EQ(ContentHeight(), 735.0f);
}

TEST_F(UIPageUGCCommentsTest, ALikeOrReportShowsOnceTheServerTookItAndAFailureLeavesTheRow) {
    Open(Comments(2));
    MapInfoCommentBG* row = Rows()[0];
    // The cases run in order on one row, and each starts from the state the one before left: the
    // count goes 0, 0, 1, 1, 0, 1. Whether a press sends a like or an unlike depends on that
    // state, so reordering the cases breaks the expected request types. Codes 625 and 624 are
    // errors by form, yet they move the row like a success, because the server already holds the
    // wanted state.
    const struct {
        const char* what;
        const char* reqType;
        ServerDouble::Outcome answer;
        const char* count;
        const char* like;
    } cases[] = {
        {"a failed like", "stage_supportComment", ServerDouble::Reply(R"({"errCode":1})"), "0",
         "like_off"},
        {"a like", "stage_supportComment", ServerDouble::Reply(Reply(Json::object())), "1",
         "like_on"},
        {"an unlike refused", "stage_unsupportComment", ServerDouble::Reply("", 500), "1",
         "like_on"},
        {"625: unliked before", "stage_unsupportComment", ServerDouble::Reply(R"({"errCode":625})"),
         "0", "like_off"},
        {"624: liked before", "stage_supportComment", ServerDouble::Reply(R"({"errCode":624})"),
         "1", "like_on"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        p.server.Script(c.reqType, {c.answer});
        row->buttonSupportComment->OnClick().Invoke();
        // Checked before any frame runs, so the request has to leave within the click itself. The
        // body is compared as text, which makes the order of its keys count too.
        EXPECT_EQ(Last(c.reqType)->body.dump(), R"({"sid":7,"cid":1})");
        p.t.RunFrames(4);
        EXPECT_EQ(row->textCommentSupport->GetText(), c.count);
        EXPECT_EQ(SpriteOf(row->buttonSupportComment.Get()), c.like);
    }
    // A failed like says so on the main page's panel.
    p.server.Script("stage_supportComment", {ServerDouble::Reply(R"({"errCode":1})")});
    Rows()[1]->buttonSupportComment->OnClick().Invoke();
    p.t.RunFrames(4);
    EXPECT_TRUE(p.IsPanelShown());
    EXPECT_EQ(Rows()[1]->textCommentSupport->GetText(), "0");

    // Unlike 624 and 625 for likes, code 626 does not mark the row. The row stays reportable, so
    // the next press sends a second request, which is why the total below is 2.
    p.server.Script("stage_complainComment", {ServerDouble::Reply(R"({"errCode":626})")});
    row->buttonReportComment->OnClick().Invoke();
    p.t.RunFrames(4);
    EXPECT_EQ(SpriteOf(row->buttonReportComment.Get()), "report");
    p.server.Script("stage_complainComment", {ServerDouble::Reply(Reply(Json::object()))});
    row->buttonReportComment->OnClick().Invoke();
    p.t.RunFrames(4);
    EXPECT_EQ(SpriteOf(row->buttonReportComment.Get()), "reported");
    row->buttonReportComment->OnClick().Invoke();
    EXPECT_EQ(p.server.SendsOf("stage_complainComment"), 2) << "a reported row reports no more";
}

// Follows three writes through the page, then checks the client's own guard against empty text,
// and last that an open keyboard blocks a second one.
TEST_F(UIPageUGCCommentsTest, WritingSendsTheTextOnceAndAnEmptyOneNothing) {
    Open(Comments(1));
    // The sends field is a running total over the cases, not a count for each one: 0 after the
    // empty text, then 1, then 2.
    const struct {
        const char* what;
        std::string text;
        std::string name;
        int sends;
    } cases[] = {
        {"Done with an empty text", "", "Me", 0},
        {"a text", "well made", "Me", 1},
        {"a player without a name", "again", "", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        twofold::UserInfo::nickname = c.name;
        p.server.Script("stage_addComment",
                        {ServerDouble::Reply(Reply({{"comments", Comments(1)}}))});
        Write(c.text);
        EXPECT_FALSE(page().touchScreenKeyboard) << "the keyboard is let go";
        ASSERT_EQ(p.server.SendsOf("stage_addComment"), c.sends);
    }
    EXPECT_EQ(keyboards.opened.size(), 3u) << "each press after Done opens a keyboard";
    // This call goes around the page straight to the client, so it tests a second guard: even if a
    // caller lets an empty text through, nothing is posted and the total stays 2.
    p.client->Stage_AddComment(SID, AUTHOR, "4", "Me", "", 0);
    EXPECT_EQ(p.server.SendsOf("stage_addComment"), 2) << "the client sends no empty comment";
    // The last request is the one from the third case. The empty nickname goes out as "nil" rather
    // than as an empty string, and an at_cid of 0 means that the comment answers nobody.
    EXPECT_EQ(Last("stage_addComment")->body.dump(),
              R"({"sid":7,"author_id":21,"head":"4","name":"nil","content":"again","at_cid":0})");

    // One keyboard at a time.
    page().OnClickDetailButton("ButtonMapInfoWriteComment");
    page().OnClickComment(1, "@player 12 ");
    p.t.RunFrames(2);
    EXPECT_EQ(keyboards.opened.size(), 4u);
    EXPECT_EQ(page().at_cid, 0);
}

// An answer is held in two places, the "@name " prefix in the keyboard's text and at_cid on the
// page. The page compares them as frames run, so the target is dropped as soon as the prefix is
// damaged.
TEST_F(UIPageUGCCommentsTest, AnAnswerKeepsItsTargetUntilThePlayerDeletesIntoThePrefix) {
    Open(Comments(2));
    // A tap on the second row answers it.
    Rows()[1]->OnTap();
    KeyboardDouble::Keyboard* keyboard = keyboards.Last();
    ASSERT_TRUE(keyboard);
    // The trailing space belongs to the prefix, which makes it 11 characters long for this name.
    EXPECT_EQ(keyboard->text, "@player 12 ");
    EXPECT_EQ(page().at_cid, 2);
    keyboard->text = "@player 12 yes";
    p.t.RunFrames(1);
    EXPECT_EQ(page().at_cid, 2);
    // These 9 characters no longer contain the whole 11-character prefix. The page clears the rest
    // as well, so no half of a name is left behind as the comment's text.
    keyboard->text = "@player 1";
    p.t.RunFrames(1);
    EXPECT_EQ(keyboard->text, "") << "deleting into the prefix empties the keyboard";
    EXPECT_EQ(page().at_cid, 0);
    keyboard->text = "plain";
    keyboard->status = Status::Done;
    p.t.RunFrames(2);
    // Stops the test here if nothing was sent, since the next lines read through the pointer that
    // Last returns.
    ASSERT_EQ(p.server.SendsOf("stage_addComment"), 1);
    EXPECT_EQ(Last("stage_addComment")->body["at_cid"], 0);
    EXPECT_EQ(Last("stage_addComment")->body["content"], "plain");

    // A keyboard that went away otherwise sends nothing and is let go.
    Rows()[0]->OnTap();
    // Any end other than Done counts as giving up: the total of sends stays at the 1 from the
    // plain comment above, and the keyboard is released so that another can open.
    keyboards.Last()->status = Status::LostFocus;
    p.t.RunFrames(2);
    EXPECT_FALSE(page().touchScreenKeyboard);
    EXPECT_EQ(p.server.SendsOf("stage_addComment"), 1);
}

// The page keeps a draft across a failed send. The draft fills the next keyboard and is cleared
// only once the server has taken the comment.
TEST_F(UIPageUGCCommentsTest, AFailedAddSaysSoAndKeepsTheTextForTheNextTry) {
    Open(Comments(2));
    p.server.Script("stage_addComment", {ServerDouble::Reply("", 500)});
    Write("a long thought");
    // The failure is not retried by itself; only a new Done sends the text again.
    EXPECT_EQ(p.server.SendsOf("stage_addComment"), 1) << "sent once";
    EXPECT_TRUE(page().imageDialog->GetGameObject()->ActiveSelf());
    EXPECT_EQ(page().textDialog->GetText(),
              twofold::GameString::GetString(UIPageUGC::TEXT_COMMENT_NOT_SENT));
    page().OnClickDetailButton("ButtonMapInfoWriteComment");
    EXPECT_EQ(keyboards.Last()->text, "a long thought");

    // Taken: the list grows by it; a later write starts empty.
    Json after = Comments(2);
    after.push_back(Comment(3, SELF, "a long thought"));
    p.server.Script("stage_addComment", {ServerDouble::Reply(Reply({{"comments", after}}))});
    // The keyboard opened above is finished with its prefilled text untouched, which sends the
    // kept draft as it was.
    keyboards.Last()->status = Status::Done;
    p.t.RunFrames(3);
    EXPECT_EQ(Rows().size(), 3u);
    page().OnClickDetailButton("ButtonMapInfoWriteComment");
    EXPECT_EQ(keyboards.Last()->text, "");
}

TEST_F(UIPageUGCCommentsTest, AnAddReplyShorterThanTheListHidesTheRestAndScrollsToTheNewOne) {
    Open(Comments(10));
    engine::RectTransform* content = page().comtentMapInfoComment.Get();
    // The scroll view's visible area is two levels above the content in the object tree.
    engine::RectTransform* viewport =
        content->GetGameObject()->GetParent()->GetParent()->GetRectTransform();
    // Fixing the height at 1000 makes the expected offsets independent of the scene's own layout.
    UIUtils::SetSize(viewport, UIUtils::GetSize(viewport).x, 1000.0f);
    page().SetToTargetComment(10, true);
    // Ten rows are 2450 high, so with 1000 visible the offset can be at most 2450 - 1000 = 1450.
    // Comment 10 is in the last stretch and gets that limit; comment 2 lies within the first 1000
    // and gives 0. No frame runs in between, so the offset is set during the call.
    EXPECT_EQ(content->GetAnchoredPosition().y, 1450.0f);
    page().SetToTargetComment(2, true);
    EXPECT_EQ(content->GetAnchoredPosition().y, 0.0f);

    // Someone deleted meanwhile: the add answers with four; the list is shorter than its view.
    Json after = Comments(3);
    after.push_back(Comment(11, SELF, "new"));
    p.server.Script("stage_addComment", {ServerDouble::Reply(Reply({{"comments", after}}))});
    Write("new");
    EXPECT_EQ(Rows().size(), 4u);
    EXPECT_EQ(ContentHeight(), 980.0f);
    // Four rows are 980 high, less than the 1000 visible, so height minus view would be -20 and
    // has to be held at 0. The offset is first moved to 600 so that a call that did nothing would
    // fail the check.
    content->SetAnchoredPosition({0.0f, 600.0f});
    page().SetToTargetComment(11, true);
    EXPECT_EQ(content->GetAnchoredPosition().y, 0.0f) << "never above the top";
}

// The client's isToTargetComment and cid form a request that is used once: the next comment list
// reads them, scrolls if a comment is named, and resets both.
TEST_F(UIPageUGCCommentsTest, ADetailAskedForACommentScrollsToItOnce) {
    Open(Comments(10));
    engine::RectTransform* content = page().comtentMapInfoComment.Get();
    engine::RectTransform* viewport =
        content->GetGameObject()->GetParent()->GetParent()->GetRectTransform();
    UIUtils::SetSize(viewport, UIUtils::GetSize(viewport).x, 1000.0f);
    const struct {
        const char* what;
        int32_t cid;
        float y;
    } cases[] = {{"comment 9", 9, 1450.0f}, {"no comment", 0, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        content->SetAnchoredPosition({0.0f, 0.0f});
        p.client->isToTargetComment = true;
        p.client->cid = c.cid;
        p.server.Script("stage_listComment",
                        {ServerDouble::Reply(Reply({{"comments", Comments(10)}}))});
        page().RefreshMapInfoComment();
        // The check waits in seconds rather than a few frames, leaving time for the answer to
        // arrive and for the scroll to end.
        p.t.RunSeconds(0.6);
        EXPECT_EQ(content->GetAnchoredPosition().y, c.y);
        EXPECT_FALSE(p.client->isToTargetComment);
        EXPECT_EQ(p.client->cid, 0);
        // The next list of the level stays where it is.
        content->SetAnchoredPosition({0.0f, 0.0f});
        p.server.Script("stage_listComment",
                        {ServerDouble::Reply(Reply({{"comments", Comments(10)}}))});
        page().RefreshMapInfoComment();
        p.t.RunSeconds(0.6);
        EXPECT_EQ(content->GetAnchoredPosition().y, 0.0f);
    }
}

TEST_F(UIPageUGCCommentsTest, AListWithAnyElementOffItsTableIsDroppedWhole) {
    Open(Comments(3));
    // The three payloads have a cid given as a string, a missing is_complain, and an object where
    // the array belongs. The first two also lack content, but that alone is allowed and is not
    // what drops them.
    const std::string broken[] = {
        R"({"comments":[{"cid":"1","uid":2,"head":"3","name":"a","time":"t","support":0,)"
        R"("is_support":false,"is_complain":false}]})",
        R"({"comments":[{"cid":1,"uid":2,"head":"3","name":"a","time":"t","support":0,)"
        R"("is_support":false}]})",
        R"({"comments":{}})",
    };
    for (const std::string& payload : broken) {
        SCOPED_TRACE(payload);
        p.server.Script("stage_listComment", {ServerDouble::Reply(R"({"body":)" + payload + "}")});
        page().RefreshMapInfoComment();
        p.t.RunFrames(3);
        EXPECT_EQ(Rows().size(), 0u) << "the rows stay hidden";
    }
}

// Times arrive in thousandths of a second: 12500 reads "12.50", 800 keeps its leading zero as
// "0.80", and the third decimal of 9871 is not shown.
TEST_F(UIPageUGCCommentsTest, BestTimesShowSecondsWithTwoDecimalsAndTheListCapsAtTenRows) {
    EXPECT_EQ(MapInfoRankBG::FormatSeconds(12500), "12.50");
    EXPECT_EQ(MapInfoRankBG::FormatSeconds(800), "0.80");
    EXPECT_EQ(MapInfoRankBG::FormatSeconds(9871), "9.87");
    Json records = Json::array();
    for (int i = 0; i < 12; ++i)
        records.push_back({{"uid", 20 + i}, {"head", "2"}, {"name", "p"}, {"time", 800 + i}});
    // Each shown row adds 170 to the content: 3 give 510 and 10 give 1700. Twelve records still
    // give 1700, because rows past the tenth are neither shown nor counted in the height.
    const struct {
        size_t count;
        int shown;
        float height;
    } cases[] = {{3, 3, 510.0f}, {9, 9, 1530.0f}, {10, 10, 1700.0f}, {12, 10, 1700.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // The pair of iterators copies the first count records into a new array, so all cases
        // share one set of records.
        Open(Comments(0), Json(records.begin(), records.begin() + static_cast<long>(c.count)));
        int shown = 0;
        for (const auto& row : page().imageMapinfoRanks)
            if (row->GetGameObject()->ActiveSelf()) ++shown;
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(UIUtils::GetSize(page().contenMapInfoRank.Get()).y, c.height);
    }
    EXPECT_EQ(page().imageMapinfoRanks[0]->textTime->GetText(), "0.80line 245");
}

}  // namespace

namespace {

TEST(BadWords, TheListLoadsOneWordALineAndTheFilterFindsThemInAnyCase) {
    twofold::test::TestEngine t;
    // Each line sets a different trap: a carriage return, a blank line, spaces around the word,
    // and letters outside ASCII. The blank line must not become a word, since an empty word is
    // contained in every text.
    t.WriteAsset("Config/sensitive_words.txt", "Foul\r\n\n  rude \n坏词\n");
    twofold::BadWords::InitBW();
    EXPECT_EQ(twofold::BadWords::WordCount(), 3u);
    // A word is found anywhere inside a text and in any case, while "fowl" shows that a near
    // spelling is not enough.
    for (const char* refused : {"so FOUL", "rude", "一个坏词"})
        EXPECT_TRUE(twofold::BadWords::IsContainBadWords(refused)) << refused;
    for (const char* taken : {"fowl", "Maze 7", ""})
        EXPECT_FALSE(twofold::BadWords::IsContainBadWords(taken)) << taken;
}

// The list can come from an address instead: a bare path is read as a file, one word a line;
// an empty address, or a file that cannot be read, leaves the filter as it was.
TEST(BadWords, AListReadFromAnAddressReplacesTheWordsAndAFailedReadKeepsThem) {
    twofold::test::TestEngine t;
    twofold::BadWords::InitFilter({"foul"});
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("twofold-words-" + std::to_string(::getpid()) + ".txt");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before anything reads it.
    std::ofstream(file, std::ios::binary) << "grim\r\nvile\r\n";
    engine::GameObject* holder = engine::GameObject::Create("Words");
    auto* words = holder->AddComponent<twofold::BadWords>();
    t.RunFrames(1);
    // The words are set again after the component's first frame, so the checks below start from a
    // known list whatever that frame loaded.
    twofold::BadWords::InitFilter({"foul"});
    for (const std::string& address : {std::string(), (file.string() + ".missing")}) {
        words->StartRoutine(words->LoadBadWordsTxt(address));
        t.RunFrames(2);
        EXPECT_TRUE(twofold::BadWords::IsContainBadWords("foul")) << address;
    }
    words->StartRoutine(words->LoadBadWordsTxt(file.string()));
    t.RunFrames(2);
    // The new list replaces the old one instead of adding to it: "foul" is gone and the count is
    // 2. Finding "so VILE" also shows that the carriage return was stripped from the word.
    EXPECT_FALSE(twofold::BadWords::IsContainBadWords("foul"));
    EXPECT_TRUE(twofold::BadWords::IsContainBadWords("so VILE"));
    EXPECT_EQ(twofold::BadWords::WordCount(), 2u);
    std::filesystem::remove(file);
}

}  // namespace
