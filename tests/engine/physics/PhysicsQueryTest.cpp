/*
 * Checks what line casts, raycasts and overlap queries return, in small scenes built afresh for
 * each test. Objects are placed in pixels while queries take and return units of 100 px, so the
 * expected numbers are pixel edges divided by 100. Several tests change a transform, parent, layer
 * or shape and query again without running a frame, which requires queries to pick up pending
 * changes by themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/PhysicsTestScene.h"
#include "tests/support/TestEngine.h"

using engine::BoxCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::RaycastHit2D;
using engine::Vector2;
using twofold::test::MakeBody;
using twofold::test::MakeBox;
using twofold::test::TestEngine;

TEST(PhysicsQuery, LinecastReportsTheFirstSurfaceMet) {
    TestEngine t;
    GameObject* near = MakeBox("near", 0, 0, 108, 108);
    MakeBox("far", 0, -300, 108, 108);
    const RaycastHit2D hit = Physics2D::Get().Linecast({0.2f, 2.0f}, {0.2f, -4.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject, near);
    EXPECT_EQ(hit.collider, near->GetComponent<Collider2D>());
    EXPECT_NEAR(hit.point.y, 0.54f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    EXPECT_NEAR(hit.distance, 1.46f, 1e-5f);
    EXPECT_NEAR(hit.fraction, 1.46f / 6.0f, 1e-5f);
    // A line has no extent, so the centroid at the moment of the hit is the hit point itself.
    EXPECT_EQ(hit.centroid, hit.point);
    const auto all = Physics2D::Get().LinecastAll({0.2f, 2.0f}, {0.2f, -4.0f});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].gameObject->GetName(), "far");
    // Nothing on the line: an empty hit.
    const RaycastHit2D miss = Physics2D::Get().Raycast({3.0f, 2.0f}, {0.0f, -1.0f}, 5.0f);
    EXPECT_FALSE(miss);
    EXPECT_EQ(miss.fraction, 0.0f);
    EXPECT_EQ(miss.gameObject, nullptr);
}

TEST(PhysicsQuery, CastFromInsideHitsAtTheStartUnlessThatObjectIsIgnored) {
    TestEngine t;
    GameObject* box = MakeBody("box", 0, 0, 108, 108)->GetGameObject();
    GameObject* ground = MakeBox("ground", 0, -108, 108, 108);
    const Vector2 start{0.0f, -0.3f};  // inside the box's lower half
    const RaycastHit2D inside = Physics2D::Get().Linecast(start, {0.0f, -1.0f});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.gameObject, box);
    // The start already lies in the box, so nothing is travelled: fraction and distance are
    // exactly 0 and the point is the start, not the box's edge.
    EXPECT_EQ(inside.fraction, 0.0f);
    EXPECT_EQ(inside.distance, 0.0f);
    EXPECT_EQ(inside.point, start);
    // The mask -1 has every bit set, so the last argument alone removes the box. The ground's top
    // is at -108 + 54 = -54 px, or -0.54.
    const RaycastHit2D past = Physics2D::Get().Linecast(start, {0.0f, -1.0f}, -1, box);
    EXPECT_EQ(past.gameObject, ground);
    EXPECT_NEAR(past.point.y, -0.54f, 1e-5f);
}

TEST(PhysicsQuery, CastsSkipSensorsUnlessAskedTo) {
    TestEngine t;
    GameObject* tv = MakeBox("tv", 0, 0, 216, 216);
    tv->GetComponent<BoxCollider2D>()->SetTrigger(true);
    GameObject* wall = MakeBox("wall", 500, 0, 108, 108);
    Physics2D& world = Physics2D::Get();
    // The line runs through the trigger, which covers x -1.08 to 1.08, and reports the wall behind
    // it, whose left side is at 4.46. With the switch on, the same line stops at the trigger.
    EXPECT_EQ(world.Linecast({-3.0f, 0.0f}, {6.0f, 0.0f}).gameObject, wall);
    EXPECT_EQ(world.OverlapPoint({0.0f, 0.0f}), nullptr);
    world.SetQueriesHitTriggers(true);
    EXPECT_EQ(world.Linecast({-3.0f, 0.0f}, {6.0f, 0.0f}).gameObject, tv);
    EXPECT_EQ(world.OverlapPoint({0.0f, 0.0f}), tv->GetComponent<Collider2D>());
}

TEST(PhysicsQuery, LayerMasksAsTheGameWritesThem) {
    // A set bit lets its layer be hit. -1313 is the complement of 1312 = 32 + 256 + 1024, which
    // clears bits 5, 8 and 10; -3361 is the complement of 3360, which clears bit 11 (2048) as
    // well.
    constexpr int ORDINARY = -1313;  // all but 5, 8, 10
    constexpr int LASER = -3361;     // all but 5, 8, 10, 11
    struct Case {
        int layer;
        bool ordinary;
        bool laser;
    };
    // Layer 11 is the case that tells the two masks apart; layers 0 and 9 pass both, and 5, 8 and
    // 10 pass neither.
    for (const Case c : {Case{0, true, true}, Case{5, false, false}, Case{8, false, false},
                         Case{9, true, true}, Case{10, false, false}, Case{11, true, false}}) {
        SCOPED_TRACE(c.layer);
        TestEngine t;
        MakeBox("block", 0, 0, 108, 108)->SetLayer(c.layer);
        Physics2D& world = Physics2D::Get();
        EXPECT_EQ(static_cast<bool>(world.Linecast({-2.0f, 0.0f}, {2.0f, 0.0f}, ORDINARY)),
                  c.ordinary);
        EXPECT_EQ(static_cast<bool>(world.Linecast({-2.0f, 0.0f}, {2.0f, 0.0f}, LASER)), c.laser);
    }
}

TEST(PhysicsQuery, QueriesSeeTransformsMovedSinceTheLastStep) {
    TestEngine t;
    GameObject* level = GameObject::Create("level");
    GameObject* block = MakeBox("block", 0, 0, 108, 108, level);
    t.RunFrames(1);
    Physics2D& world = Physics2D::Get();
    // Moving the parent by 300 px puts the block at x 3.0 in query units. No frame runs before the
    // queries, so the old place must already be empty and the new one filled.
    level->GetTransform()->SetPosition({300.0f, 0.0f, 0.0f});
    EXPECT_EQ(world.OverlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(world.OverlapPoint({3.0f, 0.0f}), block->GetComponent<Collider2D>());
    // A layer change is read at once, so a cast can hide an object by moving it to layer 5.
    block->SetLayer(5);
    EXPECT_FALSE(world.Linecast({3.0f, 2.0f}, {3.0f, -2.0f}, -1313));
}

TEST(PhysicsQuery, EachQuerySeesTheChangesMadeSinceTheQueryBefore) {
    // With the world in the level's space and without: a move of a grandparent, a reparenting,
    // a destroyed object that had moved, and the root itself moving objects placed from
    // outside it, each between two queries of one frame.
    for (const bool inRoot : {false, true}) {
        TestEngine t;
        GameObject* root = GameObject::Create("root");
        GameObject* level = GameObject::Create("level", root);
        GameObject* row = GameObject::Create("row", level);
        GameObject* block = MakeBox("block", 0, 0, 100, 100, row);
        GameObject* other = MakeBox("other", 500, 0, 100, 100, level);
        GameObject* gone = MakeBox("gone", -500, 0, 100, 100, level);
        GameObject* outside = MakeBox("outside", 0, 500, 100, 100);
        Physics2D& world = Physics2D::Get();
        if (inRoot) world.SetSpaceRoot(root->GetTransform());
        t.RunFrames(1);
        const std::string where = inRoot ? " (in the root's space)" : "";
        // Takes pixels, so the expected places below read like the placements, and yields null
        // when nothing lies at the point.
        auto hit = [&world](Vector2 px) {
            Collider2D* c = world.OverlapPoint(px / 100.0f);
            return c ? c->GetGameObject() : nullptr;
        };
        ASSERT_EQ(hit({0, 0}), block) << where;
        level->GetTransform()->Translate({0.0f, 200.0f, 0.0f});
        EXPECT_EQ(hit({0, 200}), block) << "grandparent moved" << where;
        EXPECT_EQ(hit({500, 200}), other) << where;
        // With false the block keeps its local position (0, 0) and so jumps to its new parent's
        // place at (500, 200). Both boxes cover that point now, and the block is the one expected.
        block->SetParent(other, false);
        EXPECT_EQ(hit({500, 200}), block) << "reparented" << where;
        // The pending move would have put this object at (-500, 250). Destroying it before any
        // query must leave nothing there, and the pending move must not refer to the dead object.
        gone->GetTransform()->Translate({0.0f, 50.0f, 0.0f});
        engine::DestroyImmediate(gone);
        EXPECT_EQ(hit({-500, 250}), nullptr) << "destroyed after a move" << where;
        // The block goes from x 500 to 1500 with the root, while the object outside the root keeps
        // its world place. In the root's space it is the other way round: the block stands still
        // and the outside object has to be shifted.
        root->GetTransform()->Translate({1000.0f, 0.0f, 0.0f});
        EXPECT_EQ(hit({1500, 200}), block) << "root moved" << where;
        EXPECT_EQ(hit({0, 500}), outside) << "outside the root" << where;
        // A holder with nothing physical below it, then the block moved into it and the
        // holder moved.
        GameObject* holder = GameObject::Create("holder", level);
        EXPECT_EQ(hit({1500, 200}), block) << where;
        EXPECT_EQ(hit({1500, 200}), block) << where;
        // With true the world position is kept, so the block must still be found at (1500, 200).
        // The move of the holder that follows must then carry it to y -100, although the holder
        // had no collider below it at the earlier queries.
        block->SetParent(holder, true);
        EXPECT_EQ(hit({1500, 200}), block) << "moved into an empty holder" << where;
        holder->GetTransform()->Translate({0.0f, -300.0f, 0.0f});
        EXPECT_EQ(hit({1500, -100}), block) << "its holder moved" << where;
    }
}

TEST(PhysicsQuery, EachQuerySeesShapesChangedSinceTheQueryBefore) {
    // Each reshape lands between two queries of one frame, next to a plain move of another
    // object, on a tile of its own and on a collider of a body.
    struct Case {
        const char* what;
        std::function<void(Collider2D&)> reshape;
        // The first point must lie in the reshaped collider and the second outside it. Widening to
        // 300 px, for example, puts the edge at x 150, between 140 and 160.
        Vector2 nowHit, nowMissed;  // px
    };
    const std::vector<Case> cases = {
        {"widened",
         [](Collider2D& c) {
             static_cast<BoxCollider2D&>(c).SetSize({300, 100});
         },
         {140, 0},
         {160, 0}},
        {"narrowed",
         [](Collider2D& c) {
             static_cast<BoxCollider2D&>(c).SetSize({20, 100});
         },
         {5, 0},
         {40, 0}},
        {"offset",
         [](Collider2D& c) {
             c.SetOffset({0, 100});
         },
         {0, 140},
         {0, 0}},
        {"outline replaced",
         [](Collider2D& c) {
             static_cast<engine::PolygonCollider2D&>(c).SetPoints(
                 {{0, 0}, {200, 0}, {200, 200}, {0, 200}});
         },
         {190, 190},
         {-10, -10}},
    };
    for (const Case& k : cases) {
        for (const bool onBody : {false, true}) {
            TestEngine t;
            // The reshape functions cast without a check, so the collider built here must match
            // the case. The choice hangs on the text of the name: renaming that case means
            // changing this comparison too.
            const bool isPolygon = std::string(k.what) == "outline replaced";
            GameObject* o = isPolygon ? GameObject::Create("o") : MakeBox("o", 0, 0, 100, 100);
            Collider2D* c = o->GetComponent<BoxCollider2D>();
            if (isPolygon) {
                auto* p = o->AddComponent<engine::PolygonCollider2D>();
                p->SetPoints({{-50, -50}, {50, -50}, {50, 50}, {-50, 50}});
                c = p;
            }
            // Without gravity the body stays at the origin during the frame, so the same points
            // hold with and without a body.
            if (onBody) o->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
            GameObject* other = MakeBox("other", 1000, 0, 100, 100);
            GameObject* gone = MakeBox("gone", -1000, 0, 100, 100);
            t.RunFrames(1);
            Physics2D& world = Physics2D::Get();
            const std::string where = std::string(k.what) + (onBody ? " on a body" : "");
            ASSERT_EQ(world.OverlapPoint({0, 0}), c) << where;
            k.reshape(*c);
            other->GetTransform()->Translate({0.0f, 300.0f, 0.0f});
            EXPECT_EQ(world.OverlapPoint(k.nowHit / 100.0f), c) << where;
            EXPECT_EQ(world.OverlapPoint(k.nowMissed / 100.0f), nullptr) << where;
            EXPECT_EQ(world.OverlapPoint({10.0f, 3.0f}), other->GetComponent<Collider2D>())
                << where;
            // Reshaped, then destroyed before anything looked.
            gone->GetComponent<BoxCollider2D>()->SetSize({500, 500});
            engine::DestroyImmediate(gone);
            EXPECT_EQ(world.OverlapPoint({-10.0f, 0.0f}), nullptr) << "destroyed: " << where;
        }
    }
}

TEST(PhysicsQuery, MoreMovesBetweenQueriesThanCanBeListedAreAllSeen) {
    TestEngine t;
    GameObject* level = GameObject::Create("level");
    std::vector<GameObject*> blocks;
    // Blocks are 10 px apart and 8 px wide, so none overlap and each point below can match one
    // block. The last sits at 99990 px, or 999.9 units. All are then moved by 100 px, to y 1.0,
    // with no query in between.
    for (int i = 0; i < 10000; ++i)
        blocks.push_back(MakeBox("b", i * 10.0f, 0, 8, 8, level));
    t.RunFrames(1);
    for (GameObject* b : blocks)
        b->GetTransform()->Translate({0.0f, 100.0f, 0.0f});
    Physics2D& world = Physics2D::Get();
    EXPECT_EQ(world.OverlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(world.OverlapPoint({0.0f, 1.0f}), blocks.front()->GetComponent<Collider2D>());
    EXPECT_EQ(world.OverlapPoint({999.9f, 1.0f}), blocks.back()->GetComponent<Collider2D>());
}

TEST(PhysicsQuery, ShapesFollowScaleMirrorAndOffset) {
    TestEngine t;
    GameObject* o = MakeBox("box", 100, 200, 50, 20);
    auto* box = o->GetComponent<BoxCollider2D>();
    box->SetOffset({10.0f, -5.0f});
    o->GetTransform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    o->GetTransform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});  // mirrored in x
    // The y centre is 200 - 5 = 195 px. The width is 50 px doubled by the scale, giving 1.0, and
    // the height stays 20 px.
    const engine::Bounds2D b = box->GetBounds();
    EXPECT_NEAR(b.center.x, 0.8f, 1e-5f);  // (100 - 2 * 10) px
    EXPECT_NEAR(b.center.y, 1.95f, 1e-5f);
    EXPECT_NEAR(b.size.x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.size.y, 0.2f, 1e-5f);
    Physics2D& world = Physics2D::Get();
    // The mirrored box covers x 0.3 to 1.3. Without the mirroring the offset would point right and
    // the box would cover 0.7 to 1.7, so both points would give the opposite answer.
    EXPECT_EQ(world.OverlapPoint({0.35f, 1.95f}), box);
    EXPECT_EQ(world.OverlapPoint({1.35f, 1.95f}), nullptr);
    // This box spans x 1.2 to 1.4 and reaches over the edge at 1.3; the next one starts at 1.35
    // and misses it.
    EXPECT_EQ(world.OverlapBox({1.3f, 1.95f}, {0.2f, 0.1f}), box);
    EXPECT_EQ(world.OverlapBox({1.45f, 1.95f}, {0.2f, 0.1f}), nullptr);
}

TEST(PhysicsQuery, ConcavePolygonKeepsItsNotch) {
    TestEngine t;
    GameObject* o = GameObject::Create("ell");
    // An L of two 100 px squares with the top-right square cut out.
    auto* poly = o->AddComponent<engine::PolygonCollider2D>(
        std::vector<Vector2>{{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}});
    Physics2D& world = Physics2D::Get();
    EXPECT_EQ(world.OverlapPoint({0.5f, 1.5f}), poly);
    EXPECT_EQ(world.OverlapPoint({1.5f, 0.5f}), poly);
    EXPECT_EQ(world.OverlapPoint({1.5f, 1.5f}), nullptr);
    // Box2D's solid polygons are convex, so an L takes more than one of them, yet a query that
    // covers them all must list the collider once.
    EXPECT_EQ(world.OverlapBoxAll({1.0f, 1.0f}, {3.0f, 3.0f}).size(), 1u);
    const engine::Bounds2D b = poly->GetBounds();
    EXPECT_NEAR(b.size.x, 2.0f, 1e-5f);
    // A cast into the notch meets the inner corner's wall.
    const RaycastHit2D hit = world.Linecast({1.5f, 1.5f}, {-1.0f, 1.5f});
    // Starting in the notch at x 1.5 and going left, the line meets the upper square's side at 100
    // px. The normal points back towards the start.
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.x, 1.0f, 1e-5f);
}
