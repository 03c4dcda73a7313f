// Moving, growing and turning the phone editor's selection.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/DebugHelper.h"
#include "game/core/MathUtil.h"
#include "game/core/StringHelper.h"
#include "game/editor/MyDragButton.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Conveyor.h"
#include "game/objects/Elevator.h"
#include "game/objects/Expand.h"
#include "game/objects/Gravity.h"
#include "game/player/CameraConreoller.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

using engine::Vector2;

constexpr float HALF_CELL = 0.5f * static_cast<float>(MathUtil::GIRD_LENGTH);  // px
// Cells an object may stand in: columns 1..48 for a grown belt's end, rows from 4 for a lift's
// lowest row.
constexpr int FIRST_COLUMN = 1;
constexpr int LAST_COLUMN = 48;
constexpr int FIRST_ROW = 4;
// A lift's panel beside its platform, in the lift's own units.
constexpr float LIFT_PANEL_X = 13.5f;
constexpr float LIFT_PANEL_Y = -6.75f;
constexpr float QUARTER_TURN = 90.0f;  // degrees
constexpr float FULL_TURN = 360.0f;    // degrees
const std::string ID_BADGE = "ImageIDBG";

engine::RectTransform* RectOf(const engine::Component* component) {
    return component && component->GetGameObject() ? component->GetGameObject()->GetRectTransform()
                                                   : nullptr;
}

// The pointer in screen px: the first finger while one is down, else the mouse (a desktop
// build's pointer).
Vector2 PointerPos() {
    if (engine::Input::TouchCount() > 0) return engine::Input::GetTouch(0).position;
    return engine::Input::MousePosition();
}

// The object's cell in its layer container: its own place (at its holder's scale) plus its
// holder's, so that it reads the same while the object hangs under the move handle.
struct Cell {
    int x = 0;
    int y = 0;
};
Cell PositionCell(Actor* actor) {
    engine::RectTransform* rect = actor->GetRectTransform();
    Vector2 pos = UIUtils::GetPosition(rect);
    const engine::GameObject* parent = actor->GetGameObject()->GetParent();
    if (const engine::RectTransform* holder = parent ? parent->GetRectTransform() : nullptr) {
        const engine::Vector3 scale = holder->GetLocalScale();
        pos = UIUtils::GetPosition(holder) + Vector2{pos.x * scale.x, pos.y * scale.y};
    }
    const engine::Vector3 cell = MathUtil::GetGirdByUIPos(pos);
    return {engine::Mathf::TruncToInt(cell.x), engine::Mathf::TruncToInt(cell.y)};
}

// The object's live decorations.
std::vector<Actor*> Decorations(Actor* actor) {
    std::vector<Actor*> out;
    for (const engine::Ref<Actor>& child : actor->GetListChildren())
        if (ActorManager::IsLive(child)) out.push_back(child.Get());
    return out;
}

void SetBodyOn(Actor* actor, bool isOn) {
    if (auto* gravity = actor->GetAbility<Gravity>(AbilityType::GRAVITY))
        gravity->EnableRigidbody2D(isOn);
}

// Turns a lift or a belt to its other side: the side ability goes or comes (which rebuilds the
// pieces on the other side), and the object takes the name and picture of that side. Whether it
// had the ability before.
bool SwapSide(Actor* actor, AbilityType side, const std::string& without, const std::string& with) {
    const bool had = actor->IsExistAbility(side);
    if (had)
        actor->RemoveAbility(side);
    else
        actor->AddAbility(side);
    const std::string& name = had ? without : with;
    actor->GetGameObject()->SetName(name);
    actor->SetSprite(name);
    return had;
}

}  // namespace

// ---- the move gesture ----

