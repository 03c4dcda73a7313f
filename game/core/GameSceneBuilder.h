#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace twofold {

// Builds the game scene (scene 3) into the scene under construction: "Main Camera", the level
// flow "GameController", the level camera "CameraConreoller" and the canvas root "UIRoot" with
// its pages "UIPageScene" (bands "LayerBackGround" / "LayerEntity" / "LayerPlayer", border walls
// "ColliderLeft" / "ColliderRight", and under "UICommonPart" the inactive "ImageDialog",
// waiting panel "CommonLoading" and wait tip "WaitTips") and "UIPagePhonePart". The level itself
// is read by the level flow when the scene goes live. Shared by the app, the tests and the
// benchmarks.
void BuildGameScene(engine::Scene& scene);
// The "UIRoot" tree of the game scene alone, in the scene objects are created in now; its
// UIRoot component is added last, after its pages.
engine::GameObject* BuildGameUIRoot();

}  // namespace twofold
