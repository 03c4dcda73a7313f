// Check points: who holds the action button while the player stands in one, and switching one
// on (the step saved first, the button let go, no second switch-on).
#include "game/player/CheckPoint.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/core/ActionController.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Switch.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateCheckPoint.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using twofold::AbilityType;
using twofold::ActionController;
using twofold::ActionType;
using twofold::Actor;
using twofold::CheckPoint;

namespace {

// Map 3's level flow with its player, a check point and a lever as fixture actors; no frame
// runs, so the overlap events are the ones a test sends.
class CheckPointTest : public ::testing::Test {
  protected:
    // Opens the level before placing the two actors, then sends the level start event by hand,
    // because no frame runs to send it. Both actors land on the same grid cell, which does not
    // matter here: the tests call the overlap methods themselves and do not wait for physics to
    // find a contact.
    CheckPointTest() {
        // A level that keeps rewind steps.
        twofold::GameData::isFinishAllTutorial = true;
        level = twofold::test::OpenLevelFlow(t, 3, 1);
        point = Place(AbilityType::CHECKPOINT)->GetAbility<CheckPoint>(AbilityType::CHECKPOINT);
        lever = Place(AbilityType::SWITCH)->GetAbility<twofold::Switch>(AbilityType::SWITCH);
        body = level.player->GetGameObject()->GetComponent<engine::BoxCollider2D>();
        point->OnGameStateEnterStart();
    }

    Actor* Place(AbilityType type) {
        engine::Image* image = twofold::UIUtils::CreatImage();
        twofold::UIUtils::SetPosition(image->GetGameObject()->GetRectTransform(),
                                      twofold::MathUtil::GetScreenPosByGirdPos(5, 3).XY());
        Actor* actor = image->GetGameObject()->AddComponent<Actor>();
        actor->AddAbility(type);
        return actor;
    }
    static ActionType Action() { return ActionController::GetInstance()->GetActionType(); }
    bool ActionButtonDimmed() const {
        return level.page->IsButtonDisabled(twofold::ButtonType::Button_Action);
    }

    // Declared before the level flow so that it is constructed first and destroyed last; the
    // constructor body needs it ready to open the level.
    twofold::test::TestEngine t;
    twofold::test::LevelFlow level;
    CheckPoint* point = nullptr;
    twofold::Switch* lever = nullptr;
    engine::BoxCollider2D* body = nullptr;
};

TEST_F(CheckPointTest, StayingTakesTheButtonBackFromARivalAndLeavingClearsBoth) {
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(
        point->GetActor()->GetGameObject()->GetComponent<engine::BoxCollider2D>()->IsTrigger());
    // A null collider stands for a body that is not the player's, so the button must stay
    // unclaimed.
    point->OnOverlapEnter(nullptr);
    EXPECT_EQ(Action(), ActionType::None) << "only the player counts";

    point->OnOverlapEnter(body);
    EXPECT_EQ(Action(), ActionType::CHECKPOINT);
    EXPECT_FALSE(ActionButtonDimmed()) << "the action button lights up";
    EXPECT_FALSE(CheckPoint::isPlayerStay) << "entering alone does not mark the stay";

    // The lever registers directly, without an overlap of its own, to become the current holder
    // while the player still stands in the check point.
    ActionController::GetInstance()->SetCurSwitch(lever);
    EXPECT_EQ(Action(), ActionType::SWITCH);
    point->OnOverlapStay(body);
    EXPECT_EQ(Action(), ActionType::CHECKPOINT) << "each stay registers again";
    EXPECT_TRUE(CheckPoint::isPlayerStay);

    // The lever takes the button once more so that the exit meets a rival as holder. An exit that
    // cleared only the check point's own registration would leave SWITCH here.
    ActionController::GetInstance()->SetCurSwitch(lever);
    point->OnOverlapExit(body);
    EXPECT_EQ(Action(), ActionType::None) << "leaving clears whoever registered meanwhile";
    EXPECT_TRUE(ActionButtonDimmed());
    EXPECT_FALSE(CheckPoint::isPlayerStay);
}

TEST_F(CheckPointTest, TheActionSavesTheStepBeforeSwitchingOnAndWorksOnce) {
    auto* data = twofold::GameDataController::GetInstance();
    point->OnOverlapEnter(body);
    point->OnOverlapStay(body);
    // The whole switch-on happens inside this call: saved flag, player state, scene image and
    // button are all checked below with no frame in between.
    ActionController::GetInstance()->DoAction();

    EXPECT_TRUE(point->GetIsSavedPoint());
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateCheckPoint::GetInstance()));
    EXPECT_EQ(level.page->GetReadSceneImageName(), "memory_outside_01");
    EXPECT_EQ(Action(), ActionType::None) << "the button is let go";
    EXPECT_TRUE(ActionButtonDimmed());

    point->OnOverlapStay(body);
    EXPECT_EQ(Action(), ActionType::None) << "a switched-on point registers no more";
    EXPECT_TRUE(CheckPoint::isPlayerStay);

    // The step was taken while the point was still off.
    data->ReadAllAtBlackScreen(false);
    // Reading the step back proves the order. Had the step been saved after the switch-on, the
    // point would come back as saved.
    EXPECT_FALSE(point->GetIsSavedPoint());

    // Rewinding has just left the point off, so it is turned on by hand; otherwise the check after
    // the level start would pass even if that event did nothing.
    point->SetIsSavedPoint(true);
    point->OnGameStateEnterStart();
    EXPECT_FALSE(point->GetIsSavedPoint()) << "a level start turns it off";
}

}  // namespace
