/*
 * Forwards the left button's show, hide and pointer events to DirButtonLook with the left side and
 * its wired pictures. It keeps no held state of its own; the flag lives in the input controller.
 */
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
    OnHoverEnter();
}

void LeftDirButton::OnPointerExit(const engine::PointerEventData&) {
    OnHoverExit();
}

void LeftDirButton::OnPointerUp(const engine::PointerEventData&) {
    OnRelease();
}

void LeftDirButton::OnHoverEnter() {
    DirButtonLook::OnEnter(DirButtonLook::Side::Left, imageLeft.Get(), imageRight.Get(),
                           imageMid.Get());
}

// A lift and an exit do the same work, and since OnLeave writes fixed values, getting both for one
// touch does no harm.
void LeftDirButton::OnRelease() {
    DirButtonLook::OnLeave(DirButtonLook::Side::Left, imageLeft.Get(), imageMid.Get());
}

void LeftDirButton::OnHoverExit() {
    DirButtonLook::OnLeave(DirButtonLook::Side::Left, imageLeft.Get(), imageMid.Get());
}

}  // namespace twofold
