// The lever, the press plates and the TV block in the game scene: the action key works a lever
// in its cell and its light follows its state; plates follow the bodies standing on them; TV
// blocks turn solid and hold boxes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/MapData.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Collision.h"
#include "game/objects/LightLine.h"
#include "game/objects/PressSwitch.h"
#include "game/objects/PressSwitchBase.h"
#include "game/objects/Pushable.h"
#include "game/objects/Switch.h"
#include "game/objects/TV.h"
#include "game/objects/Trigger.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::AbilityType;
using twofold::Actor;
using twofold::GameData;
using twofold::Switch;

// For switches the config is an id, optionally followed by ";1" to start on: "3" is off at start
// and "3;1" is on. Receivers and TVs take just the id, and boxes take an empty config.
twofold::SpriteData CellWith(const char* name, int col, int row, int layer, const char* config) {
    twofold::SpriteData record = twofold::test::Cell(name, col, row, layer);
    record.config = config;
    return record;
}

// A floor over row 0 and the given records, opened as the game scene with the player landed.
struct SwitchLevel {
    // The tutorial flag, the frame images and the map must all be in place before OpenGameScene.
    // The extra records are taken by value and moved into the map.
    explicit SwitchLevel(std::vector<twofold::SpriteData> extra) {
        GameData::isFinishAllTutorial = true;
        twofold::test::WriteFrames(t, "light_switch_mark_on_", 2);
        twofold::test::WriteFrames(t, "light_switch_mark_off_", 2);
        for (const char* prefix : {"switch_a_on_", "switch_b_", "switch_b_cube_on_",
                                   "switch_c_cube_on_", "tv_on_", "tv_off_", "tv_turn_on_off_"})
            twofold::test::WriteFrames(t, prefix, 3);
        twofold::MapData map;
        map.mapID = 99;
        map.memoryCount = 1;
        std::vector<twofold::SpriteData> records;
        // The floor covers columns 0 to 15, so the columns used by the tests must stay in that
        // range. The floor cells come first and the extra records keep their order after them,
        // which the tests rely on when they tell two boxes or two bases apart by index.
        for (int col = 0; col < 16; ++col)
            records.push_back(twofold::test::Cell("m", col, 0, -56));
        for (auto& record : extra)
            records.push_back(std::move(record));
        map.spriteDatas = std::move(records);
        twofold::test::OpenGameScene(t, map, 3);
        player = twofold::GameController::GetInstance()->GetPlayer();
    }
    // Actors of `type` in registry order.
    std::vector<Actor*> All(AbilityType type) {
        std::vector<Actor*> found;
        for (const auto& entry : twofold::ActorManager::GetInstance()->GetAbilityActors(type))
            if (entry) found.push_back(entry.Get());
        return found;
    }
    // Gives null when no actor of the type is registered, so a caller that does not check must
    // have placed one.
    Actor* First(AbilityType type) {
        const auto& list = twofold::ActorManager::GetInstance()->GetAbilityActors(type);
        return list.empty() ? nullptr : list.front().Get();
    }
    // Puts the player down at the centre of `col` and waits until it stands idle.
    bool PlaceAt(int col) {
        // The height is kept and just x changes, so this works between spots of equal floor
        // height. The result is false if the player is not idle within 400 frames.
        const float y = twofold::UIUtils::GetPosition(player->GetRectTransform()).y;
        twofold::UIUtils::SetPosition(player->GetRectTransform(),
                                      {twofold::MathUtil::GetScreenPosByGirdPos(col, 1).x, y});
        return t.RunFramesUntilAtMost([&] { return IsIdle(); }, 400);
    }
    // Both conditions are needed: the player can be grounded while still in another state, such as
    // the one that works a lever.
    bool IsIdle() {
        return player->IsGrounded() && player->IsInState(twofold::PlayerStateIdle::GetInstance());
    }
    // The action key, then the frames until the player is idle again.
    bool Act() {
        t.TapKey(GameData::KeyCode_Action);
        // These frames let the tap be read and the player leave idle. Without them the wait below
        // could see the player still idle from before the key press and return at once.
        t.RunFrames(2);
        return t.RunFramesUntilAtMost([&] { return IsIdle(); }, 400);
    }

