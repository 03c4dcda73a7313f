#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace twofold {

// Builds the start scene (scene 2) into the scene under construction: "Main Camera" and the
// canvas root "UIRootMain" it renders (so the camera's mosaic effect reaches the menu), holding
// UIPageMain with the menu, the notice board and its login groups, the tutorial list and every
// dialog of the page, then the community, settings, achievement, shop, version-notice and share
// pages, all active so that each page wires its buttons when it begins. The root's UIRootMain is
// added last, with its seven pages set. Shared by the app and the tests.
void BuildStartScene(engine::Scene& scene);
// The "UIRootMain" tree alone, in the scene objects are created in now.
engine::GameObject* BuildStartUIRoot();

}  // namespace twofold
