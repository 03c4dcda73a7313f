#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsUnits.h"
#include "tests/support/PhysicsTestScene.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::RigidbodyConstraints2D;
using engine::Vector2;
using twofold::test::MakeBody;
using twofold::test::MakeBox;
using twofold::test::TestEngine;

namespace {
constexpr float DT = 0.02f;
constexpr float GAME_GRAVITY_SCALE = 2.4f;
const float G = 9.8f * GAME_GRAVITY_SCALE;  // 23.52 units/s^2
}  // namespace

TEST(Rigidbody, FallsByTheStepFormulaAndRestsOnTheGround) {
    TestEngine t;
    Rigidbody2D* box = MakeBody("box", 0, 1000, 100, 100);
    box->SetGravityScale(GAME_GRAVITY_SCALE);
    MakeBox("ground", 0, -50, 1000, 100);
    const int n = 25;
    t.RunFrames(n);
    // Semi-implicit Euler: after n steps the drop is g dt^2 n (n + 1) / 2.
    const float drop = G * DT * DT * n * (n + 1) / 2.0f;
    EXPECT_NEAR(box->GetTransform()->GetPosition().y, 1000.0f - engine::UnitsToPixels(drop), 0.05f);
    EXPECT_NEAR(box->GetVelocity().y, -G * DT * n, 1e-3f);

    t.RunFrames(100);
    // Resting on the tile top (y 0) within Box2D's skin of a pixel or two.
    const float y = box->GetTransform()->GetPosition().y;
    EXPECT_GE(y, 49.5f);
    EXPECT_LE(y, 52.0f);
    EXPECT_NEAR(box->GetVelocity().y, 0.0f, 0.05f);
}

TEST(Rigidbody, JumpTakeOffSpeedPeaksAtTheDesignedHeight) {
    TestEngine t;
    Rigidbody2D* body = MakeBody("player", 0, 0, 70, 88);
    body->SetGravityScale(GAME_GRAVITY_SCALE);
    body->SetConstraints(RigidbodyConstraints2D::FREEZE_ROTATION);
    const float v0 = std::sqrt(2.0f * 1.4f * G);
    body->SetVelocity({0.0f, v0});
    float peak = 0.0f;
    for (int i = 0; i < 40; ++i) {
        t.RunFrames(1);
        peak = std::max(peak, body->GetTransform()->GetPosition().y);
    }
    // The stepped peak: the last step with upward speed, k = floor(v0 / (g dt)).
    const int k = static_cast<int>(std::floor(v0 / (G * DT)));
    const float stepped = engine::UnitsToPixels(k * DT * v0 - G * DT * DT * k * (k + 1) / 2.0f);
    EXPECT_NEAR(peak, stepped, 0.1f);
    // Within half a step's travel of the continuous 140 px.
    EXPECT_NEAR(peak, 140.0f, engine::UnitsToPixels(v0 * DT) * 0.5f + 0.5f);
}

struct FreezeCase {
    int constraints;
    bool xFrozen;
    bool yFrozen;
};

class RigidbodyFreeze : public ::testing::TestWithParam<FreezeCase> {};

TEST_P(RigidbodyFreeze, FrozenAxesKeepPositionAndVelocity) {
    const FreezeCase c = GetParam();
    TestEngine t;
    Rigidbody2D* body = MakeBody("box", 100, 200, 108, 108);
    body->SetGravityScale(GAME_GRAVITY_SCALE);
    body->SetConstraints(c.constraints);
    body->SetVelocity({3.0f, 5.0f});
    t.RunFrames(10);
    const Vector2 p = body->GetTransform()->GetPosition().XY();
    const Vector2 v = body->GetVelocity();
    if (c.xFrozen) {
        EXPECT_FLOAT_EQ(p.x, 100.0f);
        EXPECT_FLOAT_EQ(v.x, 3.0f);
    } else {
        EXPECT_NEAR(p.x, 100.0f + 3.0f * 10 * DT * 100.0f, 0.1f);
    }
    if (c.yFrozen) {
        EXPECT_FLOAT_EQ(p.y, 200.0f);
        EXPECT_FLOAT_EQ(v.y, 5.0f);
    } else {
        EXPECT_LT(v.y, 5.0f);
    }
    EXPECT_EQ(body->GetBodyType(), engine::RigidbodyType2D::Dynamic);
}

