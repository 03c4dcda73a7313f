/*
 * Keeps a process-wide list of cameras and converts between world units and window pixels.
 * Construction and copying both add to the list, and Main searches it in order. The conversions
 * and the view rectangle share one scale, UnitsPerScreenPixel, worked out on each call from the
 * current screen height, so nothing here has to be refreshed after a resize.
 */
#include "engine/render/Camera.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"

namespace engine {

namespace {

// Every camera ever made, in creation order; handles of destroyed ones test false and are pruned.
std::vector<Ref<Camera>>& Registry() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

Vector2 ScreenSize() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return {1920.0f, 1080.0f};
    const Device& device = engine->GetDevice();
    return {static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight())};
}

}  // namespace

Camera::Camera() {
    Register();
}

Camera::Camera(const Camera& other)
    : Component(other), orthographicSize_(other.orthographicSize_), background_(other.background_) {
    Register();
}

void Camera::Register() {
    auto& cameras = Registry();
    // Dead handles are dropped only when another camera registers, so Main still has to test each
    // one.
    std::erase_if(cameras, [](const Ref<Camera>& c) { return !c; });
    cameras.emplace_back(this);
}

Camera* Camera::Main() {
    for (const Ref<Camera>& c : Registry()) {
        Camera* camera = c.Get();
        if (camera && camera->IsActiveAndEnabled()) return camera;
    }
    return nullptr;
}

void Camera::SetOrthographicSize(float size) {
    // An unchanged size returns early, which spares marking every transform as changed.
    if (size <= 0.0f || size == orthographicSize_) return;
    orthographicSize_ = size;
    // Physics places screen-fixed objects through what the camera shows.
    TransformChanges::MarkAll();
}

void Camera::SetZoom(float zoom) {
    if (zoom > 0.0f) SetOrthographicSize(DEFAULT_ORTHOGRAPHIC_SIZE / zoom);
}

Vector2 Camera::GetPosition() const {
    const Transform* t = GetTransform();
    return t ? t->GetPosition().XY() : Vector2{};
}

void Camera::SetPosition(Vector2 world) {
    if (Transform* t = GetTransform()) t->SetPosition({world.x, world.y, t->GetPosition().z});
}

// The view is twice the orthographic size high: at 5.4 on a 1080-pixel-high screen, 10.8 / 1080
// gives 0.01 units per pixel. A screen of no height gives 0, which WorldToScreenPoint checks
// before dividing.
float Camera::UnitsPerScreenPixel() const {
    const float h = ScreenSize().y;
    return h > 0.0f ? 2.0f * orthographicSize_ / h : 0.0f;
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    const float upp = UnitsPerScreenPixel();
    if (upp <= 0.0f) return {};
    const Vector2 half = ScreenSize() * 0.5f;
    return half + (world.XY() - GetPosition()) / upp;
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    const Vector2 half = ScreenSize() * 0.5f;
    return GetPosition() + (screen - half) * UnitsPerScreenPixel();
}

Rect Camera::ViewRect() const {
    const Vector2 size = ScreenSize() * UnitsPerScreenPixel();
    const Vector2 min = GetPosition() - size * 0.5f;
    return {min.x, min.y, size.x, size.y};
}

}  // namespace engine
