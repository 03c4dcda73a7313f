#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class AudioBackend;
class AudioClip;
class AudioSource;
class Engine;

// The engine's sound: owns the output backend (silent until the app sets another), the clip
// cache and the master volume, and once per frame, at its end, brings every source's playing
// state up to date. Main thread only.
class AudioSystem final : public EngineSystem {
  public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Replaces the output; whatever plays stops. Meant for start-up; null is ignored.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() { return *backend_; }

    float GetMasterVolume() const { return masterVolume_; }
    // Clamped to 0..1; applies at once to everything playing.
    void SetMasterVolume(float volume);

    // See AudioClip::Load.
    std::shared_ptr<AudioClip> LoadClip(std::string_view resourcePath);

    void OnEndOfFrame() override;
    void OnShutdown() override;

  private:
    friend class AudioSource;
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    float masterVolume_ = 1.0f;
    std::vector<AudioSource*> sources_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
    std::set<std::string, std::less<>> failedPaths_;
};

}  // namespace engine
