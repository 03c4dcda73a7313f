/*
 * Checks the run state of a level: when a memory point may be put down, and what a restart or a
 * start clears. The allowance comes from the map shown on the page, the time from a clock the test
 * sets by hand, and further bans from the inside flag and the tutorial. Time must be set and a
 * frame run before the controller is asked, because it sees the time of the last frame.
 */
#include "game/content/GameDataController.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/content/MapData.h"
#include "game/core/TimeHelper.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageScene.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIRoot.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using twofold::GameDataController;
using twofold::UIPageScene;
using twofold::test::TestEngine;

namespace {

// A level page showing a map with the given memory-point allowance, and a fresh run state on a
// clock that is set, not stepped.
class GameDataControllerTest : public ::testing::Test {
  protected:
    GameDataControllerTest() {
        GameObject* root = GameObject::CreateUI("UIRoot");
        page = GameObject::CreateUI("UIPageScene", root)->AddComponent<UIPageScene>();
        root->AddComponent<twofold::UIRoot>();
        data = GameDataController::GetInstance();
    }

    void Allow(int memoryCount) { twofold::test::ShowMapId(page, 3, memoryCount); }
    // Real time since start-up is read once per frame.
    void At(double seconds) {
        t.Clock().Set(seconds);
        t.Get().Frame();
    }
    // Puts a point down when allowed; returns whether it was.
    bool Put() {
        // The check and the count are separate calls; a refused attempt must not reach the second,
        // or it would use up the allowance.
        if (!data->IsCanPutMemoryPoint()) return false;
        data->AddMemoryPointCount();
        return true;
    }

    TestEngine t;
    UIPageScene* page = nullptr;
    GameDataController* data = nullptr;
};

TEST_F(GameDataControllerTest, StartsFresh) {
    EXPECT_EQ(data->GetMemoryPointCount(), 0);
    EXPECT_EQ(data->GetCollectCount(), 0);
    // The lowest float stands for no point yet: the time since then exceeds the cooldown even at 0
    // s, so the first point needs no special case.
    EXPECT_EQ(data->GetPreTimePutMemory(), std::numeric_limits<float>::lowest());
    EXPECT_FALSE(data->GetIsInside());
    EXPECT_FALSE(data->GetIsReadScene());
    EXPECT_FALSE(data->IsExisSaveScene());
    for (int type = 0; type < twofold::UIPageDetail::DetailCount; ++type)
        EXPECT_FALSE(data->GetIsShowedDetail(type));
}

TEST_F(GameDataControllerTest, MemoryPointsFollowTheAllowanceAndTheCooldown) {
    const struct {
        const char* what;
        int allowance;
        std::vector<double> attempts;  // real seconds
        std::vector<bool> allowed;
    } cases[] = {
        {"allowance 0 never allows one", 0, {10.0, 20.0}, {false, false}},
        {"the fourth of three is refused", 3, {10.0, 12.0, 14.0, 16.0}, {true, true, true, false}},
        {"0.9 s after the last is too soon", 3, {10.0, 10.9}, {true, false}},
        {"exactly 1.0 s after is allowed", 3, {10.0, 11.0}, {true, true}},
        {"the first is never held back, even at 0", 1, {0.0}, {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a count of zero and no earlier point. The instance is fetched again
        // afterwards so that the pointer belongs to the state after the reset.
        twofold::test::ResetGameProcessState();
        data = GameDataController::GetInstance();
        Allow(c.allowance);
        // Attempts and answers are parallel lists. In the second case the gaps are 2 s, so the
        // cooldown plays no part and the fourth refusal comes from the allowance of three alone.
        for (size_t i = 0; i < c.attempts.size(); ++i) {
            At(c.attempts[i]);
            EXPECT_EQ(Put(), c.allowed[i]) << "attempt " << i;
        }
    }
}

TEST_F(GameDataControllerTest, InsideWorldAndTutorialBanForbidMemoryPoints) {
    // Allowance and time would permit a point throughout, and the inside flag is lifted before the
    // tutorial ban is set, so each refusal has a single cause.
    Allow(3);
    At(10.0);
    data->SetIsInside(true);
    EXPECT_FALSE(data->IsCanPutMemoryPoint());
    data->SetIsInside(false);
    auto* tutorial =
        GameObject::Create("TutorialController")->AddComponent<twofold::TutorialController>();
    tutorial->SetIsForbidPutMemory(true);
    EXPECT_FALSE(data->IsCanPutMemoryPoint());
    tutorial->SetIsForbidPutMemory(false);
    EXPECT_TRUE(data->IsCanPutMemoryPoint());
}

TEST_F(GameDataControllerTest, LastPointTimeSurvivesRestartAndStart) {
    Allow(3);
    At(10.0);
    ASSERT_TRUE(Put());
    At(10.5);
    data->OnGameStateEnterRestart();
    // With the count back at zero, the refusal that follows can come only from the time: 10.5 -
    // 10.0 is half of the 1.0 s needed.
    EXPECT_EQ(data->GetMemoryPointCount(), 0);
    EXPECT_FALSE(data->IsCanPutMemoryPoint()) << "the point before the restart still counts";
    data->OnGameStateEnterStart();
    EXPECT_FALSE(data->IsCanPutMemoryPoint());
    At(11.0);
    EXPECT_TRUE(data->IsCanPutMemoryPoint());
}

TEST_F(GameDataControllerTest, RestartKeepsShownDetailsAndEndsTheRewindCooldown) {
    data->SetShowedDetail(3);
    // -1 and DetailCount lie just outside the range on either side and must be ignored rather than
    // written.
    data->SetShowedDetail(-1);
    data->SetShowedDetail(twofold::UIPageDetail::DetailCount);
    data->AddColletCount();
    data->AddColletCount();
    page->SetTimePassedReadScene(1.0f);

    data->OnGameStateEnterRestart();
    EXPECT_TRUE(data->GetIsShowedDetail(3));
    EXPECT_FALSE(data->GetIsShowedDetail(-1));
    EXPECT_FALSE(data->GetIsShowedDetail(twofold::UIPageDetail::DetailCount));
    EXPECT_EQ(data->GetCollectCount(), 0);
    // The restart raises the passed time from 1.0 to 4.0, so the player need not wait out the rest
    // of the cooldown.
    EXPECT_EQ(page->GetTimePassedReadScene(), 4.0f);

    // This is where the two transitions differ: a restart keeps the details already shown, a start
    // forgets them.
    data->OnGameStateEnterStart();
    EXPECT_FALSE(data->GetIsShowedDetail(3));
}

}  // namespace
