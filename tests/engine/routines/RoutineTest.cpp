/*
 * Checks in which frame, and at which point of it, a routine goes on after the different waits,
 * and what ends a routine early. A test queues routine makers in the owner's toStart, and the
 * owner's next Tick starts them. Routines write their marks into the same log as Tick and
 * LateTick, so one comparison covers both order and frame number. The fixture uses up frame 0, so
 * what a test queues first starts in frame 1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Routine;
using engine::Time;
using twofold::test::TestEngine;

namespace {

// Frame deltas that add up exactly, so due frames are exact.
constexpr double FRAME = 0.125;

// Starts what it is given from its next Tick, as game code does, and logs hooks with frame numbers.
struct Owner : engine::Component {
    std::vector<std::string> log;
    std::vector<std::function<Routine()>> toStart;
    std::vector<uint64_t> ids;
    void Tick() override {
        Mark("Tick");
        for (auto& f : toStart)
            ids.push_back(StartRoutine(f()));
        toStart.clear();
    }
    void LateTick() override { Mark("Late"); }
    void Mark(const std::string& what) { log.push_back(what + std::to_string(Time::FrameCount())); }
    std::vector<std::string> Without(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& l : log) {
            if (l.rfind(prefix, 0) != 0) out.push_back(l);
        }
        return out;
    }
};

// Lives inside a routine's body, so its destructor shows that a suspended body was really
// destroyed and not merely left waiting.
struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};

Routine Frames(Owner* o) {
    o->Mark("start");
    co_await engine::NextFrame();
    o->Mark("next");
    co_await engine::EndOfFrame();
    o->Mark("end");
    // Waiting for the end of a frame while already at one means the end of the next frame, hence
    // "end2" and then "end3".
    co_await engine::EndOfFrame();
    o->Mark("end");
}

Routine Scaled(Owner* o, double s) {
    co_await engine::Seconds(s);
    o->Mark("scaled");
}

Routine Real(Owner* o, double s) {
    co_await engine::RealSeconds(s);
    o->Mark("real");
}

Routine Child(Owner* o) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    o->Mark("child");
}

Routine Parent(Owner* o) {
    o->Mark("parent");
    co_await Child(o);
    o->Mark("after");
    co_await Child(o);
    o->Mark("done");
}

Routine WaitFor(Owner* o, const bool* flag) {
    co_await engine::Until([flag] { return *flag; });
    o->Mark("until");
}

Routine Forever(bool* destroyed, int* steps) {
    Guard g{destroyed};
    for (;;) {
        ++*steps;
        co_await engine::NextFrame();
    }
}

Routine DestroysOwner(Owner* o, bool* destroyed, int* reached) {
    Guard g{destroyed};
    engine::Destroy(o->GetGameObject());
    co_await engine::NextFrame();
    ++*reached;  // never: the owner is gone before the next frame
}

struct Fixture {
    TestEngine t{FRAME};
    Owner* o;
    Fixture() {
        o = GameObject::Create("o")->AddComponent<Owner>();
        t.RunFrames(1);  // frame 0: the owner begins
        o->log.clear();
    }
};

}  // namespace

TEST(Routines, ExactFramesAndEndOfFrame) {
    Fixture f;
    f.o->toStart.push_back([&] { return Frames(f.o); });
    // A started routine runs up to its first wait inside StartRoutine, which puts "start1" between
    // "Tick1" and "Late1".
    f.t.RunFrames(3);
    EXPECT_EQ(f.o->log, (std::vector<std::string>{"Tick1", "start1", "Late1", "Tick2", "next2",
                                                  "Late2", "end2", "Tick3", "Late3", "end3"}));
}

TEST(Routines, ScaledSecondsStopAtTimeScaleZeroRealSecondsDoNot) {
    Fixture f;
    f.o->toStart.push_back([&] { return Scaled(f.o, 0.5); });
    f.o->toStart.push_back([&] { return Real(f.o, 0.5); });
    f.t.RunFrames(1);  // frame 1 starts both at 0.25 s
    Time::SetTimeScale(0.0f);
    f.t.RunFrames(9);  // frames 2..10
    // Leaving out one hook leaves the other hook plus the marks, so equal sizes mean as many Ticks
    // as LateTicks, even at time scale 0.
    EXPECT_EQ(f.o->Without("Tick").size(), f.o->Without("Late").size());
    auto marks = f.o->Without("Tick");
    std::erase_if(marks, [](const std::string& s) { return s.rfind("Late", 0) == 0; });
    // Real time goes on from 0.25 s by 0.125 a frame and reaches 0.75 in frame 5.
    EXPECT_EQ(marks, (std::vector<std::string>{"real5"}));
    Time::SetTimeScale(1.0f);
    f.t.RunFrames(4);  // frames 11..14: scaled time moves again from 0.25 s
    // The last entry is the frame's own "Late14", so the mark is the one before it.
    EXPECT_EQ(f.o->log[f.o->log.size() - 2], "scaled14");
}

TEST(Routines, AwaitedRoutineRunsToItsEndFirst) {
    Fixture f;
    f.o->toStart.push_back([&] { return Parent(f.o); });
    // The first child starts in frame 1 and ends two frames later. The parent goes on within frame
    // 3 and starts the second child, which ends in frame 5.
    f.t.RunFrames(5);
    auto marks = f.o->Without("Tick");
    std::erase_if(marks, [](const std::string& s) { return s.rfind("Late", 0) == 0; });
    EXPECT_EQ(marks, (std::vector<std::string>{"parent1", "child3", "after3", "child5", "done5"}));
    EXPECT_EQ(f.t.Get().Routines().Count(), 0);
}

TEST(Routines, UntilChecksFromTheNextFrame) {
    Fixture f;
    // Already true when the wait begins in frame 1, yet the routine goes on in frame 2.
    bool flag = true;
    f.o->toStart.push_back([&] { return WaitFor(f.o, &flag); });
    f.t.RunFrames(2);
    EXPECT_EQ(f.o->log[f.o->log.size() - 2], "until2");
}

TEST(Routines, StopOnDeactivateDestroyAndById) {
    Fixture f;
    bool gone[4] = {false, false, false, false};
    int steps[3] = {0, 0, 0};
    int reached = 0;
    f.o->toStart.push_back([&] { return Forever(&gone[0], &steps[0]); });
    f.t.RunFrames(3);
    EXPECT_EQ(steps[0], 3);
    // Deactivating destroys the routine during the call. Activating again does not bring it back,
    // so its step count stays at 3.
    f.o->GetGameObject()->SetActive(false);
    EXPECT_TRUE(gone[0]);
    f.o->GetGameObject()->SetActive(true);
    f.t.RunFrames(2);
    EXPECT_EQ(steps[0], 3);

    f.o->toStart.push_back([&] { return Forever(&gone[1], &steps[1]); });
    f.o->toStart.push_back([&] { return Forever(&gone[2], &steps[2]); });
    f.t.RunFrames(1);
    // The ids are stored in start order, so the last one belongs to the routine that holds
    // gone[2].
    f.o->StopRoutine(f.o->ids.back());
    EXPECT_TRUE(gone[2]);
    EXPECT_FALSE(gone[1]);
    f.o->toStart.push_back([&] { return DestroysOwner(f.o, &gone[3], &reached); });
    f.t.RunFrames(1);
    f.t.RunFrames(1);
    EXPECT_TRUE(gone[1]);
    EXPECT_TRUE(gone[3]);
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(f.t.Get().Routines().Count(), 0);
}
