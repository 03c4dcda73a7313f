/*
 * Drives one direction flag of the input controller from pointer events and shows the state on the
 * pad. Pointer enter sets the flag and lights the picture; pointer exit and pointer up both end in
 * Leave, which undoes this. The side given at construction picks the flag and which of the wired
 * pictures is its own. Without an input controller, a scene page or a picture, that part is
 * skipped and the rest still runs.
 */
#include "game/level_ui/DirButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/InputController.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

void SetAlpha(engine::Image* image, float alpha) {
    if (image) UIUtils::SetAlpha(image, alpha);
}

void SetDialogAlpha(float alpha) {
    UIPageScene* page = GameController::GetUIPageScene();
    if (!page) return;
    SetAlpha(page->GetImageDialog(), alpha);
    if (engine::Text* text = page->GetDialogChild()) UIUtils::SetAlpha(text, alpha);
}

}  // namespace

DirButton* DirButton::AddLeftDirButton(engine::GameObject& object) {
    return object.AddComponent<DirButton>(Side::Left);
}

DirButton* DirButton::AddRightDirButton(engine::GameObject& object) {
    return object.AddComponent<DirButton>(Side::Right);
}

engine::Image* DirButton::Own() const {
    return side == Side::Left ? imageLeft.Get() : imageRight.Get();
}

engine::Image* DirButton::Other() const {
    return side == Side::Left ? imageRight.Get() : imageLeft.Get();
}

void DirButton::SetFlag(bool value) const {
    InputController* input = InputController::GetInstance();
    if (!input) return;
    if (side == Side::Left) {
        input->SetIsTouchLeft(value);
    } else {
        input->SetIsTouchRight(value);
    }
}

// Starts from a released state; the middle picture and the dialog keep the alpha they have.
void DirButton::OnShown() {
    SetFlag(false);
    SetAlpha(Own(), 0.0f);
}

// Hiding clears the flag itself, so the direction does not stay held if no pointer exit arrives.
void DirButton::OnHidden() {
    SetFlag(false);
    SetAlpha(Own(), 0.0f);
}

void DirButton::OnPointerEnter(const engine::PointerEventData&) {
    OnHoverEnter();
}

void DirButton::OnPointerExit(const engine::PointerEventData&) {
    OnHoverExit();
}

void DirButton::OnPointerUp(const engine::PointerEventData&) {
    OnRelease();
}

void DirButton::OnHoverEnter() {
    SetFlag(true);
    SetAlpha(Own(), 1.0f);
    SetAlpha(Other(), 0.0f);
    SetAlpha(imageMid.Get(), 0.0f);
    SetDialogAlpha(0.5f);
}

void DirButton::OnRelease() {
    Leave();
}

void DirButton::OnHoverExit() {
    Leave();
}

// Writes fixed values, so running twice, for a lift followed by an exit, gives the same result as
// once.
void DirButton::Leave() {
    SetFlag(false);
    SetAlpha(Own(), 0.0f);
    SetAlpha(imageMid.Get(), 0.5f);
    SetDialogAlpha(1.0f);
}

}  // namespace twofold
