// The player rank boards on the start scene and the server double: the rows each board's reply
// fills and their styles, the own rows after the own profile, replies that break their table, and
// the colours of the rank styles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UserHead.h"
#include "game/content/UserInfo.h"
#include "game/flow/CommonLoading.h"
#include "game/ui/UIUtils.h"
#include "tests/game/community/CommunityPage.h"
#include "tests/support/LevelScene.h"

namespace {

using engine::Json;
using twofold::UIPageUGC;
using twofold::UIUtils;
using twofold::test::CommunityPage;
using twofold::test::ServerDouble;

// Lies outside the 2001-and-up range that Rank hands out, so an entry carries this uid only when
// selfAt puts it there.
constexpr int32_t SELF = 1001;

// `count` entries best first, players 2001 on; the player at place `selfAt` (1 on), if any.
Json Rank(int count, const char* valueKey, int selfAt = 0) {
    Json rank = Json::array();
    // Rank(10, "score", 3) gives the uids 2001, 2002, 1001, 2004 and so on, with the values 999,
    // 998, 997, 996. Places start at 1, so the default selfAt of 0 matches no place and the own
    // player is absent.
    for (int r = 1; r <= count; ++r) {
        const int uid = r == selfAt ? SELF : 2000 + r;
        // The value sits beside "key", not inside it, under the name of the board being filled:
        // "rich" or "score".
        rank.push_back(
            {{"key", {{"uid", uid}, {"nickname", "p" + std::to_string(uid)}, {"head", "3"}}},
             {valueKey, 1000 - r}});
    }
    return rank;
}

// Takes any Json as the rank, not just an array from Rank, so the failure cases can wrap a plain
// string or a malformed entry in an otherwise valid body.
std::string Reply(const Json& rank) {
    return Json{{"body", {{"rank", rank}}}}.dump();
}

// Gives an empty name both when the object has no Image and when its Image has no sprite, so a
// missing picture shows up as a failed comparison instead of a null access. The object itself must
// not be null.
std::string SpriteOf(const engine::GameObject* object) {
    const auto* image = object->GetComponent<engine::Image>();
    return image && image->GetSprite() ? image->GetSprite()->name : "";
}

// The row must have a child of this name, because the result of FindChild is used directly.
engine::Text* Child(engine::GameObject* row, const char* name) {
    return row->FindChild(name)->GetComponent<engine::Text>();
}

class UIPageUGCRankTest : public ::testing::Test {
  protected:
    // The member p is built before this body runs, so the page already exists when the text table
    // and the own player are set. They only have to be in place before Open makes the page ask for
    // its boards.
    UIPageUGCRankTest() {
        twofold::test::UseNumberedEnglish(940);
        twofold::UserInfo::uid = SELF;
        // The tags are there on purpose: the own row must show them as typed, which tells plain
        // text apart from rich text.
        twofold::UserInfo::nickname = "<i>Me</i>";
    }
    UIPageUGC& page() { return *p.page; }
    // The rank tab, then its player boards with both replies and the two own profiles scripted.
    void Open(const std::string& rich, const std::string& score) {
        page().RefreshTopItems(1);
        const std::string me = Json{{"body", {{"score", 77}, {"rich", 5}}}}.dump();
        // The replies are scripted before the click because the click is what starts the requests.
        // The own profile is scripted twice, for the two own rows. Its values, 77 and 5, match no
        // value that Rank produces for these boards, so an own number can be traced to the
        // profile.
        p.server.Script("common_getMyInfo", {ServerDouble::Reply(me), ServerDouble::Reply(me)});
        p.server.Script("common_getRankRich", {ServerDouble::Reply(rich)});
        p.server.Script("common_getRankScore", {ServerDouble::Reply(score)});
        page().OnClick(page().GetButton("ButtonRankPlayer"));
        p.t.RunFrames(4);
    }
    // Collects the visible rows in child order, so index 0 is the best rank and the size counts
    // shown rows, not kept ones. Visibility is tested through the hierarchy, so a board under a
    // hidden panel yields an empty list. The list is a snapshot and must be taken again after
    // another Open.
    std::vector<engine::GameObject*> Rows(const engine::Ref<engine::RectTransform>& content) {
        std::vector<engine::GameObject*> shown;
        engine::GameObject* board = content->GetGameObject();
        for (int k = 0; k < board->ChildCount(); ++k)
            if (board->GetChild(k)->ActiveInHierarchy()) shown.push_back(board->GetChild(k));
        return shown;
    }
    std::vector<engine::GameObject*> Rich() { return Rows(page().contentRichRank); }
    std::vector<engine::GameObject*> Score() { return Rows(page().contentScoreRank); }

