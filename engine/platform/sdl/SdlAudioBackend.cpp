/*
 * Plays audio clips through SDL_mixer, with each channel number here being the mixer's own. Open
 * starts the device; a caller then takes a channel with OpenChannel, plays on it and gives it back
 * with CloseChannel. Play gets its samples from Decode, which caches decoded clips by id, and the
 * channel holds the clip while it sounds. Playback position is worked out from a clock. Update has
 * to run regularly, since it releases finished clips and frees decoded data no longer needed.
 */
#include "engine/platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int FREQUENCY = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int CHUNK_FRAMES = 1024;
constexpr int FIRST_CHANNELS = 16;
// Clips longer than this are music-sized: kept decoded only while a channel holds them.
constexpr double LONG_CLIP_SECONDS = 10.0;

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64; values outside the range are clamped.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

// Returns null when sound cannot start, after undoing the steps that had succeeded.
std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: SDL audio does not start: ") + SDL_GetError());
        return nullptr;
    }
    // Ogg support may come without the flag (built in); decoding reports what is missing.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, CHUNK_FRAMES) != 0) {
        Log::Warning(std::string("no sound: the audio device does not open: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    backend->frequency_ = frequency;
    // Bytes for one sample on every output channel: 16-bit stereo gives 2 * 2 = 4. Decode needs it
    // to turn a size into seconds.
    backend->frameBytes_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    backend->mixerChannels_ = Mix_AllocateChannels(FIRST_CHANNELS);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops before the chunks it reads are freed, and the chunks go before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [id, d] : decoded_)
        Mix_FreeChunk(d.chunk);
    decoded_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Reuses the lowest closed slot, so a number may come back for a new owner after CloseChannel.
// When slots outgrow the mixer its channels double, from 16 to 32.
int SdlAudioBackend::OpenChannel() {
    size_t index = 0;
    while (index < channels_.size() && channels_[index].open)
        ++index;
    if (index == channels_.size()) channels_.emplace_back();
    if (static_cast<int>(index) >= mixerChannels_) {
        // Growing keeps what the existing channels play.
        mixerChannels_ = Mix_AllocateChannels(std::max(FIRST_CHANNELS, mixerChannels_ * 2));
    }
    channels_[index] = Channel{};
    channels_[index].open = true;
    return static_cast<int>(index);
}

void SdlAudioBackend::CloseChannel(int channel) {
    if (Channel* c = Find(channel)) {
        Mix_HaltChannel(channel);
        *c = Channel{};
    }
}

// Decodes ahead so that a later Play need not. A clip over LONG_CLIP_SECONDS is freed again by the
// next Update unless a channel has started it.
bool SdlAudioBackend::OpenClip(const std::shared_ptr<const AudioClip>& clip) {
    return clip && Decode(clip);
}

bool SdlAudioBackend::Play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop,
                           float volume) {
    Channel* c = Find(channel);
    if (!c || !clip) return false;
    const Decoded* d = Decode(clip);
    // The old sound stops even if the new clip did not decode, leaving the channel open but
    // silent.
    Mix_HaltChannel(channel);
    c->clip.reset();
    c->paused = false;
    if (!d) return false;
    // Set before playback starts, so the first samples do not sound at the channel's previous
    // volume.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, d->chunk, loop ? -1 : 0) < 0) {
        Log::Warning("audio clip " + clip->Name() + " does not play: " + Mix_GetError());
        return false;
    }
    if (Mix_Paused(channel)) Mix_Resume(channel);
    c->clip = clip;
    c->length = d->length;
    c->loop = loop;
    c->volume = std::clamp(volume, 0.0f, 1.0f);
    c->start = Now();
    c->pausedAt = 0.0;
    return true;
}

void SdlAudioBackend::Stop(int channel) {
    if (Channel* c = Find(channel)) {
        Mix_HaltChannel(channel);
        c->clip.reset();
        c->paused = false;
    }
}

void SdlAudioBackend::Pause(int channel) {
    Channel* c = Find(channel);
    // A channel already paused is not playing, so a second Pause cannot overwrite the saved
    // position.
    if (!c || !IsPlaying(channel)) return;
    Mix_Pause(channel);
    // Taken before the flag is set, because Elapsed returns pausedAt itself once the channel is
    // paused.
    c->pausedAt = Elapsed(*c);
    c->paused = true;
}

