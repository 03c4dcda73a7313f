// The coin-props page of a community level: its packages from the shop list, the buy buttons and
// the purchase's reply and failure.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/ItemPackage.h"
#include "game/content/MapData.h"
#include "game/content/RunMode.h"
#include "game/content/UserInfo.h"
#include "game/flow/CommonLoading.h"
#include "game/frontend/UIPageQuickBuyProps.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/level_ui/UIPageScene.h"
#include "game/ui/UIRoot.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::ItemPackage;
using twofold::PropsType;
using twofold::UIPageQuickBuyProps;
using twofold::UIPageSendGiftAndShop;
using twofold::UserInfo;
using twofold::test::ServerDouble;

// A price label shows this text when the list has no package for its button. It is compared as a
// literal, not as one of the numbered lines the fixture loads.
constexpr const char* NOT_FOR_SALE = "停售";
// The suffixes 1, 10 and 50 pair with the packages _1, _2 and _3, not with _10 or _50: with only
// tip_2 listed at 30, the second label reads "30" and ButtonBuyProps_10 asks for tip_2.
const char* const BUY_BUTTONS[] = {"ButtonBuyProps_1", "ButtonBuyProps_10", "ButtonBuyProps_50"};

// A community level in the game scene as the game builds it, with numbered English texts and a
// scripted server; the player holds `coins`.
struct PropsLevel {
    // The order matters: the texts are written before GameData loads, and the pages are looked up
    // only once the scene is open. Both lookups tolerate a missing root, so `page` and `scene` can
    // be null. No shop list is set here; a test that needs one calls SetPackages.
    explicit PropsLevel(int coins = 100) {
        twofold::test::WriteNumberedEnglish(t);
        twofold::GameSetting::IS_ANDROID_GP_VERSION = false;  // the domestic texts
        twofold::GameData::Load();
        twofold::GameData::languageIndex = 0;
        twofold::test::OpenGameScene(t, twofold::test::FloorLevel(30, 1), 3);
        twofold::RunMode::isPlayNetworkMap = true;
        root = twofold::UIRoot::GetInstance();
        scene = root ? root->GetPage<twofold::UIPageScene>() : nullptr;
        page = root ? root->GetPage<UIPageQuickBuyProps>() : nullptr;
        UIPageSendGiftAndShop::myCoinCount = coins;
    }
    // Replaces any earlier list and keeps the given order, which the case with a repeated name
    // depends on. An empty argument still leaves a list that exists but holds nothing, which the
    // page treats differently from no list at all.
    static void SetPackages(std::vector<std::pair<std::string, int>> packages) {
        ItemPackage::itemPackages.emplace();
        for (auto& [name, price] : packages)
            ItemPackage::itemPackages->emplace_back(name, price, ItemPackage::Content{});
    }
    // Clicks through the button's own pointer event, so the page's wiring is tested as well. A
    // missing button fails the test but returns from this helper only; the caller runs on.
    void Press(const char* button) {
        engine::Button* found = page->GetButton(button);
        ASSERT_NE(found, nullptr) << button;
        found->OnPointerClick({});
    }
    std::vector<std::string> Prices() const {
        return {page->textPropsPrice_1->GetText(), page->textPropsPrice_10->GetText(),
                page->textPropsPrice_50->GetText()};
    }
    // The packages asked for, oldest first.
    std::vector<std::string> Bought() const {
        std::vector<std::string> ids;
        // Other requests are skipped. A purchase without an id is kept as an empty string, so it
        // still shows up in a comparison instead of vanishing.
        for (const auto& sent : server.Posted())
            if (sent.reqType == "common_buyItem") ids.push_back(sent.body.value("id", ""));
        return ids;
    }
    // A hidden panel reads as empty whatever text it last held, so a leftover message does not
    // count as shown.
    std::string PanelText() const {
        const twofold::CommonLoading* panel = scene->commonLoading.Get();
        return panel->GetGameObject()->ActiveSelf() ? panel->textContent->GetText() : "";
    }

    // Members are constructed in declaration order, so this one clears the process-wide state
    // before the engine and the server double exist. Moved below them, it would run after they
    // were set up.
    struct FreshProcess {
        FreshProcess() { twofold::test::ResetGameProcessState(); }
    } fresh;
    twofold::test::TestEngine t;
    ServerDouble server;
    twofold::UIRoot* root = nullptr;
    twofold::UIPageScene* scene = nullptr;
    UIPageQuickBuyProps* page = nullptr;
};

