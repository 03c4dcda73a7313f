// The community page's frame and tab contents.
#include "game/community/UIPageUGCBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/community/UIPageUGC.h"
#include "game/ui/UIUtils.h"

namespace twofold::ugc_builder {

namespace {
constexpr engine::Color PAGE_COLOUR{0.1f, 0.12f, 0.2f, 1.0f};
constexpr engine::Vector2 EXIT_SIZE{110.0f, 110.0f};  // px
constexpr engine::Vector2 EXIT_AT{-860.0f, 440.0f};   // px
}  // namespace

void BuildFrame(UIPageUGC&, engine::GameObject* object) {
    // A full-screen background that takes the touches meant for the menu below.
    auto* background =
        UIUtils::CreateStretched("ImageUGCBG", object)->AddComponent<engine::Image>();
    background->SetColor(PAGE_COLOUR);
    background->SetRaycastTarget(true);
    UIUtils::CreatePhoneButton("ButtonExit", object, EXIT_SIZE, EXIT_AT, "btn_back");
}

void BuildLists(UIPageUGC&, engine::GameObject*) {}

}  // namespace twofold::ugc_builder
