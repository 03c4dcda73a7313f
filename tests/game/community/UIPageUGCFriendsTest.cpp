// The friends dialog on the start scene and the server double: the player rows and news rows the
// two replies fill, the tabs, replies that break their table, and the player search by id.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/community/FriendInfo.h"
#include "game/community/FriendMessageInfo.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UserHead.h"
#include "game/content/UserInfo.h"
#include "game/flow/CommonLoading.h"
#include "game/ui/UIUtils.h"
#include "tests/game/community/CommunityPage.h"
#include "tests/support/LevelScene.h"

namespace {

using engine::Json;
using twofold::FriendInfo;
using twofold::FriendMessageInfo;
using twofold::UIPageUGC;
using twofold::UIUtils;
using twofold::test::CommunityPage;
using twofold::test::ServerDouble;

// This uid lies outside the 11 to 15 that the rows use, so no listed player is the player himself.
constexpr int32_t SELF = 1001;

// Gives the shape of player that the page accepts: a number as uid, text as head and nickname. The
// broken replies further down each spoil one of these. Without a nickname, Player(12) is named
// "player 12".
Json Player(int uid, const std::string& nickname = "") {
    return {{"uid", uid},
            {"head", "3"},
            {"nickname", nickname.empty() ? "player " + std::to_string(uid) : nickname}};
}

// Players with uids from `first` on.
Json Players(int count, int first = 11) {
    // Starting from an array keeps a count of 0 an empty list. Players(3) holds the uids 11, 12
    // and 13.
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(Player(first + i));
    return list;
}

// The page words this type as "<who> 发布了关卡: <where>". The name shown comes from `who`, while `uid`
// only decides whether the row also belongs to the friends' news.
Json Published(int uid, const std::string& who, const std::string& where) {
    return {{"uid", uid}, {"type", "publish_stage"}, {"content", {{"who", who}, {"where", where}}}};
}

// The friends travel as "followedEach" beside "followed", and a reply without either of the two is
// refused as a whole.
std::string ListReply(const Json& followed, const Json& friends) {
    return Json{{"body", {{"followed", followed}, {"followedEach", friends}}}}.dump();
}

// There is one list of news for both tabs; the page picks the friends' part out of it by uid. The
// parameter is plain Json so that a test can also send something that is no list.
std::string UpdatesReply(const Json& updates) {
    return Json{{"body", {{"followed", updates}}}}.dump();
}

// Comparing the whole vector checks the number, the order and the wording of the rows at once.
std::vector<std::string> Texts(const std::vector<FriendMessageInfo*>& rows) {
    std::vector<std::string> texts;
    for (const FriendMessageInfo* row : rows)
        texts.push_back(row->textMessage->GetText());
    return texts;
}

// Drives the dialog from outside: a test scripts replies on the server double, taps a button, runs
// a few frames and then reads the rows back from the page's lists. Followed, Friends, News and
// FriendsNews return just what is visible, so a test that wants the stored rows of the hidden tab
// reads the page's list itself.
class UIPageUGCFriendsTest : public ::testing::Test {
  protected:
    UIPageUGCFriendsTest() {
        twofold::test::UseNumberedEnglish(940);
        twofold::UserInfo::uid = SELF;
    }
    UIPageUGC& page() { return *p.page; }
    // Goes through the page's own click handler with the button as argument and not through the
    // button's event.
    void Tap(const char* name) { page().OnClick(page().GetButton(name)); }
    // The friends button with both replies scripted (an empty text: that reply stays away).
    void Open(const std::string& list, const std::string& updates) {
        if (!list.empty())
            p.server.Script("common_followedAndFriendsList", {ServerDouble::Reply(list)});
        if (!updates.empty())
            p.server.Script("common_friendUpdates", {ServerDouble::Reply(updates)});
        // The tap sends both requests, so the replies have to be scripted before it; the frames
        // after it let them arrive and fill the rows.
        Tap("ButtonFriend");
        p.t.RunFrames(3);
    }
    // Keeps the rows that are active together with all their parents. A row that is filled but
    // sits on the tab not selected is therefore left out.
    template <class Row>
    static std::vector<Row*> Shown(const std::optional<std::vector<engine::Ref<Row>>>& rows) {
        std::vector<Row*> shown;
        // A list has no value until a reply has filled it, which counts here as no rows.
        if (!rows) return shown;
        for (const auto& row : *rows)
            if (row && row->GetGameObject()->ActiveInHierarchy()) shown.push_back(row.Get());
        // The pointers own nothing. A later reply may drop rows, so a test that looks at a row
        // across two replies holds a Ref instead.
        return shown;
    }
    std::vector<FriendInfo*> Followed() { return Shown(page().listFriendInfo_Followed); }
    std::vector<FriendInfo*> Friends() { return Shown(page().listFriendInfo_Friends); }
    std::vector<FriendMessageInfo*> News() { return Shown(page().listFriendMessage_Followed); }
    std::vector<FriendMessageInfo*> FriendsNews() {
        return Shown(page().listFriendMessage_Friends);
    }
    float Height(const engine::Ref<engine::RectTransform>& content) {
        return UIUtils::GetSize(content.Get()).y;
    }
    // The friends requests sent, in order.
    std::vector<std::string> Posted() const {
        // Other requests of the page are filtered out, so a comparison with the full list fails
        // only over the two friends requests.
        std::vector<std::string> sent;
        for (const auto& post : p.server.Posted())
            if (post.reqType == "common_followedAndFriendsList" ||
                post.reqType == "common_friendUpdates")
                sent.push_back(post.reqType);
        return sent;
    }

