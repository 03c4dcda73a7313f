// The profile dialogs on the start scene and the server double: the own profile and its head,
// name, gender and country edits as the server takes or refuses them, another player's profile
// with its levels, and following.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/MapCoverBG.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UserHead.h"
#include "game/content/GameData.h"
#include "game/content/GameString.h"
#include "game/content/UserInfo.h"
#include "game/core/GameUtils.h"
#include "game/flow/CommonLoading.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIUtils.h"
#include "game/ui/WaitTips.h"
#include "tests/game/community/CommunityPage.h"
#include "tests/support/KeyboardDouble.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Json;
using twofold::GameData;
using twofold::GameString;
using twofold::UIPageUGC;
using twofold::UIUtils;
using twofold::UserInfo;
using twofold::test::CommunityPage;
using twofold::test::KeyboardDouble;
using twofold::test::ServerDouble;
using Status = engine::TouchKeyboard::Status;

// Takes the profile dialogs from a click to the server request and back, and checks the texts
// shown, the static UserInfo fields, the loading panel and the bodies the double recorded. The
// fixture sets UserInfo to a known player, OpenMyInfo and OpenOther script a reply and open a
// dialog on it, and Click invokes a button found by name. A script has to be set before the action
// that sends its request, and frames have to run before the answer can be seen. Some case tables
// build on the state the case before left, so their order matters.
constexpr int32_t SELF = 1001;
// Has to differ from SELF: for the player's own uid the page hides the follow button and refuses
// to follow.
constexpr int32_t OTHER = 2002;

// Wraps a payload that the server accepts. The refusals in these tests are written as raw text
// instead, with errCode at the top level and no body.
std::string Reply(const Json& payload) {
    return Json{{"body", payload}}.dump();
}

// These messages exist as two fixed texts and not as numbered ones, so the expected one has to
// follow the build the test runs in.
std::string Localised(const char* foreign, const char* domestic) {
    return twofold::GameUtils::IsForeignVersion() ? foreign : domestic;
}

// Takes a null part, an object without an Image and an Image without a sprite alike and gives an
// empty string, which is how an unused badge slot reads.
std::string SpriteOf(const engine::Component* part) {
    const auto* image = part ? part->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    return image && image->GetSprite() ? image->GetSprite()->name : "";
}

// A null part counts as not shown, so a button that is missing fails a check for a visible one
// without being dereferenced.
bool Shown(const engine::Component* part) {
    return part && part->GetGameObject()->ActiveSelf();
}

Json Stage(int sid) {
    return {{"sid", sid},
            {"name", "level " + std::to_string(sid)},
            {"cover", std::string(ServerDouble::BASE_URL) + "files/c.png"},
            {"data", std::string(ServerDouble::BASE_URL) + "files/d.json"},
            {"played", 3},
            {"comment", 1},
            {"support", 2},
            {"time_publish", "2026-01-02 10:00:00"}};
}

// The name and the country carry tags so that a test can tell whether they are shown as plain
// text. Gender 0 is the one shown with text 278, while 1 is shown with 277.
Json Player(int uid, const Json& stages, bool isFollow = false) {
    return {{"uid", uid},
            {"nickname", "<b>Bea</b>"},
            {"head", "5"},
            {"fans", 7},
            {"country", "<i>Chile</i>"},
            {"gender", 0},
            {"is_follow", isFollow},
            {"stages", stages}};
}

