/*
 * Makes a plant sway when touched and lets the editor give it a random look. Both halves depend on
 * the object's name: PlayAnimation cuts the frame prefix from it, and SetRandomSprite rewrites it.
 * The two static helpers also serve PlantStone.
 */
#include "game/objects/Plant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/PlayerBody.h"
#include "game/core/StringHelper.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Collision.h"

namespace twofold {

namespace {

constexpr float PLANT_HEIGHT = 54.0f;  // px
constexpr float PLANT_WIDTH = 108.0f;  // px

}  // namespace

// The search resumes behind the inserted text, so replacing "_a" with "_a" still ends. `from` must
// not be empty, or the loop would never finish.
void Plant::ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void Plant::ApplyRandomName(Actor* actor, std::string& finalName, const std::string& name) {
    finalName = name;
    actor->GetGameObject()->SetName(finalName);
    ReplaceAll(finalName, StringHelper::StrClone, "");
    actor->SetSprite(AtlasTpye::SCENE, finalName);
}

void Plant::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    if (auto* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION)) {
        collision->colliderSizeX = PLANT_WIDTH;
        collision->colliderSizeY = PLANT_HEIGHT;
        collision->RefreshColliderSize();
        collision->SetTrigger(true);
    }
    actor->AddAbility(AbilityType::GREYINSIDE);
    actor->AddAbility(AbilityType::RandomThing);
    if (engine::Image* image = actor->GetImage()) image->SetRaycastTarget(false);
}

// Any body starts a sway on entering; staying inside repeats it for the running player alone.
void Plant::OnOverlapEnter(engine::Collider2D*) {
    PlayAnimation();
}

void Plant::OnOverlapStay(engine::Collider2D* other) {
    if (!other || !IsPlayer(other->GetGameObject())) return;
    PlayerBody* player = PlayerBody::Current();
    if (player && player->IsInState(PlayerStateType::Run)) PlayAnimation();
}

void Plant::PlayAnimation() {
    if (!selfActor) return;
    auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    // Overlap-stay calls arrive repeatedly, so without the IsPlaying test the sway would keep
    // restarting.
    if (!animation || animation->IsPlaying()) return;
    const std::string& name = selfActor->GetGameObject()->GetName();
    // The prefix runs up to and including the last underscore: "grass_b_1" gives "grass_b_". A
    // name without an underscore is used whole.
    const size_t last = name.rfind('_');
    const std::string prefix = last == std::string::npos ? name : name.substr(0, last + 1);
    animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), prefix, true, false,
                             false);
    animation->SetIsThenReverse(true);
}

void Plant::SetRandomSprite() {
    if (!selfActor) return;
    std::string name = selfActor->GetGameObject()->GetName();
    const char letter =
        static_cast<char>('a' + engine::Random::Shared().Range(0, plantSpriteCount));
    // With letter 'c', "grass_a_1" becomes "grass_c_1". A second run finds no "_a" in that name
    // and leaves it as it is.
    ReplaceAll(name, "_a", std::string("_") + letter);
    ApplyRandomName(selfActor, finalName, name);
}

}  // namespace twofold
