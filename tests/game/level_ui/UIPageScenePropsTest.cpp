// The checkpoint-save and soul-tip props of a community level, and the memory hint's stars.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/ItemPackage.h"
#include "game/content/MapData.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/content/UserInfo.h"
#include "game/core/ActionController.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/GameController.h"
#include "game/frontend/UIPageQuickBuyProps.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Switch.h"
#include "game/player/CheckPoint.h"
#include "game/player/Player.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::AbilityType;
using twofold::UserInfo;
using twofold::test::TestEngine;

// The number given to the floor level that each test here plays.
constexpr int MAP_ID = 30;

// A community level (three memory points allowed, two cells known) in the game scene as the
// game builds it, playing on its floor, with numbered English texts and a scripted server.
struct CommunityLevel {
    // The texts are written before Load, which has to find them, and the language index is set
    // after it so that index 0 holds whatever Load does. The network flag and the known cells
    // follow once the scene is open. Page and player are looked up at the end and can be null,
    // which is why several tests assert on them first.
    CommunityLevel() {
        twofold::test::WriteNumberedEnglish(t);
        twofold::GameData::Load();
        twofold::GameData::languageIndex = 0;
        const twofold::MapData map = twofold::test::FloorLevel(MAP_ID, 3);
        twofold::test::OpenGameScene(t, map, 3);
        twofold::RunMode::isPlayNetworkMap = true;
        // Two cells for a map that allows three memory points; the hint test uses the difference.
        twofold::MapDataUtils::netMapMemoryGridPoss = {{4, 2}, {9, 2}};
        root = twofold::UIRoot::GetInstance();
        page = root ? root->GetPage<twofold::UIPageScene>() : nullptr;
        player = twofold::GameController::GetCurPlayer();
        t.RunSeconds(1.0);  // the player lands
    }
    // The prop button pressed, then the panel's green button.
    void UseProp(engine::Button* button) {
        // The data panel shows the buttons with the current stock.
        page->ShowBtnCheckPointSave();
        page->ShowBtnSoulTip();
        // A refused use opens the panel without an active green button, so the second press is
        // skipped and the message stays for PanelText(). When the question is asked, the green
        // button confirms it.
        button->OnPointerClick({});
        twofold::CommonLoading* panel = page->commonLoading.Get();
        if (panel->GetGameObject()->ActiveSelf() && panel->btnRightGreen &&
            panel->btnRightGreen->GetGameObject()->ActiveInHierarchy())
            panel->btnRightGreen->OnPointerClick({});
    }
    // Gives an empty string while the panel is closed, so "no message" and "panel closed" look the
    // same to the case table.
    std::string PanelText() const {
        const twofold::CommonLoading* panel = page->commonLoading.Get();
        return panel->GetGameObject()->ActiveSelf() ? panel->textContent->GetText() : "";
    }
    // Tests compare this with a count taken beforehand, so check points that the level already has
    // do not matter.
    int CheckPoints() const {
        return twofold::ActorManager::GetInstance()->CountLive(AbilityType::CHECKPOINT);
    }
    // Counts the posted requests of this one type; other traffic is ignored, so a result of 0
    // means that no use was reported to the server.
    size_t UseRequests() const {
        size_t count = 0;
        for (const auto& sent : server.Posted())
            count += sent.reqType == "common_useItem";
        return count;
    }

    // Each case starts as the process does, before the server stand-in sets its address.
    struct FreshProcess {
        FreshProcess() { twofold::test::ResetGameProcessState(); }
    } fresh;
    TestEngine t;
    twofold::test::ServerDouble server;
    twofold::UIRoot* root = nullptr;
    twofold::UIPageScene* page = nullptr;
    twofold::Player* player = nullptr;
};

