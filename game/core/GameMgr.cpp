/*
 * Keeps a single manager alive across scene loads: the first one created stays, and a later one
 * destroys its own object at once.
 */
#include "game/core/GameMgr.h"

#include "engine/core/GameObject.h"

namespace twofold {

engine::Ref<GameMgr> GameMgr::instance;

void GameMgr::OnCreate() {
    BaseBehaviour::OnCreate();
    if (instance) {
        engine::DestroyImmediate(GetGameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(GetGameObject());
}

void GameMgr::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace twofold
