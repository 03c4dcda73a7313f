#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Camera;
class CanvasScaler;

// The root of a drawn UI tree (on an object made with GameObject::CreateUI). Canvas pixels are
// the units of the RectTransforms below it. A root screen-space canvas drives its own rectangle
// to the canvas size (screen size / scale factor) so full-stretch children fill the screen.
//
// Draw order: camera-rendered canvases (ScreenSpaceCamera, WorldSpace) by sorting order, then
// the main camera's frame effects, then overlay canvases by sorting order; ties go by creation
// order. A nested canvas draws with its root unless it overrides sorting; a world-space canvas
// is a root of its own wherever it sits (a zoomed level under a screen-space page tree).
class Canvas : public Component {
  public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    // Units per canvas pixel of a world-space canvas seen at orthographic size 5.4 on 1080 rows.
    static constexpr float DEFAULT_WORLD_UNITS_PER_PIXEL = 0.01f;

    Canvas();
    Canvas(const Canvas& other);
    ENGINE_CLONEABLE(Canvas)

    void OnCreate() override;

    // Every canvas that exists, destroyed ones left out, in creation order. Cost: one pass over
    // the canvases ever made and not yet pruned.
    static std::vector<Canvas*> LiveCanvases();

    // Switching from a screen mode to WorldSpace keeps the picture in place: the canvas is
    // pinned where the camera shows it now (see SetWorldPosition).
    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);

    int GetSortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Nested canvases only: draw as a layer of their own with their own sorting order.
    bool GetOverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    // The sorting order this canvas draws with (its root's unless it overrides sorting).
    int EffectiveSortingOrder() const;

    // Camera of ScreenSpaceCamera / WorldSpace canvases; when unset, Camera::Main().
    Camera* GetWorldCamera() const;
    void SetWorldCamera(Camera* camera);
    // The camera this canvas is seen through; null for overlays and when there is no camera.
    Camera* EffectiveCamera() const;

    // No enabled canvas on an ancestor, or a world-space canvas.
    bool IsRootCanvas() const;
    // The topmost canvas of this tree up to a world-space one (this one when it is a root).
    Canvas* GetRootCanvas() const;

    // Screen pixels per canvas pixel of the root (its CanvasScaler's factor; 1920 x 1080 height
    // matched when it has none).
    float ScaleFactor() const;
    // Visible canvas size in canvas pixels of a screen-space root (screen size / scale factor).
    Vector2 CanvasSize() const;

    // Window pixels (bottom-left origin) <-> the canvas's world plane: the space of
    // Transform::GetPosition() of the elements under this canvas, in canvas pixels.
    Vector2 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector2 canvasWorld) const;
    // The affine map behind CanvasToScreen (element world matrix -> screen: this x matrix).
    Affine2D CanvasToScreenMatrix() const;

    // Placement of a world-space root: the centre of its rectangle sits at this world position
    // (units), and one canvas pixel measures GetWorldUnitsPerPixel() units.
    Vector2 GetWorldPosition() const { return worldPosition_; }
    void SetWorldPosition(Vector2 world) { worldPosition_ = world; }
    float GetWorldUnitsPerPixel() const { return worldUnitsPerPixel_; }
    void SetWorldUnitsPerPixel(float units);

    // Sizes a screen-space root's rectangle to CanvasSize(); the renderer calls it every frame.
    void UpdateRootRect();
    // Order of creation among all canvases, for sorting ties.
    uint64_t CreationIndex() const { return creationIndex_; }

  private:
    // Canvas-local pixels (the root RectTransform's own space) -> screen pixels, of a root.
    Affine2D LocalToScreenMatrix() const;
    Rect RootRect() const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Ref<Camera> worldCamera_;
    Vector2 worldPosition_;
    float worldUnitsPerPixel_ = DEFAULT_WORLD_UNITS_PER_PIXEL;
    uint64_t creationIndex_ = 0;
};

}  // namespace engine
