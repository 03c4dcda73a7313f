#pragma once

#include <string>
#include <string_view>

#include "game/core/Ability.h"

namespace twofold {

// The pick-up rule shared by keys and picture pieces (added by ObjectInside / ObjectSuccess):
// a 40 x 40 px trigger that, touched by the player's body, hides its actor, plays its effect,
// advances the tutorials waiting for it, reports the pick-up and calls the eagle after the last
// picture piece.
class Pickable : public Ability {
  public:
    Pickable() { abilityType = AbilityType::PICKABLE; }

    void OnAdd(Actor* actor) override;
    void OnOverlapEnter(engine::Collider2D* other) override;

    // Nothing unless `object` is the player's scene object.
    void Pick(engine::GameObject* object);
    void SetPickedEffectName(std::string name) { defaultPickedEffectName = std::move(name); }
    // One-shot effect centred on the actor's anchored position.
    void PlayBePickedEffect();
    // The first eagle comes once the last picture piece is gone; only from a picture piece.
    void ShowEagle();

    // MapDataUtils::GetLevelEventName.
    static std::string GetLevelEventName(int mapID, std::string_view suffix);
    // A pick-up's 40 px trigger and its looping animation; shared with collectibles.
    static void SetUpPickUp(Actor* actor);
    // "ef_" followed by the running frame animation's prefix; other names stand as they are.
    static std::string GetEffectName(const Actor* actor, const std::string& effectName);
    // The pick-up effect (GetEffectName) at the actor's anchored position; shared with
    // collectibles, which pivot theirs at the foot.
    static void PlayPickedEffect(Actor* actor, const std::string& effectName, bool isFootPivot);

    std::string defaultPickedEffectName = "ef_";
};

}  // namespace twofold
