/*
 * Runs the switches of a level, from sensor contact to the triggers that share their id. Overlap
 * callbacks filter the collider, keep the list of objects in the region and pass on to
 * OnEnterSwitchRegion, which acts by the kind of switch. Levers and TV switches are only offered
 * to the ActionController as the current switch, while plates turn on or off directly. TurnOn and
 * TurnOff guard the state, tell the triggers, then play look, sound and light. Level start and
 * restart go through the same two methods.
 */
#include "game/objects/Switch.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/NumberFormat.h"
#include "engine/physics/Collider2D.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/MapDataUtils.h"
#include "game/content/TutorialState.h"
#include "game/core/ActionController.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/PlayerBody.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/look/SoundType.h"
#include "game/objects/Boom.h"
#include "game/objects/Collision.h"
#include "game/objects/PolygonCollision.h"
#include "game/objects/PressSwitch.h"
#include "game/objects/Trigger.h"
#include "game/objects/WrenchSwitch.h"

namespace twofold {

namespace {

// Field `index` of a ';'-separated config; nullopt when it has fewer fields.
std::optional<std::string_view> Field(std::string_view config, size_t index) {
    // Each pass cuts off one field and its semicolon. For "12;1", index 0 gives "12", index 1
    // gives "1" and index 2 gives nullopt, but "12;" has an empty field 1. The result is a view
    // into the config, so that text must outlive it.
    for (size_t i = 0; i < index; ++i) {
        const size_t semicolon = config.find(';');
        if (semicolon == std::string_view::npos) return std::nullopt;
        config.remove_prefix(semicolon + 1);
    }
    return config.substr(0, config.find(';'));
}

Actor* ActorOf(const engine::Collider2D* collider) {
    engine::GameObject* object = collider ? collider->GetGameObject() : nullptr;
    return object ? object->GetComponent<Actor>() : nullptr;
}

bool HasEnabledPolygon(const Actor* actor) {
    const auto* polygon =
        actor ? actor->GetAbility<PolygonCollision>(AbilityType::POLYGONCOLLISION) : nullptr;
    return polygon && polygon->IsEnable();
}

PressSwitch* PlateOf(const Actor* actor) {
    return actor ? actor->GetAbility<PressSwitch>(AbilityType::PRESSSWITCH) : nullptr;
}

}  // namespace

// A failed parse and a real 0 look the same to callers.
int Switch::ParseID(std::string_view text) {
    int32_t id = 0;
    // Lenient: blanks and a sign allowed; beyond the int range it is no id.
    if (!engine::NumberFormat::ParseInt(text, id)) return 0;
    return id;
}

void Switch::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    // PRESSSWITCH must already be on the actor for this to see it; the flag then decides which
    // colliders count and when leaving takes effect.
    isPressSwitch = actor->IsExistAbility(AbilityType::PRESSSWITCH);
    if (Collision* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION))
        collision->SetTrigger(true);
}

// ---- ids ----

void Switch::GetIDs() {
    switchID = selfActor ? ParseID(Field(selfActor->GetConfig(), 0).value_or("")) : 0;
}

// Reads the config afresh, so a number put in by SetSwitchID lasts only until this call.
int Switch::GetSwitchID() {
    GetIDs();
    return switchID;
}

// The config "5;1" gives true; "5" has no field 1 and gives false.
bool Switch::IsDefaultOn() const {
    if (!selfActor) return false;
    const std::optional<std::string_view> field = Field(selfActor->GetConfig(), 1);
    return field && ParseID(*field) == 1;
}

// ---- turning ----

void Switch::TurnOn(bool sameIDSwitchON) {
    if (isLocked || isOn) return;
    // The state changes before the triggers run, so a call that came back to this switch from one
    // of them would stop at the guard above.
    isOn = true;
    if (!sameIDSwitchON) TurnOnTrigger();
    if (isReverse)
        PlayerTurnOffAnimation();
    else
        PlayerTurnOnAnimation();
    PlayLight();
}

void Switch::TurnOff(bool sameIDSwitchOff) {
    // isCanOff has no counterpart in TurnOn: a switch with it false can go on but not off again.
    if (isLocked || !isOn || !isCanOff) return;
    isOn = false;
    if (!sameIDSwitchOff) TurnOffTrigger();
    if (isReverse)
        PlayerTurnOnAnimation();
    else
        PlayerTurnOffAnimation();
    PlayLight();
}

void Switch::TurnOnTrigger() {
    for (Trigger* trigger : ActorManager::GetInstance()->GetTriggers(GetSwitchID()))
        if (trigger) trigger->TurnOn();
}

void Switch::TurnOffTrigger() {
    for (Trigger* trigger : ActorManager::GetInstance()->GetTriggers(GetSwitchID()))
        if (trigger) trigger->TurnOff();
}

