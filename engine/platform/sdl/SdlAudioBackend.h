#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer: every channel is a mixer channel (the mixer grows as channels are
// opened), music included, so every volume can be read back and faded. Clips are decoded whole
// when first played; long ones (music) are freed again once no channel holds them. Positions
// are measured on the real clock. Main thread only; one at a time.
class SdlAudioBackend final : public AudioBackend {
  public:
    // Starts SDL audio and opens the default device; null (and one warning) when that fails.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string Name() const override { return "sdl-mixer"; }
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

    // Mixer channels allocated so far (at least the channels open).
    int MixerChannelCount() const { return mixerChannels_; }
    // Clips held decoded right now.
    int DecodedClipCount() const { return static_cast<int>(decoded_.size()); }

  private:
    SdlAudioBackend() = default;
    struct Decoded {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
        double length = 0.0;  // seconds, as decoded
    };
    struct Channel {
        bool open = false;
        std::shared_ptr<const AudioClip> clip;  // set while playing or paused
        double length = 0.0;
        bool loop = false;
        bool paused = false;
        float volume = 1.0f;
        double start = 0.0;
        double pausedAt = 0.0;
    };
    Channel* Find(int channel);
    const Channel* Find(int channel) const;
    const Decoded* Decode(const std::shared_ptr<const AudioClip>& clip);
    double Elapsed(const Channel& c) const;
    static double Now();

    std::vector<Channel> channels_;
    int mixerChannels_ = 0;
    int frequency_ = 0;
    int frameBytes_ = 0;
    std::unordered_map<uint64_t, Decoded> decoded_;
    std::unordered_set<uint64_t> undecodable_;
};

}  // namespace engine
