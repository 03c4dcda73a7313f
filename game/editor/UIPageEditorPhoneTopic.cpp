// The phone editor's themes: the theme panel and a theme change.
#include "engine/core/GameObject.h"
#include "game/editor/UIPageEditorPhone.h"

namespace twofold {

void UIPageEditorPhone::ShowReadTopic() {
    // TODO(wire): the theme panel opens on the themes owned, the current one marked.
    ShowPartNotInBuild();
}
void UIPageEditorPhone::HideReadTopic() {
    if (gameObjectReadTopic) gameObjectReadTopic->SetActive(false);
}
void UIPageEditorPhone::RefreshCurTopicImage() {
    // TODO(wire): the current theme's marker moves onto its button.
}
void UIPageEditorPhone::ChangeTopic(int32_t) {
    // TODO(wire): the level takes the theme and its template.
}

}  // namespace twofold
