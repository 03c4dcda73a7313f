/*
 * Turns pointer events on an editor object into selection. A click opens or closes the attribute
 * panel; a long touch starts a multi-selection that grows while IsTriggerLongTouch is set, and the
 * release opens the batch panel. Handles on mirror children and appended pieces first resolve to
 * the main object, so panel, layer and selection work on its actor. Selecting raises the object to
 * the top layer, and deselecting has to go through ResumeLayer to put it back.
 */
#include "game/editor/MyAttribute.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/content/AbilityType.h"
#include "game/content/GameSetting.h"
#include "game/content/RunMode.h"
#include "game/core/Ability.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/editor/MyDragBG.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Append.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// The drawing layer a selected object is raised to: the player band's top container.
constexpr int TOP_LAYER = 1;
// The grid length with the image scale divided out: a child of this size, under an object scaled
// by IMAGE_SCALE, comes out GIRD_LENGTH long.
constexpr float CELL = static_cast<float>(MathUtil::GIRD_LENGTH) / MathUtil::IMAGE_SCALE;

engine::Transform* LayerParent(int layer) {
    UIRoot* root = UIRoot::GetInstance();
    UIPageScene* scene = root ? root->GetUIPageScene() : nullptr;
    return scene ? scene->GetParentTransform(layer) : nullptr;
}

MyAttribute* HandleOf(Actor* actor) {
    return actor ? actor->GetGameObject()->GetComponent<MyAttribute>() : nullptr;
}

bool IsBelt(Actor* actor) {
    return actor->IsExistAbility(AbilityType::ELEVATOR) ||
           actor->IsExistAbility(AbilityType::CONVEYOR);
}

// The middle and end pieces of an elevator or a conveyor.
std::vector<Actor*> PiecesOf(Actor* actor) {
    // Stays empty for anything but a belt. References whose actor is gone are skipped, and the
    // result holds raw pointers, so it is meant for use at once and not for keeping.
    std::vector<Actor*> pieces;
    if (!actor || !IsBelt(actor)) return pieces;
    const auto add = [&pieces](const std::vector<engine::Ref<Actor>>& list) {
        for (const engine::Ref<Actor>& entry : list)
            if (Actor* piece = entry.Get()) pieces.push_back(piece);
    };
    if (const Ability* expand = actor->GetAbility<Ability>(AbilityType::EXPAND))
        add(expand->GetExpandActor());
    if (const Ability* group = actor->GetAbility<Ability>(AbilityType::GROUP)) {
        add(group->GetBeforeGroupActors());
        add(group->GetAfterGroupActors());
    }
    return pieces;
}

}  // namespace

// ---- pointer events ----

void MyAttribute::Tick() {
    // Only measures how long the press has lasted; nothing here acts on the length.
    if (isCountTime) touchTime += engine::Time::DeltaTime();
}

void MyAttribute::OnPointerDown(const engine::PointerEventData&) {
    isCountTime = true;
    touchTime = 0.0f;
}

void MyAttribute::OnPointerUp(const engine::PointerEventData&) {
    isCountTime = false;
    touchTime = 0.0f;
    // The release that ends a long touch closes the sweep over other objects and opens the panel
    // for the whole selection.
    if (IsTriggerLongTouch) {
        IsTriggerLongTouch = false;
        ShowBatch();
    }
    // Lifts the lock taken in OnLongTouch. It runs on every release, so the view cannot stay
    // locked after the gesture.
    MyDragBG::SetIsForbidDrag(false);
}

void MyAttribute::OnPointerExit(const engine::PointerEventData&) {
    isCountTime = false;
    touchTime = 0.0f;
    // Once the pointer has left the object there is no click to swallow. IsTriggerLongTouch is
    // kept, so the sweep goes on over other objects.
    isJustLongTouch = false;
}

void MyAttribute::OnPointerEnter(const engine::PointerEventData&) {
    if (IsTriggerLongTouch) SetFocus();
}