    CommunityPage p;
};

TEST_F(UIPageUGCRankTest, ThePlayerTabShowsBothBoardsAndTheOwnRows) {
    // The own player is third on the score board and missing from the rich board, so one run
    // covers both a found and an unfound own rank.
    Open(Reply(Rank(10, "rich")), Reply(Rank(10, "score", 3)));
    EXPECT_TRUE(page().panelPlayerRank->ActiveInHierarchy());
    EXPECT_FALSE(page().panelMapRank->ActiveSelf());
    EXPECT_EQ(SpriteOf(page().GetButton("ButtonRankPlayer")->GetGameObject()),
              "board_nav_1_selected");
    EXPECT_EQ(SpriteOf(page().GetButton("ButtonRankMap")->GetGameObject()), "board_nav_1_normal");
    EXPECT_FALSE(p.IsPanelShown()) << "the replies close the waiting panel";
    // The sizes are asserted, not just expected, because the lines below index into the rows.
    ASSERT_EQ(Rich().size(), 10u);
    ASSERT_EQ(Score().size(), 10u);
    engine::GameObject* first = Score()[0];
    EXPECT_EQ(first->GetName(), "RankBoard");
    EXPECT_EQ(Child(first, "TextRank")->GetText(), "1");
    EXPECT_EQ(Child(first, "TextNickName")->GetText(), "p2001");
    EXPECT_FALSE(Child(first, "TextNickName")->IsRichText());
    EXPECT_EQ(Child(first, "TextScore")->GetText(), "999");
    EXPECT_EQ(Child(first, "TextUID")->GetText(), "2001");
    EXPECT_EQ(first->FindChild("ImageHead")->GetComponent<twofold::UserHead>()->GetID(), 2001);
    // Place 3 would be uid 2003, but selfAt replaced it with the own uid.
    EXPECT_EQ(Child(Score()[2], "TextUID")->GetText(), "1001");
    // Rows stand one cell apart, top down.
    EXPECT_EQ(UIUtils::GetPosition(Score()[0]->GetRectTransform()).y -
                  UIUtils::GetPosition(Score()[1]->GetRectTransform()).y,
              120.0f);
    // The content grows with the shown rows, here to 1200, which sets how far the board can
    // scroll.
    EXPECT_EQ(UIUtils::GetSize(page().contentScoreRank.Get()).y, 10 * 120.0f);

    // The own rank is the place at which the own uid stands in the reply. Without such an entry
    // the text is "100+", as on the rich board.
    EXPECT_EQ(page().textMyScoreRank->GetText(), "3");
    EXPECT_EQ(page().textMyRichRank->GetText(), "100+");
    EXPECT_EQ(page().textMyScoreNickName->GetText(), "<i>Me</i>");
    EXPECT_FALSE(page().textMyScoreNickName->IsRichText());
    EXPECT_EQ(page().textMyScoreUid->GetText(), "1001");
    // The number comes from the profile reply: the own entry on the score board carries 997, yet
    // the own row shows 77.
    EXPECT_EQ(page().textMyScoreNum->GetText(), "77");
    EXPECT_EQ(page().textMyRichNum->GetText(), "5");
}

TEST_F(UIPageUGCRankTest, TheFirstThreeRanksHaveTheirOwnStyle) {
    Open(Reply(Rank(5, "rich")), Reply(Rank(5, "score")));
    // Place 5 is listed beside place 4 to show that the common style holds for later places too,
    // not just for the first one after the podium. The four bytes are red, green, blue and alpha.
    const struct {
        int rank;
        const char* sprite;
        int size;
        int bytes[4];
    } cases[] = {{1, "board_rank_1", 66, {254, 234, 137, 255}},
                 {2, "board_rank_2", 66, {157, 203, 238, 255}},
                 {3, "board_rank_3", 66, {248, 182, 135, 255}},
                 {4, "board_rank_other", 44, {255, 251, 212, 255}},
                 {5, "board_rank_other", 44, {255, 251, 212, 255}}};
    const std::vector<engine::GameObject*> rows = Rich();
    ASSERT_EQ(rows.size(), 5u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        engine::GameObject* row = rows[static_cast<size_t>(c.rank - 1)];
        EXPECT_EQ(SpriteOf(row), c.sprite);
        const engine::Text* rank = Child(row, "TextRank");
        EXPECT_EQ(rank->GetText(), std::to_string(c.rank));
        EXPECT_EQ(rank->GetFontSize(), c.size);
        const engine::Color colour = rank->GetColor();
        // Channels are floats from 0 to 1. They are scaled by 255 and rounded, because a product
        // such as 253.99999 would become 253 if it were cut off instead of 254.
        const float channels[4] = {colour.r, colour.g, colour.b, colour.a};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(std::lround(channels[i] * 255.0f), c.bytes[i]);
    }
}

TEST_F(UIPageUGCRankTest, AShorterBoardHidesTheRestAndAnEmptyOneHidesAll) {
    Open(Reply(Rank(10, "rich", 4)), Reply(Rank(10, "score")));
    ASSERT_EQ(Rich().size(), 10u);
    EXPECT_EQ(page().textMyRichRank->GetText(), "4");
    // Place 5, taken while ten rows are shown. The pointer can be used after the second Open
    // because surplus rows are hidden and kept as children.
    engine::GameObject* fifth = Rich()[4];
    Open(Reply(Rank(2, "rich")), Reply(Json::array()));
    EXPECT_EQ(Rich().size(), 2u);
    EXPECT_EQ(page().contentRichRank->GetGameObject()->ChildCount(), 10) << "rows are kept";
    EXPECT_FALSE(fifth->ActiveSelf());
    // The height follows the two shown rows, 240, and not the ten kept ones.
    EXPECT_EQ(UIUtils::GetSize(page().contentRichRank.Get()).y, 2 * 120.0f);
    // The first reply had the own player at place 4. The second does not list them, so the old
    // rank must be replaced.
    EXPECT_EQ(page().textMyRichRank->GetText(), "100+");
    // An empty array is a valid reply, unlike a missing one: it hides the rows and shrinks the
    // content to zero height.
    EXPECT_TRUE(Score().empty());
    EXPECT_EQ(UIUtils::GetSize(page().contentScoreRank.Get()).y, 0.0f);
    EXPECT_EQ(page().textMyScoreRank->GetText(), "100+");
}

TEST_F(UIPageUGCRankTest, ABrokenOrFailedReplyFailsThePanelAndKeepsTheBoard) {
    // A good state to fall back on: three rows on each board and own score rank 2, which the
    // broken replies must leave alone.
    Open(Reply(Rank(3, "rich")), Reply(Rank(3, "score", 2)));
    // The malformed entries carry both "score" and "rich" where a value is wanted, so the same
    // entry serves either board and only the intended defect can make it fail.
    const Json noKey = Json::array({{{"score", 1}, {"rich", 1}}});
    const Json uidText = Json::array(
        {{{"key", {{"uid", "abc"}, {"nickname", "n"}, {"head", "3"}}}, {"score", 1}, {"rich", 1}}});
    const Json noValue = Json::array({{{"key", {{"uid", 5}, {"nickname", "n"}, {"head", "3"}}}}});
    // The error case also arrives as an ordinary reply, so the failure has to be read from errCode
    // in its body.
    const struct {
        const char* what;
        ServerDouble::Outcome reply;
    } cases[] = {
        {"no rank", ServerDouble::Reply(Json{{"body", Json::object()}}.dump())},
        {"rank of another kind", ServerDouble::Reply(Reply("x"))},
        {"an entry without key", ServerDouble::Reply(Reply(noKey))},
        {"a uid that is no number", ServerDouble::Reply(Reply(uidText))},
        {"an entry without its value", ServerDouble::Reply(Reply(noValue))},
        {"an error", ServerDouble::Reply(Json{{"body", {{"errCode", 500}}}}.dump())},
    };
    // Six replies on two boards make twelve runs on one page, and each run scripts a new reply
    // only for the board under test.
    for (const bool isRich : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(isRich ? "rich: " : "score: ") + c.what);
            p.server.Script(isRich ? "common_getRankRich" : "common_getRankScore", {c.reply});
            page().OnClick(page().GetButton("ButtonRankPlayer"));
            p.t.RunFrames(3);
            ASSERT_TRUE(p.IsPanelShown());
            // The text tells which board failed: "active" belongs to the rich board and "points"
            // to the score board.
            EXPECT_EQ(p.Panel()->textContent->GetText(),
                      isRich ? "Failed to load active ranking list"
                             : "Failed to load points ranking list");
            EXPECT_TRUE(p.Panel()->btnCloseCommonLoading->GetGameObject()->ActiveSelf());
            EXPECT_EQ((isRich ? Rich() : Score()).size(), 3u);
            EXPECT_EQ(page().textMyScoreRank->GetText(), "2");
            // Closes the panel so that the next run's IsPanelShown check can succeed only through
            // that run's own failure.
            p.Panel()->Hide();
        }
    }
}

