#include "game/ui/UIUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/crypto/Base64.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/ComponentHelper.h"
#include "game/core/MathUtil.h"
#include "game/look/AtlasHelper.h"

namespace twofold {

namespace {

constexpr const char* DEFAULT_NAME = "GameObject";
constexpr float SLIDE_DISTANCE = 1080.0f;  // px, one reference canvas height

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

engine::Vector2 UIUtils::GetPosition(const engine::RectTransform* element) {
    return element ? element->GetAnchoredPosition() : engine::Vector2{};
}

void UIUtils::SetPosition(engine::RectTransform* element, float x, float y) {
    SetPosition(element, engine::Vector2{x, y});
}

void UIUtils::SetPosition(engine::RectTransform* element, engine::Vector2 position) {
    if (element) element->SetAnchoredPosition(position);
}

engine::Vector2 UIUtils::GetWorldPosition(const engine::Transform* element) {
    return element ? element->GetPosition().XY() : engine::Vector2{};
}

void UIUtils::SetWorldPosition(engine::Transform* element, engine::Vector2 position) {
    if (element) element->SetPosition({position.x, position.y, 0.0f});
}

void UIUtils::SetLocalPosition(engine::Transform* element, engine::Vector3 position) {
    if (element) element->SetLocalPosition(position);
}

void UIUtils::SetLocalPosition(engine::Transform* element, float x, float y, float z) {
    SetLocalPosition(element, engine::Vector3{x, y, z});
}

void UIUtils::SetLocalPositionZ(engine::Transform* element, float z) {
    if (!element) return;
    engine::Vector3 p = element->GetLocalPosition();
    p.z = z;
    element->SetLocalPosition(p);
}

engine::Vector2 UIUtils::GetSize(const engine::RectTransform* element) {
    return element ? element->GetSizeDelta() : engine::Vector2{};
}

void UIUtils::SetSize(engine::RectTransform* element, engine::Vector2 size) {
    if (element) element->SetSizeDelta(size);
}

void UIUtils::SetSize(engine::RectTransform* element, float x, float y) {
    SetSize(element, engine::Vector2{x, y});
}

void UIUtils::SetPivot(engine::RectTransform* element, engine::Vector2 pivot) {
    if (element) element->SetPivot(pivot);
}

void UIUtils::SetPivotAtFoot(engine::RectTransform* element) {
    SetPivot(element, {0.5f, 0.0f});
}

void UIUtils::SetWorldRotation(engine::Transform* element, bool mirrored, float z) {
    const WorldRotation above = WorldRotationOf(element->GetParent());
    const bool mirror = above.mirrored != mirrored;
    const float localZ = z - (mirror ? -above.z : above.z);
    element->SetLocalEulerAngles({0.0f, mirror ? 180.0f : 0.0f, localZ});
}

void UIUtils::SetAngle(engine::Transform* element, float angle) {
    if (element) SetWorldRotation(element, false, -angle);
}

bool UIUtils::IsUnturnedUp(const engine::Transform* t) {
    if (!t) return false;
    for (; t; t = t->GetParent()) {
        if (!Unturned(t)) return false;
    }
    return true;
}

void UIUtils::SetAngleUnturnedAbove(engine::Transform* element, float angle) {
    // SetWorldRotation with nothing turned above: the local turn is the world one.
    if (element) element->SetLocalEulerAngles({0.0f, 0.0f, -angle});
}

float UIUtils::GetAngle(const engine::Transform* element) {
    if (!element) return 0.0f;
    const float z = Normalise(WorldRotationOf(element).z);
    return z == 0.0f ? 0.0f : -z;
}

void UIUtils::SetMirror(engine::Transform* element, bool isMirror) {
    if (!element) return;
    SetWorldRotation(element, isMirror, isMirror ? WorldRotationOf(element).z : 0.0f);
}

engine::Transform* UIUtils::GetParent(const engine::Transform* element) {
    return element ? element->GetParent() : nullptr;
}

void UIUtils::SetParent(engine::Transform* element, engine::Transform* parent) {
    SetParent(element, parent, false);
}

void UIUtils::SetParent(engine::Transform* element, engine::Transform* parent,
                        bool isStayWorldPos) {
    if (element) element->SetParent(parent, isStayWorldPos);
}

int UIUtils::GetSiblingIndex(const engine::Transform* element) {
    return element ? element->GetSiblingIndex() : 0;
}

void UIUtils::SetSiblingIndex(engine::Transform* element, int index) {
    if (element) element->SetSiblingIndex(index);
}

float UIUtils::GetAlpha(const engine::Graphic* graphic) {
    return graphic ? graphic->GetAlpha() : 0.0f;
}

void UIUtils::SetAlpha(engine::Image* image, float alpha) {
    if (image) image->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void UIUtils::SetAlpha(engine::RawImage* image, float alpha) {
    if (image) image->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void UIUtils::SetAlpha(engine::Text* text, float alpha) {
    if (text) text->SetAlpha(std::min(alpha, 1.0f));
}

void UIUtils::SetColor(engine::Graphic* graphic, engine::Color color) {
    if (graphic) graphic->SetColor(color);
}

void UIUtils::SetColor(engine::Text* text, float r, float g, float b, float a) {
    SetColor(text, engine::Color{std::min(r, 1.0f), std::min(g, 1.0f), std::min(b, 1.0f),
                                 std::min(a, 1.0f)});
}

void UIUtils::SetNativeSize(engine::Image* image) {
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

void UIUtils::SetScale(engine::Image* image, engine::Vector3 scale) {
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

bool UIUtils::IsFocusImage(const engine::Graphic* image) {
    if (!image) return false;
    const engine::Color c = image->GetColor();
    return c.r == 0.0f && c.g == 1.0f && c.b == 0.0f;
}

void UIUtils::ShowFoucsImage(engine::Graphic* image) {
    SetColor(image, engine::Color{0.0f, 1.0f, 0.0f, 0.8f});
}

void UIUtils::CancelFocusImage(engine::Graphic* image) {
    SetColor(image, engine::Color::White());
}

void UIUtils::PlayOpenAnimation(engine::RectTransform* element, engine::Vector2 scale) {
    if (!element) return;
    engine::Tweens::Kill(element);
    const float z = element->GetLocalScale().z;
    engine::Tweens::Scale(element, {scale.x * 1.1f, scale.y * 1.1f, z}, 0.1f).SetUpdate(true);
    engine::Tweens::Scale(element, {scale.x, scale.y, z}, 0.1f).SetDelay(0.1f).SetUpdate(true);
}

void UIUtils::PlayShowAnimation_FromDown(engine::RectTransform* element) {
    if (!element) return;
    engine::Tweens::Kill(element);
    element->SetAnchoredPosition({0.0f, -SLIDE_DISTANCE});
    engine::Tweens::LocalMoveY(element, 0.0f, 0.5f).SetUpdate(true);
}

void UIUtils::PlayHideAnimation_ToDown(engine::RectTransform* element) {
    if (!element) return;
    engine::Tweens::Kill(element);
    engine::Tweens::LocalMoveY(element, -SLIDE_DISTANCE, 0.7f).SetUpdate(true);
}

engine::Image* UIUtils::CreatImage() {
    return ComponentHelper::FastAddComponent<engine::Image>(
        engine::GameObject::CreateUI(DEFAULT_NAME));
}

engine::GameObject* UIUtils::CreateStretched(const char* name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    engine::RectTransform* rect = object->GetRectTransform();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return object;
}

engine::GameObject* UIUtils::CreatePlaced(const char* name, engine::GameObject* parent,
                                          engine::Vector2 size, engine::Vector2 position,
                                          engine::Vector2 anchor) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    engine::RectTransform* rect = object->GetRectTransform();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

engine::GameObject* UIUtils::CreateModalPage(const char* name, engine::GameObject* parent,
                                             engine::Color maskColour) {
    engine::GameObject* object = CreateStretched(name, parent);
    object->AddComponent<engine::Canvas>();
    CreateStretched("ImageMask", object)->AddComponent<engine::Image>()->SetColor(maskColour);
    return object;
}

engine::Button* UIUtils::CreatePhoneButton(const char* name, engine::GameObject* parent,
                                           engine::Vector2 size, engine::Vector2 position,
                                           std::string_view spriteName) {
    auto* image = CreatePlaced(name, parent, size, position)->AddComponent<engine::Image>();
    std::shared_ptr<const engine::Sprite> sprite =
        AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, spriteName);
    image->SetSprite(sprite ? sprite : engine::SpriteAtlas::MakePlaceholder(spriteName));
    auto* button = image->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    return button;
}

engine::Button* UIUtils::CreatUIButton() {
    engine::GameObject* o = engine::GameObject::CreateUI(DEFAULT_NAME);
    auto* button = ComponentHelper::FastAddComponent<engine::Button>(o);
    button->SetTargetGraphic(ComponentHelper::FastAddComponent<engine::Image>(o));
    return button;
}

engine::Text* UIUtils::CreatText() {
    return ComponentHelper::FastAddComponent<engine::Text>(
        engine::GameObject::CreateUI(DEFAULT_NAME));
}

std::shared_ptr<engine::Texture> UIUtils::Base64ToTexture(std::string_view text) {
    auto blank = engine::Texture::Create(4, 4);
    const auto bytes = engine::Base64::Decode(text);
    if (!bytes) {
        engine::Log::Error("Base64ToTexture: the text is not valid Base64");
        return blank;
    }
    auto texture = engine::Texture::Decode(*bytes);
    if (!texture) {
        engine::Log::Error("Base64ToTexture: the bytes are not a PNG or JPEG picture");
        return blank;
    }
    return texture;
}

std::shared_ptr<const engine::Sprite> UIUtils::Base64ToSprite(std::string_view text) {
    return TextureToSprite(Base64ToTexture(text));
}

std::shared_ptr<const engine::Sprite> UIUtils::TextureToSprite(
    std::shared_ptr<engine::Texture> texture) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = texture->name;
    sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->Width()),
                    static_cast<float>(texture->Height())};
    sprite->pivot = {0.5f, 0.5f};
    sprite->texture = std::move(texture);
    return sprite;
}

std::string UIUtils::TextureToBase64(const engine::Texture* texture) {
    const auto png = texture ? texture->EncodePng() : std::nullopt;
    if (!png) {
        engine::Log::Error(texture ? "TextureToBase64: the texture cannot be encoded as PNG"
                                   : "TextureToBase64: no texture");
        return {};
    }
    return engine::Base64::Encode(*png);
}

std::string UIUtils::SpriteToBase64(const engine::Sprite* sprite) {
    return TextureToBase64(sprite ? sprite->texture.get() : nullptr);
}

std::shared_ptr<engine::Texture> UIUtils::SpriteToTexture2D(const engine::Sprite* sprite) {
    return sprite ? sprite->texture : nullptr;
}

}  // namespace twofold