void UIPageEditorPhone::OnTouchDownSelectMove() {
    Actor* selected = GetCurSelectActor();
    engine::RectTransform* handle = RectOf(buttonSelectMove.Get());
    engine::RectTransform* panel = RectOf(imageSelectAttribute.Get());
    if (!selected || !handle || !panel) return;
    CleaListMoveActor();
    AddListMoveActor(selected);
    SaveEditorScene(GetListMoveActors(), UndoAction::Move);

    for (const engine::Ref<Actor>& entry : GetListMoveActors()) {
        if (!ActorManager::IsLive(entry)) continue;
        const std::vector<Actor*> decorations = Decorations(entry.Get());
        if (!decorations.empty()) {
            randomThingParent = UIUtils::GetParent(decorations.front()->GetTransform());
            for (Actor* decoration : decorations)
                UIUtils::SetParent(decoration->GetTransform(), entry->GetTransform(), true);
        }
        SetBodyOn(entry.Get(), false);
    }

    // The handle goes into the object's container and carries the object.
    engine::Transform* objectTransform = UIUtils::GetParent(panel);
    engine::Transform* container = objectTransform ? UIUtils::GetParent(objectTransform) : nullptr;
    UIUtils::SetParent(handle, container, true);
    UIUtils::SetParent(selected->GetTransform(), handle, true);

    posTouchDown = PointerPos();
    posSelectImage = UIUtils::GetPosition(handle);
    isRealseSelectMove = false;
}

void UIPageEditorPhone::OnSelectMove() {
    if (isRealseSelectMove) return;
    engine::RectTransform* handle = RectOf(buttonSelectMove.Get());
    if (!handle) return;
    const Vector2 p = PointerPos();
    float zoom = 1.0f;
    if (const CameraConreoller* camera = CameraConreoller::GetInstance()) {
        if (camera->GetGirdMin() > 0.0f) zoom = camera->GetCurGird() / camera->GetGirdMin();
    }
    UIUtils::SetPosition(
        handle,
        posSelectImage.x +
            (p.x - posTouchDown.x) * zoom * MathUtil::GetScreenRatio() / MathUtil::GetWidthRatio(),
        posSelectImage.y + (p.y - posTouchDown.y) * zoom / MathUtil::GetHeightRatio());
}