void MyAttribute::OnPointerClick(const engine::PointerEventData&) {
    // A test play or a level outside the phone editor: objects are not for selecting.
    if (!IsSelectAllowed()) return;
    // The click that follows a long touch would otherwise toggle the panel, so it is swallowed
    // once.
    if (isJustLongTouch) {
        isJustLongTouch = false;
        return;
    }
    // A pan of the view that ends on this object.
    if (const MyDragBG* drag = GetGameObject()->GetComponent<MyDragBG>();
        drag && drag->IsTriggerDrag())
        return;
    // A click on an object that is already in focus drops the entire multi-selection and opens no
    // panel.
    if (UIUtils::IsFocusImage(GetMyImage())) {
        if (UIPageEditorPhone* page = GetPage()) {
            page->HideAttribute();
            page->ClearAllSelectAttribute();
        }
        return;
    }
    if (GetIsShowingAttribute() && IsCurrrentSelf()) {
        HideAttribute();
        return;
    }
    ShowAttribute();
}

// ---- the main object ----

engine::GameObject* MyAttribute::GetOwnObject() const {
    // The mirror child carries a MyAttribute of its own and is recognised by its name alone; the
    // object it stands for is its parent.
    engine::GameObject* object = GetGameObject();
    if (object && object->GetName() == MIRROR_NAME) return object->GetParent();
    return object;
}

// Resolves in up to two steps, afresh on each call. For example, a press on the mirror child of an
// appended piece goes from the child to the piece, then to the piece's main actor.
Actor* MyAttribute::GetMyActor() const {
    engine::GameObject* object = GetOwnObject();
    Actor* actor = object ? object->GetComponent<Actor>() : nullptr;
    if (actor && actor->IsExistAbility(AbilityType::APPEND)) {
        // A piece whose main object is gone stands for itself.
        if (const Append* append = actor->GetAbility<Append>(AbilityType::APPEND);
            append && append->GetMainActor())
            return append->GetMainActor();
    }
    return actor;
}

engine::Image* MyAttribute::GetMyImage() const {
    Actor* actor = GetMyActor();
    return actor ? actor->GetImage() : nullptr;
}

// Never null: without an actor, or when the actor's object has no handle, it falls back to this
// handle, so callers use the result unchecked.
MyAttribute* MyAttribute::GetMainAttribute() const {
    MyAttribute* handle = HandleOf(GetMyActor());
    return handle ? handle : const_cast<MyAttribute*>(this);
}

UIPageEditorPhone* MyAttribute::GetPage() {
    UIRoot* root = UIRoot::GetInstance();
    return root ? root->GetUiPageEditorPhone() : nullptr;
}

bool MyAttribute::IsSelectAllowed() {
    return GameSetting::IS_USE_FOR_PHONE_EDITOR && !RunMode::isPlayingFromEditor;
}

// ---- layers ----

void MyAttribute::SetToTopLayer() {
    Actor* actor = GetMyActor();
    if (!actor) return;
    // The layer is noted on this handle and on the main one. ResumeLayer reads only the main
    // handle's note, so a raise made through a mirror or piece can be undone through any handle of
    // the object.
    SetTempLayer(actor->GetLayer());
    GetMainAttribute()->SetTempLayer(actor->GetLayer());
    MathUtil::SetInParent(LayerParent(TOP_LAYER), actor->GetRectTransform(), TOP_LAYER, false);
}

void MyAttribute::ResumeLayer() {
    Actor* actor = GetMyActor();
    if (!actor) return;
    const MyAttribute* main = GetMainAttribute();
    // Never raised: the object goes back to its own layer, not to a layer never remembered.
    const int layer = main->isTemLayerSet ? main->temLayer : actor->GetLayer();
    MathUtil::SetInParent(LayerParent(layer), actor->GetRectTransform(), layer, false);
}

// ---- mirror child ----

void MyAttribute::ShowImageMirror() {
    // The child is made once and afterwards only switched on and off.
    if (engine::Image* mirror = imageMirror.Get()) {
        mirror->GetGameObject()->SetActive(true);
        return;
    }
    engine::GameObject* object = GetGameObject();
    engine::Image* mirror = UIUtils::CreatImage();
    engine::GameObject* mirrorObject = mirror->GetGameObject();
    mirrorObject->SetParent(object, false);
    mirrorObject->SetName(MIRROR_NAME);
    engine::RectTransform* rect = mirrorObject->GetRectTransform();
    rect->SetAnchoredPosition({0.0f, 0.0f});
    // The size is copied at creation only; showing an existing mirror again does not refresh it.
    if (const engine::RectTransform* own = object->GetRectTransform())
        rect->SetSizeDelta(own->GetSizeDelta());
    // Fully transparent yet a raycast target: it draws nothing but still catches pointer events,
    // which its own MyAttribute applies to the parent object.
    mirror->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    mirror->SetRaycastTarget(true);
    mirrorObject->AddComponent<MyAttribute>();
    UIUtils::SetMirror(rect, false);
    imageMirror = mirror;
}

