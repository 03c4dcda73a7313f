/*
 * Plays sprite sequences through FrameAnimation one engine tick at a time and checks which frame
 * shows on which tick. The helpers write numbered sprites, build an actor with an image and the
 * animation ability, and record the ticks on which the frame index moves. With the 1/64 s tick and
 * scale 1 a frame lasts 7 ticks, and many of the expected numbers are multiples of that. The tests
 * cover how frames are collected, timing and delay, the ways a run ends, stop listeners, sizing
 * and actors without an image.
 */
#include "game/look/FrameAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/TimeHelper.h"
#include "game/look/AtlasHelper.h"
#include "game/ui/UIUtils.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using twofold::AbilityType;
using twofold::Actor;
using twofold::AtlasHelper;
using twofold::FrameAnimation;
using twofold::test::TestEngine;

namespace {

// Binary fractions add up exactly, so frame changes fall on whole ticks: 6/64 s stays below
// the 0.1 s frame time and 7/64 s passes it.
constexpr double TICK = 1.0 / 64.0;

class FrameAnimationTest : public ::testing::Test {
  protected:
    FrameAnimationTest() : engine(TICK) {}
    // A Scene atlas sprite of `width` x 2 pixels.
    void WriteSprite(const std::string& name, int width = 1, const char* atlas = "Scene") {
        engine.WriteSpritePng(atlas, name, width, 2, {10, 20, 30, 255});
    }
    // prefix01 .. prefix0<count>, frame n being n pixels wide.
    void WriteFrames(const std::string& prefix, int count) {
        // Frame numbers below 10 get a leading zero. The width equals the frame number, so the
        // native size test can tell the frames apart.
        for (int n = 1; n <= count; ++n)
            WriteSprite(prefix + (n < 10 ? "0" : "") + std::to_string(n), n);
    }

    // Each call builds a new object and points actor at it, so Shown() reports on the animation
    // made last.
    FrameAnimation* MakeAnimation(const std::string& name = "anim") {
        GameObject* o = GameObject::CreateUI(name);
        o->AddComponent<engine::Image>();
        actor = o->AddComponent<Actor>();
        actor->AddAbility(AbilityType::FRAMEANIMATION);
        return actor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    }
    AtlasHelper::AtlasPtr Scene() { return AtlasHelper::GetInstance()->GetSceneAtlas(); }
    std::string Shown() {
        const auto& sprite = actor->GetImage()->GetSprite();
        return sprite ? sprite->name : "-";
    }
    // Ticks after which the index moved, over `ticks` ticks.
    std::vector<int> ChangeTicks(const FrameAnimation* anim, int ticks) {
        // Ticks count from 1 at the call, not from the start of the run. A tick is listed once if
        // the index differs after it.
        std::vector<int> out;
        for (int t = 1; t <= ticks; ++t) {
            const int before = anim->GetCurSpriteIndex();
            engine.RunFrames(1);
            if (anim->GetCurSpriteIndex() != before) out.push_back(t);
        }
        return out;
    }