class UIPageUGCProfileTest : public ::testing::Test {
  protected:
    // UserInfo is static, and the tests change the name, head, gender and country, so all of them
    // are set again for each test. The page in p already exists by then, so the values show once a
    // dialog is opened.
    UIPageUGCProfileTest() {
        twofold::test::UseNumberedEnglish(940);
        UserInfo::uid = SELF;
        UserInfo::nickname = "Me";
        UserInfo::head = "4";
        UserInfo::gender = 1;
        UserInfo::country = "France";
    }
    UIPageUGC& page() { return *p.page; }
    void Click(const std::string& name) {
        engine::Button* button = page().GetButton(name);
        // ASSERT leaves only this helper, not the test that called it. It keeps the null button
        // from being used, and the test runs on with a failure recorded.
        ASSERT_NE(button, nullptr) << name;
        // Fires the button's own event, so the listener the page attached is tested along with
        // what it does.
        button->OnClick().Invoke();
    }
    // The own profile opened on a my-info reply.
    void OpenMyInfo(const Json& info = Json::object()) {
        // The tap on the top head sends the request, so the reply has to be scripted first. The
        // default empty body serves the tests that need just the dialog.
        p.server.Script("common_getMyInfo", {ServerDouble::Reply(Reply(info))});
        page().imageTopHead->GetGameObject()->GetComponent<twofold::UserHead>()->OnTap();
        p.t.RunFrames(3);
    }
    void OpenOther(const Json& player) {
        p.server.Script("common_getPlayerInfo", {ServerDouble::Reply(Reply(player))});
        // The uid asked for is read from the scripted player, so request and answer agree. A
        // player without a uid would be asked for as 0.
        page().ShowDialog_OtherUserInfo(player.value("uid", 0));
        p.t.RunFrames(3);
    }
    int Sent(const std::string& reqType) const { return p.server.SendsOf(reqType); }
    // Goes through all recorded sends and keeps the last match, or a null value if there was none.
    // The ordered type keeps the keys as they were written, which lets dump() be compared as text.
    engine::OrderedJson LastBody(const std::string& reqType) const {
        engine::OrderedJson body;
        for (const auto& sent : p.server.Posted())
            if (sent.reqType == reqType) body = sent.body;
        return body;
    }
    std::string PanelText() { return p.Panel()->textContent->GetText(); }
    bool PanelCloseShown() { return Shown(p.Panel()->btnCloseCommonLoading.Get()); }

    CommunityPage p;
    KeyboardDouble keyboards;
};

TEST(UIPageUGCProfileMyInfo, AMyInfoReplyFillsUserInfoWithoutAStartSceneAndSkipsInexactKeys) {
    twofold::test::TestEngine t;
    ServerDouble server;
    twofold::NetworkController* client = twofold::NetworkController::GetInstance();
    // Hands the reply straight to the client, with no request before it, so this tests the filling
    // of UserInfo alone.
    client->OnResponseSuccess("common_getMyInfo",
                              Reply({{"assets",
                                      {{"tips", 9},
                                       {"tip", 2},
                                       {"checkpoint", 3},
                                       {"note", 4},
                                       {"video_tip", 5},
                                       {"checkpoint_1", 8}}},
                                     {"score", 11},
                                     {"rich", 12},
                                     {"played_stage", 13},
                                     {"followed_count", 14},
                                     {"fans", 15},
                                     {"published_stage", 16}}),
                              "");
    // The keys have to match exactly: "tips" with 9 must not stand in for "tip" with 2, nor
    // "checkpoint_1" with 8 for "checkpoint" with 3. The values all differ, so a field filled from
    // the wrong key shows up.
    EXPECT_EQ(UserInfo::tipCount, 2);
    EXPECT_EQ(UserInfo::checkpointCount, 3);
    EXPECT_EQ(UserInfo::noteCount, 4);
    EXPECT_EQ(UserInfo::videoTipCount, 5);
    EXPECT_EQ(UserInfo::score, 11);
    EXPECT_EQ(UserInfo::rich, 12);
    EXPECT_EQ(UserInfo::played_stage, 13);
    EXPECT_EQ(UserInfo::followed, 14);
    EXPECT_EQ(UserInfo::fans, 15);
    EXPECT_EQ(UserInfo::published_stage, 16);
}

