/*
 * Builds the video page from a canvas, a black backdrop and a raw picture, wires that picture to
 * the page, and closes the page during set-up.
 */
#include "game/level_ui/UIPageVideo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/ui/UIUtils.h"

namespace twofold {

UIPageVideo* UIPageVideo::CreatPage(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreateStretched("UIPageVideo", parent);
    object->AddComponent<engine::Canvas>();
    // The backdrop is created before the display, which makes it the earlier sibling of the two.
    UIUtils::CreateStretched("ImageBlack", object)
        ->AddComponent<engine::Image>()
        ->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    engine::GameObject* display = UIUtils::CreateStretched("VideoDisplay", object);
    auto* page = object->AddComponent<UIPageVideo>();
    page->videoDisplay = display->AddComponent<engine::RawImage>();
    return page;
}

void UIPageVideo::InitPage() {
    UIPage::InitPage();
    Close();
}

}  // namespace twofold