void SdlAudioBackend::Resume(int channel) {
    Channel* c = Find(channel);
    if (!c || !c->clip || !c->paused) return;
    Mix_Resume(channel);
    // Moves the start forward past the pause: paused at 3 s and resumed at clock 50, start becomes
    // 47, so at clock 51 the position is 4 s.
    c->start = Now() - c->pausedAt;
    c->paused = false;
}

void SdlAudioBackend::SetVolume(int channel, float volume) {
    if (Channel* c = Find(channel)) {
        c->volume = std::clamp(volume, 0.0f, 1.0f);
        Mix_Volume(channel, MixerVolume(volume));
    }
}

float SdlAudioBackend::Volume(int channel) const {
    const Channel* c = Find(channel);
    return c ? c->volume : 0.0f;
}

bool SdlAudioBackend::IsPlaying(int channel) const {
    const Channel* c = Find(channel);
    // Mix_Playing also reports paused channels as playing, so the flag is tested separately.
    return c && c->clip && !c->paused && Mix_Playing(channel) != 0;
}

bool SdlAudioBackend::IsPaused(int channel) const {
    const Channel* c = Find(channel);
    return c && c->clip && c->paused;
}

double SdlAudioBackend::Time(int channel) const {
    const Channel* c = Find(channel);
    if (!c || !c->clip || c->length <= 0.0) return 0.0;
    if (!c->paused && Mix_Playing(channel) == 0) return 0.0;
    const double elapsed = Elapsed(*c);
    // The clock runs on through loops, so 7 s into a 3 s loop gives 1 s. A single play is capped,
    // as the clock can run slightly ahead of the sound.
    return c->loop ? std::fmod(elapsed, c->length) : std::min(elapsed, c->length);
}

void SdlAudioBackend::Update() {
    for (size_t i = 0; i < channels_.size(); ++i) {
        Channel& c = channels_[i];
        // Letting go of a finished clip lets the pass below free its samples in the same call.
        if (c.clip && !c.paused && Mix_Playing(static_cast<int>(i)) == 0) c.clip.reset();
    }
    for (auto it = decoded_.begin(); it != decoded_.end();) {
        const Decoded& d = it->second;
        const bool held = std::any_of(channels_.begin(), channels_.end(), [&](const Channel& c) {
            return c.clip && c.clip->Id() == it->first;
        });
        // Samples in use are never freed. Others go once their clip is gone or if they are long;
        // short ones stay cached while the clip lives.
        if (!held && (d.clip.expired() || d.length > LONG_CLIP_SECONDS)) {
            Mix_FreeChunk(d.chunk);
            it = decoded_.erase(it);
        } else {
            ++it;
        }
    }
}

SdlAudioBackend::Channel* SdlAudioBackend::Find(int channel) {
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) return nullptr;
    Channel& c = channels_[channel];
    return c.open ? &c : nullptr;
}

const SdlAudioBackend::Channel* SdlAudioBackend::Find(int channel) const {
    return const_cast<SdlAudioBackend*>(this)->Find(channel);
}

// The clip must not be null. A failure is remembered by id, so a bad clip is tried and warned
// about once.
const SdlAudioBackend::Decoded* SdlAudioBackend::Decode(
    const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = decoded_.find(clip->Id()); it != decoded_.end()) return &it->second;
    if (undecodable_.count(clip->Id())) return nullptr;
    const auto bytes = clip->Bytes();
    // SDL takes the size as an int, so larger data is treated as a failed decode instead of being
    // cut short.
    SDL_RWops* rw = bytes.size() <= static_cast<size_t>(INT_MAX)
                        ? SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))
                        : nullptr;
    // The 1 makes the mixer close rw, also when loading fails.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Warning("audio clip " + clip->Name() + " does not decode: " + Mix_GetError());
        undecodable_.insert(clip->Id());
        return nullptr;
    }
    Decoded d;
    d.clip = clip;
    d.chunk = chunk;
    const double bytesPerSecond = static_cast<double>(frequency_) * frameBytes_;
    // The chunk is already in the output format, so its size gives the length: at 44100 Hz and 4
    // bytes a frame, 352800 bytes last 2 s.
    d.length = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : clip->Length();
    return &decoded_.emplace(clip->Id(), d).first->second;
}

double SdlAudioBackend::Elapsed(const Channel& c) const {
    return c.paused ? c.pausedAt : std::max(0.0, Now() - c.start);
}

double SdlAudioBackend::Now() {
    using namespace std::chrono;
    // A steady clock, so changing the system time does not shift playback positions.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
