#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"
#include "game/look/MusicType.h"
#include "game/look/SoundType.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace twofold {

// The one place the game makes sound: one audio source per SoundType and per MusicType, made
// from the template "Prefab\AudioController" on first use and kept across scene loads. Volumes
// are 0..1 from the saved settings (0..100). A sound or track whose source the template lacks
// is silent: its calls do nothing and it never plays. Also drives the online glue (social
// network and analytics at creation, rewarded videos at start and every frame). Main thread only.
class AudioController : public BaseBehaviour {
  public:
    static constexpr const char* TEMPLATE_PATH = "Prefab\\AudioController";
    // Clip paths: AUDIO_SOUND_FOLDER + the SoundType's name, AUDIO_MUSIC_FOLDER + the MusicType's.
    static constexpr const char* AUDIO_SOUND_FOLDER = "Audio\\Sound\\";
    static constexpr const char* AUDIO_MUSIC_FOLDER = "Audio\\Music\\";
    // The button click always plays at this factor of the sound setting.
    static constexpr float BUTTON_VOLUME_FACTOR = 0.2f;

    AudioController() = default;
    // Copies the source handles (re-pointed inside a copied tree), the pause marks and the mute.
    AudioController(const AudioController& other) = default;
    ENGINE_CLONEABLE(AudioController)

    // The first controller becomes the instance and survives scene loads, then starts the
    // social-network and analytics glue; a later one destroys its own object and does nothing.
    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;
    void OnDestroyed() override;

    // The instance; when there is none, instantiates the template (registering the game's own
    // template first when the engine has none under that path). Never null.
    static AudioController* GetInstance();
    // The template tree: the controller on the root, one child per source under "Sound" and
    // "Music" named after its type, clips from the audio folders, tracks looping. Missing clip
    // files are reported in one warning.
    static engine::GameObject* BuildTemplate();
    static std::string GetClipPath(SoundType sound);
    static std::string GetClipPath(MusicType music);

    void Play(SoundType sound) { Play(sound, false, 1.0f); }
    // Restarts the sound from its start; vol is a factor on the sound setting, 0..1.
    void Play(SoundType sound, bool isLoop, float vol);
    // A track that is already playing goes on without a restart; another stops every track
    // first.
    void Play(MusicType music);
    bool IsPlaying(SoundType sound) const;
    bool IsPlaying(MusicType music) const;
    void Stop(SoundType sound);
    void Stop(MusicType music);
    void StopAllSound();
    void StopAllMusic();
    // The first playing track in MusicType order, or null.
    engine::AudioSource* GetPlayingMusic() const;
    // The track last asked for by Play(music), also when its source is missing; none after
    // StopAllMusic or a Stop of it.
    std::optional<MusicType> GetCurMusic() const { return curMusic; }
    // Null when the template lacks the source.
    engine::AudioSource* GetAudioSource(SoundType sound) const;
    engine::AudioSource* GetAudioSource(MusicType music) const;

    // volume = setting / 100 x factor (the music setting for a track, else the sound setting),
    // 0 while muted. Nothing for a null source.
    void SetVolume(engine::AudioSource* source, float factor);
    // 0 for a null source.
    float GetVolume(const engine::AudioSource* source) const;
    // Playing sources (tracks first) get factor 0 when muting, 1 when unmuting.
    void SetMute(bool isMute);
    bool GetIsMute() const { return isMute; }

    // The game's pause: sound effects hold, music goes on.
    void OnPause() { PauseAllSound(); }
    void OnResume() { ResumeAllSound(); }
    // Pauses the playing sounds and marks them, replacing the marks of the last pause.
    void PauseAllSound();
    // The marked sounds that are still paused go on at factor 1; nothing before any pause.
    void ResumeAllSound();
    void PauseMusic();
    void ResumeMusic();
    // Between PauseAllSound and ResumeAllSound.
    bool GetIsPauseSound() const { return isSoundHeld; }

    // Index = SoundType / MusicType value; set on the template.
    std::vector<engine::Ref<engine::AudioSource>> sounds;
    std::vector<engine::Ref<engine::AudioSource>> musics;

  private:
    static engine::AudioSource* SourceAt(const std::vector<engine::Ref<engine::AudioSource>>& list,
                                         int index);
    bool IsMusicSource(const engine::AudioSource* source) const;
    static void PauseMarked(const std::vector<engine::Ref<engine::AudioSource>>& list,
                            std::vector<bool>& marks);
    void ResumeMarked(const std::vector<engine::Ref<engine::AudioSource>>& list,
                      const std::vector<bool>& marks);

    static engine::Ref<AudioController> instance;
    std::vector<bool> isPauseMusic;
    std::vector<bool> isPauseSound;
    bool isMute = false;
    bool isSoundHeld = false;
    std::optional<MusicType> curMusic;
};

}  // namespace twofold