    // Moves an actor to the centre of cell (col, row) and lets the physics settle.
    void Move(Actor* actor, int col, int row, int frames = 10) {
        // The actor jumps there in one step without crossing the cells between, so overlap events
        // come from the frames run afterwards. Tests that check a plate pass 30 frames to give its
        // animation time to finish as well.
        twofold::UIUtils::SetPosition(actor->GetRectTransform(),
                                      {twofold::MathUtil::GetScreenPosByGirdPos(col, row).x,
                                       twofold::MathUtil::GetScreenPosByGirdPos(col, row).y});
        t.RunFrames(frames);
    }

    // The engine lives as long as the level object, so a test that loops over kinds gets a new one
    // in each pass.
    twofold::test::TestEngine t;
    twofold::Player* player = nullptr;
};

// A receiver of the switch network made outside the level file.
twofold::Trigger* Receiver(const char* config) {
    // The actor is built by hand, so a level has to be open first. The config is set before the
    // ability is added, so the trigger finds its id whenever it first reads it.
    engine::Image* image = twofold::UIUtils::CreatImage();
    Actor* actor = image->GetGameObject()->AddComponent<Actor>();
    actor->SetConfig(config);
    actor->AddAbility(AbilityType::TRIGGER);
    return actor->GetAbility<twofold::Trigger>(AbilityType::TRIGGER);
}

// The base and the plate are two actors: the base carries the glow animation, and the plate it
// refers to carries the Switch. A missing link gives null, but the base itself must not be null.
Switch* PlateSwitch(Actor* base) {
    auto* ability = base->GetAbility<twofold::PressSwitchBase>(AbilityType::PRESSSWITCHBASE);
    Actor* plate = ability ? ability->GetPressSwitchActor() : nullptr;
    return plate ? plate->GetAbility<Switch>(AbilityType::SWITCH) : nullptr;
}

// The sprite the actor's image shows.
std::string Shown(Actor* actor) {
    // An empty string stands for no image or no sprite.
    const engine::Image* image = actor->GetImage();
    return image && image->GetSprite() ? image->GetSprite()->name : "";
}

std::string Playing(Actor* actor) {
    // A stopped animation can still have a sprite name, so the playing check is what makes an
    // empty string mean that nothing runs.
    const auto* animation = actor->GetAbility<twofold::FrameAnimation>(AbilityType::FRAMEANIMATION);
    return animation && animation->IsPlaying() ? animation->GetCurSpriteName() : "";
}

// The light is an actor of its own, reached through the lever's LightLine. Unlike Playing, this
// gives the prefix even when the animation has stopped.
std::string LightPrefix(Actor* actor) {
    const auto* line = actor->GetAbility<twofold::LightLine>(AbilityType::LIGHTLINE);
    if (!line || !line->GetLightActor()) return "";
    const auto* animation =
        line->GetLightActor()->GetAbility<twofold::FrameAnimation>(AbilityType::FRAMEANIMATION);
    return animation ? animation->GetCurSpriteName() : "";
}

