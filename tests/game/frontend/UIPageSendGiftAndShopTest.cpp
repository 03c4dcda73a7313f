// The coin shop page: the player's info as it arrives from the server, the theme and skin tabs'
// rows and shelves, what a buy button sends, equipping, and the day's suggested skins.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/UserInfo.h"
#include "game/core/GameUtils.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRootMain.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::GameUtils;
using twofold::NetworkController;
using twofold::UIPageSendGiftAndShop;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;

std::string Wrapped(const std::string& payload) {
    return R"({"body":)" + payload + "}";
}

std::string SpriteOf(const engine::GameObject* object) {
    const auto* image = object->GetComponent<engine::Image>();
    return image && image->GetSprite() ? image->GetSprite()->name : "";
}

class UIPageSendGiftAndShopTest : public ::testing::Test {
  protected:
    UIPageSendGiftAndShopTest() {
        engine::Log::Subscribe([this](engine::LogKind kind, const std::string& line) {
            if (kind == engine::LogKind::Warning &&
                line.find("asset key skipped") != std::string::npos)
                warnings.push_back(line);
        });
        NetworkController::GetInstance()->token = "tok-1";
        engine::GameObject* root = engine::GameObject::CreateUI("UIRootMain");
        shop = engine::GameObject::CreateUI("UIPageSendGiftAndShop", root)
                   ->AddComponent<UIPageSendGiftAndShop>();
        root->AddComponent<twofold::UIRootMain>()->SetPage(shop);
        t.RunFrames(1);
    }
    // The player-info reply `payload` (JSON text, its key order kept) through the road.
    void MyInfo(const std::string& payload) {
        server.Script("common_getMyInfo", {ServerDouble::Reply(Wrapped(payload))});
        NetworkController::GetInstance()->Common_GetMyInfo(nullptr);
        t.RunFrames(3);
    }
    // The pictures of the shown rows of a tab's container, in order.
    static std::vector<std::string> Shown(const engine::GameObject* container) {
        std::vector<std::string> pictures;
        for (int k = 0; k < container->ChildCount(); ++k) {
            if (container->GetChild(k)->ActiveSelf())
                pictures.push_back(SpriteOf(container->GetChild(k)));
        }
        return pictures;
    }
    static bool IsOn(const engine::GameObject* row, const char* child) {
        return row->FindChild(child)->ActiveSelf();
    }
    static void Press(const engine::GameObject* row, const char* child) {
        row->FindChild(child)->GetComponent<engine::Button>()->OnClick().Invoke();
    }
    static void SetThemes(std::vector<int> ids, std::vector<int> prices, std::vector<int> gifts,
                          std::vector<int> priorities) {
        GameUtils::topicId = std::move(ids);
        GameUtils::topicCostCoin = std::move(prices);
        GameUtils::topicCostCoin_s = std::move(gifts);
        GameUtils::topicPriority = std::move(priorities);
    }
    static void SetSkins(std::vector<int> ids, std::vector<int> prices) {
        GameUtils::skinPriority.assign(ids.size(), 0);
        GameUtils::skinId = std::move(ids);
        GameUtils::skinCostCoin = std::move(prices);
    }

    TestEngine t;
    ServerDouble server;
    UIPageSendGiftAndShop* shop = nullptr;
    std::vector<std::string> warnings;
};

TEST_F(UIPageSendGiftAndShopTest, ThePlayerInfoFillsBalancesAndOwnedItemsInTheRepliesOrder) {
    MyInfo(R"({"assets":{"avatar_3":1,"theme_5":1,"avatar_1":1,"gift_2":4,"gift_6":1,)"
           R"("checkpoint":5,"tip":2,"video_tip":3,"theme_x":1,"avatar_":1},)"
           R"("gold":120,"s_gold":30,"score":8,"fans":2})");
    EXPECT_EQ(UIPageSendGiftAndShop::mySkin, (std::vector<int>{3, 1}));
    EXPECT_EQ(UIPageSendGiftAndShop::myTheme, std::vector<int>{5});
    EXPECT_EQ(shop->myGiftAssets, (std::vector<int>{0, 0, 4, 0, 0, 0, 1}));
    EXPECT_EQ(twofold::UserInfo::checkpointCount, 5);
    EXPECT_EQ(twofold::UserInfo::videoTipCount, 3);
    EXPECT_EQ(twofold::UserInfo::score, 8);
    EXPECT_EQ(UIPageSendGiftAndShop::myCoinCount, 120);
    EXPECT_EQ(UIPageSendGiftAndShop::myCoinSCount, 30);
    EXPECT_EQ(shop->textShopMyCoinCount->GetText(), "120");
    EXPECT_EQ(shop->textShopMyCoinSCount->GetText(), "30");
    EXPECT_TRUE(UIPageSendGiftAndShop::IsOwnTheme(5));
    EXPECT_TRUE(UIPageSendGiftAndShop::IsDefaultTheme(2));
    EXPECT_FALSE(UIPageSendGiftAndShop::IsOwnTheme(2));
    // The two keys without an id are skipped, one line each.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("theme_x"), std::string::npos);

    // Without "assets" the owned lists stay; the balances still follow the reply.
    MyInfo(R"({"gold":90,"s_gold":0})");
    EXPECT_EQ(UIPageSendGiftAndShop::mySkin, (std::vector<int>{3, 1}));
    EXPECT_EQ(UIPageSendGiftAndShop::myTheme, std::vector<int>{5});
    EXPECT_EQ(shop->myGiftAssets[2], 4);
    EXPECT_EQ(twofold::UserInfo::checkpointCount, 5);
    EXPECT_EQ(shop->textShopMyCoinCount->GetText(), "90");
}

