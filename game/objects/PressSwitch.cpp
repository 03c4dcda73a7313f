/*
 * Sets up the moving plate of a press switch and keeps its look in step with its base. OnAdd
 * prepares the Switch, sensor and body; later the world changes turn that Switch over, and the
 * pressed and released looks drive the plate's frames, the base's glow and the sound. The base's
 * name decides the kind, so the base must be set before IsSetReverse can answer true.
 */
#include "game/objects/PressSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Actor.h"
#include "game/core/LevelView.h"
#include "game/flow/GameController.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/look/SoundType.h"
#include "game/objects/Collision.h"
#include "game/objects/PressSwitchBase.h"
#include "game/objects/Switch.h"

namespace twofold {

namespace {

constexpr float SENSOR_WIDTH = 80.0f;      // px
constexpr float SENSOR_HEIGHT = 40.0f;     // px
constexpr float SENSOR_OFFSET_Y = -40.0f;  // px
// A frame then lasts 0.001 s: the press advances one frame per rendered frame.
constexpr float PRESSED_SPEED = 100.0f;

Switch* SwitchOf(Actor* actor) {
    return actor ? actor->GetAbility<Switch>(AbilityType::SWITCH) : nullptr;
}

}  // namespace

void PressSwitch::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor || !actor->GetGameObject()) return;
    engine::GameObject* object = actor->GetGameObject();
    const std::string& name = object->GetName();
    const size_t cut = name.rfind('_');
    // Keeps the name up to and including its last underscore: "plate_press_01" becomes
    // "plate_press_". A name without one is used whole. On and off share this prefix, as the
    // release is the press played backwards.
    const std::string prefix = cut == std::string::npos ? name : name.substr(0, cut + 1);
    if (Switch* sw = actor->EnsureAbility<Switch>(AbilityType::SWITCH)) {
        sw->SetTurnOffAnimation(prefix, false);
        sw->SetTurnOnAnimation(prefix);
    }
    if (auto* collision = actor->GetAbility<Collision>(AbilityType::COLLISION)) {
        collision->colliderSizeX = SENSOR_WIDTH;
        collision->colliderSizeY = SENSOR_HEIGHT;
        collision->colliderOffsetY = SENSOR_OFFSET_Y;
        collision->RefreshColliderSize();
    }
    auto* body = object->GetComponent<engine::Rigidbody2D>();
    if (!body) body = object->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ALL);
}

PressSwitchBase* PressSwitch::GetPressSwitchBase() const {
    Actor* base = pressSwitchBase.Get();
    return base ? base->GetAbility<PressSwitchBase>(AbilityType::PRESSSWITCHBASE) : nullptr;
}

void PressSwitch::SetPressSwitchBase(PressSwitchBase* base) {
    // Stores the base's actor, not the ability, so GetPressSwitchBase looks the ability up afresh
    // each time.
    pressSwitchBase = base ? base->GetActor() : nullptr;
}

bool PressSwitch::IsSetReverse() const {
    const Actor* base = pressSwitchBase.Get();
    if (!base || !base->GetGameObject()) return false;
    // This is a prefix test, so "switch_c_cube(Clone)" still counts as the laser kind and gives
    // false.
    return base->GetGameObject()->GetName().rfind(laserPressSwitchSpriteName, 0) != 0;
}

void PressSwitch::OnChangeToInsideWorld() {
    Ability::OnChangeToInsideWorld();
    SetReverse(true);
}

void PressSwitch::OnChangeToOutsideWorld() {
    Ability::OnChangeToOutsideWorld();
    SetReverse(false);
}

void PressSwitch::SetReverse(bool isReverse) {
    Switch* sw = SwitchOf(selfActor);
    if (!sw || !IsSetReverse()) return;
    sw->SetReverse(isReverse);
    // The flag is forced first so that the turn runs even when the plate already had that state.
    sw->SetIsOn(!isReverse);
    // An empty plate rests on in the inside world and off in the outside one. Going inside sets
    // the flag to off and then turns on; coming out does the opposite.
    if (isReverse)
        sw->TurnOn(false);
    else
        sw->TurnOff(false);
}

void PressSwitch::PlayPressedLook() {
    if (PressSwitchBase* base = GetPressSwitchBase()) {
        // The laser kind glows at rest, so pressing puts its glow out, while pressing the other
        // kind lights it.
        if (IsSetReverse())
            base->PlayTurnOnAnimaton();
        else
            base->PlayTurnOffAnimation();
    }
    if (auto* animation = selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->SetScale(PRESSED_SPEED);
    PlaySound();
}

void PressSwitch::PlayReleasedLook() {
    if (auto* animation = selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION)) {
        animation->PlayReverse(false);
        // Undoes the high speed left by PlayPressedLook, so the release runs at normal pace.
        animation->SetScale(1.0f);
    }
    if (PressSwitchBase* base = GetPressSwitchBase()) {
        if (IsSetReverse())
            base->PlayTurnOffAnimation();
        else
            base->PlayTurnOnAnimaton();
    }
    PlaySound();
}

void PressSwitch::PlaySound() const {
    const LevelView* view = LevelView::Current();
    // Without a current level view the sound still plays.
    if (view && view->IsCurIsTownMap()) return;
    AudioController::GetInstance()->Play(SoundType::laser_switch);
}

}  // namespace twofold
