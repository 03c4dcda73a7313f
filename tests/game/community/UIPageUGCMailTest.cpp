// The community page's mail on the start scene and the server double: the rows a mail reply
// builds, the open mail with its star and attachments, reading, starring and collecting as the
// server takes or refuses them, collecting everything, the red tip and the 64-bit time stamps.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/EmailInfo.h"
#include "game/community/UIPageUGC.h"
#include "game/ui/UIUtils.h"
#include "tests/game/community/CommunityPage.h"
#include "tests/support/LevelScene.h"

namespace {

using engine::Json;
using twofold::EmailInfo;
using twofold::UIPageUGC;
using twofold::UIUtils;
using twofold::test::CommunityPage;
using twofold::test::ServerDouble;

// Beyond the 53 bits a double keeps exactly.
constexpr int64_t BIG_TS = 9007199254740993LL;

// An `attach` left at its default is a null Json, and then the key is not written at all. A mail
// with `"attach": null` therefore has to be made by hand, as BrokenRepliesKeepTheRowsOfTheLastOne
// does.
Json Mail(int64_t ts, const std::string& title, bool isRead = false, bool isStar = false,
          bool isGot = false, Json attach = Json()) {
    Json m{{"ts_create", ts},   {"title", title},    {"content", "text of " + title},
           {"is_read", isRead}, {"is_star", isStar}, {"is_got", isGot}};
    if (!attach.is_null()) m["attach"] = std::move(attach);
    return m;
}

// Three unread mails, the first with gifts 0 and 4.
Json ThreeMails() {
    return Json::array({Mail(101, "first", false, false, false, {{"gift_0", 2}, {"gift_4", 1}}),
                        Mail(102, "second"), Mail(103, "third")});
}

// Wraps the payload in the "body" object and returns text. ServerDouble::Reply turns that text
// into an outcome, so the scripted answers here need both calls.
std::string Reply(const Json& payload) {
    return Json{{"body", payload}}.dump();
}

// The refusal is an ordinary reply whose body carries an errCode, so it tests how the page reads
// the body and not a lost connection.
ServerDouble::Outcome Refused() {
    return ServerDouble::Reply(Reply({{"errCode", 614}, {"error_msg", "no such mail"}}));
}

// An empty body without an errCode counts as success.
ServerDouble::Outcome Taken() {
    return ServerDouble::Reply(Reply(Json::object()));
}

// A missing image or sprite gives "", so an expectation fails with a readable difference where a
// null pointer would end the whole run.
std::string SpriteOf(const engine::Image* image) {
    return image && image->GetSprite() ? image->GetSprite()->name : "";
}

std::string RowSprite(const EmailInfo* row) {
    return SpriteOf(row->GetGameObject()->GetComponent<engine::Image>());
}

// Reads the tip's own active flag, so it can be checked while the mail dialog is closed.
bool Lit(const engine::Ref<engine::Image>& tip) {
    return tip->GetGameObject()->ActiveSelf();
}

class UIPageUGCMailTest : public ::testing::Test {
  protected:
    UIPageUGCMailTest() { twofold::test::UseNumberedEnglish(940); }
    UIPageUGC& page() { return *p.page; }
    // The server answers the next mail request with `mails`.
    void Answer(const Json& mails, bool isRefresh = false) {
        // The answer has to be scripted before the request goes out, and the frames afterwards let
        // the reply reach the page. With `isRefresh` true a good reply also opens the dialog; with
        // false it fills the rows and leaves the dialog as it was.
        p.server.Script("common_mails", {ServerDouble::Reply(Reply({{"mails", mails}}))});
        p.client->Common_Email(isRefresh);
        p.t.RunFrames(3);
    }
    // Goes through the page's own click handler and then runs frames, so a scripted answer to the
    // request has been handled on return. Calling OnTap() on a row runs no frames.
    void Press(const std::string& name) {
        page().OnClick(page().GetButton(name));
        p.t.RunFrames(3);
    }
    // Null and hidden entries are skipped. The pointers belong to the current list, so ask again
    // after another reply: a shorter one drops rows from listEmailInfos.
    std::vector<EmailInfo*> Rows() {
        std::vector<EmailInfo*> shown;
        for (const auto& row : page().listEmailInfos)
            if (row && row->GetGameObject()->ActiveSelf()) shown.push_back(row.Get());
        return shown;
    }
    // The same EmailInfo is both the first row and the holder of the open mail's widgets. Tapping
    // another row changes the texts, star and icons here, not on the tapped row.
    EmailInfo& Pane() { return *page().emailInfo; }
    // The attachment icons the pane shows, by sprite.
    std::vector<std::string> Icons() {
        // Keeps the order of imageGiftIcons. The sprite number is one above the gift number:
        // gift_0 shows "icon1", gift_4 shows "icon5".
        std::vector<std::string> shown;
        for (const auto& icon : Pane().imageGiftIcons)
            if (icon->GetGameObject()->ActiveSelf()) shown.push_back(SpriteOf(icon.Get()));
        return shown;
    }
    bool RewardShown() { return Pane().buttonEmailReward->GetGameObject()->ActiveSelf(); }
    // Covers everything posted since the scene was built. A test that sends in several rounds has
    // to subtract an earlier count, as CollectingCountsOnceTheServerTookIt does.
    std::vector<engine::OrderedJson> Bodies(const std::string& reqType) const {
        std::vector<engine::OrderedJson> bodies;
        for (const auto& sent : p.server.Posted())
            if (sent.reqType == reqType) bodies.push_back(sent.body);
        return bodies;
    }
    // Keeps requests of all types in the order they were posted, which a count for one type cannot
    // show.
    std::vector<std::string> Journal() const {
        std::vector<std::string> sent;
        for (const auto& post : p.server.Posted())
            sent.push_back(post.reqType);
        return sent;
    }