void MyAttribute::HideImageMirror() {
    if (engine::Image* mirror = imageMirror.Get()) mirror->GetGameObject()->SetActive(false);
}

bool MyAttribute::IsShowImageMirror() const {
    const engine::Image* mirror = imageMirror.Get();
    // Reads the child's own flag, so an inactive parent does not change the answer.
    return mirror && mirror->GetGameObject()->ActiveSelf();
}

// ---- the attribute panel ----

bool MyAttribute::GetIsShowingAttribute() const {
    const UIPageEditorPhone* page = GetPage();
    return page && page->IsShowingAttribute();
}

bool MyAttribute::IsCurrrentSelf() const {
    const UIPageEditorPhone* page = GetPage();
    const engine::Image* panel = page ? page->GetAttribute() : nullptr;
    Actor* actor = GetMyActor();
    if (!panel || !actor) return false;
    // The panel's parent tells which object it describes. As the actor is already resolved, a
    // handle on a mirror or piece also answers true when the panel sits on the main object.
    const engine::GameObject* parent = panel->GetGameObject()->GetParent();
    return parent && parent == actor->GetGameObject();
}

void MyAttribute::ShowAttribute() {
    if (!IsSelectAllowed()) return;
    UIPageEditorPhone* page = GetPage();
    Actor* actor = GetMyActor();
    if (!page || !actor) return;
    if (page->IsShowingAttribute()) {
        if (IsCurrrentSelf()) return;
        // The panel is moving over from another object, which must be lowered while the page still
        // names it as the selected one.
        if (MyAttribute* previous = HandleOf(page->GetCurSelectActor())) previous->ResumeLayer();
    }
    // The first kind the object carries decides (a laser also carries a trigger).
    bool isShowAdd = false;
    bool isShowRotate = false;
    bool isShowID = false;
    // Belts offer add and rotate, lasers rotate, press switch bases rotate and ID, other switches
    // and triggers ID only. A laser with a trigger stops at the laser case and so shows no ID; any
    // other object opens the panel with none of the three.
    if (IsBelt(actor)) {
        isShowAdd = true;
        isShowRotate = true;
    } else if (actor->IsExistAbility(AbilityType::LASER)) {
        isShowRotate = true;
    } else if (actor->IsExistAbility(AbilityType::PRESSSWITCHBASE)) {
        isShowRotate = true;
        isShowID = true;
    } else if (actor->IsExistAbility(AbilityType::SWITCH) ||
               actor->IsExistAbility(AbilityType::TRIGGER)) {
        isShowID = true;
    }
    page->ShowAttribute(actor, isShowAdd, isShowRotate, isShowID);
    page->ClearAllSelectAttribute();
    // The raise comes last: a CancelFocus on this object during the clearing would end in
    // ResumeLayer and take it down again.
    SetToTopLayer();
}

void MyAttribute::HideAttribute() {
    UIPageEditorPhone* page = GetPage();
    if (!page || !page->IsShowingAttribute()) return;
    // The panel closes whichever object it is on, but only this handle's object is lowered.
    // OnPointerClick and SetFocus therefore check IsCurrrentSelf before calling.
    ResumeLayer();
    page->HideAttribute();
}

// ---- multi-selection ----

void MyAttribute::OnLongTouch() {
    if (!IsSelectAllowed()) return;
    if (const MyDragBG* drag = GetGameObject()->GetComponent<MyDragBG>();
        drag && drag->IsTriggerDrag())
        return;
    if (UIPageEditorPhone* page = GetPage()) page->HideAttribute();
    // The two flags serve different events: isJustLongTouch swallows the click of this same press,
    // while IsTriggerLongTouch lets OnPointerEnter add objects and OnPointerUp open the batch
    // panel.
    isJustLongTouch = true;
    IsTriggerLongTouch = true;
    SetFocus();
    // Keeps the sweep across objects from panning the view; OnPointerUp lifts it.
    MyDragBG::SetIsForbidDrag(true);
}