TEST_F(UIPageUGCProfileTest, TheOwnHeadOpensTheOwnProfileWithItsBadges) {
    // An empty country is shown as text 223 and not as a blank.
    UserInfo::country = "";
    GameData::isAchievemented[2] = true;
    GameData::isAchievemented[5] = true;
    OpenMyInfo({{"fans", 3}, {"followed_count", 4}, {"played_stage", 5}, {"published_stage", 6}});
    ASSERT_TRUE(page().imageMyInfo->ActiveSelf());
    EXPECT_EQ(page().textMyInfoName->GetText(), "Me");
    EXPECT_EQ(page().textMyInfoID->GetText(), "ID:1001");
    EXPECT_EQ(page().textMyInfoGender->GetText(), GameString::GetString(277));
    EXPECT_EQ(page().textMyInfoPlace->GetText(), GameString::GetString(223));
    EXPECT_EQ(page().textMyInfoFansCount->GetText(), "3");
    EXPECT_EQ(page().textMyInfoFollowedCount->GetText(), "4");
    EXPECT_EQ(page().textMyInfoPlayed->GetText(), "5");
    EXPECT_EQ(page().textMyInfoPublished->GetText(), "6");
    // The icon number is the index plus one, so flags 2 and 5 give cj_icon3 and cj_icon6. They
    // fill the slots from the first without gaps, and the third slot stays without a sprite.
    EXPECT_EQ(SpriteOf(page().imageAchievement[0].Get()), "cj_icon3");
    EXPECT_EQ(SpriteOf(page().imageAchievement[1].Get()), "cj_icon6");
    EXPECT_EQ(SpriteOf(page().imageAchievement[2].Get()), "");
    EXPECT_FALSE(page().imageEditHead->ActiveSelf());
    // The panel is hidden but keeps the last text it was given, so the text still tells how the
    // request ended.
    EXPECT_FALSE(p.IsPanelShown());
    EXPECT_EQ(PanelText(), GameString::GetString(576));

    // A failed my-info fails its panel at once, the dialog closed.
    page().HideDialog_MyInfo();
    p.server.Script("common_getMyInfo", {ServerDouble::Reply(R"({"errCode":1})")});
    page().imageTopHead->GetGameObject()->GetComponent<twofold::UserHead>()->OnTap();
    p.t.RunFrames(3);
    EXPECT_FALSE(page().imageMyInfo->ActiveSelf());
    // A success hides the panel, while a failure leaves it up with its message and the close
    // button.
    EXPECT_TRUE(p.IsPanelShown());
    EXPECT_TRUE(PanelCloseShown());
    EXPECT_EQ(PanelText(), Localised("Failed to obtain player information", "获取玩家信息失败"));
}

