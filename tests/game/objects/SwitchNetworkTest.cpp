// The switch network: ids read from config strings, same-id switches kept in one state, locks,
// restarts and the dispatch to the receiving object.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/UIUtils.h"
#include "game/objects/BubbleGun.h"
#include "game/objects/Laser.h"
#include "game/objects/Switch.h"
#include "game/objects/TV.h"
#include "game/objects/Trigger.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::AbilityType;
using twofold::Actor;
using twofold::Switch;
using twofold::Trigger;

class SwitchNetworkTest : public ::testing::Test {
  protected:
    SwitchNetworkTest() { twofold::test::OpenLevelFlow(t, 3, 1); }

    Actor* Place(std::initializer_list<AbilityType> types, const std::string& config) {
        engine::Image* image = twofold::UIUtils::CreatImage();
        Actor* actor = image->GetGameObject()->AddComponent<Actor>();
        actor->SetConfig(config);
        for (AbilityType type : types)
            actor->AddAbility(type);
        return actor;
    }
    Switch* PlaceSwitch(const std::string& config) {
        return Place({AbilityType::SWITCH}, config)->GetAbility<Switch>(AbilityType::SWITCH);
    }
    Trigger* PlaceTrigger(std::initializer_list<AbilityType> kinds, const std::string& config) {
        return Place(kinds, config)->GetAbility<Trigger>(AbilityType::TRIGGER);
    }

    twofold::test::TestEngine t;
};

TEST_F(SwitchNetworkTest, ConfigsGiveIdsAndTheStartState) {
    const struct {
        const char* config;
        int id;
        bool isDefaultOn;
    } switches[] = {
        {"7", 7, false},     {"7;1", 7, true},          {"7;0", 7, false},
        {"x;1", 0, true},    {"-3;1", -3, true},        {"007;01", 7, true},
        {" 7 ;+1", 7, true}, {"7;2", 7, false},         {"7;1;9", 7, true},
        {"", 0, false},      {"4294967296;1", 0, true}, {"7;99999999999", 7, false},
    };
    for (const auto& c : switches) {
        SCOPED_TRACE(c.config);
        Switch* sw = PlaceSwitch(c.config);
        EXPECT_EQ(sw->GetSwitchID(), c.id);
        EXPECT_EQ(sw->IsDefaultOn(), c.isDefaultOn);
    }
    const struct {
        const char* config;
        int id;
    } triggers[] = {{" 7 ", 7}, {"007", 7},        {"7;1", 0},        {"", 0},
                    {"a", 0},   {"2147483648", 0}, {"-2147483649", 0}};
    for (const auto& c : triggers) {
        SCOPED_TRACE(c.config);
        EXPECT_EQ(PlaceTrigger({AbilityType::TRIGGER}, c.config)->GetTriggerID(), c.id);
    }
}

TEST_F(SwitchNetworkTest, SameIdSwitchesShareOneStateAndFireTheirTriggerOnce) {
    Switch* a = PlaceSwitch("5");
    Switch* b = PlaceSwitch("005");
    Trigger* trigger = PlaceTrigger({AbilityType::LASER, AbilityType::TRIGGER}, "5");
    auto* laser = trigger->GetActor()->GetAbility<twofold::Laser>(AbilityType::LASER);
    laser->SetIsOn(true);

    a->TurnOn(false);
    EXPECT_TRUE(a->IsOn());
    EXPECT_TRUE(b->IsOn()) << "the trigger's sync";
    EXPECT_TRUE(trigger->IsOn());
    EXPECT_FALSE(laser->GetIsOn()) << "the beam goes dark";
    b->TurnOff(false);
    EXPECT_FALSE(a->IsOn());
    EXPECT_FALSE(trigger->IsOn());
    EXPECT_TRUE(laser->GetIsOn()) << "the beam shines again";

    // Without a trigger of their id two switches stay independent.
    Switch* c = PlaceSwitch("6");
    Switch* d = PlaceSwitch("6");
    c->TurnOn(false);
    EXPECT_FALSE(d->IsOn());
}

TEST_F(SwitchNetworkTest, ALockedSwitchIgnoresTurnsAndTheSync) {
    Switch* a = PlaceSwitch("5");
    Switch* locked = PlaceSwitch("5");
    PlaceTrigger({AbilityType::TRIGGER}, "5");
    locked->SetIsLocked(true);
    a->TurnOn(false);
    EXPECT_FALSE(locked->IsOn());
    locked->TurnOn(false);
    EXPECT_FALSE(locked->IsOn());
    locked->SetIsLocked(false);
    locked->TurnOn(false);
    locked->SetIsLocked(true);
    a->TurnOff(false);
    EXPECT_TRUE(locked->IsOn());
}

TEST_F(SwitchNetworkTest, RestartUnlocksAndReturnsToTheStartState) {
    Switch* player = PlaceSwitch("5");
    Switch* onAtStart = PlaceSwitch("8;1");
    Trigger* t5 = PlaceTrigger({AbilityType::TRIGGER}, "5");
    Trigger* t8 = PlaceTrigger({AbilityType::TRIGGER}, "8");
    onAtStart->OnGameStateEnterStart();
    EXPECT_TRUE(t8->IsOn());
    player->TurnOn(false);
    player->SetIsLocked(true);
    onAtStart->TurnOff(false);
    player->OnGameStateEnterRestart();
    onAtStart->OnGameStateEnterRestart();
    EXPECT_FALSE(player->GetIsLocked());
    EXPECT_FALSE(player->IsOn());
    EXPECT_FALSE(t5->IsOn());
    EXPECT_TRUE(onAtStart->IsOn());
    EXPECT_TRUE(t8->IsOn());
}

TEST_F(SwitchNetworkTest, DispatchGoesToTheFirstReceiverOnly) {
    Switch* sw = PlaceSwitch("3");
    Trigger* laserAndTv =
        PlaceTrigger({AbilityType::LASER, AbilityType::TV, AbilityType::TRIGGER}, "3");
    Trigger* gunAndLaser =
        PlaceTrigger({AbilityType::LASER, AbilityType::BUBBLEGUN, AbilityType::TRIGGER}, "3");
    auto* laser = laserAndTv->GetActor()->GetAbility<twofold::Laser>(AbilityType::LASER);
    auto* tv = laserAndTv->GetActor()->GetAbility<twofold::TV>(AbilityType::TV);
    auto* secondLaser = gunAndLaser->GetActor()->GetAbility<twofold::Laser>(AbilityType::LASER);
    auto* gun = gunAndLaser->GetActor()->GetAbility<twofold::BubbleGun>(AbilityType::BUBBLEGUN);
    laser->SetIsOn(true);
    secondLaser->SetIsOn(true);

    sw->TurnOn(false);
    EXPECT_FALSE(laser->GetIsOn()) << "the laser comes before the TV";
    EXPECT_FALSE(tv->GetIsOn()) << "only the laser acts, also when SetIsOn re-runs it";
    EXPECT_TRUE(gun->GetIsShooting()) << "the bubble gun comes first";
    EXPECT_TRUE(secondLaser->GetIsOn());
}

}  // namespace
