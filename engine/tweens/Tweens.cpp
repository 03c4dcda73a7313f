/*
 * Turns each property tween call into a TweenTrack and hands it to the current engine's
 * TweenManager. A property is a type with static Read and Write functions, picked as a template
 * argument, and Track stores the two function pointers. The target travels as a plain Object*, so
 * the typed parameter of each Tweens method is what keeps the casts inside Read and Write valid.
 * The manager later calls Read once, when the tween starts, and Write at each step after that.
 * Value takes another path: it has no reader and carries a setter instead.
 */
#include "engine/tweens/Tweens.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Property passes First + i, so AnchorPosYAxis (First = 1, Count = 1) asks for index 1 and gets y.
float& Channel(Vector2& v, int i) {
    return i == 0 ? v.x : v.y;
}

float& Channel(Vector3& v, int i) {
    switch (i) {
        case 0:
            return v.x;
        case 1:
            return v.y;
        default:
            return v.z;
    }
}

// Index 3 is alpha, which AlphaChannel reaches with First = 3.
float& Channel(Color& c, int i) {
    switch (i) {
        case 0:
            return c.r;
        case 1:
            return c.g;
        case 2:
            return c.b;
        default:
            return c.a;
    }
}

// Channels First .. First + Count - 1 of a vector-valued property; the others are left as
// they are, so tweens of different axes of one property can run together.
template <class T, class V, V (T::*Get)() const, void (T::*Set)(V), int First, int Count>
struct Property {
    // Packs the chosen channels from out[0] on, whatever First is: for AlphaChannel the alpha
    // lands in out[0]. Only Count floats are filled.
    static void Read(const Object* target, float* out) {
        V v = (static_cast<const T*>(target)->*Get)();
        for (int i = 0; i < Count; ++i)
            out[i] = Channel(v, First + i);
    }
    // Set takes the whole value, so the current one is fetched again at each step and only the
    // tweened channels are replaced. A fade writing 0.5 over (1, 0, 0, 1) sets (1, 0, 0, 0.5), and
    // a colour change made elsewhere during the fade survives.
    static void Write(Object* target, const float* values) {
        T* t = static_cast<T*>(target);
        V v = (t->*Get)();
        for (int i = 0; i < Count; ++i)
            Channel(v, First + i) = values[i];
        (t->*Set)(v);
    }
};

// One axis of a transform's local position, written without touching the others.
template <int Axis>
struct LocalPositionAxis {
    static void Read(const Object* target, float* out) {
        out[0] = static_cast<const Transform*>(target)->GetLocalPositionAxis(Axis);
    }
    static void Write(Object* target, const float* values) {
        static_cast<Transform*>(target)->SetLocalPositionAxis(Axis, values[0]);
    }
};

// `channels` must match the property's count: Tween::Apply zero-fills the values past it, so 2
// channels with a three-axis property would write 0 to z. `from` is left at zero because a track
// with a reader never uses it.
template <class P>
TweenTrack Track(Object* target, std::array<float, 4> to, int channels, float duration, int loops,
                 LoopType loopType) {
    TweenTrack track;
    track.target = target;
    track.channels = channels;
    track.read = &P::Read;
    track.write = &P::Write;
    track.to = to;
    track.duration = duration;
    track.loops = loops;
    track.loopType = loopType;
    return track;
}

template <class P>
TweenHandle Start(Object* target, std::array<float, 4> to, int channels, float duration,
                  int loops = 1, LoopType loopType = LoopType::Restart) {
    Engine* engine = Engine::TryCurrent();
    // A null target must stop here: Tween::Reset takes it to mean a tween without a target, which
    // would run and pass null to Read. The empty handle also ignores the callbacks chained on it,
    // so OnComplete never runs.
    if (!target || !engine) return {};
    return engine->Tweens().Start(Track<P>(target, to, channels, duration, loops, loopType));
}

// Start with no handle made.
template <class P>
void Run(Object* target, std::array<float, 4> to, int channels, float duration, int loops,
         LoopType loopType) {
    Engine* engine = Engine::TryCurrent();
    // Same conditions as Start, but the caller gets no sign that no tween was made.
    if (!target || !engine) return;
    engine->Tweens().Run(Track<P>(target, to, channels, duration, loops, loopType));
}

using AnchorPosAxes = Property<RectTransform, Vector2, &RectTransform::GetAnchoredPosition,
                               &RectTransform::SetAnchoredPosition, 0, 2>;
using AnchorPosXAxis = Property<RectTransform, Vector2, &RectTransform::GetAnchoredPosition,
                                &RectTransform::SetAnchoredPosition, 0, 1>;
using AnchorPosYAxis = Property<RectTransform, Vector2, &RectTransform::GetAnchoredPosition,
                                &RectTransform::SetAnchoredPosition, 1, 1>;
using LocalPosAxes =
    Property<Transform, Vector3, &Transform::GetLocalPosition, &Transform::SetLocalPosition, 0, 3>;
