#pragma once

#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace twofold {

// One button of the direction pad, the left or the right one: holds the input controller's
// flag of its direction while a pointer is over its area (a touch that starts on it or slides
// onto it); showing or hiding it clears the flag. A held direction lights its picture and
// fades the speech dialog so that the level under it stays visible.
class DirButton : public BaseBehaviour,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler,
                  public engine::IPointerUpHandler {
  public:
    // Which flag a button drives.
    enum class Side { Left, Right };

    explicit DirButton(Side facing = Side::Left) : side(facing) {}
    DirButton(const DirButton& other) = default;
    ENGINE_CLONEABLE(DirButton)

    // The pad's LeftDirButton and RightDirButton, added to `object`.
    static DirButton* AddLeftDirButton(engine::GameObject& object);
    static DirButton* AddRightDirButton(engine::GameObject& object);

    void OnShown() override;
    void OnHidden() override;
    // The canvas's pointer events, handed to the three handlers below.
    void OnPointerEnter(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    // A pointer entered the area: the direction is held and lit.
    void OnHoverEnter();
    // The pointer was lifted or left the area: the direction is let go.
    void OnRelease();
    void OnHoverExit();

    // The pad's left-lit, right-lit and neutral pictures (scene wiring).
    engine::Ref<engine::Image> imageLeft;
    engine::Ref<engine::Image> imageRight;
    engine::Ref<engine::Image> imageMid;

  private:
    // This button's picture and the other direction's.
    engine::Image* Own() const;
    engine::Image* Other() const;
    void SetFlag(bool value) const;
    // Flag cleared, own picture transparent, middle half lit, the dialog opaque again.
    void Leave();

    Side side = Side::Left;
};

}  // namespace twofold
