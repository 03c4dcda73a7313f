#pragma once

#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Image;
}  // namespace engine

namespace twofold {

class Actor;
class UIPageEditorPhone;

// The phone editor's handle on a placed object and on each piece of a multi-piece object. A tap
// selects the object: the page's attribute panel shows on it with the controls of its kind and
// the object is raised into the top drawing container of the player band until the selection
// ends. A second tap, or a tap on another object, ends or moves the selection. A mirrored object
// carries a transparent child "mirror" with a handle of its own that acts for its parent.
// The multi-selection (long press, focus tint and outline, batch delete) is complete here but no
// gesture starts it. Main thread only.
class MyAttribute : public BaseBehaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerClickHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
  public:
    // Long-press duration, s (multi-selection).
    static inline float TimeShowAttribute = 0.8f;
    // A multi-selection is in progress.
    static inline bool IsTriggerLongTouch = false;
    static void ResetToDefaults() {
        TimeShowAttribute = 0.8f;
        IsTriggerLongTouch = false;
    }
    TWOFOLD_REGISTER_RESET(MyAttribute, Statics, &MyAttribute::ResetToDefaults);

    // The name of the mirror child.
    static constexpr const char* MIRROR_NAME = "mirror";
    // The sprite of the multi-selection outline (phone atlas).
    static constexpr const char* LINE_SPRITE = "choose_grid";

    MyAttribute() = default;
    MyAttribute(const MyAttribute& other) = default;
    ENGINE_CLONEABLE(MyAttribute)

    // Counts the press time while a pointer is down on the handle.
    void Tick() override;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnPointerClick(const engine::PointerEventData& data) override;
    void OnPointerEnter(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;

    // The object this handle selects: the actor on its object (its parent's for a mirror), or
    // the main actor of a piece of a multi-piece object. Null when there is none.
    Actor* GetMyActor() const;
    engine::Image* GetMyImage() const;

    // Raises the main object into the drawing container of layer 1, remembering its layer here
    // and on the main object's handle.
    void SetToTopLayer();
    // Puts the main object back into its layer's container (local position kept).
    void ResumeLayer();
    int GetTempLayer() const { return temLayer; }
    void SetTempLayer(int layer) {
        temLayer = layer;
        isTemLayerSet = true;
    }

    // The transparent child that takes the taps of a mirrored object.
    void ShowImageMirror();
    void HideImageMirror();
    bool IsShowImageMirror() const;

    // The multi-selection outline; null until first shown.
    engine::Image* GetImageLine() const { return imageLine.Get(); }

    // ---- multi-selection (no gesture starts it in this editor) ----
    // The pointer has been down longer than TimeShowAttribute.
    bool IsLongTouch() const { return isCountTime && touchTime >= TimeShowAttribute; }
    // Starts a multi-selection on this object.
    void OnLongTouch();
    // Adds this object to the multi-selection: tinted, outlined and raised, with its pieces.
    void SetFocus();
    // Shows the panel with the delete button on the last object of this object's container.
    void ShowBatch();
    void ShowFocusLine();
    void HideFocusLine();
    // Takes this object out of the multi-selection look: white tint, no outline, layer back.
    void CancelFocus();

  private:
    void ShowAttribute();
    void HideAttribute();
    bool GetIsShowingAttribute() const;
    // The panel hangs under this handle's main object.
    bool IsCurrrentSelf() const;
    // The object the handle stands for: its parent for a mirror, else its own.
    engine::GameObject* GetOwnObject() const;
    // The handle on the main object (this one when there is no other).
    MyAttribute* GetMainAttribute() const;
    static UIPageEditorPhone* GetPage();
    // Whether a tap may select at all: the phone editor is open and no test play runs.
    static bool IsSelectAllowed();

    // Fields in the handle's order.
    bool isCountTime = false;
    float touchTime = 0.0f;
    int temLayer = 0;
    engine::Ref<engine::Image> imageMirror;
    bool isJustLongTouch = false;
    engine::Ref<engine::Image> imageLine;
    // temLayer holds a remembered layer; until then the object's own layer is restored.
    bool isTemLayerSet = false;
};

}  // namespace twofold
