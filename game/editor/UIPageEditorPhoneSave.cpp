// Saving the phone editor's level on the device.
#include "game/editor/UIPageEditorPhone.h"

#include "engine/core/GameObject.h"

namespace twofold {

void UIPageEditorPhone::ShowSaveMap() {
    ShowPartNotInBuild();
}
void UIPageEditorPhone::HideSaveMap() {
    if (gameObjectSaveMap) gameObjectSaveMap->SetActive(false);
}
void UIPageEditorPhone::OnClickSaveMap() {}
void UIPageEditorPhone::SaveMap(bool) {}
MapData UIPageEditorPhone::BuildSaveMapData() const {
    return {};
}

}  // namespace twofold