TEST_F(UIPageSendGiftAndShopTest, ThemeRowsShowDefaultsOwnedThenMallWithoutAGap) {
    // Default theme 2 in the owned list shows once; mall theme 5 is owned, so the mall rows
    // follow on from the owned one.
    UIPageSendGiftAndShop::myTheme = {2, 5};
    SetThemes({5, 6, 7, 8}, {50, 60, 70, 80}, {5, 6, 7, 8}, {400, 350, 250, 100});
    shop->ShowDialog_Shop(false);
    engine::GameObject* themes = shop->objShopTheme.Get();
    EXPECT_EQ(Shown(themes),
              (std::vector<std::string>{"icon_theme_1", "icon_theme_2", "icon_theme_5",
                                        "icon_theme_6", "icon_theme_7", "icon_theme_8"}));
    EXPECT_TRUE(themes->ActiveSelf());
    EXPECT_FALSE(shop->objShopSkin->ActiveSelf());
    EXPECT_TRUE(IsOn(themes->GetChild(2), "ImageOwnedTheme"));
    EXPECT_FALSE(IsOn(themes->GetChild(2), "ButtonBuyTheme")) << "nothing to buy twice";
    // Badges by priority: 350 hot, 250 new, 100 none.
    const struct {
        int row;
        bool hot, isNew;
    } badges[] = {{3, true, false}, {4, false, true}, {5, false, false}};
    for (const auto& b : badges) {
        SCOPED_TRACE(b.row);
        EXPECT_EQ(IsOn(themes->GetChild(b.row), "TagHot"), b.hot);
        EXPECT_EQ(IsOn(themes->GetChild(b.row), "TagNew"), b.isNew);
        EXPECT_TRUE(IsOn(themes->GetChild(b.row), "ButtonBuyTheme"));
    }
    EXPECT_EQ(themes->GetChild(3)
                  ->FindChild("ButtonBuyTheme")
                  ->GetChild(0)
                  ->GetComponent<engine::Text>()
                  ->GetText(),
              "60");
    EXPECT_EQ(themes->GetChild(3)
                  ->FindChild("ButtonBuyTheme")
                  ->GetChild(1)
                  ->GetComponent<engine::Text>()
                  ->GetText(),
              "6");

    // A shorter list reuses the rows and hides the surplus; no mall list leaves the owned ones.
    SetThemes({}, {}, {}, {});
    shop->ShowShop_Theme();
    EXPECT_EQ(themes->ChildCount(), 6);
    EXPECT_EQ(Shown(themes),
              (std::vector<std::string>{"icon_theme_1", "icon_theme_2", "icon_theme_5"}));
}

TEST_F(UIPageSendGiftAndShopTest, ShelvesHoldThreeRowsEach) {
    const struct {
        int rows;
        float height;
    } cases[] = {{7, 3 * 540.0f}, {6, 2 * 540.0f}, {1, 540.0f}, {0, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        shop->contentMall->SetAnchoredPosition({12.0f, 300.0f});
        shop->FixSizeAndPosOfContentMall(c.rows);
        EXPECT_EQ(shop->contentMall->GetSizeDelta().y, c.height);
        EXPECT_EQ(shop->contentMall->GetAnchoredPosition().y, 0.0f) << "scrolled to the top";
        EXPECT_EQ(shop->contentMall->GetAnchoredPosition().x, 12.0f);
    }
    // The theme tab's own count: 2 defaults and 5 mall themes are 7 rows.
    SetThemes({3, 4, 5, 6, 7}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0});
    shop->ShowShop_Theme();
    EXPECT_EQ(shop->contentMall->GetSizeDelta().y, 3 * 540.0f);
}

