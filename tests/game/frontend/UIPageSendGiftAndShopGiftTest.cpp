// The gift panel on the start scene (a level's detail) and on the game scene (the result board):
// prices and costs from the mall list and the gifts held, the count slider, what a send posts,
// the free gift of a watched video, and the server's acceptance or refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/MapInfo.h"
#include "game/core/GameUtils.h"
#include "game/flow/CommonLoading.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/level_ui/AchievementType.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/ADHelper.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRoot.h"
#include "tests/game/community/CommunityPage.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Json;
using twofold::GameUtils;
using twofold::MapInfo;
using twofold::NetworkController;
using twofold::UIPageSendGiftAndShop;
using twofold::test::ServerDouble;

// The level and author given to the detail dialog. Every gift sent from the start scene must carry
// this pair, which differs from the one used in the game scene.
constexpr int32_t SID = 7;
constexpr int32_t AUTHOR = 21;

// The peer's prices by gift id, listed (as its mall list is) by priority, highest first.
void SetGiftPrices() {
    // Read by id, gift 0 costs 1, gift 2 costs 5 and gift 6 costs 100. Buttons count from 1, so
    // ButtonSendGift3 is gift_2 at 5 coins and ButtonSendGift7 is gift_6 at 100. The costs
    // expected below rest on this table.
    GameUtils::SetMallList({0, 1, 2, 3, 4, 5, 6}, {1, 2, 5, 10, 20, 50, 100}, {0, 1, 2, 3, 4, 5, 6},
                           {}, {}, {}, {}, {}, {}, {});
}

// Builds a profile reply. `assets` maps names such as gift_2 to the number held, and an empty
// object means that no gifts are held.
std::string MyInfo(int gold, const Json& assets) {
    return Json{{"body", {{"gold", gold}, {"s_gold", 0}, {"assets", assets}}}}.dump();
}

std::string Text(const engine::Ref<engine::Text>& text) {
    return text ? text->GetText() : "<none>";
}

// What a page of either scene shares: pressing its buttons and reading its sends.
struct GiftPage {
    // Hands the button straight to the page's click handler instead of going through a pointer
    // event. If the button is missing, only this helper returns early.
    void Press(const std::string& name) const {
        engine::Button* button = page->GetButton(name);
        ASSERT_NE(button, nullptr) << name;
        page->OnClick(button);
    }
    // Returns the newest request of that type, or null if there was none. Callers dereference the
    // result directly, so they must know that a send took place.
    const ServerDouble::Sent* Last(const std::string& reqType) const {
        const ServerDouble::Sent* last = nullptr;
        for (const auto& sent : server->Posted())
            if (sent.reqType == reqType) last = &sent;
        return last;
    }
    // Both pointers are filled in by the fixture's constructor and are not owned here.
    UIPageSendGiftAndShop* page = nullptr;
    const ServerDouble* server = nullptr;
};

class GiftsInTheStartScene : public ::testing::Test {
  protected:
    // The achievements are process-wide, so they are cleared for the tests that check whether a
    // gift earns one. The level's detail is opened last, because the gift panel takes its target
    // level from it.
    GiftsInTheStartScene() {
        twofold::test::UseNumberedEnglish(700);
        twofold::GameData::isAchievemented.fill(false);
        gifts.page = p.root->GetPage<UIPageSendGiftAndShop>();
        gifts.server = &p.server;
        MapInfo info;
        info.sid = SID;
        info.author_id = AUTHOR;
        p.page->ShowDialog_MapInfo(info, 0);
        p.t.RunFrames(2);
    }
    // The skip flag is static and would leak into later tests. Resetting it here works even when
    // an assertion ends a test early.
    ~GiftsInTheStartScene() override { twofold::GameSetting::IS_SKIP_AD = false; }
    // The gift panel opened from the detail, with the player's info answered by `myInfo` (none:
    // no reply yet).
    void Open(const std::string& myInfo) {
        // The reply must be queued before the panel opens, since opening is what asks for the
        // profile.
        if (!myInfo.empty()) p.server.Script("common_getMyInfo", {ServerDouble::Reply(myInfo)});
        page().ShowDialog_SendGift();
        p.t.RunFrames(3);
    }
    UIPageSendGiftAndShop& page() { return *gifts.page; }
    // Moves the slider itself, so the count and cost labels are updated by the slider's change and
    // not by the test.
    void SetCount(int count) { page().sliderSendGiftCount->SetValue(static_cast<float>(count)); }

