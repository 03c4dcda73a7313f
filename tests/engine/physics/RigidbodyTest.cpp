/*
 * Checks how bodies fall, rest, freeze, sleep and wake, and how they stay in step with transforms
 * that code moves. Expected positions are worked out from the time step and gravity, then compared
 * after a fixed number of frames, so one frame has to mean one physics step. Transforms hold
 * pixels, while velocities and body positions use units of 100 px. The later tests settle a box on
 * the ground first and then look at what may or may not end its sleep.
 */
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
// Seconds per physics step. The formulas below count one step for each frame run, so 25 frames
// stand for half a second.
constexpr float DT = 0.02f;
constexpr float GAME_GRAVITY_SCALE = 2.4f;
// The product assumes that the world's gravity is 9.8 downwards when a test does not set it.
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

    // The 950 px down to the ground take about 45 steps in all, so by step 125 the box has landed
    // and settled.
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
    // The speed that rises 1.4 units under constant gravity, from v^2 = 2 g h: about 8.12 units/s.
    const float v0 = std::sqrt(2.0f * 1.4f * G);
    body->SetVelocity({0.0f, v0});
    float peak = 0.0f;
    // The top is reached at step 17, so 40 frames contain it. The maximum is taken after each step
    // because the body is falling again when the loop ends.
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

// A set of constraint flags and the axes expected to stand still under it.
struct FreezeCase {
    int constraints;
    bool xFrozen;
    bool yFrozen;
};

class RigidbodyFreeze : public ::testing::TestWithParam<FreezeCase> {};

// A frozen axis keeps the velocity it was given instead of dropping to zero, and gravity does not
// change it either. A free x moves 3 units/s for 0.2 s, from 100 to 160 px, while a free y has to
// lose speed to gravity.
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
    // Freezing must not show as a change of body type, even with all axes frozen.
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
    // With gravity off, the velocity set below is the one thing that moves the body between the
    // changes made by code.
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
    // The local x of 102 px is now the world x as well, so the step starts at 1.02 and ends at
    // 1.04. Had the step used the body's old place, the result would be near 6.04.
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
    // The copy is given the opposite velocity; if the two shared a body, they could not move apart
    // as the checks below demand.
    copyBody->SetVelocity({0.0f, -2.0f});
    t.RunFrames(1);
    EXPECT_EQ(world.BodyCount(), 2);
    EXPECT_GT(body->GetTransform()->GetPosition().y, 0.0f);
    EXPECT_LT(copy->GetTransform()->GetPosition().y, body->GetTransform()->GetPosition().y);

    body->GetGameObject()->SetActive(false);
    // Hiding takes the body out at once, before any frame runs.
    EXPECT_EQ(world.BodyCount(), 1);
    const float hiddenY = body->GetTransform()->GetPosition().y;
    t.RunFrames(3);
    EXPECT_FLOAT_EQ(body->GetTransform()->GetPosition().y, hiddenY);
    body->GetGameObject()->SetActive(true);
    t.RunFrames(1);
    EXPECT_EQ(world.BodyCount(), 2);
    // The velocity from before the hiding has to survive the removal and come back with the body.
    EXPECT_NEAR(body->GetVelocity().y, 2.0f, 1e-5f);

    engine::DestroyImmediate(copy);
    EXPECT_EQ(world.BodyCount(), 1);
}

TEST(Rigidbody, SimulatedOffAndSleepStopTheBody) {
    TestEngine t;
    Rigidbody2D* body = MakeBody("box", 0, 0, 100, 100);
    body->SetSimulated(false);
    // A body that is not simulated does not fall, so its height must be exactly what it was.
    t.RunFrames(5);
    EXPECT_FLOAT_EQ(body->GetTransform()->GetPosition().y, 0.0f);
    body->SetSimulated(true);
    // Sleep is called before any step runs, so gravity has no chance to move the body. Setting a
    // velocity later wakes it without a separate call.
    body->Sleep();
    t.RunFrames(5);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_FLOAT_EQ(body->GetTransform()->GetPosition().y, 0.0f);
    body->SetVelocity({0.0f, 1.0f});
    t.RunFrames(1);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_GT(body->GetTransform()->GetPosition().y, 0.0f);
}

