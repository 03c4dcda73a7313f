/*
 * Keeps one controller component reachable through a static handle and remembers the music track
 * last asked for.
 */
#include "game/core/AudioController.h"

#include "engine/core/GameObject.h"
#include "game/core/PersistentInstance.h"

namespace twofold {

engine::Ref<AudioController> AudioController::instance;

void AudioController::OnCreate() {
    BaseBehaviour::OnCreate();
    ClaimPersistentInstance(instance, this);
}

// Only the current instance clears the handle, so a duplicate that goes away leaves the first
// controller in place.
void AudioController::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

AudioController* AudioController::GetInstance() {
    // The new component is not stored here: its OnCreate claims the handle, which the return then
    // reads.
    if (!instance) engine::GameObject::Create("AudioController")->AddComponent<AudioController>();
    return instance.Get();
}

void AudioController::Play(MusicType music) {
    if (curMusic == music) return;
    curMusic = music;
}

}  // namespace twofold
