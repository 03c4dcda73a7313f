/*
 * Runs two things side by side after Fire: a countdown that ends in dropping the cube, and a line
 * image that fills and may then fade. Tick advances both, the countdown by time and the line by a
 * fixed step per call. isWillFire marks a pending drop and is cleared once the drop is handled.
 * The cube and the line are made on first need, then kept through handles and used again.
 */
#include "game/objects/Flag.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Boom.h"
#include "game/objects/LightLine.h"
#include "game/objects/Switch.h"
#include "game/objects/Trigger.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr const char* LINE_SPRITE = "mark_line";

// The first live switch in registry order whose id is `id` and, when `isOnOnly`, that is on.
Switch* FindSwitch(int id, bool isOnOnly) {
    ActorManager::ActorList& switches =
        ActorManager::GetInstance()->GetAbilityActors(AbilityType::SWITCH);
    for (size_t i = 0; i < switches.size(); ++i) {
        if (!ActorManager::IsLive(switches[i])) continue;
        Switch* sw = switches[i]->GetAbility<Switch>(AbilityType::SWITCH);
        if (sw && sw->GetSwitchID() == id && (!isOnOnly || sw->IsOn())) return sw;
    }
    return nullptr;
}

}  // namespace

void Flag::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!selfActor) return;
    if (auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayLoopAnimation();
    selfActor->AddAbility(AbilityType::PUSHABLE);
    if (auto* trigger = selfActor->EnsureAbility<Trigger>(AbilityType::TRIGGER))
        trigger->SetIsContinueAnimationAtTurnOff(true);
}

void Flag::Tick() {
    Ability::Tick();
    CheckIsWillFire();
    CheckImageLine();
}

void Flag::OnGameStateEnterStart() {
    Ability::OnGameStateEnterStart();
    PlayLightAnimation();
    CheckStartSwitch();
}

void Flag::OnGameStateEnterRestart() {
    Ability::OnGameStateEnterRestart();
    CheckStartSwitch();
}

// Gives 0 without a Trigger, and the switch lookups then search for id 0.
int Flag::GetID() const {
    Trigger* trigger = selfActor ? selfActor->GetAbility<Trigger>(AbilityType::TRIGGER) : nullptr;
    return trigger ? trigger->GetTriggerID() : 0;
}

void Flag::CheckStartSwitch() {
    // Cleared first, so a drop still pending from before a restart does not carry over when no
    // switch of this id is on.
    isWillFire = false;
    if (FindSwitch(GetID(), true)) Fire();
}

void Flag::PlayLightAnimation() {
    if (!selfActor) return;
    if (auto* light = selfActor->EnsureAbility<LightLine>(AbilityType::LIGHTLINE))
        light->ShowLightAnimation(lightAnimationName);
}

void Flag::SetIsWillFire(bool value) {
    isWillFire = value;
    // CheckIsWillFire adds the frame time before its strict comparison, so starting at 0.8 s is
    // enough: a frame of 0.02 s gives 0.82 and the cube drops within this call, which also clears
    // isWillFire.
    if (value && selfActor && !selfActor->IsShowingGameObject()) {
        // A covered flag has no line to watch: the cube drops now.
        timePassed = FIRE_DELAY;
        CheckIsWillFire();
    }
}

void Flag::Fire() {
    SetIsWillFire(true);
    // Has to follow SetIsWillFire, which may set the timer to FIRE_DELAY for a hidden flag. For a
    // visible flag this starts the full countdown.
    timePassed = 0.0f;
    if (engine::Image* line = GetImageLine()) {
        line->GetGameObject()->SetActive(true);
        UIUtils::SetAlpha(line, 1.0f);
        line->SetFillAmount(0.0f);
    }
    isFadaOutLine = false;
}

void Flag::StopFire() {
    isWillFire = false;
    if (Boom* cube = GetBoom()) cube->StopFire();
    // Also before the first drop: a line left drawn would stay for good.
    if (engine::Image* line = imageLine.Get()) line->GetGameObject()->SetActive(false);
    isFadaOutLine = true;
}

