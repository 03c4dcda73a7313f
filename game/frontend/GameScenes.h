#pragma once

namespace engine {
class Engine;
}

namespace twofold {

// Registers the game's six scenes (build indices SceneHelper::SCENE_LOADING .. SCENE_WORLD)
// and its templates with the engine. Scene 0 opens first. With isDiagnostics (development
// runs) the game scene also builds the developers' log mirror and frame-rate display.
void RegisterGameScenes(engine::Engine& engine, bool isDiagnostics = false);
// Makes the objects that live across scene loads (the bridge to the native side, once per run,
// and the persistent manager) in the scene being built; the start-up scene does it, and so does
// a start straight into a level.
void CreatePersistentObjects();
// Opens the level with map id `mapID` straight away, with the persistent objects a normal start
// leaves behind (development start, tests).
void OpenMapDirectly(engine::Engine& engine, int mapID);
// Sets both editor switches and opens the game scene as OpenMapDirectly does: the level flow
// stays idle and the phone editor page builds a new level's surface.
void OpenEditorDirectly(engine::Engine& engine);

}  // namespace twofold
