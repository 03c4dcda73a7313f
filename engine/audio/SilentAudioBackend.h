#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Sound output that makes no sound but keeps every channel's state as a real one would: a clip
// plays for its length measured on the given clock (the engine's unscaled time), then it is no
// longer playing unless it loops. Used headless and in tests.
class SilentAudioBackend final : public AudioBackend {
  public:
    // `now` gives seconds; it must not run backwards.
    explicit SilentAudioBackend(std::function<double()> now);

    std::string Name() const override { return "silent"; }
    int OpenChannel() override;
    void CloseChannel(int channel) override;
    bool OpenClip(const std::shared_ptr<const AudioClip>& clip) override;
    bool Play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop,
              float volume) override;
    void Stop(int channel) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void SetVolume(int channel, float volume) override;
    float Volume(int channel) const override;
    bool IsPlaying(int channel) const override;
    bool IsPaused(int channel) const override;
    double Time(int channel) const override;
    void Update() override;

    int OpenChannelCount() const;

  private:
    struct Channel {
        bool open = false;
        std::shared_ptr<const AudioClip> clip;  // set while playing or paused
        bool loop = false;
        bool paused = false;
        float volume = 1.0f;
        double start = 0.0;     // clock reading at the clip's start (shifted by pauses)
        double pausedAt = 0.0;  // seconds into the clip when paused
    };
    Channel* Find(int channel);
    const Channel* Find(int channel) const;
    // Seconds since the clip's start, not wrapped; pauses excluded.
    double Elapsed(const Channel& c) const;
    bool Ended(const Channel& c) const;

    std::function<double()> now_;
    std::vector<Channel> channels_;
};

}  // namespace engine
