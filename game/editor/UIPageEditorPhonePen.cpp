#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/content/GameSetting.h"
#include "game/content/PlatformHelper.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/editor/MyDragButton.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/look/AtlasHelper.h"
#include "game/player/CameraConreoller.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

using engine::Vector2;

constexpr float CELL = static_cast<float>(MathUtil::GIRD_LENGTH);  // px
constexpr float HALF_WIDTH = MathUtil::SCENE_WIDTH * 0.5f;         // px
constexpr float HALF_HEIGHT = MathUtil::SCENE_HEIGHT * 0.5f;       // px
// The tip's offset from the pen's centre, px.
constexpr float TIP_X = 108.0f;
constexpr float TIP_Y = 120.0f;
// The draw handle's place on the pen, px (x times the real width ratio once the pen turned).
constexpr float HANDLE_X = 170.0f;
constexpr float HANDLE_Y = 130.0f;
// How far the pen jumps when it turns, px: three cells.
constexpr float TURN_STEP = 3.0f * CELL;
// The cursor's image scale and its layer in the level view.
constexpr float CURSOR_SCALE = MathUtil::IMAGE_SCALE;
constexpr int CURSOR_LAYER = -5;
// Edge-scroll margins, px: the bottom bar's height above one cell, two cells and the left bar.
constexpr float MARGIN_BOTTOM = CELL + 164.0f;
constexpr float MARGIN_LEFT = 2.0f * CELL + 96.0f;
constexpr float MARGIN_RIGHT = 2.0f * CELL;
constexpr float MARGIN_TOP = CELL;
// The eagle's frame below its cell centre, px: half a cell of its 1.5 cell height, less 15.
constexpr float EAGLE_FRAME_DROP = CELL * 0.5f * 1.5f - 15.0f;
constexpr float EAGLE_ERASE_DROP = 40.0f;

constexpr engine::Color PEN_YELLOW{1.0f, 0.92f, 0.016f, 1.0f};
constexpr engine::Color PEN_GREEN{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color PEN_RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color PEN_WHITE{1.0f, 1.0f, 1.0f, 1.0f};
const std::string RESET_PEN_COLOR = "ResetPenColor";

engine::RectTransform* RectOf(const engine::Component* component) {
    return component && component->GetGameObject() ? component->GetGameObject()->GetRectTransform()
                                                   : nullptr;
}

// The first enabled canvas at or above the object: the one it is seen through.
const engine::Canvas* DrawingCanvas(const engine::GameObject* object) {
    for (const engine::GameObject* o = object; o; o = o->GetParent()) {
        const engine::Canvas* c = o->GetComponent<engine::Canvas>();
        if (c && c->IsEnabled()) return c;
    }
    return nullptr;
}

// The one-cell and two-cell cursor sizes in the cursor's own (scaled) units.
Vector2 OneCellSize() {
    return {CELL * MathUtil::GetScreenRatio() / CURSOR_SCALE, CELL / CURSOR_SCALE};
}
Vector2 TwoCellSize() {
    return {2.0f * CELL / MathUtil::GetScreenRatio() / CURSOR_SCALE, 2.0f * CELL / CURSOR_SCALE};
}
Vector2 EagleSize() {
    return {6.0f * CELL * MathUtil::GetScreenRatio() / CURSOR_SCALE,
            4.0f * CELL / CURSOR_SCALE - 6.0f};
}

// The sprite name as the atlas knows it: without the copy mark of an instantiated sprite.
std::string SpriteNameOf(const engine::Image* image) {
    if (!image || !image->GetSprite()) return {};
    return AtlasHelper::StripClone(image->GetSprite()->name);
}

const char* PenSuffix(bool isDown, bool isLeft) {
    if (isDown) return isLeft ? "_a" : "_c";
    return isLeft ? "_b" : "_d";
}

}  // namespace

// ---- conversions ----

Vector2 UIPageEditorPhone::GetInputPosToUIPos() const {
    Vector2 input = engine::Input::MousePosition();
    // The first finger while one is down (a touch screen, a replay), else the mouse: on desktop
    // the pointer, on a phone where the last finger was let go.
    if (engine::Input::TouchCount() > 0) input = engine::Input::GetTouch(0).position;
    return {MathUtil::GetScreenRatio() * (input.x / MathUtil::GetWidthRatio() - HALF_WIDTH),
            input.y / MathUtil::GetHeightRatio() - HALF_HEIGHT};
}

