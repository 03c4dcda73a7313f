#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace twofold {

class CameraConreoller;

// Builds the game scene (scene 3) into the scene under construction: "Main Camera" carrying the
// level camera, the level flow "GameController" and the canvas root "UIRoot" with
// every page of its table, all active: "UIPageMovePart" (its "MovePart" receives the level
// page's bands when that page begins), "UIPageScene" (bands "LayerBackGround" / "LayerEntity" /
// "LayerPlayer", border walls "ColliderLeft" / "ColliderRight", the overlays, boards, data
// panels and prop buttons of "UICommonPart"), "UIPagePhonePart" and the pages that close
// themselves when they begin. The level itself is read by the level flow when the scene goes
// live. Shared by the app, the tests and the benchmarks.
void BuildGameScene(engine::Scene& scene);
// The camera object "Main Camera": the engine camera, its snow effect and the level camera.
CameraConreoller* BuildGameCamera();
// Development runs: the root "Diagnostics" with the log mirror OutLog and the frame-rate display
// FPSHelper, kept across scene loads (a later one removes its own object).
void BuildDiagnostics();
// The "UIRoot" tree of the game scene alone, in the scene objects are created in now; its
// UIRoot component is added last, after its pages.
engine::GameObject* BuildGameUIRoot();

}  // namespace twofold
