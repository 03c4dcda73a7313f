/*
 * Builds, looks up and drives the game's audio sources. GetInstance makes the controller from a
 * template whose sources BuildTemplate stores in enum order, so the value of a sound or track is
 * also its index into sounds or musics. Play, Stop and IsPlaying reach a source through
 * GetAudioSource and SourceAt, which answer null for one that is absent, and the call then does
 * nothing to it. Volume changes all pass through SetVolume, where the saved setting and the mute
 * are applied. A pause leaves marks parallel to the source list, and the matching resume reads
 * them.
 */
#include "game/look/AudioController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameEvents.h"
#include "game/core/PersistentInstance.h"
#include "game/look/ResourcesHelper.h"

namespace twofold {

// Handed to ClaimPersistentInstance in OnCreate and cleared in OnDestroyed; GetInstance creates a
// controller whenever it is empty.
engine::Ref<AudioController> AudioController::instance;

namespace {

// Adds one source per name, in order, even when its clip is missing: the position in out is the
// enum value used for lookup later, so leaving one out would shift every source after it. Type
// selects the GetClipPath overload, and with it the sound or the music folder.
template <class Type, size_t N>
void AddSources(engine::GameObject* root, const char* groupName,
                const std::array<std::string_view, N>& names, bool loop,
                std::vector<engine::Ref<engine::AudioSource>>& out,
                std::vector<std::string>& missing) {
    const engine::Resources& resources = engine::Engine::Current().GetResources();
    engine::GameObject* group = engine::GameObject::Create(groupName, root);
    for (size_t i = 0; i < N; ++i) {
        auto* source = engine::GameObject::Create(std::string(names[i]), group)
                           ->AddComponent<engine::AudioSource>();
        const std::string path = AudioController::GetClipPath(static_cast<Type>(i));
        // Checked first so that a build without the generated clips warns once, not per clip.
        if (resources.Resolve(path))
            source->SetClip(engine::AudioClip::Load(path));
        else
            missing.push_back(path);
        source->SetLoop(loop);
        out.emplace_back(source);
    }
}

}  // namespace

void AudioController::OnCreate() {
    BaseBehaviour::OnCreate();
    // A surplus copy leaves here, so GlueCreated is raised only for the controller that holds the
    // instance.
    if (!ClaimPersistentInstance(instance, this)) return;
    EventHub::Raise(GlueCreated{});
}

void AudioController::OnBegin() {
    if (instance.Get() == this) EventHub::Raise(GlueBegun{});
}

void AudioController::Tick() {
    // A second copy lives until the end of its first frame; only the instance drives the glue.
    if (instance.Get() == this) EventHub::Raise(GlueTicked{});
}

void AudioController::OnDestroyed() {
    // A surplus copy is destroyed while the real instance lives on; without this test it would
    // clear the handle of the live one.
    if (instance.Get() == this) instance = nullptr;
}

AudioController* AudioController::GetInstance() {
    if (instance) return instance.Get();
    engine::Resources& resources = engine::Engine::Current().GetResources();
    if (!resources.HasTemplate(TEMPLATE_PATH))
        resources.RegisterTemplate(TEMPLATE_PATH, BuildTemplate);
    if (engine::GameObject* tpl = ResourcesHelper::Load<engine::GameObject>(TEMPLATE_PATH)) {
        // The result of Instantiate is not kept, because the new controller registers itself in
        // OnCreate; the test of instance further down shows whether that happened.
        if (const auto* original = tpl->GetComponent<AudioController>())
            engine::Instantiate(original);
        else
            engine::Log::Warning(std::string("no AudioController on the template '") +
                                 TEMPLATE_PATH + "'");
    }
    // Callers never get null: without a usable template every sound is silent.
    if (!instance) engine::GameObject::Create("AudioController")->AddComponent<AudioController>();
    return instance.Get();
}

engine::GameObject* AudioController::BuildTemplate() {
    engine::GameObject* root = engine::GameObject::Create("AudioController");
    auto* controller = root->AddComponent<AudioController>();
    // Shared by both calls below, so one warning counts sounds and tracks together. Sounds go in
    // first, so the path it quotes is a track's only when no sound clip is missing.
    std::vector<std::string> missing;
    AddSources<SoundType>(root, "Sound", SOUND_TYPE_NAMES, false, controller->sounds, missing);
    AddSources<MusicType>(root, "Music", MUSIC_TYPE_NAMES, true, controller->musics, missing);
    if (!missing.empty()) {
        engine::Log::Warning(std::to_string(missing.size()) + " of " +
                             std::to_string(SOUND_TYPE_NAMES.size() + MUSIC_TYPE_NAMES.size()) +
                             " audio clips are missing (first: '" + missing.front() +
                             "'); those sounds stay silent");
    }
    return root;
}

std::string AudioController::GetClipPath(SoundType sound) {
    // The cast turns a negative value into a very large index, so the single comparison rejects
    // values on both sides of the range and gives an empty path.
    const auto index = static_cast<size_t>(sound);
    if (index >= SOUND_TYPE_NAMES.size()) return {};
    return AUDIO_SOUND_FOLDER + std::string(SOUND_TYPE_NAMES[index]);
}

std::string AudioController::GetClipPath(MusicType music) {
    const auto index = static_cast<size_t>(music);
    if (index >= MUSIC_TYPE_NAMES.size()) return {};
    return AUDIO_MUSIC_FOLDER + std::string(MUSIC_TYPE_NAMES[index]);
}

engine::AudioSource* AudioController::SourceAt(
    const std::vector<engine::Ref<engine::AudioSource>>& list, int index) {
    // Covers enum values outside the list as well as a list that is still empty, as on the bare
    // controller GetInstance falls back to.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[index].Get();
}

engine::AudioSource* AudioController::GetAudioSource(SoundType sound) const {
    return SourceAt(sounds, static_cast<int>(sound));
}

engine::AudioSource* AudioController::GetAudioSource(MusicType music) const {
    return SourceAt(musics, static_cast<int>(music));
}

void AudioController::Play(SoundType sound, bool isLoop, float vol) {
    engine::AudioSource* source = GetAudioSource(sound);
    if (!source) return;
    // Sets the plain volume first, since the source may still carry the factor of its last play.
    // The button then gets its own factor whatever vol says: with a sound setting of 50 it plays
    // at 0.5 x 0.2 = 0.1.
    SetVolume(source, 1.0f);
    source->SetLoop(isLoop);
    if (sound == SoundType::button)
        SetVolume(source, BUTTON_VOLUME_FACTOR);
    else if (vol != 1.0f)
        SetVolume(source, vol);
    source->Play();
}

void AudioController::Play(MusicType music) {
    // Recorded before the source is looked up, so GetCurMusic reports the request even if the
    // track has no source or is already playing.
    curMusic = music;
    engine::AudioSource* source = GetAudioSource(music);
    if (!source || source->IsPlaying()) return;
    StopAllMusic();
    // StopAllMusic has just reset curMusic, so it has to be set again.
    curMusic = music;
    SetVolume(source, 1.0f);
    source->Play();
}

bool AudioController::IsPlaying(SoundType sound) const {
    const engine::AudioSource* source = GetAudioSource(sound);
    return source && source->IsPlaying();
}

bool AudioController::IsPlaying(MusicType music) const {
    const engine::AudioSource* source = GetAudioSource(music);
    return source && source->IsPlaying();
}

void AudioController::Stop(SoundType sound) {
    if (engine::AudioSource* source = GetAudioSource(sound)) source->Stop();
}

void AudioController::Stop(MusicType music) {
    // Stopping some other track must not forget the current one.
    if (curMusic == music) curMusic.reset();
    if (engine::AudioSource* source = GetAudioSource(music)) source->Stop();
}

void AudioController::StopAllSound() {
    for (const auto& source : sounds)
        if (source) source->Stop();
}

void AudioController::StopAllMusic() {
    curMusic.reset();
    for (const auto& source : musics)
        if (source) source->Stop();
}

engine::AudioSource* AudioController::GetPlayingMusic() const {
    for (const auto& source : musics)
        if (source && source->IsPlaying()) return source.Get();
    return nullptr;
}

// Compares handles, so a source found in neither list counts as a sound. SetVolume rejects null
// before asking, which matters because null would match an empty slot.
bool AudioController::IsMusicSource(const engine::AudioSource* source) const {
    for (const auto& music : musics)
        if (music.Get() == source) return true;
    return false;
}

void AudioController::SetVolume(engine::AudioSource* source, float factor) {
    if (!source) return;
    const int setting = IsMusicSource(source) ? GameData::musicVol : GameData::soundVol;
    // The cast comes before the division because integer division would turn every setting below
    // 100 into 0. A setting of 80 with factor 0.5 gives 0.4.
    source->SetVolume(isMute ? 0.0f : static_cast<float>(setting) / 100.0f * factor);
}

float AudioController::GetVolume(const engine::AudioSource* source) const {
    return source ? source->GetVolume() : 0.0f;
}

void AudioController::SetMute(bool mute) {
    // Must be set before the loops, as SetVolume reads it: on unmuting, a stale true would keep
    // every source at 0. Sources that are not playing are skipped and get their volume at the next
    // Play or resume.
    isMute = mute;
    const float factor = mute ? 0.0f : 1.0f;
    for (const auto& source : musics)
        if (source && source->IsPlaying()) SetVolume(source.Get(), factor);
    for (const auto& source : sounds)
        if (source && source->IsPlaying()) SetVolume(source.Get(), factor);
}

void AudioController::PauseMarked(const std::vector<engine::Ref<engine::AudioSource>>& list,
                                  std::vector<bool>& marks) {
    // Sizes the marks to the list and drops the old ones, so index i means the same source in
    // both.
    marks.assign(list.size(), false);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->IsPlaying()) {
            list[i]->Pause();
            marks[i] = true;
        }
    }
}