// A press sends a purchase only if the package is listed and its price is at most the coins held.
// With 100 coins, a price of 100 is bought while 101 and 200 are displayed but not bought.
TEST(UIPageQuickBuyPropsTest, EachButtonSellsItsPackageOnlyWhenPricedAndAffordable) {
    struct Case {
        const char* name;
        PropsType type;
        std::vector<std::pair<std::string, int>> packages;
        int coins;
        std::vector<std::string> prices;  // as shown, first to third button
        std::vector<std::string> bought;  // after pressing all three buttons
    };
    const Case cases[] = {
        {"only tip_2",
         PropsType::SOULTIP,
         {{"checkpoint_2", 5}, {"tip_2", 30}},
         100,
         {NOT_FOR_SALE, "30", NOT_FOR_SALE},
         {"tip_2"}},
        {"a later package of one name wins",
         PropsType::CHECKPOINT,
         {{"checkpoint_1", 10}, {"checkpoint_3", 200}, {"checkpoint_1", 20}, {"tip_1", 1}},
         100,
         {"20", NOT_FOR_SALE, "200"},
         {"checkpoint_1"}},
        {"a price equal to the coins buys",
         PropsType::CHECKPOINT,
         {{"checkpoint_1", 100}, {"checkpoint_2", 101}},
         100,
         {"100", "101", NOT_FOR_SALE},
         {"checkpoint_1"}},
        {"the note is not sold here",
         PropsType::NOTE,
         {{"checkpoint_1", 1}, {"tip_1", 1}},
         100,
         {NOT_FOR_SALE, NOT_FOR_SALE, NOT_FOR_SALE},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PropsLevel level(c.coins);
        ASSERT_NE(level.page, nullptr);
        // The list has to be in place before InitAndShow, which refuses to open the page without
        // one.
        PropsLevel::SetPackages(c.packages);
        level.page->InitAndShow(c.type);
        EXPECT_TRUE(level.page->IsShowing());
        EXPECT_EQ(level.page->textMyCoinCount->GetText(), std::to_string(c.coins));
        EXPECT_EQ(level.Prices(), c.prices);
        // No frame runs between the presses and the check, so the request must already be recorded
        // when the click returns.
        for (const char* button : BUY_BUTTONS)
            level.Press(button);
        EXPECT_EQ(level.Bought(), c.bought);
        EXPECT_TRUE(level.page->IsShowing()) << "the page stays open";
    }
}

TEST(UIPageQuickBuyPropsTest, ThePropsPictureAndDescriptionFollowThePropAndTheEdition) {
    PropsLevel level;
    // An empty list is enough to open the page; this test reads no prices.
    PropsLevel::SetPackages({});
    twofold::GameSetting::IS_ANDROID_GP_VERSION = false;
    level.page->InitAndShow(PropsType::SOULTIP);
    EXPECT_EQ(level.page->imagePropsIcon->GetSprite()->name, "tip_item_icon");
    EXPECT_EQ(level.page->textPropsDescribe->GetText(),
              "魂提示道具: 在游戏中使用后,星星显示通关放魂位置");
    // The page is still open here, so the second InitAndShow has to replace the picture and the
    // text of the first. The edition flag alone switches the description to English, since the
    // language index stays 0.
    twofold::GameSetting::IS_ANDROID_GP_VERSION = true;
    level.page->InitAndShow(PropsType::CHECKPOINT);
    EXPECT_EQ(level.page->imagePropsIcon->GetSprite()->name, "save_item_icon");
    EXPECT_EQ(level.page->textPropsDescribe->GetText(),
              "Quick Save: Create an save point at current position.");
}

TEST(UIPageQuickBuyPropsTest, WithoutAShopListTheLevelPageSaysSoAndThePageStaysClosed) {
    PropsLevel level;
    // Guards the precondition: a list left over from another test would open the page and hide the
    // case under test.
    ASSERT_FALSE(ItemPackage::itemPackages);
    level.page->InitAndShow(PropsType::CHECKPOINT);
    EXPECT_FALSE(level.page->IsShowing());
    EXPECT_EQ(level.PanelText(), "line 524");
    const twofold::CommonLoading* panel = level.scene->commonLoading.Get();
    ASSERT_TRUE(panel->btnRightGreen->GetGameObject()->ActiveSelf());
    // The panel's own button is clicked, so the message must go away without any help from the
    // props page, which never opened.
    panel->btnRightGreen->OnPointerClick({});
    EXPECT_EQ(level.PanelText(), "") << "OK hides the message";
    EXPECT_TRUE(level.Bought().empty());
}

TEST(UIPageQuickBuyPropsTest, ABoughtPackageShowsTheServersCoinsAndProps) {
    PropsLevel level(100);
    PropsLevel::SetPackages({{"checkpoint_1", 30}});
    UserInfo::checkpointCount = 0;
    // The starting count shows that the reply carries totals, not amounts to add: 2 held and 4 in
    // the reply must give 4, not 6.
    UserInfo::noteCount = 2;
    level.scene->ShowBtnCheckPointSave();
    level.server.Script(
        "common_buyItem",
        {ServerDouble::Reply(
            R"({"body":{"gold":70,"item":{"checkpoint":1,"note":4,"video_tip":9}}})")});
    level.page->InitAndShow(PropsType::CHECKPOINT);
    level.Press("ButtonBuyProps_1");
    // The reply is handled only while frames run, so right after the press the panel must still be
    // in its purchase loading state.
    EXPECT_EQ(level.scene->commonLoading->GetCurLoadType(), twofold::CommonLoadType::BUY_ITEM);
    level.t.RunFrames(3);
    EXPECT_EQ(level.Bought(), std::vector<std::string>{"checkpoint_1"});
    EXPECT_EQ(level.page->textMyCoinCount->GetText(), "70");
    EXPECT_EQ(UIPageSendGiftAndShop::myCoinCount, 70);
    EXPECT_EQ(UserInfo::checkpointCount, 1);
    EXPECT_EQ(UserInfo::noteCount, 4);
    EXPECT_EQ(UserInfo::videoTipCount, 0) << "a prop this reply does not set";
    // The level page behind the shop must be refreshed too, not just the stored count.
    EXPECT_EQ(level.scene->textCheckPointCount->GetText(), "1");
    EXPECT_EQ(level.PanelText(), "line 903");
    EXPECT_TRUE(level.scene->commonLoading->btnCloseCommonLoading->GetGameObject()->ActiveSelf())
        << "left open with its close button";
    EXPECT_TRUE(level.page->IsShowing());
}

TEST(UIPageQuickBuyPropsTest, AFailedOrBrokenPurchaseSaysSoAndChangesNothing) {
    // Each reply fails in its own way: an error code, a count of the wrong type, and a missing
    // coin total. The second one carries a readable gold of 70, which must not be stored when the
    // item beside it is broken, so a reply is applied as a whole or not at all.
    const struct {
        const char* name;
        ServerDouble::Outcome outcome;
    } cases[] = {
        {"refused", ServerDouble::Reply(R"({"body":{"errCode":609,"error_msg":"coins"}})")},
        {"a count that is no number",
         ServerDouble::Reply(R"({"body":{"gold":70,"item":{"checkpoint":"many"}}})")},
        {"no coins in the reply", ServerDouble::Reply(R"({"body":{"item":{"checkpoint":1}}})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PropsLevel level(100);
        PropsLevel::SetPackages({{"tip_1", 30}});
        UserInfo::tipCount = 0;
        level.server.Script("common_buyItem", {c.outcome});
        level.page->InitAndShow(PropsType::SOULTIP);
        level.Press("ButtonBuyProps_1");
        level.t.RunFrames(3);
        // The three failures share one message; the server's own error_msg is not displayed.
        EXPECT_EQ(level.PanelText(), "购买失败,请稍后再试");
        EXPECT_EQ(UIPageSendGiftAndShop::myCoinCount, 100);
        EXPECT_EQ(level.page->textMyCoinCount->GetText(), "100");
        EXPECT_EQ(UserInfo::tipCount, 0);
        EXPECT_TRUE(level.page->IsShowing()) << "the page stays usable";
    }
}

}  // namespace
