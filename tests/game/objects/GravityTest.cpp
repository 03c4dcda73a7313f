/*
 * Puts the gravity ability on a fresh image and checks what it does to the object's physics body,
 * with no level around it. Most tests take the ability from Body(), then either drive it through
 * its setters and read the body, or set the body and ask the ability. It adds a body where there
 * is none and takes over one that is there, so the test of an existing body builds its object by
 * hand. Low speed is what counts as rest, and rest lets Tick move a box to the middle of its row.
 */
#include "game/objects/Gravity.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/ui/UIUtils.h"
#include "tests/support/TestEngine.h"

using twofold::AbilityType;
using twofold::Gravity;

namespace {

struct GravityTest : ::testing::Test {
    Gravity* Body() {
        engine::Image* image = twofold::UIUtils::CreatImage();
        auto* actor = image->GetGameObject()->AddComponent<twofold::Actor>();
        actor->AddAbility(AbilityType::GRAVITY);
        return actor->GetAbility<Gravity>(AbilityType::GRAVITY);
    }

    twofold::test::TestEngine t;
};

TEST_F(GravityTest, MakesABodyAtTheGameScaleWithoutDrag) {
    Gravity* gravity = Body();
    engine::Rigidbody2D* body = gravity->GetRigidbody2D();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->GetGravityScale(), 2.4f);
    EXPECT_EQ(body->GetLinearDrag(), 0.0f);
    EXPECT_TRUE(gravity->IsUseGravity());
    // Gravity is switched through the body's scale, so turning it on again has to bring back 2.4
    // and not whatever the body holds at that moment, which is 0.
    gravity->UseGravity(false);
    EXPECT_EQ(body->GetGravityScale(), 0.0f);
    EXPECT_FALSE(gravity->IsUseGravity());
    gravity->UseGravity(true);
    EXPECT_FLOAT_EQ(body->GetGravityScale(), 2.4f);
}

TEST_F(GravityTest, KeepsTheObjectsBodyAndGivesEveryColliderTheFriction) {
    engine::Image* image = twofold::UIUtils::CreatImage();
    engine::GameObject* object = image->GetGameObject();
    auto* polygon = object->AddComponent<engine::PolygonCollider2D>();
    auto* actor = object->AddComponent<twofold::Actor>();
    // A polygon is no box: the collision ability adds its own after it.
    actor->AddAbility(AbilityType::COLLISION);
    auto* box = object->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    // Added by hand before GRAVITY, so that the ability meets an existing body; a second one would
    // show in the count below.
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    actor->AddAbility(AbilityType::GRAVITY);
    EXPECT_EQ(actor->GetAbility<Gravity>(AbilityType::GRAVITY)->GetRigidbody2D(), body);
    EXPECT_EQ(object->GetComponents<engine::Rigidbody2D>().size(), 1u);
    EXPECT_EQ(object->GetComponents<engine::BoxCollider2D>().size(), 1u);
    // Two null materials would compare equal in the next check, so one is tested for null first.
    ASSERT_NE(box->GetSharedMaterial(), nullptr);
    EXPECT_EQ(polygon->GetSharedMaterial(), box->GetSharedMaterial());
}

TEST_F(GravityTest, HorizontalSpeedsArePixelsAndVerticalOnesUnits) {
    Gravity* gravity = Body();
    // x is divided by 100 and y passes as it is. The single setters leave the other part alone: x
    // stays 3 after SetVelocityY and is not divided a second time.
    gravity->SetVelocity({300.0f, 5.0f});
    EXPECT_EQ(gravity->GetVelocity(), (engine::Vector2{3.0f, 5.0f}));
    gravity->SetVelocityY(-2.0f);
    EXPECT_EQ(gravity->GetVelocity(), (engine::Vector2{3.0f, -2.0f}));
    gravity->SetVelocityX(-150.0f);
    EXPECT_EQ(gravity->GetVelocity(), (engine::Vector2{-1.5f, -2.0f}));
}

TEST_F(GravityTest, ZeroSpeedThresholds) {
    Gravity* gravity = Body();
    const struct {
        engine::Vector2 velocity;  // units/s
        bool xZero;
        bool yZero;
    } cases[] = {
        {{0.099f, 0.99f}, true, true},
        {{0.1f, 1.0f}, false, false},
        {{-0.099f, -0.99f}, true, true},
        {{-0.1f, -1.0f}, false, false},
    };
    for (const auto& c : cases) {
        // Set on the body, since the ability's own setter would divide x by 100. Both limits are
        // exclusive: 0.1 units/s sideways and 1 unit/s up or down already count as moving.
        gravity->GetRigidbody2D()->SetVelocity(c.velocity);
        EXPECT_EQ(gravity->IsVelocityXZero(), c.xZero) << c.velocity.x;
        EXPECT_EQ(gravity->IsVelocityYZero(), c.yZero) << c.velocity.y;
        EXPECT_EQ(gravity->IsVelocityZero(), c.xZero && c.yZero);
    }
}

TEST_F(GravityTest, ConstraintsAndTheirComplement) {
    Gravity* gravity = Body();
    gravity->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ROTATION);
    EXPECT_EQ(gravity->GetRigidbody2D()->GetConstraints(), 4);
    // The bits are x = 1, y = 2 and rotation = 4, so all but x gives 7 - 1 = 6.
    gravity->SetReverseConstraints(engine::RigidbodyConstraints2D::FREEZE_POSITION_X);
    EXPECT_EQ(gravity->GetRigidbodyConstraints2D(), 6) << "everything but x frozen";
    gravity->EnableRigidbody2D(false);
    EXPECT_FALSE(gravity->GetEnabled());
}

TEST_F(GravityTest, ARestingBoxSnapsToTheMiddleOfItsRow) {
    Gravity* gravity = Body();
    twofold::Actor* actor = gravity->GetActor();
    // Row 4 spans -108..0; its middle is -54.
    twofold::UIUtils::SetPosition(actor->GetRectTransform(), {10.0f, -40.0f});
    // 0.5 is under the limit of 1 for y, so the box counts as resting though it is not quite
    // still.
    gravity->GetRigidbody2D()->SetVelocity({0.0f, 0.5f});
    EXPECT_TRUE(gravity->IsFixedPosY());
    gravity->Tick();
    EXPECT_EQ(twofold::UIUtils::GetPosition(actor->GetRectTransform()),
              (engine::Vector2{10.0f, -54.0f}));
    // Moving, or riding an elevator, it is left where it is.
    gravity->GetRigidbody2D()->SetVelocity({0.0f, -3.0f});
    EXPECT_FALSE(gravity->IsFixedPosY());
    gravity->GetRigidbody2D()->SetVelocity({0.0f, 0.0f});
    // The speed is zero here, so it is the elevator mark alone that stops the snap.
    gravity->SetIsOnElevator(true, nullptr);
    EXPECT_FALSE(gravity->IsFixedPosY());
}

}  // namespace