Vector2 UIPageEditorPhone::GetUIPosToInputPos() const {
    engine::RectTransform* pen = RectOf(imagePen.Get());
    if (!pen) return {};
    Vector2 p = UIUtils::GetPosition(pen);
    // During a stroke the pen hangs under the draw handle.
    const engine::GameObject* parent = pen->GetGameObject()->GetParent();
    if (parent && parent != GetGameObject())
        p = p + UIUtils::GetPosition(parent->GetRectTransform());
    return {MathUtil::GetWidthRatio() * (p.x / MathUtil::GetScreenRatio() + HALF_WIDTH),
            (p.y + HALF_HEIGHT) * MathUtil::GetHeightRatio()};
}

Vector2 UIPageEditorPhone::GetPenOffset() const {
    return {isPenTowardLeft ? -TIP_X : TIP_X, isPenTowardDown ? -TIP_Y : TIP_Y};
}

Vector2 UIPageEditorPhone::GetCurGirdPos() const {
    Vector2 q = GetUIPosToInputPos();
    if (GameSetting::IS_USE_FOR_PHONE_EDITOR) {
        const Vector2 tip = GetPenOffset();
        q.x += tip.x / MathUtil::GetScreenRatio() * MathUtil::GetWidthRatio();
        q.y += tip.y * MathUtil::GetHeightRatio();
    }
    const engine::Vector3 g = MathUtil::GetGirdPosByScreenPos(q.x, q.y, true);
    const CameraConreoller* camera = CameraConreoller::GetInstance();
    const Vector2 o = camera ? camera->GetOffsetWithOrigin() : Vector2{};
    return {g.x - o.x / CELL / MathUtil::GetScreenRatio(), g.y - o.y / CELL};
}

// ---- pen gestures ----

void UIPageEditorPhone::OnTouchDownPenMove() {
    engine::RectTransform* pen = RectOf(imagePen.Get());
    if (!pen) return;
    UIUtils::SetParent(pen, GetTransform(), true);
    if (engine::RectTransform* handle = RectOf(buttonDraw.Get()))
        UIUtils::SetParent(handle, pen, true);
    UIUtils::SetSiblingIndex(pen, 1);
    offsetInput = UIUtils::GetPosition(pen) - GetInputPosToUIPos();
}

void UIPageEditorPhone::OnDragPenMove(bool ignoreInputPos) {
    engine::RectTransform* pen = RectOf(imagePen.Get());
    if (!pen) return;
    const Vector2 prev = UIUtils::GetPosition(pen);
    if (ignoreInputPos) {
        ShowCurGird();
        return;
    }
    UIUtils::SetPosition(pen, GetInputPosToUIPos() + offsetInput);
    // The pen marks no cell outside the editor's window of cells.
    const Vector2 c = GetCurGirdPos();
    if (c.y < 0.0f || c.y > static_cast<float>(CameraConreoller::TopViewOnEdit))
        UIUtils::SetPosition(pen, prev);
    if (c.x < 0.0f || c.x > static_cast<float>(CameraConreoller::RightViewOnEdit))
        UIUtils::SetPosition(pen, prev);
    ShowCurGird();
    AutoChangeCamera(prev.x, prev.y, true);
}

void UIPageEditorPhone::OnDragPenMoveEnd() {
    SetImagePenAlpha(false);
    CheckIsChangePenDir();
    preDrawGird = {-1.0f, -1.0f};
}

// ---- edge scrolling ----

