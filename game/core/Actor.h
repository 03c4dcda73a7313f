#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Cast.h"
#include "game/content/AbilityType.h"
#include "game/core/Ability.h"
#include "game/core/AbilityFactory.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Image;
class Material;
class RectTransform;
}  // namespace engine

namespace twofold {

enum class AtlasTpye : int32_t;  // game/look/AtlasTpye.h

// A level object on a canvas image. It has no behaviour of its own: it owns its abilities (at
// most one per AbilityType) and forwards the engine's and the level flow's events to them in list
// order. Registers itself in the ActorManager when created, unless `isNotGameActor` is set then.
//
// Copies made by Instantiate take the plain fields only: no abilities (an ability belongs to one
// actor and registers when it is added), no parent or children links, no cached components. A
// copy's own creation re-adds `abilityExternel`.
class Actor : public BaseBehaviour {
  public:
    using AbilityList = std::vector<std::unique_ptr<Ability>>;
    // Tick, FixedTick and the stays reach an actor only while one of its abilities hears them,
    // and the stays go to those abilities only.
    using FrameHookForwarder = Actor;

    // User-provided, so a new actor is not zero-filled before its initializers run; every
    // member keeps an initializer (a level build makes thousands).
    Actor() {}  // NOLINT(modernize-use-equals-default)
    Actor(const Actor& other);
    ~Actor() override;
    ENGINE_CLONEABLE(Actor)
    ENGINE_SCENE_POOLED(Actor)

    // Caches, InitAbility, InitInternelData, then registers (unless isNotGameActor).
    void OnCreate() override;
    void OnBegin() override {}
    void Tick() override;
    void FixedTick() override;
    void OnContactEnter(const engine::Collision2D& collision) override;
    void OnContactStay(const engine::Collision2D& collision) override;
    void OnContactExit(const engine::Collision2D& collision) override;
    void OnOverlapEnter(engine::Collider2D* other) override;
    void OnOverlapStay(engine::Collider2D* other) override;
    void OnOverlapExit(engine::Collider2D* other) override;
    // Abilities' OnDestroyed, unregistering, then the children's scene objects are destroyed.
    // An actor that never had an ability list does none of it.
    void OnDestroyed() override;
    // Makes `child` a part of this actor: it is destroyed with it.
    virtual void AddRandomThingChildren(Actor* child);
    // A GREYINSIDE actor turns grey before its abilities hear of the switch.
    virtual void OnChangeToInsideWorld();
    virtual void OnChangeToOutsideWorld();
    virtual void OnGameStateEnterIdle();
    virtual void OnGameStateEnterStart();
    virtual void OnGameStateEnterRestart();
    virtual void OnGameStateEnterPlaying();
    virtual bool IsPlayer() const { return false; }
    // Adds `abilityExternel` unless it is NULL_.
    virtual void InitAbility();
    virtual void InitInternelData() {}

    // Creates the ability class of `type` and adds it. Types outside 0..CHECKPOINT, types
    // without a class and types already present add nothing; the list exists afterwards anyway.
    void AddAbility(AbilityType type);
    // Adds a ready-made ability and calls its OnAdd; one whose type is present is dropped.
    void AddAbility(std::unique_ptr<Ability> ability);
    // The mask is exact for the types it covers: neither a hit nor a miss walks the list.
    bool IsExistAbility(AbilityType type) const {
        return InMask(type) ? MaskBit(type) : FindAbility(type) != nullptr;
    }
    // AddAbility(type) for a companion whose class T is known where it is added: made
    // straight, without the factory's table. T must be the class the factory makes for `type`.
    template <class T>
    void AddAbilityOf(AbilityType type) {
        if (IsExistAbility(type)) return;
        std::unique_ptr<Ability> ability = AbilityFactory::Make<T>();
        assert(ability->abilityType == type && "AddAbilityOf: T is not the class of type");
        AddAbility(std::move(ability));
    }
    // Adds the type when missing, then GetAbility; null when the type has no class.
    template <class T>
    T* EnsureAbility(AbilityType type) {
        if (!IsExistAbility(type)) AddAbility(type);
        return GetAbility<T>(type);
    }
    // The first ability of `type` when it is a T, else null.
    template <class T>
    T* GetAbility(AbilityType type) const {
        return engine::CastTo<T>(FindAbility(type));
    }
    // The ability list itself; null before the first AddAbility.
    AbilityList* GetAllAbilities() { return hasAbilityList ? &abilities : nullptr; }
    // Every ability of `type` gets OnRemove, then leaves the list.
    void RemoveAbility(AbilityType type);
    // When `ability` is in this actor's list: its OnRemove, then it leaves the list.
    void RemoveAbility(Ability* ability);
    // Empties the list without OnRemove.
    void RemoveAllAbilities();

