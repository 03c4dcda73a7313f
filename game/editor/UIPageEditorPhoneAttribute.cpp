// The phone editor's selection: the attribute panel on the tapped object.
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/AbilityType.h"
#include "game/content/GameString.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/editor/MyAttribute.h"
#include "game/editor/MyDragButton.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// One cell in the local units of a placed object (the panel hangs under one).
constexpr float CELL = static_cast<float>(MathUtil::GIRD_LENGTH) / MathUtil::IMAGE_SCALE;
// The id group's caption for a trigger and for a switch or plate base.
constexpr int TEXT_TRIGGER_ID = 653;
constexpr int TEXT_SWITCH_ID = 654;

// Accepts null, so callers can pass a button or group that was not found without testing it first.
void SetActive(engine::GameObject* object, bool isActive) {
    if (object) object->SetActive(isActive);
}

}  // namespace

// Hangs the page's single attribute panel under the tapped actor and picks which of its buttons
// show. Without an actor or a panel it returns before anything changes. The actor is kept in two
// fields: HideAttribute clears selcetActorInScene, while the id steps read selectActorToAttribute.
void UIPageEditorPhone::ShowAttribute(Actor* actor, bool isShowAdd, bool isShowRotate,
                                      bool isShowID) {
    engine::Image* panel = imageSelectAttribute.Get();
    if (!actor || !panel) return;
    engine::GameObject* panelObject = panel->GetGameObject();
    selcetActorInScene = actor;
    panel->SetEnabled(true);
    panelObject->SetActive(true);

    // Gives null for a button the page lacks; the SetActive helper then does nothing.
    const auto button = [this](const char* name) {
        engine::Button* found = GetButton(name);
        return found ? found->GetGameObject() : nullptr;
    };
    SetActive(button("ButtonSelectAdd"), isShowAdd);
    SetActive(button("ButtonSelectReduce"), isShowAdd);
    SetActive(button("ButtonSelectRotate"), isShowRotate);
    // The id group has no field of its own; it is reached as the parent of the id text.
    engine::GameObject* idGroup =
        textIdForSet ? textIdForSet->GetGameObject()->GetParent() : nullptr;
    SetActive(idGroup, isShowID);
    if (isShowID && textIntroduceID) {
        const bool isTrigger = actor->IsExistAbility(AbilityType::TRIGGER);
        textIntroduceID->SetText(
            GameString::GetString(isTrigger ? TEXT_TRIGGER_ID : TEXT_SWITCH_ID));
    }

    selectActorToAttribute = actor;
    // Without the field, the move handle is looked up by name inside the panel, so both ways lead
    // to one object that the layout below can place.
    engine::GameObject* move = buttonSelectMove ? buttonSelectMove->GetGameObject()
                                                : panelObject->FindChild("ButtonSelectMove");
    SetActive(move, true);
    // Starts hidden on each call. The overload with isShowDelete decides about it afterwards, so
    // it must run this one first.
    SetActive(button("ButtonSelectDelete"), false);

    // Under the object, in its local units: one cell is 27 of them.
    engine::RectTransform* rect = panelObject->GetRectTransform();
    const float ratio = MathUtil::GetScreenRatio();
    // Position and scale are written after the reparenting, which replaces what the previous
    // object's layout left behind. The branches that set no position of their own rely on this
    // zero.
    panelObject->SetParent(actor->GetGameObject(), false);
    rect->SetAnchoredPosition({0.0f, 0.0f});
    // Cancels the ratio factor in the widths and x offsets below. With a ratio of 2, a one-cell
    // panel is 54 units wide and scaled by 0.5, so it still covers 27.
    rect->SetLocalScale({1.0f / ratio, 1.0f, 1.0f});

    engine::RectTransform* moveRect = move ? move->GetRectTransform() : nullptr;
    engine::RectTransform* idRect = idGroup ? idGroup->GetRectTransform() : nullptr;
    const auto place = [](engine::RectTransform* part, engine::Vector2 position) {
        if (part) part->SetAnchoredPosition(position);
    };
    // Tested before IsUnnormalActor, so an eagle gets this layout whatever that test says. With a
    // cell of 27 the panel is 162 wide, before the ratio, and 102 high.
    if (ActorManager::IsEagle(actor)) {
        rect->SetSizeDelta({6.0f * CELL * ratio, 4.0f * CELL - 6.0f});
        rect->SetAnchoredPosition({0.0f, -10.0f});
        place(moveRect, {1.5f * CELL * ratio, -0.5f * CELL});
    } else if (ActorManager::IsUnnormalActor(actor)) {
        // Two cells each way, 54 by 54 before the ratio. The move handle goes 40.5 right and 13.5
        // down.
        rect->SetSizeDelta({2.0f * CELL * ratio, 2.0f * CELL});
        place(moveRect, {1.5f * CELL * ratio, -0.5f * CELL});
        // Two cells up, against one and a half for a one-cell object, because the panel here is
        // twice as high.
        if (actor->IsExistAbility(AbilityType::TV)) place(idRect, {0.0f, 2.0f * CELL});
    } else {
        rect->SetSizeDelta({CELL * ratio, CELL});
        place(moveRect, {CELL * ratio, 0.0f});
        place(idRect, {0.0f, 1.5f * CELL});
    }
    // An elevator's panel sits on its platform, beside the end it was drawn from.
    if (actor->IsExistAbility(AbilityType::ELEVATOR)) {
        // Right is positive x. An elevator without ELEVATORRIGHT counts as drawn from the left and
        // gets the negative side.
        const float side = actor->IsExistAbility(AbilityType::ELEVATORRIGHT) ? 1.0f : -1.0f;
        rect->SetAnchoredPosition(
            {side * MathUtil::GIRD_LENGTH * 0.125f * ratio, -MathUtil::GIRD_LENGTH * 0.0625f});
    }
    // Upright on a turned or mirrored object.
    UIUtils::SetMirror(rect, false);

    if (textIdForSet) {
        // An empty config and "-1" both mean that no id is set, and both read "?".
        const std::string& config = actor->GetConfig();
        textIdForSet->SetText(config.empty() || config == "-1" ? std::string("?") : config);
    }
}

