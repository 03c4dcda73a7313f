#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/UIPage.h"

namespace engine {
class Image;
class Scene;
class Text;
}  // namespace engine

namespace twofold {

// The interstitial of the run scene before a level: a character runs across the screen, the
// level's loading tip reveals itself letter by letter, and after 4 s a touch, a click or Return
// fades the mask in; at 90 % opacity the next scene starts loading in the background.
// Its parts are the children "ImagePlayer", "ImageMask", "TextTip" and "TextLoading" unless set
// before InitPage.
class UIPageRun : public UIPage {
  public:
    UIPageRun() = default;
    UIPageRun(const UIPageRun& other) = default;
    ENGINE_CLONEABLE(UIPageRun)

    // Builder of the run scene: camera, canvas and the page with its four parts.
    static void BuildScene(engine::Scene& scene);

    void Tick() override;
    void InitPage() override;
    // Advances the first unfinished letter of the tip and rewrites the tip's rich text.
    void CheckMaskText();

    void SetParts(engine::Image* player, engine::Image* mask, engine::Text* tip,
                  engine::Text* loading);
    // The tip to reveal, split into letters (UTF-8 aware); also resets the letters' alphas.
    void SetTip(const std::string& tip);

    bool GetIsClicked() const { return isClicked; }
    bool GetIsLoaded() const { return isLoaded; }
    float GetTimePassed() const { return timePassed; }

    // Seconds before the page accepts a touch.
    static constexpr float TIME_WAIT = 4.0f;

  private:
    engine::Ref<engine::Image> imagePlayer;
    engine::Ref<engine::Image> imageMask;
    engine::Ref<engine::Text> textTip;
    engine::Ref<engine::Text> textLoading;
    float timePassed = 0.0f;
    bool isClicked = false;
    bool isLoaded = false;
    std::vector<int> alphaMaskText;
    std::vector<std::string> alphaMaskStrings;
    std::string stringBuilder;
};

}  // namespace twofold
