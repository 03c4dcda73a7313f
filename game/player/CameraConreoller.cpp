#include "game/player/CameraConreoller.h"

#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "game/core/GameController.h"
#include "game/core/UIRoot.h"
#include "game/core/UIUtils.h"
#include "game/level_ui/UIPageMovePart.h"

namespace twofold {

engine::Ref<CameraConreoller> CameraConreoller::instance;

void CameraConreoller::OnCreate() {
    BaseBehaviour::OnCreate();
    instance = this;
}

void CameraConreoller::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

void CameraConreoller::OnChangeInside() {
    SetBackgroundColor(engine::Color::Black());
}

void CameraConreoller::OnChangeOutside() {
    SetBackgroundColor(colorBlueBG);
}

void CameraConreoller::OnPause() {
    SetBackgroundColor(GameController::IsInside() ? engine::Color::Black() : colorPause);
}

void CameraConreoller::OnResume() {
    SetBackgroundColor(GameController::IsInside() ? engine::Color::Black() : colorBlueBG);
}

engine::Vector2 CameraConreoller::GetPosition() const {
    UIRoot* root = UIRoot::GetInstance();
    UIPageMovePart* movePart = root ? root->GetUIPageMovePart() : nullptr;
    return UIUtils::GetPosition(movePart ? movePart->GetMoveRectTransform() : nullptr);
}

void CameraConreoller::SetBackgroundColor(engine::Color color) {
    backgroundColor = color;
    if (engine::Camera* camera = engine::Camera::Main()) camera->SetBackgroundColor(color);
}

}  // namespace twofold