TEST(UIPageUGCRankOffline, ThePanelFailsAtOnceWithItsCloseButton) {
    CommunityPage p(false);
    p.page->RefreshTopItems(1);
    p.page->OnClick(p.page->GetButton("ButtonRankPlayer"));
    p.t.RunFrames(2);
    EXPECT_TRUE(p.server.Posted().empty());
    ASSERT_TRUE(p.IsPanelShown());
    EXPECT_EQ(p.Panel()->GetCurLoadType(), twofold::CommonLoadType::LOAD_RANK);
    // One click concerns both boards but there is one panel, and the text left on it is that of
    // the score board.
    EXPECT_EQ(p.Panel()->textContent->GetText(), "Failed to load points ranking list");
    EXPECT_TRUE(p.Panel()->btnCloseCommonLoading->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(p.page->panelMapRank->ActiveSelf()) << "the level rank stays";
}

TEST(UIPageUGCRankColour, EightHexDigitsAreRedGreenBlueAndAlpha) {
    // Lower-case digits count as well, and 80 in the last pair is 128, so alpha is 128/255. The
    // last two rows have the full eight characters, so a length check alone would let them
    // through. The minus sign matters because a general number parser would accept it.
    const struct {
        const char* hex;
        float r, g, b, a;
    } cases[] = {{"FFFFFFFF", 1.0f, 1.0f, 1.0f, 1.0f},
                 {"FEEA89FF", 254 / 255.0f, 234 / 255.0f, 137 / 255.0f, 1.0f},
                 {"00000080", 0.0f, 0.0f, 0.0f, 128 / 255.0f},
                 {"fffbd4ff", 1.0f, 251 / 255.0f, 212 / 255.0f, 1.0f},
                 // Too short or not hexadecimal: opaque white.
                 {"FFF", 1.0f, 1.0f, 1.0f, 1.0f},
                 {"GG000000", 1.0f, 1.0f, 1.0f, 1.0f},
                 {"-1000000", 1.0f, 1.0f, 1.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        const engine::Color colour = UIPageUGC::HexToColor(c.hex);
        EXPECT_FLOAT_EQ(colour.r, c.r);
        EXPECT_FLOAT_EQ(colour.g, c.g);
        EXPECT_FLOAT_EQ(colour.b, c.b);
        EXPECT_FLOAT_EQ(colour.a, c.a);
    }
}

}  // namespace