TEST_F(UIPageUGCProfileTest, TheHeadChooserStartsOnTheShownHeadAndSendsOnlyAChange) {
    // The last slot is for the account picture and not for a built-in head. A stored head that
    // names no built-in one starts there: "7" starts on 7, but "abc" and "99" start on this index.
    const int last = static_cast<int>(page().buttonMyInfoHeads.size()) - 1;
    const struct {
        const char* head;
        bool isEverLogin;
        int chosen;  // -1: none tapped
        int startIndex;
        bool isSent;
        const char* headAfter;
    } cases[] = {
        {"7", false, -1, 7, false, "7"},    // the same head: nothing
        {"7", false, 3, 7, true, "3"},      // another built-in head
        {"abc", true, 5, last, true, "5"},  // a picture address is the account picture
        {"99", false, -1, last, false, "99"},
        {"7", true, last, 7, true, "7"},  // the slot over a built-in head keeps it, but sends
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head + std::string(" ") + std::to_string(c.chosen));
        // Set for each case, because a confirmed choice in the case before has overwritten it.
        UserInfo::head = c.head;
        GameData::isEverLogin = c.isEverLogin;
        OpenMyInfo();
        // The double counts over the whole test, so a case is judged by the difference.
        const int before = Sent("common_modifyUser");
        Click("ButtonMyInfoEditHead");
        EXPECT_TRUE(page().imageEditHead->ActiveSelf());
        EXPECT_EQ(page().indexOfCurHead, c.startIndex);
        engine::Button* slot = page().buttonMyInfoHeads.back().Get();
        // The account slot shows only for a player who has logged in, though the start index may
        // point at it even while it is hidden, as with "99".
        EXPECT_EQ(slot->GetGameObject()->ActiveSelf(), c.isEverLogin);
        // The account slot makes the scrolled content 160 taller, 640 instead of 480, so without
        // it there is no blank space to scroll into.
        EXPECT_EQ(UIUtils::GetSize(page().contentMyInfoHead.Get()).y,
                  c.isEverLogin ? 640.0f : 480.0f);
        if (c.chosen >= 0) Click("ImageHead" + std::to_string(c.chosen));
        const int index = c.chosen >= 0 ? c.chosen : c.startIndex;
        // The mark is moved by hanging it under the chosen button, so its parent tells the choice.
        // With nothing tapped it has to be on the start index already.
        EXPECT_EQ(page().imageChooseHead->GetGameObject()->GetParent(),
                  page().buttonMyInfoHeads[static_cast<size_t>(index)]->GetGameObject());
        Click("ButtonEditHeadSure");
        EXPECT_FALSE(page().imageEditHead->ActiveSelf());
        EXPECT_EQ(Sent("common_modifyUser") - before, c.isSent ? 1 : 0);
        // No frame has run since the click, so the new head is stored on confirming and does not
        // wait for the server.
        EXPECT_EQ(UserInfo::head, c.headAfter);
        if (c.isSent) {
            EXPECT_EQ(LastBody("common_modifyUser").value("head", ""), c.headAfter);
        }
        page().HideDialog_MyInfo();
    }
}

TEST_F(UIPageUGCProfileTest, GenderAndCountrySendOnlyWhatChanged) {
    OpenMyInfo();
    // Gender: the stored one again sends nothing; another sends it.
    Click("ButtonMyInfoEditGender");
    // The stored gender 1 is the male button, and the mark's parent again tells which one is
    // chosen.
    EXPECT_EQ(page().imageChooseGender->GetGameObject()->GetParent()->GetName(), "ButtonMale");
    Click("ButtonEditGenderSure");
    EXPECT_EQ(Sent("common_modifyUser"), 0);
    Click("ButtonMyInfoEditGender");
    Click("ButtonFemale");
    EXPECT_EQ(page().imageChooseGender->GetGameObject()->GetParent()->GetName(), "ButtonFemale");
    Click("ButtonEditGenderSure");
    EXPECT_EQ(Sent("common_modifyUser"), 1);
    // The fallback is -1 because the expected value is 0: a body without the field could otherwise
    // pass for female.
    EXPECT_EQ(LastBody("common_modifyUser").value("gender", -1), 0);

    // Country: entries outside the list do nothing; entry 7 is line 683.
    Click("ButtonMyInfoEditCountry");
    EXPECT_EQ(page().textCurCountry->GetText(), "France");
    Click("ButtonEditShowCountry");
    EXPECT_TRUE(page().objCountryList->ActiveSelf());
    // The page's handler is called directly, since Click would need real buttons with these names.
    // It returns true, so the name counts as handled, but a number past the end, a negative one
    // and a non-number all leave the list open and the country as it was.
    for (const char* outside : {"TextCountry20", "TextCountry-1", "TextCountryx"}) {
        EXPECT_TRUE(page().OnClickProfileButton(outside));
        EXPECT_TRUE(page().objCountryList->ActiveSelf()) << outside;
        EXPECT_EQ(page().textCurCountry->GetText(), "France") << outside;
    }
    Click("TextCountry7");
    EXPECT_FALSE(page().objCountryList->ActiveSelf());
    EXPECT_EQ(page().textCurCountry->GetText(), GameString::GetString(683));
    Click("ButtonEditCountrySure");
    // A running total: the gender change was the first send and this country is the second. The
    // stored country below changes without a frame having run.
    EXPECT_EQ(Sent("common_modifyUser"), 2);
    EXPECT_EQ(UserInfo::country, GameString::GetString(683));

    // "unknow" opens on the first country, and confirming it unchanged still sends it.
    UserInfo::country = "unknow";
    Click("ButtonMyInfoEditCountry");
    // The first country is text 676, and entry n is text 676 + n, which is how entry 7 gave 683.
    EXPECT_EQ(page().textCurCountry->GetText(), GameString::GetString(676));
    Click("ButtonEditCountrySure");
    // The difference from the stored text decides: "unknow" is not text 676, although nothing was
    // tapped. After this the two are equal, so the next confirmation adds no send.
    EXPECT_EQ(Sent("common_modifyUser"), 3);
    EXPECT_EQ(LastBody("common_modifyUser").value("country", ""), GameString::GetString(676));
    // A country kept as it was sends nothing.
    Click("ButtonMyInfoEditCountry");
    Click("ButtonEditCountrySure");
    EXPECT_EQ(Sent("common_modifyUser"), 3);
}

