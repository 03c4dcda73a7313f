#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// What a track drives on its target object.
enum class ClipProperty {
    AnchoredPosition,  // x, y of the key (canvas pixels; the local position without a rect)
    Scale,             // x, y, z of the key
    Alpha,             // x of the key: the CanvasGroup's alpha, else the first Graphic's
    Active             // x of the key >= 0.5 is active; stepped, not blended
};

struct ClipKey {
    float time = 0.0f;  // seconds from the clip's start
    Vector3 value;
};

// One property of one object, keyed over time (keys in time order). `path` names the target
// below the animated object ("A/B"); empty is the animated object itself.
struct ClipTrack {
    std::string path;
    ClipProperty property = ClipProperty::AnchoredPosition;
    std::vector<ClipKey> keys;
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;  // seconds; 0 ends at the last key
    bool loop = false;
    std::vector<ClipTrack> tracks;

    float Duration() const;
};

// Plays small keyframed clips on its object and the objects below it: values between keys
// are blended linearly, before the first key the first holds and after the last the last.
// A clip that does not loop stops on its last frame. Advances in Tick (scaled time unless told
// otherwise); Play shows the first frame at once.
class ClipAnimation : public Component {
  public:
    ClipAnimation() = default;
    // Clips and settings only; the copy starts stopped.
    ClipAnimation(const ClipAnimation& other);
    ENGINE_CLONEABLE(ClipAnimation)

    void OnShown() override;
    void Tick() override;

    // Replaces a clip of the same name.
    void AddClip(AnimationClip clip);
    const AnimationClip* GetClip(const std::string& name) const;
    int ClipCount() const { return static_cast<int>(clips_.size()); }

    // From the start; false (and nothing changes) for an unknown name.
    bool Play(const std::string& name);
    // Stops where it is.
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(const std::string& name) const { return playing_ && current_ == name; }
    const std::string& CurrentClip() const { return current_; }
    float GetTime() const { return time_; }

    // A clip played whenever the object becomes active (empty: none).
    const std::string& GetAutoPlayClip() const { return autoPlay_; }
    void SetAutoPlayClip(std::string name) { autoPlay_ = std::move(name); }
    bool GetUnscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool on) { unscaledTime_ = on; }

  private:
    std::shared_ptr<const AnimationClip> Find(const std::string& name) const;
    void Sample(const std::shared_ptr<const AnimationClip>& clip, float time);

    // Shared and immutable: copies of the component share them, and a clip being sampled
    // stays alive when a hook replaces it.
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    std::string autoPlay_;
    bool unscaledTime_ = false;
    std::string current_;
    float time_ = 0.0f;
    bool playing_ = false;
};

}  // namespace engine
