/*
 * Plays one main clip and any number of overlapping one-shots, each on a backend channel of its
 * own. The source connects to the audio system on the first successful request to play; until then
 * the setters only store values and stopping or pausing touches no channel. SyncWithBackend later
 * brings the flags and the one-shot list in line with what has ended, and Detach drops the
 * connection without calling the backend.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// Only the settings are copied. Sharing the channel or the one-shots would let two sources control
// and close the same channels.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() {
    // Without a system there is no channel to close and no registration to undo.
    if (!system_) return;
    CloseOneShots();
    system_->Backend().CloseChannel(channel_);
    system_->Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again lets it play on; a different one stops the main channel and the
    // one-shots too.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!clip_ || !CanStart()) return;
    AudioSystem* system = System();
    if (!system) return;
    // System() has to run first, since it opens channel_ and gives Audible the master volume. If
    // the backend cannot start the clip, playing_ becomes false.
    playing_ = system->Backend().Play(channel_, clip_, loop_, Audible(1.0f));
    paused_ = false;
}

void AudioSource::Stop() {
    if (system_) {
        system_->Backend().Stop(channel_);
        CloseOneShots();
    }
    playing_ = false;
    paused_ = false;
}

void AudioSource::Pause() {
    if (!system_) return;
    AudioBackend& backend = system_->Backend();
    // playing_ stays true during a pause, so GetTime still reports the held position and UnPause
    // knows there is something to resume.
    if (playing_ && !paused_) {
        backend.Pause(channel_);
        paused_ = true;
    }
    for (const OneShot& o : oneShots_)
        backend.Pause(o.channel);
}

void AudioSource::UnPause() {
    if (!system_) return;
    AudioBackend& backend = system_->Backend();
    if (playing_ && paused_) {
        backend.Resume(channel_);
        paused_ = false;
    }
    for (const OneShot& o : oneShots_)
        backend.Resume(o.channel);
}

double AudioSource::GetTime() const {
    return system_ && playing_ ? system_->Backend().Time(channel_) : 0.0;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !CanStart()) return;
    AudioSystem* system = System();
    if (!system) return;
    AudioBackend& backend = system->Backend();
    // A negative scale becomes silence, but one above 1 is kept: a volume of 0.5 with scale 1.5
    // plays at 0.75. The scale is stored so that later volume or mute changes can be applied to
    // the running one-shot.
    const float scale = std::max(0.0f, volumeScale);
    const int channel = backend.OpenChannel();
    if (backend.Play(channel, clip, false, Audible(scale))) {
        oneShots_.push_back({channel, scale});
    } else {
        // Nothing would track this channel after a failed start, so it goes back at once.
        backend.CloseChannel(channel);
    }
}

bool AudioSource::CanStart() const {
    return GetGameObject() && GetGameObject()->ActiveInHierarchy();
}

// Connects on first use: opens the main channel and registers the source, which the destructor
// undoes. Null when there is no current engine.
AudioSystem* AudioSource::System() {
    if (system_) return system_;
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    system_ = &engine->System<AudioSystem>();
    channel_ = system_->Backend().OpenChannel();
    system_->Register(this);
    return system_;
}

float AudioSource::Audible(float scale) const {
    if (mute_) return 0.0f;
    const float master = system_ ? system_->GetMasterVolume() : 1.0f;
    // For example, volume 0.5, scale 0.5 and master 0.8 give 0.2. The clamp keeps a large scale
    // from exceeding full volume.
    return std::clamp(volume_ * scale * master, 0.0f, 1.0f);
}

void AudioSource::ApplyVolume() {
    if (!system_) return;
    AudioBackend& backend = system_->Backend();
    backend.SetVolume(channel_, Audible(1.0f));
    for (const OneShot& o : oneShots_)
        backend.SetVolume(o.channel, Audible(o.scale));
}

// Must only be called while connected, as system_ is used unchecked. A paused channel does not
// count as playing, so both questions are needed to tell a pause from the end of a clip.
void AudioSource::SyncWithBackend() {
    AudioBackend& backend = system_->Backend();
    if (playing_ && !backend.IsPlaying(channel_) && !backend.IsPaused(channel_)) {
        playing_ = false;
        paused_ = false;
    }
    // Finished one-shots give their channels back.
    auto finished = [&backend](const OneShot& o) {
        if (backend.IsPlaying(o.channel) || backend.IsPaused(o.channel)) return false;
        backend.CloseChannel(o.channel);
        return true;
    };
    // The predicate also closes the channel; std::remove_if calls it exactly once per element, so
    // no channel is closed twice.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), finished), oneShots_.end());
}

// With system_ cleared, the destructor makes no backend calls, and a later Play connects afresh
// through System().
void AudioSource::Detach() {
    system_ = nullptr;
    channel_ = -1;
    playing_ = false;
    paused_ = false;
    oneShots_.clear();
}

void AudioSource::CloseOneShots() {
    for (const OneShot& o : oneShots_)
        system_->Backend().CloseChannel(o.channel);
    oneShots_.clear();
}

}  // namespace engine
