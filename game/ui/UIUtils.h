#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/look/AtlasTpye.h"

namespace engine {
class Button;
class Graphic;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
class Texture;
class Transform;
struct Sprite;
}  // namespace engine

namespace twofold {

// Canvas element helpers: every subsystem places, sizes, turns, mirrors, tints, creates and
// animates its images and texts through here; the share the level's actors need is passed on to
// ElementHelper (game/core), which the actors call themselves. Positions are anchored positions in
// reference canvas pixels; game angles are clockwise degrees, stored as the world rotation (0, 0,
// -angle) and read back in (-360, 0]; level images draw at MathUtil::IMAGE_SCALE times their pixel
// size. An element is the transform of a canvas object. A null element or component is ignored (a
// getter then gives zero or null). Main thread only.
class UIUtils {
  public:
    UIUtils() = delete;

    // Canvas sorting order that stands for the level page.
    static constexpr int UIPageSceneSortLayer = 0;

    static engine::Vector2 GetPosition(const engine::RectTransform* element);
    static void SetPosition(engine::RectTransform* element, float x, float y);
    static void SetPosition(engine::RectTransform* element, engine::Vector2 position);
    // x and y of the world position.
    static engine::Vector2 GetWorldPosition(const engine::Transform* element);
    // World position (x, y, 0).
    static void SetWorldPosition(engine::Transform* element, engine::Vector2 position);
    static void SetLocalPosition(engine::Transform* element, engine::Vector3 position);
    static void SetLocalPosition(engine::Transform* element, float x, float y, float z);
    static void SetLocalPositionZ(engine::Transform* element, float z);
    // The size delta.
    static engine::Vector2 GetSize(const engine::RectTransform* element);
    static void SetSize(engine::RectTransform* element, engine::Vector2 size);
    static void SetSize(engine::RectTransform* element, float x, float y);
    static void SetPivot(engine::RectTransform* element, engine::Vector2 pivot);
    // Pivot at the bottom centre.
    static void SetPivotAtFoot(engine::RectTransform* element);

    // World rotation (0, 0, -angle): unmirrored, whatever the parents carry.
    static void SetAngle(engine::Transform* element, float angle);
    // Minus the world z rotation normalised to [0, 360), so in (-360, 0]: 90 reads as -270.
    static float GetAngle(const engine::Transform* element);
    // True: world rotation (0, 180, current world z). False: world rotation (0, 0, 0).
    static void SetMirror(engine::Transform* element, bool isMirror);

    static engine::Transform* GetParent(const engine::Transform* element);
    // Keeps the local position, rotation and scale (so the world position changes).
    static void SetParent(engine::Transform* element, engine::Transform* parent);
    static void SetParent(engine::Transform* element, engine::Transform* parent,
                          bool isStayWorldPos);
    // Later siblings draw on top.
    static int GetSiblingIndex(const engine::Transform* element);
    static void SetSiblingIndex(engine::Transform* element, int index);

    static float GetAlpha(const engine::Graphic* graphic);
    // Image and raw image: alpha clamped to 0..1. Text: only capped at 1. r, g, b are kept.
    static void SetAlpha(engine::Image* image, float alpha);
    static void SetAlpha(engine::RawImage* image, float alpha);
    static void SetAlpha(engine::Text* text, float alpha);
    // A button's image and the first text among its children take `alpha` (null: nothing).
    static void SetButtonAlpha(engine::Button* button, float alpha);
    static void SetColor(engine::Graphic* graphic, engine::Color color);
    // Each component capped at 1.
    static void SetColor(engine::Text* text, float r, float g, float b, float a);

    // Preserve aspect on, the rectangle at the sprite's pixel size, then the game scale
    // through SetScale (axes swapped when the image stands turned by a quarter).
    static void SetNativeSize(engine::Image* image);
    // Under a parent that already carries the game scale (local x scale at least half of it)
    // the request is ignored and the own x and y scale are only capped at 1, z set to 1; the
    // local scale becomes `scale` otherwise.
    static void SetScale(engine::Image* image, engine::Vector3 scale);

    // The editor's selection mark is pure green; alpha is ignored.
    static bool IsFocusImage(const engine::Graphic* image);
    static void ShowFoucsImage(engine::Graphic* image);
    static void CancelFocusImage(engine::Graphic* image);