// The lever is worked first from three columns away, then twice in its own cell, so each step has
// one expected change: none, on, off.
TEST(LeverSwitch, TheActionKeyInItsCellTogglesItsTriggersAndItsLight) {
    SwitchLevel level({CellWith("switch_a_on_01", 6, 1, -59, "5")});
    ASSERT_NE(level.player, nullptr);
    Actor* leverActor = level.First(AbilityType::WRENCHSWITCH);
    ASSERT_NE(leverActor, nullptr);
    Switch* lever = leverActor->GetAbility<Switch>(AbilityType::SWITCH);
    ASSERT_NE(lever, nullptr) << "the catalogue's lever is a switch";
    // A receiver of the lever's id and one of another id.
    twofold::Trigger* same = Receiver("5");
    // This one must stay off when the lever turns on, which shows that the signal is matched by id
    // and not sent to all triggers.
    twofold::Trigger* other = Receiver("6");
    EXPECT_EQ(LightPrefix(leverActor), "light_switch_mark_off_") << "shown from the start";

    ASSERT_TRUE(level.PlaceAt(9));
    ASSERT_TRUE(level.Act());
    EXPECT_FALSE(lever->IsOn()) << "out of its cell the key does nothing";

    ASSERT_TRUE(level.PlaceAt(6));
    ASSERT_TRUE(level.Act());
    EXPECT_TRUE(lever->IsOn());
    EXPECT_TRUE(same->IsOn());
    EXPECT_FALSE(other->IsOn());
    EXPECT_EQ(LightPrefix(leverActor), "light_switch_mark_on_");
    const auto* frames =
        leverActor->GetAbility<twofold::FrameAnimation>(AbilityType::FRAMEANIMATION);
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->GetCurSpriteName(), "switch_a_on_");
    // On and off share one set of frames, so the direction is what tells them apart; the sprite
    // prefix alone would not.
    EXPECT_FALSE(frames->GetIsReverse());

    // The player is still in the lever's cell, so a second press needs no new placing.
    ASSERT_TRUE(level.Act());
    EXPECT_FALSE(lever->IsOn());
    EXPECT_FALSE(same->IsOn());
    EXPECT_EQ(LightPrefix(leverActor), "light_switch_mark_off_");
    EXPECT_TRUE(frames->GetIsReverse()) << "the same frames backwards";
}

// A base in the floor's top row at column 5, the box beside it at column 3, both on the floor.
TEST(PressSwitch, ABoxOnThePlatePressesItAndOffReleasesItTheGlowByKind) {
    // The two kinds glow in opposite states: switch_c_cube glows while released and goes dark when
    // pressed, switch_b_cube the other way round. The plate and its receiver behave the same for
    // both.
    const struct {
        const char* base;
        bool isGlowWhenReleased;
    } kinds[] = {{"switch_c_cube", true}, {"switch_b_cube", false}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.base);
        // Both passes run in one process, so state left by the previous level is cleared before
        // the next one opens.
        twofold::test::ResetGameProcessState();
        SwitchLevel level({CellWith(kind.base, 5, 1, -56, "3"), CellWith("box_a", 3, 1, -57, "")});
        Actor* base = level.First(AbilityType::PRESSSWITCHBASE);
        Actor* box = level.First(AbilityType::PUSHABLE);
        ASSERT_TRUE(base && box);
        Switch* plate = PlateSwitch(base);
        ASSERT_NE(plate, nullptr);
        twofold::Trigger* laser = Receiver("3");
        const std::string glow = std::string(kind.base) + "_on_";
        level.t.RunFrames(10);
        // The base sits right at its plate, so its own body has to be left out of what counts as
        // pressing.
        EXPECT_FALSE(plate->IsOn()) << "its own base never presses it";
        EXPECT_EQ(Playing(base), kind.isGlowWhenReleased ? glow : "");

        // The base fills row 1, so row 2 is the cell on top of it, where the box rests on the
        // plate.
        level.Move(box, 5, 2, 30);
        EXPECT_TRUE(plate->IsOn());
        EXPECT_TRUE(laser->IsOn());
        EXPECT_EQ(Playing(base), kind.isGlowWhenReleased ? "" : glow);
        // Three frames were written for switch_b_, so 03 is the end of a forward run and 01 the
        // end of the run back.
        EXPECT_EQ(Shown(plate->GetActor()), "switch_b_03") << "pressed: run forward";

        level.Move(box, 8, 1, 30);
        EXPECT_FALSE(plate->IsOn());
        EXPECT_FALSE(laser->IsOn());
        EXPECT_EQ(Playing(base), kind.isGlowWhenReleased ? glow : "");
        EXPECT_EQ(Shown(plate->GetActor()), "switch_b_01") << "released: run back";
    }
}

