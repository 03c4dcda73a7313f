#include "game/core/GameScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace twofold {

void RegisterGameScenes(engine::Engine& engine) {
    // The start-up scene; its loader arrives with the front end.
    engine.Scenes().Register(0, "Loading",
                             [](engine::Scene&) { engine::GameObject::Create("Main Camera"); });
}

}  // namespace twofold
