/*
 * Types a line out step by step. Tick runs OnStartWriter, which gathers time until the delay is
 * reached, shows one more character and ends in OnFinish. The isActive flag gates the steps, and
 * currentPos carries the progress between them.
 */
#include "game/ui/TextPrinter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/GameString.h"
#include "game/core/StringHelper.h"

namespace twofold {

namespace {
constexpr float WHOLE_LINE_SECONDS = 0.5f;
}  // namespace

void TextPrinter::FetchWords() {
    words = GameString::GetString(index);
    letters = StringHelper::SpiltEachCharToString(*words);
}

void TextPrinter::OnBegin() {
    timer = 0.0f;
    isActive = true;
    FetchWords();
}

void TextPrinter::ShowText(const std::string& shown) {
    if (engine::Text* text = myText.Get()) text->SetText(shown);
}

void TextPrinter::OnStartWriter() {
    if (!isActive) return;
    if (!words) FetchWords();
    const int32_t length = static_cast<int32_t>(letters.size());
    // Nothing to type: no delay to divide by.
    if (length == 0) {
        OnFinish();
        return;
    }
    // A line of 20 characters gets 0.5 / 20 = 0.025 s each. The result is stored, so a later line
    // keeps this delay unless the field is set to 0 again.
    if (charsPerSecond == 0.0f) charsPerSecond = WHOLE_LINE_SECONDS / static_cast<float>(length);
    timer += engine::Time::UnscaledDeltaTime();
    if (timer < charsPerSecond) return;
    timer = 0.0f;
    ++currentPos;
    std::string shown;
    // Joins whole characters, so a multi-byte one is never cut in the middle.
    for (int32_t i = 0; i < currentPos && i < length; ++i)
        shown += letters[static_cast<size_t>(i)];
    ShowText(shown);
    if (currentPos >= length) OnFinish();
}

void TextPrinter::StartEffect() {
    isActive = true;
}

void TextPrinter::OnFinish() {
    isActive = false;
    timer = 0.0f;
    currentPos = 0;
    // OnFinish may be called before OnBegin has read the line.
    if (!words) FetchWords();
    ShowText(*words);
    if (!isShowCloseButton) return;
    // Cleared before the event goes out, so a handler that finishes the printer again does not
    // raise it twice.
    isShowCloseButton = false;
    EventHub::Raise(PauseTextPrintedEvent{curDetel});
}

}  // namespace twofold
