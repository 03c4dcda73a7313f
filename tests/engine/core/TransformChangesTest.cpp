#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformChanges.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Transform;
using engine::TransformChanges;
using twofold::test::TestEngine;

// What a cache of world positions relies on: each take lists every transform moved since, once,
// in the order of its first change, and says when that list cannot be trusted.
TEST(TransformChanges, TakesListWhatMovedAndOwnUpAnythingElse) {
    TestEngine t;
    Transform* a = GameObject::Create("a")->GetTransform();
    Transform* b = GameObject::Create("b")->GetTransform();
    Transform* gone = GameObject::Create("gone")->GetTransform();
    TransformChanges::Subscription first, second;
    std::vector<Transform*> out;
    EXPECT_FALSE(first.Take(out));  // nothing known from before it subscribed

    b->SetLocalPosition({1, 0, 0});
    a->SetLocalScale({2, 2, 1});
    b->SetLocalEulerAngles({0, 0, 30});
    gone->SetLocalPosition({5, 0, 0});
    const uint64_t aMoved = TransformChanges::PositionStamp(*a);
    a->SetLocalPosition(a->GetLocalPosition());  // no change: no stamp
    engine::DestroyImmediate(gone->GetGameObject());
    ASSERT_TRUE(first.Take(out));
    EXPECT_EQ(out, (std::vector<Transform*>{b, a, nullptr}));
    EXPECT_GT(TransformChanges::PositionStamp(*b), 0u);
    EXPECT_GT(TransformChanges::ShapeStamp(*b), TransformChanges::PositionStamp(*b));
    EXPECT_EQ(TransformChanges::PositionStamp(*a), aMoved);

    // Another subscriber took meanwhile: the first cannot know what that take held.
    a->SetLocalPosition({3, 0, 0});
    EXPECT_FALSE(second.Take(out));
    EXPECT_FALSE(first.Take(out));
    EXPECT_TRUE(out.empty());
    a->SetLocalPosition({4, 0, 0});
    ASSERT_TRUE(first.Take(out));
    EXPECT_EQ(out, std::vector<Transform*>{a});

    // More changed than the journal holds: anything may have moved.
    std::vector<GameObject*> many;
    for (int i = 0; i < 9000; ++i) {
        many.push_back(GameObject::Create("m"));
        many.back()->GetTransform()->SetLocalPosition({1, 0, 0});
    }
    EXPECT_FALSE(first.Take(out));
    EXPECT_TRUE(out.empty());
    b->SetLocalPosition({2, 0, 0});
    ASSERT_TRUE(first.Take(out));
    EXPECT_EQ(out, std::vector<Transform*>{b});

    // A change every transform may see is counted but lists nothing.
    const uint64_t count = TransformChanges::Count();
    TransformChanges::MarkAll();
    EXPECT_EQ(TransformChanges::GlobalStamp(), count + 1);
    ASSERT_TRUE(first.Take(out));
    EXPECT_TRUE(out.empty());
}
