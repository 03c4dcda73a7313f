/*
 * Drives the dispatcher behind the level page's action button. The tests play the part of objects
 * being entered or left by calling its Set methods, then press with DoAction and look at who was
 * reached. The dispatcher keeps one current kind beside the objects it was given, and the kind set
 * last decides where a press goes. The button is read from the page, the outcome from counting
 * subclasses, the player's state or the tutorial.
 */
#include "game/core/ActionController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/GameSetting.h"
#include "game/content/MapData.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Eagle.h"
#include "game/objects/Portal.h"
#include "game/objects/Switch.h"
#include "game/online/NetworkController.h"
#include "game/player/CheckPoint.h"
#include "game/player/Player.h"
#include "game/player/PlayerStatePush.h"
#include "game/player/PlayerStateSwitch.h"
#include "game/story/Home.h"
#include "game/story/HomeData.h"
#include "game/story/HomeDoor.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Vector2;
using twofold::AbilityType;
using twofold::ActionController;
using twofold::ActionType;
using twofold::Actor;
using twofold::ButtonType;
using twofold::TutorialType;

namespace {

// Counts the presses that reach it; the portal still refuses by itself.
class CountingPortal : public twofold::Portal {
  public:
    // Counts before calling the base, so a press the portal turns down is still seen: transfers
    // tells that the press arrived, IsTransfering whether it was accepted.
    void Transfer() override {
        ++transfers;
        Portal::Transfer();
    }
    int transfers = 0;
};

// Fits a Base that is pressed through a virtual DoAction. A portal is pressed through Transfer and
// so needs its own class above.
template <class Base>
class CountingAction : public Base {
  public:
    // Does not call Base::DoAction, so a press is counted without starting the object's real
    // effect.
    void DoAction() override { ++presses; }
    int presses = 0;
};

// The level page, the level flow with its player, and the tutorial controller; no frame runs
// after the level flow exists, so the level never starts by itself.
class ActionControllerTest : public ::testing::Test {
  protected:
    // The player is put at the origin, so the sign of a switch's x tells which side of the player
    // it lies on.
    ActionControllerTest() {
        const twofold::test::LevelFlow level = twofold::test::OpenLevelFlow(t, 3, 3);
        page = level.page;
        player = level.player;
        tutorial = level.tutorial;
        twofold::UIUtils::SetPosition(player->GetRectTransform(), 0.0f, 0.0f);
    }

    // Returns a borrowed pointer: the actor owns the ability, which dies with the actor's game
    // object. The pointer is taken before the move, because the move empties the unique_ptr.
    template <class T>
    T* Add(Vector2 pos = {}) {
        engine::Image* image = twofold::UIUtils::CreatImage();
        twofold::UIUtils::SetPosition(image->GetGameObject()->GetRectTransform(), pos);
        Actor* actor = image->GetGameObject()->AddComponent<Actor>();
        auto ability = std::make_unique<T>();
        T* raw = ability.get();
        actor->AddAbility(std::move(ability));
        return raw;
    }
    // An inside-world object, shown (a portal cannot transfer) or already reached.
    void AddInsideObject(bool shown) {
        Actor* actor = twofold::UIUtils::CreatImage()->GetGameObject()->AddComponent<Actor>();
        actor->AddAbility(AbilityType::OBJECTINSIDE);
        if (!shown) actor->HideGameObject();
    }
    ActionController& Dispatcher() { return *ActionController::GetInstance(); }
    bool ActionButtonOn() const { return !page->IsButtonDisabled(ButtonType::Button_Action); }
    // The press reached the player: it walks to work a switch.
    bool IsSwitching() const {
        return player->IsInState(twofold::PlayerStateSwitch::GetInstance());
    }

