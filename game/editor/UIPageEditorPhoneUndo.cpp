// The phone editor's undo history.
#include <charconv>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/content/GameString.h"
#include "game/content/SpriteData.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/DebugHelper.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/core/StringHelper.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/GameController.h"
#include "game/objects/PressSwitchBase.h"
#include "game/objects/Switch.h"
#include "game/objects/Trigger.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// Keeps the phone editor's undo history and plays it back one record at a time, newest first.
// listAction and listActionActors grow and shrink together, so one index finds both the kind of an
// action and its objects. What an undo must restore sits in separate lists per kind (positions for
// moves, angle and config for attribute changes, sprite data for erasures), where the last entry
// belongs to the newest record of that kind. SaveEditorScene reads the objects' current state, so
// it has to run before they are moved or altered. Undo restores that state and then drops the
// record, unless the step was refused.
constexpr float CELL = static_cast<float>(MathUtil::GIRD_LENGTH);  // px
constexpr float FULL_TURN = 360.0f;
constexpr float SAME_ANGLE = 0.01f;  // degrees

// Still standing: neither destroyed nor waiting for the end of the frame to go.
bool IsStanding(const engine::Ref<Actor>& actor) {
    // The live test comes first, so the game object is asked about only when there is an actor to
    // ask.
    return ActorManager::IsLive(actor) && !actor->GetGameObject()->IsDestroyPending();
}

// Two angles name the same direction (a turn read back may come out as 270 for -90).
bool IsSameAngle(float a, float b) {
    // fmod keeps the sign of the difference, so a negative result is lifted into the range from 0
    // to 360. For 270 and -90 the difference is 360 and the remainder 0: the same direction.
    float d = std::fmod(a - b, FULL_TURN);
    if (d < 0.0f) d += FULL_TURN;
    // The second test catches angles just below a full turn: 359.995 against 0 leaves 359.995,
    // which is only 0.005 short of 360.
    return d < SAME_ANGLE || FULL_TURN - d < SAME_ANGLE;
}

// The switch an object brings into the level: a plate base's plate, or its own.
Switch* SwitchOf(Actor* actor) {
    // The base is asked first because its switch belongs to another actor, the plate. A base
    // without a usable plate gives null, as does an object without a switch.
    if (auto* base = actor->GetAbility<PressSwitchBase>(AbilityType::PRESSSWITCHBASE)) {
        Actor* plate = base->GetPressSwitchActor();
        return plate && !plate->IsNullActor() ? plate->GetAbility<Switch>(AbilityType::SWITCH)
                                              : nullptr;
    }
    return actor->GetAbility<Switch>(AbilityType::SWITCH);
}

// A switch about to go turns its triggers off, unless another switch of its id still drives them.
void TurnOffTriggersOfLoneSwitch(Switch* gone) {
    ActorManager* manager = ActorManager::GetInstance();
    const int id = gone->GetSwitchID();
    for (const engine::Ref<Actor>& entry : manager->GetAbilityActors(AbilityType::SWITCH)) {
        if (!IsStanding(entry)) continue;
        auto* other = entry->GetAbility<Switch>(AbilityType::SWITCH);
        // The switch about to go is still in the manager's list at this point, so it must be
        // passed over, or it would count as its own replacement.
        if (other && other != gone && other->GetSwitchID() == id) return;
    }
    for (const engine::Ref<Actor>& entry : manager->GetAbilityActors(AbilityType::TRIGGER)) {
        if (!IsStanding(entry)) continue;
        auto* trigger = entry->GetAbility<Trigger>(AbilityType::TRIGGER);
        if (trigger && trigger->GetTriggerID() == id) trigger->TurnOff();
    }
}