INSTANTIATE_TEST_SUITE_P(Constraints, RigidbodyFreeze,
                         ::testing::Values(FreezeCase{RigidbodyConstraints2D::NONE, false, false},
                                           FreezeCase{RigidbodyConstraints2D::FREEZE_POSITION_X |
                                                          RigidbodyConstraints2D::FREEZE_ROTATION,
                                                      true, false},
                                           FreezeCase{RigidbodyConstraints2D::FREEZE_POSITION_Y |
                                                          RigidbodyConstraints2D::FREEZE_ROTATION,
                                                      false, true},
                                           FreezeCase{RigidbodyConstraints2D::FREEZE_ALL, true,
                                                      true}));

TEST(Rigidbody, FollowsCodeThatMovesItsTransformAndKeepsItsVelocity) {
    TestEngine t;
    Physics2D::Get().SetGravity({0.0f, 0.0f});
    GameObject* level = GameObject::Create("level");
    level->GetTransform()->SetPosition({500.0f, 0.0f, 0.0f});
    GameObject* o = MakeBox("box", 0, 0, 100, 100, level);
    o->GetTransform()->SetLocalPosition({100.0f, 300.0f, 0.0f});
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetVelocity({1.0f, 0.0f});
    t.RunFrames(1);
    // World position / 100, the container's offset included.
    EXPECT_NEAR(body->GetPosition().x, 6.02f, 1e-4f);
    EXPECT_NEAR(o->GetTransform()->GetLocalPosition().x, 102.0f, 1e-3f);

    // A teleport by the transform (here: the container) reaches the body before the step.
    level->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    t.RunFrames(1);
    EXPECT_NEAR(body->GetPosition().x, 1.04f, 1e-4f);
    EXPECT_NEAR(body->GetVelocity().x, 1.0f, 1e-5f);
}

TEST(Rigidbody, HidingRemovesTheBodyAndCopiesGetTheirOwn) {
    TestEngine t;
    Physics2D& world = Physics2D::Get();
    world.SetGravity({0.0f, 0.0f});
    Rigidbody2D* body = MakeBody("box", 0, 0, 100, 100);
    body->SetVelocity({0.0f, 2.0f});
    t.RunFrames(1);
    EXPECT_EQ(world.BodyCount(), 1);

    GameObject* copy = engine::Instantiate(body->GetGameObject());
    auto* copyBody = copy->GetComponent<Rigidbody2D>();
    copyBody->SetVelocity({0.0f, -2.0f});
    t.RunFrames(1);
    EXPECT_EQ(world.BodyCount(), 2);
    EXPECT_GT(body->GetTransform()->GetPosition().y, 0.0f);
    EXPECT_LT(copy->GetTransform()->GetPosition().y, body->GetTransform()->GetPosition().y);

    body->GetGameObject()->SetActive(false);
    EXPECT_EQ(world.BodyCount(), 1);
    const float hiddenY = body->GetTransform()->GetPosition().y;
    t.RunFrames(3);
    EXPECT_FLOAT_EQ(body->GetTransform()->GetPosition().y, hiddenY);
    body->GetGameObject()->SetActive(true);
    t.RunFrames(1);
    EXPECT_EQ(world.BodyCount(), 2);
    EXPECT_NEAR(body->GetVelocity().y, 2.0f, 1e-5f);

    engine::DestroyImmediate(copy);
    EXPECT_EQ(world.BodyCount(), 1);
}

TEST(Rigidbody, SimulatedOffAndSleepStopTheBody) {
    TestEngine t;
    Rigidbody2D* body = MakeBody("box", 0, 0, 100, 100);
    body->SetSimulated(false);
    t.RunFrames(5);
    EXPECT_FLOAT_EQ(body->GetTransform()->GetPosition().y, 0.0f);
    body->SetSimulated(true);
    body->Sleep();
    t.RunFrames(5);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_FLOAT_EQ(body->GetTransform()->GetPosition().y, 0.0f);
    body->SetVelocity({0.0f, 1.0f});
    t.RunFrames(1);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_GT(body->GetTransform()->GetPosition().y, 0.0f);
}