    CommunityPage p;
};

// Players 11, 12 and 13 are followed and 12 is also a friend, so each tab must show a different
// part of the same two replies.
TEST_F(UIPageUGCFriendsTest, TheDialogListsTheFollowedAndTheFriendsTabShowsTheFriends) {
    Json followed = Players(2);
    // A nickname with markup must appear letter by letter and not colour the row.
    followed.push_back(Player(13, "<color=#ff0000>red</color>"));
    Open(ListReply(followed, Json::array({Player(12)})),
         UpdatesReply(
             Json::array({Published(12, "player 12", "Tower"), Published(13, "<b>x</b>", "Pit")})));
    EXPECT_TRUE(page().imageMyFriends->ActiveSelf());
    EXPECT_EQ(Posted(),
              (std::vector<std::string>{"common_followedAndFriendsList", "common_friendUpdates"}));
    const std::vector<FriendInfo*> rows = Followed();
    ASSERT_EQ(rows.size(), 3u);
    // The hidden template marks the place of the first row. The rows go down from there by 170
    // each, so the third stands at y0 - 340.
    const float y0 = UIUtils::GetPosition(page().friendInfo->GetRectTransform()).y;
    for (size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(rows[k]->GetUID(), 11 + static_cast<int>(k));
        EXPECT_FALSE(rows[k]->textName->IsRichText());
        EXPECT_EQ(UIUtils::GetPosition(rows[k]->GetRectTransform()).y, y0 - 170.0f * k);
        // A tap on the head opens this player.
        EXPECT_EQ(rows[k]->imageHead->GetGameObject()->GetComponent<twofold::UserHead>()->GetID(),
                  11 + static_cast<int>(k));
    }
    EXPECT_EQ(rows[2]->textName->GetText(), "<color=#ff0000>red</color>");
    EXPECT_FALSE(page().friendInfo->GetGameObject()->ActiveSelf()) << "the template hides";
    EXPECT_EQ(Height(page().contentFriends), 3 * 170.0f);
    EXPECT_EQ(Texts(News()), (std::vector<std::string>{"player 12 发布了关卡: Tower",
                                                       "<b>x</b> 发布了关卡: Pit"}));
    EXPECT_FALSE(News()[1]->textMessage->IsRichText());
    // The friends' rows are filled by the same reply but stay invisible while the followed tab is
    // selected.
    EXPECT_TRUE(Friends().empty());
    EXPECT_TRUE(page().IsMyFriendsFollowedTab());

    Tap("ButtonMyFriendsFriends");
    EXPECT_FALSE(page().IsMyFriendsFollowedTab());
    ASSERT_EQ(Friends().size(), 1u);
    EXPECT_EQ(Friends()[0]->textName->GetText(), "player 12");
    EXPECT_TRUE(Followed().empty());
    // Only the friend's news: player 13 is followed, not a friend.
    EXPECT_EQ(Texts(FriendsNews()), (std::vector<std::string>{"player 12 发布了关卡: Tower"}));
    EXPECT_TRUE(News().empty());
    // Both tabs share these two contents, so their heights must follow the selected tab: from
    // three rows of 170 down to one, and one news row of 110.
    EXPECT_EQ(Height(page().contentFriends), 170.0f);
    EXPECT_EQ(Height(page().contentMessages), 110.0f);
    Tap("ButtonMyFriendsFollowed");
    EXPECT_EQ(Followed().size(), 3u);
    EXPECT_EQ(News().size(), 2u);
    Tap("ButtonCloseMyFriends");
    EXPECT_FALSE(page().imageMyFriends->ActiveSelf());
}

// Sends a long pair of replies and then a short one to the same page, since rows left over from
// the first would show old players below the new ones.
TEST_F(UIPageUGCFriendsTest, ShorterRepliesDropTheRowsBeyondThem) {
    Json news = Json::array();
    // With 11 and 12 as friends, the friends' news are the entries 11, 12 and 11. Player 13 falls
    // out and the repeated uid keeps both of its rows, which makes three.
    for (int uid : {11, 12, 13, 11})
        news.push_back(Published(uid, "p" + std::to_string(uid), "L"));
    Open(ListReply(Players(5), Players(2)), UpdatesReply(news));
    ASSERT_EQ(Followed().size(), 5u);
    ASSERT_EQ(News().size(), 4u);
    ASSERT_EQ(page().listFriendMessage_Friends->size(), 3u);
    // The Refs keep these rows reachable after the page's lists have let go of them, so that their
    // active state can still be read.
    const engine::Ref<FriendInfo> third = (*page().listFriendInfo_Followed)[2];
    const engine::Ref<FriendMessageInfo> secondNews = (*page().listFriendMessage_Followed)[1];

    Open(ListReply(Players(2), Players(1)),
         UpdatesReply(Json::array({Published(11, "p11", "New")})));
    EXPECT_EQ(Followed().size(), 2u);
    // The list itself must shrink. Counting visible rows alone would also pass if the surplus rows
    // were merely hidden and kept.
    EXPECT_EQ(page().listFriendInfo_Followed->size(), 2u) << "rows 3 to 5 are dropped";
    EXPECT_FALSE(third->GetGameObject()->ActiveSelf());
    // Two rows of 170; the height must shrink along with the list.
    EXPECT_EQ(Height(page().contentFriends), 340.0f);
    EXPECT_EQ(Texts(News()), (std::vector<std::string>{"p11 发布了关卡: New"}));
    EXPECT_EQ(page().listFriendMessage_Followed->size(), 1u);
    EXPECT_FALSE(secondNews->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Height(page().contentMessages), 110.0f);
    Tap("ButtonMyFriendsFriends");
    EXPECT_EQ(Texts(FriendsNews()), (std::vector<std::string>{"p11 发布了关卡: New"}));
    EXPECT_EQ(page().listFriendMessage_Friends->size(), 1u);
}

// Only the news reply is scripted in both rounds, so the page never learns who is a friend.
TEST_F(UIPageUGCFriendsTest, NewsOfAnotherTypeLeavesItsRowAndComesBeforeAnyFriend) {
    // The news arrives before the first player reply: no friends' news yet.
    Open("", UpdatesReply(Json::array({Published(11, "A", "One"),
                                       {{"uid", 11}, {"type", "like"}, {"content", "any"}}})));
    // The entry of type "like" takes a row with an empty text. Its content is plain text here and
    // still does not break the reply, because only published levels need `who` and `where`.
    EXPECT_EQ(Texts(News()), (std::vector<std::string>{"A 发布了关卡: One", ""}));
    // The list has a value but no rows: the news were sorted, and uid 11 matched no known friend.
    EXPECT_TRUE(page().listFriendMessage_Friends->empty());
    // A later reply turns the first row into another type: its text stays.
    Open("", UpdatesReply(Json::array({{{"uid", 11}, {"type", "like"}, {"content", {}}}})));
    // Rows are used again from reply to reply. The first keeps the text written earlier because a
    // "like" writes none, and the second is dropped because the reply has one entry.
    EXPECT_EQ(Texts(News()), (std::vector<std::string>{"A 发布了关卡: One"}));
}

// Every case spoils both replies, and all of them run on one page, so a row wrongly changed by one
// case would also show in the cases after it.
TEST_F(UIPageUGCFriendsTest, AFailedOrBrokenReplyKeepsTheRowsShown) {
    Open(ListReply(Players(2), Players(1)), UpdatesReply(Json::array({Published(11, "A", "One")})));
    // Here the failure stands inside the body as an error code, in contrast to the last case,
    // where no reply arrives at all.
    const std::string error = Json{{"body", {{"errCode", 500}}}}.dump();
    // Values of the wrong kind are not converted: the text "11" is no uid and null is no head. One
    // bad entry is enough to refuse the whole list.
    const struct {
        const char* what;
        ServerDouble::Outcome list;
        ServerDouble::Outcome updates;
    } cases[] = {
        {"an error", ServerDouble::Reply(error), ServerDouble::Reply(error)},
        {"followedEach missing / uid missing",
         ServerDouble::Reply(Json{{"body", {{"followed", Players(1)}}}}.dump()),
         ServerDouble::Reply(UpdatesReply(Json::array({{{"type", "publish_stage"}}})))},
        {"a uid as text / who missing",
         ServerDouble::Reply(ListReply(
             Json::array({{{"uid", "11"}, {"head", "3"}, {"nickname", "n"}}}), Json::array())),
         ServerDouble::Reply(UpdatesReply(Json::array(
             {{{"uid", 11}, {"type", "publish_stage"}, {"content", {{"where", "w"}}}}})))},
        {"a head of null / type a number",
         ServerDouble::Reply(ListReply(
             Json::array({{{"uid", 11}, {"head", nullptr}, {"nickname", "n"}}}), Json::array())),
         ServerDouble::Reply(UpdatesReply(Json::array({{{"uid", 11}, {"type", 3}}})))},
        {"lists of another kind", ServerDouble::Reply(ListReply(Json::object(), Json::array())),
         ServerDouble::Reply(UpdatesReply("news"))},
        {"no connection", ServerDouble::Failure(engine::HttpState::Error, false),
         ServerDouble::Failure(engine::HttpState::Error, false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The outcomes are scripted anew for each round, before the tap that uses them up.
        p.server.Script("common_followedAndFriendsList", {c.list});
        p.server.Script("common_friendUpdates", {c.updates});
        Tap("ButtonFriend");
        p.t.RunFrames(3);
        EXPECT_EQ(Followed().size(), 2u);
        // Read from the page's list, since Friends() would be empty while the followed tab is
        // selected.
        EXPECT_EQ(page().listFriendInfo_Friends->size(), 1u);
        EXPECT_EQ(Texts(News()), (std::vector<std::string>{"A 发布了关卡: One"}));
    }
}

TEST_F(UIPageUGCFriendsTest, OfflineTheDialogOpensEmptyAndSendsNothing) {
    // Being offline is chosen when the page is built, so this test makes a page of its own. Tap
    // and page() act on the fixture's page and cannot be used for it.
    CommunityPage offline(false);
    offline.page->OnClick(offline.page->GetButton("ButtonFriend"));
    offline.t.RunFrames(3);
    EXPECT_TRUE(offline.page->imageMyFriends->ActiveSelf());
    EXPECT_TRUE(offline.server.Posted().empty());
    // No value at all means that no reply ever filled the list; an empty list would mean that one
    // did.
    EXPECT_FALSE(offline.page->listFriendInfo_Followed.has_value());
}

// The reader is static and needs neither a page nor a server.
TEST(UIPageUGCFriendsPlayerId, OnlyDigitsUpToTheLargestIdAreAnId) {
    // Leading zeros do not count, so "0002002" is 2002, and "0" is an id. 2147483647 is the
    // largest int32_t; one more gives no value and does not wrap to a negative id. Signs, spaces,
    // points and letters are refused anywhere in the text.
    const struct {
        const char* typed;
        std::optional<int32_t> id;
    } cases[] = {{"2002", 2002}, {"0002002", 2002},  {"2147483647", 2147483647},
                 {"0", 0},       {"2147483648", {}}, {"99999999999", {}},
                 {"-5", {}},     {"+5", {}},         {"12a", {}},
                 {" 12", {}},    {"", {}},           {"1.5", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(UIPageUGC::ReadPlayerId(c.typed), c.id);
    }
}

TEST_F(UIPageUGCFriendsTest, FindPlayerWaitsOnlyForAnId) {
    Open(ListReply(Players(1), Json::array()), UpdatesReply(Json::array()));
    engine::InputField* field = page().inputFieldSearchPlayer.Get();
    ASSERT_TRUE(field);
    // One text each for nothing typed, a sign and a number one above the largest id.
    for (const char* typed : {"", "-5", "2147483648"}) {
        SCOPED_TRACE(typed);
        field->SetText(typed);
        Tap("ButtonFindPlayer");
        p.t.RunFrames(2);
        // The panel may have been used for other loads before, so its type is checked and not
        // whether it is visible.
        EXPECT_NE(p.Panel()->GetCurLoadType(), twofold::CommonLoadType::FIND_PLAYER);
        EXPECT_EQ(p.server.SendsOf("common_getPlayerInfo"), 0);
    }
    field->SetText("2002");
    Tap("ButtonFindPlayer");
    // Checked without running a frame: the panel has to appear with the tap and not with the
    // reply.
    EXPECT_TRUE(p.IsPanelShown());
    EXPECT_EQ(p.Panel()->GetCurLoadType(), twofold::CommonLoadType::FIND_PLAYER);
    EXPECT_EQ(p.Panel()->textContent->GetText(), "line 904");
}

}  // namespace
