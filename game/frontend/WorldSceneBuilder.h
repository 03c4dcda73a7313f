#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace twofold {

// Builds the world scene (scene 5) into the scene under construction: "Main Camera" (sky blue
// background) and the canvas root "UIRootWorld" it renders, holding the page UIPageWorld with
// every part it names set: the map "MovePart" (a container "Map" at the image scale holding the
// four backdrops "ImageScene0".."ImageScene3" and the 32 stage pads "Level1".."Level32" along a
// winding path, pad i for level index i), the level list "ScrollView" with its content "Content"
// and rows "ImageLevelBG1".."ImageLevelBG32" (children "ImageLevel1", "ImageLevel2",
// "TextCollectCount"), the my-button "ButtonBack", the eagle "ImageEagle" and the transparent
// full-screen "ImageMask" over them all. Beside the page, the layer "Waiting" holds the page's
// message panel "CommonLoading" (inactive). The list's scroll event calls the page's
// OnScrollValueChange. The pads are no game actors. Shared by the app and the tests.
void BuildWorldScene(engine::Scene& scene);
// The "UIRootWorld" tree alone, in the scene objects are created in now.
engine::GameObject* BuildWorldUIRoot();

}  // namespace twofold
