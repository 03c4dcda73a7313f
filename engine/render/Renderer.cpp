/*
 * Draws a frame by sorting the canvases that count as layers and walking each one's object tree
 * depth first, turning graphics into quads for one shared rasterizer. Render fixes the order:
 * clear, root rectangles, canvases with the main camera's frame effects cut in at one point, then
 * overlay items on top. During the walk the matrix, rectangle and fade go down as arguments, while
 * masks are pushed and popped on one clip stack. Canvas space runs y up and the frame runs y down,
 * so the flip goes into each canvas's matrix, and source rows are mirrored wherever a quad is cut.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/crypto/Base64.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/CullGrid.h"
#include "engine/render/Font.h"
#include "engine/render/FrameEffect.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// A world-space canvas is a root wherever it sits.
bool IsWorldSpace(const Canvas& canvas) {
    return canvas.GetRenderMode() == Canvas::RenderMode::WorldSpace;
}

// Under no enabled canvas, in world space, or with its own sorting: drawn as a layer.
bool IsLayer(const Canvas& canvas) {
    if (canvas.GetOverrideSorting() || IsWorldSpace(canvas)) return true;
    const GameObject* o = canvas.GetGameObject();
    for (const GameObject* p = o->GetParent(); p; p = p->GetParent()) {
        // An enabled canvas above reaches this one in its own walk, so listing it too would draw
        // it twice. A disabled one does not count, and the search goes on upwards.
        const Canvas* c = p->GetComponent<Canvas>();
        if (c && c->IsEnabled()) return false;
    }
    return true;
}

// A canvas with a camera is part of the picture the frame effects work on; one without is drawn
// over their result and stays untouched by them.
bool DrawnBeforeEffects(const Canvas& canvas) {
    return canvas.EffectiveCamera() != nullptr;
}

// Maps `r` onto the unit square, so a point is inside when both results lie in 0..1. For {10, 20,
// 100, 50} the point (60, 45) gives (0.5, 0.5). It divides by both sizes, so callers turn away
// empty rectangles first.
Affine2D UnitOf(Rect r) {
    const float iw = 1.0f / r.width, ih = 1.0f / r.height;
    return {iw, 0.0f, 0.0f, ih, -r.x * iw, -r.y * ih};
}

// Whether no pixel centre of a width x height frame can lie in `rect` mapped by `toFrame`.
bool OffFrame(const Affine2D& toFrame, const Rect& rect, int width, int height) {
    // Under rotation any corner can be the outermost, so all four are mapped. The test uses their
    // bounding box: a tilted rectangle that just misses the frame may still count as on it, which
    // costs a draw but loses nothing.
    const Vector2 corners[4] = {toFrame.Apply(rect.Min()), toFrame.Apply({rect.XMax(), rect.y}),
                                toFrame.Apply(rect.Max()), toFrame.Apply({rect.x, rect.YMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    // Touching an edge counts as off, since the nearest pixel centres lie half a pixel further in.
    return x1 <= 0.0f || y1 <= 0.0f || x0 >= static_cast<float>(width) ||
           y0 >= static_cast<float>(height);
}

// A determinant that is tiny but not zero can still overflow when inverted, so callers check the
// computed matrix with this as well as the determinant.
bool Finite(const Affine2D& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

// The rectangle of an object's space that holds everything of it a width x height frame can
// show, with room to spare for rounding; false when `toFrame` cannot tell (flat or broken).
bool VisibleIn(const Affine2D& toFrame, int width, int height, Rect& visible) {
    if (!Finite(toFrame) || toFrame.Determinant() == 0.0f) return false;
    const Affine2D back = toFrame.Inverse();
    if (!Finite(back)) return false;
    constexpr float MARGIN = 8.0f;  // frame pixels
    const float w = static_cast<float>(width) + MARGIN, h = static_cast<float>(height) + MARGIN;
    // The frame, grown by the margin, is taken back into object space: 800 x 600 becomes the
    // corners (-8, -8) to (808, 608) before the inverse is applied.
    const Vector2 corners[4] = {back.Apply({-MARGIN, -MARGIN}), back.Apply({w, -MARGIN}),
                                back.Apply({w, h}), back.Apply({-MARGIN, h})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    // Bounds are worked out along other paths than the drawing's: allow for their rounding.
    const float slack =
        1.0f + 1.0e-4f * std::max({std::fabs(x0), std::fabs(x1), std::fabs(y0), std::fabs(y1)});
    // The slack grows with the coordinates, as float error does: with 20000 as the largest, it is
    // 1 + 2 = 3 units on each side.
    visible = {x0 - slack, y0 - slack, x1 - x0 + 2.0f * slack, y1 - y0 + 2.0f * slack};
    // Finite corners can still overflow in the subtraction. On false the caller visits every child
    // instead of trusting the rectangle.
    return std::isfinite(visible.width) && std::isfinite(visible.height);
}

// The colour's own alpha is clamped before the group fade is applied, so an alpha of 2 under a
// fade of 0.5 gives 0.5 and not 1.
Color Clamped(Color c, float alpha) {
    return {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b),
            Mathf::Clamp01(c.a) * alpha};
}

// Fills shrink the quad and its source together, so the sprite is cut, never squeezed.
void ApplyLinearFill(const Image& image, QuadParams& q) {
    // Needs q.local and q.source already set to the whole image. With f = 0.25, a quad 200 wide
    // with a 64 px source keeps 50 units and 16 px; from the far side they start 150 units and 48
    // px further right.
    const float f = image.GetFillAmount();
    const bool far = image.GetFillOrigin() == 1;
    if (image.GetFillMethod() == Image::FillMethod::Horizontal) {
        const float keepLocal = q.local.width * f, keepSource = q.source.width * f;
        if (far) {
            q.local.x += q.local.width - keepLocal;
            q.source.x += q.source.width - keepSource;
        }
        q.local.width = keepLocal, q.source.width = keepSource;
    } else {
        const float keepLocal = q.local.height * f, keepSource = q.source.height * f;
        if (far) {
            q.local.y += q.local.height - keepLocal;  // source rows count from the top
        } else {
            // Filling from the bottom keeps the sprite's last rows: 16 of 64 rows start at row 48.
            // Filling from the top moves the quad instead and leaves the source start alone.
            q.source.y += q.source.height - keepSource;
        }
        q.local.height = keepLocal, q.source.height = keepSource;
    }
}

// Nine pieces: corners at their pixel size (shrunk together when the rectangle is smaller),
// edges stretched along one axis, the middle along both.
void DrawSliced(const Sprite& sprite, Rect rect, bool fillCenter, QuadParams q, Rasterizer& r) {
    const Rect s = sprite.rect;
    float left = sprite.borderMin.x, bottom = sprite.borderMin.y;
    float right = sprite.borderMax.x, top = sprite.borderMax.y;
    // Both borders of an axis shrink by one factor, so they meet without overlapping: 20 and 40 in
    // a width of 30 become 10 and 20, and the middle is left with no width. The axes are scaled
    // apart from each other.
    const float localScaleX = left + right > rect.width ? rect.width / (left + right) : 1.0f;
    const float localScaleY = bottom + top > rect.height ? rect.height / (bottom + top) : 1.0f;
    const float lx[4] = {rect.x, rect.x + left * localScaleX, rect.XMax() - right * localScaleX,
                         rect.XMax()};
    const float ly[4] = {rect.y, rect.y + bottom * localScaleY, rect.YMax() - top * localScaleY,
                         rect.YMax()};
    // The source cuts stay at full border size even when the local ones shrink, so a corner is
    // scaled down whole and not cropped.
    const float sx[4] = {s.x, s.x + left, s.XMax() - right, s.XMax()};
    // Source rows count from the top, so the bottom piece is the last rows.
    const float sy[4] = {s.YMax(), s.YMax() - bottom, s.y + top, s.y};
    // `j` counts from the bottom while `sy` falls, hence the source starts at sy[j + 1]. Rows 0 to
    // 64 with a bottom border of 16 and a top one of 8 give 64, 48, 8, 0, so j = 0 takes rows 48
    // to 64.
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            q.local = {lx[i], ly[j], lx[i + 1] - lx[i], ly[j + 1] - ly[j]};
            q.source = {sx[i], sy[j + 1], sx[i + 1] - sx[i], sy[j] - sy[j + 1]};
            // A border of zero, or a middle squeezed out by shrunken borders, leaves pieces
            // without area.
            if (q.local.width <= 0.0f || q.local.height <= 0.0f || q.source.width <= 0.0f ||
                q.source.height <= 0.0f) {
                continue;
            }
            r.DrawQuad(q);
        }
    }
}

// Repeats the sprite at its native size (sprite px as local units) from the rectangle's
// bottom-left corner; the tiles of the top row and the right column are cut, showing their
// sprite's bottom and left part. A rectangle that would take more than MAX_TILES tiles is
// stretched instead.
void DrawTiled(const Sprite& sprite, Rect rect, QuadParams q, Rasterizer& r) {
    constexpr float MAX_TILES = 20000.0f;
    const Rect s = sprite.rect;
    // A sprite without size would divide by zero below, and the loops would never advance.
    if (s.width <= 0.0f || s.height <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    // Cut tiles count as whole ones: a width of 250 with a 100 px sprite makes 3 columns, the last
    // 50 wide. The counts stay floats, so a huge rectangle cannot overflow an integer before the
    // limit is tested.
    const float columns = std::ceil(rect.width / s.width);
    const float rows = std::ceil(rect.height / s.height);
    if (columns * rows > MAX_TILES) {
        q.local = rect;
        q.source = s;
        r.DrawQuad(q);
        return;
    }
    for (float y = rect.y; y < rect.YMax(); y += s.height) {
        const float h = std::min(s.height, rect.YMax() - y);
        for (float x = rect.x; x < rect.XMax(); x += s.width) {
            const float w = std::min(s.width, rect.XMax() - x);
            q.local = {x, y, w, h};
            // Source rows count from the top, so a cut tile keeps the sprite's last rows.
            q.source = {s.x, s.YMax() - h, w, h};
            r.DrawQuad(q);
        }
    }
}

// Brings an object's transform and components towards the cache before its node is drawn.
void PrefetchParts(const GameObject& object) {
    // A prefetch is a hint and does not fault, so a null transform does no harm here.
    __builtin_prefetch(object.GetTransform());
    const int count = object.ComponentCount();
    for (int i = 0; i < count; ++i)
        __builtin_prefetch(object.GetComponentAt(i));
}

}  // namespace

// What one canvas's walk shares, passed down by reference. `clips` is used as a stack: the
// rasterizer is given its address, so DrawNode changes it in place and does not call SetClips
// again.
struct Renderer::Context {
    Rasterizer& raster;
    // The canvas's own object, which DrawNode must draw even though it would skip any other canvas
    // that is a layer of its own.
    const GameObject* entry;
    Affine2D toFrame;  // canvas world plane -> frame
    std::vector<ClipQuad> clips;
};

Renderer::Renderer(Engine& engine) : engine_(engine) {}

Renderer& Renderer::Current() {
    return Engine::Current().System<Renderer>();
}

void Renderer::OnDraw() {
    if (drawEachFrame_) Render();
    // Items are dropped even when no frame was rendered, so each lasts until the end of the next
    // OnDraw.
    overlay_.clear();
    // The labels used since the last call become the old set and the set before them is freed. A
    // label drawn every frame keeps its texture; one left out for a frame is rendered anew.
    labels_.swap(labelsUsed_);
    labelsUsed_.clear();
}

std::vector<Canvas*> Renderer::CanvasesInDrawOrder() const {
    std::vector<Canvas*> canvases;
    SceneManager& scenes = engine_.Scenes();
    const Scene* persistent = &scenes.PersistentScene();
    const Scene* active = scenes.ActiveScene();
    // The order is settled by the sort below (creation order breaks every tie), so the
    // canvases are taken from their registry rather than by walking every object.
    for (Canvas* canvas : Canvas::LiveCanvases()) {
        const GameObject* o = canvas->GetGameObject();
        if (!o || !canvas->IsEnabled() || !o->ActiveInHierarchy()) continue;
        const Scene* scene = o->GetScene();
        // Objects of a scene that is neither the persistent nor the active one are not drawn.
        if (!scene || (scene != persistent && scene != active)) continue;
        if (IsLayer(*canvas)) canvases.push_back(canvas);
    }
    // Having a camera outranks the sorting order: a camera canvas of order 10 comes before a
    // cameraless one of order 0. Render relies on this split to find the single place for the
    // effects.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* x, const Canvas* y) {
        const bool xFirst = DrawnBeforeEffects(*x), yFirst = DrawnBeforeEffects(*y);
        if (xFirst != yFirst) return xFirst;
        if (x->EffectiveSortingOrder() != y->EffectiveSortingOrder()) {
            return x->EffectiveSortingOrder() < y->EffectiveSortingOrder();
        }
        return x->CreationIndex() < y->CreationIndex();
    });
    return canvases;
}

void Renderer::Render() {
    const Device& device = engine_.GetDevice();
    if (frame_.Width() != device.ScreenWidth() || frame_.Height() != device.ScreenHeight()) {
        frame_ = Texture(device.ScreenWidth(), device.ScreenHeight());
    }
    const Camera* main = Camera::Main();
    Color background = main ? main->GetBackgroundColor() : Color::Black();
    // The frame starts opaque, whatever alpha the camera's colour carries.
    background.a = 1.0f;
    raster_.ClearFirst(Color32::From(background));
    CullGrid::TakeChanges();

    // Sizes first: nested canvases and their children lay out against their root's rectangle.
    std::vector<Canvas*> canvases = CanvasesInDrawOrder();
    for (Canvas* canvas : canvases)
        canvas->UpdateRootRect();
    // One batch for all canvases, so the workers wake once and each band stays in cache.
    raster_.BeginBatch();
    bool effectsDone = false;
    for (Canvas* canvas : canvases) {
        // The list is split by camera, so the first canvas without one marks the end of what the
        // effects should see. The flag keeps them to one run.
        if (!effectsDone && !DrawnBeforeEffects(*canvas)) {
            ApplyFrameEffects();
            effectsDone = true;
        }
        DrawCanvas(*canvas);
    }
    // With no cameraless canvas in the list, or no canvas at all, the loop never reached the
    // effects.
    if (!effectsDone) ApplyFrameEffects();
    raster_.EndBatch();
    DrawOverlayItems();
    raster_.Flush();
    ++framesDrawn_;
}

void Renderer::DrawCanvas(Canvas& canvas) {
    const GameObject* object = canvas.GetGameObject();
    if (!object || !object->GetTransform()) return;
    // Turns screen y into a frame row: in a frame 600 high, y = 0 maps to 600 and y = 600 to 0.
    const Affine2D flip{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, static_cast<float>(frame_.Height())};
    Rasterizer& raster = raster_;
    Context ctx{raster, object, flip * canvas.CanvasToScreenMatrix(), {}};
    // A canvas drawn on its own still fades and clips with the groups and masks above it.
    const float alpha = CanvasGroup::AlphaOf(object->GetParent());
    // Starts at the parent, as DrawNode handles the object's own mask and groups; including them
    // here would apply them twice.
    for (const GameObject* o = object->GetParent(); o; o = o->GetParent()) {
        const Mask* mask = o->GetComponent<Mask>();
        const RectTransform* rt = o->GetRectTransform();
        if (!mask || !mask->IsEnabled() || !rt) continue;
        const Rect rect = rt->GetRect();
        const Affine2D toFrame = ctx.toFrame * rt->WorldMatrix();
        // A mask without area above the canvas hides all of it. Leaving here is possible without
        // cleanup because the rasterizer has not been given the clips yet.
        if (rect.width <= 0.0f || rect.height <= 0.0f || toFrame.Determinant() == 0.0f) return;
        // Read from the right: a frame point goes back into the mask's space, then into its unit
        // square.
        const Affine2D clip = UnitOf(rect) * toFrame.Inverse();
        if (!Finite(clip)) return;
        ctx.clips.push_back({clip});
    }
    raster.SetClips(&ctx.clips);
    const RectTransform* rt = object->GetRectTransform();
    const Rect rect = rt ? rt->GetRect() : Rect{};
    DrawNode(*object, object->GetTransform()->WorldMatrix(), rt ? &rect : nullptr, alpha, ctx);
    // The clips live in the local `ctx`, so the rasterizer's pointer to them has to be taken back
    // before this returns.
    raster.SetClips(nullptr);
}

// Gives the kind bits of a component's dynamic type. The casts run once per type; later calls are
// answered from a small table, or from the map when another type has taken the table's slot.
uint8_t Renderer::KindOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    // Addresses of type_info are aligned, so the division drops low bits that are always zero and
    // would leave slots unused. Two types sharing a slot overwrite each other, which costs a map
    // lookup but never gives a wrong kind, as the type is compared.
    KnownKind& recent =
        knownKinds_[(reinterpret_cast<uintptr_t>(type) / alignof(std::type_info)) % KNOWN_KINDS];
    if (recent.type == type) return recent.kind;
    const auto known = kinds_.find(type);
    if (known != kinds_.end()) {
        recent = {type, known->second};
        return known->second;
    }
    const Component* c = &component;
    // Bits add up along the bases, so a class derived from Image is drawn as one. A type that
    // matches nothing is remembered as 0 and is not cast again.
    uint8_t kind = 0;
    if (dynamic_cast<const Canvas*>(c)) kind |= KIND_CANVAS;
    if (dynamic_cast<const CanvasGroup*>(c)) kind |= KIND_GROUP;
    if (dynamic_cast<const Mask*>(c)) kind |= KIND_MASK;
    if (dynamic_cast<const Graphic*>(c)) kind |= KIND_GRAPHIC;
    if (dynamic_cast<const Text*>(c)) kind |= KIND_TEXT;
    if (dynamic_cast<const RawImage*>(c)) kind |= KIND_RAW_IMAGE;
    if (dynamic_cast<const Image*>(c)) kind |= KIND_IMAGE;
    if (dynamic_cast<const CullGrid*>(c)) kind |= KIND_CULL_GRID;
    kinds_.emplace(type, kind);
    recent = {type, kind};
    return kind;
}

// `alpha` is a copy, so a group here fades this object and its subtree but not its siblings. A
// null `ownRect` means no rectangle: graphics and mask are passed over, and children are still
// walked.
void Renderer::DrawNode(const GameObject& object, const Affine2D& world, const Rect* ownRect,
                        float alpha, Context& ctx) {
    // The object's own flag is enough: the walk came down through active parents, and the entry
    // was checked up to its root.
    if (!object.ActiveSelf()) return;
    // One walk over the components, in their order: the first canvas and mask count, every
    // group fades; graphics are drawn after it.
    const Canvas* canvas = nullptr;
    const Mask* mask = nullptr;
    CullGrid* grid = nullptr;
    uint8_t kinds = 0;
    object.ForEachComponent([&](Component* c) {
        const uint8_t kind = KindOf(*c);
        kinds |= kind;
        if ((kind & KIND_CANVAS) && !canvas) canvas = static_cast<const Canvas*>(c);
        if ((kind & KIND_MASK) && !mask) mask = static_cast<const Mask*>(c);
        if ((kind & KIND_CULL_GRID) && !grid) grid = static_cast<CullGrid*>(c);
        if (kind & KIND_GROUP) {
            const auto* group = static_cast<const CanvasGroup*>(c);
            if (!group->IsEnabled()) return;
            // A parent fade of 0.5 and a group of 0.8 give 0.4, or 0.8 if the group ignores its
            // parents. That also discards groups earlier on the same object.
            alpha = group->GetIgnoreParentGroups() ? group->GetAlpha() : alpha * group->GetAlpha();
        }
    });
    // Such a canvas has its own place in the sorted list, so drawing it here as well would show it
    // twice.
    if (&object != ctx.entry && canvas && canvas->IsEnabled() &&
        (canvas->GetOverrideSorting() || IsWorldSpace(*canvas)))
        return;
    if (mask && !mask->IsEnabled()) mask = nullptr;
    const Affine2D toFrame = ctx.toFrame * world;
    bool clipped = false;
    if (ownRect) {
        const Rect rect = *ownRect;
        // The object's graphics come before its mask is pushed, so the mask clips only what lies
        // below it. Zero alpha skips the graphics but not the children, since a group further down
        // may ignore its parents.
        if ((kinds & KIND_GRAPHIC) && alpha > 0.0f && (!mask || mask->GetShowMaskGraphic())) {
            object.ForEachComponent([&](Component* c) {
                const uint8_t kind = KindOf(*c);
                if (!(kind & KIND_GRAPHIC)) return;
                auto* graphic = static_cast<Graphic*>(c);
                if (graphic->IsEnabled()) DrawGraphic(*graphic, kind, rect, toFrame, alpha, ctx);
            });
        }
        if (mask) {
            // An empty mask shows nothing below it.
            if (rect.width <= 0.0f || rect.height <= 0.0f) return;
            // Each of these exits comes before the push, so the clip stack stays balanced.
            if (toFrame.Determinant() == 0.0f) return;
            const Affine2D clip = UnitOf(rect) * toFrame.Inverse();
            if (!Finite(clip)) return;
            ctx.clips.push_back({clip});
            clipped = true;
        }
    }
    // Each child is laid out against this rectangle once, not by a walk up to the root. A grid
    // names the children that may reach the frame; the others draw nothing.
    const std::vector<int>* visited = nullptr;
    if (grid && CullGrid::IsEnabled()) {
        Rect visible;
        if (VisibleIn(toFrame, frame_.Width(), frame_.Height(), visible))
            visited = &grid->ChildrenIn(ownRect, visible);
    }
    // With a grid's list, `k` counts its entries: for {3, 7}, k = 1 is child 7. Only the list's
    // address is kept, so the list must stay unchanged until the loop ends, recursion included.
    const int children = visited ? static_cast<int>(visited->size()) : object.ChildCount();
    const auto childAt = [&](int k) {
        return object.GetChild(visited ? (*visited)[static_cast<size_t>(k)] : k);
    };
    for (int i = 0; i < children; ++i) {
        // The walk is bound by fetching objects from memory: ask for the next ones early.
        if (i + 2 < children) __builtin_prefetch(childAt(i + 2));
        // Finding the parts reads the object itself, so the object is requested one turn earlier:
        // child 5 at i = 3, its parts at i = 4.
        if (i + 1 < children) PrefetchParts(*childAt(i + 1));
        const GameObject* child = childAt(i);
        if (!child->ActiveSelf()) continue;
        const Transform* t = child->GetTransform();
        if (const RectTransform* crt = child->GetRectTransform()) {
            const Rect childRect = crt->RectIn(ownRect);
            DrawNode(*child, world * crt->LocalMatrixAt(crt->LocalPositionIn(ownRect)), &childRect,
                     alpha, ctx);
        } else {
            DrawNode(*child, world * t->LocalMatrix(), nullptr, alpha, ctx);
        }
    }
    if (clipped) ctx.clips.pop_back();
}

void Renderer::DrawGraphic(Graphic& graphic, uint8_t kind, const Rect& rect,
                           const Affine2D& toFrame, float alpha, Context& ctx) {
    // Images draw inside their rectangle, so one wholly off the frame draws nothing.
    if (!(kind & KIND_TEXT) && OffFrame(toFrame, rect, frame_.Width(), frame_.Height())) return;
    QuadParams q;
    q.localToFrame = toFrame;
    q.tint = Clamped(graphic.GetColor(), alpha);
    // Tested before the text branch, so an invisible text is not asked for its texture.
    if (q.tint.a <= 0.0f) return;

    if (kind & KIND_TEXT) {
        auto* text = static_cast<Text*>(&graphic);
        const Texture* texture = text->RenderedTexture();
        if (!texture) return;
        q.texture = texture;
        q.local = text->RenderedRect();
        q.source = {0.0f, 0.0f, static_cast<float>(texture->Width()),
                    static_cast<float>(texture->Height())};
        ctx.raster.DrawQuad(q);
        return;
    }

    const Material* material = nullptr;
    if (kind & KIND_RAW_IMAGE) {
        const auto* raw = static_cast<const RawImage*>(&graphic);
        material = raw->GetMaterial().get();
        q.local = rect;
        if (const Texture* texture = raw->GetTexture().get()) {
            const Rect uv = raw->GetUvRect();
            const float w = static_cast<float>(texture->Width());
            const float h = static_cast<float>(texture->Height());
            q.texture = texture;
            // uv counts from the bottom, source rows from the top: on a texture 100 high, y = 0
            // with height 0.25 gives rows 75 to 100.
            q.source = {uv.x * w, (1.0f - uv.y - uv.height) * h, uv.width * w, uv.height * h};
            q.repeat = uv.x < 0.0f || uv.y < 0.0f || uv.XMax() > 1.0f || uv.YMax() > 1.0f;
        }
    } else if (kind & KIND_IMAGE) {
        const auto* image = static_cast<const Image*>(&graphic);
        material = image->GetMaterial().get();
        const Sprite* sprite = image->GetSprite().get();
        q.local = image->DrawnRect(rect);
        if (sprite && sprite->texture) {
            q.texture = sprite->texture.get();
            q.source = sprite->rect;
        }
        if (image->GetType() == Image::Type::Filled) {
            if (image->GetFillAmount() <= 0.0f) return;
            if (image->GetFillMethod() == Image::FillMethod::Radial360) {
                q.radial = true;
                q.fillAmount = image->GetFillAmount();
                q.fillOrigin = image->GetFillOrigin();
                q.fillClockwise = image->GetFillClockwise();
                q.materialRect = q.local;
            } else {
                // Set before the cut, so the material still spans the whole image and does not
                // shrink with the fill.
                q.materialRect = q.local;
                ApplyLinearFill(*image, q);
            }
        } else if (image->GetType() == Image::Type::Sliced && image->HasBorder() && q.texture) {
            q.material = material;
            q.shader = material ? MaterialLibrary::ShaderOf(*material).get() : nullptr;
            // All pieces share the full rectangle, so the material runs across them as one
            // surface. `q` is passed by value, so this must be set before the call.
            q.materialRect = rect;
            DrawSliced(*sprite, rect, image->GetFillCenter(), q, ctx.raster);
            return;
        } else if (image->GetType() == Image::Type::Tiled && q.texture) {
            q.material = material;
            q.shader = material ? MaterialLibrary::ShaderOf(*material).get() : nullptr;
            q.materialRect = rect;
            DrawTiled(*sprite, rect, q, ctx.raster);
            return;
        }
    } else {
        return;  // a graphic kind this renderer does not know draws nothing
    }
    q.material = material;
    q.shader = material ? MaterialLibrary::ShaderOf(*material).get() : nullptr;
    ctx.raster.DrawQuad(q);
}

// Called with a batch open and returns with one open, on the early exits too, because Render goes
// on adding canvases and ends the batch itself.
void Renderer::ApplyFrameEffects() {
    const Camera* main = Camera::Main();
    if (!main) return;
    std::vector<FrameEffect*> effects;
    for (Component* component : main->GetGameObject()->GetComponents<Component>()) {
        auto* effect = dynamic_cast<FrameEffect*>(component);
        if (effect && component->IsActiveAndEnabled() && !effect->PassesFrameThrough())
            effects.push_back(effect);
    }
    if (effects.empty()) return;
    // An effect reads the frame as drawn so far; what follows goes into a batch of its own.
    raster_.EndBatch();
    raster_.Flush();
    for (FrameEffect* effect : effects) {
        // Seeded with the frame so an effect that leaves pixels alone keeps them.
        scratch_ = frame_;
        effect->OnRenderFrame(frame_, scratch_);
        // A result of another size is dropped and the next effect reads the frame as it was.
        // Otherwise the swap makes this result the next effect's input.
        if (scratch_.Width() == frame_.Width() && scratch_.Height() == frame_.Height()) {
            std::swap(frame_, scratch_);
        }
    }
    raster_.BeginBatch();
}

// Renders a new frame first, overlay items included, and does not clear those items.
std::shared_ptr<Texture> Renderer::ReadPixels(Rect screenRect) {
    Render();
    // Rounds outwards so that partly covered pixels are included: 10.2 to 20.5 becomes 10 to 21.
    const int x0 = static_cast<int>(std::floor(screenRect.x));
    const int y0 = static_cast<int>(std::floor(screenRect.y));
    const int x1 = static_cast<int>(std::ceil(screenRect.XMax()));
    const int y1 = static_cast<int>(std::ceil(screenRect.YMax()));
    const int h = frame_.Height();
    // The crop counts rows from the top: y from 0 to 100 in a frame 600 high starts at row 500.
    auto out = frame_.Crop(x0, h - y1, x1 - x0, y1 - y0);
    if (out->Width() <= 0 || out->Height() <= 0) return nullptr;
    return out;
}

std::optional<std::vector<uint8_t>> Renderer::ReadPixelsPng(Rect screenRect) {
    const auto pixels = ReadPixels(screenRect);
    if (!pixels) return std::nullopt;
    return pixels->EncodePng();
}

std::string Renderer::ReadPixelsBase64(Rect screenRect) {
    const auto png = ReadPixelsPng(screenRect);
    return png ? Base64::Encode(*png) : std::string();
}

// Saves the frame as last drawn, without rendering as ReadPixels does. False means that either the
// encoding or the write failed.
bool Renderer::WriteFramePng(const std::filesystem::path& file) const {
    const auto png = frame_.EncodePng();
    if (!png) return false;
    return Files::WriteAtomic(
        file, std::string_view(reinterpret_cast<const char*>(png->data()), png->size()));
}

// Only queues the item; Render draws it. Points are in screen space with y up, and are flipped
// when drawn.
void Renderer::DrawOverlayLine(Vector2 from, Vector2 to, Color color, float width) {
    overlay_.push_back({OverlayItem::Kind::Line, from, to, color, width, {}, 0});
}

void Renderer::DrawOverlayRect(Rect screenRect, Color color, bool filled) {
    overlay_.push_back({filled ? OverlayItem::Kind::FilledRect : OverlayItem::Kind::Rect,
                        screenRect.Min(),
                        screenRect.Max(),
                        color,
                        1.0f,
                        {},
                        0});
}

void Renderer::DrawOverlayLabel(Vector2 screenPos, std::string text, Color color, int size) {
    overlay_.push_back(
        {OverlayItem::Kind::Label, screenPos, screenPos, color, 1.0f, std::move(text), size});
}

std::shared_ptr<Texture> Renderer::LabelTexture(const OverlayItem& item) {
    // The size holds no colon, so the first one ends it and two different labels cannot share a
    // key. Colour is left out: the text is rendered white and tinted when drawn, so one texture
    // serves all colours.
    const std::string key = std::to_string(item.size) + ":" + item.text;
    auto it = labelsUsed_.find(key);
    if (it != labelsUsed_.end()) return it->second;
    std::shared_ptr<Texture> texture;
    if (auto old = labels_.find(key); old != labels_.end()) {
        texture = old->second;
    } else {
        texture = Font::RenderLine(item.text, item.size, {255, 255, 255, 255});
    }
    // A null texture is stored too, so a label that failed to render is not tried again while it
    // stays in use.
    labelsUsed_[key] = texture;
    return texture;
}

void Renderer::DrawOverlayItems() {
    if (overlay_.empty()) return;
    Rasterizer& raster = raster_;
    const float h = static_cast<float>(frame_.Height());
    const auto toFrame = [h](Vector2 p) { return Vector2{p.x, h - p.y}; };
    for (const OverlayItem& item : overlay_) {
        const Vector2 a = toFrame(item.a), b = toFrame(item.b);
        // The flip swaps top and bottom, so the box is rebuilt from the smaller coordinates and
        // the distances.
        const Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                       std::fabs(b.y - a.y)};
        switch (item.kind) {
            case OverlayItem::Kind::Line:
                raster.DrawLine(a, b, item.width, item.color);
                break;
            case OverlayItem::Kind::FilledRect:
                raster.FillRect(box, item.color);
                break;
            case OverlayItem::Kind::Rect:
                raster.FillRect({box.x, box.y, box.width, 1.0f}, item.color);
                raster.FillRect({box.x, box.YMax() - 1.0f, box.width, 1.0f}, item.color);
                // The sides run between the top and bottom rows, 8 long for a height of 10, so a
                // translucent colour is not blended twice at the corners.
                if (box.height > 2.0f) {
                    raster.FillRect({box.x, box.y + 1.0f, 1.0f, box.height - 2.0f}, item.color);
                    raster.FillRect({box.XMax() - 1.0f, box.y + 1.0f, 1.0f, box.height - 2.0f},
                                    item.color);
                }
                break;
            case OverlayItem::Kind::Label: {
                if (item.text.empty()) break;
                // The label's bottom-left corner sits at the given point.
                const auto texture = LabelTexture(item);
                if (!texture) {
                    // Stands in for the text with a half-transparent bar, half the size wide per
                    // byte: 10 bytes at size 16 make 80 x 16.
                    const float w = static_cast<float>(item.text.size()) * item.size * 0.5f;
                    raster.FillRect(
                        {a.x, a.y - item.size, w, static_cast<float>(item.size)},
                        {item.color.r, item.color.g, item.color.b, item.color.a * 0.5f});
                    break;
                }
                QuadParams q;
                // Only a raw pointer goes to the rasterizer; labelsUsed_ still owns the texture
                // after this block ends.
                q.texture = texture.get();
                const float tw = static_cast<float>(texture->Width());
                const float th = static_cast<float>(texture->Height());
                // Local y from 0 to `th` lands above the point: with a.y = 580 and a height of 20,
                // the label covers rows 560 to 580.
                q.local = {a.x, 0.0f, tw, th};
                q.source = {0.0f, 0.0f, tw, th};
                // Frame space runs y down; local y runs up from the label's baseline row.
                q.localToFrame = {1.0f, 0.0f, 0.0f, -1.0f, 0.0f, a.y};
                q.tint = item.color;
                raster.DrawQuad(q);
                break;
            }
        }
    }
}

}  // namespace engine