void Flag::CheckIsWillFire() {
    if (!isWillFire || !selfActor) return;
    timePassed += TimeHelper::GetDeltaTime();
    if (timePassed <= FIRE_DELAY) return;
    // An existing cube is fired again; a new one is made only before the first drop or after the
    // old one was destroyed.
    if (!GetBoom()) CreatBoom();
    // The position is read at the moment of the drop, so a flag pushed during the countdown gets
    // the cube at its current place.
    if (Boom* cube = GetBoom())
        cube->Fire(this, UIUtils::GetPosition(selfActor->GetRectTransform()));
    isWillFire = false;
}

void Flag::CheckImageLine() {
    engine::Image* line = imageLine.Get();
    if (!line || !line->GetGameObject()->ActiveSelf()) return;
    // Fading waits until the fill is complete. At 0.02 per call the line takes about 50 frames to
    // draw and, if told to fade, about 50 more to reach zero alpha, whatever the frame rate.
    if (line->GetFillAmount() < 1.0f) {
        line->SetFillAmount(line->GetFillAmount() + LINE_STEP);
    } else if (isFadaOutLine) {
        UIUtils::SetAlpha(line, UIUtils::GetAlpha(line) - LINE_STEP);
    }
}

engine::Image* Flag::GetImageLine() {
    if (engine::Image* line = imageLine.Get()) return line;
    engine::RectTransform* owner = selfActor ? selfActor->GetRectTransform() : nullptr;
    if (!owner) return nullptr;
    engine::Image* line = UIUtils::CreatImage();
    line->GetGameObject()->SetName(LINE_SPRITE);
    line->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, LINE_SPRITE));
    // As a child of the flag, the line moves with it when it is pushed.
    UIUtils::SetParent(line->GetGameObject()->GetTransform(), owner, false);
    UIUtils::SetNativeSize(line);
    engine::RectTransform* rect = line->GetGameObject()->GetRectTransform();
    // With the pivot at the bottom centre and the fill starting from the bottom, the line's foot
    // stays 13.5 units above the flag while it grows upward.
    UIUtils::SetPivot(rect, {0.5f, 0.0f});
    UIUtils::SetPosition(rect, 0.0f, LINE_OFFSET_Y);
    line->SetType(engine::Image::Type::Filled);
    line->SetFillMethod(engine::Image::FillMethod::Vertical);
    line->SetFillOrigin(engine::Image::ORIGIN_BOTTOM);
    imageLine = line;
    return line;
}

void Flag::CreatBoom() {
    if (!selfActor || !selfActor->GetRectTransform()) return;
    engine::Image* image = UIUtils::CreatImage();
    engine::GameObject* object = image->GetGameObject();
    object->SetName(boomSpriteName);
    image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, boomSpriteName));
    UIUtils::SetParent(object->GetTransform(), UIUtils::GetParent(selfActor->GetRectTransform()),
                       false);
    UIUtils::SetNativeSize(image);
    Actor* actor = object->AddComponent<Actor>();
    actor->SetLayer(selfActor->GetLayer());
    actor->AddAbility(AbilityType::BOOM);
    // Stored before the GetBoom call below, which finds the cube through this handle.
    boom = actor;
    // Takes the first switch of the id whether on or off, unlike CheckStartSwitch, which wants one
    // that is on. Without a match the cube is handed null.
    Switch* sw = FindSwitch(GetID(), false);
    curSwitch = sw ? sw->GetActor() : nullptr;
    if (Boom* cube = GetBoom()) cube->SetSwitch(sw);
}

Boom* Flag::GetBoom() const {
    Actor* actor = boom.Get();
    return actor ? actor->GetAbility<Boom>(AbilityType::BOOM) : nullptr;
}

// Goes through the actor's handle on each call, so a switch destroyed after the cube was linked
// gives null rather than a stale pointer.
Switch* Flag::GetCurSwitch() const {
    Actor* actor = curSwitch.Get();
    return actor ? actor->GetAbility<Switch>(AbilityType::SWITCH) : nullptr;
}

}  // namespace twofold
