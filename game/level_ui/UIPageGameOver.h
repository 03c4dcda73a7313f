#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/ui/UIPage.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace twofold {

// The full-screen black veil of the game scene: Show fades it to opaque black and back, then the
// page closes. On a chapter-pack hub map the veil, once black, stays black and loads the pack
// level given to Show(DLCMapID). The veil is the image of the child "Background".
class UIPageGameOver : public UIPage {
  public:
    UIPageGameOver() = default;
    UIPageGameOver(const UIPageGameOver& other) = default;
    ENGINE_CLONEABLE(UIPageGameOver)

    // Makes the page under `parent` (the UI root): a stretched, transparent black "Background".
    static UIPageGameOver* CreatPage(engine::GameObject* parent);

    // Each fixed step while shown: moves the veil's colour toward its target.
    void FixedTick() override;
    // Starts a fade to black at speed factor 1.
    void Show() override;
    // Show, remembering the pack level to load on a hub map (0 elsewhere).
    void Show(int mapIDForDLC);
    // Takes the veil and closes the page.
    void InitPage() override;
    // Speed factor of the running fade; 0 or less holds the veil where it is.
    void SetFlashScale(float scale) { flashScale = scale; }

    bool GetIsFadeIn() const { return isFadeIn; }
    bool GetIsStopFake() const { return isStopFake; }
    int GetDLCMapID() const { return DLCMapID; }
    engine::Image* GetImageBackground() const { return imageBackground.Get(); }

  private:
    void FadeInBackground();
    void FadeOutBackground();
    // Moves the veil's colour the step's fraction of the way to `target`; returns the new alpha.
    float FadeToward(float targetAlpha);

    engine::Ref<engine::Image> imageBackground;
    bool isFadeIn = false;
    float flashScale = 0.0f;
    int DLCMapID = 0;
    bool isStopFake = false;
};

}  // namespace twofold
