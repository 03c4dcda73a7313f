#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"
#include "game/core/MusicType.h"
#include "game/core/SoundType.h"

namespace twofold {

// The one place the game makes sound: one persistent component, made on first use. For now it
// only remembers the music track asked for and whether sounds are paused; sources, volumes and
// the online glue it drives arrive with the audio service. Main thread only.
class AudioController : public BaseBehaviour {
  public:
    AudioController() = default;
    AudioController(const AudioController& other) = default;
    ENGINE_CLONEABLE(AudioController)

    // The first controller becomes the instance and survives scene loads; a later one destroys
    // its own object.
    void OnCreate() override;
    void OnDestroyed() override;

    // The controller, created on first use as the persistent object "AudioController".
    static AudioController* GetInstance();

    void Play(SoundType sound) { Play(sound, false, 1.0f); }
    // vol: factor on the sound setting, 0..1.
    void Play(SoundType, bool, float) {}
    // A track that is already playing goes on without a restart; another replaces it.
    void Play(MusicType music);
    bool IsPlaying(MusicType music) const { return curMusic == music; }
    void StopAllMusic() { curMusic.reset(); }
    // The track last started, none after StopAllMusic.
    std::optional<MusicType> GetCurMusic() const { return curMusic; }

    // Sound effects hold during the game's pause; music goes on.
    void OnPause() { isPauseSound = true; }
    void OnResume() { isPauseSound = false; }
    bool GetIsPauseSound() const { return isPauseSound; }

  private:
    static engine::Ref<AudioController> instance;
    std::optional<MusicType> curMusic;
    bool isPauseSound = false;
};

}  // namespace twofold
