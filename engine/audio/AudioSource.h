#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;

// Plays one clip on a channel of its own, plus any number of one-shots. Volumes are 0..1; the
// sound heard is volume x master volume, or nothing while muted. The playing state is the one
// of the last end of frame, changed at once by this source's own calls. A source whose object is
// inactive in the hierarchy does not start, and hiding its object stops it. Main thread only.
class AudioSource final : public Component {
  public:
    AudioSource() = default;
    // Copies the settings (clip, volume, loop, mute), never what is playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;
    ENGINE_CLONEABLE(AudioSource)

    const std::shared_ptr<AudioClip>& GetClip() const { return clip_; }
    // Another clip stops the source first.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // From the start of the clip, also when it is playing or paused. Nothing without a clip.
    void Play();
    // Stops the clip and every one-shot; the time goes back to 0.
    void Stop();
    // Holds the clip and the one-shots where they are; UnPause goes on from there.
    void Pause();
    void UnPause();
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return playing_ && paused_; }
    // Seconds into the clip (within the current loop); 0 when not playing or paused.
    double GetTime() const;

    float GetVolume() const { return volume_; }
    // Clamped to 0..1; applies at once, also to running one-shots.
    void SetVolume(float volume);
    bool GetLoop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool GetMute() const { return mute_; }
    void SetMute(bool mute);

    // Plays `clip` once on a channel of its own at volume x volumeScale (scale >= 0), alongside
    // whatever the source plays; IsPlaying does not count it.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    int RunningOneShotCount() const { return static_cast<int>(oneShots_.size()); }
    // The backend channel of the clip; -1 until the source first plays.
    int GetChannel() const { return channel_; }

    void OnHidden() override { Stop(); }

  private:
    friend class AudioSystem;
    struct OneShot {
        int channel;
        float scale;
    };
    bool CanStart() const;
    AudioSystem* System();
    float Audible(float scale) const;
    // Called by the system.
    void ApplyVolume();
    void SyncWithBackend();
    void Detach();
    void CloseOneShots();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;

    AudioSystem* system_ = nullptr;  // set once a channel is taken
    int channel_ = -1;
    bool playing_ = false;
    bool paused_ = false;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
