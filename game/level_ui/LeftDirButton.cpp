#include "game/level_ui/LeftDirButton.h"

#include "engine/ui/Image.h"
#include "game/level_ui/DirButtonLook.h"

namespace twofold {

void LeftDirButton::OnShown() {
    DirButtonLook::OnShownOrHidden(DirButtonLook::Side::Left, imageLeft.Get());
}

void LeftDirButton::OnHidden() {
    DirButtonLook::OnShownOrHidden(DirButtonLook::Side::Left, imageLeft.Get());
}

void LeftDirButton::OnPointerEnter(const engine::PointerEventData&) {
    DirButtonLook::OnEnter(DirButtonLook::Side::Left, imageLeft.Get(), imageRight.Get(),
                           imageMid.Get());
}

void LeftDirButton::OnPointerExit(const engine::PointerEventData&) {
    DirButtonLook::OnLeave(DirButtonLook::Side::Left, imageLeft.Get(), imageMid.Get());
}

void LeftDirButton::OnPointerUp(const engine::PointerEventData&) {
    DirButtonLook::OnLeave(DirButtonLook::Side::Left, imageLeft.Get(), imageMid.Get());
}

}  // namespace twofold
