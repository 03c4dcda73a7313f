/*
 * Animates dots by editing content itself: Tick appends or strips them and ShowContent copies the
 * result to the label. ShowAsPanel writes to the label alone, so OnShown can bring content back.
 */
#include "game/ui/WaittingText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace twofold {

void WaittingText::OnCreate() {
    myText = GetGameObject()->GetComponent<engine::Text>();
    if (engine::Text* text = myText.Get()) content = text->GetText();
}

void WaittingText::Tick() {
    if (isStopChage) return;
    spendTime += engine::Time::FixedDeltaTime();
    if (spendTime <= intervalTime) return;
    spendTime = 0.0f;
    if (curPointCount < MaxPointCount) {
        content += ".";
        ++curPointCount;
    } else {
        // Cuts the dots off the end: "Wait..." has 7 characters, 7 - 3 leaves "Wait". The min and
        // max keep the count within 0 and the length.
        content.erase(content.size() -
                      std::min(content.size(), static_cast<size_t>(std::max(MaxPointCount, 0))));
        curPointCount = 0;
    }
    ShowContent();
}

void WaittingText::OnShown() {
    isStopChage = false;
    ShowContent();
}

void WaittingText::ShowAsPanel(const std::string& text) {
    isStopChage = true;
    if (engine::Text* label = myText.Get()) label->SetText(text);
}

void WaittingText::ShowContent() {
    if (engine::Text* label = myText.Get()) label->SetText(content);
}

}  // namespace twofold
