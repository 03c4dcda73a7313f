#include "game/flow/GameMgr.h"

#include "engine/core/GameObject.h"
#include "game/content/GameString.h"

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
    // The saved progress and the texts are read now, before any level runs: read later (at the
    // first text shown) they would overwrite what the level has recorded meanwhile.
    GameString::LoadLanguage();
}

void GameMgr::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace twofold
