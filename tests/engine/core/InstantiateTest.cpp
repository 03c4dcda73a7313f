/*
 * Builds a small prefab from a registered template, instantiates it and checks the copy against
 * the source. Handles to objects inside the copied tree must point at their counterparts in the
 * copy, while handles to objects outside it keep their target. Recorders write their hooks to a
 * shared journal, which shows when the copies come alive.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "tests/support/Recorder.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Ref;
using twofold::test::Journal;
using twofold::test::Recorder;
using twofold::test::TestEngine;

namespace {
// Holds handles into and out of its own tree, plus plain fields.
struct Linker : engine::Component {
    // Declaring the copy constructor suppresses the implicit default one, which the argument-free
    // AddComponent<Linker>() relies on.
    Linker() = default;
    Linker(const Linker&) = default;
    ENGINE_CLONEABLE(Linker)
    int value = 0;
    std::string label;
    Ref<GameObject> child;
    Ref<Recorder> childRecorder;
    Ref<GameObject> outside;
    std::vector<Ref<GameObject>> list;
};
}  // namespace

TEST(Instantiate, CopiesFieldsAndRepointsInternalHandles) {
    // Declared before the engine so that it is destroyed after it, as recorders are given its
    // address.
    Journal j;
    TestEngine t;
    GameObject* outside = GameObject::Create("outside");
    t.Get().GetResources().RegisterTemplate("Prefab\\Thing", [&] {
        GameObject* root = GameObject::Create("Thing");
        root->SetLayer(9);
        GameObject* child = GameObject::Create("Part", root);
        child->GetTransform()->SetLocalPosition({5, 6, 0});
        // The angle must come back as -90, not wrapped to 270.
        child->GetTransform()->SetLocalEulerAngles({0, 180, -90});
        Recorder* rec = child->AddComponent<Recorder>(&j, "part");
        GameObject* off = GameObject::Create("Off", root);
        off->SetActive(false);
        Linker* l = root->AddComponent<Linker>();
        l->value = 42;
        l->label = "x";
        l->child = child;
        l->childRecorder = rec;
        l->outside = outside;
        // Mixes an internal and an external target, so elements of one list need different
        // treatment.
        l->list = {Ref<GameObject>(child), Ref<GameObject>(outside)};
        return root;
    });
    GameObject* tpl = t.Get().GetResources().LoadTemplate("Prefab\\Thing");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(t.Get().GetResources().LoadTemplate("Prefab\\Thing"), tpl);
    EXPECT_EQ(t.Get().GetResources().LoadTemplate("Prefab\\Missing"), nullptr);
    EXPECT_FALSE(tpl->ActiveInHierarchy());
    EXPECT_TRUE(j.lines.empty());  // templates get no hooks

    GameObject* copy = engine::Instantiate(tpl);
    ASSERT_NE(copy, nullptr);
    // Only the root of the copy gains the suffix; the child below is still found as "Part".
    EXPECT_EQ(copy->GetName(), "Thing(Clone)");
    EXPECT_EQ(copy->GetLayer(), 9);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    GameObject* part = copy->FindChild("Part");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetName(), "Part");
    EXPECT_EQ(part->GetTransform()->GetLocalPosition(), engine::Vector3(5, 6, 0));
    EXPECT_EQ(part->GetTransform()->GetLocalEulerAngles(), engine::Vector3(0, 180, -90));
    EXPECT_FALSE(copy->FindChild("Off")->ActiveSelf());
    // Both hooks have run by the time Instantiate returns, whereas OnBegin waits for a frame.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"part.OnCreate", "part.OnShown"}));

    Linker* l = copy->GetComponent<Linker>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->value, 42);
    EXPECT_EQ(l->label, "x");
    EXPECT_EQ(l->child.Get(), part);
    EXPECT_EQ(l->childRecorder.Get(), part->GetComponent<Recorder>());
    EXPECT_EQ(l->outside.Get(), outside);
    EXPECT_EQ(l->list[0].Get(), part);
    EXPECT_EQ(l->list[1].Get(), outside);
    // The template is untouched.
    Linker* original = tpl->GetComponent<Linker>();
    EXPECT_EQ(original->child.Get(), tpl->FindChild("Part"));

    // Copies of a component give the matching component of the copy.
    Recorder* again = engine::Instantiate(original->childRecorder.Get(), copy);
    // Instantiating a component copies its whole game object, here placed under the second
    // argument.
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetGameObject()->GetParent(), copy);
    EXPECT_EQ(again->GetGameObject()->GetName(), "Part(Clone)");
    t.RunFrames(1);
    // One from the first copy's Part and one from Part(Clone); the inactive template's recorder
    // adds none.
    EXPECT_EQ(j.Only("OnBegin").size(), 2u);
}
