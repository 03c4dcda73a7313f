/*
 * Plays keyframed clips by writing interpolated values straight into rects, transforms, alphas and
 * active flags. Play and Tick set the playback state first and then hand the clip to Sample, which
 * resolves the target of each track, evaluates its keys and applies the value. The playing clip is
 * remembered by name and looked up again every tick.
 */
#include "engine/ui/ClipAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Needs at least one key, since it reads front() and back() unchecked; Sample skips empty tracks.
Vector3 Evaluate(const std::vector<ClipKey>& keys, float t, bool stepped) {
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const ClipKey& a = keys[i - 1];
        const ClipKey& b = keys[i];
        // Stops at the first key later than t. With keys at 0 s and 2 s, t = 0.5 blends a quarter
        // of the way.
        if (t >= b.time) continue;
        if (stepped || b.time <= a.time) return a.value;
        return Vector3::Lerp(a.value, b.value, (t - a.time) / (b.time - a.time));
    }
    return keys.back().value;
}

void Apply(GameObject& target, ClipProperty property, Vector3 v) {
    switch (property) {
        case ClipProperty::AnchoredPosition:
            if (RectTransform* rt = target.GetRectTransform()) {
                rt->SetAnchoredPosition(v.XY());
            } else {
                // The key drives x and y here; the object's own z is kept.
                const Vector3 p = target.GetTransform()->GetLocalPosition();
                target.GetTransform()->SetLocalPosition({v.x, v.y, p.z});
            }
            break;
        case ClipProperty::Scale:
            target.GetTransform()->SetLocalScale(v);
            break;
        case ClipProperty::Alpha:
            if (CanvasGroup* group = target.GetComponent<CanvasGroup>()) {
                group->SetAlpha(v.x);
            } else if (Graphic* g = target.GetComponent<Graphic>()) {
                g->SetAlpha(v.x);
            }
            break;
        case ClipProperty::Active:
            target.SetActive(v.x >= 0.5f);
            break;
    }
}

}  // namespace

float AnimationClip::Duration() const {
    // A positive length wins even when the keys end earlier or later.
    if (length > 0.0f) return length;
    float end = 0.0f;
    for (const ClipTrack& t : tracks) {
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    }
    return end;
}

ClipAnimation::ClipAnimation(const ClipAnimation& other)
    : Component(other),
      clips_(other.clips_),
      autoPlay_(other.autoPlay_),
      unscaledTime_(other.unscaledTime_) {}

void ClipAnimation::OnShown() {
    if (!autoPlay_.empty()) Play(autoPlay_);
}

void ClipAnimation::AddClip(AnimationClip clip) {
    auto shared = std::make_shared<const AnimationClip>(std::move(clip));
    for (auto& c : clips_) {
        if (c->name == shared->name) {
            // The new clip takes the old one's slot. If that name is playing, the next tick goes
            // on in the new clip at the same time.
            c = std::move(shared);
            return;
        }
    }
    clips_.push_back(std::move(shared));
}

std::shared_ptr<const AnimationClip> ClipAnimation::Find(const std::string& name) const {
    for (const auto& c : clips_) {
        if (c->name == name) return c;
    }
    return nullptr;
}

const AnimationClip* ClipAnimation::GetClip(const std::string& name) const {
    return Find(name).get();
}

bool ClipAnimation::Play(const std::string& name) {
    const auto clip = Find(name);
    if (!clip) return false;
    current_ = name;
    time_ = 0.0f;
    playing_ = true;
    // Sampled after the state is set, so a hook run by SetActive that calls Play or Stop is not
    // overwritten.
    Sample(clip, 0.0f);
    return true;
}

void ClipAnimation::Stop() {
    playing_ = false;
}

void ClipAnimation::Tick() {
    if (!playing_) return;
    const auto clip = Find(current_);
    if (!clip) {
        playing_ = false;
        return;
    }
    time_ += unscaledTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const float duration = clip->Duration();
    if (clip->loop && duration > 0.0f) {
        // At 2.3 s a 2 s clip continues at 0.3 s, so the overshoot is not lost.
        time_ = std::fmod(time_, duration);
    } else if (time_ >= duration) {
        time_ = duration;
        playing_ = false;
    }
    Sample(clip, time_);
}

void ClipAnimation::Sample(const std::shared_ptr<const AnimationClip>& clip, float time) {
    GameObject* self = GetGameObject();
    if (!self) return;
    const Ref<Component> alive(this);
    for (const ClipTrack& track : clip->tracks) {
        if (track.keys.empty()) continue;
        // Resolved anew for every sample, so targets may come and go; a missing one skips just its
        // own track.
        GameObject* target = track.path.empty() ? self : self->Find(track.path);
        if (!target) continue;
        Apply(*target, track.property,
              Evaluate(track.keys, time, track.property == ClipProperty::Active));
        // Hooks run by SetActive may destroy this object.
        if (!alive) return;
    }
}

}  // namespace engine
