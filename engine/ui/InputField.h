#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A one-line text entry. A click focuses it: text entry (the on-screen keyboard) is switched on
// and, once per frame while focused, the typed text (Input::InputString) is appended,
// Backspace removes the last character, Return ends the edit as done and Escape ends it as
// cancelled (the text before the edit comes back). A press anywhere else, or hiding the field,
// ends it as lost focus. Every text change raises value-changed; every end raises end-edit.
// The text is shown in the text component; the placeholder shows only while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
  public:
    enum class ContentType { Standard, IntegerNumber };
    enum class Status { Idle, Editing, Done, Canceled, LostFocus };

    InputField() = default;
    InputField(const InputField& other);
    ENGINE_CLONEABLE(InputField)

    void OnShown() override;
    void OnHidden() override;
    void OnDestroyed() override;
    void Tick() override;

    const std::string& GetText() const { return text_; }
    // Characters the content type refuses are dropped and the rest is cut to the limit.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    // In characters (UTF-8 code points); 0 means no limit. Cuts the current text.
    int GetCharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    // IntegerNumber takes digits and a leading minus sign. Re-filters the current text.
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);

    Text* GetTextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* GetPlaceholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return focused_; }
    // Editing while focused; after an edit, how it ended.
    Status GetStatus() const { return status_; }
    void ActivateInputField();
    // Ends the edit as lost focus.
    void DeactivateInputField();

    Event<const std::string&>& OnValueChanged() { return onValueChanged_; }
    Event<const std::string&>& OnEndEdit() { return onEndEdit_; }

    void OnPointerClick(const PointerEventData& data) override;

  private:
    std::string Filtered(const std::string& base, const std::string& added) const;
    void Assign(std::string text, bool notify);
    void EndEdit(Status status);
    void Refresh();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    Status status_ = Status::Idle;
    std::string original_;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

}  // namespace engine