void UIPageEditorPhone::OnSelectRealseMove() {
    engine::RectTransform* handle = RectOf(buttonSelectMove.Get());
    engine::RectTransform* panel = RectOf(imageSelectAttribute.Get());
    Actor* selected = listMoveActors.empty() ? nullptr : listMoveActors.front().Get();
    // A release with no touch-down (or a handle that lost its object) has nothing to put back.
    if (isRealseSelectMove || !handle || !panel || !selected ||
        !ActorManager::IsLive(listMoveActors.front())) {
        isRealseSelectMove = true;
        return;
    }

    const engine::Vector3 from = MathUtil::GetGirdByUIPos(posSelectImage);
    const engine::Vector3 to = MathUtil::GetGirdByUIPos(UIUtils::GetPosition(handle));
    const bool isOwnCell = engine::Mathf::TruncToInt(from.x) == engine::Mathf::TruncToInt(to.x) &&
                           engine::Mathf::TruncToInt(from.y) == engine::Mathf::TruncToInt(to.y);
    if (isOwnCell) DebugHelper::Log("*******原地移动,当前移动被判定无效*******************");

    engine::Transform* container = UIUtils::GetParent(handle);
    UIUtils::SetParent(selected->GetTransform(), container, true);
    UIUtils::SetParent(handle, panel, true);
    // The landing test reads the object's place in its container, so it runs once the object
    // stands there again: under the scaled handle its own offset would be read at the wrong size.
    if (isOwnCell && !IsCurGirdExistImage(true)) RemoveEditorScene(UndoAction::Move);

    // Snapping moves the panel onto the grid with the object hanging under it, so that the
    // object keeps its offset from the panel. `target` maps the panel's place in the container to
    // where it lands.
    const float sr = MathUtil::GetScreenRatio();
    auto snapPanel = [&](auto target) {
        engine::Transform* parent = UIUtils::GetParent(selected->GetTransform());
        UIUtils::SetParent(panel, parent, true);
        UIUtils::SetParent(selected->GetTransform(), panel, true);
        UIUtils::SetPosition(panel, target(UIUtils::GetPosition(panel)));
        UIUtils::SetParent(selected->GetTransform(), UIUtils::GetParent(panel), true);
        UIUtils::SetParent(panel, selected->GetTransform(), true);
    };
    auto centreOf = [](Vector2 p) {
        const engine::Vector3 cell = MathUtil::GetGirdByUIPos(p);
        return MathUtil::GetScreenPosByGirdPos(engine::Mathf::TruncToInt(cell.x),
                                               engine::Mathf::TruncToInt(cell.y))
            .XY();
    };
    if (ActorManager::IsUnnormalActor(selected)) {
        // A 2 x 2 block: the panel lands on the corner its four cells share.
        snapPanel([&](Vector2 p) {
            const Vector2 c = centreOf({p.x - HALF_CELL * sr, p.y - HALF_CELL});
            return Vector2{c.x + HALF_CELL * sr, c.y + HALF_CELL};
        });
    } else if (selected->IsExistAbility(AbilityType::EAGLE)) {
        FixedEaglePos(selected);
    } else {
        snapPanel(centreOf);
    }

    if (UIPageEditor* model = GetSceneModel()) model->EnsureAllGround();

    for (const engine::Ref<Actor>& entry : GetListMoveActors()) {
        if (!ActorManager::IsLive(entry)) continue;
        if (randomThingParent) {
            for (Actor* decoration : Decorations(entry.Get()))
                UIUtils::SetParent(decoration->GetTransform(), randomThingParent.Get(), true);
        }
        SetBodyOn(entry.Get(), true);
    }

    if (IsCurGirdExistImage(true)) {
        DebugHelper::Log("*******超边界或者被阻挡,当前移动被判定无效*******************");
        Undo();
    }
    isRealseSelectMove = true;
}

void UIPageEditorPhone::AddListMoveActor(Actor* actor) {
    listMoveActors.emplace_back(actor);
}

// ---- growing and shrinking ----

void UIPageEditorPhone::Expand(Actor* actor, bool isExpand, bool isUndo) {
    if (!actor || actor->IsNullActor()) return;
    auto* elevator = actor->GetAbility<Elevator>(AbilityType::ELEVATOR);
    auto* conveyor = actor->GetAbility<Conveyor>(AbilityType::CONVEYOR);
    if (!elevator && !conveyor) return;

    // Only a growth is tested. The object's own pieces are passed over: a shrink in the same
    // frame leaves its end piece on the very cell the next growth needs.
    if (isExpand) {
        const Cell c = PositionCell(actor);
        auto isTaken = [&](int x, int y) {
            return GetRemoveUnnormalGird(static_cast<float>(x), static_cast<float>(y),
                                         UnnomalType::None, actor) != nullptr;
        };
        if (elevator) {
            const int row = c.y - elevator->GetMiddleGridCount() - 2;
            if (row < FIRST_ROW) {
                DebugHelper::Log("升降梯拓展超出下边界");
                return;
            }
            if (isTaken(c.x - 1, row) || isTaken(c.x, row)) {
                DebugHelper::Log("升降梯拓展被物体阻碍");
                return;
            }
        } else if (actor->IsExistAbility(AbilityType::CONVEYORLEFT)) {
            const int column = c.x - (conveyor->GetmiddleCount() + 3);
            if (column < FIRST_COLUMN) {
                DebugHelper::Log("传送带左侧伸长超出边界,打回");
                return;
            }
            if (isTaken(column, c.y)) {
                DebugHelper::Log("传送带左侧伸长被物体阻碍");
                return;
            }
        } else {
            const int column = c.x + conveyor->GetmiddleCount() + 3;
            if (column > LAST_COLUMN) {
                DebugHelper::Log("传送带右侧伸长超出边界,打回");
                return;
            }
            if (isTaken(column, c.y)) {
                DebugHelper::Log("传送带右侧伸长被物体阻碍");
                return;
            }
        }
    }

    if (!isUndo) SaveEditorScene({engine::Ref<Actor>(actor)}, UndoAction::ChangeAttribute);
    auto* expand = actor->GetAbility<twofold::Expand>(AbilityType::EXPAND);
    if (expand) expand->TryExpand(isExpand);
    const int change = isExpand ? 1 : -1;
    if (elevator) {
        elevator->RefreshGreenBG(change);
        // The end pieces follow at once, not at the next frame.
        elevator->RefreshPos();
    } else {
        conveyor->ReFreshLenth(change);
        conveyor->RefreshPos();
    }
    actor->SetConfig(StringHelper::ToStringFast(expand ? expand->GetMiddleCountInEditor() : 0));
}

