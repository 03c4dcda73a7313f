#include "game/editor/UIPageEditor.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/content/GameSetting.h"
#include "game/core/Actor.h"
#include "game/ui/UIUtils.h"

namespace twofold {

void UIPageEditor::InitPage() {
    UIPage::InitPage();
    images = &ownImages;
    if (!GameSetting::IS_OPEN_EDITOR || GameSetting::IS_USE_FOR_PHONE_EDITOR) Close();
}

void UIPageEditor::SetCurSpriteName(std::string_view spriteName) {
    curSpriteName = spriteName;
}

void UIPageEditor::CloseUIPageItem() {
    // TODO(wire): textOpenEditor reads "Open" and the item picker closes.
    if (engine::Canvas* c = GetCanvas()) c->SetSortingOrder(UIUtils::UIPageSceneSortLayer - 1);
}

Actor* UIPageEditor::AddSpriteInScene(float, float) {
    return nullptr;
}
void UIPageEditor::EnsureGroundSprite(Actor*, bool) {}
void UIPageEditor::DeleteExistActor(Actor*) {}
void UIPageEditor::CreatRandomThingOnActor(Actor*) {}
void UIPageEditor::RefreshTopic() {
    RefreshGround();
    RefreshStone();
}
void UIPageEditor::RefreshGround() {}
void UIPageEditor::RefreshStone() {}
void UIPageEditor::EnsureAllGround() {}
void UIPageEditor::EnsureAllStone() {}
void UIPageEditor::RefreshRandomThing() {}
std::vector<SpriteData> UIPageEditor::GetAllSpriteDatas() const {
    return {};
}
void UIPageEditor::AddImage(engine::Image* image) {
    if (!images || !image) return;
    for (const engine::Ref<engine::Image>& entry : *images)
        if (entry.Get() == image) return;
    images->emplace_back(image);
}

void UIPageEditor::DeleteImage(engine::Image* image) {
    if (!images || !image) return;
    std::erase_if(
        *images, [image](const engine::Ref<engine::Image>& entry) { return entry.Get() == image; });
}
void UIPageEditor::SetImages(std::vector<engine::Ref<engine::Image>>& list) {
    images = &list;
}
void UIPageEditor::ClearImages() {}
void UIPageEditor::OnClickClearEditor() {}

}  // namespace twofold
