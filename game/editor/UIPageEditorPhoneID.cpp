// The phone editor's switch and trigger ids: the badges and the id steps.
#include "game/core/Actor.h"
#include "game/editor/UIPageEditorPhone.h"

namespace twofold {

void UIPageEditorPhone::ShowSwitchTriggerID(Actor*) {
    // TODO(wire): the object gets a badge showing its id.
}
void UIPageEditorPhone::ChangeNumOfTrigger(int32_t) {
    // TODO(wire): the selected switch or trigger takes the next or previous id.
}
void UIPageEditorPhone::RefreshActorIDText(Actor* actor, const std::string& value) {
    // TODO(wire): the badge shows the id and the switches and triggers are wired anew.
    if (actor) actor->SetConfig(value);
}
void UIPageEditorPhone::OnSwitchTriggerIDChanged(const std::string& value) {
    RefreshActorIDText(GetCurSelectActor(), value);
}

}  // namespace twofold
