#include "game/frontend/WorldSceneBuilder.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/flow/CommonLoading.h"
#include "game/frontend/Level.h"
#include "game/frontend/SceneParts.h"
#include "game/frontend/UIPageWorld.h"
#include "game/look/AtlasHelper.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr int LEVEL_COUNT = 32;
// Backdrops, one per scene index the story levels use.
constexpr int SCENE_COUNT = 4;
// The map container's scale: map pictures are drawn at the image scale, like a level.
constexpr float MAP_SCALE = 4.0f;

// The camera's background behind the map: the sky.
constexpr engine::Color SKY{99.0f / 255.0f, 172.0f / 255.0f, 1.0f, 1.0f};
constexpr engine::Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};

// The waiting panel's layer, over the page.
constexpr int WAITING_SORTING = 110;

// Map parts in map units (canvas px / MAP_SCALE), from the map's centre. The backdrop reaches at
// least half a screen past every pad, so that it fills the screen whichever pad is centred.
constexpr engine::Vector2 BACKDROP_SIZE{800.0f, 480.0f};
constexpr engine::Vector2 PAD_SIZE{24.0f, 16.0f};
constexpr engine::Vector2 DOT_SIZE{4.0f, 4.0f};
// The path winds over four rows of eight pads, left to right, then back, each row a gentle wave.
constexpr int PADS_PER_ROW = 8;
constexpr float PAD_LEFT = -154.0f;
constexpr float PAD_STEP_X = 44.0f;
constexpr float PAD_TOP = 84.0f;
constexpr float PAD_STEP_Y = 56.0f;
constexpr std::array<float, PADS_PER_ROW> WAVE{0.0f, 5.0f, 8.0f, 5.0f, 0.0f, -5.0f, -8.0f, -5.0f};
// Path dots between neighbouring pads.
constexpr int DOTS_BETWEEN = 2;

// The level list: a column at the right edge, its content as tall as the rows' scroll range
// needs (the page pans it from 0 up to 3270 px), rows at the y the page gives them.
constexpr engine::Vector2 LIST_SIZE{560.0f, 1080.0f};
constexpr float LIST_CONTENT_HEIGHT = 4350.0f;
constexpr engine::Vector2 ROW_SIZE{460.0f, 120.0f};
constexpr float ROW_TOP_Y = 2100.0f;
constexpr float ROW_STEP_Y = 135.0f;
constexpr int COUNT_TEXT_SIZE = 44;

// Sprites of the scene atlas (the pads' frames are Level's own prefix).
constexpr const char* BACKDROP_SPRITE = "world_map_";
constexpr const char* DOT_SPRITE = "world_path_dot";
constexpr const char* ROW_SPRITE = "world_row";
constexpr const char* EAGLE_SPRITE = "world_eagle";
constexpr const char* BACK_SPRITE = "btn_back";

AtlasHelper::SpritePtr SceneSprite(const std::string& name) {
    return AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UICommon, name);
}

// A picture `size` px at `position` from its parent's centre, decoration (no touches).
engine::Image* Picture(const char* name, engine::GameObject* parent, engine::Vector2 size,
                       engine::Vector2 position, const std::string& spriteName) {
    auto* image =
        UIUtils::CreatePlaced(name, parent, size, position)->AddComponent<engine::Image>();
    if (!spriteName.empty()) image->SetSprite(SceneSprite(spriteName));
    image->SetRaycastTarget(false);
    return image;
}

// Pad `index` in map units.
engine::Vector2 PadPosition(int index) {
    const int row = index / PADS_PER_ROW;
    const int step = index % PADS_PER_ROW;
    const int column = row % 2 == 0 ? step : PADS_PER_ROW - 1 - step;
    return {PAD_LEFT + PAD_STEP_X * static_cast<float>(column),
            PAD_TOP - PAD_STEP_Y * static_cast<float>(row) + WAVE[static_cast<size_t>(column)]};
}

// The map: the backdrops, the path, then the pads over it, in a container at the image scale.
void BuildMap(UIPageWorld* page, engine::GameObject* object) {
    engine::GameObject* movePart = UIUtils::CreatePlaced("MovePart", object, {0.0f, 0.0f});
    page->transMovePart = movePart->GetRectTransform();
    engine::GameObject* map = UIUtils::CreatePlaced("Map", movePart, {0.0f, 0.0f});
    map->GetRectTransform()->SetLocalScale({MAP_SCALE, MAP_SCALE, 1.0f});

    for (int k = 0; k < SCENE_COUNT; ++k) {
        const std::string name = "ImageScene" + std::to_string(k);
        page->imageScene.emplace_back(
            Picture(name.c_str(), map, BACKDROP_SIZE, {}, BACKDROP_SPRITE + std::to_string(k)));
    }

    engine::GameObject* path = UIUtils::CreatePlaced("Path", map, {0.0f, 0.0f});
    for (int i = 0; i + 1 < LEVEL_COUNT; ++i) {
        const engine::Vector2 from = PadPosition(i);
        const engine::Vector2 to = PadPosition(i + 1);
        for (int d = 1; d <= DOTS_BETWEEN; ++d) {
            const float t = static_cast<float>(d) / static_cast<float>(DOTS_BETWEEN + 1);
            Picture("Dot", path, DOT_SIZE, from + (to - from) * t, DOT_SPRITE);
        }
    }

    for (int i = 0; i < LEVEL_COUNT; ++i) {
        const std::string name = "Level" + std::to_string(i + 1);
        engine::Image* pad = Picture(name.c_str(), map, PAD_SIZE, PadPosition(i), "");
        Level* level = pad->GetGameObject()->AddComponent<Level>();
        pad->SetSprite(SceneSprite(level->strCurrentAniamtionName + "01"));
        page->levels.emplace_back(level);
    }
}

