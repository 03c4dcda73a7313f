#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "tests/support/PhysicsTestScene.h"
#include "tests/support/TestEngine.h"

using engine::BoxCollider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::RigidbodyConstraints2D;
using engine::Vector2;
using engine::Vector3;
using twofold::test::MakeBody;
using twofold::test::MakeBox;
using twofold::test::PhysicsProbe;
using twofold::test::TestEngine;

namespace {

// A scrolled level: a container under the space root holding a floor, a box resting on it and a
// plate sensing the box; every hook is logged.
struct ScrolledLevel {
    ScrolledLevel() {
        root = GameObject::Create("level");
        Physics2D::Get().SetSpaceRoot(root->GetTransform());
        row = GameObject::Create("row", root);
        floor = MakeBox("floor", 0.0f, -54.0f, 1080.0f, 108.0f, row);
        floor->AddComponent<PhysicsProbe>(&log, "floor");
        box = MakeBody("box", 0.0f, 60.0f, 100.0f, 100.0f);
        box->GetGameObject()->SetParent(row);
        box->SetConstraints(RigidbodyConstraints2D::FREEZE_ROTATION);
        box->GetGameObject()->AddComponent<PhysicsProbe>(&log, "box");
        plate = MakeBox("plate", 0.0f, 20.0f, 80.0f, 40.0f, row);
        plate->GetComponent<BoxCollider2D>()->SetTrigger(true);
        plate->AddComponent<PhysicsProbe>(&log, "plate");
    }
    // Enter and exit hooks logged so far.
    int Changes() const {
        int n = 0;
        for (const std::string& line : log)
            n += line.find("Enter") != std::string::npos || line.find("Exit") != std::string::npos;
        return n;
    }
    Vector3 BoxLocal() const { return box->GetTransform()->GetLocalPosition(); }

    TestEngine t;
    std::vector<std::string> log;
    GameObject* root = nullptr;
    GameObject* row = nullptr;
    GameObject* floor = nullptr;
    GameObject* plate = nullptr;
    Rigidbody2D* box = nullptr;
};

}  // namespace

TEST(PhysicsSpace, ScrollingTheRootMovesNoBodyAndRaisesNoEvent) {
    ScrolledLevel level;
    level.t.RunFrames(60);  // the box comes to rest on the floor, over the plate
    ASSERT_GT(level.Changes(), 0);
    const int changes = level.Changes();
    const Vector3 rest = level.BoxLocal();
    ASSERT_NEAR(rest.y, 50.0f, 2.5f);  // Box2D keeps a skin around each shape

    // 1000 px in all: 20 px a frame, then one jump.
    for (int frame = 0; frame < 26; ++frame) {
        level.root->GetTransform()->Translate({frame < 25 ? -20.0f : -500.0f, 0.0f, 0.0f});
        level.t.RunFrames(1);
        ASSERT_EQ(level.BoxLocal(), rest) << "frame " << frame;
    }
    ASSERT_EQ(level.root->GetTransform()->GetPosition().x, -1000.0f);
    EXPECT_EQ(level.Changes(), changes) << "no contact or overlap began or ended";
    EXPECT_EQ(level.box->GetVelocity(), (Vector2{0.0f, 0.0f}));
}

TEST(PhysicsSpace, TheApiSpeaksWorldUnitsOfTheScrolledLevel) {
    ScrolledLevel level;
    level.t.RunFrames(60);
    level.root->GetTransform()->SetPosition({-1000.0f, 200.0f, 0.0f});
    level.t.RunFrames(1);
    Physics2D& physics = Physics2D::Get();
    const Vector2 boxWorld = level.box->GetTransform()->GetPosition().XY();
    ASSERT_NEAR(boxWorld.x, -1000.0f, 1e-3f);

    // A cast down through the box's world x hits its top.
    const auto hit = physics.Linecast({boxWorld.x / 100.0f, 5.0f}, {boxWorld.x / 100.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject, level.box->GetGameObject());
    EXPECT_NEAR(hit.point.y, (boxWorld.y + 50.0f) / 100.0f, 0.01f);
    EXPECT_NEAR(hit.point.x, boxWorld.x / 100.0f, 1e-4f);
    EXPECT_EQ(physics.OverlapPoint({-10.0f + 0.4f, (200.0f - 54.0f) / 100.0f}),
              level.floor->GetComponent<BoxCollider2D>());
    EXPECT_TRUE(Vector2::Approximately(level.box->GetPosition(), boxWorld / 100.0f, 1e-5f));
    const engine::Bounds2D floor = level.floor->GetComponent<BoxCollider2D>()->GetBounds();
    EXPECT_TRUE(Vector2::Approximately(floor.center, {-10.0f, 1.46f}, 1e-4f));

    // Placing a body in world units puts it there in the scrolled level.
    level.box->SetPosition({-9.0f, 4.0f});
    EXPECT_TRUE(Vector2::Approximately(level.BoxLocal().XY(), {100.0f, 200.0f}, 1e-3f));
    EXPECT_TRUE(Vector2::Approximately(level.box->GetPosition(), {-9.0f, 4.0f}, 1e-5f));
}

TEST(PhysicsSpace, MovingWhatLiesBelowTheRootStillMovesTheBodies) {
    ScrolledLevel level;
    level.t.RunFrames(60);
    level.root->GetTransform()->Translate({-500.0f, 0.0f, 0.0f});
    level.t.RunFrames(1);
    // The whole row, then the floor alone, moved in the same frames as the root.
    level.row->GetTransform()->Translate({0.0f, 108.0f, 0.0f});
    level.root->GetTransform()->Translate({-500.0f, 0.0f, 0.0f});
    level.t.RunFrames(1);
    EXPECT_EQ(Physics2D::Get().OverlapPoint({-10.0f, (108.0f - 54.0f) / 100.0f}),
              level.floor->GetComponent<BoxCollider2D>());
    level.floor->GetTransform()->Translate({0.0f, -108.0f, 0.0f});
    level.root->GetTransform()->Translate({500.0f, 0.0f, 0.0f});
    level.t.RunFrames(40);
    EXPECT_EQ(Physics2D::Get().OverlapPoint({-5.0f, -0.54f}),
              level.floor->GetComponent<BoxCollider2D>());
    EXPECT_NEAR(level.box->GetTransform()->GetPosition().y, 50.0f, 2.5f)
        << "the box fell back onto the moved floor";
}

TEST(PhysicsSpace, ARootSetLaterPlacesTheBodiesAlreadyThereInItsSpace) {
    TestEngine t;
    GameObject* root = GameObject::Create("level");
    root->GetTransform()->SetPosition({-1000.0f, 0.0f, 0.0f});
    GameObject* tile = MakeBox("tile", 0.0f, 0.0f, 108.0f, 108.0f, root);
    tile->GetTransform()->SetLocalPosition({});  // at the root's place, x -1000
    t.RunFrames(1);
    Physics2D& physics = Physics2D::Get();
    ASSERT_EQ(physics.OverlapPoint({-10.0f, 0.0f}), tile->GetComponent<BoxCollider2D>());
    physics.SetSpaceRoot(root->GetTransform());
    t.RunFrames(1);
    EXPECT_EQ(physics.OverlapPoint({-10.0f, 0.0f}), tile->GetComponent<BoxCollider2D>());
    EXPECT_EQ(physics.OverlapPoint({0.0f, 0.0f}), nullptr);
    // Back to world space: the world is where it is.
    physics.SetSpaceRoot(nullptr);
    t.RunFrames(1);
    EXPECT_EQ(physics.OverlapPoint({-10.0f, 0.0f}), tile->GetComponent<BoxCollider2D>());
}