// The marks are empty until the first pause, so the loop bound alone makes an early resume do
// nothing.
void AudioController::ResumeMarked(const std::vector<engine::Ref<engine::AudioSource>>& list,
                                   const std::vector<bool>& marks) {
    for (size_t i = 0; i < marks.size() && i < list.size(); ++i) {
        // A mark outlives its pause; only a source still held goes on (a later resume, or one
        // restarted since, is left alone).
        if (!marks[i] || !list[i] || !list[i]->IsPaused()) continue;
        list[i]->UnPause();
        // Applied anew because the mute or the setting may have changed during the pause, and
        // SetMute passes over sources that are not playing.
        SetVolume(list[i].Get(), 1.0f);
    }
}

void AudioController::PauseAllSound() {
    PauseMarked(sounds, isPauseSound);
    // Set even when no sound was playing, so it tells that a pause is in force, not that something
    // was held.
    isSoundHeld = true;
}

void AudioController::ResumeAllSound() {
    ResumeMarked(sounds, isPauseSound);
    isSoundHeld = false;
}

// Keeps its own marks and leaves isSoundHeld alone, so music and sounds can be paused and resumed
// independently.
void AudioController::PauseMusic() {
    PauseMarked(musics, isPauseMusic);
}

void AudioController::ResumeMusic() {
    ResumeMarked(musics, isPauseMusic);
}

}  // namespace twofold
