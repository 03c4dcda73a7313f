// The hidden box: it crumbles when the inside world comes and builds itself up again outside,
// unless another solid object holds its cell.

#include "game/objects/PushableHideInside.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/GameDataController.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "game/objects/Boom.h"
#include "game/objects/Collision.h"
#include "game/objects/Gravity.h"
#include "game/objects/LightLine.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::test::PlaceActor;
using twofold::test::SetWorld;

using twofold::AbilityType;
using twofold::Actor;
using twofold::PushableHideInside;

class PushableHideInsideTest : public ::testing::Test {
  protected:
    // The constructor runs anew for each test, so every test starts from a fresh engine and level
    // flow on map 3. The frame files are written before the flow opens; the looks compared below
    // are the first and the last of the three box_outside_ frames.
    PushableHideInsideTest() {
        twofold::test::WriteFrames(t, "box_outside_", 3);
        twofold::test::WriteFrames(t, "light_outside_box_", 3);
        twofold::test::OpenLevelFlow(t, 3, 1);
    }

    static PushableHideInside* BoxOf(Actor* a) {
        return a->GetAbility<PushableHideInside>(AbilityType::PUSHABLEHIDEINSIDE);
    }
    static std::string SpriteOf(Actor* a) {
        const auto& sprite = a->GetImage()->GetSprite();
        return sprite ? sprite->name : "";
    }

    twofold::test::TestEngine t;
};

TEST_F(PushableHideInsideTest, InsideTheBoxCrumblesAfterTheDelayAndLetsThePlayerThrough) {
    Actor* box = PlaceActor({AbilityType::PUSHABLEHIDEINSIDE}, 4, 2);
    // PlaceActor asks for the one ability, yet the checks below find collision, gravity, light
    // line and pushable on the box as well, so they come with it by this point.
    box->OnGameStateEnterStart();
    auto* collision = box->GetAbility<twofold::Collision>(AbilityType::COLLISION);
    auto* gravity = box->GetAbility<twofold::Gravity>(AbilityType::GRAVITY);
    auto* light = box->GetAbility<twofold::LightLine>(AbilityType::LIGHTLINE);
    ASSERT_TRUE(collision && gravity && light);
    ASSERT_TRUE(box->IsExistAbility(AbilityType::PUSHABLE));
    EXPECT_TRUE(collision->IsEnable());
    EXPECT_TRUE(gravity->GetEnabled());
    EXPECT_TRUE(light->GetIsShowAnimation());

    // The switch flips the broken flag, collision, gravity and light at once, before a frame runs,
    // while the image still shows the whole box. So the player can pass before the crumbling is
    // seen.
    SetWorld(true, {box});
    EXPECT_TRUE(BoxOf(box)->IsBroken());
    EXPECT_FALSE(collision->IsEnable());
    EXPECT_FALSE(gravity->GetEnabled());
    EXPECT_FALSE(light->GetIsShowAnimation());
    EXPECT_EQ(SpriteOf(box), "box_outside_03") << "the whole box first";
    t.RunSeconds(0.15);
    EXPECT_EQ(SpriteOf(box), "box_outside_03") << "still within the delay";
    // The look has to change between 0.15 s and 0.65 s after the switch. Crumbling ends on frame
    // 01 and building ends on frame 03, and the crumbled box stays a shown object.
    t.RunSeconds(0.5);
    EXPECT_EQ(SpriteOf(box), "box_outside_01") << "crumbled";
    EXPECT_TRUE(box->IsShowingGameObject());

    SetWorld(false, {box});
    EXPECT_FALSE(BoxOf(box)->IsBroken());
    EXPECT_TRUE(collision->IsEnable());
    EXPECT_TRUE(gravity->GetEnabled());
    EXPECT_TRUE(light->GetIsShowAnimation());
    t.RunSeconds(0.7);
    EXPECT_EQ(SpriteOf(box), "box_outside_03") << "built again";
}

