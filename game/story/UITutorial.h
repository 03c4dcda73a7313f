#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace twofold {

// The how-to strip: three pages side by side in `transformContent`, paged by a left and a right
// button. Each press slides the strip one page (PAGE_WIDTH px) in SLIDE_TIME s of scaled time,
// the target taken from where the strip is at that moment; the buttons hide at the strip's ends.
// Main thread only.
class UITutorial : public engine::Component {
  public:
    static constexpr const char* PREFAB_PATH = "Prefab\\UITutorial";
    static constexpr float PAGE_WIDTH = 1500.0f;  // canvas px
    static constexpr float LAST_PAGE_X = -2.0f * PAGE_WIDTH;
    static constexpr float SLIDE_TIME = 0.5f;  // s
    // The strip's x past which a button counts as at its end: the left one hides right of
    // LEFT_END_X, the right one left of RIGHT_END_X.
    static constexpr float LEFT_END_X = -50.0f;
    static constexpr float RIGHT_END_X = -2950.0f;

    UITutorial() = default;
    UITutorial(const UITutorial& other) = default;
    ENGINE_CLONEABLE(UITutorial)

    // Builds the template of PREFAB_PATH: the panel "UITutorial" with its board, the
    // masked view over the strip "Content" of the pictures "ImageTutorial1".."ImageTutorial3",
    // the buttons "ButtonTutorialLMove" and "ButtonTutorialRMove", and this component wired to
    // them. For Resources::RegisterTemplate.
    static engine::GameObject* BuildTemplate();

    // Wires the two buttons' clicks and hides the left button.
    void OnBegin() override;
    // Back to the first page at once (a slide still running is dropped): left button hidden,
    // right button shown.
    void OnShown() override;
    void Tick() override;

    // By the strip's x: the left button hides on the first page, the right one on the last, and
    // between them both show.
    void CheckButtonActive();
    // The strip's x a press of the left or the right button at `x` slides to.
    static float GetLeftTarget(float x);
    static float GetRightTarget(float x);

    engine::Ref<engine::GameObject> buttonTutorialLMove;
    engine::Ref<engine::GameObject> buttonTutorialRMove;
    engine::Ref<engine::RectTransform> transformContent;

  private:
    void OnClickLeft();
    void OnClickRight();
    void SlideTo(float x);
};

}  // namespace twofold
