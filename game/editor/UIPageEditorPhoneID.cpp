// The phone editor's switch and trigger ids: the badges and the id steps.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/AbilityType.h"
#include "game/content/GameSetting.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/objects/PressSwitchBase.h"
#include "game/objects/Switch.h"
#include "game/objects/Trigger.h"
#include "game/ui/UIUtils.h"

namespace twofold {
namespace {

// A badge is the object's child of this name; its text sits at BADGE_TEXT_PATH.
const std::string BADGE_NAME = "ImageIDBG";
const std::string BADGE_TEXT_PATH = "ImageIDBG/ImageIDBGtrue/TextID";
// One cell in an object's local units.
constexpr float BADGE_SIZE = static_cast<float>(MathUtil::GIRD_LENGTH) / MathUtil::IMAGE_SCALE;
// A TV's badge stands above its screen's centre.
constexpr float TV_BADGE_Y = 10.0f;

bool IsNumbered(const Actor* actor) {
    return actor->IsExistAbility(AbilityType::SWITCH) ||
           actor->IsExistAbility(AbilityType::TRIGGER) ||
           actor->IsExistAbility(AbilityType::PRESSSWITCHBASE);
}

// "?" for an object without an id.
std::string BadgeText(const std::string& config) {
    return config.empty() || config == "-1" ? std::string("?") : config;
}

// The id a config carries, when it is a whole number.
std::optional<int32_t> WholeNumber(const std::string& config) {
    int32_t value = 0;
    if (!engine::NumberFormat::ParseInt(config, value)) return std::nullopt;
    return value;
}

engine::Text* BadgeTextOf(Actor* actor) {
    engine::GameObject* object = actor->GetGameObject();
    engine::Transform* found = object ? object->GetTransform()->Find(BADGE_TEXT_PATH) : nullptr;
    return found ? found->GetGameObject()->GetComponent<engine::Text>() : nullptr;
}

// The switch an object drives its triggers with: its own, or for a plate base its plate's.
Switch* DrivingSwitchOf(Actor* actor) {
    if (actor->IsExistAbility(AbilityType::PRESSSWITCHBASE)) {
        auto* base = actor->GetAbility<PressSwitchBase>(AbilityType::PRESSSWITCHBASE);
        Actor* plate = base ? base->GetPressSwitchActor() : nullptr;
        return plate ? plate->GetAbility<Switch>(AbilityType::SWITCH) : nullptr;
    }
    return actor->GetAbility<Switch>(AbilityType::SWITCH);
}

}  // namespace

void UIPageEditorPhone::EnsureImageID() {
    if (!imageIDCache && imageID) {
        listImageIDs.clear();
        listImageIDs.emplace_back(imageID.Get());
        engine::GameObject* page = GetGameObject();
        engine::Image* cache = engine::Instantiate(imageID.Get(), page);
        if (cache) {
            engine::GameObject* object = cache->GetGameObject();
            object->SetParent(page, false);
            cache->SetRaycastTarget(false);
            object->SetName(imageID->GetGameObject()->GetName());
            object->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
            object->SetActive(false);
            imageIDCache = cache;
        }
    }
    std::erase_if(listImageIDs, [](const engine::Ref<engine::Image>& badge) {
        return !badge || !badge->GetGameObject();
    });
}

engine::Image* UIPageEditorPhone::GetAvailableImageID() {
    isEverUsedImageID = true;
    EnsureImageID();
    // A hidden badge is free unless an object wears it: one taken from its object would leave
    // that object without a badge. Objects keep theirs when shown again (ShowSwitchTriggerID).
    for (const auto& badge : listImageIDs) {
        const engine::GameObject* object = badge->GetGameObject();
        const bool isHidden = !object->ActiveSelf() || !badge->IsEnabled();
        const engine::GameObject* parent = object->GetParent();
        const bool isWorn = parent && parent->GetComponent<Actor>();
        if (isHidden && !isWorn) return badge.Get();
    }
    if (!imageIDCache) return nullptr;
    engine::GameObject* page = GetGameObject();
    engine::Image* badge = engine::Instantiate(imageIDCache.Get(), page);
    if (!badge) return nullptr;
    engine::GameObject* object = badge->GetGameObject();
    object->SetParent(page, false);
    object->GetTransform()->SetAsLastSibling();
    badge->SetRaycastTarget(false);
    listImageIDs.emplace_back(badge);
    object->SetName(imageID ? imageID->GetGameObject()->GetName() : BADGE_NAME);
    return badge;
}

void UIPageEditorPhone::ShowSwitchTriggerID(Actor* actor) {
    if (!GameSetting::IS_USE_FOR_PHONE_EDITOR || !actor || !actor->GetGameObject()) return;
    engine::GameObject* owner = actor->GetGameObject();
    // An object keeps the badge it has, so it never carries two.
    engine::GameObject* own = owner->FindChild(BADGE_NAME);
    engine::Image* badge = own ? own->GetComponent<engine::Image>() : nullptr;
    if (badge) {
        isEverUsedImageID = true;
        EnsureImageID();
    } else {
        badge = GetAvailableImageID();
    }
    if (!badge) return;
    engine::GameObject* object = badge->GetGameObject();
    badge->SetEnabled(true);
    object->SetActive(true);

    engine::RectTransform* rect = object->GetRectTransform();
    object->SetParent(owner, false);
    rect->SetSizeDelta({BADGE_SIZE, BADGE_SIZE});
    UIUtils::SetAngle(rect, 0.0f);
    if (engine::Text* text = object->GetComponentInChildren<engine::Text>(true))
        text->SetText(BadgeText(actor->GetConfig()));
    rect->SetAnchoredPosition({0.0f, actor->IsExistAbility(AbilityType::TV) ? TV_BADGE_Y : 0.0f});
}

void UIPageEditorPhone::ChangeNumOfTrigger(int32_t changeValue) {
    Actor* actor = selectActorToAttribute ? selectActorToAttribute.Get() : nullptr;
    if (!actor || changeValue == 0) return;
    // A config that holds no id above 0 ("", "-1", "0") steps like an empty one.
    const std::optional<int32_t> current = WholeNumber(actor->GetConfig());
    const bool hasID = current && *current > 0;
    const bool isTrigger = actor->IsExistAbility(AbilityType::TRIGGER);
    // Each try steps one further away; only triggers must not share an id.
    for (int64_t step = changeValue;; step += changeValue > 0 ? 1 : -1) {
        const int64_t value = hasID ? *current + step : std::llabs(step);
        // Never down to 0, never past what a config can hold.
        if (value <= 0 || value > std::numeric_limits<int32_t>::max()) return;
        const auto id = static_cast<int32_t>(value);
        if (isTrigger && !ActorManager::GetInstance()->GetTriggers(id).empty()) continue;
        RefreshActorIDText(actor, std::to_string(id));
        if (textIdForSet) textIdForSet->SetText(std::to_string(id));
        return;
    }
}

void UIPageEditorPhone::RefreshActorIDText(Actor* actor, const std::string& value) {
    if (!actor || actor->IsNullActor() || !IsNumbered(actor) ||
        actor->IsExistAbility(AbilityType::PRESSSWITCH))
        return;
    const std::optional<int32_t> oldID = WholeNumber(actor->GetConfig());
    actor->SetConfig(value);
    if (actor->IsExistAbility(AbilityType::PRESSSWITCHBASE)) {
        auto* base = actor->GetAbility<PressSwitchBase>(AbilityType::PRESSSWITCHBASE);
        if (Actor* plate = base ? base->GetPressSwitchActor() : nullptr) plate->SetConfig(value);
    }

    // An object whose badge went to another while the badges were hidden gets one back.
    engine::Text* text = BadgeTextOf(actor);
    if (!text) {
        ShowSwitchTriggerID(actor);
        text = BadgeTextOf(actor);
    }
    if (text) text->SetText(BadgeText(value));

    ActorManager* manager = ActorManager::GetInstance();
    if (actor->IsExistAbility(AbilityType::SWITCH) ||
        actor->IsExistAbility(AbilityType::PRESSSWITCHBASE)) {
        Switch* drive = DrivingSwitchOf(actor);
        if (!drive) return;
        for (Ability* ability : manager->GetLiveAbilities(AbilityType::TRIGGER)) {
            auto* trigger = engine::CastTo<Trigger>(ability);
            if (!trigger) continue;
            const int triggerID = trigger->GetTriggerID();
            const int switchID = drive->GetSwitchID();
            // Only ids above 0 connect anything.
            if (triggerID > 0 && triggerID == switchID) {
                if (drive->IsOn())
                    trigger->TurnOn();
                else
                    trigger->TurnOff();
            } else if (oldID && *oldID == triggerID) {
                // The triggers it left are no longer driven by it.
                trigger->TurnOff();
            }
        }
    }
    if (actor->IsExistAbility(AbilityType::TRIGGER)) {
        auto* trigger = actor->GetAbility<Trigger>(AbilityType::TRIGGER);
        if (!trigger) return;
        // On while any switch of its new id is on. Decided before turning, so that turning off
        // does not first switch off the switches it is about to join.
        const int triggerID = trigger->GetTriggerID();
        bool isDriven = false;
        for (Ability* ability : manager->GetLiveAbilities(AbilityType::SWITCH)) {
            auto* sw = engine::CastTo<Switch>(ability);
            if (sw && triggerID > 0 && sw->GetSwitchID() == triggerID && sw->IsOn())
                isDriven = true;
        }
        if (isDriven)
            trigger->TurnOn();
        else
            trigger->TurnOff();
    }
}

void UIPageEditorPhone::OnSwitchTriggerIDChanged(const std::string& value) {
    RefreshActorIDText(GetCurSelectActor(), value);
}

}  // namespace twofold
