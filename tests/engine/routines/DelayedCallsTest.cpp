/*
 * Checks calls that a component puts off by name: the frames they fall in, repeating, cancelling,
 * and their end with the owner. The clock moves 0.125 s a frame, which floating point holds
 * exactly, so a due time lands on a frame and not just beside it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Time;
using twofold::test::TestEngine;

TEST(DelayedCalls, DueFramesRepeatCancelAndOwnerEnd) {
    TestEngine t(0.125);
    engine::Component* c = GameObject::Create("o")->AddComponent<engine::Component>();
    std::vector<long long> once, repeat;
    // Frame 0 is already at 0.125 s, so a call due at 0.25 s runs in frame 1. The repeat runs at
    // 0.125, 0.375 and 0.625 s, which are frames 0, 2 and 4.
    c->Invoke("once", 0.25f, [&] { once.push_back(Time::FrameCount()); });
    c->Invoke(
        "repeat", 0.125f, [&] { repeat.push_back(Time::FrameCount()); }, 0.25f);
    EXPECT_TRUE(c->IsInvoking("once"));
    EXPECT_FALSE(c->IsInvoking("other"));
    t.RunFrames(6);  // times 0.125 .. 0.75
    EXPECT_EQ(once, (std::vector<long long>{1}));
    EXPECT_EQ(repeat, (std::vector<long long>{0, 2, 4}));
    EXPECT_FALSE(c->IsInvoking("once"));
    EXPECT_TRUE(c->IsInvoking("repeat"));

    Time::SetTimeScale(0.0f);
    t.RunFrames(4);
    EXPECT_EQ(repeat.size(), 3u);
    Time::SetTimeScale(1.0f);
    c->CancelInvoke("repeat");
    EXPECT_FALSE(c->IsInvoking());
    t.RunFrames(4);
    EXPECT_EQ(repeat.size(), 3u);

    bool called = false;
    c->Invoke("late", 0.125f, [&] { called = true; });
    engine::DestroyImmediate(c->GetGameObject());
    t.RunFrames(2);
    EXPECT_FALSE(called);
}

TEST(DelayedCalls, ACallMayCancelItselfAndAddAnother) {
    TestEngine t(0.125);
    engine::Component* c = GameObject::Create("o")->AddComponent<engine::Component>();
    int ticks = 0, chained = 0;
    c->Invoke(
        "r", 0.0f,
        [&] {
            ++ticks;
            // Cancelled from inside its own first call, the repeat gives one tick over the three
            // frames instead of three.
            c->CancelInvoke("r");
            c->Invoke("chained", 0.0f, [&] { ++chained; });
        },
        0.125f);
    t.RunFrames(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(chained, 1);
}