    TestEngine engine;
    Actor* actor = nullptr;
};

TEST_F(FrameAnimationTest, FramesArePaddedFirstAndStopAtTheFirstGap) {
    WriteFrames("p", 12);  // p01..p09, p10..p12
    WriteFrames("s", 9);
    // For frame 10 the padded form "010" is tried before "10", so this sprite is taken.
    WriteSprite("s010");
    WriteSprite("s10");  // loses to s010
    WriteFrames("q", 5);
    // Never reached, since q06 is missing and the search ends there.
    WriteSprite("q07");
    WriteSprite("r01");
    WriteSprite("r1");
    WriteSprite("r2");
    // One more than a sequence can hold: the search stops at 99 frames, so t100 is left out.
    for (int n = 1; n <= 100; ++n)
        WriteSprite("t" + std::to_string(n));
    // The first frame is in the phone atlas only. A scene lookup for "u_" therefore finds nothing,
    // although u_02 is there.
    WriteSprite("u_01", 1, "UIPhone");
    WriteSprite("u_02");  // the phone lookup falls back to the Scene atlas

    struct Case {
        const char* prefix;
        bool phone;
        int length;
        std::vector<std::pair<int, std::string>> at;  // index -> frame name
    };
    const Case cases[] = {
        {"p", false, 12, {{0, "p01"}, {1, "p02"}, {8, "p09"}, {9, "p10"}, {11, "p12"}}},
        {"s", false, 10, {{0, "s01"}, {8, "s09"}, {9, "s010"}}},
        {"q", false, 5, {{0, "q01"}, {4, "q05"}}},
        {"r", false, 2, {{0, "r01"}, {1, "r2"}}},
        {"t", false, 99, {{0, "t1"}, {9, "t10"}, {98, "t99"}}},
        {"u_", true, 2, {{0, "u_01"}, {1, "u_02"}}},
        {"u_", false, 0, {}},
        {"none_", false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        FrameAnimation* anim = MakeAnimation();
        const auto atlas = c.phone ? AtlasHelper::GetInstance()->GetUIPhoneAtlas() : Scene();
        // With the third argument false the frames are collected and the first one is shown, but
        // no run starts.
        anim->PlayAnimation(atlas, c.prefix, false, true, false);
        ASSERT_EQ(anim->GetLength(), c.length);
        for (const auto& [index, name] : c.at)
            EXPECT_EQ(anim->GetAninationName(index), name);
        // One past the end and -1 both give an empty name, so an index out of range is allowed
        // here.
        EXPECT_EQ(anim->GetAninationName(c.length), "");
        EXPECT_EQ(anim->GetAninationName(-1), "");
        // This returns the prefix passed in, not the name of the frame on show.
        EXPECT_EQ(anim->GetCurSpriteName(), c.prefix);
        // A still picture of frame 1, shown at once.
        const std::string first = c.length ? c.at.front().second : "-";
        // A new image has no sprite, so an empty sequence leaves "-". The length check also keeps
        // front() away from an empty list.
        EXPECT_EQ(Shown(), first);
        EXPECT_FALSE(anim->IsPlaying());
        // 20 ticks are well over the 7 of one frame, so a run started by mistake would show up.
        engine.RunFrames(20);
        EXPECT_EQ(Shown(), first);
    }
}

TEST_F(FrameAnimationTest, AFrameLastsFrameTimeOverScaleAndTheExcessIsDropped) {
    WriteFrames("p", 12);
    struct Case {
        double tick;
        float scale;
        std::vector<int> changes;  // over 40 ticks
    };
    // A frame lasts 0.1 s over scale and turns on the first tick past it. At scale 2 that is 0.05
    // s: 3/64 is 0.047, 4/64 is 0.063, so 4 ticks. The excess is dropped: were it carried over,
    // the second change at scale 1 would come on tick 13, not 14. A scale of zero or below never
    // advances.
    const Case cases[] = {
        {TICK, 1.0f, {7, 14, 21, 28, 35}},
        {1.0 / 60.0, 1.0f, {7, 14, 21, 28, 35}},
        {TICK, 2.0f, {4, 8, 12, 16, 20, 24, 28, 32, 36, 40}},
        {TICK, 0.5f, {13, 26, 39}},
        {TICK, 0.0f, {}},
        {TICK, -1.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tick) + " x" + std::to_string(c.scale));
        engine.SetFrameDelta(c.tick);
        FrameAnimation* anim = MakeAnimation();
        anim->PlayAnimation(Scene(), "p", true, true, false);
        anim->SetScale(c.scale);
        EXPECT_EQ(ChangeTicks(anim, 40), c.changes);
    }
}

TEST_F(FrameAnimationTest, DelayCountsOnlyAfterPlayAndLeftOverTimeCarriesIntoTheNextRun) {
    WriteFrames("p", 12);
    FrameAnimation* anim = MakeAnimation();

    // 13 ticks use up 0.2 s of delay; the frame timer starts on the 14th.
    anim->PlayAnimation(Scene(), "p", true, true, false);
    // Set after PlayAnimation, which resets the delay to 0, as the next block shows.
    anim->SetDelay(0.2f);
    // 13 + 7 = 20, then 7 more. Ending right on a change leaves no gathered time for the restart
    // below.
    EXPECT_EQ(ChangeTicks(anim, 27), (std::vector<int>{20, 27}));
    EXPECT_EQ(Shown(), "p03");

    // Set before the restart and therefore lost: the first change comes after the usual 7 ticks.
    anim->SetDelay(0.2f);
    anim->PlayAnimation(Scene(), "p", true, true, false);
    EXPECT_EQ(anim->GetDelay(), 0.0f);
    EXPECT_EQ(ChangeTicks(anim, 7), (std::vector<int>{7}));

    // Five ticks gathered before the restart leave two for the new first frame.
    engine.RunFrames(5);
    anim->PlayAnimation(Scene(), "p", true, true, false);
    EXPECT_EQ(ChangeTicks(anim, 9), (std::vector<int>{2, 9}));
}

TEST_F(FrameAnimationTest, RunsLoopStopHideAndTurnBackAtTheirEnds) {
    WriteFrames("c", 3);
    WriteFrames("f", 5);
    enum class Start { Play, Reverse };
    struct Case {
        const char* name;
        const char* prefix;
        Start start;
        bool isLoop;
        bool thenReverse;
        bool hide;
        std::vector<std::string> shown;  // over 42 ticks
        int stopTick;                    // -1: still playing
    };
    // Over 42 ticks a frame of 7 ticks gives six changes, so a looping run lists seven pictures. A
    // three-frame run stops at 3 * 7 = 21. Turning back shows c03 for two frame times, once as the
    // end and once as the new start, and stops at 6 * 7 = 42.
    const Case cases[] = {
        {"loop",
         "c",
         Start::Play,
         true,
         false,
         false,
         {"c01", "c02", "c03", "c01", "c02", "c03", "c01"},
         -1},
        // The last frame stays a full frame time before the stop.
        {"once", "c", Start::Play, false, false, false, {"c01", "c02", "c03"}, 21},
        {"once hidden", "c", Start::Play, false, false, true, {"c01", "c02", "c03"}, 21},
        {"then reverse",
         "c",
         Start::Play,
         false,
         true,
         false,
         {"c01", "c02", "c03", "c03", "c02", "c01"},
         42},
        {"then reverse hidden",
         "c",
         Start::Play,
         false,
         true,
         true,
         {"c01", "c02", "c03", "c03", "c02", "c01"},
         42},
        // Looping wins over turning back.
        {"loop then reverse",
         "c",
         Start::Play,
         true,
         true,
         false,
         {"c01", "c02", "c03", "c01", "c02", "c03", "c01"},
         -1},
        {"reverse once",
         "f",
         Start::Reverse,
         false,
         false,
         false,
         {"f05", "f04", "f03", "f02", "f01"},
         35},
        {"reverse loop",
         "f",
         Start::Reverse,
         true,
         false,
         false,
         {"f05", "f04", "f03", "f02", "f01", "f05", "f04"},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameAnimation* anim = MakeAnimation();
        if (c.start == Start::Play) {
            anim->PlayAnimation(Scene(), c.prefix, true, c.isLoop, c.hide);
        } else {
            // Frames are loaded first without starting a run. PlayReverse then starts at the last
            // frame, and its own loop argument replaces the true given here, so "reverse once"
            // does stop.
            anim->PlayAnimation(Scene(), c.prefix, false, true, c.hide);
            anim->PlayReverse(c.isLoop);
            EXPECT_TRUE(anim->GetIsReverse());
        }
        anim->SetIsThenReverse(c.thenReverse);
        int tick = 0;
        int stopTick = -1;
        // Registered after PlayAnimation, which drops listeners added earlier. tick is declared
        // outside the loop so that the listener can note when the stop came.
        anim->OnStop([&] { stopTick = tick; });

        std::vector<std::string> shown{Shown()};
        for (tick = 1; tick <= 42; ++tick) {
            const int before = anim->GetCurSpriteIndex();
            engine.RunFrames(1);
            // IsPlaying leaves out an index change that comes with the stop itself, since no new
            // picture follows it.
            if (anim->GetCurSpriteIndex() != before && anim->IsPlaying()) shown.push_back(Shown());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(stopTick, c.stopTick);
        EXPECT_EQ(anim->IsPlaying(), c.stopTick < 0);
        // Hiding takes effect when the run stops, not before.
        EXPECT_EQ(actor->IsShowingGameObject(), !(c.hide && c.stopTick >= 0));
        if (c.stopTick >= 0) {
            EXPECT_FALSE(anim->GetIsReverse());
        }
        // The sprite stays on the last frame after the stop, even when the object is hidden.
        EXPECT_EQ(Shown(), c.shown.back());
    }
}

TEST_F(FrameAnimationTest, PlayAnimationShowsTheActorAgainAndDropsEarlierListeners) {
    WriteFrames("c", 3);
    FrameAnimation* anim = MakeAnimation();
    int early = 0;
    int late = 0;
    anim->OnStop([&] { ++early; });
    anim->PlayAnimation(Scene(), "c", true, false, true);
    anim->OnStop([&] { ++late; });
    // Three frames of 7 ticks end the run. The listener added before PlayAnimation must not hear
    // of it.
    engine.RunFrames(21);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(late, 1);
    EXPECT_FALSE(actor->IsShowingGameObject());

    anim->PlayAnimation(Scene(), "c", true, false, true);
    EXPECT_TRUE(actor->IsShowingGameObject());
    EXPECT_EQ(Shown(), "c01");
    anim->OnStop([&] { ++late; });
    // Stopping by hand also tells the listeners. The count is 2 and not 3 because the listener of
    // the first run is gone.
    anim->StopAnimation();
    EXPECT_EQ(late, 2);
    anim->ClearStopEvent();
    anim->InvokeStopEvent();
    EXPECT_EQ(late, 2);

    // A run that ends inside PlayAnimation still tells the listeners of the run before.
    int previous = 0;
    anim->OnStop([&] { ++previous; });
    // "none_" has no frames, so this run that doesn't loop is over at once. The waiting listener
    // is called once and then dropped, as the second invoke shows.
    anim->PlayAnimation(Scene(), "none_", true, false, false);
    EXPECT_EQ(previous, 1);
    EXPECT_FALSE(anim->IsPlaying());
    anim->InvokeStopEvent();
    EXPECT_EQ(previous, 1);
}

TEST_F(FrameAnimationTest, NativeSizeFollowsFramesUnlessStatic) {
    WriteFrames("c", 3);
    for (bool isStatic : {false, true}) {
        SCOPED_TRACE(isStatic);
        FrameAnimation* anim = MakeAnimation();
        anim->SetIsStaticSize(isStatic);
        anim->PlayAnimation(Scene(), "c", true, true, false);
        EXPECT_EQ(anim->GetIsStaticSize(), isStatic);
        // Two frame times, which brings the third frame, 3 pixels wide.
        engine.RunFrames(14);
        ASSERT_EQ(Shown(), "c03");
        // Frame n is n pixels wide.
        EXPECT_EQ(twofold::UIUtils::GetSize(actor->GetRectTransform()).x, isStatic ? 100.0f : 3.0f);
    }
}

TEST_F(FrameAnimationTest, LoopAnimationTakesThePrefixFromTheObjectName) {
    WriteFrames("plant_a_", 2);
    // Writes sprites named just 01 and 02, for the object whose name has no underscore.
    WriteFrames("", 2);
    struct Case {
        const char* objectName;
        const char* prefix;
        int length;
    };
    // The prefix runs up to and including the last underscore, so "plant_a_01(Clone)" gives
    // "plant_a_" and the number and suffix are cut off.
    const Case cases[] = {
        {"plant_a_01(Clone)", "plant_a_", 2},
        {"plant_a_", "plant_a_", 2},
        {"plain", "", 2},  // no "_": the bare numbers
        {"other_x", "other_", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectName);
        FrameAnimation* anim = MakeAnimation(c.objectName);
        anim->PlayLoopAnimation();
        EXPECT_EQ(anim->GetCurSpriteName(), c.prefix);
        EXPECT_EQ(anim->GetLength(), c.length);
        // Also true for "other_", which has no frames: a looping run without frames goes on
        // counting as playing.
        EXPECT_EQ(anim->IsPlaying(), true);
    }
}

TEST_F(FrameAnimationTest, TimeScaleZeroHoldsTheFrameAndTheDelay) {
    WriteFrames("p", 12);
    FrameAnimation* anim = MakeAnimation();
    anim->PlayAnimation(Scene(), "p", true, true, false);
    anim->SetDelay(0.05f);
    twofold::TimeHelper::SetTimeScale(0.0f);
    EXPECT_TRUE(ChangeTicks(anim, 30).empty());
    // The delay is held too, not only the frame; had it run on, 30 ticks would have used it up.
    EXPECT_EQ(anim->GetDelay(), 0.05f);
    twofold::TimeHelper::SetTimeScale(1.0f);
    // 4 ticks of delay, then 7 of frame time.
    EXPECT_EQ(ChangeTicks(anim, 11), (std::vector<int>{11}));
}

TEST_F(FrameAnimationTest, WithoutAnImageNothingChanges) {
    WriteFrames("c", 3);
    GameObject* o = GameObject::CreateUI("bare");
    actor = o->AddComponent<Actor>();
    actor->AddAbility(AbilityType::FRAMEANIMATION);
    FrameAnimation* anim = actor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    anim->PlayAnimation(Scene(), "c", true, false, false);
    // Longer than the 21 ticks that the three frames would take, so a run that could advance would
    // have ended.
    engine.RunFrames(30);
    EXPECT_EQ(anim->GetCurSpriteIndex(), 0);
    EXPECT_TRUE(anim->IsPlaying());

    // Not yet added to an actor.
    FrameAnimation loose;
    // Without an actor the frames are still collected, so the length is 3 and PlayReverse can set
    // the index to the last one, 3 - 1 = 2.
    loose.PlayAnimation(Scene(), "c", true, false, true);
    loose.PlayReverse(false);
    EXPECT_EQ(loose.GetLength(), 3);
    EXPECT_EQ(loose.GetCurSpriteIndex(), 2);
}

}  // namespace