// The ground's top is at y 0, so a body centred at y 50 just touches it. The wall covers x -300 to
// -200 and the third body starts at x -200: it touches too, but from the side, which must not
// count as support. A trigger holds nothing up.
TEST(Rigidbody, SupportedOnlyByWhatHoldsItUpFromBelow) {
    const struct {
        const char* name;
        float x, y;  // px, of a 100 x 100 body
        bool isTrigger;
        bool supported;
    } cases[] = {
        {"resting on the ground", 0.0f, 50.0f, false, true},
        {"in the air", 0.0f, 400.0f, false, false},
        {"against the wall's side", -150.0f, 250.0f, false, false},
        {"on a trigger", 0.0f, 50.0f, true, false},
    };
    for (const auto& c : cases) {
        TestEngine t;
        GameObject* ground = MakeBox("ground", 0, -50, 1000, 100);
        ground->GetComponent<engine::BoxCollider2D>()->SetTrigger(c.isTrigger);
        MakeBox("wall", -250, 250, 100, 400);
        Rigidbody2D* box = MakeBody("box", c.x, c.y, 100, 100);
        // Without gravity each body stays where the case puts it, so even the one in the air is
        // judged in its given place.
        box->SetGravityScale(0.0f);
        t.RunFrames(2);
        EXPECT_EQ(box->IsSupported(), c.supported) << c.name;
    }
}

TEST(Rigidbody, ASleepingBodyWakesWhenItsSupportChangesOrSomethingLandsOnIt) {
    const struct {
        const char* name;
        void (*change)(GameObject* ground);
        // True where the change needs a Rigidbody2D on the ground; the plain collider round skips
        // such a case, since it would have no component to work on.
        bool needsBody;
    } cases[] = {
        {"ground disabled",
         [](GameObject* g) { g->GetComponent<engine::BoxCollider2D>()->SetEnabled(false); }, false},
        {"ground hidden", [](GameObject* g) { g->SetActive(false); }, false},
        {"ground destroyed", [](GameObject* g) { engine::DestroyImmediate(g); }, false},
        {"ground made a trigger",
         [](GameObject* g) { g->GetComponent<engine::BoxCollider2D>()->SetTrigger(true); }, false},
        {"ground moved away",
         [](GameObject* g) {
             g->GetTransform()->SetPosition({3000.0f, -50.0f, 0.0f});
         },
         false},
        {"ground's body left the world",
         [](GameObject* g) { g->GetComponent<Rigidbody2D>()->SetSimulated(false); }, true},
        {"ground's body made dynamic",
         [](GameObject* g) {
             g->GetComponent<Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
         },
         true},
    };
    for (const auto& c : cases) {
        // The ground as a plain collider and as a static body.
        for (const bool withBody : {false, true}) {
            if (c.needsBody && !withBody) continue;
            TestEngine t;
            GameObject* ground = MakeBox("ground", 0, -50, 1000, 100);
            if (withBody) {
                ground->AddComponent<Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
            }
            Rigidbody2D* box = MakeBody("box", 0, 60, 100, 100);
            box->SetGravityScale(GAME_GRAVITY_SCALE);
            // The box starts 10 px above the ground and lands within about five steps; the rest of
            // the frames let it settle, so that it is supported before it is put to sleep.
            t.RunFrames(40);
            ASSERT_TRUE(box->IsSupported()) << c.name;
            box->Sleep();
            t.RunFrames(5);
            ASSERT_TRUE(box->IsSleeping()) << c.name;
            const float rest = box->GetTransform()->GetPosition().y;
            c.change(ground);
            t.RunFrames(10);
            EXPECT_FALSE(box->IsSleeping()) << c.name << (withBody ? " (body)" : "");
            // Ten steps of free fall cover about 52 px, so 10 px leaves room for a wake that takes
            // effect a little late.
            EXPECT_LT(box->GetTransform()->GetPosition().y, rest - 10.0f)
                << c.name << (withBody ? " (body)" : "") << ": it fell";
        }
    }

    // Something landing on it wakes it, and the pair goes on touching.
    TestEngine t;
    MakeBox("ground", 0, -50, 1000, 100);
    Rigidbody2D* box = MakeBody("box", 0, 60, 100, 100);
    box->SetGravityScale(GAME_GRAVITY_SCALE);
    t.RunFrames(40);
    box->Sleep();
    t.RunFrames(5);
    ASSERT_TRUE(box->IsSleeping());
    Rigidbody2D* top = MakeBody("top", 0, 400, 100, 100);
    top->SetGravityScale(GAME_GRAVITY_SCALE);
    // The upper box has 250 px to fall, about 23 steps, and then needs some frames to settle. Its
    // centre should end near 50 + 100 = 150 px.
    t.RunFrames(40);
    EXPECT_FALSE(box->IsSleeping());
    EXPECT_NEAR(top->GetTransform()->GetPosition().y, 150.0f, 3.0f) << "resting on the box";
}

