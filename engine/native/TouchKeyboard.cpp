#include "engine/native/TouchKeyboard.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr int LINE_SORTING_ORDER = 30000;
constexpr float LINE_HEIGHT = 96.0f;  // canvas px
constexpr int LINE_FONT_SIZE = 44;    // canvas px

TouchKeyboard::Opener& InstalledOpener() {
    static TouchKeyboard::Opener opener;
    return opener;
}

// Drops the last UTF-8 code point of `text`.
void PopCodePoint(std::string& text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0u) != 0x80u) return;
    }
}

}  // namespace

struct DesktopTouchKeyboard::State {
    std::string text;
    Status status = Status::Visible;
    Ref<GameObject> line;
    Ref<Text> shown;
};

namespace {

// The line's keys, read once a frame while it is up.
class DesktopKeyboardLine : public Component {
  public:
    DesktopKeyboardLine() = default;
    DesktopKeyboardLine(const DesktopKeyboardLine& other) = default;
    ENGINE_CLONEABLE(DesktopKeyboardLine)

    void Tick() override {
        const std::shared_ptr<DesktopTouchKeyboard::State> s = state.lock();
        if (!s || s->status != TouchKeyboard::Status::Visible) return;
        if (Input::GetKeyDown(KeyCode::Escape)) return Close(*s, TouchKeyboard::Status::Canceled);
        if (Input::GetKeyDown(KeyCode::Backspace)) PopCodePoint(s->text);
        s->text += Input::InputString();
        if (Text* text = s->shown.Get()) text->SetText(s->text);
        if (Input::GetKeyDown(KeyCode::Return)) Close(*s, TouchKeyboard::Status::Done);
    }
    void OnDestroyed() override {
        if (const std::shared_ptr<DesktopTouchKeyboard::State> s = state.lock();
            s && s->status == TouchKeyboard::Status::Visible) {
            s->status = TouchKeyboard::Status::LostFocus;
            Input::SetTextEntry(false);
        }
    }

    static void Close(DesktopTouchKeyboard::State& s, TouchKeyboard::Status status) {
        s.status = status;
        Input::SetTextEntry(false);
        if (GameObject* line = s.line.Get()) Destroy(line);
    }

    std::weak_ptr<DesktopTouchKeyboard::State> state;
};

}  // namespace

std::shared_ptr<TouchKeyboard> TouchKeyboard::Open(const std::string& text) {
    if (const Opener& opener = InstalledOpener()) return opener(text);
    return std::make_shared<DesktopTouchKeyboard>(text);
}

void TouchKeyboard::SetOpener(Opener opener) {
    InstalledOpener() = std::move(opener);
}

DesktopTouchKeyboard::DesktopTouchKeyboard(const std::string& text)
    : state_(std::make_shared<State>()) {
    state_->text = text;
    GameObject* root = GameObject::CreateUI("TouchKeyboard");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(LINE_SORTING_ORDER);
    GameObject* bar = GameObject::CreateUI("Line", root);
    RectTransform* rect = bar->GetRectTransform();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({0.0f, LINE_HEIGHT});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    auto* background = bar->AddComponent<Image>();
    background->SetColor({0.0f, 0.0f, 0.0f, 0.8f});
    background->SetRaycastTarget(true);
    GameObject* label = GameObject::CreateUI("Text", bar);
    RectTransform* labelRect = label->GetRectTransform();
    labelRect->SetAnchorMin({0.0f, 0.0f});
    labelRect->SetAnchorMax({1.0f, 1.0f});
    labelRect->SetSizeDelta({-40.0f, 0.0f});
    auto* shown = label->AddComponent<Text>();
    shown->SetFontSize(LINE_FONT_SIZE);
    shown->SetAlignment(TextAnchor::MiddleLeft);
    shown->SetRichText(false);
    shown->SetRaycastTarget(false);
    shown->SetText(text);
    state_->line = root;
    state_->shown = shown;
    root->AddComponent<DesktopKeyboardLine>()->state = state_;
    Input::SetTextEntry(true);
}

DesktopTouchKeyboard::~DesktopTouchKeyboard() {
    if (state_->status == Status::Visible) {
        state_->status = Status::LostFocus;
        Input::SetTextEntry(false);
    }
    if (GameObject* line = state_->line.Get()) Destroy(line);
}

std::string DesktopTouchKeyboard::GetText() const {
    return state_->text;
}

void DesktopTouchKeyboard::SetText(const std::string& text) {
    state_->text = text;
    if (Text* shown = state_->shown.Get()) shown->SetText(text);
}

TouchKeyboard::Status DesktopTouchKeyboard::GetStatus() const {
    return state_->status;
}

bool DesktopTouchKeyboard::GetActive() const {
    return state_->status == Status::Visible;
}

}  // namespace engine