    // The animations stop every tween of the element first and run on unscaled time, so they
    // play while the time scale is 0.
    // Scale to 1.1 x `scale` in 0.1 s, then back to `scale` in 0.1 s.
    static void PlayOpenAnimation(engine::RectTransform* element, engine::Vector2 scale);
    // Anchored position (0, -1080) at once, then local y to 0 in 0.5 s.
    static void PlayShowAnimation_FromDown(engine::RectTransform* element);
    // Local y to -1080 in 0.7 s; the element stays shown.
    static void PlayHideAnimation_ToDown(engine::RectTransform* element);

    // New active root canvas objects with the default name; the caller places them.
    static engine::Image* CreatImage();
    static engine::Button* CreatUIButton();
    static engine::Text* CreatText();
    // A new canvas object under `parent` (a root when null) that fills its parent.
    static engine::GameObject* CreateStretched(const char* name, engine::GameObject* parent);
    // Activates or deactivates the part's object; nothing for a missing part.
    template <class T>
    static void SetShown(const engine::Ref<T>& part, bool isShown) {
        if (part) part->GetGameObject()->SetActive(isShown);
    }
    // A new canvas object under `parent` of `size`, `position` px from the point `anchor` of its
    // parent (the centre by default).
    // A page object stretched over `parent` with a canvas of its own and a full-size mask of
    // `maskColour` first, which catches the touches meant for what lies below.
    static engine::GameObject* CreateModalPage(const char* name, engine::GameObject* parent,
                                               engine::Color maskColour = {0.0f, 0.0f, 0.0f, 0.6f});
    // A button on a touch-atlas picture (a placeholder when the atlas lacks it), placed as by
    // CreatePlaced at the centre anchor.
    static engine::Button* CreatePhoneButton(const char* name, engine::GameObject* parent,
                                             engine::Vector2 size, engine::Vector2 position,
                                             std::string_view spriteName,
                                             engine::Vector2 anchor = {0.5f, 0.5f});
    // An image placed as by CreatePlaced that takes no touches, on the touch-atlas picture of
    // that name when one is given.
    static engine::Image* CreatePhonePicture(const char* name, engine::GameObject* parent,
                                             engine::Vector2 size, engine::Vector2 position,
                                             engine::Vector2 anchor = {0.5f, 0.5f},
                                             std::string_view spriteName = {});
    // The sprite of that name in an atlas (AtlasHelper's search); when the atlas lacks it, the
    // atlas's placeholder of that name (reported once), so that pages can still tell states
    // apart by the sprite's name. Never null.
    static std::shared_ptr<const engine::Sprite> GetAtlasSprite(AtlasTpye atlas,
                                                                std::string_view spriteName);
    // The touch-atlas sprite of that name on `image` (null: nothing), as GetAtlasSprite finds it.
    static void SetPhoneSprite(engine::Image* image, std::string_view spriteName);
    static engine::GameObject* CreatePlaced(const char* name, engine::GameObject* parent,
                                            engine::Vector2 size, engine::Vector2 position = {},
                                            engine::Vector2 anchor = {0.5f, 0.5f});
    // A centred label placed as by CreatePlaced that takes no touches.
    static engine::Text* CreateLabel(const char* name, engine::GameObject* parent,
                                     engine::Vector2 size, engine::Vector2 position, int fontSize);
    // A picture of `colour` stretched over `parent` that catches every touch meant for what lies
    // below it.
    static engine::Image* CreateTouchPanel(const char* name, engine::GameObject* parent,
                                           engine::Color colour);

    // Never null: text that is not Base64 of a PNG or JPEG picture logs an error and gives a
    // blank 4 x 4 texture.
    static std::shared_ptr<engine::Texture> Base64ToTexture(std::string_view text);
    static std::shared_ptr<const engine::Sprite> Base64ToSprite(std::string_view text);
    // The whole texture, pivot at its centre; null for a null texture.
    static std::shared_ptr<const engine::Sprite> TextureToSprite(
        std::shared_ptr<engine::Texture> texture);
    // PNG, then standard Base64; empty (and an error logged) when there is nothing to encode.
    static std::string TextureToBase64(const engine::Texture* texture);
    // TextureToBase64 of the sprite's whole texture.
    static std::string SpriteToBase64(const engine::Sprite* sprite);
    static std::shared_ptr<engine::Texture> SpriteToTexture2D(const engine::Sprite* sprite);

    // `t` and every transform above it have no rotation; false for null.
    static bool IsUnturnedUp(const engine::Transform* t);
    // SetAngle for an element whose parent and everything above it are unturned: no walk up.
    static void SetAngleUnturnedAbove(engine::Transform* element, float angle);
};

}  // namespace twofold
