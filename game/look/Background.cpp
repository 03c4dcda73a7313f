/*
 * Keeps a backdrop layer looking endless by moving a few child copies of it from the left end of
 * the strip to the right. OnAdd creates and places the copies; from then on each Tick syncs their
 * look, shifts the layer if it is a cloud layer, and checks whether one copy is due to move. As
 * the copies are children of the layer, they follow its drift, and only recycling changes their
 * own position. cloudPassCount holds the state of the strip: it decides which copy moves next,
 * where it goes and when the next move is due.
 */
#include "game/look/Background.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/content/ItemsData.h"
#include "game/core/Actor.h"
#include "game/core/LevelCamera.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/look/AtlasHelper.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// The search is case-sensitive and matches anywhere in the text.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A copy's (unscaled) width: the width of its own rectangle.
float CopyWidth(Actor* copy) {
    return copy->GetRectTansformWidth() / MathUtil::IMAGE_SCALE;
}

// A copy's x inside its layer: `places` widths of the copy.
void PlaceCopy(Actor* copy, int32_t places, float width) {
    if (!copy) return;
    UIUtils::SetLocalPosition(copy->GetTransform(), static_cast<float>(places) * width, 0.0f, 0.0f);
}

}  // namespace

void Background::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    // Layers with a lower drawing layer drift more slowly: layer -100 gives a speed step of 1,
    // layer 0 gives 101.
    offsetWithLayerBackGround = actor->GetLayer() + 101;
    creatCloudActor.clear();
    // The copies share the layer's name, and so one sprite, and one size and parent, and so
    // one width.
    const AtlasHelper::SpritePtr sprite =
        AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, GetSelfActorName());
    float width = 0.0f;
    bool isMeasured = false;
    for (int32_t k = 0; k < creatCloudCount; ++k) {
        Actor* copy = CreatCloud(sprite);
        // A null copy is stored too, so that index k keeps standing for place k + 1.
        creatCloudActor.emplace_back(copy);
        if (copy && !isMeasured) {
            width = CopyWidth(copy);
            isMeasured = true;
        }
        // Place 0 is the layer itself, so four copies take places 1 to 4.
        PlaceCopy(copy, k + 1, width);
    }
    Ability* hide = actor->EnsureAbility<Ability>(AbilityType::HIDEATINSIDE);
    // Stars show in the inside world only.
    if (hide && IsStar() && GameController::GetInstance()) hide->SetShowInsideOnly(true);
    if (engine::Image* image = actor->GetImage()) image->SetPreserveAspect(false);
}

void Background::MoveHorizontal() {
    if (TimeHelper::IsTimeScale(0.0f)) return;
    CheckMaterial();
    MoveHorizontal(selfActor);
    // Comes after the drift, so the check sees this frame's position.
    CheckHorizontal(selfActor);
}

void Background::MoveHorizontal(Actor* actor) {
    // The cloud test concerns this ability's own layer, not the actor passed in.
    if (!actor || !IsCloud()) return;
    // With a speed step of 60 and a screen ratio of 1 this is 60 x 0.075 = 4.5 per frame, or 45 in
    // the inside world at the default scales.
    float step = static_cast<float>(offsetWithLayerBackGround) * moveHorizontalScaleCloud *
                 MathUtil::GetScreenRatio();
    if (IsInside()) step *= starSpeedScale;
    engine::RectTransform* rect = actor->GetRectTransform();
    const engine::Vector2 pos = UIUtils::GetPosition(rect);
    UIUtils::SetPosition(rect, pos.x - step, pos.y);
}

void Background::CheckHorizontal(Actor* actor) {
    // A positive count is also needed for the modulo below, which would otherwise divide by zero.
    if (!actor || actor != selfActor || creatCloudCount <= 0) return;
    const LevelCamera* camera = LevelCamera::Current();
    const float camX = camera ? camera->GetPosition().x : 0.0f;
    const float bx = UIUtils::GetPosition(actor->GetRectTransform()).x;
    const float width = actor->GetRectTansformWidth();
    const float ratio = MathUtil::GetScreenRatio();
    const std::vector<engine::Vector2>& starts = ItemsData::GetItemBGsPos(GetSceneIndex());
    const float x0 = starts.empty() ? 0.0f : starts.front().x;
    const float n = static_cast<float>(creatCloudCount);
    const float passed = static_cast<float>(cloudPassCount);
    // Each pass raises the threshold by one width. With 4 copies of width 1000, ratio 1 and a
    // start x of 0, the first move is due once camX + bx is at or below -3500, the second at
    // -4500. Without the passed term the test would stay true and a copy would move every frame.
    if (camX + bx + width * (n - 0.5f + passed) * ratio - x0 * ratio > 0.0f) return;
    ++cloudPassCount;
    // Copies take turns from index 0, the leftmost. With 4 copies, pass 1 moves copy 0 from place
    // 1 to place 5, pass 2 moves copy 1 to place 6, and pass 5 moves copy 0 again, to place 9.
    const size_t c = static_cast<size_t>((cloudPassCount - 1) % creatCloudCount);
    Actor* copy = c < creatCloudActor.size() ? creatCloudActor[c].Get() : nullptr;
    if (copy) PlaceCopy(copy, creatCloudCount + cloudPassCount, CopyWidth(copy));
}

