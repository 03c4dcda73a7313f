/*
 * Builds the base of a press switch and the plate that sits on it, and looks after both while the
 * level runs. OnAdd creates the plate as a child with its own actor; from then on each Tick copies
 * a changed config to the plate and corrects a plate whose on state no longer fits its empty
 * sensor. The glow methods are called by the plate when it is pressed or released, and at creation
 * for the kind that glows at rest.
 */
#include "game/objects/PressSwitchBase.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Collision.h"
#include "game/objects/LightLine.h"
#include "game/objects/PressSwitch.h"
#include "game/objects/Switch.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr std::string_view CLONE_SUFFIX = "(Clone)";

// Calls fn with every live switch of `id` other than `self`.
template <class Fn>
void ForEachOtherSwitch(const Switch* self, int id, Fn&& fn) {
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::SWITCH)) {
        if (!ActorManager::IsLive(entry)) continue;
        Switch* other = entry->GetAbility<Switch>(AbilityType::SWITCH);
        if (other && other != self && other->GetSwitchID() == id) fn(*other);
    }
}

}  // namespace

void PressSwitchBase::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    actor->EnsureAbility<Collision>(AbilityType::COLLISION);
    CreatPressButton();
}

void PressSwitchBase::Tick() {
    CheckConfig();
    FixBug_SwitchProblem();
}

void PressSwitchBase::OnGameStateEnterStart() {
    Ability::OnGameStateEnterStart();
    PlayLightAnimation();
}

std::string PressSwitchBase::BaseName() const {
    if (!selfActor || !selfActor->GetGameObject()) return {};
    std::string name = selfActor->GetGameObject()->GetName();
    // "switch_b_cube(Clone)" becomes "switch_b_cube", from which the glow frames
    // "switch_b_cube_on_" and the still sprite are named. The search repeats until no suffix is
    // left.
    for (size_t at = name.find(CLONE_SUFFIX); at != std::string::npos; at = name.find(CLONE_SUFFIX))
        name.erase(at, CLONE_SUFFIX.size());
    return name;
}

PressSwitch* PressSwitchBase::GetPressSwitch() const {
    Actor* plate = pressSwitch.Get();
    return plate ? plate->GetAbility<PressSwitch>(AbilityType::PRESSSWITCH) : nullptr;
}

void PressSwitchBase::CreatPressButton() {
    if (pressSwitch || !selfActor) return;
    engine::RectTransform* owner = selfActor->GetRectTransform();
    if (!owner) return;
    engine::Image* image = UIUtils::CreatImage();
    engine::GameObject* object = image->GetGameObject();
    // The name must be set before the ability is added, since PressSwitch::OnAdd derives its
    // animation prefix from it.
    object->SetName(pressSwitchName);
    image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, pressSwitchName));
    image->SetNativeSize();
    UIUtils::SetParent(object->GetTransform(), owner, false);
    // The base already draws at the image scale.
    object->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // The offset is divided by the image scale because the parent's scale multiplies it again.
    UIUtils::SetPosition(object->GetRectTransform(), 0.0f,
                         MathUtil::GIRD_LENGTH / MathUtil::IMAGE_SCALE);
    Actor* plate = object->AddComponent<Actor>();
    // Stored before GetPressSwitch is called below, which finds the plate through this reference.
    pressSwitch = plate;
    plate->AddAbility(AbilityType::PRESSSWITCH);
    PressSwitch* press = GetPressSwitch();
    if (press) press->SetPressSwitchBase(this);
    plate->SetConfig(selfActor->GetConfig());
    // Needs the base set above: without one IsSetReverse answers false, and a reversible switch
    // would start out glowing.
    if (press && !press->IsSetReverse()) PlayTurnOnAnimaton();
}

void PressSwitchBase::PlayTurnOnAnimaton() {
    if (!selfActor) return;
    if (auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), BaseName() + "_on_",
                                 true, true, false);
}

void PressSwitchBase::PlayTurnOffAnimation() {
    if (!selfActor) return;
    // The animation is stopped before the still sprite goes on, so that its frames do not replace
    // it.
    if (auto* animation = selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->StopAnimation();
    selfActor->SetSprite(AtlasTpye::SCENE, BaseName());
}

void PressSwitchBase::CheckConfig() {
    Actor* plate = pressSwitch.Get();
    if (plate && selfActor && plate->GetConfig() != selfActor->GetConfig())
        plate->SetConfig(selfActor->GetConfig());
}

void PressSwitchBase::FixBug_SwitchProblem() {
    Switch* sw = pressSwitch ? pressSwitch->GetAbility<Switch>(AbilityType::SWITCH) : nullptr;
    // A plate with a body on it is left alone; the corrections below are for empty ones.
    if (!sw || !sw->IsNoObjectInRegion()) return;
    const int id = sw->GetSwitchID();
    if (!sw->GetIsReverse() && sw->IsOn()) {
        bool isOtherOn = false;
        // Switches with the same id count as a group. If plate A is empty but on while B is on, A
        // stays on; once B is off, A is turned off. A plate alone in its group is turned off at
        // once.
        ForEachOtherSwitch(sw, id, [&](Switch& other) { isOtherOn = isOtherOn || other.IsOn(); });
        if (!isOtherOn) sw->TurnOff(false);
    }
    if (sw->GetIsReverse() && !sw->IsOn()) {
        bool isAllOn = true;
        // The reversed case mirrors this: an empty plate that is off turns on when the others of
        // its id are all on, or when there are no others. The turn comes after the walk over the
        // list, not during it.
        ForEachOtherSwitch(sw, id, [&](Switch& other) { isAllOn = isAllOn && other.IsOn(); });
        if (isAllOn) sw->TurnOn(false);
    }
}

void PressSwitchBase::PlayLightAnimation() {
    if (!selfActor) return;
    if (auto* light = selfActor->EnsureAbility<LightLine>(AbilityType::LIGHTLINE))
        light->ShowLightAnimation(lightAnimationName);
}

}  // namespace twofold
