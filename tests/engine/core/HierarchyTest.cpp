/*
 * Checks parenting, sibling order, active state, world transforms and anchored rectangles with
 * numbers that can be worked out by hand. Each test starts a TestEngine first, since the objects
 * it creates live in that engine's active scene, then builds a small tree and reads it back after
 * each change. The rectangle tests read values before changing an ancestor as well as after, so
 * that a remembered result which was not refreshed shows up as a wrong position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using twofold::test::TestEngine;

// The tree is A with children B and D, and C below B. Find takes a path relative to the object it
// is called on and gives null when a step is missing.
TEST(Hierarchy, FindSiblingsAndParenting) {
    TestEngine t;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    GameObject* c = GameObject::Create("C", b);
    GameObject* d = GameObject::Create("D", a);
    EXPECT_EQ(a->Find("B/C"), c);
    EXPECT_EQ(a->Find("B/X"), nullptr);
    EXPECT_EQ(a->GetTransform()->Find("D"), d->GetTransform());
    EXPECT_EQ(d->GetSiblingIndex(), 1);
    d->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), d);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    // An index past the end is clamped to the last place, which is 1 among two children.
    d->SetSiblingIndex(99);
    EXPECT_EQ(a->GetChild(1), d);

    a->SetParent(c);  // refused: a cycle
    EXPECT_EQ(a->GetParent(), nullptr);
    c->SetParent(d);
    EXPECT_EQ(c->GetParent(), d);
    EXPECT_EQ(b->ChildCount(), 0);
    EXPECT_TRUE(c->IsChildOf(a));
    // An object without a parent becomes a root of the active scene.
    c->SetParent(nullptr);
    EXPECT_EQ(c->GetParent(), nullptr);
    EXPECT_EQ(t.Get().Scenes().ActiveScene()->FindRoot("C"), c);

    // Activity follows the new parent.
    d->SetActive(false);
    // B's own flag stays on; it is inactive only through D, so moving it back under A is enough to
    // make it active again.
    b->SetParent(d);
    EXPECT_FALSE(b->ActiveInHierarchy());
    b->SetParent(a);
    EXPECT_TRUE(b->ActiveInHierarchy());
}

TEST(Hierarchy, TransformsKeepWorldOrLocalAndMirror) {
    TestEngine t;
    GameObject* parent = GameObject::Create("P");
    parent->GetTransform()->SetLocalPosition({100, 50, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("C");
    child->GetTransform()->SetLocalPosition({110, 70, 0});
    // With true the world pose is kept and the local one is solved from it: (110 - 100) / 2 = 5,
    // (70 - 50) / 2 = 10, and a scale of 1 / 2 to cancel the parent's 2.
    child->SetParent(parent, true);
    EXPECT_TRUE(Vector3::Approximately(child->GetTransform()->GetPosition(), {110, 70, 0}));
    EXPECT_TRUE(Vector3::Approximately(child->GetTransform()->GetLocalPosition(), {5, 10, 0}));
    EXPECT_TRUE(Vector3::Approximately(child->GetTransform()->GetLocalScale(), {0.5f, 0.5f, 1}));

    GameObject* other = GameObject::Create("O");
    other->GetTransform()->SetLocalPosition({3, 4, 0});
    // With false the local values stay and the world position follows: 100 + 2 x 3 = 106 and 50 +
    // 2 x 4 = 58.
    other->SetParent(parent, false);
    EXPECT_EQ(other->GetTransform()->GetLocalPosition(), Vector3(3, 4, 0));
    EXPECT_TRUE(Vector3::Approximately(other->GetTransform()->GetPosition(), {106, 58, 0}));

    // A turn of 180 degrees about y mirrors x; angles read back exactly as written.
    parent->GetTransform()->SetLocalEulerAngles({0, 180, -30});
    EXPECT_EQ(parent->GetTransform()->GetLocalEulerAngles(), Vector3(0, 180, -30));
    // The scaled offset (6, 8) becomes (-6, 8) when mirrored, hence 94, 58. The quarter turn below
    // takes it to (-8, 6), hence 92, 56.
    parent->GetTransform()->SetLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(Vector3::Approximately(other->GetTransform()->GetPosition(), {94, 58, 0}));
    parent->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(Vector3::Approximately(other->GetTransform()->GetPosition(), {92, 56, 0}));
    EXPECT_FLOAT_EQ(other->GetTransform()->GetWorldRotationZ(), 90.0f);
    // A mirrored child under a turned parent: drawn as mirror x turn(10 - 30).
    parent->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    // Moving a mirror to the left of a turn reverses that turn, so the parent's 30 counts as -30
    // and adds to the child's own 10, giving -20.
    other->GetTransform()->SetLocalEulerAngles({0, 180, 10});
    EXPECT_FLOAT_EQ(other->GetTransform()->GetWorldRotationZ(), -20.0f);
    const engine::Affine2D m = other->GetTransform()->WorldMatrix();
    const float r = -20.0f * engine::Mathf::DEG2RAD;
    EXPECT_NEAR(m.a, -2 * std::cos(r), 1e-5);  // mirror x R(r), parent scale 2
    EXPECT_NEAR(m.b, 2 * std::sin(r), 1e-5);
}

// The one-walk pose (which SetParent keeps) gives bit for bit what each getter gives, through
// turns, mirrors, scales, rectangles anchored off-centre and a -0 turn.
TEST(Hierarchy, WorldPoseMatchesEachGetterExactly) {
    TestEngine t;
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->GetRectTransform()->SetSizeDelta({640, 360});
    canvas->GetTransform()->SetLocalEulerAngles({0, 180, 17.3f});
    canvas->GetTransform()->SetLocalScale({1.7f, 0.6f, 3});
    GameObject* mid = GameObject::CreateUI("Mid", canvas);
    mid->GetRectTransform()->SetAnchorMin({0.1f, 0.8f});
    mid->GetRectTransform()->SetAnchorMax({0.3f, 0.9f});
    mid->GetRectTransform()->SetAnchoredPosition3D({13.7f, -4.1f, 2.5f});
    // The half turn about x mirrors y, and the negative zero must keep its sign on both ways of
    // computing the pose.
    mid->GetTransform()->SetLocalEulerAngles({180, 0, -0.0f});
    GameObject* leaf = GameObject::Create("Leaf", mid);
    leaf->GetTransform()->SetLocalPosition({3.3f, 7.1f, -1.25f});
    leaf->GetTransform()->SetLocalEulerAngles({0, 0, 41.9f});
    leaf->GetTransform()->SetLocalScale({-0.7f, 1.3f, 1});
    // Compares bits, not values: == would take -0 and 0 as equal and hide a difference between the
    // two computations.
    auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (GameObject* o : {canvas, mid, leaf}) {
        const engine::Transform* tr = o->GetTransform();
        const engine::Transform::WorldPose pose = tr->GetWorldPose();
        const Vector3 position = tr->GetPosition();
        const Vector3 lossy = tr->GetLossyScale();
        const engine::Affine2D m = tr->WorldMatrix();
        SCOPED_TRACE(o->GetName());
        // The matrix is two-dimensional, so it carries x and y of the position while z is kept
        // beside it in the pose.
        EXPECT_TRUE(same(pose.matrix.tx, position.x) && same(pose.matrix.ty, position.y));
        EXPECT_TRUE(same(pose.z, position.z));
        EXPECT_TRUE(same(pose.rotationZ, tr->GetWorldRotationZ()));
        EXPECT_TRUE(same(pose.lossyScale.x, lossy.x) && same(pose.lossyScale.y, lossy.y) &&
                    same(pose.lossyScale.z, lossy.z));
        EXPECT_TRUE(same(pose.matrix.a, m.a) && same(pose.matrix.b, m.b) &&
                    same(pose.matrix.c, m.c) && same(pose.matrix.d, m.d));
    }
    // Moved with its world pose kept, the leaf lands where the getters' sums put it.
    const Vector3 before = leaf->GetTransform()->GetPosition();
    leaf->SetParent(canvas, true);
    // Approximate here, unlike the checks above: the new local values are solved through the
    // canvas's turn and scale and multiplied out again, which rounds.
    EXPECT_TRUE(Vector3::Approximately(leaf->GetTransform()->GetPosition(), before));
}

TEST(Hierarchy, RectTransformAnchors) {
    TestEngine t;
    GameObject* canvas = GameObject::CreateUI("Canvas");
    auto* crt = canvas->GetRectTransform();
    crt->SetSizeDelta({1920, 1080});
    GameObject* corner = GameObject::CreateUI("Corner", canvas);
    auto* rt = corner->GetRectTransform();
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    // The parent's top-left corner lies at (-960, 540) from its centre, and the offset (10, -20)
    // leads to (-950, 520). Writing the corner itself as local position below must give an offset
    // of 0.
    rt->SetAnchoredPosition({10, -20});
    // Anchored at the top-left corner of a centred 1920 x 1080 parent.
    EXPECT_EQ(rt->GetLocalPosition(), Vector3(-950, 520, 0));
    rt->SetLocalPosition({-960, 540, 0});
    EXPECT_EQ(rt->GetAnchoredPosition(), Vector2(0, 0));
    // A stretched child follows the parent's size.
    GameObject* fill = GameObject::CreateUI("Fill", canvas);
    auto* frt = fill->GetRectTransform();
    frt->SetAnchorMin({0, 0});
    frt->SetAnchorMax({1, 1});
    // Size is the anchors' span of the parent plus the delta: 1920 - 20 = 1900 wide and 1080 + 0
    // high.
    frt->SetSizeDelta({-20, 0});
    EXPECT_EQ(frt->GetSize(), Vector2(1900, 1080));
    // Axis 1 is the height. The anchors stay stretched, so a height of 500 takes a delta of 500 -
    // 1080 = -580.
    frt->SetSizeWithCurrentAnchors(1, 500);
    EXPECT_EQ(frt->GetSize(), Vector2(1900, 500));
    // The rectangle is measured from the element's own pivot, so with a centred pivot it starts at
    // minus half the size.
    EXPECT_EQ(frt->GetRect(), engine::Rect(-950, -250, 1900, 500));
    EXPECT_EQ(corner->GetRectTransform(), rt);
    EXPECT_EQ(GameObject::Create("plain")->GetRectTransform(), nullptr);
}

TEST(Hierarchy, RectsFollowEveryChangeAboveThem) {
    // Rectangles are remembered between reads: each change up the chain must still reach a
    // grandchild anchored at the top-right corner of a parent stretched over the root.
    TestEngine t;
    GameObject* root = GameObject::CreateUI("Root");
    GameObject* other = GameObject::CreateUI("Other");
    other->GetRectTransform()->SetSizeDelta({200, 40});
    GameObject* mid = GameObject::CreateUI("Mid", root);
    auto* mrt = mid->GetRectTransform();
    mrt->SetAnchorMin({0, 0});
    mrt->SetAnchorMax({1, 1});
    mrt->SetSizeDelta({0, 0});
    GameObject* leaf = GameObject::CreateUI("Leaf", mid);
    auto* lrt = leaf->GetRectTransform();
    lrt->SetAnchorMin({1, 1});
    lrt->SetAnchorMax({1, 1});
    lrt->SetSizeDelta({10, 10});
    auto* rrt = root->GetRectTransform();
    EXPECT_EQ(lrt->GetLocalPosition(), Vector3(50, 50, 0));  // root is 100 x 100

    // The cases build on each other: every change starts from the state the previous one left, so
    // neither their order nor their numbers can be altered alone.
    struct Case {
        const char* change;
        std::function<void()> apply;
        Vector3 leafLocal;
        Vector3 leafWorld;
    };
    const Case cases[] = {
        {"root resized",
         [&] {
             // Mid follows to 200 x 60, and its top-right corner lies half of that from its
             // centre.
             rrt->SetSizeDelta({200, 60});
         },
         {100, 30, 0},
         {100, 30, 0}},
        {"root's pivot",
         [&] {
             // The root now extends from its origin to (200, 60), which puts mid's centre at (100,
             // 30). The leaf keeps its place within mid, so only its world position moves.
             rrt->SetPivot({0, 0});
         },
         {100, 30, 0},
         {200, 60, 0}},
        {"mid's anchors",
         [&] {
             // Mid shrinks to the left half, 100 wide with its centre at (50, 30), so the leaf's
             // world x is 50 + 50.
             mrt->SetAnchorMax({0.5f, 1});
         },
         {50, 30, 0},
         {100, 60, 0}},
        {"mid's width alone",
         [&] { mrt->SetSizeWithCurrentAnchors(0, 20); },
         {10, 30, 0},
         {60, 60, 0}},
        {"mid under another parent",
         [&] { mid->SetParent(other, false); },
         {10, 20, 0},
         {-40, 20, 0}},
        {"new parent resized",
         [&] {
             // Mid's width of 20 was stored as a delta of 20 - 100 = -80, and half of this
             // parent's 200 gives 20 again. Its centre is at x = -50, so the leaf is at -50 + 10 =
             // -40. Only the height changes now, from 40 to 80.
             other->GetRectTransform()->SetSizeDelta({200, 80});
         },
         {10, 40, 0},
         {-40, 40, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        lrt->GetPosition();  // read before the change, as the frame before would
        c.apply();
        EXPECT_EQ(lrt->GetLocalPosition(), c.leafLocal);
        EXPECT_EQ(lrt->GetPosition(), c.leafWorld);
        // Writing the position back keeps the anchored offset: both ways read the same rect.
        lrt->SetLocalPosition(c.leafLocal);
        EXPECT_EQ(lrt->GetAnchoredPosition(), Vector2(0, 0));
    }

    // A copy made under the root lays itself out there, not in its original's parent.
    mrt->GetSize();
    GameObject* copy = engine::Instantiate(mid, root);
    EXPECT_EQ(copy->GetRectTransform()->GetSize(), Vector2(20, 60));
    EXPECT_EQ(copy->GetChild(0)->GetRectTransform()->GetLocalPosition(), Vector3(10, 30, 0));
}

TEST(Hierarchy, AnchorReferencesFollowTheirOwnAnchorsAndAnUnrectangledParent) {
    // An element's anchor reference is remembered between reads like its rectangle.
    TestEngine t;
    GameObject* root = GameObject::CreateUI("Root");  // 100 x 100, pivot at the centre
    GameObject* leaf = GameObject::CreateUI("Leaf", root);
    auto* lrt = leaf->GetRectTransform();
    lrt->SetAnchoredPosition({1, 2});
    EXPECT_EQ(lrt->GetLocalPosition(), Vector3(1, 2, 0));
    // The reference moves from the parent's centre to its bottom-left corner at (-50, -50), and
    // the offset (1, 2) is added to it.
    lrt->SetAnchorMin({0, 0});
    lrt->SetAnchorMax({0, 0});
    EXPECT_EQ(lrt->GetLocalPosition(), Vector3(-49, -48, 0));
    lrt->SetAnchorMax({1, 1});
    // Between separate anchors the reference lies where the element's pivot falls in their span:
    // the right end at x = 50 and the bottom at y = -50, so 51 and -48.
    lrt->SetPivot({1, 0});
    EXPECT_EQ(lrt->GetLocalPositionAxis(0), 51.0f);
    EXPECT_EQ(lrt->GetLocalPositionAxis(1), -48.0f);
    // Under a plain transform the reference is the parent's origin.
    leaf->SetParent(GameObject::Create("Plain"), false);
    EXPECT_EQ(lrt->GetLocalPosition(), Vector3(1, 2, 0));
}