// ---- turning ----

void UIPageEditorPhone::Rotate(Actor* actor, bool isUndo) {
    if (!actor || actor->IsNullActor()) return;
    if (auto* conveyor = actor->GetAbility<Conveyor>(AbilityType::CONVEYOR)) {
        const Cell c = PositionCell(actor);
        const int k = conveyor->GetmiddleCount() + 2;
        const bool isLeft = actor->IsExistAbility(AbilityType::CONVEYORLEFT);
        if (isLeft ? c.x + k > LAST_COLUMN : c.x - k < FIRST_COLUMN) {
            DebugHelper::Log(isLeft ? "传送带旋转会超出右侧边界,打回"
                                    : "传送带旋转会超出左侧边界,打回");
            return;
        }
        for (int i = 1; i <= k; ++i) {
            const int x = isLeft ? c.x + i : c.x - i;
            if (GetRemoveUnnormalGird(static_cast<float>(x), static_cast<float>(c.y),
                                      UnnomalType::None, nullptr)) {
                DebugHelper::Log(std::string(isLeft ? "传送带右侧第" : "传送带左侧第") +
                                 std::to_string(i) + "个格子有障碍物");
                return;
            }
        }
    }

    if (!isUndo) SaveEditorScene({engine::Ref<Actor>(actor)}, UndoAction::ChangeAttribute);

    engine::RectTransform* panel = RectOf(imageSelectAttribute.Get());
    const bool isPanelOnActor = panel && UIUtils::GetParent(panel) == actor->GetTransform();
    if (actor->IsExistAbility(AbilityType::LASER) ||
        actor->IsExistAbility(AbilityType::PRESSSWITCHBASE)) {
        // The remainder keeps the sign of the turn, so undoing from 0 gives -90.
        const float angle =
            std::fmod(actor->GetAngle() + (isUndo ? -QUARTER_TURN : QUARTER_TURN), FULL_TURN);
        UIUtils::SetAngle(actor->GetRectTransform(), angle);
        actor->SetAngle(angle);
        if (panel) UIUtils::SetAngle(panel, 0.0f);
        if (engine::GameObject* badge = actor->GetGameObject()->FindChild(ID_BADGE))
            UIUtils::SetAngle(badge->GetTransform(), 0.0f);
    } else if (actor->IsExistAbility(AbilityType::ELEVATOR)) {
        const bool isRight =
            SwapSide(actor, AbilityType::ELEVATORRIGHT, "lifts_platform", "lifts_platform_l");
        if (isPanelOnActor)
            UIUtils::SetPosition(
                panel, (isRight ? -LIFT_PANEL_X : LIFT_PANEL_X) * MathUtil::GetScreenRatio(),
                LIFT_PANEL_Y);
    } else if (actor->IsExistAbility(AbilityType::CONVEYOR)) {
        SwapSide(actor, AbilityType::CONVEYORLEFT, "conveyor_a_01", "conveyor_a_a_01");
        if (auto* animation = actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
            animation->PlayLoopAnimation();
    }
}

}  // namespace twofold