void Background::CheckMaterial() {
    if (!selfActor) return;
    const std::shared_ptr<engine::Material> material = selfActor->GetImageMaterial();
    const bool isGameScene = GameController::GetInstance() != nullptr;
    for (const engine::Ref<Actor>& entry : creatCloudActor) {
        Actor* copy = entry.Get();
        if (!copy) continue;
        if (copy->GetImageMaterial() != material) copy->SetImageMaterial(material);
        // In the game scene only the material is kept in step; alpha and size stay as they were.
        if (isGameScene) continue;
        UIUtils::SetAlpha(copy->GetImage(), UIUtils::GetAlpha(selfActor->GetImage()));
        UIUtils::SetSize(copy->GetRectTransform(), UIUtils::GetSize(selfActor->GetRectTransform()));
    }
}

Actor* Background::CreatCloud() {
    return selfActor ? CreatCloud(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE,
                                                                        GetSelfActorName()))
                     : nullptr;
}

// Returns the copy without placing it or adding it to creatCloudActor; OnAdd does both, and any
// other caller has to do so itself.
Actor* Background::CreatCloud(const AtlasHelper::SpritePtr& sprite) {
    if (!selfActor || !selfActor->GetRectTransform()) return nullptr;
    engine::RectTransform* layerRect = selfActor->GetRectTransform();
    engine::Image* layerImage = selfActor->GetImage();
    engine::Image* image = UIUtils::CreatImage();
    engine::GameObject* object = image->GetGameObject();
    Actor* copy = object->GetComponent<Actor>();
    if (!copy) copy = object->AddComponent<Actor>();
    copy->SetLayer(selfActor->GetLayer());

    UIUtils::SetParent(object->GetTransform(), layerRect);
    const std::string& name = GetSelfActorName();
    object->SetName(name);
    image->SetSprite(sprite);
    engine::RectTransform* rect = object->GetRectTransform();
    UIUtils::SetSize(rect, UIUtils::GetSize(layerRect));
    // The layer's pivot, so that copy k covers exactly the k-th width to the layer's right.
    UIUtils::SetPivot(rect, layerRect->GetPivot());
    UIUtils::SetScale(image, layerRect->GetLocalScale());
    image->SetMaterial(layerImage ? layerImage->GetMaterial() : nullptr);
    image->SetRaycastTarget(false);
    // A sprite with a border is drawn sliced, so its edges keep their proportions when the image
    // is stretched.
    if (image->HasBorder()) image->SetType(engine::Image::Type::Sliced);
    copy->AddAbility(AbilityType::BACKGROUNDAPPEND);
    return copy;
}

// Decided once and then cached, so the layer actor must be set before the first call and later
// renames have no effect. With the default names, "star1" counts as a cloud and "star_shadow" does
// not, while a name holding "clound" counts even if it also holds "shadow".
bool Background::IsCloud() {
    if (isCloud == -1) {
        const std::string& name = GetSelfActorName();
        const bool cloud =
            Contains(name, cloudName) || (IsStar() && !Contains(name, starShadowName));
        isCloud = cloud ? 1 : 0;
    }
    return isCloud == 1;
}

bool Background::IsStar() {
    if (isStart == -1) isStart = Contains(GetSelfActorName(), starName) ? 1 : 0;
    return isStart == 1;
}

const std::string& Background::GetSelfActorName() {
    // An empty name is not taken as final, so a call made before the actor is set does no harm to
    // later ones.
    if (selfActorName.empty() && selfActor && selfActor->GetGameObject())
        selfActorName = selfActor->GetGameObject()->GetName();
    return selfActorName;
}

}  // namespace twofold
