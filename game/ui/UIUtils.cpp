/*
 * Wraps the engine's canvas calls in null-tolerant static helpers that keep no state of their own
 * between calls. Placement, rotation, mirroring and parenting are mostly passed to ElementHelper,
 * while sizes, colours and tweens are handled here. The creation helpers build on each other:
 * CreateStretched and CreatePlaced make the object and set its anchors, and the label, picture,
 * button, touch panel and modal page helpers add components to the result. Touch-atlas pictures
 * get their sprite through GetAtlasSprite. The last group converts between Base64 text, textures
 * and sprites, logging an error when decoding or encoding fails.
 */
#include "game/ui/UIUtils.h"

#include <algorithm>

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
#include "game/core/ElementHelper.h"
#include "game/look/AtlasHelper.h"

namespace twofold {

namespace {

constexpr const char* DEFAULT_NAME = "GameObject";
constexpr float SLIDE_DISTANCE = 1080.0f;  // px, one reference canvas height

}  // namespace

engine::Vector2 UIUtils::GetPosition(const engine::RectTransform* element) {
    return ElementHelper::GetPosition(element);
}

void UIUtils::SetPosition(engine::RectTransform* element, float x, float y) {
    SetPosition(element, engine::Vector2{x, y});
}

void UIUtils::SetPosition(engine::RectTransform* element, engine::Vector2 position) {
    ElementHelper::SetPosition(element, position);
}

engine::Vector2 UIUtils::GetWorldPosition(const engine::Transform* element) {
    return ElementHelper::GetWorldPosition(element);
}

void UIUtils::SetWorldPosition(engine::Transform* element, engine::Vector2 position) {
    if (element) element->SetPosition({position.x, position.y, 0.0f});
}

void UIUtils::SetLocalPosition(engine::Transform* element, engine::Vector3 position) {
    ElementHelper::SetLocalPosition(element, position);
}

void UIUtils::SetLocalPosition(engine::Transform* element, float x, float y, float z) {
    SetLocalPosition(element, engine::Vector3{x, y, z});
}

// The other two coordinates are read back and written unchanged, so only the depth moves.
void UIUtils::SetLocalPositionZ(engine::Transform* element, float z) {
    if (!element) return;
    engine::Vector3 p = element->GetLocalPosition();
    p.z = z;
    element->SetLocalPosition(p);
}

// This equals the drawn size only when both anchors coincide, as CreatePlaced sets them. An
// element from CreateStretched reads (0, 0) here although it fills its parent.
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

void UIUtils::SetAngle(engine::Transform* element, float angle) {
    ElementHelper::SetAngle(element, angle);
}

bool UIUtils::IsUnturnedUp(const engine::Transform* t) {
    return ElementHelper::IsUnturnedUp(t);
}

void UIUtils::SetAngleUnturnedAbove(engine::Transform* element, float angle) {
    ElementHelper::SetAngleUnturnedAbove(element, angle);
}

float UIUtils::GetAngle(const engine::Transform* element) {
    return ElementHelper::GetAngle(element);
}

void UIUtils::SetMirror(engine::Transform* element, bool isMirror) {
    ElementHelper::SetMirror(element, isMirror);
}

engine::Transform* UIUtils::GetParent(const engine::Transform* element) {
    return ElementHelper::GetParent(element);
}

void UIUtils::SetParent(engine::Transform* element, engine::Transform* parent) {
    SetParent(element, parent, false);
}

void UIUtils::SetParent(engine::Transform* element, engine::Transform* parent,
                        bool isStayWorldPos) {
    ElementHelper::SetParent(element, parent, isStayWorldPos);
}

// The 0 given for null is also the index of a first child, so a caller that must tell them apart
// has to check the pointer itself.
int UIUtils::GetSiblingIndex(const engine::Transform* element) {
    return element ? element->GetSiblingIndex() : 0;
}

void UIUtils::SetSiblingIndex(engine::Transform* element, int index) {
    if (element) element->SetSiblingIndex(index);
}

// A null graphic reads the same as a fully transparent one.
float UIUtils::GetAlpha(const engine::Graphic* graphic) {
    return graphic ? graphic->GetAlpha() : 0.0f;
}

void UIUtils::SetButtonAlpha(engine::Button* button, float alpha) {
    if (!button) return;
    engine::GameObject* object = button->GetGameObject();
    // A button without an image on its own object is fine: the lookup result goes to the image
    // overload, which ignores null.
    SetAlpha(object->GetComponent<engine::Image>(), alpha);
    // Only direct children are looked at, and the search stops at the first text. A label nested
    // deeper, or a second label, keeps its alpha.
    for (int i = 0; i < object->ChildCount(); ++i) {
        if (engine::Text* text = object->GetChild(i)->GetComponent<engine::Text>()) {
            SetAlpha(text, alpha);
            return;
        }
    }
}

void UIUtils::SetAlpha(engine::Image* image, float alpha) {
    if (image) image->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void UIUtils::SetAlpha(engine::RawImage* image, float alpha) {
    if (image) image->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void UIUtils::SetAlpha(engine::Text* text, float alpha) {
    // There is no lower bound here, unlike the image overloads: 1.4 becomes 1, but -0.2 is passed
    // on as -0.2, where an image would get 0.
    if (text) text->SetAlpha(std::min(alpha, 1.0f));
}

void UIUtils::SetColor(engine::Graphic* graphic, engine::Color color) {
    if (graphic) graphic->SetColor(color);
}

void UIUtils::SetColor(engine::Text* text, float r, float g, float b, float a) {
    // Building a Color selects the Graphic overload, which also does the null check. Components
    // are only capped from above: (2, 0.5, 0, 1) becomes (1, 0.5, 0, 1), and negative values pass
    // through.
    SetColor(text, engine::Color{std::min(r, 1.0f), std::min(g, 1.0f), std::min(b, 1.0f),
                                 std::min(a, 1.0f)});
}

void UIUtils::SetNativeSize(engine::Image* image) {
    ElementHelper::SetNativeSize(image);
}

void UIUtils::SetScale(engine::Image* image, engine::Vector3 scale) {
    ElementHelper::SetScale(image, scale);
}

bool UIUtils::IsFocusImage(const engine::Graphic* image) {
    if (!image) return false;
    const engine::Color c = image->GetColor();
    // Exact float comparison works because ShowFoucsImage writes these same literals. Change the
    // mark's colour in both places together, or marked images stop being recognised. Any graphic
    // that is pure green for another reason also counts as marked.
    return c.r == 0.0f && c.g == 1.0f && c.b == 0.0f;
}

void UIUtils::ShowFoucsImage(engine::Graphic* image) {
    SetColor(image, engine::Color{0.0f, 1.0f, 0.0f, 0.8f});
}

// The tint from before the mark is not remembered: the graphic turns white whatever colour it had.
void UIUtils::CancelFocusImage(engine::Graphic* image) {
    SetColor(image, engine::Color::White());
}

void UIUtils::PlayOpenAnimation(engine::RectTransform* element, engine::Vector2 scale) {
    if (!element) return;
    // Tweens left from an earlier call would otherwise keep writing the scale alongside the two
    // started below.
    engine::Tweens::Kill(element);
    const float z = element->GetLocalScale().z;
    engine::Tweens::Scale(element, {scale.x * 1.1f, scale.y * 1.1f, z}, 0.1f).SetUpdate(true);
    // The delay equals the first tween's duration, so the shrink starts as the growth ends. With a
    // scale of (2, 2) the element grows to 2.2 by 0.1 s and is back at 2 by 0.2 s, while z keeps
    // its current value.
    engine::Tweens::Scale(element, {scale.x, scale.y, z}, 0.1f).SetDelay(0.1f).SetUpdate(true);
}

void UIUtils::PlayShowAnimation_FromDown(engine::RectTransform* element) {
    if (!element) return;
    engine::Tweens::Kill(element);
    // This comes after the Kill so that a hide still in progress cannot overwrite the start
    // position. It also resets x to 0, and the tween then moves y alone.
    element->SetAnchoredPosition({0.0f, -SLIDE_DISTANCE});
    engine::Tweens::LocalMoveY(element, 0.0f, 0.5f).SetUpdate(true);
}

void UIUtils::PlayHideAnimation_ToDown(engine::RectTransform* element) {
    if (!element) return;
    engine::Tweens::Kill(element);
    // The slide starts from wherever the element is now, so interrupting a show animation causes
    // no jump. Nothing here deactivates the object afterwards; that is left to the caller.
    engine::Tweens::LocalMoveY(element, -SLIDE_DISTANCE, 0.7f).SetUpdate(true);
}

engine::Image* UIUtils::CreatImage() {
    return ElementHelper::CreatImage();
}

engine::GameObject* UIUtils::CreateStretched(const char* name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    engine::RectTransform* rect = object->GetRectTransform();
    // Anchors on opposite corners of the parent make the rectangle follow the parent's size, and
    // the zero size delta adds no margin to that span.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return object;
}

engine::Text* UIUtils::CreateLabel(const char* name, engine::GameObject* parent,
                                   engine::Vector2 size, engine::Vector2 position, int fontSize) {
    auto* text = CreatePlaced(name, parent, size, position)->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // A label often lies over a button, where a text that took touches would keep them from the
    // graphic below.
    text->SetRaycastTarget(false);
    return text;
}

engine::Image* UIUtils::CreateTouchPanel(const char* name, engine::GameObject* parent,
                                         engine::Color colour) {
    auto* image = CreateStretched(name, parent)->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(true);
    return image;
}

engine::GameObject* UIUtils::CreatePlaced(const char* name, engine::GameObject* parent,
                                          engine::Vector2 size, engine::Vector2 position,
                                          engine::Vector2 anchor) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    engine::RectTransform* rect = object->GetRectTransform();
    // With both anchors on one point, the size delta is the element's full size whatever the
    // parent measures. For example, anchor (1, 1) with position (-100, -50) puts the pivot 100 px
    // left of and 50 px below the parent's top right corner.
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
    // The mask has to be the first child: later siblings draw on top, so content the caller adds
    // afterwards appears above it.
    CreateStretched("ImageMask", object)->AddComponent<engine::Image>()->SetColor(maskColour);
    return object;
}

engine::Button* UIUtils::CreatePhoneButton(const char* name, engine::GameObject* parent,
                                           engine::Vector2 size, engine::Vector2 position,
                                           std::string_view spriteName, engine::Vector2 anchor) {
    engine::Image* image = CreatePhonePicture(name, parent, size, position, anchor, spriteName);
    // CreatePhonePicture has just switched touches off, so they must be switched on again here or
    // the button would never be hit.
    image->SetRaycastTarget(true);
    auto* button = image->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    return button;
}

engine::Image* UIUtils::CreatePhonePicture(const char* name, engine::GameObject* parent,
                                           engine::Vector2 size, engine::Vector2 position,
                                           engine::Vector2 anchor, std::string_view spriteName) {
    auto* image = CreatePlaced(name, parent, size, position, anchor)->AddComponent<engine::Image>();
    // With an empty name the image stays without a sprite and shows its plain colour; the atlas is
    // not asked, so no placeholder is made.
    if (!spriteName.empty()) SetPhoneSprite(image, spriteName);
    image->SetRaycastTarget(false);
    return image;
}

std::shared_ptr<const engine::Sprite> UIUtils::GetAtlasSprite(AtlasTpye atlas,
                                                              std::string_view spriteName) {
    AtlasHelper* atlases = AtlasHelper::GetInstance();
    if (auto sprite = atlases->GetSprite(atlas, spriteName)) return sprite;
    // The helper's search found nothing, so the sheet itself is asked and supplies its
    // placeholder. Every atlas value other than UIPHONE falls back to the scene sheet. If the
    // sheet is absent too, a placeholder is made directly, which keeps the result non-null.
    const AtlasHelper::AtlasPtr sheet =
        atlas == AtlasTpye::UIPHONE ? atlases->GetUIPhoneAtlas() : atlases->GetSceneAtlas();
    return sheet ? sheet->GetSprite(spriteName) : engine::SpriteAtlas::MakePlaceholder(spriteName);
}

void UIUtils::SetPhoneSprite(engine::Image* image, std::string_view spriteName) {
    // For a null image the sprite is not even looked up, so a missing name is not reported either.
    if (image) image->SetSprite(GetAtlasSprite(AtlasTpye::UIPHONE, spriteName));
}

engine::Button* UIUtils::CreatUIButton() {
    engine::GameObject* o = engine::GameObject::CreateUI(DEFAULT_NAME);
    auto* button = ComponentHelper::FastAddComponent<engine::Button>(o);
    // The image sits on the button's own object and becomes its target graphic; it has no sprite
    // yet, so the caller sets one.
    button->SetTargetGraphic(ComponentHelper::FastAddComponent<engine::Image>(o));
    return button;
}

engine::Text* UIUtils::CreatText() {
    return ComponentHelper::FastAddComponent<engine::Text>(
        engine::GameObject::CreateUI(DEFAULT_NAME));
}

std::shared_ptr<engine::Texture> UIUtils::Base64ToTexture(std::string_view text) {
    // Made up front so both failure exits can return it. The result alone does not tell a caller
    // that decoding failed, since a real picture may also be 4 x 4; only the log does.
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
    // Base64ToTexture never gives null, so bad text ends up as a sprite of the blank 4 x 4
    // texture, not as a null sprite.
    return TextureToSprite(Base64ToTexture(text));
}

std::shared_ptr<const engine::Sprite> UIUtils::TextureToSprite(
    std::shared_ptr<engine::Texture> texture) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = texture->name;
    // The rectangle is in texture pixels, so a 256 x 128 texture gives {0, 0, 256, 128}.
    sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->Width()),
                    static_cast<float>(texture->Height())};
    sprite->pivot = {0.5f, 0.5f};
    // The move must stay last: the name and size above are read through this pointer, which is
    // null afterwards. The sprite shares ownership of the texture; no pixels are copied.
    sprite->texture = std::move(texture);
    return sprite;
}

std::string UIUtils::TextureToBase64(const engine::Texture* texture) {
    // A null texture and a failed encoding both end as an empty optional and share one exit; the
    // pointer then picks the message to log.
    const auto png = texture ? texture->EncodePng() : std::nullopt;
    if (!png) {
        engine::Log::Error(texture ? "TextureToBase64: the texture cannot be encoded as PNG"
                                   : "TextureToBase64: no texture");
        return {};
    }
    return engine::Base64::Encode(*png);
}

std::string UIUtils::SpriteToBase64(const engine::Sprite* sprite) {
    // A null sprite and a sprite without a texture are treated alike: both log "no texture" and
    // give an empty string.
    return TextureToBase64(sprite ? sprite->texture.get() : nullptr);
}

// Hands out the sprite's own texture, not a copy and not a cut-out of its rectangle, so changing
// its pixels affects every sprite that shares it.
std::shared_ptr<engine::Texture> UIUtils::SpriteToTexture2D(const engine::Sprite* sprite) {
    return sprite ? sprite->texture : nullptr;
}

}  // namespace twofold
