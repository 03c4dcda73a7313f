/*
 * Derives playback from clock readings instead of counting frames: a channel stores when its clip
 * started, and position, end and playing state are computed from that on demand. Channel numbers
 * are indices into one vector, and calls taking a channel go through Find, so a closed or unknown
 * number does nothing or reads as stopped.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
// Frame deltas are floats summed into doubles; a clip ends on the frame that reaches it.
constexpr double END_EPSILON = 1e-6;
}  // namespace

SilentAudioBackend::SilentAudioBackend(std::function<double()> now) : now_(std::move(now)) {}

// Reuses the lowest closed slot before growing: with 0, 1 and 2 open, closing 1 makes the next
// call return 1. A number kept after closing may therefore reach another user's channel.
int SilentAudioBackend::OpenChannel() {
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (!channels_[i].open) {
            channels_[i] = Channel{};
            channels_[i].open = true;
            return static_cast<int>(i);
        }
    }
    channels_.push_back(Channel{});
    channels_.back().open = true;
    return static_cast<int>(channels_.size() - 1);
}

void SilentAudioBackend::CloseChannel(int channel) {
    if (Channel* c = Find(channel)) *c = Channel{};
}

bool SilentAudioBackend::OpenClip(const std::shared_ptr<const AudioClip>& clip) {
    return clip != nullptr;
}

bool SilentAudioBackend::Play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop,
                              float volume) {
    Channel* c = Find(channel);
    if (!c || !clip) return false;
    c->clip = clip;
    c->loop = loop;
    c->paused = false;
    c->volume = std::clamp(volume, 0.0f, 1.0f);
    c->start = now_();
    c->pausedAt = 0.0;
    return true;
}

void SilentAudioBackend::Stop(int channel) {
    if (Channel* c = Find(channel)) {
        c->clip.reset();
        c->paused = false;
    }
}

void SilentAudioBackend::Pause(int channel) {
    Channel* c = Find(channel);
    // A clip that has reached its end cannot be paused, so IsPaused never holds on to a finished
    // sound.
    if (!c || !c->clip || c->paused || Ended(*c)) return;
    c->pausedAt = Elapsed(*c);
    c->paused = true;
}

void SilentAudioBackend::Resume(int channel) {
    Channel* c = Find(channel);
    if (!c || !c->paused) return;
    // Moves the start forward by the time spent paused: started at 10 and paused at 13, pausedAt
    // is 3; resumed at 20, start becomes 17, so at 21 the clip is 4 seconds in.
    c->start = now_() - c->pausedAt;
    c->paused = false;
}

void SilentAudioBackend::SetVolume(int channel, float volume) {
    if (Channel* c = Find(channel)) c->volume = std::clamp(volume, 0.0f, 1.0f);
}

float SilentAudioBackend::Volume(int channel) const {
    const Channel* c = Find(channel);
    return c ? c->volume : 0.0f;
}

bool SilentAudioBackend::IsPlaying(int channel) const {
    const Channel* c = Find(channel);
    return c && c->clip && !c->paused && !Ended(*c);
}

bool SilentAudioBackend::IsPaused(int channel) const {
    const Channel* c = Find(channel);
    return c && c->clip && c->paused;
}

double SilentAudioBackend::Time(int channel) const {
    const Channel* c = Find(channel);
    // The clip test must precede Ended, which dereferences the clip.
    if (!c || !c->clip || Ended(*c)) return 0.0;
    const double elapsed = Elapsed(*c);
    const double length = c->clip->Length();
    if (!c->loop) return std::min(elapsed, length);
    // With a 2 s loop, 5 s elapsed gives 1; 3.9999999 leaves a remainder within the tolerance of 2
    // and gives 0.
    const double t = std::fmod(elapsed, length);
    // A loop boundary reached up to rounding is the start of the next pass.
    return length - t <= END_EPSILON ? 0.0 : t;
}

void SilentAudioBackend::Update() {
    for (Channel& c : channels_) {
        // Only releases the clip; IsPlaying and Time already treat it as over. Looping clips stay
        // until stopped, replaced or closed.
        if (c.clip && Ended(c)) c.clip.reset();
    }
}

int SilentAudioBackend::OpenChannelCount() const {
    return static_cast<int>(
        std::count_if(channels_.begin(), channels_.end(), [](const Channel& c) { return c.open; }));
}

SilentAudioBackend::Channel* SilentAudioBackend::Find(int channel) {
    // The pointer returned is valid only until OpenChannel grows the vector.
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) return nullptr;
    Channel& c = channels_[channel];
    return c.open ? &c : nullptr;
}

const SilentAudioBackend::Channel* SilentAudioBackend::Find(int channel) const {
    return const_cast<SilentAudioBackend*>(this)->Find(channel);
}

double SilentAudioBackend::Elapsed(const Channel& c) const {
    return c.paused ? c.pausedAt : std::max(0.0, now_() - c.start);
}

bool SilentAudioBackend::Ended(const Channel& c) const {
    // Needs a clip. Without the tolerance, a sum of deltas landing just under the length would
    // play one frame more.
    return !c.loop && Elapsed(c) + END_EPSILON >= c.clip->Length();
}

}  // namespace engine
