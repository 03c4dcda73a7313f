/*
 * Registers scene builders, asks for scenes and steps frames, then checks what was switched, kept
 * or destroyed. LoadScene only notes the request; the builder and the switch run inside a later
 * RunFrames. Recorder components append their callbacks to a Journal, which the tests search for
 * lines such as "a.OnDestroyed".
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "tests/support/Recorder.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Ref;
using twofold::test::Journal;
using twofold::test::Recorder;
using twofold::test::TestEngine;

namespace {
// Still -1 after the load would mean that the second builder has not run.
int g_seenAtBuild = -1;
int g_nextMap = 0;
}  // namespace

TEST(Scenes, LoadAtEndOfFrameKeepsPersistentObjects) {
    // Declared before the engine, so it is destroyed after it; the recorders hold its address.
    Journal j;
    TestEngine t;
    auto& scenes = t.Get().Scenes();
    scenes.Register(0, "First", [&](engine::Scene&) {
        GameObject::Create("a")->AddComponent<Recorder>(&j, "a");
        GameObject* keep = GameObject::Create("keep");
        keep->AddComponent<Recorder>(&j, "keep");
        engine::DontDestroyOnLoad(keep);
    });
    scenes.Register(1, "Second", [&](engine::Scene&) {
        g_seenAtBuild = g_nextMap;
        // An object that looks for one built after it still finds it when it is created.
        Recorder* early = GameObject::Create("early")->AddComponent<Recorder>(&j, "early");
        // This finds "late", which the builder creates further down, because creation callbacks
        // run after the whole builder has returned.
        early->onCreate = [&j] {
            j.lines.push_back(engine::Engine::Current().Scenes().ActiveScene()->FindRoot("late")
                                  ? "late found"
                                  : "late missing");
        };
        GameObject::Create("late");
    });
    EXPECT_FALSE(scenes.LoadScene(7));
    ASSERT_TRUE(scenes.LoadScene(0));
    t.RunFrames(2);
    EXPECT_EQ(scenes.ActiveSceneIndex(), 0);
    EXPECT_EQ(scenes.ActiveSceneName(), "First");
    // A Ref turns false when its object is destroyed, which shows below that "a" went with its
    // scene and "keep" did not.
    Ref<GameObject> a(scenes.ActiveScene()->FindRoot("a"));
    Ref<GameObject> keep(scenes.PersistentScene().FindRoot("keep"));
    ASSERT_TRUE(a && keep);

    j.lines.clear();
    scenes.LoadScene(1);
    g_nextMap = 12;  // set right after asking: the new scene still sees it
    EXPECT_EQ(scenes.ActiveSceneIndex(), 0);
    t.RunFrames(1);
    EXPECT_EQ(scenes.ActiveSceneIndex(), 1);
    EXPECT_EQ(g_seenAtBuild, 12);
    EXPECT_FALSE(a);
    EXPECT_TRUE(keep);
    EXPECT_NE(j.IndexOf("a.OnDestroyed"), -1);
    EXPECT_EQ(j.IndexOf("keep.OnDestroyed"), -1);
    EXPECT_NE(j.IndexOf("late found"), -1);
    t.RunFrames(1);
    EXPECT_NE(j.IndexOf("keep.Tick"), -1);
}

TEST(Scenes, BackgroundLoadHoldsActivation) {
    TestEngine t;
    auto& scenes = t.Get().Scenes();
    scenes.Register(0, "A", [](engine::Scene&) {});
    scenes.Register(5, "B", [](engine::Scene&) { GameObject::Create("inB"); });
    scenes.LoadScene(0);
    t.RunFrames(1);
    auto op = scenes.LoadSceneAsync(5);
    ASSERT_TRUE(op);
    // With activation held back, progress waits at 0.9 and isDone stays false across the three
    // frames; the switch comes in the frame after the flag is set again.
    op->allowSceneActivation = false;
    t.RunFrames(3);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(scenes.ActiveSceneIndex(), 0);
    op->allowSceneActivation = true;
    t.RunFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(scenes.ActiveSceneName(), "B");
    EXPECT_NE(scenes.ActiveScene()->FindRoot("inB"), nullptr);
    EXPECT_EQ(scenes.LoadSceneAsync(9), nullptr);
}

TEST(Scenes, RootsLeavingDuringCreationDoNotStopTheOthers) {
    Journal j;
    TestEngine t;
    t.Get().Scenes().Register(0, "S", [&](engine::Scene&) {
        Recorder* keep = GameObject::Create("keep")->AddComponent<Recorder>(&j, "keep");
        // The callback moves its root to the persistent scene while this scene's roots are still
        // being created, and "gone" below destroys its own; "after" must get its OnCreate all the
        // same.
        keep->onCreate = [keep] { engine::DontDestroyOnLoad(keep->GetGameObject()); };
        Recorder* gone = GameObject::Create("gone")->AddComponent<Recorder>(&j, "gone");
        gone->onCreate = [gone] { engine::DestroyImmediate(gone->GetGameObject()); };
        GameObject::Create("after")->AddComponent<Recorder>(&j, "after");
    });
    t.Get().Scenes().LoadScene(0);
    t.RunFrames(1);
    EXPECT_NE(j.IndexOf("keep.OnCreate"), -1);
    EXPECT_NE(j.IndexOf("gone.OnDestroyed"), -1);
    EXPECT_NE(j.IndexOf("after.OnCreate"), -1);
}