// Same panel, with the delete button under the caller's control.
void UIPageEditorPhone::ShowAttribute(Actor* actor, bool isShowAdd, bool isShowRotate,
                                      bool isShowID, bool isShowDelete) {
    ShowAttribute(actor, isShowAdd, isShowRotate, isShowID);
    // The first overload gives no sign that it returned early, so its conditions are tested again
    // before the delete button is touched.
    if (!actor || !imageSelectAttribute) return;
    if (engine::Button* button = GetButton("ButtonSelectDelete"))
        button->GetGameObject()->SetActive(isShowDelete);
}

// Hides the panel but leaves it under its object; ResetAttributeParent is what takes it back to
// the page. A second call in a row finds no selected actor and skips the layer step.
void UIPageEditorPhone::HideAttribute() {
    for (const char* name :
         {"ButtonSelectAdd", "ButtonSelectMove", "ButtonSelectReduce", "ButtonSelectRotate"}) {
        if (engine::Button* button = GetButton(name)) button->GetGameObject()->SetActive(false);
    }
    // ShowAttribute prefers this field to a lookup by name, so the handle it switched on is
    // switched off the same way.
    if (buttonSelectMove) buttonSelectMove->GetGameObject()->SetActive(false);
    if (textIdForSet) SetActive(textIdForSet->GetGameObject()->GetParent(), false);
    if (imageSelectAttribute) imageSelectAttribute->GetGameObject()->SetActive(false);
    if (Actor* actor = selcetActorInScene.Get()) {
        // Must come before the reference is cleared below, since the handle is reached through the
        // selected actor.
        if (MyAttribute* handle = actor->GetGameObject()->GetComponent<MyAttribute>())
            handle->ResumeLayer();
    }
    selcetActorInScene = nullptr;
}

