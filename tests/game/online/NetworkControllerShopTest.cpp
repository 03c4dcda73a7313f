// The coin shop's server side against the server double: the shop lists as stored, the skin and
// theme purchases' waiting panel, achievements and the profile request that follows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/ItemPackage.h"
#include "game/core/GameUtils.h"
#include "game/flow/CommonLoading.h"
#include "game/frontend/UIPageMain.h"
#include "game/level_ui/AchievementType.h"
#include "game/online/NetworkController.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::GameUtils;
using twofold::NetworkController;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;

// Errors travel in the same wrapper as results, so Wrapped({{"errCode", 611}}) gives
// {"body":{"errCode":611}}.
std::string Wrapped(const engine::Json& payload) {
    return engine::Json{{"body", payload}}.dump();
}

// The page opens in its member initializer, after the engine and the server double and before the
// constructor's body. The edition flags set in that body are therefore in force for the calls the
// tests make, not for the opening of the page.
class NetworkControllerShopTest : public ::testing::Test {
  protected:
    NetworkControllerShopTest() {
        // Warnings that don't mention the shop list request are ignored, so a count of one in the
        // tests isn't disturbed by other parts of the page.
        engine::Log::Subscribe([this](engine::LogKind kind, const std::string& line) {
            if (kind == engine::LogKind::Warning &&
                line.find("common_getMallList") != std::string::npos)
                warnings.push_back(line);
        });
        Network()->token = "tok-1";
        // The domestic texts; the test kit's default edition is a foreign one.
        twofold::GameSetting::IS_ANDROID_GP_VERSION = false;
        twofold::GameSetting::IS_IOS_OUT_VERSION = false;
    }
    NetworkController* Network() const { return NetworkController::GetInstance(); }
    // The shop lists reply `text` taken through the road.
    void MallReply(const std::string& text) {
        // The reply is queued before the request goes out, and the frames let it land, so a test
        // can read the stored lists as soon as this helper returns.
        server.Script("common_getMallList", {ServerDouble::Reply(text)});
        Network()->Common_GetMallList();
        t.RunFrames(3);
    }
    std::string PanelText() const { return page->commonLoading->textContent->GetText(); }
    bool PanelShown() const { return page->commonLoading->GetGameObject()->ActiveSelf(); }

    TestEngine t;
    ServerDouble server;
    twofold::UIPageMain* page = twofold::test::OpenBareStartScene();
    std::vector<std::string> warnings;
};

TEST_F(NetworkControllerShopTest, TheShopListsAreStoredByPriorityToTheShortestArray) {
    // Equal priorities keep the reply's order; the skins' priorities are one short, so two
    // skins are read, not three.
    MallReply(Wrapped({{"gift_id", {"gift_3", "gift_1"}},
                       {"gift_price", {10, 20}},
                       {"gift_priority", {1, 5}},
                       {"theme_id", {"theme_3", "theme_4", "theme_9"}},
                       {"theme_price", {30, 40, 90}},
                       {"theme_price_s", {3, 4, 9}},
                       {"theme_priority", {250, 300, 300}},
                       {"avatar_id", {"avatar_2", "avatar_5", "avatar_6"}},
                       {"avatar_price", {200, 500, 600}},
                       {"avatar_priority", {100, 310}}}));
    // The higher priority comes first: gift_1 has 5 and gift_3 has 1, so the ids become 1, 3 and
    // the prices move along with them from 10, 20 to 20, 10. The id is the number behind the
    // prefix.
    EXPECT_EQ(GameUtils::giftId, (std::vector<int>{1, 3}));
    EXPECT_EQ(GameUtils::giftCost, (std::vector<int>{20, 10}));
    EXPECT_EQ(GameUtils::topicId, (std::vector<int>{4, 9, 3}));
    EXPECT_EQ(GameUtils::topicCostCoin, (std::vector<int>{40, 90, 30}));
    EXPECT_EQ(GameUtils::topicCostCoin_s, (std::vector<int>{4, 9, 3}));
    EXPECT_EQ(GameUtils::topicPriority, (std::vector<int>{300, 300, 250}));
    // With two priorities for three skins, avatar_6 is dropped before sorting; then 310 puts
    // avatar_5 ahead of avatar_2 with 100.
    EXPECT_EQ(GameUtils::skinId, (std::vector<int>{5, 2}));
    EXPECT_EQ(GameUtils::skinCostCoin, (std::vector<int>{500, 200}));
    // Arrays of unequal length are cut to the shortest without a warning, unlike a bad element,
    // which refuses the reply.
    EXPECT_TRUE(warnings.empty());
}