// The smallest id from 1 that no trigger but `self` uses, or 0 when none shares self's id.
int FreeTriggerID(Actor* self) {
    // A result of 0 means that the id can stay, which also covers an object without a trigger.
    auto* own = self->GetAbility<Trigger>(AbilityType::TRIGGER);
    if (!own) return 0;
    const int id = own->GetTriggerID();
    std::unordered_set<int> used;
    bool isShared = false;
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::TRIGGER)) {
        if (!IsStanding(entry) || entry.Get() == self) continue;
        auto* trigger = entry->GetAbility<Trigger>(AbilityType::TRIGGER);
        if (!trigger) continue;
        const int other = trigger->GetTriggerID();
        used.insert(other);
        if (other == id) isShared = true;
    }
    if (!isShared) return 0;
    int c = 1;
    // With 1, 2 and 4 in use by others and self also holding 2, the search stops at 3. It always
    // ends, since the set is finite.
    while (used.contains(c))
        ++c;
    return c;
}

// Which side a belt or lift faces.
struct Side {
    bool isLeft = false;
    bool isRight = false;
    bool operator==(const Side&) const = default;
};

// Only good for comparing one object before and after a turn: a belt not facing left and a lift
// not facing right both give two false flags.
Side SideOf(Actor* actor) {
    return {actor->IsExistAbility(AbilityType::CONVEYORLEFT),
            actor->IsExistAbility(AbilityType::ELEVATORRIGHT)};
}

// A config read as a whole number, 0 when it is none.
int WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed: "12" gives 12, while "12a", an empty text and a number
    // too large for int all give 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// One step of the same expansion or rotation back, then the saved config; false when the step
// is refused, the record then kept.
bool UndoChangeAttribute(UIPageEditorPhone& page, const std::vector<engine::Ref<Actor>>& actors) {
    std::vector<float>& listActionActorsAngle = page.listActionActorsAngle;
    std::vector<std::string>& listActionActorsConfig = page.listActionActorsConfig;
    // True lets Undo drop a record that has nothing to restore.
    if (listActionActorsAngle.empty() || listActionActorsConfig.empty()) return true;
    const size_t n = listActionActorsAngle.size() - 1;
    const float savedAngle = listActionActorsAngle[n];
    const std::string savedConfig = n < listActionActorsConfig.size()
                                        ? listActionActorsConfig[n]
                                        : listActionActorsConfig.back();
    auto drop = [&] {
        listActionActorsAngle.pop_back();
        listActionActorsConfig.pop_back();
    };
    // When the object is gone, its saved angle and config are dropped as well, so the next
    // attribute undo finds the entries of its own record.
    Actor* o = !actors.empty() && IsStanding(actors.front()) ? actors.front().Get() : nullptr;
    if (!o) {
        drop();
        return true;
    }

    if ((o->IsExistAbility(AbilityType::LASER) ||
         o->IsExistAbility(AbilityType::PRESSSWITCHBASE)) &&
        !IsSameAngle(savedAngle, UIUtils::GetAngle(o->GetRectTransform())))
        page.Rotate(o, true);

    bool isRefused = false;
    if (o->IsExistAbility(AbilityType::ELEVATOR) || o->IsExistAbility(AbilityType::CONVEYOR)) {
        const std::string before = o->GetConfig();
        // A differing config means the recorded change was an expansion; an equal one means it was
        // a turn. Going from "4" back to "3" shrinks the object, from "2" back to "3" grows it.
        if (before != savedConfig) {
            const bool isGrow = WholeNumber(before) <= WholeNumber(savedConfig);
            page.Expand(o, isGrow, true);
            // Refusal is read from the object itself: a step that left the config, or below the
            // side, as it was did not happen.
            isRefused = o->GetConfig() == before;
        } else {
            const Side side = SideOf(o);
            page.Rotate(o, true);
            isRefused = SideOf(o) == side;
        }
    }
    // A refused step keeps the config the pieces stand for, and the record, for a later try.
    if (isRefused) {
        DebugHelper::Log("undo: the object cannot go back to its old shape here, nothing changed");
        UIPageEditorPhone::ShowLevelWaitTip(
            GameString::GetString(UIPageEditorPhone::TEXT_UNDO_REFUSED));
        return false;
    }

    // Written only after the pieces have changed, because the comparison above needs the config
    // the object had until now.
    o->SetConfig(savedConfig);
    page.RefreshActorIDText(o, savedConfig);
    drop();
    return true;
}

