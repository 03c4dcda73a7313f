// The switch network: ids read from config strings, same-id switches kept in one state, locks,
// restarts and the dispatch to the receiving object.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/MapData.h"
#include "game/core/ActionController.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/objects/BubbleGun.h"
#include "game/objects/Collision.h"
#include "game/objects/Laser.h"
#include "game/objects/Switch.h"
#include "game/objects/TV.h"
#include "game/objects/Trigger.h"
#include "game/player/Player.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::AbilityType;
using twofold::Actor;
using twofold::Switch;
using twofold::Trigger;

// gtest constructs a new fixture for each test, so the engine and the actors placed in one test
// are not carried into the next as members.
class SwitchNetworkTest : public ::testing::Test {
  protected:
    SwitchNetworkTest() { twofold::test::OpenLevelFlow(t, 3, 1); }

    // The config goes in before the abilities, so an ability that reads it while being added
    // already finds it. Abilities are added in list order, which the dispatch test uses to show
    // that this order does not decide the receiver.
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
    // `kinds` has to contain TRIGGER, since the lookup at the end asks for that ability. The other
    // kinds are the possible receivers and sit on the same actor, which tests reach through
    // GetActor().
    Trigger* PlaceTrigger(std::initializer_list<AbilityType> kinds, const std::string& config) {
        return Place(kinds, config)->GetAbility<Trigger>(AbilityType::TRIGGER);
    }

    twofold::test::TestEngine t;
};

// A switch config is split at semicolons: the first field is the id, the second turns the switch
// on at the start when it reads as 1, and later fields are ignored. "007;01" therefore gives id 7
// and on, while "7;2" gives 7 and off. A field that is no number or does not fit an int counts as
// 0, so "x;1" is id 0 but still on.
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
    // A trigger reads its whole config as one number, so "7;1", which is fine for a switch, gives
    // 0 here. The last two values lie one step outside the range of a 32-bit int; wrapping would
    // turn them into -2147483648 and 2147483647, so the expected 0 shows they are rejected.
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
    // Ids are compared as numbers, not as text: "005" reads as 5 and joins the first switch.
    Switch* b = PlaceSwitch("005");
    Trigger* trigger = PlaceTrigger({AbilityType::LASER, AbilityType::TRIGGER}, "5");
    auto* laser = trigger->GetActor()->GetAbility<twofold::Laser>(AbilityType::LASER);
    // The laser starts lit because turning the switch on is expected to darken it; from a dark
    // start the first check would prove nothing.
    laser->SetIsOn(true);

    // Only `a` is turned here. `b` follows through the trigger, and if that following turn flipped
    // the beam a second time, the laser would be lit again below.
    a->TurnOn(false);
    EXPECT_TRUE(a->IsOn());
    EXPECT_TRUE(b->IsOn()) << "the trigger's sync";
    EXPECT_TRUE(trigger->IsOn());
    EXPECT_FALSE(laser->GetIsOn()) << "the beam goes dark";
    // Turning off through the other switch shows that the sync works in both directions and that
    // neither switch is the master.
    b->TurnOff(false);
    EXPECT_FALSE(a->IsOn());
    EXPECT_FALSE(trigger->IsOn());
    EXPECT_TRUE(laser->GetIsOn()) << "the beam shines again";

    // Without a trigger of their id two switches stay independent.
    Switch* c = PlaceSwitch("6");
    // Both switches have id 6, but the sync runs through a trigger of that id and none is placed,
    // so turning `c` does not reach `d`.
    Switch* d = PlaceSwitch("6");
    c->TurnOn(false);
    EXPECT_FALSE(d->IsOn());
}

