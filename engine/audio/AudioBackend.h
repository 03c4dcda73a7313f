#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioClip;

// What sound output the audio system drives. A channel plays one clip at a time; every audio
// source (and each running one-shot) has a channel of its own, so channels grow on demand.
// Volumes are 0..1 and final (source volume, mute and master volume already applied). Channel
// ids are >= 0; a call with an id the backend did not give out does nothing. Main thread only.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual std::string Name() const = 0;

    virtual int OpenChannel() = 0;
    // Stops the channel; its id may be given out again.
    virtual void CloseChannel(int channel) = 0;

    // Makes the clip ready to play (decodes it once); false when this backend cannot, after
    // one warning naming the clip. Play opens the clip itself when needed.
    virtual bool OpenClip(const std::shared_ptr<const AudioClip>& clip) = 0;
    // Plays the clip from its start, replacing what the channel played. Looping clips play
    // until stopped. False when the clip cannot be opened.
    virtual bool Play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop,
                      float volume) = 0;
    virtual void Stop(int channel) = 0;
    // Holds a playing channel where it is; Resume goes on from there.
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual float Volume(int channel) const = 0;
    // Started, not stopped, not paused and not past the end of a clip that does not loop.
    virtual bool IsPlaying(int channel) const = 0;
    virtual bool IsPaused(int channel) const = 0;
    // Seconds into the clip (within the current loop); 0 when the channel is idle.
    virtual double Time(int channel) const = 0;

    // Once per frame, at the end of it: notices clips that ended and frees what nothing uses.
    virtual void Update() {}
};

}  // namespace engine
