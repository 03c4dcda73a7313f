/*
 * Checks the tween engine on two levels: the easing function alone, then tweens started through
 * the static Tweens calls and advanced by hand. A typical test makes a target, starts a tween,
 * calls Step with a number of seconds, and reads the property back along with the manager's live
 * count and callback counters. The fixture owns the engine whose manager Step updates, so targets,
 * tweens and handles hang on that one object. Most tests bypass the frame loop to control time
 * exactly; the time scale and Tick tests run real frames, because the clocks and the order within
 * a frame matter there. Steps depend on each other: each expected value is worked out from the
 * total time stepped so far.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/TweenManager.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Graphic.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::EvaluateEase;
using engine::GameObject;
using engine::Graphic;
using engine::LoopType;
using engine::RectTransform;
using engine::Transform;
using engine::TweenHandle;
using engine::Tweens;
using engine::Vector3;
using Floats = std::vector<float>;

// An absolute bound for interpolated values. Where a tween must land exactly on its end, the tests
// use EXPECT_EQ instead, so this slack cannot hide a rounding error there.
constexpr float TOLERANCE = 1e-4f;

// A size mismatch returns from this helper only, before the loop could index past the shorter
// vector; the calling test carries on with its next check.
void ExpectFloats(const Floats& actual, const Floats& expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], TOLERANCE) << what << " channel " << i;
    }
}

// ---- Ease curves ----

TEST(TweenEase, EndPointsMidpointsAndClamping) {
    struct Case {
        Ease ease;
        // Expected result at t = 0.5, the one inner point checked for each curve.
        float half;
    };
    // The halves follow from the formulas: InQuad gives 0.5 * 0.5 = 0.25, OutQuad 1 - 0.25 = 0.75,
    // InSine 1 - cos(45 degrees) = 0.2928932. InBack is negative because it first pulls back
    // behind the start, and OutBack passes 1 by the same amount. The in-out curves all give 0.5,
    // so the symmetry test below has to tell more about them.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},  {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f}, {Ease::InSine, 0.2928932f},  {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},  {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},
    };
    for (const Case& c : cases) {
        const int id = static_cast<int>(c.ease);
        // The ends are compared exactly, since a curve that returned 0.9999999 at t = 1 would
        // leave a tween just short of its target. Inputs outside 0..1 must clamp to those same
        // ends.
        EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f) << id;
        EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f) << id;
        EXPECT_EQ(EvaluateEase(c.ease, -0.5f), 0.0f) << id;
        EXPECT_EQ(EvaluateEase(c.ease, 1.5f), 1.0f) << id;
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.half, 1e-5f) << id;
    }
    // The in-out Back curve scales its overshoot by 1.525.
    EXPECT_NEAR(EvaluateEase(Ease::InOutBack, 0.1f), -0.0375f, 1e-3f);
    // This is the mirror of the check at 0.1: 1 - (-0.0375) = 1.0375. The table cannot catch a
    // wrong overshoot factor, because the curve passes through 0.5 at the middle whatever the
    // factor is.
    EXPECT_NEAR(EvaluateEase(Ease::InOutBack, 0.9f), 1.0375f, 1e-3f);
}

TEST(TweenEase, OutMirrorsInAndInOutIsPointSymmetric) {
    const std::vector<std::pair<Ease, Ease>> pairs = {
        {Ease::InQuad, Ease::OutQuad},
        {Ease::InCubic, Ease::OutCubic},
        {Ease::InSine, Ease::OutSine},
        {Ease::InBack, Ease::OutBack},
    };
    const std::vector<Ease> inOut = {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutSine,
                                     Ease::InOutBack};
    // Adding 0.05f repeatedly rounds, so whether a last t just under 1 is visited is not fixed;
    // both identities hold there too.
    for (float t = 0.05f; t < 1.0f; t += 0.05f) {
        for (const auto& [in, out] : pairs) {
            // An out curve is its in curve turned by half a turn. For the quadratic pair at t =
            // 0.25: 1 - 0.75 * 0.75 = 0.4375, which is OutQuad at 0.25.
            EXPECT_NEAR(EvaluateEase(out, t), 1.0f - EvaluateEase(in, 1.0f - t), 1e-5f)
                << static_cast<int>(in) << " t=" << t;
        }
        for (Ease e : inOut) {
            // Points equally far from the middle must add up to 1: InOutQuad gives 0.125 at t =
            // 0.25 and 0.875 at t = 0.75.
            EXPECT_NEAR(EvaluateEase(e, t) + EvaluateEase(e, 1.0f - t), 1.0f, 1e-5f)
                << static_cast<int>(e) << " t=" << t;
        }
    }
}

// ---- Tweens ----

class TweenTest : public ::testing::Test {
  protected:
    engine::TweenManager& Manager() { return engine_.Get().Tweens(); }
    // One tween update outside the frame loop, the same seconds on both clocks.
    void Step(float seconds) { Manager().Update(seconds, seconds); }

    // Tests keep the raw pointer and never free it. The default position is the origin, so a move
    // to 10 over 1 s reads as ten times the elapsed seconds.
    static Transform* NewTransform(Vector3 localPosition = {}) {
        Transform* t = GameObject::Create("x")->GetTransform();
        t->SetLocalPosition(localPosition);
        return t;
    }

    // GoogleTest builds a new fixture for each TEST_F, so tests start with their own engine and
    // may compare Count() with absolute numbers.
    twofold::test::TestEngine engine_;
};

TEST_F(TweenTest, EachFactoryDrivesItsPropertyLinearly) {
    struct Case {
        const char* name;
        // Makes a target and a 1 s tween on it; returns a reader of the tweened values.
        std::function<std::function<Floats()>()> start;
        // Values expected after 0.5 s. No case sets an ease, so these also pin linear as the
        // default.
        Floats half;
        Floats end;
    };
    // Starts at (10, 20), which makes the two axes distinguishable: a single-axis tween must leave
    // the other number as it was.
    auto rect = [] {
        RectTransform* r = GameObject::CreateUI("x")->GetRectTransform();
        r->SetAnchoredPosition({10, 20});
        return r;
    };
    // The reader outlives the call that builds it, so it copies the pointer; a reference to the
    // parameter r would dangle.
    auto anchored = [](RectTransform* r) {
        return [r] { return Floats{r->GetAnchoredPosition().x, r->GetAnchoredPosition().y}; };
    };
    auto local = [](Transform* t) {
        return [t] {
            const Vector3 p = t->GetLocalPosition();
            return Floats{p.x, p.y, p.z};
        };
    };
    auto graphic = [](Color c) {
        Graphic* g = GameObject::CreateUI("x")->AddComponent<Graphic>();
        g->SetColor(c);
        return g;
    };
    auto color = [](Graphic* g) {
        return [g] {
            const Color c = g->GetColor();
            return Floats{c.r, c.g, c.b, c.a};
        };
    };
    const std::vector<Case> cases = {
        {"AnchorPos",
         [&] {
             RectTransform* r = rect();
             Tweens::AnchorPos(r, {30, -20}, 1);
             return anchored(r);
         },
         {20, 0},
         {30, -20}},
        {"AnchorPosX",
         [&] {
             RectTransform* r = rect();
             Tweens::AnchorPosX(r, 30, 1);
             return anchored(r);
         },
         {20, 20},
         {30, 20}},
        {"AnchorPosY",
         [&] {
             RectTransform* r = rect();
             Tweens::AnchorPosY(r, 0, 1);
             return anchored(r);
         },
         {10, 10},
         {10, 0}},
        {"LocalMove",
         [&] {
             Transform* t = NewTransform({1, 2, 3});
             Tweens::LocalMove(t, {11, 22, 33}, 1);
             return local(t);
         },
         {6, 12, 18},
         {11, 22, 33}},
        {"LocalMoveX",
         [&] {
             Transform* t = NewTransform({1, 2, 3});
             Tweens::LocalMoveX(t, 11, 1);
             return local(t);
         },
         {6, 2, 3},
         {11, 2, 3}},
        {"LocalMoveY",
         [&] {
             Transform* t = NewTransform({1, 2, 3});
             Tweens::LocalMoveY(t, 22, 1);
             return local(t);
         },
         {1, 12, 3},
         {1, 22, 3}},
        {"Move in world space under a moved parent",
         [&] {
             // The target is in world space while the parent sits at x = 100. The object goes from
             // world 100 to 110, so half way it is at world 105 and local 5; the third channel
             // reads the local x to show that the parent's offset was taken out.
             Transform* parent = NewTransform({100, 0, 0});
             Transform* t = GameObject::Create("c", parent->GetGameObject())->GetTransform();
             t->SetLocalPosition({});
             Tweens::Move(t, {110, 50, 0}, 1);
             return [t] {
                 return Floats{t->GetPosition().x, t->GetPosition().y, t->GetLocalPosition().x};
             };
         },
         {105, 25, 5},
         {110, 50, 10}},
        {"Scale",
         [&] {
             Transform* t = NewTransform();
             Tweens::Scale(t, Vector3{2, 3, 1}, 1);
             return [t] {
                 const Vector3 s = t->GetLocalScale();
                 return Floats{s.x, s.y, s.z};
             };
         },
         {1.5f, 2, 1},
         {2, 3, 1}},
        {"Scale uniform sets every axis",
         [&] {
             Transform* t = NewTransform();
             Tweens::Scale(t, 3.0f, 1);
             return [t] {
                 const Vector3 s = t->GetLocalScale();
                 return Floats{s.x, s.y, s.z};
             };
         },
         {2, 2, 2},
         {3, 3, 3}},
        {"Fade keeps the tint",
         [&] {
             // Only alpha may move. The three color channels are unequal, so swapping them or
             // resetting them to white would show.
             Graphic* g = graphic({0.2f, 0.4f, 0.6f, 1.0f});
             Tweens::Fade(g, 0, 1);
             return color(g);
         },
         {0.2f, 0.4f, 0.6f, 0.5f},
         {0.2f, 0.4f, 0.6f, 0.0f}},
        {"ColorTo",
         [&] {
             Graphic* g = graphic(Color::White());
             Tweens::ColorTo(g, {0, 0.5f, 1, 0}, 1);
             return color(g);
         },
         {0.5f, 0.75f, 1, 0.5f},
         {0, 0.5f, 1, 0}},
        {"LocalRotate does not wrap",
         [&] {
             Transform* t = NewTransform();
             // Angles are interpolated as plain numbers: z goes from 350 down through 175 to 0,
             // not the short 10 degree way up through 360.
             t->SetLocalEulerAngles({0, 0, 350});
             Tweens::LocalRotate(t, {0, 180, 0}, 1);
             return [t] {
                 const Vector3 e = t->GetLocalEulerAngles();
                 return Floats{e.x, e.y, e.z};
             };
         },
         {0, 90, 175},
         {0, 180, 0}},
        {"Value",
         [&] {
             // The setter and the returned reader both outlive this lambda, so they share
             // ownership of the float. It begins at -1, outside 4..8, so a setter that never ran
             // is noticed.
             auto value = std::make_shared<float>(-1.0f);
             Tweens::Value(4, 8, 1, [value](float v) { *value = v; });
             return [value] { return Floats{*value}; };
         },
         {6},
         {8}},
    };
    for (const Case& c : cases) {
        // The tween is started here, not when the table is built; otherwise the cases would all
        // advance together and the count below could not be zero after each one.
        const auto read = c.start();
        Step(0.5f);
        ExpectFloats(read(), c.half, std::string(c.name) + " half way");
        Step(0.5f);
        ExpectFloats(read(), c.end, std::string(c.name) + " at the end");
        EXPECT_EQ(Manager().Count(), 0) << c.name;
    }
}

TEST_F(TweenTest, OneAxisMoveOfAPieceFollowsItsParentResizedMidTween) {
    // A piece pinned to its parent's top right corner; a twin gets the same values through
    // whole-position writes, so the pieces must agree to the bit.
    for (int axis : {0, 1}) {
        SCOPED_TRACE(axis);
        RectTransform* parent = GameObject::CreateUI("parent")->GetRectTransform();
        // Uneven sizes and offsets make rounding visible, so a different order of float operations
        // can show up in the exact comparisons at the end.
        parent->SetSizeDelta({200.3f, 100.7f});
        auto piece = [parent] {
            RectTransform* r =
                GameObject::CreateUI("piece", parent->GetGameObject())->GetRectTransform();
            r->SetAnchorMin({1, 1});
            r->SetAnchorMax({1, 1});
            r->SetAnchoredPosition({-10.1f, -20.3f});
            return r;
        };
        RectTransform* tweened = piece();
        RectTransform* twin = piece();
        // Read after layout: on x this is half of 200.3 minus 10.1, or 90.05, and on y half of
        // 100.7 minus 20.3, or 30.05.
        const float start = tweened->GetLocalPositionAxis(axis);
        if (axis == 0) {
            Tweens::LocalMoveX(tweened, start + 30.0f, 1);
        } else {
            Tweens::LocalMoveY(tweened, start + 30.0f, 1);
        }
        // Reads the twin's position afresh before replacing one axis, so after the resize the
        // other axis carries the new corner, not a stale one.
        auto follow = [&](float t) {
            Vector3 p = twin->GetLocalPosition();
            (axis == 0 ? p.x : p.y) = engine::Mathf::LerpUnclamped(start, start + 30.0f, t);
            twin->SetLocalPosition(p);
        };
        Step(0.25f);
        follow(0.25f);
        // The resize falls between two updates. A tween that stored the whole start position and
        // wrote all axes back would drag the piece to the old corner on the other axis.
        parent->SetSizeDelta({300.9f, 50.1f});
        Step(0.25f);
        follow(0.5f);
        // The tweened axis is the tween's; the other stays pinned to the new corner.
        const Vector3 p = tweened->GetLocalPosition();
        // Half way is start + 15 in spite of the resize. The other axis is re-derived from the new
        // size: 50.1 / 2 - 20.3 = 4.75 on y, 300.9 / 2 - 10.1 = 140.35 on x.
        EXPECT_NEAR(axis == 0 ? p.x : p.y, start + 15.0f, TOLERANCE);
        EXPECT_NEAR(axis == 0 ? p.y : p.x, axis == 0 ? 25.05f - 20.3f : 150.45f - 10.1f, TOLERANCE);
        // Exact comparison on purpose: the single-axis write must give the same bits as writing
        // the whole position, not merely a close value.
        EXPECT_EQ(tweened->GetAnchoredPosition().x, twin->GetAnchoredPosition().x);
        EXPECT_EQ(tweened->GetAnchoredPosition().y, twin->GetAnchoredPosition().y);
        EXPECT_EQ(tweened->GetLocalPosition().z, twin->GetLocalPosition().z);
    }
}

TEST_F(TweenTest, EaseShapesProgressAndTheEndIsExact) {
    float quad = -1.0f;
    float back = -1.0f;
    Tweens::Value(0, 10, 1, [&](float v) { quad = v; }).SetEase(Ease::InQuad);
    Tweens::Value(0, 10, 1, [&](float v) { back = v; }).SetEase(Ease::OutBack);
    Step(0.5f);
    // The ease bends progress, and the value is then interpolated without clamping: 10 * 0.25 =
    // 2.5 here, and 10 * 1.0876975 for OutBack, which goes past the end.
    EXPECT_NEAR(quad, 2.5f, TOLERANCE);
    EXPECT_NEAR(back, 10.876975f, TOLERANCE);  // overshoots on the way
    Step(0.5f);
    EXPECT_EQ(quad, 10.0f);
    EXPECT_EQ(back, 10.0f);

    // 0.7 + (0.1 - 0.7) * 1 rounds away from 0.1 in float.
    float odd = -1.0f;
    Tweens::Value(0.7f, 0.1f, 1, [&](float v) { odd = v; });
    Step(1.0f);
    EXPECT_EQ(odd, 0.1f);
}

TEST_F(TweenTest, FrameDeltasThatAddUpToTheDurationFinishOnThatFrame) {
    int completed = 0;
    float value = 0.0f;
    Tweens::Value(0, 1, 0.1f, [&](float v) { value = v; }).OnComplete([&] { ++completed; });
    // Four steps make 0.08 s. The fifth brings the sum to 0.1 s only up to float rounding, and the
    // tween must finish on it all the same, without needing a sixth.
    for (int i = 0; i < 4; ++i)
        Step(0.02f);
    EXPECT_EQ(completed, 0);
    Step(0.02f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndAtTheFirstUpdate) {
    Transform* t = NewTransform({1, 0, 0});
    int completed = 0;
    Tweens::LocalMoveX(t, 9, 0).OnComplete([&] { ++completed; });
    // Creating the tween writes nothing, even with zero duration; the jump waits for the update,
    // which may itself pass zero seconds.
    EXPECT_EQ(t->GetLocalPosition().x, 1.0f);
    Step(0.0f);
    EXPECT_EQ(t->GetLocalPosition().x, 9.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Manager().Count(), 0);
}

TEST_F(TweenTest, DelayStartsLateReadsTheStartThenAndCarriesTheRemainder) {
    Transform* t = NewTransform();
    int started = 0;
    float xAtStart = -1.0f;
    TweenHandle h = Tweens::LocalMoveX(t, 10, 1).SetDelay(0.5f).OnStart([&] {
        ++started;
        xAtStart = t->GetLocalPosition().x;
    });
    Step(0.25f);
    // Game code moves the object while the tween waits; the tween starts from there.
    t->SetLocalPosition({4, 0, 0});
    EXPECT_EQ(started, 0);
    Step(0.5f);  // 0.25 s past the delay
    EXPECT_EQ(started, 1);
    EXPECT_EQ(xAtStart, 4.0f);
    // The 0.25 s left over from the delay counts toward the play: from 4 to 10, a quarter of the
    // way is 5.5. The next 0.75 s then completes it exactly.
    EXPECT_NEAR(t->GetLocalPosition().x, 4 + 6 * 0.25f, TOLERANCE);
    Step(0.75f);
    EXPECT_EQ(t->GetLocalPosition().x, 10.0f);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(h.IsActive());

    // A value tween writes nothing, not even its start, until its delay is over.
    int calls = 0;
    Tweens::Value(5, 6, 1, [&](float) { ++calls; }).SetDelay(1);
    Step(0.5f);
    EXPECT_EQ(calls, 0);

    // A start callback may replace itself through the handle while it runs.
    auto note = std::make_shared<std::string>("started");
    std::string seen;
    TweenHandle self = Tweens::Value(0, 1, 1, [](float) {});
    // Clearing the callback from inside itself must not destroy the running lambda's captures; the
    // read through note after the reset depends on them still being alive.
    self.OnStart([&self, &seen, note] {
        self.OnStart(nullptr);
        seen = *note;
    });
    // Drops the test's own reference, so the string now lives only as long as the stored callback
    // does.
    note.reset();
    Step(0.5f);
    EXPECT_EQ(seen, "started");
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    struct Case {
        const char* name;
        // Number of plays; -1 runs without end and 0 is treated as 1.
        int count;
        LoopType type;
        Ease ease;
        Floats steps;
        Floats values;               // x after each step (0 -> 10 over 1 s per play)
        std::vector<int> completes;  // OnComplete calls so far after each step
    };
    // On a play boundary the finished play's end is shown, so restart reads 10 at 1 s and at 2 s,
    // not 0. A yoyo plays odd passes backwards along the same eased curve: with InQuad at 1.5 s it
    // is back at progress 0.5, so 10 * 0.25 = 2.5. One long step may cross several plays: 2.5 s
    // lands half way through the third. The endless case totals 103.5 s, half way down on a
    // backward pass, hence 5.
    const std::vector<Case> cases = {
        {"restart x3",
         3,
         LoopType::Restart,
         Ease::Linear,
         {1, 0.5f, 0.5f, 0.75f, 0.25f, 1},
         {10, 5, 10, 7.5f, 10, 10},
         {0, 0, 0, 0, 1, 1}},
        {"yoyo x3",
         3,
         LoopType::Yoyo,
         Ease::Linear,
         {1, 0.5f, 0.5f, 0.75f, 0.25f},
         {10, 5, 0, 7.5f, 10},
         {0, 0, 0, 0, 1}},
        {"yoyo x2 ends at the start",
         2,
         LoopType::Yoyo,
         Ease::Linear,
         {1, 1, 1},
         {10, 0, 0},
         {0, 1, 1}},
        {"yoyo retraces the eased path",
         2,
         LoopType::Yoyo,
         Ease::InQuad,
         {0.5f, 1, 0.5f},
         {2.5f, 2.5f, 0},
         {0, 0, 1}},
        {"one step across several plays",
         3,
         LoopType::Restart,
         Ease::Linear,
         {2.5f, 0.5f},
         {5, 10},
         {0, 1}},
        {"endless yoyo",
         -1,
         LoopType::Yoyo,
         Ease::Linear,
         {1, 1, 1, 100.5f},
         {10, 0, 10, 5},
         {0, 0, 0, 0}},
        {"zero count plays once", 0, LoopType::Restart, Ease::Linear, {1}, {10}, {1}},
    };
    for (const Case& c : cases) {
        Transform* t = NewTransform();
        int completed = 0;
        TweenHandle h =
            Tweens::LocalMoveX(t, 10, 1).SetLoops(c.count, c.type).SetEase(c.ease).OnComplete([&] {
                ++completed;
            });
        for (size_t i = 0; i < c.steps.size(); ++i) {
            Step(c.steps[i]);
            EXPECT_NEAR(t->GetLocalPosition().x, c.values[i], TOLERANCE) << c.name << " step " << i;
            EXPECT_EQ(completed, c.completes[i]) << c.name << " step " << i;
        }
        // Needed for the endless case, which would otherwise stay in the count and keep a callback
        // referring to this iteration's counter. For the finished ones it changes nothing.
        h.Kill();
        EXPECT_EQ(Manager().Count(), 0) << c.name;
    }
}

TEST_F(TweenTest, HandleLessLoopedMoveYPlaysAsTheHeldOneAndLaterHandlesKeepTheirOwn) {
    Transform* loose = NewTransform({3, 2, 4});
    Transform* held = NewTransform({3, 2, 4});
    Tweens::PlayLocalMoveY(nullptr, 12, 2, 3, LoopType::Yoyo);  // no target: nothing starts
    Tweens::PlayLocalMoveY(loose, 12, 2, 3, LoopType::Yoyo);
    // The same motion started with a handle; it serves as the reference that the loose one must
    // equal exactly at each step.
    Tweens::LocalMoveY(held, 12, 2, 3, LoopType::Yoyo);
    EXPECT_EQ(Manager().Count(), 2);
    // Up in 2 s, down in 2 s, up again, then it stays at the end.
    const Floats ys = {7, 12, 7, 2, 7, 12, 12};
    for (size_t i = 0; i < ys.size(); ++i) {
        Step(1);
        EXPECT_NEAR(loose->GetLocalPosition().y, ys[i], TOLERANCE) << "step " << i;
        EXPECT_EQ(loose->GetLocalPosition().y, held->GetLocalPosition().y) << "step " << i;
    }
    ExpectFloats({loose->GetLocalPosition().x, loose->GetLocalPosition().z}, {3, 4}, "other axes");
    // A handle made after a handle-less start reaches its own tween only.
    Tweens::PlayLocalMoveY(loose, 0, 1, -1, LoopType::Yoyo);
    TweenHandle after = Tweens::LocalMoveY(held, 0, 1);
    after.Kill();
    Step(0.5f);
    // The loose object is half way from 12 to 0. The held one stays at 12 because its tween was
    // killed before any update, and the one tween left is the endless loose one.
    EXPECT_NEAR(loose->GetLocalPosition().y, 6, TOLERANCE);
    EXPECT_NEAR(held->GetLocalPosition().y, 12, TOLERANCE);
    EXPECT_EQ(Manager().Count(), 1);
}

TEST_F(TweenTest, PlayBoundariesOnFrameDeltasShowTheEndOfEachPlay) {
    Transform* t = NewTransform();
    Tweens::LocalMoveX(t, 10, 0.1f).SetLoops(3, LoopType::Restart);
    for (int play = 0; play < 3; ++play) {
        for (int i = 0; i < 5; ++i)
            Step(0.02f);
        // Five steps of 0.02 s reach a boundary only up to rounding. It must read as the end of
        // the play, exactly 10, neither slightly less nor already back near 0 in the next play.
        EXPECT_EQ(t->GetLocalPosition().x, 10.0f) << "play " << play;
    }
    EXPECT_EQ(Manager().Count(), 0);
}

TEST_F(TweenTest, RelativeEndIsTheStartAtStartTimePlusTheValue) {
    Transform* t = NewTransform();
    Tweens::LocalMove(t, {10, 0, 0}, 1).SetRelative(true).SetDelay(0.5f).SetLoops(2);
    Step(0.25f);
    // Moved while the delay still runs, so the start becomes (100, 5, 0) and the relative end
    // (110, 5, 0).
    t->SetLocalPosition({100, 5, 0});
    // Uses up the delay exactly, with nothing left over; the following half second is therefore
    // half a play, giving x = 105.
    Step(0.25f);
    Step(0.5f);
    EXPECT_NEAR(t->GetLocalPosition().x, 105, TOLERANCE);
    Step(0.5f);
    EXPECT_EQ(t->GetLocalPosition(), (Vector3{110, 5, 0}));
    // Every play repeats the same span; relative does not accumulate across loops.
    Step(0.5f);
    EXPECT_NEAR(t->GetLocalPosition().x, 105, TOLERANCE);
    Step(0.5f);
    EXPECT_EQ(t->GetLocalPosition(), (Vector3{110, 5, 0}));

    float value = 0.0f;
    // For a value tween the second number becomes an offset from the first: 3 + 4 = 7.
    Tweens::Value(3, 4, 1, [&](float v) { value = v; }).SetRelative(true);
    Step(1);
    EXPECT_EQ(value, 7.0f);
}

TEST_F(TweenTest, UnscaledTweensMoveAtTimeScaleZeroAndScaledOnesWait) {
    Transform* scaled = NewTransform();
    Transform* unscaled = NewTransform();
    Tweens::LocalMoveX(scaled, 10, 1);
    Tweens::LocalMoveX(unscaled, 10, 1).SetUpdate(true);
    engine::Time::SetTimeScale(0.0f);
    // Real frames are needed here, since Step passes the same seconds to both clocks and could not
    // tell the two kinds of tween apart. Ten frames of 0.02 s move the unscaled one 10 * 0.2 = 2
    // units.
    engine_.RunFrames(10);
    EXPECT_EQ(scaled->GetLocalPosition().x, 0.0f);
    EXPECT_NEAR(unscaled->GetLocalPosition().x, 10 * 10 * 0.02f, 1e-3f);

    engine::Time::SetTimeScale(1.0f);
    engine_.RunFrames(10);
    // The scaled tween also reaches just 2: the time that passed at scale zero is not made up
    // later.
    EXPECT_NEAR(scaled->GetLocalPosition().x, 10 * 10 * 0.02f, 1e-3f);
}

// Starts a tween from its first Tick and notes that frame's delta.
class TickStarter : public engine::Component {
  public:
    void Tick() override {
        // A delta that is no longer negative means the tween was already started; without this
        // return each later Tick would add another one.
        if (delta >= 0.0f) return;
        delta = engine::Time::DeltaTime();
        Tweens::LocalMoveX(GetTransform(), 10, 1);
    }
    // Negative until the first Tick, which the test uses to see whether that Tick has happened.
    float delta = -1.0f;
};

TEST_F(TweenTest, TweenMadeInTickAdvancesInTheSameFrame) {
    auto* starter = GameObject::Create("s")->AddComponent<TickStarter>();
    // Stops right after the frame in which Tick first ran, so the tween has had one chance to
    // advance. The limit of three keeps a component that never ticks from looping forever.
    for (int i = 0; i < 3 && starter->delta < 0.0f; ++i)
        engine_.RunFrames(1);
    ASSERT_GT(starter->delta, 0.0f);
    EXPECT_NEAR(starter->GetTransform()->GetLocalPosition().x, 10 * starter->delta, 1e-5f);
}

TEST_F(TweenTest, TweenMadeInACallbackFirstAdvancesInTheNextUpdate) {
    float late = -1.0f;
    float early = -1.0f;
    Tweens::Value(0, 1, 0.5f, [](float) {}).OnComplete([&] {
        Tweens::Value(0, 1, 1, [&](float v) { late = v; });
    });
    Tweens::Value(0, 1, 1, [&](float v) { early = v; });
    Step(0.5f);
    // The new tween was born during this update and must not receive its 0.5 s; even a write of
    // its start value would have replaced -1.
    EXPECT_EQ(late, -1.0f);
    EXPECT_EQ(early, 0.5f);
    EXPECT_EQ(Manager().Count(), 2);
    Step(0.25f);
    EXPECT_EQ(late, 0.25f);
    EXPECT_EQ(early, 0.75f);
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletes) {
    struct Case {
        const char* name;
        float delay;
        int loops;
        LoopType type;
        bool complete;
        float x;  // after the kill, moving +10 from 0 (20 when moved during the delay)
        int starts;
        int completes;
    };
    // With the delay, the object is moved to 20 before the kill, so completing lands at 20 + 10 =
    // 30 and a plain kill leaves 20. Completing two yoyo plays lands back at 0, where the last
    // play ends. An endless tween has no last play: completing it jumps to the end of a play, yet
    // OnComplete is not called.
    const std::vector<Case> cases = {
        {"plain", 0, 1, LoopType::Restart, false, 5, 1, 0},
        {"complete", 0, 1, LoopType::Restart, true, 10, 1, 1},
        {"complete lands after the last play", 0, 2, LoopType::Yoyo, true, 0, 1, 1},
        {"complete while delayed starts first", 1, 1, LoopType::Restart, true, 30, 1, 1},
        {"plain while delayed", 1, 1, LoopType::Restart, false, 20, 0, 0},
        {"complete of an endless tween", 0, -1, LoopType::Restart, true, 10, 1, 0},
    };
    for (const Case& c : cases) {
        Transform* t = NewTransform();
        int starts = 0;
        int completes = 0;
        TweenHandle h = Tweens::LocalMoveX(t, 10, 1)
                            .SetRelative(true)
                            .SetDelay(c.delay)
                            .SetLoops(c.loops, c.type)
                            .OnStart([&] { ++starts; })
                            .OnComplete([&] { ++completes; });
        Step(0.5f);
        // A completing kill during the delay reads the start at that moment.
        if (c.delay > 0) t->SetLocalPosition({20, 0, 0});
        h.Kill(c.complete);
        EXPECT_FALSE(h.IsActive()) << c.name;
        EXPECT_EQ(Manager().Count(), 0) << c.name;
        // Neither a later update nor a second, completing kill may move the object or call back
        // again; the expectations below are checked after both.
        Step(1);
        h.Kill(true);
        EXPECT_EQ(t->GetLocalPosition().x, c.x) << c.name;
        EXPECT_EQ(starts, c.starts) << c.name;
        EXPECT_EQ(completes, c.completes) << c.name;
    }
}

TEST_F(TweenTest, KillByTargetAndKillAll) {
    Transform* a = NewTransform();
    Transform* b = NewTransform();
    int completes = 0;
    Tweens::LocalMoveX(a, 10, 1).OnComplete([&] { ++completes; });
    Tweens::LocalMoveY(a, 10, 1).OnComplete([&] { ++completes; });
    Tweens::LocalMoveX(b, 10, 1);
    // Tied to the game object, while the move above is tied to the transform. Kill matches the
    // exact pointer given, so the two are separate targets.
    Tweens::Value(
        0, 1, 1, [](float) {}, b->GetGameObject());
    Step(0.5f);
    EXPECT_EQ(Tweens::Kill(a->GetGameObject()), 0);  // the object is not its transform
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    // Both tweens on a are half way; completing jumps them to 10 on each axis and returns how many
    // were killed.
    EXPECT_EQ(Tweens::Kill(a, true), 2);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(a->GetLocalPosition(), (Vector3{10, 10, 0}));
    EXPECT_EQ(Tweens::Kill(a), 0);
    EXPECT_EQ(Manager().Count(), 2);
    Step(0.25f);
    EXPECT_NEAR(b->GetLocalPosition().x, 7.5f, TOLERANCE);
    EXPECT_EQ(Manager().KillAll(false), 2);
    Step(0.25f);
    EXPECT_NEAR(b->GetLocalPosition().x, 7.5f, TOLERANCE);
    EXPECT_EQ(Manager().Count(), 0);
}

TEST_F(TweenTest, KillingFromCallbacks) {
    Transform* t = NewTransform();
    Transform* other = NewTransform();
    int laterCompletes = 0;
    int killedInCallback = -1;
    // The handle is stored first and the callback added afterwards, because the callback names the
    // handle itself.
    TweenHandle first = Tweens::LocalMoveX(t, 10, 0.5f);
    first.OnComplete([&] {
        first.Kill(true);  // itself: already over
        // Counts the y tween only: the x tween that is calling back is already over and is not
        // found under its target any more.
        killedInCallback = Tweens::Kill(t, false);
    });
    Tweens::LocalMoveY(t, 10, 1).OnComplete([&] { ++laterCompletes; });
    Tweens::LocalMoveX(other, 10, 1);
    Step(0.5f);
    EXPECT_EQ(killedInCallback, 1);
    EXPECT_EQ(t->GetLocalPosition().x, 10.0f);
    EXPECT_EQ(t->GetLocalPosition().y, 0.0f);  // killed before its turn in the same update
    Step(0.5f);
    EXPECT_EQ(laterCompletes, 0);
    EXPECT_EQ(other->GetLocalPosition().x, 10.0f);

    // From OnStart: a tween that kills itself never writes; one that completes itself jumps.
    Transform* u = NewTransform({3, 3, 0});
    TweenHandle plain = Tweens::LocalMoveX(u, 10, 1);
    plain.OnStart([&] { plain.Kill(); });
    TweenHandle done = Tweens::LocalMoveY(u, 10, 1);
    int doneCompletes = 0;
    done.OnStart([&] { done.Kill(true); }).OnComplete([&] { ++doneCompletes; });
    Step(0.5f);
    // x stays at 3 since the kill in OnStart comes before the first write, while y goes straight
    // to 10 instead of the half-way value.
    EXPECT_EQ(u->GetLocalPosition(), (Vector3{3, 10, 0}));
    EXPECT_EQ(doneCompletes, 1);

    // KillAll(true) from a completion completes the others once each, the caller not again.
    int completes = 0;
    // The expected 2 relies on the earlier tweens in this test having ended by now. Together with
    // the caller's own completion that makes 3 in all.
    Tweens::Value(0, 1, 0.5f, [](float) {}).OnComplete([&] {
        ++completes;
        EXPECT_EQ(Manager().KillAll(true), 2);
    });
    Tweens::Value(0, 1, 1, [](float) {}).OnComplete([&] { ++completes; });
    Tweens::Value(0, 1, 1, [](float) {}).OnComplete([&] { ++completes; });
    Step(0.5f);
    EXPECT_EQ(completes, 3);
    EXPECT_EQ(Manager().Count(), 0);
}

TEST_F(TweenTest, DestroyedTargetDropsItsTweensSilently) {
    GameObject* go = GameObject::CreateUI("x");
    auto* graphic = go->AddComponent<Graphic>();
    int callbacks = 0;
    int valueCalls = 0;
    // The three tweens are tied to a RectTransform, a Graphic and the game object itself;
    // destroying the object has to end all of them.
    Tweens::AnchorPos(go->GetRectTransform(), {10, 10}, 1).OnComplete([&] { ++callbacks; });
    Tweens::Fade(graphic, 0, 1).SetDelay(0.5f).OnStart([&] { ++callbacks; });
    TweenHandle value = Tweens::Value(
                            0, 1, 1, [&](float) { ++valueCalls; }, go)
                            .OnComplete([&] { ++callbacks; });
    Step(0.25f);
    const int callsBefore = valueCalls;
    engine::DestroyImmediate(go);
    EXPECT_FALSE(value.IsActive());
    // The count is already zero before any further update, so the tweens go with the destruction
    // and not at the next pass.
    EXPECT_EQ(Manager().Count(), 0);
    Step(1);
    Step(1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(valueCalls, callsBefore);

    // Destroyed by an earlier tween's callback within the same update.
    Transform* victim = NewTransform();
    Tweens::Value(0, 1, 0.5f, [](float) {}).OnComplete([victim] {
        engine::DestroyImmediate(victim->GetGameObject());
    });
    // Created after the destroying tween, so its turn comes later in the same update, when its
    // target is already gone.
    Tweens::LocalMoveX(victim, 10, 1).OnComplete([&] { ++callbacks; });
    Step(0.5f);
    Step(1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Manager().Count(), 0);
}

// Ended tweens are reused for new ones, from more than one block of storage: a reused tween
// must start from its own settings, never its last use's loops, delay, ease or setter.
TEST_F(TweenTest, ReusedTweensKeepNothingOfTheirLastUse) {
    constexpr int COUNT = 40;
    int staleCalls = 0;
    bool isOver = false;
    for (int i = 0; i < COUNT; ++i) {
        Tweens::Value(0, 1, 0.5f, [&](float) { staleCalls += isOver ? 1 : 0; })
            .SetLoops(3, engine::LoopType::Yoyo)
            .SetDelay(0.25f)
            .SetEase(Ease::InQuad)
            .SetRelative(true);
    }
    // Each tween needs 0.25 s of delay and three plays of 0.5 s, 1.75 s in total, so 2 s ends them
    // all.
    Step(2);
    ASSERT_EQ(Manager().Count(), 0);
    // Set only once the first batch has ended; from here on, a call to one of its setters means a
    // reused tween kept the old one.
    isOver = true;

    std::vector<Transform*> targets;
    // Eight more than were ended, so the batch cannot be served from the ended tweens alone.
    for (int i = 0; i < COUNT + 8; ++i) {
        // A different start for each target exposes mixed-up state: number 4 must be at (4 + 100)
        // / 2 = 52. A leftover delay, InQuad ease or relative flag would each give another number.
        targets.push_back(NewTransform({0, static_cast<float>(i), 0}));
        Tweens::LocalMoveY(targets.back(), 100, 1);
    }
    Step(0.5f);
    for (size_t i = 0; i < targets.size(); ++i)
        EXPECT_FLOAT_EQ(targets[i]->GetLocalPosition().y, (static_cast<float>(i) + 100) / 2) << i;
    Step(0.5f);
    for (Transform* t : targets)
        EXPECT_EQ(t->GetLocalPosition().y, 100.0f);
    EXPECT_EQ(Manager().Count(), 0);
    EXPECT_EQ(staleCalls, 0);
}

TEST_F(TweenTest, DeadHandlesDoNothing) {
    EXPECT_FALSE(Tweens::LocalMove(nullptr, {1, 1, 1}, 1).IsActive());
    EXPECT_FALSE(Tweens::Fade(nullptr, 0, 1).IsActive());
    EXPECT_FALSE(Tweens::Value(0, 1, 1, nullptr).IsActive());
    TweenHandle none;
    // Setters on an empty handle must still return something to chain on, and none of them may
    // create a tween.
    none.SetDelay(1).SetEase(Ease::InQuad).SetLoops(2).OnComplete([] {}).Kill(true);
    EXPECT_EQ(Manager().Count(), 0);

    // An ended tween's handle must not reach the tween that reuses its storage.
    Manager().SetCapacity(1);
    float first = 0.0f;
    TweenHandle ended = Tweens::Value(0, 1, 0, [&](float v) { first = v; });
    Step(0);
    float second = 0.0f;
    TweenHandle next = Tweens::Value(0, 10, 1, [&](float v) { second = v; });
    // If these calls reached the new tween, the delay of 3 s would hold it back, or the completing
    // kill would send it to 10. Reading exactly 5 after half a second rules out both.
    ended.SetLoops(5).SetDelay(3);
    ended.Kill(true);
    EXPECT_FALSE(ended.IsActive());
    EXPECT_TRUE(next.IsActive());
    Step(0.5f);
    EXPECT_EQ(second, 5.0f);

    // A handle may outlive its engine.
    TweenHandle orphan;
    {
        twofold::test::TestEngine other;
        orphan = Tweens::Value(0, 1, 1, [](float) {});
        EXPECT_TRUE(orphan.IsActive());
    }
    // The engine that held this tween is gone when the scope closes, so the handle has to notice
    // that without touching the destroyed manager.
    orphan.SetDelay(1).Kill(true);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_TRUE(next.IsActive());
}

}  // namespace
