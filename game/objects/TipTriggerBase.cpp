/*
 * Shows a sign in one of the two worlds and turns the player's contact with its trigger box into
 * help-pad events. The pad itself is never touched here: entering raises TipHelpPadShown with the
 * sign, its id and its kind, leaving raises TipHelpPadHidden.
 */
#include "game/objects/TipTriggerBase.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/NumberFormat.h"
#include "engine/physics/Collider2D.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/core/Actor.h"
#include "game/core/ComponentHelper.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"

namespace twofold {

namespace {

constexpr float FOOT_OFFSET_Y = -9.0f;  // the actor's own units: 36 px below the sign's centre

}  // namespace

void TipTriggerBase::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    CheckShow();
    AddCollider();
}

void TipTriggerBase::CheckShow() {
    if (!selfActor) return;
    // One comparison serves both kinds: an outside sign (false) shows exactly when IsInside() is
    // false.
    if (IsInside() == isInsideKind)
        selfActor->ShowGameObject();
    else
        selfActor->HideGameObject();
}

void TipTriggerBase::AddCollider() {
    if (boxCollider2D || !selfActor) return;
    boxCollider2D = ComponentHelper::EnsureComponent<engine::BoxCollider2D>(selfActor);
    RefreshColliderSize();
}

void TipTriggerBase::RefreshColliderSize() {
    engine::BoxCollider2D* box = boxCollider2D.Get();
    if (!box) return;
    box->SetSize({colliderSizeX / MathUtil::IMAGE_SCALE, colliderSizeY / MathUtil::IMAGE_SCALE});
    box->SetTrigger(true);
    // Already in the actor's units, so unlike the size it is not divided by IMAGE_SCALE.
    box->SetOffset({0.0f, FOOT_OFFSET_Y});
}

int TipTriggerBase::GetID() {
    // -1 means not read yet; a tipID of 0 or more set beforehand wins over the config.
    if (tipID >= 0) return tipID;
    int32_t id = 0;
    if (!selfActor || !engine::NumberFormat::ParseInt(selfActor->GetConfig(), id,
                                                      engine::NumberFormat::Syntax::Strict))
        id = 0;
    tipID = id;
    return tipID;
}

void TipTriggerBase::OnOverlapEnter(engine::Collider2D* other) {
    if (!other || !IsPlayer(other->GetGameObject())) return;
    EventHub::Raise(TipHelpPadShown{selfActor, GetID(), isInsideKind});
}

void TipTriggerBase::OnOverlapExit(engine::Collider2D* other) {
    if (!other || !IsPlayer(other->GetGameObject())) return;
    EventHub::Raise(TipHelpPadHidden{});
}

void TipTriggerBase::OnGameStateEnterRestart() {
    if (isInsideKind) {
        // Raised without checking whether this sign had opened the pad.
        EventHub::Raise(TipHelpPadHidden{});
    }
    CheckShow();
}

}  // namespace twofold