    twofold::test::TestEngine t;
    twofold::UIPageScene* page = nullptr;
    twofold::Player* player = nullptr;
    twofold::TutorialController* tutorial = nullptr;
};

TEST_F(ActionControllerTest, EnteringSetsTheKindAndButtonLeavingClearsThem) {
    // With the inside object already reached the portal may transfer, which its row needs to find
    // the button on.
    AddInsideObject(false);
    struct Case {
        const char* name;
        std::function<void(bool)> set;  // true: enter, false: leave
        ActionType kind;
        ActionType afterLeaving;
    };
    auto* sw = Add<twofold::Switch>();
    auto* point = Add<CountingAction<twofold::CheckPoint>>();
    auto* portal = Add<CountingPortal>();
    auto* eagle = Add<CountingAction<twofold::Eagle>>();
    auto* home = Add<CountingAction<twofold::Home>>();
    auto* data = Add<CountingAction<twofold::HomeData>>();
    auto* door = Add<CountingAction<twofold::HomeDoor>>();
    ActionController& d = Dispatcher();
    const Case cases[] = {
        {"switch", [&](bool in) { d.SetCurSwitch(in ? sw : nullptr); }, ActionType::SWITCH,
         ActionType::None},
        {"check point", [&](bool in) { d.SetCurCheckPoint(in ? point : nullptr); },
         ActionType::CHECKPOINT, ActionType::None},
        {"portal", [&](bool in) { d.SetPortal(in ? portal : nullptr); }, ActionType::PORTAL,
         ActionType::None},
        // The kinds below keep the kind on leaving; only the button goes.
        {"eagle", [&](bool in) { d.SetEagle(in ? eagle : nullptr); }, ActionType::EAGLE,
         ActionType::EAGLE},
        {"home", [&](bool in) { d.SetHome(in ? home : nullptr); }, ActionType::HOME,
         ActionType::HOME},
        {"data pad", [&](bool in) { d.SetHomeData(in ? data : nullptr); }, ActionType::HOMEDATA,
         ActionType::HOMEDATA},
        {"door", [&](bool in) { d.SetHomeDoor(in ? door : nullptr); }, ActionType::HOMEDOOR,
         ActionType::HOMEDOOR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each kind is entered on top of what the previous row left, so a stale kind must be
        // overwritten: after the eagle row the kind is still EAGLE when the home is entered.
        c.set(true);
        EXPECT_EQ(d.GetActionType(), c.kind);
        EXPECT_TRUE(ActionButtonOn());
        c.set(false);
        EXPECT_EQ(d.GetActionType(), c.afterLeaving);
        EXPECT_FALSE(ActionButtonOn());
    }
    // Each press reaches only the object of the kind set last.
    d.SetHomeData(data);
    // Data pad and door are both held now. The door was set last, so it alone gets the press, and
    // the check point then takes over in the same way.
    d.SetHomeDoor(door);
    d.DoAction();
    EXPECT_EQ(door->presses, 1);
    EXPECT_EQ(data->presses, 0);
    d.SetCurCheckPoint(point);
    d.DoAction();
    EXPECT_EQ(point->presses, 1);
}

TEST_F(ActionControllerTest, PortalWithAnInsideObjectLeftDisablesTheButtonAndRefusesThePress) {
    AddInsideObject(true);
    auto* portal = Add<CountingPortal>();
    Dispatcher().SetPortal(portal);
    EXPECT_EQ(Dispatcher().GetActionType(), ActionType::PORTAL);
    EXPECT_FALSE(ActionButtonOn());
    // The press goes through although the button is off: the dispatcher forwards it and the portal
    // itself refuses, which gives one call but no transfer.
    Dispatcher().DoAction();
    EXPECT_EQ(portal->transfers, 1);
    EXPECT_FALSE(portal->IsTransfering());
}

TEST_F(ActionControllerTest, SecondPutMemoryStepHoldsThePortalUntilThePointIsPut) {
    AddInsideObject(false);
    auto* portal = Add<CountingPortal>();
    tutorial->TryTutorial(TutorialType::PutMemory_2);
    ASSERT_TRUE(tutorial->IsInTutorialType(TutorialType::PutMemory_2));
    // The first row shows the press being held back by the tutorial step; each later row changes
    // one condition that lifts the hold.
    const struct {
        const char* name;
        bool editor, network, pointPut;
        int transfers;
    } cases[] = {
        {"point still allowed", false, false, false, 0},
        {"editor mode", true, false, false, 1},
        {"community level", false, true, false, 1},
        {"point put", false, false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags outlive a row, so each row writes both, and the last row leaves them false.
        twofold::GameSetting::IS_OPEN_EDITOR = c.editor;
        twofold::NetworkController::GetInstance()->SetIsPlayNetworkMap(c.network);
        page->SetCurMapMemoryCount(c.pointPut ? 0 : 3);
        portal->transfers = 0;
        // A press let through in the previous row may have left the portal transferring; clearing
        // this lets each row start from an idle portal.
        portal->isTransfering = false;
        Dispatcher().SetPortal(portal);
        Dispatcher().DoAction();
        EXPECT_EQ(portal->transfers, c.transfers);
    }
}

TEST_F(ActionControllerTest, SwitchPressSendsThePlayerUnlessLockedOrPushing) {
    auto* sw = Add<twofold::Switch>({300.0f, 100.0f});
    Dispatcher().SetCurSwitch(sw);

    sw->isLocked = true;
    Dispatcher().DoAction();
    EXPECT_FALSE(IsSwitching());
    sw->isLocked = false;

    player->TryIdle();
    // The switch is unlocked by now, so only the push state can refuse the press. TryIdle
    // afterwards takes the player out of that state for the accepted press.
    player->GetStateMachine()->ChangeState(twofold::PlayerStatePush::GetInstance());
    Dispatcher().DoAction();
    EXPECT_FALSE(IsSwitching());
    player->TryIdle();

    sw->isOn = true;
    Dispatcher().DoAction();
    ASSERT_TRUE(IsSwitching());
    EXPECT_FALSE(player->GetIsTVSwitch());
    EXPECT_FALSE(player->GetIsOpenSwitch());  // an open switch is turned off
    // The walk ends 20 units short of the switch on the player's side: the player is at x 0 and
    // the switch at 300, so the target is 280, at the switch's own height.
    EXPECT_FLOAT_EQ(player->GetTargetPos().x, 280.0f);
    EXPECT_FLOAT_EQ(player->GetTargetPos().y, 100.0f);
    EXPECT_FALSE(player->GetIsSwitchAtLeft());

    // A closed TV switch left of the player, once the first walk is given up.
    player->TryIdle();
    auto* tv = Add<twofold::Switch>({-300.0f, 0.0f});
    tv->GetActor()->AddAbility(AbilityType::TVSWITCH);
    Dispatcher().SetCurSwitch(tv);
    Dispatcher().DoAction();
    EXPECT_TRUE(player->GetIsTVSwitch());
    EXPECT_TRUE(player->GetIsOpenSwitch());
    EXPECT_TRUE(player->GetIsSwitchAtLeft());
}

TEST_F(ActionControllerTest, EagleEnteredOverASwitchTakesThePressUntilTheSwitchIsEnteredAgain) {
    auto* sw = Add<twofold::Switch>();
    auto* eagle = Add<CountingAction<twofold::Eagle>>();
    Dispatcher().SetCurSwitch(sw);
    Dispatcher().SetEagle(eagle);
    Dispatcher().DoAction();
    EXPECT_EQ(eagle->presses, 1);
    EXPECT_FALSE(IsSwitching());

    // Leaving the eagle keeps the kind at EAGLE but drops the object, so the press finds nothing.
    // The switch was never left, yet it does not get the press back by itself.
    Dispatcher().SetEagle(nullptr);
    EXPECT_FALSE(ActionButtonOn());
    Dispatcher().DoAction();
    EXPECT_EQ(eagle->presses, 1);
    EXPECT_FALSE(IsSwitching());

    Dispatcher().SetCurSwitch(sw);
    Dispatcher().DoAction();
    EXPECT_TRUE(IsSwitching());
}

TEST_F(ActionControllerTest, DestroyedInteractableReadsAsNone) {
    auto* eagle = Add<CountingAction<twofold::Eagle>>();
    Dispatcher().SetEagle(eagle);
    // Takes the actor and its ability along, so the eagle pointer dangles from here on and no
    // press count can be read. The dispatcher has to notice by itself that its object is gone.
    engine::DestroyImmediate(eagle->GetActor()->GetGameObject());
    EXPECT_FALSE(Dispatcher().IsCanDoAction());
    Dispatcher().DoAction();  // must not reach the destroyed ability
}

TEST_F(ActionControllerTest, SecondJumpStepIsMarkedFinishedByAnyPress) {
    tutorial->TryTutorial(TutorialType::Home_SecondJump);
    ASSERT_FALSE(tutorial->GetIsFinishedFirstHomeTutorial());
    // No interactable is set, so the mark comes from the press itself and not from an object it
    // reached.
    Dispatcher().DoAction();
    EXPECT_TRUE(tutorial->GetIsFinishedFirstHomeTutorial());
}

TEST_F(ActionControllerTest, CanDoActionCountsEveryKindButACheckPoint) {
    ActionController& d = Dispatcher();
    EXPECT_FALSE(d.IsCanDoAction());
    d.SetCurCheckPoint(Add<twofold::CheckPoint>());
    // The check point would still take a press; only this query leaves it out.
    EXPECT_FALSE(d.IsCanDoAction());

    auto* sw = Add<twofold::Switch>();
    sw->isLocked = true;
    d.SetCurSwitch(sw);
    EXPECT_FALSE(d.IsCanDoAction());
    sw->isLocked = false;
    EXPECT_TRUE(d.IsCanDoAction());
    // Cleared so that the switch cannot be the reason for the next true answer.
    d.SetCurSwitch(nullptr);

    AddInsideObject(true);  // the portal cannot transfer: not asked here
    d.SetPortal(Add<twofold::Portal>());
    EXPECT_TRUE(d.IsCanDoAction());
    d.SetPortal(nullptr);
    d.SetHomeDoor(Add<twofold::HomeDoor>());
    EXPECT_TRUE(d.IsCanDoAction());
}

}  // namespace