TEST(PressSwitch, TwoBodiesOnThePlateOneLeavingKeepsItPressed) {
    SwitchLevel level({CellWith("switch_c_cube", 5, 1, -56, "3"), CellWith("box_a", 3, 1, -57, ""),
                       CellWith("box_a", 9, 1, -57, "")});
    // Registry order decides which box is which: the first is moved by physics, while the second
    // stays at column 9 and reaches the plate just through the calls made by hand.
    const std::vector<Actor*> boxes = level.All(AbilityType::PUSHABLE);
    ASSERT_EQ(boxes.size(), 2u);
    Switch* plate = PlateSwitch(level.First(AbilityType::PRESSSWITCHBASE));
    auto collider = [](Actor* box) {
        return box->GetAbility<twofold::Collision>(AbilityType::COLLISION)->GetBoxCollider2D();
    };
    // The box stands on the plate; the second one's sensor events come by hand, as the physics
    // engine gives them for a body reaching over the sensor's edge.
    level.Move(boxes[0], 5, 2, 30);
    plate->OnOverlapEnter(collider(boxes[1]));
    ASSERT_TRUE(plate->IsOn());
    // One entry comes from the physics and one from the call above.
    ASSERT_EQ(plate->GetObjectsInRegion().size(), 2u);
    plate->OnOverlapExit(collider(boxes[1]));
    // A few frames pass before the check, so a release made by a later update would show up too,
    // not just one made inside the exit call.
    level.t.RunFrames(5);
    EXPECT_TRUE(plate->IsOn()) << "the box left on it still presses it";
    plate->OnOverlapEnter(collider(boxes[1]));
    // The list goes from two bodies to one through a real exit event, the opposite order of the
    // case above.
    level.Move(boxes[0], 3, 1, 30);
    EXPECT_TRUE(plate->IsOn()) << "the second body is still listed";
    // No frame runs before the next check, so the release has to happen within this exit call.
    plate->OnOverlapExit(collider(boxes[1]));
    EXPECT_FALSE(plate->IsOn()) << "the last one gone";
}

TEST(PressSwitch, InsideTheReversibleKindIsOnWhileEmptyTheOtherKindIsNot) {
    // Inside, switch_b_cube is on while empty and off while pressed; switch_c_cube keeps the
    // outside rule, off while empty and on while pressed. The expected pressed value is therefore
    // the negation of the flag in both rows.
    const struct {
        const char* base;
        bool isReversible;
    } kinds[] = {{"switch_b_cube", true}, {"switch_c_cube", false}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.base);
        twofold::test::ResetGameProcessState();
        SwitchLevel level({CellWith(kind.base, 5, 1, -56, "3"), CellWith("box_a", 3, 1, -57, "")});
        Actor* box = level.First(AbilityType::PUSHABLE);
        Switch* plate = PlateSwitch(level.First(AbilityType::PRESSSWITCHBASE));
        twofold::Trigger* laser = Receiver("3");
        twofold::GameController* game = twofold::GameController::GetInstance();

        // The world changes while the plate is empty, so the reversible kind has to turn on
        // without any body entering or leaving.
        game->TryChangeToInsideWorld();
        level.t.RunFrames(5);
        EXPECT_EQ(plate->IsOn(), kind.isReversible) << "empty, inside";
        EXPECT_EQ(laser->IsOn(), kind.isReversible);
        level.Move(box, 5, 2, 30);
        EXPECT_EQ(plate->IsOn(), !kind.isReversible) << "pressed, inside";
        EXPECT_EQ(laser->IsOn(), !kind.isReversible);

        // The box is still on the plate. For the reversible kind this turns off into on, for the
        // other kind the plate simply stays on.
        game->TryChangeToOutsideWorld();
        level.t.RunFrames(10);
        EXPECT_TRUE(plate->IsOn()) << "pressed again by the box once outside";
        EXPECT_TRUE(laser->IsOn());
    }
}

TEST(PressSwitch, AnotherBaseStackedOnThePlatePressesIt) {
    // The second base is one row above the first, where a box would stand. The ids differ, so the
    // lower plate cannot be on just because the two share a signal.
    SwitchLevel level(
        {CellWith("switch_c_cube", 5, 1, -56, "3"), CellWith("switch_c_cube", 5, 2, -56, "4")});
    const std::vector<Actor*> bases = level.All(AbilityType::PRESSSWITCHBASE);
    ASSERT_EQ(bases.size(), 2u);
    level.t.RunFrames(10);
    EXPECT_TRUE(PlateSwitch(bases[0])->IsOn()) << "the stacked base stands on the lower plate";
    EXPECT_FALSE(PlateSwitch(bases[1])->IsOn()) << "nothing on the upper one";
}