// One row of the list: a button with the chapter and level number images and the collectible
// count, which the page fills.
void BuildRow(UIPageWorld* page, engine::GameObject* content, int index) {
    const std::string name = "ImageLevelBG" + std::to_string(index + 1);
    const engine::Vector2 position{0.0f, ROW_TOP_Y - ROW_STEP_Y * static_cast<float>(index)};
    engine::Button* button =
        UIUtils::CreatePhoneButton(name.c_str(), content, ROW_SIZE, position, ROW_SPRITE);
    engine::GameObject* row = button->GetGameObject();
    page->imageLevelBGs.emplace_back(row->GetComponent<engine::Image>());
    constexpr engine::Vector2 DIGIT{40.0f, 50.0f};  // px
    Picture("ImageLevel1", row, DIGIT, {-170.0f, 0.0f}, "");
    Picture("ImageLevel2", row, DIGIT, {-110.0f, 0.0f}, "");
    auto* count = UIUtils::CreatePlaced("TextCollectCount", row, {240.0f, 90.0f}, {90.0f, 0.0f})
                      ->AddComponent<engine::Text>();
    count->SetFontSize(COUNT_TEXT_SIZE);
    count->SetAlignment(engine::TextAnchor::MiddleCenter);
    count->SetRaycastTarget(false);
}

// The level list at the right edge: a vertical scroll view over the rows, which tells the page
// when it moves.
void BuildList(UIPageWorld* page, engine::GameObject* object) {
    engine::GameObject* view = UIUtils::CreatePlaced("ScrollView", object, LIST_SIZE,
                                                     {-LIST_SIZE.x / 2.0f, 0.0f}, {1.0f, 0.5f});
    // Its pivot at its top edge, where the content hangs: the content's local y (which the page
    // tweens) is then its anchored y (which the page reads back).
    view->GetRectTransform()->SetPivot({0.5f, 1.0f});
    view->GetRectTransform()->SetAnchoredPosition({-LIST_SIZE.x / 2.0f, LIST_SIZE.y / 2.0f});
    // Clear, but it catches the drags that fall between the rows.
    auto* viewImage = view->AddComponent<engine::Image>();
    viewImage->SetColor(CLEAR);
    viewImage->SetRaycastTarget(true);
    engine::GameObject* content = UIUtils::CreatePlaced(
        "Content", view, {LIST_SIZE.x, LIST_CONTENT_HEIGHT}, {0.0f, 0.0f}, {0.5f, 1.0f});
    content->GetRectTransform()->SetPivot({0.5f, 1.0f});
    page->rectScroll = content->GetRectTransform();
    for (int i = 0; i < LEVEL_COUNT; ++i)
        BuildRow(page, content, i);

    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content->GetRectTransform());
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    page->scrollrect = scroll;
    scroll->OnValueChanged().AddListener([ref = engine::Ref<UIPageWorld>(page)](engine::Vector2) {
        if (UIPageWorld* world = ref.Get()) world->OnScrollValueChange();
    });
}

UIPageWorld* BuildPage(engine::GameObject* root) {
    engine::GameObject* object = UIUtils::CreateStretched("UIPageWorld", root);
    object->AddComponent<engine::Canvas>();
    // The parts first: the page wires its buttons when it begins.
    object->SetActive(false);
    auto* page = object->AddComponent<UIPageWorld>();
    BuildMap(page, object);
    BuildList(page, object);

    auto* back = UIUtils::CreatePlaced("ButtonBack", object, {120.0f, 120.0f}, {-840.0f, 420.0f})
                     ->AddComponent<engine::Image>();
    back->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, BACK_SPRITE));
    back->GetGameObject()->AddComponent<MyButton>();

    page->imageEagle =
        Picture("ImageEagle", object, {200.0f, 120.0f}, {-240.0f, 40.0f}, EAGLE_SPRITE);
    // Over everything, clear until a chosen level fades it in; it never takes a touch.
    auto* mask = UIUtils::CreateStretched("ImageMask", object)->AddComponent<engine::Image>();
    mask->SetColor(CLEAR);
    mask->SetRaycastTarget(false);
    page->imageMask = mask;
    object->SetActive(true);
    return page;
}

}  // namespace

engine::GameObject* BuildWorldUIRoot() {
    engine::GameObject* root = engine::GameObject::CreateUI("UIRootWorld");
    root->AddComponent<engine::Canvas>()->SetRenderMode(
        engine::Canvas::RenderMode::ScreenSpaceCamera);
    BuildPage(root);
    engine::GameObject* waiting = CreateLayer("Waiting", root, WAITING_SORTING);
    // The page's messages (a level this build lacks).
    root->GetComponentInChildren<UIPageWorld>(true)->commonLoading =
        CommonLoading::CreatPanel(waiting);
    return root;
}

void BuildWorldScene(engine::Scene&) {
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(SKY);
    engine::GameObject* root = BuildWorldUIRoot();
    root->GetComponent<engine::Canvas>()->SetWorldCamera(camera);
    root->GetComponentInChildren<UIPageWorld>()->camera = camera;
}

}  // namespace twofold