void Switch::PlayerTurnOnAnimation() {
    if (turnOnAnimationName.empty() || !selfActor) return;
    if (auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), turnOnAnimationName,
                                 true, false, false);
    if (PressSwitch* plate = PlateOf(selfActor)) plate->PlayPressedLook();
    // An empty animation name returns before this point, so it silences the switch as well.
    PlaySwitchSound();
}

void Switch::PlayerTurnOffAnimation() {
    if (turnOffAnimationName.empty() || !selfActor) return;
    if (auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION)) {
        animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), turnOffAnimationName,
                                 true, false, false);
        // PlayReverse names no clip, so it has to follow the PlayAnimation call that sets one.
        if (isReverseOffAnimation) animation->PlayReverse(false);
    }
    if (PressSwitch* plate = PlateOf(selfActor)) plate->PlayReleasedLook();
    PlaySwitchSound();
}

// A switch with neither of these abilities makes no sound here.
void Switch::PlaySwitchSound() const {
    if (selfActor && (selfActor->IsExistAbility(AbilityType::TVSWITCH) ||
                      selfActor->IsExistAbility(AbilityType::WRENCHSWITCH)))
        AudioController::GetInstance()->Play(SoundType::switch_open_close);
}

void Switch::PlayLight() const {
    WrenchSwitch* wrench =
        selfActor ? selfActor->GetAbility<WrenchSwitch>(AbilityType::WRENCHSWITCH) : nullptr;
    if (wrench) wrench->PlayLightAnimation();
}

// ---- level states ----

void Switch::OnGameStateEnterStart() {
    Ability::OnGameStateEnterStart();
    if (IsDefaultOn()) TurnOn(false);
}

void Switch::OnGameStateEnterRestart() {
    Ability::OnGameStateEnterRestart();
    // The lock must go first, since TurnOff and TurnOn both return while it is set. TurnOff then
    // clears isOn, without which the TurnOn below would do nothing and the triggers would not be
    // told again.
    isLocked = false;
    TurnOff(false);
    if (IsDefaultOn()) TurnOn(false);
}

// ---- the sensor ----

bool Switch::IsCanIteraction(const engine::Collider2D* collider) const {
    // Levers and TV switches accept any collider, even one without an actor.
    if (!isPressSwitch) return true;
    const Actor* actor = ActorOf(collider);
    if (!actor) return false;
    if (actor->IsExistAbility(AbilityType::PRESSSWITCHBASE)) {
        // Not the plate's own base: the plate's cell is read from its place under the base, so
        // the link decides, and a base standing in the plate's cell counts as its own as well.
        const PressSwitch* plate = PlateOf(selfActor);
        const bool isOwnBase =
            (plate && plate->pressSwitchBase.Get() == actor) ||
            (selfActor && MathUtil::IsSameGird(const_cast<Actor*>(actor), selfActor));
        // Another plate's base presses this one like a body. The plate's own base falls through to
        // the list below and counts only if it also has one of those abilities.
        if (!isOwnBase) return true;
    }
    static constexpr std::array BODIES = {
        AbilityType::GRAVITY, AbilityType::DAMAGEABLEROCK, AbilityType::DAMAGEABLEROCKINSIDE,
        AbilityType::GROUND,  AbilityType::CUBEINSIDE,     AbilityType::STONE,
        AbilityType::LASER,   AbilityType::BUBBLEGUN,      AbilityType::BIGGROUND,
        AbilityType::GRASS};
    for (AbilityType type : BODIES)
        if (actor->IsExistAbility(type)) return true;
    return false;
}

bool Switch::IsExcluded(const engine::Collider2D* collider) const {
    const Actor* actor = ActorOf(collider);
    if (!actor) return false;
    if (const Boom* boom = actor->GetAbility<Boom>(AbilityType::BOOM); boom && boom->IsFadedOut())
        return true;
    return actor->IsExistAbility(AbilityType::POLYGONCOLLISION) ||
           actor->IsExistAbility(AbilityType::CHECKPOINT);
}

void Switch::OnOverlapEnter(engine::Collider2D* other) {
    Ability::OnOverlapEnter(other);
    if (!other || !IsCanIteraction(other) || IsExcluded(other)) return;
    // The object is listed even when the switch is already on, because a plate later needs to know
    // what still rests on it.
    AddObjectToList(other->GetGameObject());
    OnEnterSwitchRegion(true);
}

// Repeats the entry without listing the object. Levers and TV switches rely on this: the player
// may touch the sensor while still in a neighbouring cell, and the same-cell test passes only on a
// later call. For plates the repeats end at the guards of TurnOn and TurnOff.
void Switch::OnOverlapStay(engine::Collider2D* other) {
    Ability::OnOverlapStay(other);
    if (!other || !IsCanIteraction(other) || IsExcluded(other)) return;
    OnEnterSwitchRegion(true);
}