// The lock freezes the state the switch has at that moment, whether off or on, against direct
// turns as well as the trigger's sync. While one is locked, switches of the same id can therefore
// differ.
TEST_F(SwitchNetworkTest, ALockedSwitchIgnoresTurnsAndTheSync) {
    Switch* a = PlaceSwitch("5");
    Switch* locked = PlaceSwitch("5");
    PlaceTrigger({AbilityType::TRIGGER}, "5");
    locked->SetIsLocked(true);
    a->TurnOn(false);
    EXPECT_FALSE(locked->IsOn());
    locked->TurnOn(false);
    EXPECT_FALSE(locked->IsOn());
    // The second half needs a switch locked while on. It has to be unlocked for the turn and
    // locked again afterwards, since a turn on a locked switch is ignored.
    locked->SetIsLocked(false);
    locked->TurnOn(false);
    locked->SetIsLocked(true);
    // The sync of this turn would switch the other one off too; it stays on because of the lock.
    a->TurnOff(false);
    EXPECT_TRUE(locked->IsOn());
}

TEST_F(SwitchNetworkTest, RestartUnlocksAndReturnsToTheStartState) {
    Switch* player = PlaceSwitch("5");
    Switch* onAtStart = PlaceSwitch("8;1");
    Trigger* t5 = PlaceTrigger({AbilityType::TRIGGER}, "5");
    Trigger* t8 = PlaceTrigger({AbilityType::TRIGGER}, "8");
    // The start handler is called directly, after both triggers exist, so that the switch
    // configured as on can pass its start state to the trigger with id 8.
    onAtStart->OnGameStateEnterStart();
    EXPECT_TRUE(t8->IsOn());
    // Both switches are moved away from their start states before the restart: one goes on and is
    // then locked, the other goes off. The lock must come after the turn, or the turn would be
    // ignored.
    player->TurnOn(false);
    player->SetIsLocked(true);
    onAtStart->TurnOff(false);
    player->OnGameStateEnterRestart();
    onAtStart->OnGameStateEnterRestart();
    // The restart has to lift the lock as well as reset the state, and the reset must reach the
    // triggers: the one with id 5 goes off again, the one with id 8 comes back on.
    EXPECT_FALSE(player->GetIsLocked());
    EXPECT_FALSE(player->IsOn());
    EXPECT_FALSE(t5->IsOn());
    EXPECT_TRUE(onAtStart->IsOn());
    EXPECT_TRUE(t8->IsOn());
}

// One switch reaches both triggers with id 3, but within each actor a single receiver acts. The
// expected precedence is bubble gun, then laser, then TV. The second actor gets its laser before
// its bubble gun and the gun still wins, so the order of adding does not matter.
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
    // Both lasers start lit, so the one that receives the dispatch goes dark and the one that is
    // passed over can be seen to stay lit.
    laser->SetIsOn(true);
    secondLaser->SetIsOn(true);

    sw->TurnOn(false);
    EXPECT_FALSE(laser->GetIsOn()) << "the laser comes before the TV";
    EXPECT_FALSE(tv->GetIsOn()) << "only the laser acts, also when SetIsOn re-runs it";
    EXPECT_TRUE(gun->GetIsShooting()) << "the bubble gun comes first";
    EXPECT_TRUE(secondLaser->GetIsOn());
}

