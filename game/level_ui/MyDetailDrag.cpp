/*
 * Lets a horizontal drag move the strip that holds this page, and turns the release into a page
 * step. The begin handler stores the pointer id, the pointer's place as a share of the screen, and
 * the strip's position; the move and end handlers measure against these, so a begin must come
 * first. The move handler shifts the strip, and the end handler reads the distance back from the
 * strip itself.
 */
#include "game/level_ui/MyDetailDrag.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "game/core/MathUtil.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/ui/UIRoot.h"

namespace twofold {

namespace {

bool IsDetailShowing() {
    UIRoot* root = UIRoot::GetInstance();
    const UIPageDetail* detail = root ? root->GetPage<UIPageDetail>() : nullptr;
    return detail && detail->IsShowing();
}

bool IsMultiTouch() {
    return engine::Input::TouchCount() > 1;
}

engine::Vector2 ScreenShare(engine::Vector2 position) {
    const engine::Device& device = engine::Engine::Current().GetDevice();
    const float width = static_cast<float>(device.ScreenWidth());
    const float height = static_cast<float>(device.ScreenHeight());
    // A screen size of zero gives a share of 0 instead of a division by zero.
    return {width > 0.0f ? position.x / width : 0.0f, height > 0.0f ? position.y / height : 0.0f};
}

engine::RectTransform* Strip(const engine::Component* self) {
    engine::GameObject* parent = self->GetGameObject()->GetParent();
    return parent ? parent->GetRectTransform() : nullptr;
}

}  // namespace

void MyDetailDrag::OnDragBegin(const engine::PointerEventData& data) {
    if (IsDetailShowing()) return;
    ID = data.pointerId;
    if (IsMultiTouch()) return;
    posBeginInput = ScreenShare(data.position);
    if (engine::RectTransform* strip = Strip(this)) posBegin = strip->GetAnchoredPosition();
}

void MyDetailDrag::OnDragMove(const engine::PointerEventData& data) {
    if (IsDetailShowing() || IsMultiTouch() || data.pointerId != ID) return;
    engine::RectTransform* strip = Strip(this);
    if (!strip) return;
    // Moving from 0.50 to 0.75 of the screen width shifts the strip by a quarter of SCENE_WIDTH.
    const float share = ScreenShare(data.position).x - posBeginInput.x;
    strip->SetAnchoredPosition(
        {posBegin.x + share * MathUtil::SCENE_WIDTH, strip->GetAnchoredPosition().y});
}

void MyDetailDrag::OnDragEnd(const engine::PointerEventData&) {
    if (IsDetailShowing()) return;
    engine::RectTransform* strip = Strip(this);
    UIRoot* root = UIRoot::GetInstance();
    UIPagePauseGame* pause = root ? root->GetPage<UIPagePauseGame>() : nullptr;
    if (!strip || !pause) return;
    // The strip moved in canvas pixels, so the threshold is a share of the canvas, whatever
    // the screen's width.
    const float moved = (strip->GetAnchoredPosition().x - posBegin.x) / MathUtil::SCENE_WIDTH;
    // Dragging right by 0.25 gives -1, dragging left by 0.25 gives 1, and 0.1 either way stays 0.
    int offset = 0;
    if (moved > TURN_SHARE)
        offset = -1;
    else if (-moved > TURN_SHARE)
        offset = 1;
    pause->SetCurDetailIndexOffset(offset);
    // Also runs for offset 0, as the strip still stands where the drag left it.
    pause->RefreshDetailPos(false);
}

}  // namespace twofold