    // The test framework builds a new fixture for each test, so rows, scripted answers and the
    // posted requests start afresh every time.
    CommunityPage p;
};

TEST_F(UIPageUGCMailTest, AReplyListsTheMailAndOpensTheFirstWithItsAttachments) {
    Json mails = ThreeMails();
    // Titles come from players' data, so markup in them has to appear as typed. Both the row and
    // the open mail are checked for it below.
    mails[1]["title"] = "<color=red>second</color>";
    Answer(mails);
    const std::vector<EmailInfo*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // Rows are measured against the first one and go downwards: with three rows the offsets are 0,
    // one and two steps, and the content is three steps high.
    const float y0 = UIUtils::GetPosition(rows[0]->GetGameObject()->GetRectTransform()).y;
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(UIUtils::GetPosition(rows[i]->GetGameObject()->GetRectTransform()).y,
                  y0 - UIPageUGC::EMAIL_ROW_STEP * static_cast<float>(i));
    EXPECT_EQ(rows[0], page().emailInfo.Get()) << "the template is the first row";
    EXPECT_EQ(rows[1]->textTitleInButton->GetText(), "<color=red>second</color>");
    EXPECT_FALSE(rows[1]->textTitleInButton->IsRichText());
    EXPECT_EQ(UIUtils::GetSize(page().contentEmail.Get()).y, 3 * UIPageUGC::EMAIL_ROW_STEP);

    // The first mail is open: read, its gifts 0 and 4 shown with the collect button.
    EXPECT_EQ(Pane().textTitle->GetText(), "first");
    EXPECT_EQ(Pane().textContent->GetText(), "text of first");
    EXPECT_EQ(Icons(), (std::vector<std::string>{"icon1", "icon5"}));
    EXPECT_TRUE(RewardShown());
    EXPECT_EQ(Pane().textReward->GetText(), "line 242");
    EXPECT_EQ(SpriteOf(Pane().imageEmailStar.Get()), "icon_sign");
    EXPECT_EQ(RowSprite(rows[0]), "board_mail_open");
    EXPECT_EQ(RowSprite(rows[1]), "board_mail");
    // The reply alone opened mail 101 and sent its read. No answer to that read is scripted, so
    // the row turns to "board_mail_open" on opening and does not wait for the server.
    ASSERT_EQ(Bodies("common_mailRead").size(), 1u);
    EXPECT_EQ(Bodies("common_mailRead")[0]["ts_create"], 101);
    // Two still unread: the tips stay.
    EXPECT_TRUE(Lit(page().imageEmailRedTip));
    EXPECT_TRUE(Lit(page().imageMenuStarRedTip));

    // The dialog shows the list, the second mail without attachments.
    Press("ButtonEmail");
    EXPECT_TRUE(page().imageEmail->ActiveSelf());
    EXPECT_TRUE(page().gameObjectEmailThings->ActiveSelf());
    EXPECT_FALSE(page().gameObjectEmailEmptyThings->ActiveSelf());
    // The checks follow without a frame in between: the open mail, its icons and the tips have to
    // change within the tap itself.
    rows[1]->OnTap();
    EXPECT_EQ(Pane().textTitle->GetText(), "<color=red>second</color>");
    EXPECT_FALSE(Pane().textTitle->IsRichText());
    EXPECT_TRUE(Icons().empty());
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(RowSprite(rows[0]), "board_mail_open") << "read";
    EXPECT_EQ(RowSprite(rows[2]), "board_mail");
    EXPECT_TRUE(Lit(page().imageEmailRedTip));
    rows[2]->OnTap();
    // Unread mails went from 3 to 2 with the automatic opening, to 1 with the second tap and to 0
    // here. Both tips go out only at zero.
    EXPECT_FALSE(Lit(page().imageEmailRedTip));
    EXPECT_FALSE(Lit(page().imageMenuStarRedTip));
    Press("ButtonCloseEmail");
    EXPECT_FALSE(page().imageEmail->ActiveSelf());
}

TEST_F(UIPageUGCMailTest, ReadingAndStarringSendEveryTime) {
    p.server.Script("common_mailStar", {Taken(), Taken()});
    Answer(ThreeMails());
    // The reply has already opened this mail and sent one read, so the tap makes the second.
    EmailInfo* first = Rows()[0];
    first->OnTap();
    EXPECT_EQ(Bodies("common_mailRead").size(), 2u) << "a read mail opened again";

    Press("ButtonEmailStar");
    EXPECT_EQ(SpriteOf(Pane().imageEmailStar.Get()), "icon_sign_pressed");
    Press("ButtonEmailStar");
    EXPECT_EQ(SpriteOf(Pane().imageEmailStar.Get()), "icon_sign");
    const std::vector<engine::OrderedJson> stars = Bodies("common_mailStar");
    ASSERT_EQ(stars.size(), 2u);
    // The body carries the wanted state and not a toggle: true for the first press, false for the
    // second.
    EXPECT_EQ(stars[0], (engine::OrderedJson{{"ts_create", 101}, {"is_star", true}}));
    EXPECT_EQ(stars[1], (engine::OrderedJson{{"ts_create", 101}, {"is_star", false}}));
}

TEST_F(UIPageUGCMailTest, ARefusedReadOrStarIsTakenBack) {
    // The first mail's read goes through; the second's and the star are refused.
    p.server.Script("common_mailRead", {Taken(), Refused()});
    // Scripted answers are used in order. The automatic opening of mail 101 takes the accepted
    // read, the tap on mail 102 the refused one.
    p.server.Script("common_mailStar", {Refused()});
    Json mails = ThreeMails();
    // With the third mail already read, the second is the only one that can keep the tip lit once
    // its read is refused.
    mails[2]["is_read"] = true;
    Answer(mails);
    std::vector<EmailInfo*> rows = Rows();
    rows[1]->OnTap();
    // The tap marks the mail read at once; the refusal that takes this back arrives only with the
    // frames.
    p.t.RunFrames(3);
    EXPECT_TRUE(Lit(page().imageEmailRedTip)) << "the second mail is still unread";
    // Opens the third mail, so the second row is checked while it is no longer the open one. The
    // star below is then pressed on mail 103.
    rows[2]->OnTap();
    EXPECT_EQ(RowSprite(rows[1]), "board_mail");
    EXPECT_EQ(RowSprite(rows[0]), "board_mail_open");

    Press("ButtonEmailStar");
    EXPECT_EQ(SpriteOf(Pane().imageEmailStar.Get()), "icon_sign") << "the refused star";
}

TEST_F(UIPageUGCMailTest, CollectingCountsOnceTheServerTookIt) {
    const struct {
        const char* what;
        ServerDouble::Outcome answer;
        bool isCollected;
    } cases[] = {
        {"taken", Taken(), true},
        {"refused", Refused(), false},
        {"nothing to collect", ServerDouble::Reply(Reply({{"errCode", 616}})), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The page is shared by the three cases. A new list with is_got false makes each one start
        // uncollected, even after the case that collected.
        Answer(ThreeMails());
        // The posted requests pile up over the cases, so only the difference to this count belongs
        // to the current one.
        const int before = static_cast<int>(Bodies("common_mailGetAttach").size());
        p.server.Script("common_mailGetAttach", {c.answer});
        Press("ButtonEmailReward");
        EXPECT_EQ(Pane().textReward->GetText(), c.isCollected ? "line 246" : "line 242");
        EXPECT_EQ(Pane().imageGift->GetGameObject()->ActiveSelf(), !c.isCollected);
        // Collected, a second tap sends nothing; not collected, it tries again.
        p.server.Script("common_mailGetAttach", {Refused()});
        Press("ButtonEmailReward");
        // Taken: the first press sends and the second is stopped, a difference of 1. Refused or
        // error 616: the mail stays uncollected and both presses send, a difference of 2.
        EXPECT_EQ(static_cast<int>(Bodies("common_mailGetAttach").size()) - before,
                  c.isCollected ? 1 : 2);
        ASSERT_EQ(Bodies("common_mailGetAttach").back()["ts_create"], 101);
    }
}

TEST_F(UIPageUGCMailTest, ACollectOnItsWayTakesNoSecondTap) {
    Answer(ThreeMails());
    Press("ButtonEmailReward");  // unanswered
    // The first request is still waiting, so this press must not send another one, and the label
    // must not change before an answer.
    Press("ButtonEmailReward");
    EXPECT_EQ(Bodies("common_mailGetAttach").size(), 1u);
    EXPECT_EQ(Pane().textReward->GetText(), "line 242");
}

TEST_F(UIPageUGCMailTest, CollectingEverythingAsksTheListAgainAndShowsIt) {
    Answer(ThreeMails());
    Json collected = ThreeMails();
    // The server's new list marks every mail as collected and read, which is what the label and
    // the dark tip at the end have to reflect.
    for (Json& mail : collected)
        mail["is_got"] = mail["is_read"] = true;
    p.server.Script("common_mailGetAll", {Taken()});
    // Scripted after Answer(), which has used its own "common_mails" reply by then. This one is
    // left for the request that follows a successful collect-all.
    p.server.Script("common_mails", {ServerDouble::Reply(Reply({{"mails", collected}}))});
    const size_t before = p.server.Posted().size();
    Press("ButtonEmailRewardAll");
    // Press() runs three frames, but this is a chain of two answers: the collect-all reply sets
    // off the list request, whose reply then rebuilds the rows.
    p.t.RunFrames(3);
    const std::vector<std::string> journal = Journal();
    // Cuts off what Answer() caused. The closing read is sent although the new list already marks
    // the mail as read, because opening a mail sends it every time.
    EXPECT_EQ(std::vector<std::string>(journal.begin() + static_cast<std::ptrdiff_t>(before),
                                       journal.end()),
              (std::vector<std::string>{"common_mailGetAll", "common_mails", "common_mailRead"}));
    // The list names all three mails, though only 101 has attachments.
    EXPECT_EQ(Bodies("common_mailGetAll")[0],
              (engine::OrderedJson{{"ts_create_list", {101, 102, 103}}}));
    // No one pressed the mail button here: the list asked for after collecting opens the dialog.
    EXPECT_TRUE(page().imageEmail->ActiveSelf());
    EXPECT_EQ(Pane().textReward->GetText(), "line 246");
    EXPECT_FALSE(Lit(page().imageEmailRedTip));
}

TEST_F(UIPageUGCMailTest, ARefusedCollectAllLeavesTheMailToCollect) {
    Answer(ThreeMails());
    p.server.Script("common_mailGetAll", {Refused()});
    Press("ButtonEmailRewardAll");
    // The one list request is Answer()'s own; a refused collect-all does not ask again, and so the
    // dialog stays closed too.
    EXPECT_EQ(p.server.SendsOf("common_mails"), 1);
    EXPECT_FALSE(page().imageEmail->ActiveSelf());
    EXPECT_EQ(Pane().textReward->GetText(), "line 242");
    EXPECT_TRUE(Pane().imageGift->GetGameObject()->ActiveSelf());
    p.server.Script("common_mailGetAttach", {Taken()});
    Press("ButtonEmailReward");
    EXPECT_EQ(Pane().textReward->GetText(), "line 246") << "it can still be collected";
}

TEST_F(UIPageUGCMailTest, AReplyWithoutMailShowsTheEmptyBoxAfterOneWithMail) {
    Answer(Json::array());
    Press("ButtonEmail");
    EXPECT_TRUE(page().gameObjectEmailEmptyThings->ActiveSelf());
    EXPECT_FALSE(page().gameObjectEmailThings->ActiveSelf());
    EXPECT_FALSE(Lit(page().imageEmailRedTip));
    // An empty list has no first mail to open, so no read goes out.
    EXPECT_EQ(p.server.SendsOf("common_mailRead"), 0);
    // Collect-all has nothing to send.
    Press("ButtonEmailRewardAll");
    EXPECT_EQ(p.server.SendsOf("common_mailGetAll"), 0);

    // A reply arriving while the dialog shows rebuilds it at once.
    Answer(ThreeMails());
    EXPECT_TRUE(page().gameObjectEmailThings->ActiveSelf());
    EXPECT_EQ(Rows().size(), 3u);

    Answer(Json::array());
    EXPECT_TRUE(page().gameObjectEmailEmptyThings->ActiveSelf());
    EXPECT_FALSE(page().gameObjectEmailThings->ActiveSelf());
    EXPECT_TRUE(Rows().empty());
    // The first row also holds the open mail's texts, so the old title has to be cleared when the
    // list becomes empty.
    EXPECT_FALSE(page().GetShownEmail().has_value());
    EXPECT_EQ(Pane().textTitle->GetText(), "");
    EXPECT_FALSE(Lit(page().imageEmailRedTip));
    // The single read comes from the three-mail reply in the middle; neither empty reply added
    // one.
    EXPECT_EQ(p.server.SendsOf("common_mailRead"), 1);

    // A shorter list keeps only its own rows.
    Answer(ThreeMails());
    Answer(Json::array({Mail(201, "only")}));
    ASSERT_EQ(Rows().size(), 1u);
    // Checks the list itself, since Rows() would also give 1 if the two surplus rows were merely
    // hidden.
    EXPECT_EQ(page().listEmailInfos.size(), 1u);
    EXPECT_EQ(Pane().textTitle->GetText(), "only");
    EXPECT_FALSE(Lit(page().imageEmailRedTip));
}

TEST_F(UIPageUGCMailTest, BrokenRepliesKeepTheRowsOfTheLastOne) {
    Answer(ThreeMails());
    Json stringTs = ThreeMails();
    stringTs[0]["ts_create"] = "101";
    Json tooBig = ThreeMails();
    // 2 to the power 63 is 9223372036854775808, one more than int64_t can hold. It is a valid
    // unsigned JSON number, so the reader has to check the range and not just the type.
    tooBig[0]["ts_create"] = uint64_t{1} << 63;
    Json noTitle = ThreeMails();
    // One bad mail spoils the whole reply. If just that mail were skipped, two rows would show
    // instead of the three expected below.
    noTitle[1].erase("title");
    Json badGift = ThreeMails();
    badGift[0]["attach"]["gift_3"] = "many";
    const struct {
        const char* what;
        Json payload;
    } cases[] = {
        {"no mails", Json::object()},
        {"a time stamp as text", {{"mails", stringTs}}},
        {"a time stamp beyond 64 bits", {{"mails", tooBig}}},
        {"a mail without title", {{"mails", noTitle}}},
        {"a gift count as text", {{"mails", badGift}}},
        {"an error code", {{"errCode", 500}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        p.server.Script("common_mails", {ServerDouble::Reply(Reply(c.payload))});
        // Asked as a refresh, which opens the dialog on a good reply. The dialog staying closed
        // shows that the broken one was dropped before it got that far.
        p.client->Common_Email(true);
        p.t.RunFrames(3);
        EXPECT_EQ(Rows().size(), 3u);
        EXPECT_FALSE(page().imageEmail->ActiveSelf());
    }
    // An "attach" written as null is a mail without attachments.
    Json nullAttach = Json::array({Mail(301, "plain")});
    nullAttach[0]["attach"] = nullptr;
    Answer(nullAttach);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_FALSE(RewardShown());
}

TEST_F(UIPageUGCMailTest, TimeStampsKeepTheir64BitsEveryWay) {
    p.server.Script("common_mailStar", {Taken()});
    p.server.Script("common_mailGetAttach", {Taken()});
    // BIG_TS is 2 to the power 53 plus 1. Passing through a double anywhere would turn ...993 into
    // ...992, and the server would be told about a different mail.
    Answer(Json::array({Mail(BIG_TS, "big", false, false, false, {{"gift_6", 1}})}));
    Press("ButtonEmailStar");
    Press("ButtonEmailReward");
    // Sent although the only mail was just collected: collect-all lists its time stamp regardless.
    // No answer is scripted, as only the request matters.
    Press("ButtonEmailRewardAll");
    for (const char* reqType : {"common_mailRead", "common_mailStar", "common_mailGetAttach"}) {
        SCOPED_TRACE(reqType);
        ASSERT_EQ(Bodies(reqType).size(), 1u);
        EXPECT_EQ(Bodies(reqType)[0]["ts_create"].get<int64_t>(), BIG_TS);
    }
    EXPECT_EQ(Bodies("common_mailGetAll")[0]["ts_create_list"][0].get<int64_t>(), BIG_TS);
    for (const auto& sent : p.server.Posted()) {
        // "common_mails" shares the prefix but asks for the list and names no mail, so it is left
        // out.
        if (sent.reqType.starts_with("common_mail") && sent.reqType != "common_mails") {
            // Looks at the text as sent, where all sixteen digits have to appear; the parsed
            // bodies above check the value and its type.
            EXPECT_NE(sent.text.find("9007199254740993"), std::string::npos) << sent.reqType;
        }
    }
    EXPECT_EQ(Icons(), (std::vector<std::string>{"icon7"}));
}

TEST_F(UIPageUGCMailTest, TheStateDumpTellsTheRowsAndTheOpenMail) {
    // With no mail open the four fields about the current mail are null, which keeps "no mail"
    // apart from a mail that is not starred or not collected.
    EXPECT_EQ(twofold::StateDump::Make(0)["community"]["mail"],
              (engine::OrderedJson{{"open", false},
                                   {"rows", 0},
                                   {"unread", 0},
                                   {"red", false},
                                   {"current", nullptr},
                                   {"star", nullptr},
                                   {"collected", nullptr},
                                   {"reward", nullptr}}));
    // The refresh makes "open" true without a button press. "unread" is 2 of 3 because the reply
    // opened the first mail.
    Answer(ThreeMails(), true);
    EXPECT_EQ(twofold::StateDump::Make(0)["community"]["mail"],
              (engine::OrderedJson{{"open", true},
                                   {"rows", 3},
                                   {"unread", 2},
                                   {"red", true},
                                   {"current", "first"},
                                   {"star", false},
                                   {"collected", false},
                                   {"reward", "line 242"}}));
}

TEST(UIPageUGCMailOffline, TheDialogShowsTheEmptyBoxAndActionsTakeNothing) {
    twofold::test::UseNumberedEnglish(940);
    // Built without a connection, which is why this test does not use the fixture, whose page has
    // one.
    CommunityPage offline(false);
    UIPageUGC& shown = *offline.page;
    offline.client->Common_Email(false);
    offline.t.RunFrames(2);
    shown.OnClick(shown.GetButton("ButtonEmail"));
    EXPECT_TRUE(shown.gameObjectEmailEmptyThings->ActiveSelf());
    EXPECT_FALSE(Lit(shown.imageEmailRedTip));

    // Mail the page got before the connection went: reading, starring and collecting fail at
    // once, and each is taken back.
    twofold::MailEntry mail;
    mail.ts_create = 7;
    mail.title = "kept";
    mail.hasAttach = true;
    mail.attach = {{2, 1}};
    // Hands the entry straight to the page, past the server and the JSON reader. As the first mail
    // it is opened, and its read fails.
    shown.OnResponseEmail({mail});
    EmailInfo& open = *shown.emailInfo;
    // This is the only mail, so the tip would be dark had the read been kept.
    EXPECT_TRUE(Lit(shown.imageEmailRedTip));
    // No frames run between the presses and the checks: the failures have to be undone within the
    // click.
    shown.OnClick(shown.GetButton("ButtonEmailStar"));
    EXPECT_EQ(SpriteOf(open.imageEmailStar.Get()), "icon_sign");
    shown.OnClick(shown.GetButton("ButtonEmailReward"));
    EXPECT_EQ(open.textReward->GetText(), "line 242");
    EXPECT_TRUE(open.imageGift->GetGameObject()->ActiveSelf());
}

}  // namespace
