#include "game/level_ui/UIPageScene.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/content/SpriteData.h"
#include "game/core/Actor.h"

namespace twofold {

// Placeholder bodies; the level view replaces them.
UIPageScene::UIPageScene(const UIPageScene& other) : UIPage(other) {}
void UIPageScene::InitPage() {
    UIPage::InitPage();
}
void UIPageScene::Show() {
    UIPage::Show();
}
void UIPageScene::ShowMap(const MapData& data) {
    mapData = data;
}
Actor* UIPageScene::ShowImageBySpriteData(SpriteData&, int) {
    return nullptr;
}
void UIPageScene::ClearImages() {}
void UIPageScene::ConectRandomAndFatherGird(engine::Image*) {}
void UIPageScene::SetImagesToEditor() {}
void UIPageScene::RefreshMap() {}
void UIPageScene::AddImagesList(engine::Image*) {}
void UIPageScene::RemoveImagesList(engine::Image*) {}
engine::Transform* UIPageScene::GetParentTransform(int) const {
    return nullptr;
}
void UIPageScene::ShowHome() {}
void UIPageScene::HideHome() {}
void UIPageScene::SetStoneTrigger(bool) {}
engine::BoxCollider2D* UIPageScene::GetColliderRight() const {
    return collideRight.Get();
}
void UIPageScene::SetSideColliderTirgger(bool) {}
int UIPageScene::GetCurMapID() const {
    return mapData ? static_cast<int>(mapData->mapID) : 1;
}
bool UIPageScene::IsCurMapIsHome() const {
    return false;
}
bool UIPageScene::IsCurIsTownMap() const {
    return false;
}
int UIPageScene::GetSceneIndex() const {
    return 0;
}
int UIPageScene::GetCurMapMemoryCount() const {
    return 0;
}
bool UIPageScene::IsInHomeInside() const {
    return false;
}

}  // namespace twofold
