#include "game/core/ElementHelper.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/ComponentHelper.h"
#include "game/core/MathUtil.h"

namespace twofold {

namespace {

constexpr const char* DEFAULT_NAME = "GameObject";

// World rotation of a transform in the form mirror^k x turn(z): k says whether a half turn
// about x or y is left over, z (degrees) is the turn applied before it. Local scales are not
// rotations and take no part, as on any canvas.
struct WorldRotation {
    bool mirrored = false;
    float z = 0.0f;
};

WorldRotation ComposedRotationOf(const engine::Transform* t);

bool Unturned(const engine::Transform* t) {
    const engine::Vector3 e = t->GetLocalEulerAngles();
    return e.x == 0.0f && e.y == 0.0f && e.z == 0.0f;
}

WorldRotation WorldRotationOf(const engine::Transform* t) {
    // Unturned transforms compose to none (a level's containers mostly are): found in one plain
    // walk up, the turns are composed from the lowest turned one. Below it each step added zero,
    // which only makes a negative zero positive.
    const engine::Transform* turned = t;
    while (turned && Unturned(turned))
        turned = turned->GetParent();
    if (!turned) return {};
    WorldRotation w = ComposedRotationOf(turned);
    if (turned != t) w.z += 0.0f;
    return w;
}

WorldRotation ComposedRotationOf(const engine::Transform* t) {
    if (!t) return {};
    WorldRotation w = ComposedRotationOf(t->GetParent());
    const engine::Vector3 e = t->GetLocalEulerAngles();
    // Most transforms turn about z alone; cos(0) is 1, so they skip the cosines.
    const bool flipX = e.y != 0.0f && std::cos(e.y * engine::Mathf::DEG2RAD) < 0.0f;
    const bool flipY = e.x != 0.0f && std::cos(e.x * engine::Mathf::DEG2RAD) < 0.0f;
    // Flipping y is a half turn followed by flipping x; flipping both is a half turn.
    const float turn = flipY ? 180.0f : 0.0f;
    const bool mirror = flipX != flipY;
    // A mirror below turns everything above it the other way.
    w.z = (mirror ? -(w.z + turn) : w.z + turn) + e.z;
    w.mirrored = w.mirrored != mirror;
    return w;
}

// In [0, 360), as the canvas reports rotations.
float Normalise(float degrees) {
    float z = std::fmod(degrees, 360.0f);
    if (z < 0.0f) z += 360.0f;
    return z >= 360.0f ? 0.0f : z;
}

}  // namespace

engine::Vector2 ElementHelper::GetPosition(const engine::RectTransform* element) {
    return element ? element->GetAnchoredPosition() : engine::Vector2{};
}

void ElementHelper::SetPosition(engine::RectTransform* element, engine::Vector2 position) {
    if (element) element->SetAnchoredPosition(position);
}

void ElementHelper::SetPosition(engine::RectTransform* element, float x, float y) {
    SetPosition(element, engine::Vector2{x, y});
}

engine::Vector2 ElementHelper::GetWorldPosition(const engine::Transform* element) {
    return element ? element->GetPosition().XY() : engine::Vector2{};
}

void ElementHelper::SetLocalPosition(engine::Transform* element, engine::Vector3 position) {
    if (element) element->SetLocalPosition(position);
}

engine::Transform* ElementHelper::GetParent(const engine::Transform* element) {
    return element ? element->GetParent() : nullptr;
}

void ElementHelper::SetParent(engine::Transform* element, engine::Transform* parent,
                              bool isStayWorldPos) {
    if (element) element->SetParent(parent, isStayWorldPos);
}

void ElementHelper::SetWorldRotation(engine::Transform* element, bool mirrored, float z) {
    const WorldRotation above = WorldRotationOf(element->GetParent());
    const bool mirror = above.mirrored != mirrored;
    const float localZ = z - (mirror ? -above.z : above.z);
    element->SetLocalEulerAngles({0.0f, mirror ? 180.0f : 0.0f, localZ});
}

void ElementHelper::SetAngle(engine::Transform* element, float angle) {
    if (element) SetWorldRotation(element, false, -angle);
}

float ElementHelper::GetAngle(const engine::Transform* element) {
    if (!element) return 0.0f;
    const float z = Normalise(WorldRotationOf(element).z);
    return z == 0.0f ? 0.0f : -z;
}

void ElementHelper::SetMirror(engine::Transform* element, bool isMirror) {
    if (!element) return;
    SetWorldRotation(element, isMirror, isMirror ? WorldRotationOf(element).z : 0.0f);
}

bool ElementHelper::IsUnturnedUp(const engine::Transform* t) {
    if (!t) return false;
    for (; t; t = t->GetParent()) {
        if (!Unturned(t)) return false;
    }
    return true;
}

void ElementHelper::SetAngleUnturnedAbove(engine::Transform* element, float angle) {
    // SetWorldRotation with nothing turned above: the local turn is the world one.
    if (element) element->SetLocalEulerAngles({0.0f, 0.0f, -angle});
}

void ElementHelper::SetNativeSize(engine::Image* image) {
    if (!image) return;
    image->SetPreserveAspect(true);
    image->SetNativeSize();
    engine::Transform* t = image->GetTransform();
    if (!t) return;
    const float z = Normalise(WorldRotationOf(t).z);
    const float ratio = MathUtil::GetScreenRatio();
    constexpr float S = MathUtil::IMAGE_SCALE;
    // A quarter-turned image lies across the screen, so the ratio goes to its other axis.
    const bool quarter = z == 90.0f || z == 270.0f;
    SetScale(image,
             quarter ? engine::Vector3{S, S * ratio, 1.0f} : engine::Vector3{S * ratio, S, 1.0f});
}

void ElementHelper::SetScale(engine::Image* image, engine::Vector3 scale) {
    engine::Transform* t = image ? image->GetTransform() : nullptr;
    if (!t) return;
    const engine::Transform* parent = t->GetParent();
    const float scaled = MathUtil::IMAGE_SCALE * MathUtil::GetScreenRatio() * 0.5f;
    if (parent && parent->GetLocalScale().x >= scaled) {
        // The parent already magnifies; scaling this image too would magnify it twice.
        const engine::Vector3 own = t->GetLocalScale();
        t->SetLocalScale({std::min(own.x, 1.0f), std::min(own.y, 1.0f), 1.0f});
        return;
    }
    t->SetLocalScale(scale);
}

engine::Image* ElementHelper::CreatImage() {
    return ComponentHelper::FastAddComponent<engine::Image>(
        engine::GameObject::CreateUI(DEFAULT_NAME));
}

engine::Image* ElementHelper::CreatImage(std::string name) {
    return ComponentHelper::FastAddComponent<engine::Image>(
        engine::GameObject::CreateUI(std::move(name)));
}

}  // namespace twofold