using LocalPosXAxis = LocalPositionAxis<0>;
using LocalPosYAxis = LocalPositionAxis<1>;
using WorldPosAxes =
    Property<Transform, Vector3, &Transform::GetPosition, &Transform::SetPosition, 0, 3>;
using ScaleAxes =
    Property<Transform, Vector3, &Transform::GetLocalScale, &Transform::SetLocalScale, 0, 3>;
using EulerAxes = Property<Transform, Vector3, &Transform::GetLocalEulerAngles,
                           &Transform::SetLocalEulerAngles, 0, 3>;
using ColorChannels = Property<Graphic, Color, &Graphic::GetColor, &Graphic::SetColor, 0, 4>;
using AlphaChannel = Property<Graphic, Color, &Graphic::GetColor, &Graphic::SetColor, 3, 1>;

}  // namespace

// The two floats not listed in `to` are zero and stay unused, as only 2 channels are animated.
TweenHandle Tweens::AnchorPos(RectTransform* target, Vector2 to, float duration) {
    return Start<AnchorPosAxes>(target, {to.x, to.y}, 2, duration);
}

TweenHandle Tweens::AnchorPosX(RectTransform* target, float to, float duration) {
    return Start<AnchorPosXAxis>(target, {to}, 1, duration);
}

TweenHandle Tweens::AnchorPosY(RectTransform* target, float to, float duration) {
    return Start<AnchorPosYAxis>(target, {to}, 1, duration);
}

TweenHandle Tweens::LocalMove(Transform* target, Vector3 to, float duration) {
    return Start<LocalPosAxes>(target, {to.x, to.y, to.z}, 3, duration);
}

// Writes x alone, so it can run beside LocalMoveY on one transform. LocalMove writes all three
// axes and would compete with both.
TweenHandle Tweens::LocalMoveX(Transform* target, float to, float duration) {
    return Start<LocalPosXAxis>(target, {to}, 1, duration);
}

TweenHandle Tweens::LocalMoveY(Transform* target, float to, float duration) {
    return Start<LocalPosYAxis>(target, {to}, 1, duration);
}

TweenHandle Tweens::LocalMoveY(Transform* target, float to, float duration, int loops,
                               LoopType type) {
    // The loops travel in the track and are applied by Tween::Reset, which also turns 0 into 1 and
    // any negative count into endless.
    return Start<LocalPosYAxis>(target, {to}, 1, duration, loops, type);
}

void Tweens::PlayLocalMoveY(Transform* target, float to, float duration, int loops, LoopType type) {
    Run<LocalPosYAxis>(target, {to}, 1, duration, loops, type);
}

TweenHandle Tweens::Move(Transform* target, Vector3 worldTo, float duration) {
    return Start<WorldPosAxes>(target, {worldTo.x, worldTo.y, worldTo.z}, 3, duration);
}

TweenHandle Tweens::Scale(Transform* target, Vector3 to, float duration) {
    return Start<ScaleAxes>(target, {to.x, to.y, to.z}, 3, duration);
}

TweenHandle Tweens::Scale(Transform* target, float uniform, float duration) {
    return Start<ScaleAxes>(target, {uniform, uniform, uniform}, 3, duration);
}

// Shares the alpha channel with ColorTo: when both run on one graphic, the one started later is
// stepped later and its alpha stays.
TweenHandle Tweens::Fade(Graphic* target, float alpha, float duration) {
    return Start<AlphaChannel>(target, {alpha}, 1, duration);
}

TweenHandle Tweens::ColorTo(Graphic* target, Color to, float duration) {
    return Start<ColorChannels>(target, {to.r, to.g, to.b, to.a}, 4, duration);
}

// The components are interpolated as plain numbers: from a start read as 350 to an end of 10, the
// angle runs back through 180 instead of on through 360.
TweenHandle Tweens::LocalRotate(Transform* target, Vector3 euler, float duration) {
    return Start<EulerAxes>(target, {euler.x, euler.y, euler.z}, 3, duration);
}

TweenHandle Tweens::Value(float from, float to, float duration, std::function<void(float)> setter,
                          Object* target) {
    Engine* engine = Engine::TryCurrent();
    // Unlike the property tweens, a null target is accepted here: the tween then lives until it
    // finishes or is killed through its handle or KillAll.
    if (!setter || !engine) return {};
    TweenTrack track;
    track.target = target;
    track.setter = std::move(setter);
    // Fills the first channel only, which matches the track's default of one channel.
    track.from = {from};
    track.to = {to};
    track.duration = duration;
    return engine->Tweens().Start(std::move(track));
}

// With `complete`, the final values are written and the OnStart and OnComplete callbacks due are
// run before this returns.
int Tweens::Kill(const Object* target, bool complete) {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->Tweens().Kill(target, complete) : 0;
}

}  // namespace engine
