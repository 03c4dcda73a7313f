#include <gtest/gtest.h>

#include <algorithm>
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

// Readers of their own beside the journal's: each watcher hears of every transform stamped since
// its own previous take, whoever took meanwhile, without taking anything from the journal or
// from another watcher, and owns up when its log lost some.
TEST(TransformChanges, EachWatcherHearsWhatWasStampedSinceItsOwnTake) {
    TestEngine t;
    Transform* a = GameObject::Create("a")->GetTransform();
    Transform* b = GameObject::Create("b")->GetTransform();
    Transform* c = GameObject::Create("c")->GetTransform();
    TransformChanges::Watcher first, second;
    TransformChanges::Subscription journal;
    std::vector<const Transform*> out;
    std::vector<Transform*> taken;
    // Each transform once is what matters, not how often or in which order.
    const auto heard = [&] {
        std::vector<const Transform*> set = out;
        std::sort(set.begin(), set.end());
        set.erase(std::unique(set.begin(), set.end()), set.end());
        return set;
    };
    const auto set = [](std::vector<const Transform*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_FALSE(first.Take(out));  // nothing known from before its first take
    EXPECT_FALSE(second.Take(out));
    EXPECT_FALSE(journal.Take(taken));

    a->SetLocalPosition({1, 0, 0});
    ASSERT_TRUE(first.Take(out));
    EXPECT_EQ(heard(), set({a}));
    // Stamped again after the first watcher's take, and a shape change.
    a->SetLocalPosition({2, 0, 0});
    b->SetLocalScale({2, 2, 1});
    ASSERT_TRUE(second.Take(out));
    EXPECT_EQ(heard(), set({a, b}));
    ASSERT_TRUE(first.Take(out));
    EXPECT_EQ(heard(), set({a, b}));
    ASSERT_TRUE(journal.Take(taken)) << "the watchers' takes leave the journal to its subscriber";
    EXPECT_EQ(taken, (std::vector<Transform*>{a, b}));

    c->SetLocalEulerAngles({0, 0, 30});
    ASSERT_TRUE(journal.Take(taken));
    EXPECT_EQ(taken, std::vector<Transform*>{c});
    ASSERT_TRUE(first.Take(out)) << "the journal's take leaves the watchers theirs";
    EXPECT_EQ(heard(), set({c}));
    ASSERT_TRUE(first.Take(out));
    EXPECT_TRUE(out.empty());
    a->SetLocalPosition(a->GetLocalPosition());  // no change: no stamp
    ASSERT_TRUE(first.Take(out));
    EXPECT_TRUE(out.empty());

    // More stamped than the log keeps: the watcher that waited cannot know all of it, and hears
    // of the next change as before.
    for (int i = 0; i < 9000; ++i)
        GameObject::Create("m")->GetTransform()->SetLocalPosition({1, 0, 0});
    EXPECT_FALSE(first.Take(out));
    b->SetLocalPosition({3, 0, 0});
    ASSERT_TRUE(first.Take(out));
    EXPECT_EQ(heard(), set({b}));
    EXPECT_FALSE(second.Take(out));
}