// Each case has its own block, so its level is destroyed at the closing brace, before the process
// state is reset for the next one.
TEST(PressSwitch, AnEmptyPlateWhoseStateWentStaleIsReleasedUnlessALeverOfItsIdHoldsIt) {
    // On at start by its config, nothing on it: released in the first frames.
    {
        SwitchLevel level({CellWith("switch_c_cube", 5, 1, -56, "3;1")});
        twofold::Trigger* laser = Receiver("3");
        level.t.RunFrames(2);
        EXPECT_FALSE(PlateSwitch(level.First(AbilityType::PRESSSWITCHBASE))->IsOn());
        EXPECT_FALSE(laser->IsOn());
    }
    twofold::test::ResetGameProcessState();
    // A box that vanishes without an exit event.
    {
        SwitchLevel level(
            {CellWith("switch_c_cube", 5, 1, -56, "3"), CellWith("box_a", 3, 1, -57, "")});
        Actor* box = level.First(AbilityType::PUSHABLE);
        Switch* plate = PlateSwitch(level.First(AbilityType::PRESSSWITCHBASE));
        level.Move(box, 5, 2, 30);
        ASSERT_TRUE(plate->IsOn());
        // The deactivated box leaves the plate on with nothing standing there. Two frames are
        // enough to notice this and release it.
        box->GetGameObject()->SetActive(false);
        level.t.RunFrames(2);
        EXPECT_FALSE(plate->IsOn());
    }
    twofold::test::ResetGameProcessState();
    // A lever of the same id turns the empty plate on and holds it until it turns off.
    {
        // The plate stays empty throughout, so the shared id 3 is the one thing that can turn it
        // on.
        SwitchLevel level({CellWith("switch_c_cube", 5, 1, -56, "3"),
                           CellWith("switch_a_on_01", 9, 1, -59, "3")});
        Switch* plate = PlateSwitch(level.First(AbilityType::PRESSSWITCHBASE));
        Receiver("3");
        ASSERT_TRUE(level.PlaceAt(9));
        ASSERT_TRUE(level.Act());
        // Ten frames are well beyond the two within which the cases above were released, so a
        // plate still on here is being held.
        level.t.RunFrames(10);
        EXPECT_TRUE(plate->IsOn());
        // Turning the lever off ends the hold, and the empty plate is off by the time the player
        // is idle again.
        ASSERT_TRUE(level.Act());
        EXPECT_FALSE(plate->IsOn());
    }
}

// A TV of id 5 on columns 6-7, rows 1-2; a lever of id 5 at column 3.
TEST(TvBlock, OnItIsSolidAndHoldsTheBoxesInItsAreaOffItLetsThemThrough) {
    // One box starts at column 7, within the TV's two columns, and the other at column 10, outside
    // them, so the lock can be checked on both sides of the edge.
    SwitchLevel level({CellWith("tv_off_01", 6, 1, -56, "5"),
                       CellWith("switch_a_on_01", 3, 1, -59, "5"), CellWith("box_a", 7, 1, -57, ""),
                       CellWith("box_a", 10, 1, -57, "")});
    Actor* tvActor = level.First(AbilityType::TV);
    ASSERT_NE(tvActor, nullptr);
    auto* tv = tvActor->GetAbility<twofold::TV>(AbilityType::TV);
    auto* collision = tvActor->GetAbility<twofold::Collision>(AbilityType::COLLISION);
    const std::vector<Actor*> boxes = level.All(AbilityType::PUSHABLE);
    ASSERT_EQ(boxes.size(), 2u);
    auto* inside = boxes[0]->GetAbility<twofold::Pushable>(AbilityType::PUSHABLE);
    auto* outside = boxes[1]->GetAbility<twofold::Pushable>(AbilityType::PUSHABLE);
    EXPECT_TRUE(collision->IsTrigger()) << "off: pass-through";
    EXPECT_EQ(Playing(tvActor), "tv_off_");
    // The block covers columns 6 and 7, so its centre lies on the border between them, half a
    // column to the right of column 6's centre.
    EXPECT_EQ(twofold::UIUtils::GetPosition(tvActor->GetRectTransform()).x,
              twofold::MathUtil::GetScreenPosByGirdPos(6, 1).x + 54.0f);

    ASSERT_TRUE(level.PlaceAt(3));
    // The player works the lever, which reaches the TV through the shared id 5. Turning solid and
    // locking the box are checked straight after the player is idle again.
    ASSERT_TRUE(level.Act());
    EXPECT_TRUE(tv->GetIsOn());
    EXPECT_FALSE(collision->IsTrigger()) << "on: solid";
    EXPECT_TRUE(inside->isLockedByTV);
    EXPECT_FALSE(outside->isLockedByTV);
    // The turning animation plays first, so the on loop is checked after 30 more frames.
    level.t.RunFrames(30);
    EXPECT_EQ(Playing(tvActor), "tv_on_") << "the turn, then the on loop";

    // The second press must undo all of it: the block becomes pass-through again and the box is
    // freed.
    ASSERT_TRUE(level.Act());
    EXPECT_FALSE(tv->GetIsOn());
    EXPECT_TRUE(collision->IsTrigger());
    EXPECT_FALSE(inside->isLockedByTV) << "released";
    level.t.RunFrames(30);
    EXPECT_EQ(Playing(tvActor), "tv_off_");
}