void Switch::OnOverlapExit(engine::Collider2D* other) {
    Ability::OnOverlapExit(other);
    if (!other || !IsCanIteraction(other)) return;
    const Actor* actor = ActorOf(other);
    // A tile whose polygon is enabled stays listed when its collider leaves, and
    // IsNoObjectInRegion keeps it for the same reason.
    if (actor && (actor->IsExistAbility(AbilityType::CHECKPOINT) || HasEnabledPolygon(actor)))
        return;
    RemoveObjectToList(other->GetGameObject());
    // A plate waits for the last body: with two boxes on it, the first to leave cuts the list from
    // 2 to 1 and nothing changes. Other switches react to each exit.
    if (!isPressSwitch || IsNoObjectInRegion()) OnEnterSwitchRegion(false);
}

void Switch::AddObjectToList(engine::GameObject* object) {
    if (!object) return;
    // One entry per object, so that a single removal on exit is enough.
    for (const auto& entry : objectsInRegion)
        if (entry.Get() == object) return;
    objectsInRegion.emplace_back(object);
}

void Switch::RemoveObjectToList(engine::GameObject* object) {
    for (size_t i = 0; i < objectsInRegion.size(); ++i) {
        if (objectsInRegion[i].Get() == object) {
            objectsInRegion.erase(objectsInRegion.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

bool Switch::IsNoObjectInRegion() {
    // The index moves on only when an entry is kept, as erasing shifts the next one into its
    // place.
    for (size_t i = 0; i < objectsInRegion.size();) {
        engine::GameObject* object = objectsInRegion[i].Get();
        bool isDrop = !object || !object->ActiveInHierarchy();
        if (!isDrop) {
            const Actor* actor = object->GetComponent<Actor>();
            const Collision* collision =
                actor ? actor->GetAbility<Collision>(AbilityType::COLLISION) : nullptr;
            // A body stops counting once its collision is a trigger or disabled, unless an enabled
            // polygon stands in for it. An object without a Collision ability is kept.
            isDrop = collision && (collision->IsTrigger() || !collision->IsEnable()) &&
                     !HasEnabledPolygon(actor);
        }
        if (isDrop)
            objectsInRegion.erase(objectsInRegion.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    return objectsInRegion.empty();
}

// The kinds are tested in order and each returns: lever, reversed plate, TV switch, and last the
// ordinary switch.
void Switch::OnEnterSwitchRegion(bool isEnter) {
    if (!selfActor) return;
    ActionController* action = ActionController::GetInstance();
    PlayerBody* player = PlayerBody::Current();
    if (selfActor->IsExistAbility(AbilityType::WRENCHSWITCH)) {
        if (!isEnter || !player) {
            action->SetCurSwitch(nullptr);
        } else if (MathUtil::IsSameGird(player, selfActor)) {
            action->SetCurSwitch(this);
            RunLeverTutorialHooks();
        }
        return;
    }
    // A body turns a reversed plate off and its leaving turns it on. As TurnOff then plays the
    // turn-on look, the plate still looks pressed under the body.
    if (isPressSwitch && isReverse) {
        if (isEnter)
            TurnOff(false);
        else
            TurnOn(false);
        return;
    }
    if (selfActor->IsExistAbility(AbilityType::TVSWITCH)) {
        if (isEnter && player) {
            if (MathUtil::IsSameGird(player, selfActor)) action->SetCurSwitch(this);
        } else {
            action->SetCurSwitch(nullptr);
        }
        const TutorialState* tutorial = TutorialState::Current();
        if (tutorial && MapDataUtils::IsCanDoTVTutorial() && tutorial->indexOfTutorial == 1)
            EventHub::Raise(AbilityTutorialStepped{AbilityTutorial::TV, 2});
        return;
    }
    if (isEnter)
        TurnOn(false);
    else
        TurnOff(false);
}

void Switch::RunLeverTutorialHooks() const {
    const TutorialState* tutorial = TutorialState::Current();
    if (!tutorial) return;
    // Each step moves the counter one on from the value named, then runs that tutorial.
    auto step = [tutorial](int from, AbilityTutorial run) {
        // The index is read at each call, not when the lambda is made. At index 7 in the boom
        // tutorial the event carries 8; an index that matches no step raises nothing.
        if (tutorial->indexOfTutorial != from) return;
        EventHub::Raise(AbilityTutorialStepped{run, from + 1});
    };
    if (MapDataUtils::IsCanDoBoomTutorial()) {
        step(7, AbilityTutorial::Boom);
        step(2, AbilityTutorial::Boom);
    }
    if (MapDataUtils::IsCanDoDamageableOutsideTutorial())
        step(1, AbilityTutorial::DamageableOutside);
    if (MapDataUtils::IsCanDoNogravityTutorial()) {
        step(9, AbilityTutorial::Nogravity);
        step(3, AbilityTutorial::Nogravity);
    }
}

}  // namespace twofold
