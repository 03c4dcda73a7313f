/*
 * Turns the right arrow's show, hide, hover and release events into DirButtonLook calls, naming
 * its side and handing over its images. Entering also passes the left image, while leaving works
 * on the right and middle ones alone.
 */
#include "game/level_ui/RightDirButton.h"

#include "engine/ui/Image.h"
#include "game/level_ui/DirButtonLook.h"

namespace twofold {

void RightDirButton::OnShown() {
    DirButtonLook::OnShownOrHidden(DirButtonLook::Side::Right, imageRight.Get());
}

void RightDirButton::OnHidden() {
    DirButtonLook::OnShownOrHidden(DirButtonLook::Side::Right, imageRight.Get());
}

void RightDirButton::OnPointerEnter(const engine::PointerEventData&) {
    OnHoverEnter();
}

void RightDirButton::OnPointerExit(const engine::PointerEventData&) {
    OnHoverExit();
}

void RightDirButton::OnPointerUp(const engine::PointerEventData&) {
    OnRelease();
}

void RightDirButton::OnHoverEnter() {
    DirButtonLook::OnEnter(DirButtonLook::Side::Right, imageRight.Get(), imageLeft.Get(),
                           imageMid.Get());
}

// Release ends the look with the same call as sliding off, so an exit after a release just repeats
// it.
void RightDirButton::OnRelease() {
    DirButtonLook::OnLeave(DirButtonLook::Side::Right, imageRight.Get(), imageMid.Get());
}

void RightDirButton::OnHoverExit() {
    DirButtonLook::OnLeave(DirButtonLook::Side::Right, imageRight.Get(), imageMid.Get());
}

}  // namespace twofold
