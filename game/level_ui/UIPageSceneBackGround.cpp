// The level page's backdrop: world or theme layers, the star layer and the debris rows, and the
// story-text flicker of the camera.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/ItemsData.h"
#include "game/content/MapDataUtils.h"
#include "game/core/AbilityFactory.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/DebugHelper.h"
#include "game/core/MathUtil.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasHelper.h"
#include "game/look/RenderTextureSnowEffect.h"
#include "game/objects/BrokenThing.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr int STAR_LIST = -1;
// Backdrop sprites narrower than this are strips stretched over the whole backdrop.
constexpr float MIN_BACKDROP_WIDTH = 4.0f;                 // sprite px
constexpr engine::Vector2 STRETCHED_SIZE{945.0f, 540.0f};  // sprite px, before the image scale
constexpr int32_t BROKEN_THING_LAYER = -95;
constexpr int32_t BROKEN_THING_ROWS = 8;
constexpr int64_t BROKEN_THING_SPACING = 350;     // px of level width per piece in a row
constexpr int BROKEN_THING_STEP = 600;            // px between pieces of a row
constexpr int BROKEN_THING_STEP_TOWN = 300;       // px
constexpr int BROKEN_THING_FIRST_Y = 160;         // px
constexpr int BROKEN_THING_ROW_HEIGHT = 200;      // px
constexpr int JITTER_MIN = -50;                   // px, inclusive
constexpr int JITTER_END = 50;                    // px, exclusive
constexpr float CANVAS_LEFT = -960.0f;            // px
constexpr const char* IMAGE_NAME = "GameObject";  // as UIUtils::CreatImage names its images

// A new image showing `sprite` at its native size, on an actor of `layer` not yet placed.
Actor* CreateLayerImage(const AtlasHelper::SpritePtr& sprite, int32_t layer,
                        engine::Image*& image) {
    image = UIUtils::CreatImage();
    image->SetSprite(sprite);
    UIUtils::SetNativeSize(image);
    Actor* actor = image->GetGameObject()->AddComponent<Actor>();
    actor->SetLayer(layer);
    return actor;
}

// CreateLayerImage in the container of `layer` under the page's band for it.
Actor* CreateBackdropImage(UIPageScene& page, const AtlasHelper::SpritePtr& sprite, int32_t layer,
                           engine::Image*& image) {
    Actor* actor = CreateLayerImage(sprite, layer, image);
    MathUtil::SetInParent(page.GetParentTransform(layer), image->GetGameObject()->GetTransform(),
                          layer, false);
    return actor;
}

// CreateLayerImage made straight in `container`, the container of `layer` a previous image was
// put in: the scale is the one SetNativeSize gives an unturned image with no parent.
Actor* CreateImageIn(engine::GameObject& container, const AtlasHelper::SpritePtr& sprite,
                     int32_t layer, engine::Image*& image) {
    engine::GameObject* object = engine::GameObject::CreateUI(IMAGE_NAME, &container);
    image = object->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    image->SetNativeSize();
    constexpr float S = MathUtil::IMAGE_SCALE;
    object->GetTransform()->SetLocalScale({S * MathUtil::GetScreenRatio(), S, 1.0f});
    Actor* actor = object->AddComponent<Actor>();
    actor->SetLayer(layer);
    return actor;
}

}  // namespace

void UIPageScene::ShowBackGround() {
    if (levelView.GetMapData() && MapDataUtils::IsNetworkMap(GetCurMapID())) {
        ShowBackGroundForTopic(levelView.GetMapData()->topic);
        return;
    }
    RemoveBackGround();
    const int sceneIndex = GetSceneIndex();
    AddBackGround(ItemsData::GetItemsBG(sceneIndex), ItemsData::GetItemBGsPos(sceneIndex), false);
    AddBackGround(ItemsData::GetItemsBG(STAR_LIST), ItemsData::GetItemBGsPos(STAR_LIST), true);
    AddBrokenThing(sceneIndex);
}

void UIPageScene::ShowBackGroundForTopic(int32_t topic) {
    RemoveBackGround();
    AddBackGround(ItemsData::GetTopicBG(topic), ItemsData::GetTopicBGsPos(topic), false);
    AddBackGround(ItemsData::GetItemsBG(STAR_LIST), ItemsData::GetItemBGsPos(STAR_LIST), true);
    AddBrokenThing(topic);
    EventHub::Raise(LevelTopicShownEvent{topic});
}

void UIPageScene::RemoveBackGround() {
    engine::DestroyAll(LevelView::ObjectsOf(imageBackGrounds));
    imageBackGrounds.clear();
}

