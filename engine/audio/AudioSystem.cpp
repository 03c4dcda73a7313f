/*
 * Keeps one output backend, a path-keyed clip cache and a list of registered sources that it does
 * not own. A change that concerns every source (master volume, new backend, end of frame,
 * shutdown) is a walk over that list. These walks iterate the vector directly, so nothing called
 * from them may register or unregister a source.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), backend_(std::make_unique<SilentAudioBackend>([&engine] {
          // Read anew on each call, so the backend follows the engine's time; the engine must
          // outlive it.
          return engine.TimeData().unscaledTime;
      })) {}

AudioSystem::~AudioSystem() {
    // Sources that outlive the system (none in a normal teardown) must not call back.
    for (AudioSource* s : sources_)
        s->Detach();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    // Sources let go while the old backend still exists: a channel number means something only to
    // the backend that gave it out.
    for (AudioSource* s : sources_)
        s->Detach();
    sources_.clear();
    backend_ = std::move(backend);
    Log::Info("audio output: " + backend_->Name());
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (AudioSource* s : sources_)
        s->ApplyVolume();
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(std::string_view resourcePath) {
    if (auto it = clips_.find(resourcePath); it != clips_.end()) return it->second;
    // A failed path is warned about once and then stays null for this system's life, even if the
    // file appears later.
    if (failedPaths_.count(resourcePath)) return nullptr;
    const std::string path(resourcePath);
    const auto file = engine_.GetResources().Resolve(resourcePath);
    auto bytes = file ? engine_.GetResources().LoadBytes(resourcePath) : std::nullopt;
    std::shared_ptr<AudioClip> clip;
    if (!file || !bytes) {
        Log::Warning("audio clip not found: " + path);
    } else if (!(clip = AudioClip::FromBytes(path, std::move(*bytes)))) {
        Log::Warning("audio clip is no WAV or Ogg Vorbis sound: " + path + " (" +
                     file->filename().string() + ")");
    }
    if (!clip) {
        failedPaths_.insert(path);
        return nullptr;
    }
    // The cache shares ownership, so a loaded clip lives at least as long as the system.
    clips_.emplace(path, clip);
    return clip;
}

void AudioSystem::OnEndOfFrame() {
    for (AudioSource* s : sources_)
        s->SyncWithBackend();
    backend_->Update();
}

void AudioSystem::OnShutdown() {
    for (AudioSource* s : sources_)
        s->Stop();
    backend_->Update();
}

void AudioSystem::Register(AudioSource* source) {
    sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    // The remaining sources keep their order; a source not in the list changes nothing.
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

}  // namespace engine
