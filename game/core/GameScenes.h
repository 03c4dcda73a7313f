#pragma once

namespace engine {
class Engine;
}

namespace twofold {

// Registers the game's scenes and templates with the engine. Scene 0 opens first.
void RegisterGameScenes(engine::Engine& engine);

}  // namespace twofold