TEST_F(NetworkControllerShopTest, AReplyWithABadIdOrPriceIsRefusedAndTheListsStay) {
    const engine::Json good = {{"theme_id", {"theme_7"}},
                               {"theme_price", {70}},
                               {"theme_price_s", {7}},
                               {"theme_priority", {1}}};
    // The bad ids are one without a number, one with nothing after the prefix, one with another
    // list's prefix and one that is no text. The others are a price as text and a priority with a
    // fraction.
    const struct {
        const char* key;
        engine::Json value;
    } cases[] = {
        {"theme_id", {"theme_x"}}, {"theme_id", {"theme_"}},   {"theme_id", {"avatar_8"}},
        {"theme_id", {8}},         {"theme_price", {"cheap"}}, {"theme_priority", {1.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
        // The valid reply goes first in each pass, so there is a known list that the bad one could
        // damage.
        MallReply(Wrapped(good));
        ASSERT_EQ(GameUtils::topicId, std::vector<int>{7});
        engine::Json bad = good;
        bad[c.key] = c.value;
        // Cleared after the valid reply, so that the single warning expected below belongs to the
        // bad one.
        warnings.clear();
        MallReply(Wrapped(bad));
        EXPECT_EQ(GameUtils::topicId, std::vector<int>{7});
        EXPECT_EQ(GameUtils::topicCostCoin, std::vector<int>{70});
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("common_getMallList: reply refused"), std::string::npos);
    }
}

TEST_F(NetworkControllerShopTest, ASecondReplyReplacesThePricesButNotThePackages) {
    // Packages keep the reply's member order, not the keys' sorted one.
    MallReply(R"({"body":{"theme_id":["theme_5"],"theme_price":[50],"theme_price_s":[5],)"
              R"("theme_priority":[1],"item":{"tip_1":{"price":9,"items":{"tip":1}},)"
              R"("checkpoint_1":{"price":10,"items":{"checkpoint":1}}}}})");
    MallReply(R"({"body":{"theme_id":["theme_5"],"theme_price":[55],"theme_price_s":[6],)"
              R"("theme_priority":[1],"item":{"tip_9":{"price":1,"items":{"tip":9}}}}})");
    // The new price 55 shows that the second reply was accepted, so the packages staying as they
    // were isn't the effect of a refusal.
    EXPECT_EQ(GameUtils::topicCostCoin, std::vector<int>{55});
    ASSERT_TRUE(GameUtils::itemPackages.has_value());
    // The packages are optional and are indexed below, so both checks have to stop the test. The
    // size stays 2 although the second reply offers tip_9.
    ASSERT_EQ(GameUtils::itemPackages->size(), 2u);
    EXPECT_EQ((*GameUtils::itemPackages)[0].PackageName(), "tip_1");
    EXPECT_EQ((*GameUtils::itemPackages)[1].PackageName(), "checkpoint_1");
    EXPECT_EQ((*GameUtils::itemPackages)[1].Price(), 10);
}

TEST_F(NetworkControllerShopTest, ARefusedSkinSaysWhyAndRunsNoCallback) {
    // The code 611 has its own text whether it comes as a number or as text; 612 falls through to
    // the general one.
    const struct {
        const char* what;
        engine::Json error;
        const char* text;
    } cases[] = {
        {"611 as a number", {{"errCode", 611}}, "您已拥有,无需再次购买"},
        {"611 as text", {{"errCode", "611"}}, "您已拥有,无需再次购买"},
        {"another code", {{"errCode", 612}}, "购买失败,请稍后再试"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int bought = 0;
        server.Script("common_buyAvatar", {ServerDouble::Reply(Wrapped(c.error))});
        Network()->Common_BuySkin("avatar_4", [&] { ++bought; });
        // The waiting text is already there before a frame runs, so the call itself opens the
        // panel.
        EXPECT_EQ(PanelText(), "购买皮肤中...");
        t.RunFrames(3);
        EXPECT_EQ(PanelText(), c.text);
        EXPECT_TRUE(PanelShown());
        EXPECT_EQ(bought, 0);
    }
    // The three refusals together must not have asked for the profile, since nothing was bought.
    EXPECT_EQ(server.SendsOf("common_getMyInfo"), 0);
}

TEST_F(NetworkControllerShopTest, ABoughtSkinAsksForTheProfileWhichBringsIt) {
    int bought = 0;
    server.Script("common_buyAvatar", {ServerDouble::Reply(Wrapped(engine::Json::object()))});
    Network()->Common_BuySkin("avatar_4", [&] { ++bought; });
    t.RunFrames(3);
    // The purchase is the first thing posted, and the profile request counted below comes on top
    // of it.
    ASSERT_EQ(server.Posted().front().reqType, "common_buyAvatar");
    EXPECT_EQ(server.Posted().front().body, engine::OrderedJson({{"id", "avatar_4"}}));
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(PanelText(), twofold::GameString::GetString(903));
    EXPECT_TRUE(PanelShown()) << "left open with its close button";
    EXPECT_EQ(server.SendsOf("common_getMyInfo"), 1);
}

TEST_F(NetworkControllerShopTest, ABoughtThemeGrantsTheAchievementOfItsCurrency) {
    twofold::GameSetting::IS_UGC_VERSION = true;
    // The currency is read from `is_sGold` in the reply: true grants the gift coin achievement,
    // false the normal coin one.
    const struct {
        engine::Json reply;
        twofold::AchievementType granted;
        twofold::AchievementType notGranted;
    } cases[] = {
        {{{"is_sGold", true}},
         twofold::AchievementType::UGC_BuyTopic_GiftCoin,
         twofold::AchievementType::UGC_BuyTopic_NormalCoin},
        {{{"is_sGold", false}},
         twofold::AchievementType::UGC_BuyTopic_NormalCoin,
         twofold::AchievementType::UGC_BuyTopic_GiftCoin},
    };
    for (const auto& c : cases) {
        // The achievements are static, so without this the first case's grant would still be set
        // in the second, where it has to be absent.
        twofold::GameData::isAchievemented.fill(false);
        server.Script("common_buyTheme", {ServerDouble::Reply(Wrapped(c.reply))});
        Network()->Common_BuyTheme("theme_6", c.reply.at("is_sGold").get<bool>(), nullptr);
        EXPECT_EQ(PanelText(), "购买主题中...");
        t.RunFrames(3);
        EXPECT_TRUE(twofold::GameData::isAchievemented[static_cast<size_t>(c.granted)]);
        EXPECT_FALSE(twofold::GameData::isAchievemented[static_cast<size_t>(c.notGranted)]);
        EXPECT_EQ(PanelText(), "购买成功");
        // A bought theme closes the panel by itself, whereas a bought skin leaves it open.
        EXPECT_FALSE(PanelShown()) << "closed";
    }
    // Two themes were bought, which makes two profile requests. The refused purchase below must
    // leave the count at 2 and the panel open with its reason.
    EXPECT_EQ(server.SendsOf("common_getMyInfo"), 2);

    server.Script("common_buyTheme", {ServerDouble::Reply(Wrapped({{"errCode", 700}}))});
    Network()->Common_BuyTheme("theme_6", false, nullptr);
    t.RunFrames(3);
    EXPECT_EQ(PanelText(), "购买失败,请稍后再试");
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(server.SendsOf("common_getMyInfo"), 2);
}

}  // namespace
