#include "game/frontend/UIPageWorld.h"

#include "engine/core/GameObject.h"
#include "game/frontend/Level.h"
#include "game/ui/MyButton.h"

namespace twofold {

void Level::Show() {
    GetGameObject()->SetActive(true);
}

void Level::Hide() {
    GetGameObject()->SetActive(false);
}

void UIPageWorld::InitPage() {
    UIPage::InitPage();
}

void UIPageWorld::OnBegin() {
    UIPage::OnBegin();
}

void UIPageWorld::Tick() {
    UIPage::Tick();
}

void UIPageWorld::OnClick(engine::Button* button) {
    UIPage::OnClick(button);
}

void UIPageWorld::OnClickMyButton(MyButton* myButton) {
    UIPage::OnClickMyButton(myButton);
}

void UIPageWorld::OnScrollValueChange() {}
void UIPageWorld::PlayMovePartAnimation() {}
void UIPageWorld::OnPause() {}
void UIPageWorld::OnResume() {}
void UIPageWorld::Select() {}
void UIPageWorld::SelectLevel(int) {}
void UIPageWorld::RefreshAllLevels() {}
void UIPageWorld::FocusOnCurLevel() {}
void UIPageWorld::ChangeImageLevelBGs() {}
void UIPageWorld::ChangeSelectBGPosX() {}
void UIPageWorld::HideAllLevels() {}
void UIPageWorld::HideAllLevelBGs() {}
void UIPageWorld::ShowImageScene(int) {}
void UIPageWorld::ShowMask() {}
void UIPageWorld::PlayFlyAnimation() {}
void UIPageWorld::PlayFlySound() {}
void UIPageWorld::OnFlyAnimationEnd() {}
void UIPageWorld::CheckAutoEnterLevel() {}
void UIPageWorld::CheckInput() {}

}  // namespace twofold