void UIPageEditorPhone::AutoChangeCamera(float preChangePos_x, float preChangePos_y, bool isPen) {
    CameraConreoller* camera = CameraConreoller::GetInstance();
    engine::RectTransform* cursor = RectOf(imageCurGird.Get());
    if (!camera || !cursor) return;
    const engine::Canvas* canvas = DrawingCanvas(cursor->GetGameObject());
    if (!canvas) return;
    const Vector2 s = canvas->CanvasToScreen(cursor->GetPosition().XY());

    const engine::Device& device = engine::Engine::Current().GetDevice();
    const float w = static_cast<float>(device.ScreenWidth());
    const float h = static_cast<float>(device.ScreenHeight());
    const float sr = MathUtil::GetScreenRatio();
    const float wr = MathUtil::GetWidthRatio();
    const float hr = MathUtil::GetHeightRatio();
    const float bottom = MARGIN_BOTTOM * hr;
    const float left = MARGIN_LEFT * wr * sr;
    const float right = w - MARGIN_RIGHT * wr * sr;
    const float top = h - MARGIN_TOP * hr;
    if (s.y > bottom && s.y < top && s.x > left && s.x < right) return;

    const Vector2 c = camera->GetPosition();
    if (s.y > top)
        camera->SetPosition(c.x, c.y - CELL, false);
    else if (s.y < bottom)
        camera->SetPosition(c.x, c.y + CELL, false);
    else if (s.x > right)
        camera->SetPosition(c.x - CELL * sr, c.y, false);
    else if (s.x < left)
        camera->SetPosition(c.x + CELL * sr, c.y, false);
    if (camera->GetPosition() == c) return;

    // The level scrolled under the pen: the pen (or the handle carrying it) stays where it was.
    engine::RectTransform* held = isPen ? RectOf(imagePen.Get()) : RectOf(buttonDraw.Get());
    if (held) {
        UIUtils::SetPosition(held, preChangePos_x, preChangePos_y);
        offsetInput = UIUtils::GetPosition(held) - GetInputPosToUIPos();
    }
    ShowCurGird();
}

// ---- orientation ----

void UIPageEditorPhone::CheckIsChangePenDir() {
    engine::RectTransform* pen = RectOf(imagePen.Get());
    if (!pen) return;
    const engine::GameObject* parent = pen->GetGameObject()->GetParent();
    const Vector2 parentPos = parent && parent != GetGameObject()
                                  ? UIUtils::GetPosition(parent->GetRectTransform())
                                  : Vector2{};
    const Vector2 pos = UIUtils::GetPosition(pen) + parentPos;
    const float a = pos.x;
    const float b = pos.y;
    const float rr = MathUtil::GetRealWidthRatio();
    const bool isBottom = b < PenChangeYMin;
    const bool isTop = b > PenChangeYMax;
    const bool isLeft = a < PenChangeXMin * rr;
    const bool isRight = a > PenChangeXMax * rr;
    const bool d = isPenTowardDown;
    const bool l = isPenTowardLeft;

    // Where the tip turns, the pen jumps three cells the other way, so the cell it marks stays
    // near; the handle moves to the side away from the tip.
    bool newD = d;
    bool newL = l;
    Vector2 to{a, b};
    engine::RectTransform* handle = RectOf(buttonDraw.Get());
    Vector2 handlePos = handle ? UIUtils::GetPosition(handle) : Vector2{};
    if (isBottom || isTop) {
        newD = isBottom;
        if (isLeft || isRight) newL = isLeft;
        if (newD == d && newL == l) return;
        if (isLeft && !l) to.x = a + TURN_STEP * rr;
        if (isRight && l) to.x = a - TURN_STEP * rr;
        if (isBottom && !d) to.y = b + TURN_STEP;
        if (isTop && d) to.y = b - TURN_STEP;
        if (isLeft || isRight) handlePos.x = (newL ? HANDLE_X : -HANDLE_X) * rr;
        handlePos.y = newD ? HANDLE_Y : -HANDLE_Y;
    } else {
        if (!isLeft && !isRight) return;
        newL = isLeft;
        if (newL == l) return;
        to.x = isLeft ? a + TURN_STEP * rr : a - TURN_STEP * rr;
        handlePos = {(newL ? HANDLE_X : -HANDLE_X) * rr, d ? HANDLE_Y : -HANDLE_Y};
    }

    isPenTowardDown = newD;
    isPenTowardLeft = newL;
    const std::string name = SpriteNameOf(imagePen.Get());
    if (name.size() >= 2)
        UIPagePauseGame::SetPhoneSprite(imagePen.Get(),
                                        name.substr(0, name.size() - 2) + PenSuffix(newD, newL));
    UIUtils::SetPosition(pen, to - parentPos);
    ShowCurGird();
    if (handle) UIUtils::SetPosition(handle, handlePos);
}

// ---- colour ----

