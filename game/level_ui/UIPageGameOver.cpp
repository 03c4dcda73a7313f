/*
 * Fades a full-screen image to black and back by moving its colour a fraction of the way on each
 * fixed step. FadeInBackground runs until the veil counts as black, then either hands over to
 * FadeOutBackground, which closes the page, or loads a pack level and stops the fading. isFadeIn
 * picks the direction and isStopFake ends both.
 */
#include "game/level_ui/UIPageGameOver.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/GameDataController.h"
#include "game/content/MapDataUtils.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/flow/SceneHelper.h"
#include "game/level_ui/UIPageScene.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {
constexpr float BLACK_ALPHA = 0.99f;
constexpr float CLEAR_ALPHA = 0.05f;
}  // namespace

UIPageGameOver* UIPageGameOver::CreatPage(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreateStretched("UIPageGameOver", parent);
    UIUtils::CreateStretched("Background", object)
        ->AddComponent<engine::Image>()
        ->SetColor(engine::Color::Clear());
    return object->AddComponent<UIPageGameOver>();
}

void UIPageGameOver::InitPage() {
    UIPage::InitPage();
    if (engine::GameObject* child = GetGameObject()->FindChild("Background"))
        imageBackground = child->GetComponent<engine::Image>();
    Close();
}

void UIPageGameOver::Show() {
    UIPage::Show();
    isFadeIn = true;
    flashScale = 1.0f;
}

void UIPageGameOver::Show(int mapIDForDLC) {
    Show();
    DLCMapID = mapIDForDLC;
}

void UIPageGameOver::FixedTick() {
    if (isStopFake) return;
    if (isFadeIn)
        FadeInBackground();
    else
        FadeOutBackground();
}

float UIPageGameOver::FadeToward(float targetAlpha) {
    engine::Image* image = imageBackground.Get();
    // Without an image the target counts as reached, so the fade still runs through to the load or
    // the close.
    if (!image) return targetAlpha;
    // A scale of 0 or less returns here, which also keeps it out of the division below.
    if (flashScale <= 0.0f) return image->GetAlpha();
    // The step covers 4 * dt * flashScale / TIME_RESTART of what is left, capped at the whole. A
    // fraction of 0.1 takes alpha from 0 to 0.1, then 0.19; the target is neared in shrinking
    // steps, hence the limits 0.99 and 0.05.
    const float t = std::min(
        1.0f, TimeHelper::GetFixedDeltaTime() / ((MathUtil::TIME_RESTART / flashScale) * 0.25f));
    engine::Color c = image->GetColor();
    c.r += (0.0f - c.r) * t;
    c.g += (0.0f - c.g) * t;
    c.b += (0.0f - c.b) * t;
    c.a += (targetAlpha - c.a) * t;
    image->SetColor(c);
    return c.a;
}

void UIPageGameOver::FadeInBackground() {
    if (FadeToward(1.0f) <= BLACK_ALPHA) return;
    isFadeIn = false;
    const int mapID = GameDataController::GetInstance()->GetCurMapID();
    // The veil stays black for the load; a pack level the switch refuses fades it out again.
    if (MapDataUtils::IsToDLCMap(mapID) &&
        SceneHelper::LoadScene(SceneHelper::SCENE_GAME, DLCMapID))
        isStopFake = true;
}

void UIPageGameOver::FadeOutBackground() {
    if (FadeToward(0.0f) < CLEAR_ALPHA) Close();
}

}  // namespace twofold
