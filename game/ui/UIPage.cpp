/*
 * Gives a page its button wiring, its show state and access to its canvas. OnBegin leads through
 * InitPage to InitButton, which records each button next to the id of the listener put on it.
 * UnwireButtons later walks both lists together to take the listeners off, on rewiring and on
 * destruction. Clicks come back through the virtual OnClick and OnClickMyButton.
 */
#include "game/ui/UIPage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/ComponentHelper.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIRoot.h"

namespace twofold {

namespace {

// Skips entries whose button has been destroyed, so a name lookup stays valid after parts of the
// page are gone.
template <class T>
T* FindByName(const std::optional<std::vector<engine::Ref<T>>>& list, std::string_view name) {
    if (!list) return nullptr;
    for (const engine::Ref<T>& ref : *list) {
        T* b = ref.Get();
        if (b && b->GetGameObject() && b->GetGameObject()->GetName() == name) return b;
    }
    return nullptr;
}

}  // namespace

// Only the flag is carried over. The button lists, listener ids and handles start empty, so the
// copy holds no ids that belong to the source page's buttons.
UIPage::UIPage(const UIPage& other) : BaseBehaviour(other), isShowing(other.isShowing) {}

void UIPage::OnBegin() {
    BaseBehaviour::OnBegin();
    // Taken before InitPage, so overrides of it can already use uiRoot.
    uiRoot = UIRoot::GetInstance();
    InitPage();
}

void UIPage::OnDestroyed() {
    UnwireButtons();
}

void UIPage::Show() {
    // The flag starts true, so Show on a fresh page does nothing until Close has run once.
    if (isShowing) return;
    ShowGameObject();
    isShowing = true;
}

void UIPage::Close() {
    if (!isShowing) return;
    HideGameObject();
    isShowing = false;
}

bool UIPage::IsShowing() const {
    return isShowing;
}

void UIPage::InitPage() {
    InitButton();
    canvas = ComponentHelper::FastGetComponent<engine::Canvas>(this);
}

void UIPage::InitButton() {
    // Must come before the lists are replaced: the old ids can only be matched to their buttons
    // through the old lists.
    UnwireButtons();
    // Listeners hold handles, so a click after the page is gone reaches nobody.
    const engine::Ref<UIPage> self(this);

    buttons.emplace();
    for (engine::Button* b :
         ComponentHelper::FastGetComponentsInChildren<engine::Button>(GetGameObject())) {
        const engine::Ref<engine::Button> ref(b);
        // Button and id are pushed as a pair; index i in one list has to mean the same button in
        // the other.
        buttons->push_back(ref);
        buttonListeners.push_back(b->OnClick().AddListener([self, ref] {
            if (self && ref) self->OnClick(ref.Get());
        }));
    }

    myButtons.emplace();
    for (MyButton* b : ComponentHelper::FastGetComponentsInChildren<MyButton>(GetGameObject())) {
        const engine::Ref<MyButton> ref(b);
        myButtons->push_back(ref);
        myButtonListeners.push_back(b->m_OnClick.AddListener([self, ref] {
            if (self && ref) self->OnClickMyButton(ref.Get());
        }));
    }
}

void UIPage::UnwireButtons() {
    if (buttons) {
        for (size_t i = 0; i < buttons->size() && i < buttonListeners.size(); ++i) {
            // A destroyed button is passed over but keeps its slot, so the ids after it still line
            // up.
            if (engine::Button* b = (*buttons)[i].Get())
                b->OnClick().RemoveListener(buttonListeners[i]);
        }
    }
    if (myButtons) {
        for (size_t i = 0; i < myButtons->size() && i < myButtonListeners.size(); ++i) {
            if (MyButton* b = (*myButtons)[i].Get())
                b->m_OnClick.RemoveListener(myButtonListeners[i]);
        }
    }
    // The button lists stay, so lookups by name go on working. With the ids gone, a second call
    // removes nothing.
    buttonListeners.clear();
    myButtonListeners.clear();
}

void UIPage::OnClick(engine::Button*) {}

void UIPage::OnClickMyButton(MyButton*) {}

engine::Button* UIPage::GetButton(std::string_view buttonName) const {
    return FindByName(buttons, buttonName);
}

MyButton* UIPage::GetMyButton(std::string_view buttonName) const {
    return FindByName(myButtons, buttonName);
}

const std::vector<engine::Ref<engine::Button>>* UIPage::GetButtons() const {
    return buttons ? &*buttons : nullptr;
}

const std::vector<engine::Ref<MyButton>>* UIPage::GetMyButtons() const {
    return myButtons ? &*myButtons : nullptr;
}

void UIPage::SetCanvasWorldSpace(bool isSet) {
    engine::Canvas* c = canvas.Get();
    if (!c) return;
    const auto wanted = isSet ? engine::Canvas::RenderMode::WorldSpace
                              : engine::Canvas::RenderMode::ScreenSpaceCamera;
    // Leaves the canvas untouched when the mode already fits.
    if (c->GetRenderMode() != wanted) c->SetRenderMode(wanted);
}

bool UIPage::IsCanvasWorldSpace() const {
    const engine::Canvas* c = canvas.Get();
    return c && c->GetRenderMode() == engine::Canvas::RenderMode::WorldSpace;
}

engine::Canvas* UIPage::GetCanvas() const {
    return canvas.Get();
}

engine::CanvasScaler* UIPage::GetCanvasScaler() {
    // A scaler that was not found is looked for again on the next call.
    if (!canvasScaler) canvasScaler = ComponentHelper::FastGetComponent<engine::CanvasScaler>(this);
    return canvasScaler.Get();
}

}  // namespace twofold
