/*
 * Decides which canvas of a nested chain is the root and maps between canvas units and screen
 * pixels through it. A screen-space root scales by ScaleFactor, and UpdateRootRect sizes its
 * rectangle to the screen divided by that factor; a world-space root is placed through its camera
 * instead. Each canvas also enters a shared registry when constructed, from which LiveCanvases
 * lists those still alive.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

namespace {

// Both constructors draw from this counter, so a copy gets its own, later index; the first is 1.
uint64_t NextCreationIndex() {
    static uint64_t next = 0;
    return ++next;
}

// Every canvas made, in creation order; handles of destroyed ones test false and are pruned.
std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

// Destroyed canvases are dropped only when a new one registers, so readers of the registry must
// still test each handle.
void Register(Canvas* canvas) {
    auto& canvases = Registry();
    std::erase_if(canvases, [](const Ref<Canvas>& c) { return !c; });
    canvases.emplace_back(canvas);
}

Vector2 ScreenSize() {
    const Device& d = Engine::Current().GetDevice();
    return {static_cast<float>(d.ScreenWidth()), static_cast<float>(d.ScreenHeight())};
}

Affine2D WorldMatrixOf(const Canvas& canvas) {
    const Transform* t = canvas.GetTransform();
    return t ? t->WorldMatrix() : Affine2D{};
}

}  // namespace

Canvas::Canvas() : creationIndex_(NextCreationIndex()) {
    Register(this);
}

// Spelled out because a copy needs its own creation index and registry entry. A field added to the
// class must be added here too, or copies get its default.
Canvas::Canvas(const Canvas& other)
    : Component(other),
      renderMode_(other.renderMode_),
      sortingOrder_(other.sortingOrder_),
      overrideSorting_(other.overrideSorting_),
      worldCamera_(other.worldCamera_),
      worldPosition_(other.worldPosition_),
      worldUnitsPerPixel_(other.worldUnitsPerPixel_),
      creationIndex_(NextCreationIndex()) {
    Register(this);
}

std::vector<Canvas*> Canvas::LiveCanvases() {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& c : Registry()) {
        if (Canvas* canvas = c.Get()) out.push_back(canvas);
    }
    return out;
}

void Canvas::OnCreate() {
    // A canvas in a scene is meant to be seen: make sure the frame loop draws.
    Engine::Current().System<Renderer>();
    UpdateRootRect();
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (mode == renderMode_) return;
    if (mode == RenderMode::WorldSpace) {
        Camera* camera = GetWorldCamera();
        if (camera) {
            // Pin the rectangle's centre where the screen mapping shows it now (a nested canvas
            // is shown by its root until it becomes one).
            const Vector2 centre = RootRect().Center();
            const Vector2 centreOnScreen =
                IsRootCanvas() ? LocalToScreenMatrix().Apply(centre)
                               : CanvasToScreenMatrix().Apply(WorldMatrixOf(*this).Apply(centre));
            worldPosition_ = camera->ScreenToWorldPoint(centreOnScreen).XY();
            // Keeps the size on screen: at 2 pixels per canvas unit and 0.01 world units per pixel
            // this gives 0.02, which LocalToScreenMatrix divides by 0.01 to get 2 again.
            const float upp = ScaleFactor() * camera->UnitsPerScreenPixel();
            if (upp > 0.0f) worldUnitsPerPixel_ = upp;
        }
    }
    // Set only after the pinning above, since RootRect, IsRootCanvas and ScaleFactor must still
    // answer for the old mode there. With WorldSpace set, this canvas would already count as its
    // own root.
    renderMode_ = mode;
    // What is seen where changed: physics places screen-fixed objects through the canvases.
    TransformChanges::MarkAll();
}

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting_ || IsRootCanvas()) return sortingOrder_;
    return GetRootCanvas()->sortingOrder_;
}

Camera* Canvas::GetWorldCamera() const {
    if (Camera* camera = worldCamera_.Get()) return camera;
    return Camera::Main();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
}

// The root's mode decides, so a nested canvas under an overlay root has no camera even if one was
// assigned to it.
Camera* Canvas::EffectiveCamera() const {
    const Canvas* root = GetRootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->GetWorldCamera();
}

// Must follow the same rules as GetRootCanvas: a world-space canvas is its own root whatever its
// parents, and disabled canvases above are ignored.
bool Canvas::IsRootCanvas() const {
    if (renderMode_ == RenderMode::WorldSpace) return true;
    const GameObject* o = GetGameObject();
    for (const GameObject* p = o ? o->GetParent() : nullptr; p; p = p->GetParent()) {
        const Canvas* c = p->GetComponent<Canvas>();
        if (c && c->IsEnabled()) return false;
    }
    return true;
}

// Keeps climbing past the nearest canvas to the outermost enabled one, but stops at a world-space
// canvas. In A > B > C with B in world space, the root of C is B, not A.
Canvas* Canvas::GetRootCanvas() const {
    const Canvas* root = this;
    const GameObject* o = renderMode_ == RenderMode::WorldSpace ? nullptr : GetGameObject();
    for (const GameObject* p = o ? o->GetParent() : nullptr; p; p = p->GetParent()) {
        const Canvas* c = p->GetComponent<Canvas>();
        if (!c || !c->IsEnabled()) continue;
        root = c;
        if (c->renderMode_ == RenderMode::WorldSpace) break;
    }
    return const_cast<Canvas*>(root);
}

float Canvas::ScaleFactor() const {
    const Canvas* root = GetRootCanvas();
    const GameObject* o = root->GetGameObject();
    if (const CanvasScaler* scaler = o ? o->GetComponent<CanvasScaler>() : nullptr) {
        if (scaler->IsEnabled()) return scaler->ScaleFactor();
    }
    // Without an enabled scaler only the height counts: a screen twice the reference height gives
    // 2. A zero height gives 1, so CanvasSize has no zero to divide by.
    const float h = ScreenSize().y;
    return h > 0.0f ? h / CanvasScaler::REFERENCE_RESOLUTION.y : 1.0f;
}

Vector2 Canvas::CanvasSize() const {
    return ScreenSize() / ScaleFactor();
}

void Canvas::SetWorldUnitsPerPixel(float units) {
    if (units > 0.0f) worldUnitsPerPixel_ = units;
}

// World-space and nested canvases keep the size they have. For a screen-space root, a 1920 x 1080
// screen at factor 2 gives 960 x 540.
void Canvas::UpdateRootRect() {
    if (renderMode_ == RenderMode::WorldSpace || !IsRootCanvas() || !GetGameObject()) return;
    RectTransform* rt = GetGameObject()->GetRectTransform();
    if (!rt) return;
    const Vector2 size = CanvasSize();
    if (rt->GetSize() == size) return;
    rt->SetSizeWithCurrentAnchors(0, size.x);
    rt->SetSizeWithCurrentAnchors(1, size.y);
}

Rect Canvas::RootRect() const {
    if (const RectTransform* rt = GetGameObject() ? GetGameObject()->GetRectTransform() : nullptr) {
        return rt->GetRect();
    }
    // Without a RectTransform the rectangle is centred on the origin: 960 x 540 starts at (-480,
    // -270).
    const Vector2 size = CanvasSize();
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

Affine2D Canvas::LocalToScreenMatrix() const {
    const Rect rect = RootRect();
    if (renderMode_ == RenderMode::WorldSpace) {
        if (const Camera* camera = GetWorldCamera()) {
            const float screenUnits = camera->UnitsPerScreenPixel();
            if (screenUnits > 0.0f) {
                // world = position + (p - centre) x upp; screen = half + (world - eye) / su.
                const float k = worldUnitsPerPixel_ / screenUnits;
                const Vector2 t = ScreenSize() * 0.5f +
                                  (worldPosition_ - camera->GetPosition()) / screenUnits -
                                  rect.Center() * k;
                return {k, 0.0f, 0.0f, k, t.x, t.y};
            }
        }
    }
    // Also the fallback for a world-space canvas without a usable camera. The rectangle's minimum
    // corner goes to pixel (0, 0): with rect.x = -480 and factor 2, x = 0 lands on pixel 960.
    const float f = ScaleFactor();
    return {f, 0.0f, 0.0f, f, -rect.x * f, -rect.y * f};
}

Affine2D Canvas::CanvasToScreenMatrix() const {
    const Canvas* root = GetRootCanvas();
    // Applied right to left: the inverse takes a canvas-world point into the root's local space,
    // which LocalToScreenMatrix expects.
    return root->LocalToScreenMatrix() * WorldMatrixOf(*root).Inverse();
}

// The result is in the canvas world space shared by the whole nested chain, not local to this
// canvas.
Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
    return CanvasToScreenMatrix().Inverse().Apply(screen);
}

Vector2 Canvas::CanvasToScreen(Vector2 canvasWorld) const {
    return CanvasToScreenMatrix().Apply(canvasWorld);
}

}  // namespace engine
