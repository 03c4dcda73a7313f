#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/content/LazySingleton.h"

namespace twofold {

class Actor;

// The level's pool of sprite-frame effects (dust, sparkles) on layer LAYER_EFFECT, drawn from
// the effect atlas. A plain singleton of the game scene, forgotten by OnDestroyed when the scene
// ends: effect actors are pooled per effect name and an idle (finished, hidden) copy is reused
// before a new one is made; the pool only grows during a level. The scene owns the actors; the pool
// holds handles. Main thread only.
class EffectController : public LazySingleton<EffectController> {
  public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    // Plays `effectName` at the anchored canvas position (x, y) px. With `isFootPivot` the
    // effect's bottom centre stands half a cell below (x, y).
    void PlayEffect(std::string_view effectName, float x, float y, bool isLoop, bool isFootPivot);
    // A new effect actor under the level page's effect container (a root canvas object without
    // a level page), showing the effect's first frame ("1", else "01") when the atlas has one.
    Actor* CreatEffect(std::string_view effectName, bool isFootPivot);
    // Starts the effect's frames; a one-shot run hides the actor at its end.
    void PlayEffectAnimation(Actor* actor, std::string_view effectName, bool isLoop);
    // True while the actor's frame animation runs; false for null.
    bool IsEffectPlaying(Actor* actor) const;
    bool IsExistSprite(std::string_view spriteName) const;
    // Null when the effect atlas has no such sprite.
    SpritePtr GetSprite(std::string_view spriteName) const;
    // Effects end by their own animation.
    void StopEffect(std::string_view) {}

    // Forgets the pooled effect actors and names (the objects go with the level).
    void Clear();

    // Entry i is the name actor i was registered under; null before the first PlayEffect.
    const std::vector<std::string>* GetStrEffectNames() const { return strEffectNames.get(); }
    const std::vector<engine::Ref<Actor>>* GetActorEffects() const { return actorEffects.get(); }

  private:
    friend class LazySingleton<EffectController>;
    EffectController() = default;
    // The new copy registered as `registeredName` (at `slot`, or appended when slot < 0).
    void AddCopy(std::string_view effectName, const std::string& registeredName, int slot, float x,
                 float y, bool isLoop, bool isFootPivot);
    static void Place(Actor* actor, float x, float y, bool isFootPivot);
    int IndexOf(std::string_view registeredName) const;

    std::unique_ptr<std::vector<engine::Ref<Actor>>> actorEffects;
    std::unique_ptr<std::vector<std::string>> strEffectNames;
};

}  // namespace twofold