    twofold::test::CommunityPage p;
    GiftPage gifts;
};

TEST_F(GiftsInTheStartScene, TheDetailsGiftButtonOpensThePanelWithThePricesInLabelOrder) {
    SetGiftPrices();
    // Counted beforehand, so the check sees only the one request that opening the panel adds.
    const int infos = p.server.SendsOf("common_getMyInfo");
    p.page->OnClick(p.page->GetButton("ButtonMapInfoGift"));
    p.t.RunFrames(120);
    ASSERT_TRUE(page().IsShowing());
    EXPECT_TRUE(page().IsShowingSendGift());
    EXPECT_FALSE(page().IsShowingSendGiftDialog());
    EXPECT_EQ(p.server.SendsOf("common_getMyInfo"), infos + 1);
    std::vector<std::string> labels;
    // There are six labels for seven gifts: gift 0 is the free one and has no label, although the
    // mall list prices it at 1.
    for (const auto& label : page().textGiftPrice)
        labels.push_back(Text(label));
    EXPECT_EQ(labels, (std::vector<std::string>{"2", "5", "10", "20", "50", "100"}))
        << "label 0 shows gift 1's price, whatever the mall list's order";
}

TEST_F(GiftsInTheStartScene, HeldGiftsArePaidFirstAndTheRestWithCoins) {
    SetGiftPrices();
    Open(MyInfo(100, {{"gift_2", 3}}));
    gifts.Press("ButtonSendGift3");
    ASSERT_TRUE(page().IsShowingSendGiftDialog());
    EXPECT_EQ(Text(page().textGiftName), "line 283");
    EXPECT_EQ(Text(page().textMyGiftCount), "3");
    EXPECT_EQ(Text(page().textGiftMyCoinCount), "100");
    // The cost is the part of the count beyond the gifts held, times the price, and never below 0.
    // With 3 held at 5 coins each, 5 gifts cost (5 - 3) * 5 = 10 and 10 gifts cost 35. The counts
    // go up and down so that a cost kept from the previous step would show.
    const struct {
        int count;
        const char* cost;
    } cases[] = {{1, "0"}, {5, "10"}, {3, "0"}, {10, "35"}, {4, "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        SetCount(c.count);
        EXPECT_EQ(Text(page().textSendGiftCount), std::to_string(c.count));
        EXPECT_EQ(Text(page().textSendGiftCostCoin), c.cost);
    }
    // Opened again, the dialog starts at one gift.
    gifts.Press("ButtonCloseSendGiftDialog");
    gifts.Press("ButtonSendGift3");
    // The slider was last left at 4, so reading 1 proves that opening the dialog resets it. The
    // cost is 0 again because one gift is covered by the three held.
    EXPECT_EQ(page().GetSendGiftCount(), 1);
    EXPECT_EQ(Text(page().textSendGiftCount), "1");
    EXPECT_EQ(Text(page().textSendGiftCostCoin), "0");
}

TEST_F(GiftsInTheStartScene, ASendPostsTheChosenCountForTheDetailsLevelUnlessCoinsFallShort) {
    // The limit is inclusive: 2 * 5 = 10 passes with 10 coins and 1 * 100 passes with 100, while 2
    // * 100 = 200 is stopped. The held gifts of the first case leave nothing to pay, so an empty
    // purse is enough.
    const struct {
        const char* name;
        int gold;
        Json assets;
        const char* button;
        int count;
        bool isSent;
    } cases[] = {
        {"held gifts cost nothing, with 0 coins", 0, {{"gift_2", 3}}, "ButtonSendGift3", 3, true},
        {"coins cover the cost", 10, Json::object(), "ButtonSendGift3", 2, true},
        {"the cost equals the coins", 100, Json::object(), "ButtonSendGift7", 1, true},
        {"too few coins", 100, Json::object(), "ButtonSendGift7", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetGiftPrices();
        // The server double keeps its record across the cases, so each one compares with the count
        // at its own start.
        const int before = p.server.SendsOf("stage_actionReward");
        Open(MyInfo(c.gold, c.assets));
        gifts.Press(c.button);
        SetCount(c.count);
        gifts.Press("ButtonSend");
        p.t.RunFrames(2);
        EXPECT_EQ(p.server.SendsOf("stage_actionReward"), before + (c.isSent ? 1 : 0));
        EXPECT_EQ(page().IsShowingSendGiftDialog(), !c.isSent) << "a short purse keeps the dialog";
        EXPECT_EQ(page().IsShowingSendGift(), !c.isSent);
        // A stopped send posts nothing, so the newest body would belong to the case before.
        if (!c.isSent) continue;
        const Json& body = gifts.Last("stage_actionReward")->body;
        EXPECT_EQ(body["sid"], SID);
        EXPECT_EQ(body["author_id"], AUTHOR);
        // Takes the digit after the common prefix and shifts it to the gift id: for
        // ButtonSendGift3, '3' - '1' = 2, so gift_2.
        const int g = c.button[std::string("ButtonSendGift").size()] - '1';
        // The body names all seven gifts, with 0 for those not chosen.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(body["gift"]["gift_" + std::to_string(i)], i == g ? c.count : 0) << i;
    }
}

TEST_F(GiftsInTheStartScene, BeforeTheMallListOrTheProfileAGiftHasNoPriceAndSendsNothing) {
    // Neither the mall list nor the profile has arrived: held gifts count 0, no cost shows.
    Open("");
    gifts.Press("ButtonSendGift4");
    ASSERT_TRUE(page().IsShowingSendGiftDialog());
    EXPECT_EQ(Text(page().textMyGiftCount), "0");
    // An unknown price leaves the cost empty. A "0" would look like a gift that is already paid
    // for.
    EXPECT_EQ(Text(page().textSendGiftCostCoin), "");
    for (const auto& label : page().textGiftPrice)
        EXPECT_EQ(Text(label), "");
    // With no cost known, the send is ignored and the dialog stays open for another try.
    gifts.Press("ButtonSend");
    p.t.RunFrames(2);
    EXPECT_EQ(p.server.SendsOf("stage_actionReward"), 0);
    EXPECT_TRUE(page().IsShowingSendGiftDialog());
    // The profile without the mall list: held gifts show, still no price.
    p.server.Script("common_getMyInfo", {ServerDouble::Reply(MyInfo(500, {{"gift_3", 2}}))});
    // Fetches the profile directly while the dialog is still open; the next press then has to pick
    // up the new count.
    NetworkController::GetInstance()->Common_GetMyInfo(nullptr);
    p.t.RunFrames(3);
    gifts.Press("ButtonSendGift4");
    EXPECT_EQ(Text(page().textMyGiftCount), "2");
    // No value is different from 0: holding 2 of the gift does not make the cost known while the
    // price is missing.
    EXPECT_EQ(page().GetSendGiftCost(), std::nullopt);
}

TEST_F(GiftsInTheStartScene, GiftButtonsOutsideOneToSevenDoNothing) {
    SetGiftPrices();
    Open(MyInfo(100, Json::object()));
    // A valid index that none of the names below contains, so any write to it would be noticed.
    page().indexOfCurGift = 4;
    // 0 and 8 lie just outside the range, and 12 must not be read as 1 by its first digit. The
    // others have a letter, nothing, or a minus sign where the number belongs.
    for (const char* name : {"ButtonSendGift0", "ButtonSendGift8", "ButtonSendGift12",
                             "ButtonSendGiftX", "ButtonSendGift", "ButtonSendGift-1"}) {
        SCOPED_TRACE(name);
        // The page has no such buttons, so they are made under it and passed to the handler
        // directly.
        engine::GameObject* object = engine::GameObject::CreateUI(name, page().GetGameObject());
        auto* button = object->AddComponent<engine::Button>();
        page().OnClick(button);
        EXPECT_FALSE(page().IsShowingSendGiftDialog());
        EXPECT_EQ(page().indexOfCurGift, 4);
        EXPECT_TRUE(page().IsShowingSendGift());
    }
    p.t.RunFrames(2);
    // A name misread as button 1 would take the free gift's path, which opens no dialog, so the
    // free sends are checked as well.
    EXPECT_EQ(p.server.SendsOf("stage_actionRewardFree"), 0);
}

TEST_F(GiftsInTheStartScene, TheFreeGiftNeverOpensTheDialogAndIsSentWhenTheVideoPays) {
    // Both ways to earn the gift must end in the same single send: with the skip no video reward
    // is simulated, without it the reward is reported by hand.
    for (const bool isSkipAd : {false, true}) {
        SCOPED_TRACE(isSkipAd);
        twofold::GameSetting::IS_SKIP_AD = isSkipAd;
        const int before = p.server.SendsOf("stage_actionRewardFree");
        Open(MyInfo(0, Json::object()));
        gifts.Press("ButtonSendGift1");
        EXPECT_FALSE(page().IsShowingSendGiftDialog());
        // Without the skip the video plays; its reward answer comes later.
        if (!isSkipAd) twofold::ADHelper::HandleRewardBasedVideoRewarded();
        twofold::ADHelper::Tick();
        p.t.RunFrames(2);
        ASSERT_EQ(p.server.SendsOf("stage_actionRewardFree"), before + 1);
        const Json& body = gifts.Last("stage_actionRewardFree")->body;
        EXPECT_EQ(body["sid"], SID);
        EXPECT_EQ(body["author_id"], AUTHOR);
        EXPECT_FALSE(page().IsShowingSendGift());
        // Leaves the page closed, so the next round opens it anew and the reward after the loop
        // finds no gift panel.
        page().Close();
    }
    // A reward with the gift panel closed is no gift.
    twofold::ADHelper::HandleRewardBasedVideoRewarded();
    twofold::ADHelper::Tick();
    p.t.RunFrames(2);
    // One send from each of the two rounds; the reward that came after closing adds none.
    EXPECT_EQ(p.server.SendsOf("stage_actionRewardFree"), 2);
}

TEST_F(GiftsInTheStartScene, AnAcceptedGiftClosesThePageAndAsksForTheDetailAgain) {
    SetGiftPrices();
    // The last event name is static. Resetting it makes sure that the name checked at the end was
    // set by this gift.
    twofold::GAHelper::ResetToDefaults();
    Open(MyInfo(100, Json::object()));
    p.server.Script("stage_actionReward", {ServerDouble::Reply(R"({"body":{}})")});
    // Opening the detail may already have asked for it, so only the increase counts.
    const int details = p.server.SendsOf("stage_detail");
    gifts.Press("ButtonSendGift2");
    gifts.Press("ButtonSend");
    p.t.RunFrames(3);
    EXPECT_FALSE(page().IsShowing());
    EXPECT_EQ(p.server.SendsOf("stage_detail"), details + 1);
    EXPECT_EQ(gifts.Last("stage_detail")->body["sid"], SID);
    EXPECT_TRUE(twofold::GameData::isAchievemented[static_cast<size_t>(
        twofold::AchievementType::UGC_SendGift)]);
    // The event name ends in the level's sid, here 7.
    EXPECT_EQ(twofold::GAHelper::GetPreEventName(), "GiftLevel7");
}

TEST_F(GiftsInTheStartScene, ARefusedGiftSaysWhyAndClosesThePage) {
    // Codes 609 and 632 have messages of their own, and any other failure, such as 500, gets the
    // general one. The text shown is the game's wording, not the error_msg of the reply.
    const struct {
        const char* name;
        const char* reqType;
        const char* reply;
        const char* button;
        const char* shown;
    } cases[] = {
        {"too few coins", "stage_actionReward", R"({"errCode":609,"error_msg":"not enough coins"})",
         "ButtonSendGift2", "Not enough coins"},
        {"free gift given", "stage_actionRewardFree",
         R"({"errCode":632,"error_msg":"free gift already sent"})", "ButtonSendGift1",
         "The free gift was already sent to this level"},
        {"a failure", "stage_actionReward", R"({"errCode":500})", "ButtonSendGift2",
         "Failed to send the gift, please try again later"},
    };
    // Lets the free gift case go through without a video.
    twofold::GameSetting::IS_SKIP_AD = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetGiftPrices();
        Open(MyInfo(100, Json::object()));
        p.server.Script(c.reqType, {ServerDouble::Reply(c.reply, 200)});
        gifts.Press(c.button);
        // ButtonSendGift1 opens no dialog and sends by itself; the paid gifts still need
        // ButtonSend.
        if (page().IsShowingSendGiftDialog()) gifts.Press("ButtonSend");
        twofold::ADHelper::Tick();
        p.t.RunFrames(3);
        EXPECT_FALSE(page().IsShowing());
        EXPECT_FALSE(page().IsShowingSendGift());
        ASSERT_TRUE(p.IsPanelShown());
        EXPECT_EQ(Text(p.Panel()->textContent), c.shown);
        // A refused gift earns no achievement, and none is left from an earlier case, since all of
        // them are refused.
        EXPECT_FALSE(twofold::GameData::isAchievemented[static_cast<size_t>(
            twofold::AchievementType::UGC_SendGift)]);
        // Hidden again, so that the next case cannot pass on this message.
        p.Panel()->Hide();
    }
}

// The game scene: the result board's gift button, the level being played.
class GiftsInTheGameScene : public ::testing::Test {
  protected:
    // The level page is already open when this body runs, because the member initializers come
    // first. The gift's target is the network controller's current map here, not a detail dialog,
    // so it is set before any panel opens. Its sid 9 and author 33 differ from the start scene's
    // pair.
    GiftsInTheGameScene() {
        twofold::test::UseNumberedEnglish(700);
        twofold::GameSetting::IS_UGC_VERSION = true;
        network->token = "tok-1";
        MapInfo info;
        info.sid = 9;
        info.author_id = 33;
        network->SetCurMapInfo(info);
        network->SetIsPlayNetworkMap(true);
        board = twofold::UIRoot::GetInstance()->GetUIPageUGCInGame();
        gifts.page = twofold::UIRoot::GetInstance()->GetPage<UIPageSendGiftAndShop>();
        gifts.server = &server;
    }
    // The controller is a singleton, so its play mode would otherwise carry over into the next
    // test.
    ~GiftsInTheGameScene() override {
        network->SetIsPlayNetworkMap(false);
        twofold::GameSetting::IS_SKIP_AD = false;
    }
    void OpenFromTheBoard() {
        board->ShowDialogSuccess(15230.0f);
        // This button belongs to the result board and not to the gift page, so its click event is
        // invoked instead of using Press.
        board->GetButton("ButtonSendGift")->OnClick().Invoke();
        t.RunFrames(3);
    }

    twofold::test::TestEngine t;
    ServerDouble server;
    // Must stay below `t`, which it uses, and above `board` and `gifts`, which the constructor
    // fills from the opened scene.
    twofold::UIPageScene* level = twofold::test::OpenLevelPage(t);
    NetworkController* network = NetworkController::GetInstance();
    twofold::UIPageUGCInGame* board = nullptr;
    GiftPage gifts;
};

TEST_F(GiftsInTheGameScene, AGiftFromTheBoardGoesToThePlayedLevelAndTheBoardSaysSo) {
    ASSERT_NE(gifts.page, nullptr);
    SetGiftPrices();
    server.Script("common_getMyInfo", {ServerDouble::Reply(MyInfo(20, Json::object()))});
    server.Script("stage_actionReward", {ServerDouble::Reply(R"({"body":{}})")});
    OpenFromTheBoard();
    ASSERT_TRUE(gifts.page->IsShowingSendGift());
    gifts.Press("ButtonSendGift3");
    // 4 gifts at 5 coins cost 20, exactly the coins held, so the send is still allowed.
    gifts.page->sliderSendGiftCount->SetValue(4.0f);
    EXPECT_EQ(Text(gifts.page->textSendGiftCostCoin), "20");
    gifts.Press("ButtonSend");
    t.RunFrames(3);
    const Json& body = gifts.Last("stage_actionReward")->body;
    EXPECT_EQ(body["sid"], 9);
    EXPECT_EQ(body["author_id"], 33);
    EXPECT_EQ(body["gift"]["gift_2"], 4);
    EXPECT_FALSE(gifts.page->IsShowing());
    // In the game scene the outcome appears in the board's own dialog, while the start scene's
    // refusals use the common panel.
    EXPECT_TRUE(board->imageDialog->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(Text(board->textDialog), "line 341");
    EXPECT_TRUE(board->IsShowingSuccess()) << "the board stays under the message";
}

TEST_F(GiftsInTheGameScene, AWatchedVideosFreeGiftGoesToThePlayedLevel) {
    for (const bool isSkipAd : {false, true}) {
        SCOPED_TRACE(isSkipAd);
        twofold::GameSetting::IS_SKIP_AD = isSkipAd;
        const int before = server.SendsOf("stage_actionRewardFree");
        OpenFromTheBoard();
        gifts.Press("ButtonSendGift1");
        if (!isSkipAd) twofold::ADHelper::HandleRewardBasedVideoRewarded();
        twofold::ADHelper::Tick();
        t.RunFrames(2);
        ASSERT_EQ(server.SendsOf("stage_actionRewardFree"), before + 1);
        // The free gift, too, takes its target from the level being played.
        EXPECT_EQ(gifts.Last("stage_actionRewardFree")->body["sid"], 9);
        EXPECT_FALSE(gifts.page->IsShowingSendGift());
        EXPECT_FALSE(gifts.page->IsShowingSendGiftDialog());
        // The next round opens the page from the board again, so it must not still be showing.
        gifts.page->Close();
    }
}

}  // namespace
