#include "game/objects/Stone.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/Actor.h"
#include "game/core/StringHelper.h"
#include "game/objects/Collision.h"
#include "game/objects/GreyInside.h"

namespace twofold {

void Stone::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    actor->AddAbilityOf<Collision>(AbilityType::COLLISION);
    actor->AddAbilityOf<GreyInside>(AbilityType::GREYINSIDE);
    SetRandomSprite();
}

void Stone::SetRandomSprite() {
    const engine::GameObject* object = selfActor ? selfActor->GetGameObject() : nullptr;
    if (!object) return;
    const int s = GetSceneIndex();
    const std::string& name = object->GetName();
    if (s < 0 || s >= static_cast<int>(stoneSpriteCount.size())) return;
    if (name.find("_a") == std::string::npos || stoneSpriteCount[s] == 1) return;

    const char letter = StringHelper::GetRandomBehind('a', stoneSpriteCount[s]);
    std::string variant;
    variant.reserve(name.size());
    for (size_t i = 0; i < name.size();) {
        if (name.compare(i, 2, "_a") == 0) {
            variant += '_';
            variant += letter;
            i += 2;
        } else {
            variant += name[i++];
        }
    }
    finalName = std::move(variant);
    SetSprite(*finalName);
}

}  // namespace twofold