TEST(TvBlock, ABoxStandingOnAPlateInItsAreaStaysFree) {
    // The TV and the plate's base share cell (5, 1) and id 5, so a box moved onto the plate is
    // within the TV's area and is also what turns it on.
    SwitchLevel level({CellWith("tv_off_01", 5, 1, -56, "5"),
                       CellWith("switch_c_cube", 5, 1, -56, "5"),
                       CellWith("box_a", 3, 1, -57, "")});
    Actor* box = level.First(AbilityType::PUSHABLE);
    level.Move(box, 5, 2, 30);
    auto* tv = level.First(AbilityType::TV)->GetAbility<twofold::TV>(AbilityType::TV);
    EXPECT_TRUE(tv->GetIsOn()) << "the plate turned it on";
    // This is the exception to the lock: the box is in the area of a TV that is on, yet it stays
    // free because it stands on a plate.
    EXPECT_FALSE(box->GetAbility<twofold::Pushable>(AbilityType::PUSHABLE)->isLockedByTV);
}

TEST(TvBlock, StartsSolidFromItsFirstSameIdSwitchInEitherOrder) {
    // The TV takes its starting state from a switch with its own id. "5;1" starts it on whichever
    // of the two was placed first, "5" leaves it off, and "6;1" has no effect because the ids
    // differ.
    const struct {
        const char* name;
        bool isTvFirst;
        const char* switchConfig;
        bool isOn;
    } cases[] = {
        {"the TV placed first", true, "5;1", true},
        {"the lever placed first", false, "5;1", true},
        {"off at start", true, "5", false},
        {"another id", true, "6;1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        twofold::test::ResetGameProcessState();
        std::vector<twofold::SpriteData> records = {
            CellWith("tv_off_01", 8, 1, -56, "5"),
            CellWith("switch_a_on_01", 3, 1, -59, c.switchConfig)};
        // Swapping the records puts the lever ahead of the TV in the map, so the TV must get its
        // state right in both orders.
        if (!c.isTvFirst) std::swap(records[0], records[1]);
        SwitchLevel level(std::move(records));
        Actor* tvActor = level.First(AbilityType::TV);
        ASSERT_NE(tvActor, nullptr);
        // Nobody touches the lever and the test runs no frames of its own, so this is the state
        // that opening the scene produced.
        EXPECT_EQ(tvActor->GetAbility<twofold::TV>(AbilityType::TV)->GetIsOn(), c.isOn);
        // Solid is the opposite of trigger, so a TV that starts on must already block.
        EXPECT_EQ(tvActor->GetAbility<twofold::Collision>(AbilityType::COLLISION)->IsTrigger(),
                  !c.isOn);
    }
}

}  // namespace