// Every case builds a level of its own, because a used prop, a placed point or the static player
// flag would carry over to the next one. Each obstacle is set up alone, with one prop in stock, so
// the message can be traced to that obstacle.
TEST(UIPageScenePropsTest, ACheckPointIsPutOnlyWithStockOnTheGroundAwayFromInteractables) {
    enum class Where { OutOfStock, AtALever, InACheckPoint, InTheAir, OnTheGround };
    struct Case {
        const char* name;
        Where where;
        const char* message;  // "" for none
        int checkPointsPut;
    };
    const Case cases[] = {
        {"out of stock", Where::OutOfStock, "", 0},
        {"at a lever", Where::AtALever, "line 527", 0},
        {"in a check point", Where::InACheckPoint, "line 527", 0},
        {"in the air", Where::InTheAir, "line 528", 0},
        {"on the ground", Where::OnTheGround, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommunityLevel level;
        ASSERT_TRUE(level.page && level.player);
        UserInfo::checkpointCount = c.where == Where::OutOfStock ? 0 : 1;
        // Fills the optional with a default value: what counts here is that a list is present, not
        // what it contains.
        twofold::ItemPackage::itemPackages.emplace();  // the shop list arrived
        level.page->ShowBtnCheckPointSave();
        ASSERT_TRUE(level.page->buttonCheckPointSave->GetGameObject()->ActiveSelf());
        EXPECT_EQ(level.page->textCheckPointCount->GetText(),
                  std::to_string(UserInfo::checkpointCount));
        // Instead of walking to a lever, the test makes one and registers its switch as the
        // current one. That is the state the placement has to refuse.
        if (c.where == Where::AtALever) {
            auto* lever =
                twofold::UIUtils::CreatImage()->GetGameObject()->AddComponent<twofold::Actor>();
            lever->AddAbility(AbilityType::SWITCH);
            twofold::ActionController::GetInstance()->SetCurSwitch(
                lever->GetAbility<twofold::Switch>(AbilityType::SWITCH));
        }
        // The static flag stands in for a player inside a check point; no real point is entered.
        if (c.where == Where::InACheckPoint) twofold::CheckPoint::isPlayerStay = true;
        if (c.where == Where::InTheAir) {
            // Three frames after the jump key the player is off the ground. The assertion guards
            // the case, since a player still standing would get the point placed and fail for the
            // wrong reason.
            level.t.TapKey(twofold::GameData::KeyCode_Jump);
            level.t.RunFrames(3);
            ASSERT_FALSE(level.player->IsGrounded());
        }
        // Taken after the obstacle is set up and just before the press, so the difference is due
        // to the prop alone.
        const int before = level.CheckPoints();
        level.UseProp(level.page->buttonCheckPointSave.Get());
        EXPECT_EQ(level.PanelText(), c.message);
        EXPECT_EQ(level.CheckPoints() - before, c.checkPointsPut);
        // With nothing in stock no message appears; the press leads to the shop, already set to
        // the check point prop.
        if (c.where == Where::OutOfStock) {
            twofold::UIPageQuickBuyProps* shop =
                level.root->GetPage<twofold::UIPageQuickBuyProps>();
            EXPECT_TRUE(shop->IsShowing()) << "the coin props page instead of the question";
            EXPECT_EQ(shop->GetCurPropsType(), twofold::PropsType::CHECKPOINT);
            EXPECT_TRUE(level.page->imageAddCheckPointCount->GetGameObject()->ActiveSelf());
        }
        // The one prop is spent: the count goes from 1 to 0, the label follows, the add sign
        // appears and exactly one request goes out.
        if (c.checkPointsPut) {
            EXPECT_EQ(UserInfo::checkpointCount, 0);
            EXPECT_EQ(level.page->textCheckPointCount->GetText(), "0");
            EXPECT_TRUE(level.page->imageAddCheckPointCount->GetGameObject()->ActiveSelf());
            EXPECT_EQ(level.UseRequests(), 1u);
        } else if (c.where != Where::OutOfStock) {
            // The out-of-stock case is left out of this branch because its count was 0 from the
            // start and not 1.
            EXPECT_EQ(UserInfo::checkpointCount, 1) << "nothing used";
            EXPECT_EQ(level.UseRequests(), 0u);
        }
    }
}

TEST(UIPageScenePropsTest, ARefusedUseTakesTheCheckPointAwayAndGivesThePropBack) {
    CommunityLevel level;
    ASSERT_TRUE(level.page && level.player);
    // The reply carries an error code, so the server turns the use down. It is scripted first
    // because the request goes out during the press.
    level.server.Script("common_useItem",
                        {twofold::test::ServerDouble::Reply(
                            R"({"body":{"errCode":613,"error_msg":"not enough props"}})")});
    UserInfo::checkpointCount = 1;
    const int before = level.CheckPoints();
    level.UseProp(level.page->buttonCheckPointSave.Get());
    // The use takes effect before the server has answered: the point is placed and the count drops
    // to 0 within the press. The frames below bring the refusal, which has to undo both.
    EXPECT_EQ(level.CheckPoints(), before + 1) << "the point stands at once";
    EXPECT_EQ(UserInfo::checkpointCount, 0);
    level.t.RunFrames(3);
    EXPECT_EQ(level.CheckPoints(), before);
    // The count goes 1, 0, 1, and the label must follow it back, so the refund also has to refresh
    // the text.
    EXPECT_EQ(UserInfo::checkpointCount, 1);
    EXPECT_EQ(level.page->textCheckPointCount->GetText(), "1");
}

TEST(UIPageScenePropsTest, TheServersCountOfAnAcceptedUseIsShown) {
    CommunityLevel level;
    level.server.Script("common_useItem",
                        {twofold::test::ServerDouble::Reply(R"({"body":{"item":{"tip":4}}})")});
    UserInfo::tipCount = 2;
    level.UseProp(level.page->buttonSoulTip.Get());
    // The stock first falls from 2 to 1 on the spot. The answer then sets it to the server's 4,
    // which replaces the local number and is not added to it.
    EXPECT_EQ(UserInfo::tipCount, 1);
    level.t.RunFrames(3);
    EXPECT_EQ(UserInfo::tipCount, 4);
    EXPECT_EQ(level.page->textSoulTipCount->GetText(), "4");
}

TEST(UIPageScenePropsTest, TheHintShinesOnTheKnownCellsAndAPutMemoryPointDimsItsStarOnly) {
    CommunityLevel level;
    ASSERT_NE(level.page, nullptr);
    level.page->ShowADTip();
    const auto& stars = level.page->GetMemoryStars();
    ASSERT_EQ(stars.size(), 2u) << "three allowed, two cells known";
    // Converts a star's canvas position back into its cell, so stars can be compared with the
    // known cells as whole numbers.
    const auto cellOf = [](const engine::Ref<engine::Image>& star) {
        const engine::Vector3 c = twofold::MathUtil::GetGirdByUIPos(
            twofold::UIUtils::GetPosition(star->GetGameObject()->GetRectTransform()));
        return std::pair{static_cast<int>(c.x), static_cast<int>(c.y)};
    };
    // The stars follow the order of the known cells, which is what lets the checks below name them
    // by index.
    EXPECT_EQ(cellOf(stars[0]), (std::pair{4, 2}));
    EXPECT_EQ(cellOf(stars[1]), (std::pair{9, 2}));

    // Takes a cell, not a canvas position. (9, 2) is the second known cell, so the second star
    // goes out and the first keeps shining.
    level.page->HideADTip({9.0f, 2.0f});
    EXPECT_TRUE(stars[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(stars[1]->GetGameObject()->ActiveSelf());
    // Showing the hint again turns the dimmed star back on. The list keeps its size of 2, so the
    // existing stars are used again.
    level.page->ShowADTip();
    EXPECT_EQ(level.page->GetMemoryStars().size(), 2u) << "no star is added";
    EXPECT_TRUE(stars[1]->GetGameObject()->ActiveSelf());
}

TEST(UIPageScenePropsTest, TheSoulTipShowsOnlyWhereTheMapAllowsAMemoryPoint) {
    CommunityLevel level;
    // Set before the show call, which copies the stock into the label.
    UserInfo::tipCount = 3;
    level.page->ShowBtnSoulTip();
    EXPECT_TRUE(level.page->buttonSoulTip->GetGameObject()->ActiveSelf());
    EXPECT_EQ(level.page->textSoulTipCount->GetText(), "3");
    // With the level no longer a community one, the same show calls must hide the buttons. The
    // soul tip button was visible until now, so its check proves a real change.
    twofold::RunMode::isPlayNetworkMap = false;
    level.page->ShowBtnSoulTip();
    level.page->ShowBtnCheckPointSave();
    EXPECT_FALSE(level.page->buttonSoulTip->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(level.page->buttonCheckPointSave->GetGameObject()->ActiveSelf());
}

}  // namespace

namespace {

// Covers the whole path of the prop: place the point, save in it with the action key, walk away
// and rewind. The coordinates before and after show whether the rewind went to the saved place.
TEST(UIPageScenePropsTest, APropCheckPointSavedWithTheActionKeyIsWhereARewindBringsThePlayerBack) {
    CommunityLevel level;
    ASSERT_TRUE(level.page && level.player);
    // The first step of a community level, which its start saves below the eagle.
    twofold::GameDataController::GetInstance()->SaveScene("memory_outside_01");
    UserInfo::checkpointCount = 1;
    level.UseProp(level.page->buttonCheckPointSave.Get());
    // Confirms that the point was really placed. Without this check a failed use would only show
    // up later as a wrong position.
    ASSERT_EQ(UserInfo::checkpointCount, 0);
    level.t.RunFrames(2);  // the player stands in the new check point
    // Read before saving, while the player still stands where the point was put.
    const float savedX =
        twofold::UIUtils::GetPosition(level.player->GetGameObject()->GetRectTransform()).x;
    // Placing the point does not save by itself in this sequence; the action key inside it does,
    // and the second that follows gives the save time to finish.
    level.t.TapKey(twofold::GameData::KeyCode_Action);
    level.t.RunSeconds(1.0);

    // Walk on, then rewind.
    engine::Input::InjectKey(twofold::GameData::KeyCode_Right, true);
    level.t.RunSeconds(1.0);
    engine::Input::InjectKey(twofold::GameData::KeyCode_Right, false);
    level.t.RunFrames(2);
    const float walkedX =
        twofold::UIUtils::GetPosition(level.player->GetGameObject()->GetRectTransform()).x;
    // The player must be more than 100 units away before the rewind. The final tolerance is 30, so
    // staying where he is could not pass for coming back.
    ASSERT_GT(walkedX, savedX + 100.0f);
    // Counts from the key for A: 'r' - 'a' is 17, which gives the R key, the one that starts the
    // rewind.
    level.t.TapKey(engine::KeyCode::A + ('r' - 'a'));
    level.t.RunSeconds(2.0);
    // Fetched again instead of using the pointer stored in the level, since the rewind may have
    // put another player object in place.
    twofold::Player* player = twofold::GameController::GetCurPlayer();
    ASSERT_NE(player, nullptr);
    // The player has to come back alive as well as in the right place.
    EXPECT_GT(player->GetHealth(), 0);
    EXPECT_NEAR(twofold::UIUtils::GetPosition(player->GetGameObject()->GetRectTransform()).x,
                savedX, 30.0f);
}

}  // namespace