// The erased objects of record k built again, the last erased first, and put back into the older
// records that named them.
void UndoRemove(UIPageEditorPhone& page, UIPageEditor* model, size_t k) {
    std::vector<std::vector<SpriteData>>& listActionActorsSpriteData =
        page.listActionActorsSpriteData;
    std::vector<std::vector<engine::Vector2>>& preListActionActorsIJ = page.preListActionActorsIJ;
    if (listActionActorsSpriteData.empty()) return;
    std::vector<SpriteData> erased = listActionActorsSpriteData.back();
    LevelView* view = LevelView::Current();
    // Counts down, so three erased objects come back as 2, 1, 0. This matches
    // preListActionActorsIJ, whose last entry is taken for each.
    for (size_t n = erased.size(); n-- > 0;) {
        Actor* a = view ? view->ShowImageBySpriteData(erased[n], 0) : nullptr;
        // A null actor is treated like a failed rebuild, so the code below has a single case to
        // test.
        if (a && a->IsNullActor()) a = nullptr;
        if (a) {
            if (model && a->GetImage()) model->AddImage(a->GetImage());
            if (GameController::IsInside()) a->OnChangeToInsideWorld();
            // The old trigger id may have been taken since the erasure; the rebuilt object then
            // gets the smallest free one.
            if (const int id = FreeTriggerID(a); id > 0)
                page.RefreshActorIDText(a, StringHelper::ToStringFast(id));
        }
        // The records older than this one named the erased object; they name the new one now.
        if (preListActionActorsIJ.empty()) continue;
        // Each place is a pair: x is the index of a record, y the object's position in it. With k
        // = 5, the place (2, 0) puts the new object into listActionActors[2][0]; record 5 itself
        // is left out, as Undo is about to drop it.
        for (const engine::Vector2& place : preListActionActorsIJ.back()) {
            const auto i = static_cast<size_t>(place.x);
            const auto j = static_cast<size_t>(place.y);
            if (!a || place.x < 0.0f || place.y < 0.0f || i >= k) continue;
            std::vector<engine::Ref<Actor>>& record = page.listActionActors[i];
            if (j < record.size()) record[j] = engine::Ref<Actor>(a);
        }
        // Taken off even when the rebuild failed, otherwise the next object would be written into
        // this one's places.
        preListActionActorsIJ.pop_back();
    }
    page.ResetRandomThingParent();
    listActionActorsSpriteData.pop_back();
    if (model) {
        model->EnsureAllGround();
        model->EnsureAllStone();
    }
}

}  // namespace

void UIPageEditorPhone::SaveEditorScene(const std::vector<engine::Ref<Actor>>& actors,
                                        UndoAction action) {
    listActionActors.push_back(actors);
    listAction.push_back(action);
    switch (action) {
        case UndoAction::Remove:
            // Copies the sprite data gathered for the erasure, so that list has to be filled
            // before this call.
            listActionActorsSpriteData.push_back(listActionRemoveActorsSpriteData);
            break;
        case UndoAction::ChangeAttribute: {
            // The angle and config lists always grow together, even for a record without an object.
            Actor* first = actors.empty() ? nullptr : actors.front().Get();
            const bool isLive = first && !first->IsNullActor();
            listActionActorsAngle.push_back(isLive ? UIUtils::GetAngle(first->GetRectTransform())
                                                   : 0.0f);
            listActionActorsConfig.push_back(isLive ? first->GetConfig() : std::string());
            break;
        }
        case UndoAction::Move: {
            std::vector<engine::Vector2> positions;
            // A dead object still gets a zero position, so that position j keeps belonging to
            // object j.
            positions.reserve(actors.size());
            for (const engine::Ref<Actor>& entry : actors)
                positions.push_back(ActorManager::IsLive(entry)
                                        ? UIUtils::GetPosition(entry->GetRectTransform())
                                        : engine::Vector2{});
            listActionActorsPos.push_back(std::move(positions));
            break;
        }
        case UndoAction::Draw:
            // Undoing a drawing just deletes the objects, so their references are enough.
            break;
    }
}

