#include "game/core/GameSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/GameController.h"
#include "game/core/MathUtil.h"
#include "game/core/UIRoot.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/CameraConreoller.h"

namespace twofold {

namespace {

constexpr float HALF_WIDTH = MathUtil::SCENE_WIDTH * 0.5f;  // px
constexpr float WALL_THICKNESS = MathUtil::GIRD_LENGTH;     // px

// A canvas element that fills its parent.
engine::GameObject* CreateStretched(const char* name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    engine::RectTransform* rect = object->GetRectTransform();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return object;
}

void CreateBand(const char* name, engine::GameObject* page, int sortingOrder) {
    auto* band = CreateStretched(name, page)->AddComponent<engine::Canvas>();
    band->SetOverrideSorting(true);
    band->SetSortingOrder(sortingOrder);
}

// A static wall one cell thick just outside the canvas edge on `side` (-1 left, +1 right).
void CreateBorder(const char* name, engine::GameObject* page, float side) {
    engine::GameObject* wall = engine::GameObject::CreateUI(name, page);
    const engine::Vector2 size{WALL_THICKNESS, MathUtil::SCENE_HEIGHT};
    wall->GetRectTransform()->SetSizeDelta(size);
    wall->GetRectTransform()->SetAnchoredPosition(
        {side * (HALF_WIDTH + WALL_THICKNESS * 0.5f), 0.0f});
    wall->AddComponent<engine::BoxCollider2D>(size);
}

}  // namespace

engine::GameObject* BuildGameUIRoot() {
    engine::GameObject* root = engine::GameObject::CreateUI("UIRoot");
    root->AddComponent<engine::Canvas>();

    engine::GameObject* page = CreateStretched("UIPageScene", root);
    page->AddComponent<engine::Canvas>();
    CreateBand("LayerBackGround", page, -100);
    CreateBand("LayerEntity", page, -60);
    CreateBand("LayerPlayer", page, -20);
    CreateBorder("ColliderLeft", page, -1.0f);
    CreateBorder("ColliderRight", page, 1.0f);
    engine::GameObject* common = CreateStretched("UICommonPart", page);
    engine::GameObject* dialog = engine::GameObject::CreateUI("ImageDialog", common);
    dialog->AddComponent<engine::Image>();
    dialog->SetActive(false);
    page->AddComponent<UIPageScene>();

    engine::GameObject* phonePart = CreateStretched("UIPagePhonePart", root);
    phonePart->AddComponent<engine::Canvas>();
    phonePart->AddComponent<UIPagePhonePart>();

    // Last: the root finds its pages among its descendants when it is created.
    root->AddComponent<UIRoot>();
    return root;
}

void BuildGameScene(engine::Scene&) {
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    engine::GameObject::Create("GameController")->AddComponent<GameController>();
    engine::GameObject::Create("CameraConreoller")->AddComponent<CameraConreoller>();
    BuildGameUIRoot();
}

}  // namespace twofold