TEST_F(PushableHideInsideTest, OnlyAnotherShownSolidObjectInTheCellKeepsTheBoxBroken) {
    const struct {
        const char* name;
        std::initializer_list<AbilityType> types;
        int colOffset;
        bool isFadedOut;  // the jet cube was recalled
        bool isHidden;
        bool isTrigger;
        bool blocks;
    } cases[] = {
        {"nothing", {}, 0, false, false, false, false},
        {"a box", {AbilityType::PUSHABLE}, 0, false, false, false, true},
        {"a ground tile", {AbilityType::COLLISION}, 0, false, false, false, true},
        {"a jet cube", {AbilityType::BOOM, AbilityType::COLLISION}, 0, false, false, false, true},
        {"a recalled jet cube",
         {AbilityType::BOOM, AbilityType::COLLISION},
         0,
         true,
         false,
         false,
         false},
        {"a memory point", {AbilityType::MEMORYPOINT}, 0, false, false, false, false},
        {"a TV block", {AbilityType::TV, AbilityType::COLLISION}, 0, false, false, false, false},
        {"a block solid inside", {AbilityType::COLLISIONINSIDE}, 0, false, false, false, false},
        {"another hidden box", {AbilityType::PUSHABLEHIDEINSIDE}, 0, false, false, false, false},
        {"a hidden block", {AbilityType::COLLISION}, 0, false, true, false, false},
        {"a sensor", {AbilityType::COLLISION}, 0, false, false, true, false},
        {"a box next door", {AbilityType::PUSHABLE}, 1, false, false, false, false},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing is removed between the cases, so each takes a row of its own: 2, 4 and so on up
        // to 24 for the twelfth. The gap of two keeps the leftovers of one case out of the cell of
        // the next.
        row += 2;
        Actor* box = PlaceActor({AbilityType::PUSHABLEHIDEINSIDE}, 4, row);
        // The box must be broken before the other object arrives, because the question is whether
        // the return outside may build it. The other object is placed and set up between the two
        // world switches.
        SetWorld(true, {box});
        ASSERT_TRUE(BoxOf(box)->IsBroken());
        Actor* other = PlaceActor(c.types, 4 + c.colOffset, row);
        // The lookup gives null for the kinds without this ability, so the fade flag reaches just
        // the two jet cube rows.
        if (auto* boom = other->GetAbility<twofold::Boom>(AbilityType::BOOM))
            boom->SetIsFadedOut(c.isFadedOut);
        if (c.isTrigger)
            other->GetAbility<twofold::Collision>(AbilityType::COLLISION)->SetTrigger(true);
        if (c.isHidden) other->HideGameObject();
        SetWorld(false, {box, other});
        // The state after the switch and a direct question about the cell must agree: covered
        // means still broken, free means built.
        EXPECT_EQ(BoxOf(box)->IsBroken(), c.blocks);
        EXPECT_EQ(BoxOf(box)->CheckCover(), c.blocks);
        // Where nothing blocked, the box is built already and there is nothing left to free.
        if (!c.blocks) continue;

        // The cell frees up: the next cover check of a jet cube builds the box.
        other->HideGameObject();
        BoxOf(box)->CheckIsBoomFly();
        EXPECT_FALSE(BoxOf(box)->IsBroken());
    }
}

TEST_F(PushableHideInsideTest, ACheckInsideNeverBuildsAndTheRestoredWorldGivesTheLook) {
    Actor* box = PlaceActor({AbilityType::PUSHABLEHIDEINSIDE}, 4, 2);
    SetWorld(true, {box});
    // The cell is empty here, so it is the inside world alone that keeps this check from building
    // the box.
    BoxOf(box)->CheckIsBoomFly();
    EXPECT_TRUE(BoxOf(box)->IsBroken());
    // The flag is written straight to the data controller without SetWorld, so the box has not
    // been told of a switch. CheckWorld has to read the flag itself and bring the box in line, in
    // both directions.
    twofold::GameDataController::GetInstance()->SetIsInside(false);
    BoxOf(box)->CheckWorld();
    EXPECT_FALSE(BoxOf(box)->IsBroken());
    twofold::GameDataController::GetInstance()->SetIsInside(true);
    BoxOf(box)->CheckWorld();
    EXPECT_TRUE(BoxOf(box)->IsBroken());
}

}  // namespace