// Drops the newest record without restoring anything. The argument, not the stored action, decides
// whether a set of positions goes too, so it must name the kind of that record; otherwise later
// undos would pair moves with the wrong positions.
void UIPageEditorPhone::RemoveEditorScene(UndoAction action) {
    if (!listActionActors.empty()) {
        listActionActors.pop_back();
        if (!listAction.empty()) listAction.pop_back();
    }
    if (action == UndoAction::Move && !listActionActorsPos.empty()) listActionActorsPos.pop_back();
}

void UIPageEditorPhone::Undo() {
    if (listAction.empty()) return;
    const size_t k = listAction.size() - 1;
    switch (listAction[k]) {
        case UndoAction::Move: {
            if (listActionActorsPos.empty()) break;
            const std::vector<engine::Vector2>& positions = listActionActorsPos.back();
            const std::vector<engine::Ref<Actor>>& actors = listActionActors[k];
            for (size_t j = 0; j < actors.size() && j < positions.size(); ++j) {
                if (!ActorManager::IsLive(actors[j])) continue;
                Actor* actor = actors[j].Get();
                const engine::Vector2 p = positions[j];
                UIUtils::SetPosition(actor->GetRectTransform(), p);
                // The decorations stand again on the top edge of the cell, each at a new place.
                for (const engine::Ref<Actor>& child : actor->GetListChildren()) {
                    if (!ActorManager::IsLive(child)) continue;
                    // Suppose a cell of 100 centred on (0, 0) and a child 40 wide and 20 high: r
                    // lies between 0 and 60, so x runs from -30 to 30 and the child stays within
                    // the cell's width. Its y is 60, which puts its lower edge on the cell's top
                    // edge at 50.
                    const float w = child->GetRectTansformWidth();
                    const float h = child->GetRectTansformHeight();
                    const float r = engine::Random::Shared().Range(0.0f, CELL - w);
                    UIUtils::SetPosition(child->GetRectTransform(),
                                         p.x - CELL * 0.5f + w * 0.5f + r,
                                         p.y + CELL * 0.5f + h * 0.5f);
                }
            }
            listActionActorsPos.pop_back();
            if (UIPageEditor* model = GetSceneModel()) model->EnsureAllGround();
            break;
        }
        case UndoAction::ChangeAttribute:
            // Returns instead of breaking, so a refused step skips the erasing at the end and the
            // same record is tried again by the next undo.
            if (!UndoChangeAttribute(*this, listActionActors[k])) return;
            break;
        case UndoAction::Draw: {
            // Works on a copy, so the loop does not depend on the history lists staying unchanged
            // while objects are deleted.
            const std::vector<engine::Ref<Actor>> drawn = listActionActors[k];
            for (const engine::Ref<Actor>& entry : drawn) {
                if (!IsStanding(entry)) continue;
                // Has to come before the deletion, while the switch can still be asked for its id.
                if (Switch* s = SwitchOf(entry.Get())) TurnOffTriggersOfLoneSwitch(s);
                DeleteImage(entry->GetImage());
            }
            break;
        }
        case UndoAction::Remove:
            UndoRemove(*this, GetSceneModel(), k);
            break;
    }
    // Both lists lose the same index, which keeps actions and objects paired.
    listAction.erase(listAction.begin() + static_cast<std::ptrdiff_t>(k));
    listActionActors.erase(listActionActors.begin() + static_cast<std::ptrdiff_t>(k));
}

// Empties the lists together, since an entry left in one would be matched with a later record of
// another. ChangeTopic calls this before it switches the theme, so no undo reaches back past a
// theme change.
void UIPageEditorPhone::ClearUndo() {
    listAction.clear();
    listActionActors.clear();
    listActionActorsSpriteData.clear();
    listActionActorsAngle.clear();
    listActionActorsConfig.clear();
    listActionActorsPos.clear();
    preListActionActorsIJ.clear();
    listDrawActors.clear();
    listMoveActors.clear();
    listActionRemoveActorsSpriteData.clear();
}

}  // namespace twofold
