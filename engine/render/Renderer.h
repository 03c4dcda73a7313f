#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"

namespace engine {

class Canvas;
class Component;
class Engine;
class GameObject;
class Graphic;

// The software renderer. Every frame (OnDraw) it clears the frame to the main camera's
// background (black without a camera; always opaque) and draws the active canvases of the
// active and persistent scenes into one RGBA frame of the screen size: camera-rendered
// canvases by sorting order, the main camera's frame effects, overlay canvases by sorting
// order (ties by canvas creation order), then this frame's immediate overlay drawing. Inside
// a canvas, objects draw in hierarchy order, later siblings on top. Main thread only.
class Renderer : public EngineSystem {
  public:
    explicit Renderer(Engine& engine);

    static Renderer& Current();

    void OnDraw() override;
    // Draws the current state into the frame now (OnDraw does this once a frame).
    void Render();
    // Whether OnDraw draws the frame (on by default). Off, frames are not drawn at all, for
    // benchmarks of everything else; Render and ReadPixels still draw when called.
    void SetDrawEachFrame(bool value) { drawEachFrame_ = value; }

    // The last drawn frame, row 0 at the top; screen-sized once something was drawn.
    const Texture& Frame() const { return frame_; }
    int FramesDrawn() const { return framesDrawn_; }

    // Pixels of a window rectangle (pixels, origin bottom-left), clipped to the screen, drawn
    // now so they show this frame's changes. Null when the rectangle misses the screen.
    std::shared_ptr<Texture> ReadPixels(Rect screenRect);
    // The same as PNG bytes, and as standard Base64 of those bytes ("" on failure).
    std::optional<std::vector<uint8_t>> ReadPixelsPng(Rect screenRect);
    std::string ReadPixelsBase64(Rect screenRect);
    // Writes the last drawn frame as a PNG file; false when it cannot.
    bool WriteFramePng(const std::filesystem::path& file) const;

    // Immediate drawing on top of everything, in window pixels (origin bottom-left); kept until
    // the next drawn frame ends. Labels use the default font when it works, a box otherwise.
    void DrawOverlayLine(Vector2 from, Vector2 to, Color color, float width = 1.0f);
    void DrawOverlayRect(Rect screenRect, Color color, bool filled = false);
    void DrawOverlayLabel(Vector2 screenPos, std::string text, Color color, int size = 16);

    // Root canvases and canvases that override sorting, bottom first, as the next frame draws
    // them; pointer hit tests walk it from the back.
    std::vector<Canvas*> CanvasesInDrawOrder() const;

  private:
    bool drawEachFrame_ = true;
    struct OverlayItem {
        enum class Kind { Line, Rect, FilledRect, Label } kind;
        Vector2 a, b;
        Color color;
        float width = 1.0f;
        std::string text;
        int size = 16;
    };
    struct Context;

    // What a component is to drawing, by its dynamic type (found once per type: casts are dear).
    enum Kind : uint8_t {
        KIND_CANVAS = 1,
        KIND_GROUP = 2,
        KIND_MASK = 4,
        KIND_GRAPHIC = 8,
        KIND_TEXT = 16,
        KIND_RAW_IMAGE = 32,
        KIND_IMAGE = 64,
        KIND_CULL_GRID = 128
    };
    uint8_t KindOf(const Component& component);

    void DrawCanvas(Canvas& canvas);
    // `rect` is the object's laid-out rectangle, null when its transform has none.
    void DrawNode(const GameObject& object, const Affine2D& world, const Rect* rect, float alpha,
                  Context& ctx);
    void DrawGraphic(Graphic& graphic, uint8_t kind, const Rect& rect, const Affine2D& toFrame,
                     float alpha, Context& ctx);
    void ApplyFrameEffects();
    void DrawOverlayItems();
    std::shared_ptr<Texture> LabelTexture(const OverlayItem& item);

    Engine& engine_;
    Texture frame_{0, 0};
    Texture scratch_{0, 0};
    Rasterizer raster_{frame_};  // kept, so its drawing threads' scratch lives on
    std::vector<OverlayItem> overlay_;
    std::map<std::string, std::shared_ptr<Texture>> labels_;
    std::map<std::string, std::shared_ptr<Texture>> labelsUsed_;
    int framesDrawn_ = 0;
    std::unordered_map<const std::type_info*, uint8_t> kinds_;
    // Recent answers of kinds_, looked up by the type's address without hashing.
    struct KnownKind {
        const std::type_info* type = nullptr;
        uint8_t kind = 0;
    };
    static constexpr size_t KNOWN_KINDS = 64;
    std::array<KnownKind, KNOWN_KINDS> knownKinds_{};
};

}  // namespace engine