void UIPageEditorPhone::SetImagePenAlpha(bool isDrag) {
    engine::Image* pen = imagePen.Get();
    if (!isDrag) {
        if (!IsInvoking(RESET_PEN_COLOR))
            Invoke(RESET_PEN_COLOR, PEN_COLOR_RESET_DELAY, [this] { ResetPenColor(); });
        return;
    }
    if (isSelectRemove) {
        CancelInvoke(RESET_PEN_COLOR);
        UIUtils::SetColor(pen, PEN_YELLOW);
        return;
    }
    const Vector2 c = GetCurGirdPos();
    const Vector2 cell{std::trunc(c.x), std::trunc(c.y)};
    if (!IsCurGirdExistImage(false) || preDrawGird == cell) {
        UIUtils::SetColor(pen, PEN_GREEN);
        preDrawGird = cell;
    } else {
        UIUtils::SetColor(pen, PEN_RED);
    }
    CancelInvoke(RESET_PEN_COLOR);
}

void UIPageEditorPhone::ResetPenColor() {
    UIUtils::SetColor(imagePen.Get(), PEN_WHITE);
}

// ---- grid cursor ----

void UIPageEditorPhone::ShowCurGird() {
    if (!GameSetting::IS_USE_FOR_PHONE_EDITOR) return;
    const Vector2 c = GetCurGirdPos();
    const engine::Vector3 centre = MathUtil::GetScreenPosByGirdPos(
        static_cast<int>(std::trunc(c.x)), static_cast<int>(std::trunc(c.y)));
    const Vector2 p{centre.x, centre.y};

    if (!imageCurGird) {
        LevelView* view = LevelView::Current();
        engine::Transform* parent = view ? view->GetParentTransform(CURSOR_LAYER) : nullptr;
        if (!parent) return;
        engine::GameObject* object = engine::GameObject::CreateUI("ImageCurGird");
        auto* image = object->AddComponent<engine::Image>();
        UIPagePauseGame::SetPhoneSprite(image, "editor_line");
        image->SetType(engine::Image::Type::Sliced);
        image->SetRaycastTarget(false);
        UIUtils::SetSize(object->GetRectTransform(), CELL, CELL);
        MathUtil::SetInParent(parent, object->GetTransform(), CURSOR_LAYER, false);
        object->GetTransform()->SetLocalScale({CURSOR_SCALE, CURSOR_SCALE, 1.0f});
        imageCurGird = image;
    }
    engine::RectTransform* cursor = RectOf(imageCurGird.Get());
    if (!cursor) return;
    UIUtils::SetSize(cursor, OneCellSize());
    UIUtils::SetPosition(cursor, p);

    if (isSelectRemove) {
        // The cursor frames what the eraser would take.
        if (engine::Image* u = GetRemoveUnnormalGird(c.x, c.y, UnnomalType::None, nullptr)) {
            UIUtils::SetPosition(cursor, UIUtils::GetPosition(RectOf(u)));
            UIUtils::SetSize(cursor, TwoCellSize());
            return;
        }
        if (engine::Image* e = GetRemoveEagleGird()) {
            UIUtils::SetPosition(
                cursor, UIUtils::GetPosition(RectOf(e)) + Vector2{0.0f, -EAGLE_ERASE_DROP});
            UIUtils::SetSize(cursor, EagleSize());
        }
        engine::Image* door = GetRemoveDoorGird();
        if (!door) return;
        UIUtils::SetPosition(cursor, UIUtils::GetPosition(RectOf(door)));
        UIUtils::SetSize(cursor, TwoCellSize());
        return;
    }
    // Portals and TVs take the 2 x 2 block whose bottom-left cell the pen marks; the eagle a
    // frame of six by four under its cell.
    const std::string& name = imageSelectSpriteName;
    if (name.find("space_cracks_") != std::string::npos ||
        name.find("tv_off") != std::string::npos) {
        UIUtils::SetPosition(cursor,
                             p + Vector2{CELL * 0.5f * MathUtil::GetScreenRatio(), CELL * 0.5f});
        UIUtils::SetSize(cursor, TwoCellSize());
    } else if (name.find("eg_01") != std::string::npos) {
        UIUtils::SetPosition(cursor, {p.x, p.y - EAGLE_FRAME_DROP});
        UIUtils::SetSize(cursor, EagleSize());
    }
}

void UIPageEditorPhone::HideCurGird(bool isHide) {
    if (imageCurGird && imageCurGird->GetGameObject())
        imageCurGird->GetGameObject()->SetActive(!isHide);
}

}  // namespace twofold
