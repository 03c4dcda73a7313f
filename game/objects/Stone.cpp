/*
 * Sets up a stone block when its ability is added: collision and grey inside first, then a random
 * look. The look comes from the object's name, with each "_a" replaced by one letter drawn for the
 * scene. Without an object, a known scene or an "_a", the placed look stays.
 */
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
    // The range test must come before stoneSpriteCount is indexed below.
    if (s < 0 || s >= static_cast<int>(stoneSpriteCount.size())) return;
    const size_t first = name.find("_a");
    if (first == std::string::npos || stoneSpriteCount[s] == 1) return;

    const char letter = StringHelper::GetRandomBehind('a', stoneSpriteCount[s]);
    // Every "_a", left to right, becomes '_' and the letter; the text between is copied whole.
    std::string variant;
    variant.reserve(name.size());
    size_t from = 0;
    // With the letter c, "x_a1_a" becomes "x_c1_c".
    for (size_t at = first; at != std::string::npos; at = name.find("_a", from)) {
        variant.append(name, from, at - from);
        variant += '_';
        variant += letter;
        from = at + 2;
    }
    variant.append(name, from);
    finalName = std::move(variant);
    SetSprite(*finalName);
}

}  // namespace twofold