TEST(Rigidbody, AMoveByCodeRightAfterSleepKeepsItResting) {
    TestEngine t;
    MakeBox("ground", 0, -50, 1000, 100);
    Rigidbody2D* box = MakeBody("box", 0, 60, 100, 100);
    box->SetGravityScale(GAME_GRAVITY_SCALE);
    t.RunFrames(40);
    // Put down into the ground's skin, as a snap to a row does, and rested there.
    box->GetTransform()->SetPosition({0.0f, 50.0f, 0.0f});
    // Sleep comes after the move, which must not wake the box when it reaches the body. Further
    // down the same kind of move has no Sleep after it, and there the box must wake.
    box->Sleep();
    t.RunFrames(30);
    EXPECT_TRUE(box->IsSleeping());
    EXPECT_EQ(box->GetTransform()->GetPosition().y, 50.0f);
    // A move by code later wakes it.
    box->GetTransform()->SetPosition({0.0f, 300.0f, 0.0f});
    t.RunFrames(1);
    EXPECT_FALSE(box->IsSleeping());
}

TEST(Rigidbody, NeighboursSnappedAndRestedInOneFrameStayAsleep) {
    // Two crates side by side or stacked, each put back on its row and rested in every frame, as
    // the game keeps boxes on their rows: one crate's snap must not wake the other, or a block of
    // crates would never rest. A move far away still wakes the neighbour.
    for (const bool stacked : {false, true}) {
        SCOPED_TRACE(stacked ? "stacked" : "side by side");
        TestEngine t;
        MakeBox("ground", 0, -50, 1000, 100);
        Rigidbody2D* a = MakeBody("a", 0, 50, 100, 100);
        Rigidbody2D* b = MakeBody("b", stacked ? 0.0f : 100.0f, stacked ? 150.0f : 50.0f, 100, 100);
        for (Rigidbody2D* r : {a, b}) {
            r->SetGravityScale(GAME_GRAVITY_SCALE);
            // Freezing x keeps crates that lie in each other's skins from pushing one another
            // sideways; y stays free, so they still rest by contact.
            r->SetConstraints(RigidbodyConstraints2D::FREEZE_POSITION_X |
                              RigidbodyConstraints2D::FREEZE_ROTATION);
        }
        t.RunFrames(40);  // settled into each other's skins, awake
        ASSERT_FALSE(b->IsSleeping());
        const float rowA = 50.0f, rowB = stacked ? 150.0f : 50.0f;
        for (int frame = 0; frame < 40; ++frame) {
            // By the time b is snapped, a is already asleep in this frame. That second snap, next
            // to or on top of a, is the one that could wake it.
            for (Rigidbody2D* r : {a, b}) {
                engine::Transform* tr = r->GetTransform();
                tr->SetPosition({tr->GetPosition().x, r == a ? rowA : rowB, 0.0f});
                r->Sleep();
            }
            t.RunFrames(1);
        }
        EXPECT_TRUE(a->IsSleeping());
        EXPECT_TRUE(b->IsSleeping());
        EXPECT_EQ(a->GetTransform()->GetPosition().y, rowA);
        EXPECT_EQ(b->GetTransform()->GetPosition().y, rowB);
        // The neighbour loses its contact here: its support when stacked, its side when not. The
        // moved crate is rested again, so the wake expected of b has to come from the move.
        a->GetTransform()->SetPosition({3000.0f, rowA, 0.0f});
        a->Sleep();
        // Hands the move to the physics world without a step, so b must be awake from the change
        // itself and not from anything simulated afterwards.
        Physics2D::Get().SyncTransforms();
        EXPECT_FALSE(b->IsSleeping());
    }
}
