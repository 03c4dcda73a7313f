/*
 * Edits one string and mirrors it into a text and a placeholder. Setters and typing pass through
 * Filtered and then Assign, which refreshes the display and raises value-changed.
 * ActivateInputField also makes this object the event system's selection, because Tick ends the
 * edit once the selection is something else. Keys, deactivation, hiding and lost selection finish
 * in EndEdit, while destruction skips it and raises nothing.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC0 && lead < 0xE0) return 2;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    return 1;  // a stray byte counts as one character
}

int CodePointCount(const std::string& s) {
    int n = 0;
    for (size_t i = 0; i < s.size(); i += CodePointLength(static_cast<unsigned char>(s[i])))
        ++n;
    return n;
}

// Steps back over continuation bytes (10xxxxxx) to the lead byte, so a two-byte character such as
// C3 A9 goes as a whole. An empty string stays empty.
void PopCodePoint(std::string& s) {
    size_t i = s.size();
    while (i > 0) {
        --i;
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) break;
    }
    s.erase(i);
}

}  // namespace

// Focus, status, the saved original and both events are left at their defaults, so a copy of a
// field being edited starts idle and without the source's listeners.
InputField::InputField(const InputField& other)
    : Selectable(other),
      IPointerClickHandler(other),
      text_(other.text_),
      characterLimit_(other.characterLimit_),
      contentType_(other.contentType_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_) {}

void InputField::OnShown() {
    Refresh();
}

void InputField::OnHidden() {
    Selectable::OnHidden();
    if (focused_) EndEdit(Status::LostFocus);
}

void InputField::OnDestroyed() {
    if (focused_) {
        focused_ = false;
        Input::SetTextEntry(false);
    }
}

// Only `added` is checked; `base` is kept as it is, even when over the limit. With limit 3, "ab"
// plus "cde" gives "abc". For IntegerNumber a minus passes only while the result is still empty,
// so "1-2" added to nothing gives "12".
std::string InputField::Filtered(const std::string& base, const std::string& added) const {
    std::string out = base;
    int count = CodePointCount(out);
    for (size_t i = 0; i < added.size();) {
        const size_t len =
            std::min(CodePointLength(static_cast<unsigned char>(added[i])), added.size() - i);
        const unsigned char c = static_cast<unsigned char>(added[i]);
        const std::string cp = added.substr(i, len);
        i += len;
        if (len == 1 && (c < 0x20 || c == 0x7F)) continue;  // one line, no control characters
        if (contentType_ == ContentType::IntegerNumber) {
            const bool digit = len == 1 && c >= '0' && c <= '9';
            const bool sign = len == 1 && c == '-' && out.empty();
            if (!digit && !sign) continue;
        }
        if (characterLimit_ > 0 && count >= characterLimit_) break;
        out += cp;
        ++count;
    }
    return out;
}

void InputField::SetText(const std::string& text) {
    Assign(Filtered("", text), true);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    Assign(Filtered("", text), false);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    Assign(Filtered("", text_), true);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Assign(Filtered("", text_), true);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Refresh();
}

void InputField::Assign(std::string text, bool notify) {
    if (text == text_) return;
    text_ = std::move(text);
    Refresh();
    // Listeners get a temporary copy, so one that sets the text again does not change the argument
    // under the others. Nothing may touch members after this call, as a listener can destroy the
    // field.
    if (notify) onValueChanged_.Invoke(std::string(text_));
}

void InputField::Refresh() {
    if (Text* t = textComponent_.Get()) t->SetText(text_);
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !GetGameObject()) return;
    focused_ = true;
    status_ = Status::Editing;
    original_ = text_;
    Input::SetTextEntry(true);
    if (EventSystem* es = EventSystem::Current()) es->SetSelected(GetGameObject());
}

void InputField::DeactivateInputField() {
    if (focused_) EndEdit(Status::LostFocus);
}

void InputField::EndEdit(Status status) {
    // Cleared before the selection is looked up: when this field is still the selected one, it
    // must not count as another focused field and keep text entry on.
    focused_ = false;
    status_ = status;
    // Text entry stays on when the press that ended this edit focused another field.
    const EventSystem* es = EventSystem::Current();
    const GameObject* selected = es ? es->GetSelected() : nullptr;
    const InputField* next = selected ? selected->GetComponent<InputField>() : nullptr;
    if (!next || !next->IsFocused()) Input::SetTextEntry(false);
    onEndEdit_.Invoke(std::string(text_));
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) ActivateInputField();
}

void InputField::Tick() {
    if (!focused_) return;
    // Listeners may destroy this field.
    const Ref<Component> self(this);
    const EventSystem* es = EventSystem::Current();
    if (es && es->GetSelected() != GetGameObject()) {
        EndEdit(Status::LostFocus);
        return;
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Assign(original_, true);
        // Restoring the text may have run a listener that destroyed the field or ended the edit,
        // so `self` is tested before the member is read.
        if (self && focused_) EndEdit(Status::Canceled);
        return;
    }
    // Backspace acts before the new characters: "abc" with Backspace and "d" in one frame becomes
    // "abd". Return is tested last, so end-edit carries text typed in that same frame.
    std::string typed = text_;
    if (Input::GetKeyDown(KeyCode::Backspace)) PopCodePoint(typed);
    Assign(Filtered(typed, Input::InputString()), true);
    if (!self || !focused_) return;
    if (Input::GetKeyDown(KeyCode::Return)) EndEdit(Status::Done);
}

}  // namespace engine
