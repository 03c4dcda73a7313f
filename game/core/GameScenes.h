#pragma once

namespace engine {
class Engine;
}

namespace twofold {

// Registers the game's six scenes (build indices SceneHelper::SCENE_LOADING .. SCENE_WORLD)
// with the engine. Scene 0 opens first.
void RegisterGameScenes(engine::Engine& engine);

}  // namespace twofold
