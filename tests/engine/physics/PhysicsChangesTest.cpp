// The change record a caller repeating a query reads: every change where it looks is seen, one
// elsewhere or a move of the whole space is not.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/PhysicsTestScene.h"
#include "tests/support/TestEngine.h"

using engine::BoxCollider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::Vector2;
using twofold::test::MakeBody;
using twofold::test::MakeBox;
using twofold::test::TestEngine;

namespace {

// A level under the space root: a tile on the watched line and one far off it, a body resting far
// off on a floor of its own. The watched box spans (-1, -0.2)..(1, 0.2) units of the space.
struct WatchedLine {
    WatchedLine() {
        root = GameObject::Create("level");
        Physics2D::Get().SetSpaceRoot(root->GetTransform());
        near = MakeBox("near", 0.0f, 0.0f, 20.0f, 20.0f, root);
        far = MakeBox("far", 600.0f, 0.0f, 20.0f, 20.0f, root);
        MakeBox("floor", 0.0f, -654.0f, 2000.0f, 108.0f, root);
        body = MakeBody("body", 600.0f, -550.0f, 100.0f, 100.0f);
        body->GetGameObject()->SetParent(root);
    }
    // Some change since `stamp` touches the watched box (given where the root stands now).
    bool IsSeen(uint64_t stamp) const {
        const engine::Vector3 at = root->GetTransform()->GetPosition();
        const Vector2 shift{at.x / 100.0f, at.y / 100.0f};
        return !Physics2D::Get().IsUnchangedSince(stamp, Vector2{-1.0f, -0.2f} + shift,
                                                  Vector2{1.0f, 0.2f} + shift);
    }
    static void MoveTo(GameObject* o, float x, float y) {
        o->GetTransform()->SetLocalPosition({x, y, 0.0f});
    }

    GameObject* root = nullptr;
    GameObject* near = nullptr;
    GameObject* far = nullptr;
    engine::Rigidbody2D* body = nullptr;
};

TEST(PhysicsChanges, ChangesOnTheWatchedLineAreSeenOthersAndScrollsAreNot) {
    using Change = std::function<void(WatchedLine&, TestEngine&)>;
    const struct {
        const char* name;
        Change change;
        bool isSeen;
        Change before = nullptr;  // before the stamp is read
    } cases[] = {
        {"nothing, steps run", [](WatchedLine&, TestEngine& t) { t.RunFrames(5); }, false},
        {"the near tile moved a pixel",
         [](WatchedLine& l, TestEngine&) { l.MoveTo(l.near, 1.0f, 0.0f); }, true},
        {"the near tile moved away",
         [](WatchedLine& l, TestEngine&) { l.MoveTo(l.near, 0.0f, 500.0f); }, true},
        {"the far tile moved onto the line",
         [](WatchedLine& l, TestEngine&) { l.MoveTo(l.far, 50.0f, 0.0f); }, true},
        {"the far tile moved further off",
         [](WatchedLine& l, TestEngine&) { l.MoveTo(l.far, 700.0f, 0.0f); }, false},
        {"a tile added on the line",
         [](WatchedLine& l, TestEngine&) { MakeBox("new", 60.0f, 0.0f, 20.0f, 20.0f, l.root); },
         true},
        {"a tile added off it",
         [](WatchedLine& l, TestEngine&) { MakeBox("new", 60.0f, 300.0f, 20.0f, 20.0f, l.root); },
         false},
        {"the near tile turned off",
         [](WatchedLine& l, TestEngine&) {
             l.near->GetComponent<BoxCollider2D>()->SetEnabled(false);
         },
         true},
        {"the near tile destroyed",
         [](WatchedLine& l, TestEngine&) { engine::DestroyImmediate(l.near); }, true},
        {"the near tile resized",
         [](WatchedLine& l, TestEngine&) {
             l.near->GetComponent<BoxCollider2D>()->SetSize({40.0f, 40.0f});
         },
         true},
        {"the near tile on another layer",
         [](WatchedLine& l, TestEngine&) { l.near->SetLayer(11); }, true},
        {"queries hit triggers now",
         [](WatchedLine&, TestEngine&) { Physics2D::Get().SetQueriesHitTriggers(true); }, true},
        {"the body thrown onto the line by a step",
         [](WatchedLine& l, TestEngine& t) {
             l.body->SetVelocity({0.0f, -15.0f});
             t.RunFrames(3);
         },
         true,
         [](WatchedLine& l, TestEngine& t) {
             l.MoveTo(l.body->GetGameObject(), 0.0f, 90.0f);
             t.RunFrames(1);
         }},
        {"the body put onto the line by code",
         [](WatchedLine& l, TestEngine&) {
             l.body->SetPosition({0.2f, 0.0f});
         },
         true},
        {"the body knocked off its floor far away",
         [](WatchedLine& l, TestEngine& t) {
             l.body->SetVelocity({0.0f, 5.0f});
             t.RunFrames(3);
         },
         false},
        {"the whole level scrolled",
         [](WatchedLine& l, TestEngine&) {
             l.root->GetTransform()->SetPosition({1000.0f, 250.0f, 0.0f});
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        WatchedLine level;
        t.RunFrames(60);  // the body comes to rest
        if (c.before) c.before(level, t);
        const uint64_t stamp = Physics2D::Get().GetChangeStamp();
        c.change(level, t);
        EXPECT_EQ(level.IsSeen(stamp), c.isSeen);
        // Read again, the stamp sees nothing new.
        EXPECT_FALSE(level.IsSeen(Physics2D::Get().GetChangeStamp()));
    }
}

}  // namespace
