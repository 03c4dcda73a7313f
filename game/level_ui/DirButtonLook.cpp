/*
 * Holds the shared reaction of the direction buttons as stateless functions: the caller passes its
 * side and pictures, and each call writes the flag and fixed alpha values. OnEnter and OnLeave
 * form a pair, while OnShownOrHidden resets only the flag and the button's own picture. Null
 * pictures, a missing input controller and a missing page are skipped.
 */
#include "game/level_ui/DirButtonLook.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/InputController.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

void SetFlag(DirButtonLook::Side side, bool value) {
    InputController* input = InputController::GetInstance();
    if (!input) return;
    if (side == DirButtonLook::Side::Left) {
        input->SetIsTouchLeft(value);
    } else {
        input->SetIsTouchRight(value);
    }
}

void SetAlpha(engine::Image* image, float alpha) {
    if (image) UIUtils::SetAlpha(image, alpha);
}

// A held direction fades the speech dialog so that the level under it stays visible.
void SetDialogAlpha(float alpha) {
    UIPageScene* page = GameController::GetUIPageScene();
    if (!page) return;
    SetAlpha(page->GetImageDialog(), alpha);
    if (engine::Text* text = page->GetDialogChild()) UIUtils::SetAlpha(text, alpha);
}

}  // namespace

void DirButtonLook::OnShownOrHidden(Side side, engine::Image* own) {
    SetFlag(side, false);
    SetAlpha(own, 0.0f);
}

void DirButtonLook::OnEnter(Side side, engine::Image* own, engine::Image* other,
                            engine::Image* mid) {
    SetFlag(side, true);
    SetAlpha(own, 1.0f);
    // The other picture is cleared here too, so at most one direction looks lit after an enter.
    SetAlpha(other, 0.0f);
    SetAlpha(mid, 0.0f);
    SetDialogAlpha(0.5f);
}

// The other direction's picture is not touched, which is why it is no parameter here.
void DirButtonLook::OnLeave(Side side, engine::Image* own, engine::Image* mid) {
    SetFlag(side, false);
    SetAlpha(own, 0.0f);
    SetAlpha(mid, 0.5f);
    SetDialogAlpha(1.0f);
}

}  // namespace twofold