// A lever on the game scene's floor, the player put down along it: the lever is the action
// target only while the player stands in its cell (each place is reached from the one before),
// and any collider leaving its sensor clears that until the next physics step's stay event.
TEST(LeverSwitch, IsCurrentOnlyInItsCellAndABoxLeavingClearsItForOneStep) {
    constexpr int LEVER_COL = 6;
    twofold::test::TestEngine t;
    twofold::GameData::isFinishAllTutorial = true;
    twofold::MapData map;
    map.mapID = 99;
    map.memoryCount = 1;
    std::vector<twofold::SpriteData> records;
    // The floor fills columns 0 to 13 of row 0. The lever stands on it in column 6 and the box in
    // column 11, well clear of column 8, the farthest place the player is put.
    for (int col = 0; col < 14; ++col)
        records.push_back(twofold::test::Cell("m", col, 0, -56));
    records.push_back(twofold::test::Cell("switch_a_on_01", LEVER_COL, 1, -59));
    records.push_back(twofold::test::Cell("box_a", 11, 1, -57));
    map.spriteDatas = std::move(records);
    twofold::test::OpenGameScene(t, map, 3);
    t.DisableDrawing();
    twofold::Player* player = twofold::GameController::GetInstance()->GetPlayer();
    ASSERT_NE(player, nullptr);
    twofold::ActorManager* actors = twofold::ActorManager::GetInstance();
    // Exactly one match is required so that front() is certain to be the lever; the box lookup
    // below does the same.
    ASSERT_EQ(actors->GetAbilityActors(AbilityType::WRENCHSWITCH).size(), 1u);
    Actor* lever = actors->GetAbilityActors(AbilityType::WRENCHSWITCH).front().Get();
    lever->AddAbility(AbilityType::SWITCH);
    Switch* sw = lever->GetAbility<Switch>(AbilityType::SWITCH);
    ASSERT_EQ(actors->GetAbilityActors(AbilityType::PUSHABLE).size(), 1u);
    Actor* box = actors->GetAbilityActors(AbilityType::PUSHABLE).front().Get();
    twofold::ActionController* action = twofold::ActionController::GetInstance();
    // Waits up to 300 frames for the ground, then runs two more so the contacts can settle. The
    // grounded state is read again at the end, so a player who has left the floor by then counts
    // as not landed.
    auto land = [&] {
        for (int i = 0; i < 300 && !player->IsGrounded(); ++i)
            t.RunFrames(1);
        t.RunFrames(2);
        return player->IsGrounded();
    };
    ASSERT_TRUE(land());
    // Moves the player sideways at its current height. One frame runs before land(), whose loop
    // could otherwise stop at once on the grounded state left over from the previous place.
    auto putPlayer = [&](float x) {
        const float y = twofold::UIUtils::GetPosition(player->GetRectTransform()).y;
        twofold::UIUtils::SetPosition(player->GetRectTransform(), {x, y});
        t.RunFrames(1);
        return land();
    };
    const float leverX = twofold::MathUtil::GetScreenPosByGirdPos(LEVER_COL, 1).x;
    constexpr float CELL = twofold::MathUtil::GIRD_LENGTH;

    // The two flags differ in the first and fifth rows: 10 units beyond a cell edge the player
    // still overlaps the sensor but stands in the neighbouring cell, so overlap alone does not
    // make the lever current. The order matters, as the fourth row leaves the sensor completely
    // before the later rows enter it again.
    const struct {
        const char* where;
        float x;
        bool isInSensor;
        bool isCurrent;
    } places[] = {
        {"the next cell, the sensor overlapped", leverX - CELL / 2.0f - 10.0f, true, false},
        {"the lever's cell, near its left edge", leverX - CELL / 2.0f + 10.0f, true, true},
        {"the lever's centre", leverX, true, true},
        {"two cells away", leverX + 2.0f * CELL, false, false},
        {"the far cell, the sensor overlapped", leverX + CELL / 2.0f + 10.0f, true, false},
        {"back in the lever's cell", leverX, true, true},
    };
    auto isPlayerInSensor = [&] {
        for (const auto& object : sw->GetObjectsInRegion())
            if (object.Get() == player->GetGameObject()) return true;
        return false;
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.where);
        ASSERT_TRUE(putPlayer(p.x));
        EXPECT_EQ(isPlayerInSensor(), p.isInSensor);
        EXPECT_EQ(action->GetCurSwitch() == sw, p.isCurrent);
        EXPECT_EQ(action->IsCanDoAction(), p.isCurrent) << "the action button";
    }

    // The physics engine's exit of a box from the sensor, the player staying in the cell.
    sw->OnOverlapExit(
        box->GetAbility<twofold::Collision>(AbilityType::COLLISION)->GetBoxCollider2D());
    // No frame runs between the exit call and this check, so no stay event can have restored the
    // lever yet.
    EXPECT_EQ(action->GetCurSwitch(), nullptr);
    EXPECT_FALSE(action->IsCanDoAction());
    t.RunFrames(1);
    EXPECT_EQ(action->GetCurSwitch(), sw) << "the player's stay makes it current again";
    EXPECT_TRUE(action->IsCanDoAction());
}

}  // namespace
