// The phone editor's themes: the theme panel and a theme change.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/frontend/UIPageSendGiftAndShop.h"

namespace twofold {

namespace {

constexpr int THEME_COUNT = 10;
// The themes every player has (ids 1 and 2) carry no cover; cover k lies over theme id k + 3.
constexpr int FIRST_COVERED_THEME_ID = 3;
// Where the current-theme marker sits on its theme's button (canvas px).
constexpr float TOPIC_TAG_X = -51.0f;
constexpr float TOPIC_TAG_Y = 32.0f;

// "ButtonReadTopic" followed by the theme number written with two digits, "01" to "10".
std::string TopicButtonName(int indexOfTopic) {
    const int number = indexOfTopic + 1;
    return "ButtonReadTopic" + std::string(number < 10 ? "0" : "") + std::to_string(number);
}

bool NameHas(const engine::Image* image, std::string_view part) {
    const auto& sprite = image ? image->GetSprite() : nullptr;
    return sprite && sprite->name.find(part) != std::string::npos;
}

}  // namespace

void UIPageEditorPhone::ShowReadTopic() {
    engine::GameObject* panel = gameObjectReadTopic.Get();
    if (!panel) return;
    panel->SetActive(true);
    RefreshCurTopicImage();
    // The server's list may name a theme this build has no cover for: only covers that exist.
    for (int id : UIPageSendGiftAndShop::myTheme) {
        if (id < FIRST_COVERED_THEME_ID) continue;
        const size_t cover = static_cast<size_t>(id - FIRST_COVERED_THEME_ID);
        if (cover >= imageThemeCover.size()) continue;
        if (engine::Image* image = imageThemeCover[cover].Get())
            image->GetGameObject()->SetActive(false);
    }
}

void UIPageEditorPhone::HideReadTopic() {
    if (gameObjectReadTopic) gameObjectReadTopic->SetActive(false);
}

void UIPageEditorPhone::RefreshCurTopicImage() {
    engine::Image* tag = imageCurTopicTag.Get();
    engine::GameObject* panel = gameObjectReadTopic.Get();
    if (!tag || !panel) return;
    engine::GameObject* button = panel->FindChild(TopicButtonName(topicIndex));
    if (!button) return;
    engine::GameObject* object = tag->GetGameObject();
    object->SetParent(button, false);
    object->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    object->GetTransform()->SetLocalPosition({TOPIC_TAG_X, TOPIC_TAG_Y, 0.0f});
}

void UIPageEditorPhone::ChangeTopic(int32_t indexOfTopic) {
    if (indexOfTopic < 0 || indexOfTopic >= THEME_COUNT) {
        engine::Log::Warning("theme " + std::to_string(indexOfTopic + 1) +
                             " does not exist: the level keeps its theme");
        return;
    }
    // A theme the player has not bought keeps its cover and its button does nothing.
    const int themeID = indexOfTopic + 1;
    if (!UIPageSendGiftAndShop::IsDefaultTheme(themeID) &&
        !UIPageSendGiftAndShop::IsOwnTheme(themeID)) {
        engine::Log::Warning("theme " + std::to_string(themeID) +
                             " is not owned: the level keeps its theme");
        return;
    }

    ClearUndo();
    HideReadTopic();
    topicIndex = indexOfTopic;

    UIPageEditor* model = GetSceneModel();
    if (model) {
        model->RefreshGround();
        model->RefreshStone();
    }

    const std::string number = std::to_string(topicIndex + 1);
    SpritePtr ground = GetPhoneSprite("cube_a_" + number);
    SpritePtr stone = GetPhoneSprite("cube_b_" + number);
    if (engine::Image* image = imageItemGround.Get()) image->SetSprite(ground);
    if (engine::Image* image = imageItemStone.Get()) image->SetSprite(stone);
    for (const engine::Ref<engine::Image>& slot : imageItemDown) {
        engine::Image* image = slot.Get();
        if (NameHas(image, "cube_a_"))
            image->SetSprite(ground);
        else if (NameHas(image, "cube_b_"))
            image->SetSprite(stone);
    }

    RefreshCurTopicImage();
    if (model) model->RefreshRandomThing();
    ShowTemplate();
}

}  // namespace twofold