TEST_F(UIPageUGCProfileTest, TheNameIsTypedOnTheKeyboardCutTo12AndSentOnDone) {
    OpenMyInfo();
    // The cases build on each other. The first stores the first 12 of 15 characters,
    // "abcdefghijkl", and the other three have to leave that name alone, each for another reason.
    const struct {
        const char* what;
        const char* typed;
        Status status;
        const char* shown;
        bool isSent;
    } cases[] = {
        {"15 characters", "abcdefghijklmno", Status::Done, "abcdefghijkl", true},
        {"canceled", "Zed", Status::Canceled, "abcdefghijkl", false},
        {"empty", "", Status::Done, "abcdefghijkl", false},
        {"unchanged", "abcdefghijkl", Status::Done, "abcdefghijkl", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Sent("common_modifyUser");
        // The count before the click shows that it opens exactly one more keyboard, even with
        // those of earlier cases still in the list.
        const size_t opened = keyboards.opened.size();
        Click("ButtonMyInfoEditName");
        // Every build types on the keyboard: nothing is sent before it closes.
        ASSERT_EQ(keyboards.opened.size(), opened + 1);
        // The field starts empty and not with the present name, so closing it with Done and
        // nothing typed has to count as no change.
        EXPECT_EQ(keyboards.Last()->text, "");
        EXPECT_EQ(Sent("common_modifyUser"), before);
        // The text is typed and given a frame while the keyboard is still open, and only then does
        // the status close it. The page learns of both as frames run.
        keyboards.Last()->text = c.typed;
        p.t.RunFrames(1);
        keyboards.Last()->status = c.status;
        p.t.RunFrames(2);
        EXPECT_EQ(page().textMyInfoName->GetText(), c.shown);
        EXPECT_EQ(Sent("common_modifyUser") - before, c.isSent ? 1 : 0);
        EXPECT_EQ(UserInfo::nickname, "abcdefghijkl");
    }
    // The server gets the cut name too, not the 15 characters that were typed.
    EXPECT_EQ(LastBody("common_modifyUser").value("nickname", ""), "abcdefghijkl");
}

TEST_F(UIPageUGCProfileTest, TheServersAnswerToANameKeepsOrRestoresIt) {
    // preUserName is the name to go back to when the server refuses with 602: "Me" returns and the
    // kept name is emptied. With nothing kept "badword" stays, and another failure restores
    // nothing either. The code may come as the number 602 or as the text "602".
    const struct {
        const char* what;
        ServerDouble::Outcome answer;
        const char* preUserName;
        const char* nickname;
        const char* keptName;
        // Held as a string and not as a pointer, because Localised returns a temporary that would
        // be gone once the table is built.
        std::string panel;
        bool isPanelShown;
    } cases[] = {
        // With the dialog closed only its name text follows, and the kept name stays.
        {"taken",
         ServerDouble::Reply(Reply({{"nickname", "Neo"}, {"gender", 1}, {"country", "Peru"}})),
         "Me", "Neo", "Me", Localised("Setting player information success", "设置玩家信息完成"),
         false},
        {"602", ServerDouble::Reply(R"({"errCode":602,"error_msg":"banned"})"), "Me", "Me", "",
         "未通过敏感词检测", true},
        {"602 without a kept name", ServerDouble::Reply(R"({"errCode":"602"})"), "", "badword", "",
         "未通过敏感词检测", true},
        {"another failure", ServerDouble::Reply(R"({"errCode":1})"), "Me", "badword", "Me",
         Localised("Failed to set player information", "设置玩家信息失败"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // As the keyboard left it.
        UserInfo::nickname = "badword";
        page().textMyInfoName->SetText("badword");
        page().preUserName = c.preUserName;
        p.server.Script("common_modifyUser", {c.answer});
        // Sent through the client with the dialog closed, so the answer has to find the name text
        // and the kept name without an edit in progress.
        p.client->Common_ModifyUser(UserInfo::nickname, 1, "France", "4", nullptr);
        // Before a frame has run the panel already shows the waiting text, so the request puts it
        // up itself and the answer then replaces the text.
        EXPECT_TRUE(p.IsPanelShown());
        EXPECT_EQ(PanelText(), Localised("Setting player information...", "设置玩家信息..."));
        p.t.RunFrames(3);
        EXPECT_EQ(UserInfo::nickname, c.nickname);
        EXPECT_EQ(page().preUserName, c.keptName);
        EXPECT_EQ(page().textMyInfoName->GetText(), c.nickname);
        EXPECT_EQ(PanelText(), c.panel);
        EXPECT_EQ(p.IsPanelShown(), c.isPanelShown);
        if (c.isPanelShown) {
            EXPECT_TRUE(PanelCloseShown());
        }
    }
    // Peru came with the first case's answer, although the request said France. The refusals after
    // it must not have touched it.
    EXPECT_EQ(UserInfo::country, "Peru");
}

TEST_F(UIPageUGCProfileTest, AnotherPlayersProfileShowsPlainTextsAndALevelStrip) {
    OpenOther(Player(OTHER, Json::array({Stage(1), Stage(2)})));
    ASSERT_TRUE(page().imageOtherUserInfo->ActiveSelf());
    EXPECT_EQ(page().textOtherUserInfoName->GetText(), "<b>Bea</b>");
    EXPECT_FALSE(page().textOtherUserInfoName->IsRichText());
    EXPECT_FALSE(page().textOtherUserInfoPlace->IsRichText());
    EXPECT_EQ(page().textOtherUserInfoID->GetText(), "2002");
    EXPECT_EQ(page().textOtherUserInfoFansCount->GetText(), "7");
    EXPECT_EQ(page().textOtherUserInfoGender->GetText(), GameString::GetString(278));
    EXPECT_EQ(SpriteOf(page().buttonFollowOtherUser.Get()), "btn_add");
    EXPECT_TRUE(Shown(page().buttonFollowOtherUser.Get()));
    // A reference to the page's own list and not a copy, so the checks after the second profile
    // see that list as it is then.
    const auto& covers = page().listMapCoverBGOtherUserInfo;
    ASSERT_EQ(covers.size(), 2u);
    const float x0 = covers[0]->GetRectTransform()->GetAnchoredPosition().x;
    // Covers stand 480 apart, so two levels need a content width of 960 and none needs 0.
    EXPECT_EQ(covers[1]->GetRectTransform()->GetAnchoredPosition().x, x0 + 480.0f);
    // The scripted level has no note, so the cover has to fill in this text.
    EXPECT_EQ(covers[1]->GetMapCover()->GetMapInfo().note, "暂无简介");
    EXPECT_EQ(UIUtils::GetSize(page().contentOtherUserInfo.Get()).x, 960.0f);

    // The own profile by uid, without levels: no follow button, an empty strip.
    OpenOther(Player(SELF, Json::array(), true));
    EXPECT_FALSE(Shown(page().buttonFollowOtherUser.Get()));
    EXPECT_EQ(UIUtils::GetSize(page().contentOtherUserInfo.Get()).x, 0.0f);
    // The covers of the first profile may stay in the list for later use, but none of them may be
    // left visible.
    for (const auto& cover : covers)
        EXPECT_FALSE(cover->GetGameObject()->ActiveSelf());
}

TEST_F(UIPageUGCProfileTest, AnUnknownPlayerSaysSoAndFailsTheWaitingPanels) {
    page().HideDialog_OtherUserInfo();
    // Puts up the panel of a player search by hand. The failed profile request has to end this one
    // too, though it was shown before the request was made.
    p.Panel()->Show(twofold::CommonLoadType::FIND_PLAYER, 1, "finding", 1.0f);
    p.server.Script("common_getPlayerInfo",
                    {ServerDouble::Reply(R"({"errCode":605,"error_msg":"no player"})")});
    page().ShowDialog_OtherUserInfo(4242);
    p.t.RunFrames(3);
    EXPECT_FALSE(page().imageOtherUserInfo->ActiveSelf());
    // The message goes to the wait tips, because the panel is gone by the time the player would
    // read it.
    EXPECT_TRUE(p.main->mainWaitTips->isShowing);
    EXPECT_EQ(p.main->mainWaitTips->textWaitTips->GetText(),
              Localised("This player cannot be found", "搜索不到此玩家"));
    EXPECT_FALSE(p.IsPanelShown()) << "FIND_PLAYER hides at once";
    EXPECT_EQ(LastBody("common_getPlayerInfo").dump(), R"({"uid":4242})");
}

TEST_F(UIPageUGCProfileTest, FollowAndUnfollowFollowTheServerAndAFailureEndsTheWait) {
    OpenOther(Player(OTHER, Json::array()));
    // One button sends either request, depending on the state, so the order of the cases matters:
    // the refused unfollow leaves the player followed, which lets the third case unfollow, and
    // that in turn lets the fourth follow.
    const struct {
        const char* what;
        const char* reqType;
        ServerDouble::Outcome answer;
        const char* sprite;
        const char* fans;
        int followed;
        std::string panel;
        bool isPanelShown;
    } cases[] = {
        {"follow", "common_followPlayer",
         ServerDouble::Reply(Reply({{"followed_count", 3}, {"followed_user_fans", 8}})),
         "btn_cancel", "8", 3, GameString::GetString(533), false},
        {"unfollow refused", "common_unfollowPlayer", ServerDouble::Reply(R"({"errCode":621})"),
         "btn_cancel", "8", 3,
         Localised("Failed to unfollow, please try again later", "取消关注失败,请稍后重试"), true},
        {"unfollow", "common_unfollowPlayer",
         ServerDouble::Reply(Reply({{"followed_count", 2}, {"followed_user_fans", 7}})), "btn_add",
         "7", 2, GameString::GetString(532), false},
        {"follow unreadable", "common_followPlayer", ServerDouble::Reply(Reply({{"x", 1}})),
         "btn_add", "7", 2,
         Localised("Failed to follow, please try again later", "关注失败,请稍后重试"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        p.server.Script(c.reqType, {c.answer});
        // Marks where this case's requests begin in the double's record.
        const size_t before = p.server.Posted().size();
        Click("ButtonFollowOtherUser");
        EXPECT_TRUE(p.IsPanelShown());
        EXPECT_EQ(PanelText(), GameString::GetString(531));
        p.t.RunFrames(3);
        // On a failure the sprite, the fans and the followed count keep the values of the case
        // before. A body without the two counts is treated the same way: the last case stays on
        // btn_add, 7 and 2.
        EXPECT_EQ(SpriteOf(page().buttonFollowOtherUser.Get()), c.sprite);
        EXPECT_EQ(page().textOtherUserInfoFansCount->GetText(), c.fans);
        EXPECT_EQ(UserInfo::followed, c.followed);
        EXPECT_EQ(PanelText(), c.panel);
        EXPECT_EQ(p.IsPanelShown(), c.isPanelShown);
        if (c.isPanelShown) {
            EXPECT_TRUE(PanelCloseShown());
            // A failed panel stays up, so it is taken down here. Otherwise the next case would
            // find it shown without having put it up.
            p.Panel()->Hide();
        }
        std::string journal;
        for (size_t i = before; i < p.server.Posted().size(); ++i)
            journal += (journal.empty() ? "" : " ") + p.server.Posted()[i].reqType;
        // A change that was accepted is followed by three more requests, in this order, that ask
        // for the lists again. After a failure the request itself stands alone.
        EXPECT_EQ(journal, c.isPanelShown ? std::string(c.reqType)
                                          : std::string(c.reqType) +
                                                " stage_followed common_followedAndFriendsList "
                                                "common_friendUpdates");
        EXPECT_EQ(LastBody(c.reqType).dump(), R"({"uid":2002})");
    }

    // The own profile: refused before any request.
    OpenOther(Player(SELF, Json::array()));
    const size_t before = p.server.Posted().size();
    // Called directly, because the follow button is hidden on the own profile.
    page().OnClickFollowOtherUser();
    EXPECT_EQ(p.server.Posted().size(), before);
    EXPECT_EQ(PanelText(), GameString::GetString(530));
    EXPECT_TRUE(PanelCloseShown());
}

TEST(UIPageUGCProfileOffline, EveryProfileRequestFailsItsPanelAtOnceWithItsCloseButton) {
    // Set before the page is built, unlike in the fixture, whose page exists before its
    // constructor sets anything.
    twofold::test::UseNumberedEnglish(940);
    UserInfo::uid = SELF;
    UserInfo::head = "4";
    CommunityPage p(false);
    UIPageUGC& page = *p.page;
    const std::string playerInfoFailed =
        Localised("Failed to obtain player information", "获取玩家信息失败");
    const struct {
        const char* what;
        // A plain function pointer, which the lambdas convert to because they capture nothing.
        // That is why the page is passed in as an argument.
        void (*act)(UIPageUGC&);
        std::string text;
    } cases[] = {
        {"own profile",
         [](UIPageUGC& pg) {
             pg.imageTopHead->GetGameObject()->GetComponent<twofold::UserHead>()->OnTap();
         },
         playerInfoFailed},
        {"another player",
         [](UIPageUGC&) {
             // A head made on the spot, without a place in the scene: the tap needs just the uid
             // it was given.
             twofold::UserHead head;
             head.SetID(OTHER);
             head.OnTap();
         },
         playerInfoFailed},
        {"follow", [](UIPageUGC& pg) { pg.OnClickFollowOtherUser(); },
         Localised("Failed to follow, please try again later", "关注失败,请稍后重试")},
        {"profile change",
         [](UIPageUGC&) {
             twofold::NetworkController::GetInstance()->Common_ModifyUser("Me", 1, "", "4",
                                                                          nullptr);
         },
         Localised("Failed to set player information", "设置玩家信息失败")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.act(page);
        p.t.RunFrames(2);
        EXPECT_TRUE(p.IsPanelShown());
        EXPECT_EQ(p.Panel()->textContent->GetText(), c.text);
        EXPECT_TRUE(Shown(p.Panel()->btnCloseCommonLoading.Get()));
        // Neither dialog may open on a request that failed, not even empty.
        EXPECT_FALSE(page.imageMyInfo->ActiveSelf());
        EXPECT_FALSE(page.imageOtherUserInfo->ActiveSelf());
        // Each case has to put up the panel itself, so the one from this case is taken down before
        // the next.
        p.Panel()->Hide();
    }
}

}  // namespace
