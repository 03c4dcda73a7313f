#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Object.h"
#include "game/ui/UIPage.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace twofold {

// The home-interior page: the inside of the home the player walks in front of, and the gallery
// of story pictures the picture stand opens, 32 pieces in five groups (one per chapter). A group
// whose pieces are all shown plays its chapter's video when touched. Closed once set up; shown
// by UIRoot::ShowUIPageHome. Main thread only.
class UIPageHomeInside : public UIPage {
  public:
    static constexpr int CG_COUNT = 32;
    static constexpr int GROUP_COUNT = 5;
    // Where the pieces of group g (1-based) hang under the gallery: GROUP_PATH + g + "/" + n.
    static constexpr const char* GROUP_PATH = "Scroll View/Viewport/Content/ImageCGBG";

    UIPageHomeInside() = default;
    UIPageHomeInside(const UIPageHomeInside& other) = default;
    ENGINE_CLONEABLE(UIPageHomeInside)

    // Takes the interior picture and its stand; hides the stand.
    void OnCreate() override;
    // Closes the page, then takes the backdrop, the hint, the gallery and its 32 pieces.
    void InitPage() override;
    // The interior at scale 1 with the gallery closed; the stand only once every tutorial is
    // finished.
    void Show() override;
    // Until every tutorial is finished the stand stays hidden.
    void Tick() override;

    // Opens the gallery: input ignored, player and interior hidden, the pieces of the levels
    // cleared shown, the hint line and the back button up.
    void ShowCG();
    // Closes the gallery and gives the input, the player, the interior and the HUD back.
    void HideCG();
    // The gallery is active in the hierarchy.
    bool IsShowingCG() const;
    // Every piece of group `index` (0..4) is active and enabled; any other index: true.
    bool IsCollectAllPiece(int index) const;
    // "ImageCGBG1".."ImageCGBG5": that group becomes cgIndex and plays its video when complete.
    void OnClick(engine::Button* button) override;
    // "ButtonBack": closes the gallery.
    void OnClickMyButton(MyButton* myButton) override;
    // The level page's pause and resume while the player is inside the home: the pictures take
    // the shared Main material, then drop it.
    void OnPause();
    void OnResume();
    void CheckInput() {}

    // The slot of the piece of story level `levelIndex` (0-based), or -1 for none.
    static int GetCGSlot(int levelIndex);

    engine::Ref<engine::Image> imageHome;
    engine::Ref<engine::Image> imageHomeData;
    engine::Ref<engine::Image> imageBG;
    engine::Ref<engine::GameObject> gameObjectCGs;
    std::array<engine::Ref<engine::Image>, CG_COUNT> imageCGs;
    int32_t cgIndex = 0;
    engine::Ref<engine::Text> textTip;

  private:
    void SetPieceShown(int slot, bool isShown);
};

}  // namespace twofold
