/*
 * Checks raycasts that pass over a given actor and certain layers, the switch between two gravity
 * settings, and the height reported as an actor's collider top. The tests build small scenes from
 * canvas actors, call PhysicsHelper on them and compare the hit object's name or a height in
 * canvas px. Casts take their end points in world units, while actors are placed in canvas px.
 * Scene objects and gravity belong to the engine rather than to the tests, so a leftover object
 * can change what a later cast meets.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/PhysicsHelper.h"
#include "game/objects/Collision.h"
#include "game/objects/Gravity.h"
#include "game/ui/UIUtils.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Physics2D;
using engine::RaycastHit2D;
using engine::Vector2;
using twofold::AbilityType;
using twofold::Actor;
using twofold::PhysicsHelper;
using twofold::test::TestEngine;

namespace {

// GoogleTest builds a new fixture for each TEST_F, so the engine member is set up before the test
// body runs and torn down after it.
class PhysicsHelperTest : public ::testing::Test {
  protected:
    // An actor at canvas (x, y) px on `layer`; a box collider of w x h local px when w > 0.
    static Actor* MakeActor(const std::string& name, float x, float y, int layer = 0,
                            float w = 108.0f, float h = 108.0f) {
        // CreateUI gives the object the canvas rect that SetPosition needs below; GetColliderY
        // returns 0 for an actor without one.
        GameObject* o = GameObject::CreateUI(name);
        o->AddComponent<engine::Image>();
        Actor* actor = o->AddComponent<Actor>();
        twofold::UIUtils::SetPosition(actor->GetRectTransform(), x, y);
        o->SetLayer(layer);
        // A width of zero or less leaves the actor without a box collider, whatever h is.
        if (w > 0.0f) o->AddComponent<engine::BoxCollider2D>(Vector2{w, h});
        return actor;
    }

    // A miss becomes an empty string, so it fails against an expected name such as "wall" with a
    // readable message and no null access.
    static std::string NameOf(const RaycastHit2D& hit) {
        return hit.gameObject ? hit.gameObject->GetName() : "";
    }

    TestEngine t;
};

// The blocker stands between the caster and the wall, so the name that comes back tells whether
// its layer stops the cast. Layers 0 and 9 stop both casts, and layers 5, 8 and 10 let both
// through to the wall. Layer 11 stops only the ordinary cast, while the laser goes on to the wall.
TEST_F(PhysicsHelperTest, CastsSkipTheFilterActorAndTheNonSolidLayersAndKeepItsLayer) {
    struct Case {
        int blockerLayer;
        const char* ordinary;  // name of the object each cast should hit
        const char* laser;
    };
    // The line starts inside the caster, which stands on a layer of its own.
    Actor* caster = MakeActor("caster", -200.0f, 0.0f, 7);
    MakeActor("wall", 300.0f, 0.0f);
    const Vector2 from{-2.0f, 0.0f};
    const Vector2 to{5.0f, 0.0f};
    for (const Case c :
         {Case{0, "blocker", "blocker"}, Case{5, "wall", "wall"}, Case{8, "wall", "wall"},
          Case{9, "blocker", "blocker"}, Case{10, "wall", "wall"}, Case{11, "blocker", "wall"}}) {
        SCOPED_TRACE(c.blockerLayer);
        Actor* blocker = MakeActor("blocker", 0.0f, 0.0f, c.blockerLayer);
        EXPECT_EQ(NameOf(PhysicsHelper::GetClosestRaycastHit2D(from, to, caster)), c.ordinary);
        EXPECT_EQ(NameOf(PhysicsHelper::GetClosestRaycastHit2D_Laser(from, to, caster)), c.laser);
        // Passing over the caster must not leave it on another layer, hence the check for its
        // unusual layer 7 after both casts.
        EXPECT_EQ(caster->GetGameObject()->GetLayer(), 7);
        // The blocker has to be gone before the next pass. If the one on layer 0 stayed, it would
        // still be hit when the layer 5 case expects the wall.
        engine::DestroyImmediate(blocker->GetGameObject());
    }
    // Without a filter the caster's own collider is met where the line begins.
    const RaycastHit2D unfiltered = PhysicsHelper::GetClosestRaycastHit2D(from, to, nullptr);
    EXPECT_EQ(NameOf(unfiltered), "caster");
    EXPECT_EQ(unfiltered.fraction, 0.0f);
}

TEST_F(PhysicsHelperTest, ALineMeetingOnlyATutorialMaskGivesAnAllZeroHit) {
    Actor* caster = MakeActor("caster", -200.0f, 0.0f);
    MakeActor("mask", 0.0f, 0.0f, 10);
    // Both casts go through the same checks, as layer 10 stops neither of them and nothing else
    // lies on the line.
    for (const RaycastHit2D& hit :
         {PhysicsHelper::GetClosestRaycastHit2D({-2.0f, 0.0f}, {2.0f, 0.0f}, caster),
          PhysicsHelper::GetClosestRaycastHit2D_Laser({-2.0f, 0.0f}, {2.0f, 0.0f}, caster)}) {
        EXPECT_FALSE(hit);
        EXPECT_EQ(hit.collider, nullptr);
        EXPECT_EQ(hit.gameObject, nullptr);
        EXPECT_EQ(hit.point, Vector2{});
        EXPECT_EQ(hit.normal, Vector2{});
        EXPECT_EQ(hit.centroid, Vector2{});
        EXPECT_EQ(hit.distance, 0.0f);
        // A fraction of 0 alone does not mean a miss, because a hit where the line begins has it
        // too. Callers should test the hit itself or its collider.
        EXPECT_EQ(hit.fraction, 0.0f);
    }
}

TEST_F(PhysicsHelperTest, GravitySwitchesBetweenNoneAndNormal) {
    PhysicsHelper::SetNoneGravity();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Physics2D::Get().GetGravity(), (Vector2{0.0f, 0.0f}));
    PhysicsHelper::SetNormalGravity();
    EXPECT_EQ(Physics2D::Get().GetGravity(), (Vector2{0.0f, -9.8f}));
}

// A body with gravity reports the top of its row, unless it is a box or bomb riding an elevator.
// Those two, and bodies without gravity, report the top of their own collider. Without the
// collision ability the tested results are 0.
TEST_F(PhysicsHelperTest, ColliderTopIsTheCellTopForFallingBodiesAndTheBoxTopOtherwise) {
    // Collider 27 x 20 local px at offset (0, 5): 80 px high, 20 px up on the canvas.
    struct Case {
        const char* name;
        float y;
        bool gravity;
        AbilityType kind;  // a second ability, NULL_ for none
        bool riding;
        bool collision;
        float expected;
    };
    // Centre plus half the height plus the offset: -430 + 80 / 2 + 20 = -370.
    const float top = -430.0f + 40.0f + 20.0f;
    for (const Case c : {
             // Starting at -430 or at -340 gives the same -324, so the result depends on the row
             // and not on the exact height. The box top of the second body would be -340 + 40 + 20
             // = -280.
             Case{"falling box", -430.0f, true, AbilityType::PUSHABLE, false, true, -324.0f},
             Case{"falling box high in its row", -340.0f, true, AbilityType::PUSHABLE, false, true,
                  -324.0f},
             Case{"riding box", -430.0f, true, AbilityType::PUSHABLE, true, true, top},
             Case{"riding bomb", -430.0f, true, AbilityType::BOOM, true, true, top},
             Case{"riding body neither box nor bomb", -430.0f, true, AbilityType::NULL_, true, true,
                  -324.0f},
             Case{"riding box without collision", -430.0f, true, AbilityType::PUSHABLE, true, false,
                  0.0f},
             Case{"no gravity", -430.0f, false, AbilityType::NULL_, false, true, top},
             Case{"no gravity, no collision", -430.0f, false, AbilityType::NULL_, false, false,
                  0.0f},
         }) {
        SCOPED_TRACE(c.name);
        Actor* actor = MakeActor(c.name, 0.0f, c.y, 0, 27.0f, 20.0f);
        actor->GetGameObject()->GetComponent<engine::BoxCollider2D>()->SetOffset({0.0f, 5.0f});
        if (c.gravity) actor->AddAbility(AbilityType::GRAVITY);
        if (c.kind != AbilityType::NULL_) actor->AddAbility(c.kind);
        // A box brings its own collision.
        if (!c.collision) actor->RemoveAbility(AbilityType::COLLISION);
        if (c.collision) {
            actor->AddAbility(AbilityType::COLLISION);
            auto* collision = actor->GetAbility<twofold::Collision>(AbilityType::COLLISION);
            // These are canvas values that match the box collider at four canvas px per local px:
            // 20 x 4 = 80 for the height and 5 x 4 = 20 for the offset.
            collision->SetColliderSizeY(80.0f);
            collision->SetColliderOffsetY(20.0f);
        }
        // Riding is a state of the gravity ability, so a riding case must also have gravity set,
        // or there would be no ability to fetch here.
        if (c.riding) {
            actor->GetAbility<twofold::Gravity>(AbilityType::GRAVITY)
                ->SetIsOnElevator(true, MakeActor("elevator", 0.0f, -540.0f));
        }
        EXPECT_FLOAT_EQ(PhysicsHelper::GetColliderY(actor), c.expected);
    }
}

TEST_F(PhysicsHelperTest, ColliderTopOfNoActorOrAnActorWithoutCanvasRectIsZero) {
    EXPECT_EQ(PhysicsHelper::GetColliderY(nullptr), 0.0f);
    // This actor does have the collision ability, so the zero comes from the lacking canvas rect.
    Actor* plain = GameObject::Create("plain")->AddComponent<Actor>();
    plain->AddAbility(AbilityType::COLLISION);
    EXPECT_EQ(PhysicsHelper::GetColliderY(plain), 0.0f);
}

}  // namespace
