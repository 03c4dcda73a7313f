#include "game/editor/UIPageEditorPhone.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/ButtonType.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/editor/MyDragBG.h"

namespace twofold {

void UIPageEditorPhone::ResetToDefaults() {
    IsInitMap = false;
    initMapInfo.reset();
    PenChangeYMin = -245.0f;
    PenChangeYMax = 380.0f;
    PenChangeXMin = -500.0f;
    PenChangeXMax = 700.0f;
}

void UIPageEditorPhone::InitPage() {
    UIPage::InitPage();
    if (!GameSetting::IS_OPEN_EDITOR || !GameSetting::IS_USE_FOR_PHONE_EDITOR) Close();
}

void UIPageEditorPhone::OnClick(engine::Button*) {}
void UIPageEditorPhone::ShowMenu() {}
void UIPageEditorPhone::HideMenu() {}
void UIPageEditorPhone::ShowNameHelp() {}
void UIPageEditorPhone::HideNameHelp() {}
void UIPageEditorPhone::ShowPenTutorial() {}
void UIPageEditorPhone::HidePenTutorial() {}
bool UIPageEditorPhone::IsShowingPenTutorial() const {
    return false;
}
void UIPageEditorPhone::ShowGird() {}
void UIPageEditorPhone::HideGird() {}
void UIPageEditorPhone::ShowPen(bool) {}
void UIPageEditorPhone::HidePen() {}
void UIPageEditorPhone::ShowAllImageID() {}
void UIPageEditorPhone::HideAllImageID() {}
void UIPageEditorPhone::HideAllEditorThings() {}
void UIPageEditorPhone::ShowAllEditorThings() {}
void UIPageEditorPhone::ShowStopPlayButton() {}
void UIPageEditorPhone::HideStopPlayButton() {}
void UIPageEditorPhone::ShowDragBG(bool) {}
void UIPageEditorPhone::InitMapPos() {}
void UIPageEditorPhone::SetMemoryCount(int32_t count) {
    RunMode::editorMemoryCount = count;
}
int32_t UIPageEditorPhone::GetMemoryCount() const {
    return RunMode::editorMemoryCount;
}
void UIPageEditorPhone::OnMemoryPointUsed() {
    // The count shown is what the level allows and is saved with it; only its mirror counts down.
    --memoryCount;
    if (memoryCount >= 1) return;
    engine::Log::Info("memoryCount" + std::to_string(memoryCount));
    EventHub::Raise(HudButtonDimmed{ButtonType::Button_PutMemory, true});
}
void UIPageEditorPhone::OnSliderCameraViewValueChange(float) {}
void UIPageEditorPhone::OnCameraPosChange() {
    // TODO(wire): repeats the pen drag at the new view position (OnDragPenMove(true)).
}
void UIPageEditorPhone::OnRead() {}
void UIPageEditorPhone::ClearAll() {}
void UIPageEditorPhone::FixedEaglePos(Actor*) {}
void UIPageEditorPhone::QuitEditor() {}

engine::Image* UIPageEditorPhone::GetButtonImage(std::string_view) const {
    return nullptr;
}
void UIPageEditorPhone::SetButtonSprite(std::string_view, std::string_view) const {}

// ---- later parts of the editor ----

void UIPageEditorPhone::ShowReadTopic() {}
void UIPageEditorPhone::HideReadTopic() {}
void UIPageEditorPhone::RefreshCurTopicImage() {}
void UIPageEditorPhone::ChangeTopic(int32_t) {}
void UIPageEditorPhone::OnTouchDownDraw() {}
void UIPageEditorPhone::OnDragDraw() {}
void UIPageEditorPhone::OnDragDrawEnd() {}
bool UIPageEditorPhone::IsCurGirdExistImage(bool) const {
    return false;
}
engine::Image* UIPageEditorPhone::GetRemoveUnnormalGird(engine::Vector2) const {
    return nullptr;
}
engine::Image* UIPageEditorPhone::GetRemoveEagleGird() const {
    return nullptr;
}
engine::Image* UIPageEditorPhone::GetRemoveDoorGird() const {
    return nullptr;
}
void UIPageEditorPhone::DeleteAllSelect() {}
Actor* UIPageEditorPhone::GetCurSelectActor() const {
    return nullptr;
}
void UIPageEditorPhone::OnTouchDownSelectMove() {}
void UIPageEditorPhone::OnSelectMove() {}
void UIPageEditorPhone::OnSelectRealseMove() {}
void UIPageEditorPhone::Expand(Actor*, bool, bool) {}
void UIPageEditorPhone::Rotate(Actor*, bool) {}
void UIPageEditorPhone::ChangeNumOfTrigger(int32_t) {}
void UIPageEditorPhone::Undo() {}
void UIPageEditorPhone::ClearUndo() {}
void UIPageEditorPhone::ShowSaveMap() {}
void UIPageEditorPhone::HideSaveMap() {}
void UIPageEditorPhone::SaveMap(bool) {}
void UIPageEditorPhone::ShowReadMap() {}
void UIPageEditorPhone::HideReadMap() {}
void UIPageEditorPhone::ShowMyMap(const std::vector<MapInfo>&, bool) {}
void UIPageEditorPhone::ShowUnUpLoadMap(const MapInfo&) {}
void UIPageEditorPhone::ShowChoosePicture() {}
void UIPageEditorPhone::Play() {}

}  // namespace twofold