void MyAttribute::SetFocus() {
    Actor* actor = GetMyActor();
    UIPageEditorPhone* page = GetPage();
    if (!actor || !page) return;
    // HideAttribute lowers the object, so it has to come before the raise further down.
    if (GetIsShowingAttribute() && IsCurrrentSelf()) HideAttribute();
    MyAttribute* main = GetMainAttribute();
    page->AddSeclectAttribute(main);
    UIUtils::ShowFoucsImage(actor->GetImage());
    main->ShowFocusLine();
    SetToTopLayer();
    // A belt's pieces get the highlight and the outline but are neither registered with the page
    // nor raised; CancelFocus reaches them again through the main object.
    for (Actor* piece : PiecesOf(actor)) {
        UIUtils::ShowFoucsImage(piece->GetImage());
        if (MyAttribute* handle = HandleOf(piece)) handle->ShowFocusLine();
    }
}

void MyAttribute::ShowFocusLine() {
    if (!imageLine) {
        engine::GameObject* object = GetOwnObject();
        if (!object) return;
        engine::Image* line = UIUtils::CreatImage();
        line->GetGameObject()->SetParent(object, false);
        line->GetGameObject()->SetName("ImageLine");
        UIUtils::SetPhoneSprite(line, LINE_SPRITE);
        line->SetType(engine::Image::Type::Sliced);
        // The line lies over the object and would otherwise take the pointer events meant for it.
        line->SetRaycastTarget(false);
        imageLine = line;
    }
    // Sized and placed like the panel on this object.
    const float ratio = MathUtil::GetScreenRatio();
    // Takes the actor of the object itself, not GetMyActor, which would give an appended piece the
    // outline of its main actor.
    Actor* actor = GetOwnObject() ? GetOwnObject()->GetComponent<Actor>() : nullptr;
    // Only widths and x offsets follow the screen ratio. At a ratio of 1.5 a plain object's
    // outline is 1.5 cells wide and 1 high, and an eagle's is 9 cells wide.
    engine::Vector2 size{CELL * ratio, CELL};
    engine::Vector2 position{};
    if (ActorManager::IsEagle(actor)) {
        size = {6.0f * CELL * ratio, 4.0f * CELL - 6.0f};
    } else if (ActorManager::IsUnnormalActor(actor)) {
        size = {2.0f * CELL * ratio, 2.0f * CELL};
    } else if (actor && actor->IsExistAbility(AbilityType::ELEVATOR)) {
        // An elevator keeps the one-cell size but shifts half a cell sideways, to positive x for
        // the right-hand kind and negative x otherwise, and a quarter cell down.
        const float side = actor->IsExistAbility(AbilityType::ELEVATORRIGHT) ? 1.0f : -1.0f;
        position = {side * CELL * 0.5f * ratio, -CELL * 0.25f};
    }
    engine::RectTransform* rect = imageLine->GetGameObject()->GetRectTransform();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    imageLine->GetGameObject()->SetActive(true);
}

void MyAttribute::HideFocusLine() {
    if (engine::Image* line = imageLine.Get()) line->GetGameObject()->SetActive(false);
}

// Undoes the visible part of SetFocus, pieces included, and lowers the object. The page's list of
// selected handles is not touched here.
void MyAttribute::CancelFocus() {
    Actor* actor = GetMyActor();
    if (!actor) return;
    UIUtils::CancelFocusImage(actor->GetImage());
    GetMainAttribute()->HideFocusLine();
    for (Actor* piece : PiecesOf(actor)) {
        UIUtils::CancelFocusImage(piece->GetImage());
        if (MyAttribute* handle = HandleOf(piece)) handle->HideFocusLine();
    }
    ResumeLayer();
}

void MyAttribute::ShowBatch() {
    UIPageEditorPhone* page = GetPage();
    Actor* actor = GetMyActor();
    if (!page || !actor) return;
    // The panel goes to the container's last child if that carries an actor, else to this actor.
    // With children A, B and C and a long touch on A, the page is given C.
    engine::GameObject* container = actor->GetGameObject()->GetParent();
    Actor* last = actor;
    if (container && container->ChildCount() > 0) {
        engine::GameObject* child = container->GetChild(container->ChildCount() - 1);
        if (Actor* lastActor = child ? child->GetComponent<Actor>() : nullptr) last = lastActor;
    }
    page->ShowAttribute(last, false, false, false, true);
}

}  // namespace twofold