    // Created empty on first use.
    std::vector<engine::Ref<Actor>>& GetListChildren();
    void SetParentActor(Actor* actor) { parentActor = actor; }
    void SetIsInTemplate(bool value) { isInTemplate = value; }
    bool GetIsInTemplate() const { return isInTemplate; }
    // The number only; placing by layer is the level builder's work.
    void SetLayer(int32_t value) { layer = value; }
    int32_t GetLayer() const { return layer; }
    void SetAngle(float value) { angle = value; }
    float GetAngle() const { return angle; }
    void SetConfig(std::string value) { config = std::move(value); }
    const std::string& GetConfig() const { return config; }

    // The image on the actor's object, looked up again whenever the cached one is gone.
    engine::Image* GetImage();
    // The canvas rectangle of the actor's object, cached the same way.
    engine::RectTransform* GetRectTransform() override;
    // Drawn size in canvas px: the rectangle's size times IMAGE_SCALE.
    float GetRectTansformWidth();
    float GetRectTansformHeight();
    // Sprite by name from the atlas, then native size at the game scale.
    void SetSprite(AtlasTpye atlas, const std::string& name);
    // From the Scene atlas.
    void SetSprite(const std::string& name);
    void SetGrey(bool isGrey);
    void SetResversalColor(bool isReversal);
    void SetMainMeterial();
    // Null restores the image's default look. The light-blend material is never replaced.
    void SetImageMaterial(std::shared_ptr<engine::Material> value);
    std::shared_ptr<engine::Material> GetImageMaterial();
    bool GetEnabled() const { return IsEnabled(); }
    // Per-frame and fixed-step processing on or off; nothing once the object is gone.
    void SetEnabled(bool enabled);
    // The scene object, the cached scene object or the image is gone.
    bool IsNullActor();
    void OnPause() {}
    void OnResume() {}

    // material, isInWater and materialBeforePause are carried (and copied) but read by nothing.
    AbilityType abilityExternel = AbilityType::NULL_;
    int32_t layer = -100;
    bool isNotGameActor = false;
    std::shared_ptr<engine::Material> material;
    float angle = 0.0f;
    bool isInWater = false;
    std::string config;
    std::shared_ptr<engine::Material> materialBeforePause;
    engine::Ref<Actor> parentActor;
    bool isInTemplate = false;

  private:
    Ability* FindAbility(AbilityType type) const;
    // Calls fn on every ability by index against the live count, so additions made during the
    // walk are reached; abilities removed meanwhile stay alive until the walk ends.
    template <class Fn>
    void ForEachAbility(Fn&& fn) {
        if (!hasAbilityList) return;
        ++walkDepth;
        for (size_t i = 0; i < abilities.size(); ++i)
            fn(*abilities[i]);
        EndWalk();
    }
    void EndWalk() {
        if (--walkDepth == 0) retiredAbilities.clear();
    }
    // Takes `ability` out of the list; deleted at once, or after the running walk.
    void EraseAbility(Ability* ability);
    void EnsureAbilityList();
    void ChangeWorld();
    // Which types 0..127 the list holds, so a miss needs no walk of the list.
    static constexpr int MASK_BITS = 128;
    static bool InMask(AbilityType type) {
        return static_cast<uint32_t>(type) < static_cast<uint32_t>(MASK_BITS);
    }
    void SetMaskBit(AbilityType type, bool on);
    // Tells the engine which hooks the abilities now in the list hear; called whenever the
    // list changes.
    void HearAbilityHooks();
    // The same after `added` joined the list: an addition only adds hooks, so no walk.
    void HearAddedAbilityHooks(const Ability& added);
    bool MaskBit(AbilityType type) const {
        const auto bit = static_cast<uint32_t>(type);
        return (abilityMask[bit / 64] >> (bit % 64)) & 1u;
    }

    // In the actor itself: a level build makes thousands, and a list of its own costs a block.
    AbilityList abilities;
    bool hasAbilityList = false;  // GetAllAbilities is null until the first AddAbility
    std::array<uint64_t, 2> abilityMask{};
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> image;
    std::unique_ptr<std::vector<engine::Ref<Actor>>> listChildren;
    int walkDepth = 0;
    AbilityList retiredAbilities;
};

}  // namespace twofold
