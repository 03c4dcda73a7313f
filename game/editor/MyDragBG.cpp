#include "game/editor/MyDragBG.h"

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/ui/EventSystem.h"
#include "game/content/GameSetting.h"
#include "game/content/RunMode.h"
#include "game/player/CameraConreoller.h"

namespace twofold {

namespace {

// The reference canvas the drag is measured on, px.
constexpr engine::Vector2 REFERENCE_SIZE{1920.0f, 1080.0f};

// The pointer's position over the screen size; false on a screen with no size.
bool ScreenFraction(const engine::PointerEventData& data, engine::Vector2& fraction) {
    const engine::Device& device = engine::Engine::Current().GetDevice();
    const float width = static_cast<float>(device.ScreenWidth());
    const float height = static_cast<float>(device.ScreenHeight());
    if (width <= 0.0f || height <= 0.0f) return false;
    fraction = {data.position.x / width, data.position.y / height};
    return true;
}

}  // namespace

bool MyDragBG::IsDragAllowed() {
    return !isForbidDrag && !RunMode::isPlayingFromEditor && GameSetting::IS_USE_FOR_PHONE_EDITOR &&
           engine::EventSystem::TouchCount() <= 1;
}

void MyDragBG::OnBeginDrag(const engine::PointerEventData& data) {
    if (!IsDragAllowed()) return;
    CameraConreoller* camera = CameraConreoller::GetInstance();
    engine::Vector2 fraction;
    if (!camera || !ScreenFraction(data, fraction)) return;
    ID = data.pointerId;
    posBeginInput = fraction;
    posBeginMap = camera->GetPosition();
    isDraging = true;
}

void MyDragBG::OnDrag(const engine::PointerEventData& data) {
    if (!IsDragAllowed()) return;
    if (data.pointerId != ID) return;
    CameraConreoller* camera = CameraConreoller::GetInstance();
    engine::Vector2 fraction;
    if (!camera || !ScreenFraction(data, fraction)) return;
    const engine::Vector2 moved = fraction - posBeginInput;
    const engine::Vector2 delta{moved.x * REFERENCE_SIZE.x, moved.y * REFERENCE_SIZE.y};
    camera->SetPosition(posBeginMap + delta, true);
    isDraging = true;
}

void MyDragBG::OnEndDrag(const engine::PointerEventData& data) {
    // A second finger's drag that was never ours does not end the first finger's.
    if (ID != -1 && data.pointerId != ID) return;
    isDraging = false;
    ID = -1;
}

}  // namespace twofold