TEST_F(UIPageSendGiftAndShopTest, AThemeIsPaidWithGiftCoinsWheneverTheySuffice) {
    // Theme 6 costs 60 coins or 6 gift coins.
    const struct {
        int coins, giftCoins;
        const char* sent;  // the is_sGold sent, or "" for no purchase
    } cases[] = {
        {100, 6, "true"}, {100, 0, "false"}, {60, 5, "false"}, {59, 5, ""}, {0, 20, "true"},
    };
    SetThemes({6}, {60}, {6}, {0});
    shop->ShowDialog_Shop(false);
    engine::GameObject* row = shop->objShopTheme->GetChild(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.giftCoins));
        UIPageSendGiftAndShop::myCoinCount = c.coins;
        UIPageSendGiftAndShop::myCoinSCount = c.giftCoins;
        const int before = server.SendsOf("common_buyTheme");
        Press(row, "ButtonBuyTheme");
        if (std::string(c.sent).empty()) {
            EXPECT_EQ(server.SendsOf("common_buyTheme"), before);
            continue;
        }
        ASSERT_EQ(server.SendsOf("common_buyTheme"), before + 1);
        EXPECT_EQ(
            server.Posted().back().body,
            engine::OrderedJson({{"id", "theme_6"}, {"is_sGold", std::string(c.sent) == "true"}}));
    }
    // A bought theme shows its owned mark.
    server.Script("common_buyTheme", {ServerDouble::Reply(Wrapped(R"({"is_sGold":false})"))});
    UIPageSendGiftAndShop::myCoinCount = 60;
    Press(row, "ButtonBuyTheme");
    t.RunFrames(3);
    EXPECT_TRUE(IsOn(row, "ImageOwnedTheme"));
    EXPECT_FALSE(IsOn(row, "ButtonBuyTheme"));
}

TEST_F(UIPageSendGiftAndShopTest, SkinRowsBuyWithCoinsAndTheEquipMarkerMoves) {
    twofold::GameData::indexOfPlayer = 0;
    UIPageSendGiftAndShop::mySkin = {3};
    SetSkins({3, 4}, {300, 400});
    shop->ShowDialog_Shop(false);
    shop->ShowShop_Skin();
    engine::GameObject* skins = shop->objShopSkin.Get();
    ASSERT_EQ(Shown(skins),
              (std::vector<std::string>{"icon_skin_0", "icon_skin_3", "icon_skin_4"}));
    EXPECT_FALSE(shop->objShopTheme->ActiveSelf());
    engine::GameObject* skin0 = skins->GetChild(0);
    engine::GameObject* skin3 = skins->GetChild(1);
    engine::GameObject* skin4 = skins->GetChild(2);
    EXPECT_TRUE(IsOn(skin0, "ImageEquipedSkin"));
    EXPECT_EQ(shop->GetEquipeSkin(), skin0->FindChild("ImageEquipedSkin"));
    EXPECT_TRUE(IsOn(skin3, "ButtonEquipSkin"));
    EXPECT_FALSE(IsOn(skin4, "ButtonEquipSkin"));
    EXPECT_EQ(skin4->FindChild("ButtonBuySkin")->GetComponentInChildren<engine::Text>()->GetText(),
              "400");

    Press(skin3, "ButtonEquipSkin");
    EXPECT_EQ(twofold::GameData::indexOfPlayer, 3);
    EXPECT_FALSE(IsOn(skin0, "ImageEquipedSkin"));
    EXPECT_TRUE(IsOn(skin3, "ImageEquipedSkin"));
    Press(skin0, "ButtonEquipSkin");
    EXPECT_TRUE(IsOn(skin0, "ImageEquipedSkin"));
    EXPECT_FALSE(IsOn(skin3, "ImageEquipedSkin"));

    UIPageSendGiftAndShop::myCoinCount = 399;
    Press(skin4, "ButtonBuySkin");
    EXPECT_EQ(server.SendsOf("common_buyAvatar"), 0);
    UIPageSendGiftAndShop::myCoinCount = 400;
    server.Script("common_buyAvatar", {ServerDouble::Reply(Wrapped("{}"))});
    Press(skin4, "ButtonBuySkin");
    ASSERT_EQ(server.SendsOf("common_buyAvatar"), 1);
    EXPECT_EQ(server.Posted().back().body, engine::OrderedJson({{"id", "avatar_4"}}));
    t.RunFrames(3);
    EXPECT_TRUE(IsOn(skin4, "ButtonEquipSkin"));
    EXPECT_FALSE(IsOn(skin4, "ButtonBuySkin"));
}

TEST_F(UIPageSendGiftAndShopTest, TheDaysSuggestionsAreOnlySkinsNotOwned) {
    const struct {
        std::vector<int> owned;
        size_t count;
        std::set<int> from;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 7}, 0, {}},
        {{1, 2, 3, 5, 6, 7}, 1, {4}},
        {{}, 2, {1, 2, 3, 4, 5, 6, 7}},
        {{0, 1, 2, 3, 4}, 2, {5, 6, 7}},
    };
    for (const auto& c : cases) {
        UIPageSendGiftAndShop::mySkin = c.owned;
        for (int draw = 0; draw < 20; ++draw) {
            const std::vector<int> skins = UIPageSendGiftAndShop::GetRandomSkinWithOutOwn(2);
            ASSERT_EQ(skins.size(), c.count);
            for (int skin : skins)
                EXPECT_TRUE(c.from.count(skin)) << skin;
            if (skins.size() == 2) {
                EXPECT_NE(skins[0], skins[1]);
            }
        }
    }
}

}  // namespace