void UIPageScene::AddBackGround(const std::vector<Item>& items,
                                const std::vector<engine::Vector2>& itemsPos, bool isStar) {
    const int mapID = GetCurMapID();
    const bool isTwoLayers = !isStar && MapDataUtils::IsLastMapScene(mapID);
    const size_t count = isTwoLayers ? 2 : items.size();
    if (items.empty()) return;
    for (size_t b = 0; b < count; ++b) {
        size_t row = b;
        const bool isChosenRow = isTwoLayers && b == 1;
        if (isChosenRow) {
            // Drawn on map 32 too, so the build takes the same random numbers on every map.
            row = engine::Random::Shared().Range(0, 2) == 1 ? 2 : 1;
            if (MapDataUtils::IsLastLevel(mapID)) row = items.size() - 1;
        }
        if (row < items.size() && row < itemsPos.size()) {
            const Item& item = items[row];
            engine::Image* image = nullptr;
            Actor* actor = CreateBackdropImage(
                *this, AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, item.name),
                item.layer, image);
            engine::GameObject* object = image->GetGameObject();
            object->SetName(item.name);
            engine::RectTransform* rect = object->GetRectTransform();
            if (UIUtils::GetSize(rect).x < MIN_BACKDROP_WIDTH)
                UIUtils::SetSize(rect, STRETCHED_SIZE);
            UIUtils::SetPivot(rect, {0.0f, 0.0f});
            UIUtils::SetPosition(rect, itemsPos[row].x * MathUtil::GetScreenRatio(),
                                 itemsPos[row].y);
            ItemsData::AddItemScript(item.name, actor, items);
            image->SetRaycastTarget(false);
            imageBackGrounds.emplace_back(image);
        }
        if (isChosenRow) break;
    }
}

void UIPageScene::AddBrokenThing(int32_t indexOfScene) {
    const int32_t count = ItemsData::GetBrokenThingCount(indexOfScene);
    const std::string prefix = ItemsData::GetBrokenThingName(indexOfScene);
    Actor* rightest = ActorManager::GetInstance()->GetRightestActor();
    if (!rightest || count <= 0) return;
    const int64_t x =
        engine::Mathf::TruncToInt<int64_t>(UIUtils::GetPosition(rightest->GetRectTransform()).x);
    const bool isTown = IsCurIsTownMap();
    int64_t perRow = x / BROKEN_THING_SPACING;
    if (isTown) perRow *= 2;
    if (perRow > BROKEN_THING_MAX_PER_ROW) {
        DebugHelper::Warning("map " + std::to_string(GetCurMapID()) + ": " +
                             std::to_string(perRow) + " debris pieces per row asked for, " +
                             std::to_string(BROKEN_THING_MAX_PER_ROW) + " made");
        perRow = BROKEN_THING_MAX_PER_ROW;
    }
    const int step = isTown ? BROKEN_THING_STEP_TOWN : BROKEN_THING_STEP;
    const float ratio = MathUtil::GetScreenRatio();
    engine::Random& random = engine::Random::Shared();
    // Every piece shares the first piece's container and one sprite per family number.
    std::vector<AtlasHelper::SpritePtr> sprites(static_cast<size_t>(count));
    std::vector<bool> isLookedUp(static_cast<size_t>(count), false);
    engine::GameObject* container = nullptr;
    // An object left of the origin asks for a negative count: no piece.
    if (perRow > 0)
        imageBackGrounds.reserve(imageBackGrounds.size() +
                                 static_cast<size_t>(BROKEN_THING_ROWS * perRow));
    for (int32_t r = 0; r < BROKEN_THING_ROWS; ++r) {
        for (int32_t k = 0; k < perRow; ++k) {
            const int32_t number = (4 * r + k) % count + 1;
            const size_t n = static_cast<size_t>(number - 1);
            if (!isLookedUp[n]) {
                sprites[n] = AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE,
                                                                   prefix + std::to_string(number));
                isLookedUp[n] = true;
            }
            engine::Image* image = nullptr;
            Actor* actor = container
                               ? CreateImageIn(*container, sprites[n], BROKEN_THING_LAYER, image)
                               : CreateBackdropImage(*this, sprites[n], BROKEN_THING_LAYER, image);
            if (!container) container = image->GetGameObject()->GetParent();
            const int jx = random.Range(JITTER_MIN, JITTER_END);
            const int jy = random.Range(JITTER_MIN, JITTER_END);
            UIUtils::SetPosition(
                image->GetGameObject()->GetRectTransform(),
                (static_cast<float>(jx + step * k) + CANVAS_LEFT) * ratio,
                static_cast<float>(jy + BROKEN_THING_FIRST_Y + BROKEN_THING_ROW_HEIGHT * r));
            // Made as the factory makes it, hearing no frame hook: the piece joins no tick list
            // (measured: the relisting was a tenth of a piece's cost).
            actor->AddAbility(AbilityFactory::Make<BrokenThing>());
            image->SetRaycastTarget(false);
            imageBackGrounds.emplace_back(image);
        }
    }
}

void UIPageScene::ShowStroyTextFlash() {
    const engine::Camera* camera = engine::Camera::Main();
    if (auto* effect =
            camera ? camera->GetGameObject()->GetComponent<RenderTextureSnowEffect>() : nullptr)
        effect->Play();
}

void UIPageScene::StopStroyTextFlash() {
    const engine::Camera* camera = engine::Camera::Main();
    if (auto* effect =
            camera ? camera->GetGameObject()->GetComponent<RenderTextureSnowEffect>() : nullptr)
        effect->OnPlayEnd();
}

}  // namespace twofold
