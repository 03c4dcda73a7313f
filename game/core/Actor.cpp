/*
 * Keeps an actor's abilities and passes engine and level events on to them. Three records must
 * agree after a change to the list: the list itself, the bit mask that answers lookups, and the
 * set of hooks reported to the engine. Callbacks may add or remove abilities while they run, so
 * each one is made with walkDepth raised, and abilities taken out meanwhile wait in
 * retiredAbilities until the outermost walk ends. The rest looks up the actor's image and
 * rectangle on demand and changes the sprite or material through them.
 */
#include "game/core/Actor.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/content/GameDataController.h"
#include "game/core/AbilityFactory.h"
#include "game/core/ActorManager.h"
#include "game/core/ComponentHelper.h"
#include "game/core/ElementHelper.h"
#include "game/core/MathUtil.h"
#include "game/look/AtlasHelper.h"
#include "game/look/MaterialHelper.h"

namespace twofold {

// Members missing from this list start from their own initializers, so a new plain field has to be
// added here to reach copies.
Actor::Actor(const Actor& other)
    : BaseBehaviour(other),
      abilityExternel(other.abilityExternel),
      layer(other.layer),
      isNotGameActor(other.isNotGameActor),
      material(other.material),
      angle(other.angle),
      isInWater(other.isInWater),
      config(other.config),
      materialBeforePause(other.materialBeforePause),
      isInTemplate(other.isInTemplate) {
    // hasAbilityList is still false here, so the hooks reported are none, whatever the source
    // actor heard.
    HearAbilityHooks();  // a copy starts without abilities
}

Actor::~Actor() = default;

void Actor::OnCreate() {
    BaseBehaviour::OnCreate();
    // The external ability is added, and its OnAdd run, before the actor is handed to the manager.
    // isNotGameActor is read last, so a value set during either init step still counts.
    InitAbility();
    InitInternelData();
    if (!isNotGameActor) ActorManager::GetInstance()->AddActor(this);
}

void Actor::Tick() {
    ForEachAbility([](Ability& a) { a.Tick(); });
}

void Actor::FixedTick() {
    ForEachAbility([](Ability& a) { a.FixedTick(); });
}

void Actor::OnContactEnter(const engine::Collision2D& collision) {
    ForEachAbility([&collision](Ability& a) { a.OnContactEnter(collision); });
}

void Actor::OnContactStay(const engine::Collision2D& collision) {
    ForEachAbility([&collision](Ability& a) {
        // The engine calls the actor when at least one ability hears the stay; this test keeps it
        // from the others in the list.
        if (a.Hears(engine::Component::CONTACT_STAY)) a.OnContactStay(collision);
    });
}

void Actor::OnContactExit(const engine::Collision2D& collision) {
    ForEachAbility([&collision](Ability& a) { a.OnContactExit(collision); });
}

void Actor::OnOverlapEnter(engine::Collider2D* other) {
    ForEachAbility([other](Ability& a) { a.OnOverlapEnter(other); });
}

void Actor::OnOverlapStay(engine::Collider2D* other) {
    ForEachAbility([other](Ability& a) {
        if (a.Hears(engine::Component::OVERLAP_STAY)) a.OnOverlapStay(other);
    });
}

void Actor::OnOverlapExit(engine::Collider2D* other) {
    ForEachAbility([other](Ability& a) { a.OnOverlapExit(other); });
}

void Actor::OnDestroyed() {
    if (!hasAbilityList) return;
    // Abilities hear of the end first, while the list is whole and the actor has not yet been
    // taken out of the manager.
    ForEachAbility([](Ability& a) { a.OnDestroyed(); });
    if (!ActorManager::IsInstanceNull()) {
        std::vector<AbilityType> types;
        types.reserve(abilities.size());
        // Collected after the callbacks, so an ability that left the list during OnDestroyed is
        // not among the types passed on.
        for (const auto& a : abilities)
            types.push_back(a->abilityType);
        ActorManager::GetInstance()->RemoveDestroyedActor(this, types);
    }
    if (listChildren) {
        for (const auto& child : *listChildren) {
            // A child may have been destroyed earlier on its own; its reference then reads as none
            // and is skipped.
            if (child) engine::Destroy(child->GetGameObject());
        }
        listChildren->clear();
    }
}

void Actor::AddRandomThingChildren(Actor* child) {
    if (!child) return;
    child->parentActor = this;
    GetListChildren().push_back(child);
}

void Actor::OnChangeToInsideWorld() {
    ChangeWorld();
    ForEachAbility([](Ability& a) { a.OnChangeToInsideWorld(); });
}

void Actor::OnChangeToOutsideWorld() {
    ChangeWorld();
    ForEachAbility([](Ability& a) { a.OnChangeToOutsideWorld(); });
}

void Actor::OnGameStateEnterIdle() {
    ForEachAbility([](Ability& a) { a.OnGameStateEnterIdle(); });
}

void Actor::OnGameStateEnterStart() {
    ForEachAbility([](Ability& a) { a.OnGameStateEnterStart(); });
}

void Actor::OnGameStateEnterRestart() {
    ForEachAbility([](Ability& a) { a.OnGameStateEnterRestart(); });
}

void Actor::OnGameStateEnterPlaying() {
    ForEachAbility([](Ability& a) { a.OnGameStateEnterPlaying(); });
}

void Actor::InitAbility() {
    if (abilityExternel != AbilityType::NULL_) AddAbility(abilityExternel);
}

void Actor::AddAbility(AbilityType type) {
    EnsureAbilityList();
    // Compared unsigned, so NULL_ and every negative value are out of range.
    if (static_cast<uint32_t>(type) > static_cast<uint32_t>(ABILITY_TYPE_MAX)) return;
    // Tested before the factory call so that no ability is built just to be dropped. The other
    // overload tests again because ready-made abilities come to it directly.
    if (IsExistAbility(type)) return;
    std::unique_ptr<Ability> ability = AbilityFactory::Create(type);
    if (ability) AddAbility(std::move(ability));
}

void Actor::AddAbility(std::unique_ptr<Ability> ability) {
    if (!ability) return;
    EnsureAbilityList();
    if (IsExistAbility(ability->abilityType)) return;
    Ability* added = ability.get();
    // The mask, list and hooks are all updated before OnAdd, so the ability can already be found
    // there and may add companions. A companion's own AddAbility raises walkDepth to 2, and
    // retired abilities are freed only when the outer call brings it back to 0. An ability removed
    // within its own OnAdd therefore outlives that call.
    if (InMask(added->abilityType)) SetMaskBit(added->abilityType, true);
    abilities.push_back(std::move(ability));
    HearAddedAbilityHooks(*added);
    ++walkDepth;
    added->OnAdd(this);
    EndWalk();
}

Ability* Actor::FindAbility(AbilityType type) const {
    // For types 0 to 127 a clear bit settles the miss at once. Types above that have no bit and
    // depend on the search below.
    if (!hasAbilityList || (InMask(type) && !MaskBit(type))) return nullptr;
    for (const auto& a : abilities) {
        if (a->abilityType == type) return a.get();
    }
    return nullptr;
}

void Actor::RemoveAbility(AbilityType type) {
    if (!hasAbilityList) return;
    for (size_t i = 0; i < abilities.size();) {
        Ability* a = abilities[i].get();
        if (a->abilityType != type) {
            ++i;
            continue;
        }
        // The raised depth keeps the ability alive through OnRemove and EraseAbility. The index
        // does not advance afterwards, because erasing moves the next ability into this place: in
        // A, B, C, removing B at 1 puts C at 1.
        ++walkDepth;
        a->OnRemove();
        EraseAbility(a);
        EndWalk();
    }
}

void Actor::RemoveAbility(Ability* ability) {
    if (!hasAbilityList || !ability) return;
    const bool owned = std::any_of(abilities.begin(), abilities.end(),
                                   [ability](const auto& a) { return a.get() == ability; });
    // Another actor's ability must not unregister its owner from here.
    if (!owned) return;
    ++walkDepth;
    ability->OnRemove();
    EraseAbility(ability);
    EndWalk();
}

void Actor::RemoveAllAbilities() {
    if (!hasAbilityList) return;
    // During a walk an ability's own method may be on the call stack, so ownership moves to the
    // retired list instead of ending here. The walk then sees a size of 0 and stops.
    if (walkDepth > 0) {
        for (auto& a : abilities)
            retiredAbilities.push_back(std::move(a));
    }
    abilities.clear();
    abilityMask = {};
    HearAbilityHooks();
}

void Actor::EraseAbility(Ability* ability) {
    auto it = std::find_if(abilities.begin(), abilities.end(),
                           [ability](const auto& a) { return a.get() == ability; });
    if (it == abilities.end()) return;
    // Ownership is taken out before the erase so that the type can still be read. Outside a walk
    // the ability is deleted when this function returns.
    std::unique_ptr<Ability> taken = std::move(*it);
    abilities.erase(it);
    const AbilityType type = taken->abilityType;
    // The bit is worked out from what remains, so it stays set if another ability of the same type
    // is still listed.
    if (InMask(type))
        SetMaskBit(type, std::any_of(abilities.begin(), abilities.end(),
                                     [type](const auto& a) { return a->abilityType == type; }));
    HearAbilityHooks();
    if (walkDepth > 0) retiredAbilities.push_back(std::move(taken));
}

void Actor::HearAbilityHooks() {
    uint8_t heard = 0;
    if (hasAbilityList) {
        // Built anew from the whole list, because a removed ability's hook may still be heard by
        // another. If one hears 0b01 and another 0b11, dropping the second must leave 0b01.
        for (const auto& a : abilities)
            heard |= a->HeardHooks();
    }
    HearForwardedHooks(heard);
}

void Actor::HearAddedAbilityHooks(const Ability& added) {
    // Most companions add nothing the engine does not dispatch already.
    HearForwardedHooks(static_cast<uint8_t>(ForwardedHooksHeard() | added.HeardHooks()));
}

void Actor::SetMaskBit(AbilityType type, bool on) {
    // Type 70 lands in word 70 / 64 = 1 at bit 70 % 64 = 6. Callers check InMask first, since a
    // type of 128 or more would index past the two words. The 64-bit one is needed for shifts of
    // up to 63.
    const auto bit = static_cast<uint32_t>(type);
    const uint64_t flag = uint64_t{1} << (bit % 64);
    if (on) {
        abilityMask[bit / 64] |= flag;
    } else {
        abilityMask[bit / 64] &= ~flag;
    }
}

void Actor::EnsureAbilityList() {
    if (hasAbilityList) return;
    hasAbilityList = true;
    // An object's kind adds its companions (a ground tile three): one allocation, not three.
    abilities.reserve(4);
}

std::vector<engine::Ref<Actor>>& Actor::GetListChildren() {
    if (!listChildren) listChildren = std::make_unique<std::vector<engine::Ref<Actor>>>();
    return *listChildren;
}

engine::Image* Actor::GetImage() {
    if (engine::Image* cached = image.Get()) return cached;
    // A failed search is not remembered, so an actor without an image searches again on each call.
    engine::Image* found = ComponentHelper::FastGetComponent<engine::Image>(this);
    image = found;
    return found;
}

engine::RectTransform* Actor::GetRectTransform() {
    if (engine::RectTransform* cached = rectTransform.Get()) return cached;
    // The object's own transform is its first component: no search when it is a rectangle.
    const engine::GameObject* object = GetGameObject();
    engine::RectTransform* found = object ? object->GetRectTransform() : nullptr;
    if (!found) found = ComponentHelper::FastGetComponent<engine::RectTransform>(object);
    rectTransform = found;
    return found;
}

float Actor::GetRectTansformWidth() {
    engine::RectTransform* rect = GetRectTransform();
    // An actor without a rectangle measures 0.
    return rect ? rect->GetSize().x * MathUtil::IMAGE_SCALE : 0.0f;
}

float Actor::GetRectTansformHeight() {
    engine::RectTransform* rect = GetRectTransform();
    return rect ? rect->GetSize().y * MathUtil::IMAGE_SCALE : 0.0f;
}

void Actor::SetSprite(AtlasTpye atlas, const std::string& name) {
    engine::Image* img = GetImage();
    if (!img) return;
    // The sprite is set first because the native size is taken from the sprite the image then
    // shows.
    img->SetSprite(AtlasHelper::GetInstance()->GetSprite(atlas, name));
    ElementHelper::SetNativeSize(img);
}

void Actor::SetSprite(const std::string& name) {
    SetSprite(AtlasTpye::SCENE, name);
}

void Actor::SetGrey(bool isGrey) {
    // Grey and reversed colour share the one material slot, so they do not combine: SetGrey(false)
    // also clears a reversal set earlier.
    SetImageMaterial(isGrey ? MaterialHelper::GetInstance()->GetGreyMaterial() : nullptr);
}

void Actor::SetResversalColor(bool isReversal) {
    SetImageMaterial(isReversal ? MaterialHelper::GetInstance()->GetResversalMaterial() : nullptr);
}

void Actor::SetMainMeterial() {
    SetImageMaterial(MaterialHelper::GetInstance()->GetMainMaterial());
}

void Actor::SetImageMaterial(std::shared_ptr<engine::Material> value) {
    engine::Image* img = GetImage();
    if (!img) return;
    const auto& current = img->GetMaterial();
    // The test for a current material keeps an image with none from matching a light material that
    // is itself null, which would block the change.
    if (current && current == MaterialHelper::GetInstance()->GetLightMaterial()) return;
    img->SetMaterial(std::move(value));
}

std::shared_ptr<engine::Material> Actor::GetImageMaterial() {
    engine::Image* img = GetImage();
    return img ? img->GetMaterial() : nullptr;
}

void Actor::SetEnabled(bool enabled) {
    if (!GetGameObject()) return;
    engine::Component::SetEnabled(enabled);
}

bool Actor::IsNullActor() {
    return !GetGameObject() || !myGameObject || !GetImage();
}

void Actor::ChangeWorld() {
    // Decided by the controller's inside flag, not by which hook called, so the flag must be up to
    // date before the actors are told. Nothing here takes the grey away again.
    if (GameDataController::GetInstance()->GetIsInside() && IsExistAbility(AbilityType::GREYINSIDE))
        SetGrey(true);
}

}  // namespace twofold