engine::Image* UIPageEditorPhone::GetAttribute() const {
    return imageSelectAttribute.Get();
}

bool UIPageEditorPhone::IsShowingAttribute() const {
    const engine::Image* panel = imageSelectAttribute.Get();
    // The hierarchy test also gives false when the object that carries the panel is itself
    // inactive.
    return panel && panel->IsEnabled() && panel->GetGameObject()->ActiveInHierarchy();
}

// The selection is read from the panel's parent, not from a stored field, so it follows wherever
// ShowAttribute last hung the panel.
Actor* UIPageEditorPhone::GetCurSelectActor() const {
    const engine::Image* panel = imageSelectAttribute.Get();
    const engine::GameObject* parent = panel ? panel->GetGameObject()->GetParent() : nullptr;
    // A panel hanging directly under the page belongs to no object.
    if (!parent || parent == GetGameObject()) return nullptr;
    return parent->GetComponent<Actor>();
}

// Brings the panel home to the page. ShowTemplate calls this before it destroys the old template,
// so that the panel is not under one of those objects at that moment.
void UIPageEditorPhone::ResetAttributeParent() {
    engine::Image* panel = imageSelectAttribute.Get();
    if (!panel) return;
    engine::GameObject* panelObject = panel->GetGameObject();
    if (panelObject->GetParent() != GetGameObject()) panelObject->SetParent(GetGameObject(), false);
}

void UIPageEditorPhone::AddSeclectAttribute(MyAttribute* attribute) {
    if (!attribute) return;
    // Compares the handles themselves, so adding the same one twice leaves a single entry.
    const bool isListed = std::any_of(
        listSelectAttributes.begin(), listSelectAttributes.end(),
        [attribute](const engine::Ref<MyAttribute>& entry) { return entry.Get() == attribute; });
    if (!isListed) listSelectAttributes.emplace_back(attribute);
}

void UIPageEditorPhone::ClearAllSelectAttribute() {
    // Cancelling restores layers; a copy keeps the walk safe if that touches the list.
    const std::vector<engine::Ref<MyAttribute>> listed = listSelectAttributes;
    for (const engine::Ref<MyAttribute>& entry : listed) {
        // A handle destroyed since it was listed reads as null and is passed over.
        if (MyAttribute* attribute = entry.Get()) attribute->CancelFocus();
    }
    listSelectAttributes.clear();
}

// Deletes the objects of all listed handles as one step. The handles are first turned into actor
// references, and the list is emptied before the first deletion, so code run by a deletion finds
// no old handles in it.
void UIPageEditorPhone::DeleteAllSelect() {
    if (listSelectAttributes.empty()) return;
    CleaListRemovector();
    // The actors first: deleting one object may take the handles of its pieces with it.
    std::vector<engine::Ref<Actor>> actors;
    for (const engine::Ref<MyAttribute>& entry : listSelectAttributes) {
        if (MyAttribute* attribute = entry.Get())
            if (Actor* actor = attribute->GetMyActor()) actors.emplace_back(actor);
    }
    listSelectAttributes.clear();
    for (const engine::Ref<Actor>& entry : actors) {
        Actor* actor = entry.Get();
        // Skips an actor that went with an earlier one, or that is listed twice because two
        // handles lead to it.
        if (!actor || actor->GetGameObject()->IsDestroyPending()) continue;
        // Recorded ahead of DeleteImage, while the actor is still there to be recorded.
        AddListRemoveActor(actor);
        DeleteImage(actor->GetImage());
    }
    // Saved once after the loop, not per object, so the whole selection makes one Remove entry.
    SaveEditorScene({}, UndoAction::Remove);
    HideAttribute();
}

}  // namespace twofold
