// Where level objects may go in the phone editor, and the pen's draw and erase strokes.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/content/GameSetting.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/DebugHelper.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/editor/ListedCells.h"
#include "game/editor/MyDragButton.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/objects/Append.h"
#include "game/objects/Conveyor.h"
#include "game/objects/Elevator.h"
#include "game/objects/Group.h"
#include "game/player/CameraConreoller.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

using engine::Vector2;
using UnnomalType = UIPageEditorPhone::UnnomalType;

constexpr float CELL = static_cast<float>(MathUtil::GIRD_LENGTH);  // px
constexpr float HALF_CELL = CELL * 0.5f;                           // px
// The editor's placing window of whole cells, for every kind.
constexpr float PLACE_X_MIN = 1.0f;
constexpr float PLACE_X_MAX = 49.0f;
constexpr float PLACE_Y_MIN = 4.0f;
constexpr float PLACE_Y_MAX = 18.0f;
// A new portal or TV is made at the centre of the pen cell and shifts itself a whole cell up and
// right; half a cell back brings its centre to the corner its four cells share.
constexpr Vector2 BLOCK_SHIFT{-HALF_CELL, -HALF_CELL};
// The eagle's and the portal's erase boxes: their lower-left corner from the anchored position.
constexpr Vector2 EAGLE_BOX_OFFSET{3.0f * CELL, 1.5f * CELL};
constexpr Vector2 DOOR_BOX_OFFSET{CELL, CELL};
// A lift drawn by the pen settles one px above the cell it snapped to.
constexpr Vector2 LIFT_SETTLE{0.0f, 1.0f};

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

int Whole(float value) {
    return static_cast<int>(std::trunc(value));
}

bool IsDying(Actor* actor) {
    return !actor || actor->IsNullActor() || actor->GetGameObject()->IsDestroyPending();
}

// Null, destroyed, or destroyed at the end of this frame, also as a piece of such an object: a
// deleted object's pieces stay listed until then, and a second step of the same frame must not
// find them.
bool IsGone(Actor* actor) {
    if (IsDying(actor)) return true;
    if (!actor->IsExistAbility(AbilityType::APPEND)) return false;
    const auto* append = actor->GetAbility<Append>(AbilityType::APPEND);
    Actor* main = append ? append->GetMainActor() : nullptr;
    return main && IsDying(main);
}

bool Shown(const engine::Image* image) {
    return image && image->IsActiveAndEnabled();
}

std::string ObjectName(const engine::Image* image) {
    const engine::GameObject* object = image ? image->GetGameObject() : nullptr;
    return object ? object->GetName() : std::string();
}

Vector2 Anchored(Actor* actor) {
    return UIUtils::GetPosition(actor->GetRectTransform());
}

// The lower-left cell of a multi-cell object, from its anchored position.
engine::Vector3 BaseCell(Actor* actor) {
    return MathUtil::GetGirdByUIPos(Anchored(actor) -
                                    Vector2{HALF_CELL * MathUtil::GetScreenRatio(), HALF_CELL});
}

bool InBox(int x, int y, int x0, int x1, int y0, int y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// The cells an existing object of that list covers, around its base cell g.
bool CoversCell(AbilityType list, Actor* actor, int x, int y) {
    const engine::Vector3 base = BaseCell(actor);
    const int gx = Whole(base.x);
    const int gy = Whole(base.y);
    switch (list) {
        case AbilityType::PORTAL:
        case AbilityType::TV:
            return InBox(x, y, gx, gx + 1, gy, gy + 1);
        case AbilityType::EAGLE:
            return InBox(x, y, gx - 3, gx + 3, gy - 1, gy + 2);
        case AbilityType::ELEVATOR: {
            const auto* elevator = actor->GetAbility<Elevator>(AbilityType::ELEVATOR);
            const int n = elevator ? elevator->GetMiddleGridCount() : 0;
            return InBox(x, y, gx, gx + 1, gy - n - 1, gy);
        }
        case AbilityType::CONVEYOR: {
            const auto* conveyor = actor->GetAbility<Conveyor>(AbilityType::CONVEYOR);
            const int n = conveyor ? conveyor->GetmiddleCount() : 0;
            if (actor->IsExistAbility(AbilityType::CONVEYORLEFT))
                return InBox(x, y, gx - n - 2, gx, gy, gy);
            return InBox(x, y, gx, gx + n + 2, gy, gy);
        }
        default:
            return false;
    }
}

// The live actors of a registry list other than `except`, taken before any caller changes it.
std::vector<Actor*> LiveExcept(AbilityType type, const Actor* except) {
    std::vector<Actor*> actors;
    for (const engine::Ref<Actor>& entry : ActorManager::GetInstance()->GetAbilityActors(type))
        if (!IsGone(entry.Get()) && entry.Get() != except) actors.push_back(entry.Get());
    return actors;
}

void LogBlocked(std::string_view what, int x, int y) {
    DebugHelper::Log(std::string(what) + std::to_string(x) + "," + std::to_string(y));
}

// Objects the plain-cell scan passes over: scenery, decorations and pieces that never block.
bool IsSeeThrough(Actor* actor) {
    for (const AbilityType type :
         {AbilityType::PLANT, AbilityType::PLANTSTONE, AbilityType::RandomThing,
          AbilityType::PRESSSWITCH, AbilityType::BROKENTHING, AbilityType::LIGHTSIDE}) {
        if (actor->IsExistAbility(type)) return true;
    }
    const std::string name = actor->GetGameObject()->GetName();
    return Has(name, "laser_ud_light") || Has(name, "greenPath");
}

// Objects the eraser leaves alone.
bool IsUnerasable(Actor* actor, const engine::Image* image) {
    for (const AbilityType type :
         {AbilityType::BIGGROUND, AbilityType::BACKGROUND, AbilityType::BROKENTHING,
          AbilityType::BACKGROUNDAPPEND, AbilityType::BUBBLE, AbilityType::LASERIMAGE,
          AbilityType::PRESSSWITCH}) {
        if (actor->IsExistAbility(type)) return true;
    }
    const std::string name = ObjectName(image);
    return Has(name, "water_") || Has(name, "w3_") || Has(name, "w4_");
}

Actor* ActorOf(engine::Image* image) {
    engine::GameObject* object = image ? image->GetGameObject() : nullptr;
    return object ? object->GetComponent<Actor>() : nullptr;
}

// The main object of an expanded object's piece; the actor itself otherwise.
Actor* MainOf(Actor* actor) {
    if (!actor->IsExistAbility(AbilityType::APPEND)) return actor;
    const auto* append = actor->GetAbility<Append>(AbilityType::APPEND);
    Actor* main = append ? append->GetMainActor() : nullptr;
    return IsGone(main) ? nullptr : main;
}

UIPageEditorPhone* PhonePage() {
    UIRoot* root = UIRoot::GetInstance();
    return root ? root->GetUiPageEditorPhone() : nullptr;
}

engine::RectTransform* RectOf(const engine::Component* component) {
    return component && component->GetGameObject() ? component->GetGameObject()->GetRectTransform()
                                                   : nullptr;
}

}  // namespace

// ---- kinds and bounds ----

UnnomalType UIPageEditorPhone::GetDrawUnnomalType(std::string_view spriteName) {
    if (Has(spriteName, "space_cracks_") || Has(spriteName, "tv_off")) return UnnomalType::TV;
    if (Has(spriteName, "lifts_platform")) return UnnomalType::LIFT;
    if (Has(spriteName, "eg_")) return UnnomalType::EAGLE;
    if (Has(spriteName, "conveyor_a_")) return UnnomalType::CONVERYOR;
    return UnnomalType::None;
}

UIPageEditorPhone::MoveKind UIPageEditorPhone::GetMoveUnnomalType(Actor* actor) {
    MoveKind kind;
    if (!actor || actor->IsNullActor()) return kind;
    if (actor->IsExistAbility(AbilityType::PORTAL)) {
        kind.type = UnnomalType::DOOR;
    } else if (actor->IsExistAbility(AbilityType::TV)) {
        kind.type = UnnomalType::TV;
    } else if (actor->IsExistAbility(AbilityType::ELEVATOR)) {
        kind.type = UnnomalType::LIFT;
        if (const auto* elevator = actor->GetAbility<Elevator>(AbilityType::ELEVATOR))
            kind.middleCount = elevator->GetMiddleGridCount();
    } else if (actor->IsExistAbility(AbilityType::EAGLE)) {
        kind.type = UnnomalType::EAGLE;
    } else if (actor->IsExistAbility(AbilityType::CONVEYOR)) {
        kind.type = UnnomalType::CONVERYOR;
        if (const auto* conveyor = actor->GetAbility<Conveyor>(AbilityType::CONVEYOR))
            kind.middleCount = conveyor->GetmiddleCount();
        kind.isLeft = actor->IsExistAbility(AbilityType::CONVEYORLEFT);
    }
    return kind;
}

bool UIPageEditorPhone::IsActorOutRangeOnDrawOrMove(float girdPos_x, float girdPos_y,
                                                    UnnomalType drawUnnomal, bool isDraw,
                                                    bool isRelise, int32_t appendCont) const {
    float x = girdPos_x;
    float y = girdPos_y;
    if (isDraw) {
        const Vector2 c = GetCurGirdPos();
        x = c.x;
        y = c.y;
    } else {
        // A moved object stands on whole cells.
        x = std::trunc(x);
        y = std::trunc(y);
    }
    const float n = static_cast<float>(appendCont);
    float xMin = PLACE_X_MIN;
    float xMax = PLACE_X_MAX;
    float yMin = PLACE_Y_MIN;
    float yMax = PLACE_Y_MAX;
    switch (drawUnnomal) {
        case UnnomalType::None:
            break;
        case UnnomalType::TV:
            xMin = isDraw ? 1.0f : 2.0f;
            xMax = 48.0f;
            yMin = isDraw ? 4.0f : 5.0f;
            yMax = 16.0f;
            break;
        case UnnomalType::DOOR:
            xMin = isDraw ? 1.0f : 2.0f;
            xMax = 48.0f;
            yMin = isDraw ? 4.0f : 5.0f;
            break;
        case UnnomalType::CONVERYOR:
            if (isRelise) {
                xMin = n + 3.0f;
            } else {
                xMax = 47.0f - n;
            }
            break;
        case UnnomalType::LIFT:
            xMax = 48.0f;
            yMin = n + 5.0f;
            break;
        case UnnomalType::EAGLE:
            xMin = 3.0f;
            xMax = 47.0f;
            yMin = 6.0f;
            break;
        default:
            return false;
    }
    return x < xMin || x > xMax || y < yMin || y > yMax;
}

bool UIPageEditorPhone::IsDown4Gird(UnnomalType drawUnnomal) const {
    float lowest = PLACE_Y_MIN;
    if (drawUnnomal == UnnomalType::LIFT) lowest = 5.0f;
    if (drawUnnomal == UnnomalType::EAGLE) lowest = 6.0f;
    return GetCurGirdPos().y < lowest;
}

// ---- occupancy ----

namespace {

// The registry's list of all actors as the occupancy questions last saw it. Never destroyed: it
// holds handles, which may outlive the scene.
ListedCells& RegistryCells() {
    static auto* cells = new ListedCells();
    return *cells;
}
TWOFOLD_REGISTER_RESET(EditorRegistryCells, Statics, [] { RegistryCells() = ListedCells(); });

}  // namespace

engine::Image* UIPageEditorPhone::GetRemoveUnnormalGird(float targetGirdPos_x,
                                                        float targetGirdPos_y,
                                                        UnnomalType unnomalType,
                                                        Actor* beMoveActor) const {
    const float x = targetGirdPos_x;
    const float y = targetGirdPos_y;
    const int X = Whole(x);
    const int Y = Whole(y);
    Actor* const b = beMoveActor;
    ActorManager* manager = ActorManager::GetInstance();

    // Plain cells: whatever stands on the cell itself, the first in registry order. The copy of
    // the registry names the live actors of the cell; dropping the dead entries changes the list
    // only when there are some.
    if (ActorManager::ActorList* all = manager->GetAllActors()) {
        ListedCells& cells = RegistryCells();
        if (cells.Sync(*all)) {
            manager->RemoveNullActors();
            cells.Sync(*all);
        }
        bool isFound = false;
        engine::Image* found = nullptr;
        cells.VisitAt(X, Y, [&](const ListedCells::Entry& entry) {
            Actor* actor = entry.actor.Get();
            if (IsGone(actor)) return false;
            if (actor->IsExistAbility(AbilityType::BACKGROUND) ||
                actor->IsExistAbility(AbilityType::BACKGROUNDAPPEND))
                return false;
            engine::Image* image = actor->GetImage();
            const engine::Vector3 cell = MathUtil::GetGirdByImage(image);
            if (Whole(cell.x) != X || Whole(cell.y) != Y) return false;
            if (!actor->GetGameObject()->ActiveInHierarchy() || IsSeeThrough(actor)) return false;
            if (b && (actor == b || ActorManager::isParentWithExpandActor(b, actor))) return false;
            found = image;
            isFound = true;
            return true;
        });
        if (isFound) return found;
    }

    // A portal blocks hidden or not; while the palette holds the portal, only its own cell.
    if (!Has(imageSelectSpriteName, "space_cracks_")) {
        for (Actor* portal : LiveExcept(AbilityType::PORTAL, b))
            if (CoversCell(AbilityType::PORTAL, portal, X, Y)) return portal->GetImage();
    }

    // A hidden TV block is only the last answer.
    engine::Image* fallback = nullptr;
    for (Actor* tv : LiveExcept(AbilityType::TV, b)) {
        if (!CoversCell(AbilityType::TV, tv, X, Y)) continue;
        engine::Image* image = tv->GetImage();
        fallback = image;
        if (Shown(image)) {
            const engine::Vector3 g = BaseCell(tv);
            LogBlocked("*********************被电视阻挡,阻挡物位置: ", Whole(g.x), Whole(g.y));
            return image;
        }
    }
    for (Actor* eagle : LiveExcept(AbilityType::EAGLE, b)) {
        if (!CoversCell(AbilityType::EAGLE, eagle, X, Y)) continue;
        fallback = nullptr;
        if (Shown(eagle->GetImage())) return eagle->GetImage();
    }
    for (Actor* lift : LiveExcept(AbilityType::ELEVATOR, b)) {
        if (!CoversCell(AbilityType::ELEVATOR, lift, X, Y)) continue;
        fallback = nullptr;
        if (Shown(lift->GetImage())) {
            const engine::Vector3 g = BaseCell(lift);
            LogBlocked("*********************被升降梯阻挡,阻挡物位置: ", Whole(g.x), Whole(g.y));
            return lift->GetImage();
        }
    }
    for (Actor* belt : LiveExcept(AbilityType::CONVEYOR, b)) {
        if (!CoversCell(AbilityType::CONVEYOR, belt, X, Y)) continue;
        fallback = nullptr;
        if (Shown(belt->GetImage())) {
            if (belt->IsExistAbility(AbilityType::CONVEYORLEFT))
                LogBlocked(
                    "*********************被传送带阻挡,阻挡物位置: ", Whole(BaseCell(belt).x), Y);
            return belt->GetImage();
        }
    }

    // The rest of the kind's footprint, each cell asked as a one-cell object.
    const auto probe = [&](float cx, float cy) {
        return GetRemoveUnnormalGird(cx, cy, UnnomalType::None, b);
    };
    switch (unnomalType) {
        case UnnomalType::TV:
        case UnnomalType::DOOR:
            if (engine::Image* i = probe(x + 1.0f, y)) return i;
            if (engine::Image* i = probe(x + 1.0f, y + 1.0f)) return i;
            if (engine::Image* i = probe(x, y + 1.0f)) return i;
            break;
        case UnnomalType::CONVERYOR: {
            int m = 0;
            float d = 1.0f;
            if (b) {
                if (const auto* conveyor = b->GetAbility<Conveyor>(AbilityType::CONVEYOR))
                    m = conveyor->GetmiddleCount();
                if (b->IsExistAbility(AbilityType::CONVEYORLEFT)) d = -1.0f;
            }
            for (int j = 0; j <= m + 2; ++j)
                if (engine::Image* i = probe(x + static_cast<float>(j) * d, y)) return i;
            break;
        }
        case UnnomalType::LIFT: {
            float x0 = x;
            float y0 = y;
            float e = 1.0f;
            int r = 2;
            if (b) {
                const auto* elevator = b->GetAbility<Elevator>(AbilityType::ELEVATOR);
                r = (elevator ? elevator->GetMiddleGridCount() : 0) + 2;
                const Vector2 p = Anchored(b);
                const float half = HALF_CELL * MathUtil::GetScreenRatio();
                const bool isRight = b->IsExistAbility(AbilityType::ELEVATORRIGHT);
                const engine::Vector3 column =
                    MathUtil::GetGirdByUIPos({isRight ? p.x + half : p.x - half, p.y});
                x0 = column.x;
                y0 = column.y;
                e = isRight ? -1.0f : 1.0f;
            }
            for (int i = 0; i < r; ++i) {
                const float row = y0 - static_cast<float>(i);
                if (engine::Image* hit = probe(x0 + e, row)) return hit;
                if (engine::Image* hit = probe(x0, row)) return hit;
            }
            break;
        }
        case UnnomalType::EAGLE:
            for (int k = -3; k <= 3; ++k)
                for (int l = -2; l <= 1; ++l)
                    if (engine::Image* i =
                            probe(x + static_cast<float>(k), y + static_cast<float>(l)))
                        return i;
            break;
        default:
            break;
    }
    return fallback;
}

bool UIPageEditorPhone::IsCurGirdExistImage(bool isMove) const {
    engine::Image* q = nullptr;
    if (!isMove) {
        const Vector2 c = GetCurGirdPos();
        const UnnomalType kind = GetDrawUnnomalType(imageSelectSpriteName);
        if (IsActorOutRangeOnDrawOrMove(c.x, c.y, kind, true, false, 0)) return true;
        q = GetRemoveUnnormalGird(c.x, c.y, kind, nullptr);
    } else {
        Actor* m = selcetActorInScene.Get();
        if (!m || m->IsNullActor()) return false;
        const engine::Transform* transform = m->GetTransform();
        engine::Vector3 local = transform->GetLocalPosition();
        if (const engine::Transform* parent = transform->GetParent())
            local = local + parent->GetLocalPosition();
        const engine::Vector3 p = MathUtil::GetGirdByUIPos({local.x, local.y});
        const MoveKind kind = GetMoveUnnomalType(m);
        if (IsActorOutRangeOnDrawOrMove(p.x, p.y, kind.type, false, kind.isLeft,
                                        kind.middleCount)) {
            if (kind.type == UnnomalType::DOOR) DebugHelper::Log("***********************超边界");
            return true;
        }
        if (kind.type == UnnomalType::DOOR || kind.type == UnnomalType::TV) {
            q = GetRemoveUnnormalGird(p.x - 1.0f, p.y - 1.0f, kind.type, m);
            if (kind.type == UnnomalType::DOOR && Shown(q)) {
                DebugHelper::Log("***********************移动被阻挡");
                return true;
            }
        } else {
            q = GetRemoveUnnormalGird(p.x, p.y, kind.type, m);
        }
    }
    return Shown(q);
}

// ---- erase boxes ----

namespace {

// The object of `type` whose erase box holds the whole pen cell: the first shown one, else the
// last hidden one. The box spans columns gx + x0 .. gx + x1 and rows gy .. gy + y1 from the cell g
// of the object's anchored position less `offset`.
engine::Image* InEraseBox(Vector2 pen, AbilityType type, Vector2 offset, int x0, int x1, int y1) {
    const int X = Whole(pen.x);
    const int Y = Whole(pen.y);
    offset.x *= MathUtil::GetScreenRatio();
    engine::Image* result = nullptr;
    for (Actor* actor : LiveExcept(type, nullptr)) {
        const engine::Vector3 g = MathUtil::GetGirdByUIPos(Anchored(actor) - offset);
        const int gx = Whole(g.x);
        const int gy = Whole(g.y);
        if (!InBox(X, Y, gx + x0, gx + x1, gy, gy + y1)) continue;
        result = actor->GetImage();
        if (Shown(result)) break;
    }
    return result;
}

}  // namespace

engine::Image* UIPageEditorPhone::GetRemoveEagleGird() const {
    // Columns g.x + 1 to g.x + 5, rows g.y to g.y + 3.
    return InEraseBox(GetCurGirdPos(), AbilityType::EAGLE, EAGLE_BOX_OFFSET, 1, 5, 3);
}

engine::Image* UIPageEditorPhone::GetRemoveDoorGird() const {
    // The portal's 2 x 2 block.
    return InEraseBox(GetCurGirdPos(), AbilityType::PORTAL, DOOR_BOX_OFFSET, 0, 1, 1);
}

// ---- strokes ----

void UIPageEditorPhone::OnTouchDownDraw() {
    engine::RectTransform* handle = RectOf(buttonDraw.Get());
    engine::RectTransform* pen = RectOf(imagePen.Get());
    if (handle) {
        UIUtils::SetParent(handle, GetTransform(), true);
        if (pen) UIUtils::SetParent(pen, handle, true);
        UIUtils::SetSiblingIndex(handle, 1);
        offsetInput = UIUtils::GetPosition(handle) - GetInputPosToUIPos();
    }
    if (isSelectRemove)
        CleaListRemovector();
    else
        CleaListDrawActor();
    isRealseDrawMove = false;
}

void UIPageEditorPhone::OnDragDraw() {
    if (isRealseDrawMove) return;
    engine::RectTransform* handle = RectOf(buttonDraw.Get());
    if (!handle) return;
    const Vector2 prev = UIUtils::GetPosition(handle);
    UIUtils::SetPosition(handle, GetInputPosToUIPos() + offsetInput);
    // The pen marks no cell outside the editor's window of cells.
    const Vector2 c = GetCurGirdPos();
    if (c.y < 0.0f || c.y > static_cast<float>(CameraConreoller::TopViewOnEdit) || c.x < 0.0f ||
        c.x > static_cast<float>(CameraConreoller::RightViewOnEdit))
        UIUtils::SetPosition(handle, prev);
    // The colour tells the state of the cell before this step draws in it.
    SetImagePenAlpha(true);
    if (isSelectRemove)
        Remove();
    else if (!imageSelectSpriteName.empty())
        Draw();
    ShowCurGird();
    AutoChangeCamera(prev.x, prev.y, false);
    isRealseDrawMove = false;
}

void UIPageEditorPhone::OnDragDrawEnd() {
    isRealseDrawMove = true;
    SetImagePenAlpha(false);
    preDrawGird = {-1.0f, -1.0f};
    if (isSelectRemove)
        SaveEditorScene({}, UndoAction::Remove);
    else
        SaveEditorScene(GetListDrawActors(), UndoAction::Draw);
    engine::RectTransform* pen = RectOf(imagePen.Get());
    if (pen) {
        UIUtils::SetParent(pen, GetTransform(), true);
        if (engine::RectTransform* handle = RectOf(buttonDraw.Get()))
            UIUtils::SetParent(handle, pen, true);
        UIUtils::SetSiblingIndex(pen, 1);
    }
    CheckIsChangePenDir();
}

// ---- one step ----

void UIPageEditorPhone::Draw() {
    if (imageSelectSpriteName.empty()) return;
    UIPageEditor* model = GetSceneModel();
    Actor* a = model ? model->OnClickGird() : nullptr;
    if (!a || a->IsNullActor()) return;
    if (ActorManager::IsEagle(a)) {
        FixedEaglePos(a);
    } else if (a->IsExistAbility(AbilityType::ELEVATOR)) {
        // The attribute panel hangs under the lift at a fixed offset; moving the panel onto the
        // centre of the cell below and left of its own carries the lift onto its cell.
        ShowAttribute(a, false, false, false);
        engine::Transform* panel =
            imageSelectAttribute ? imageSelectAttribute->GetTransform() : nullptr;
        engine::Transform* lift = a->GetTransform();
        engine::Transform* parent = lift->GetParent();
        if (panel && panel->GetParent() == lift) {
            const int sibling = UIUtils::GetSiblingIndex(lift);
            UIUtils::SetParent(panel, parent, true);
            UIUtils::SetParent(lift, panel, true);
            const engine::Vector3 g = MathUtil::GetGirdByImage(imageSelectAttribute.Get());
            const engine::Vector3 centre =
                MathUtil::GetScreenPosByGirdPos(Whole(g.x) - 1, Whole(g.y) - 1);
            UIUtils::SetPosition(RectOf(imageSelectAttribute.Get()), centre.x, centre.y);
            UIUtils::SetParent(lift, parent, true);
            engine::RectTransform* rect = a->GetRectTransform();
            UIUtils::SetPosition(rect, UIUtils::GetPosition(rect) + LIFT_SETTLE);
            UIUtils::SetSiblingIndex(lift, sibling);
            UIUtils::SetParent(panel, lift, true);
        }
        HideAttribute();
        if (Group* group = a->GetAbility<Group>(AbilityType::GROUP))
            group->RefreshPos(false, {0.0f, 0.0f});
    } else if (ActorManager::IsUnnormalActor(a)) {
        engine::RectTransform* rect = a->GetRectTransform();
        UIUtils::SetPosition(rect, UIUtils::GetPosition(rect) + BLOCK_SHIFT);
    }
    AddListDrawActor(a);
}

void UIPageEditorPhone::Remove() {
    const Vector2 c = GetCurGirdPos();
    engine::Image* i = GetRemoveUnnormalGird(c.x, c.y, UnnomalType::None, nullptr);
    if (!i) i = GetRemoveEagleGird();
    if (!i) i = GetRemoveDoorGird();
    if (!i) {
        // Whatever else stands on the cell, decorations included; the template stays.
        ActorManager::ActorList* all = ActorManager::GetInstance()->GetAllActors();
        const int X = Whole(c.x);
        const int Y = Whole(c.y);
        if (all) {
            for (const engine::Ref<Actor>& entry : *all) {
                Actor* actor = entry.Get();
                if (IsGone(actor) || actor->GetIsInTemplate()) continue;
                if (!actor->GetGameObject()->ActiveInHierarchy()) continue;
                const engine::Vector3 cell = MathUtil::GetGirdByImage(actor->GetImage());
                if (Whole(cell.x) != X || Whole(cell.y) != Y) continue;
                Actor* main = MainOf(actor);
                i = main ? main->GetImage() : nullptr;
                break;
            }
        }
    }
    Actor* a = ActorOf(i);
    if (IsGone(a)) return;
    if (a->IsExistAbility(AbilityType::APPEND)) {
        Actor* m = MainOf(a);
        if (!m) return;
        AddListRemoveActor(m);
        i = m->GetImage();
    } else {
        if (IsUnerasable(a, i)) return;
        AddListRemoveActor(a);
    }
    // Only an erase that goes ahead unties the object from the tile it decorates: a refused
    // one keeps it going with its tile.
    if (Actor* parent = a->parentActor.Get()) {
        std::erase_if(parent->GetListChildren(),
                      [a](const engine::Ref<Actor>& child) { return child.Get() == a; });
    }
    DeleteImage(i);
}

// ---- per-stroke records ----

void UIPageEditorPhone::AddListDrawActor(Actor* actor) {
    listDrawActors.emplace_back(actor);
}

void UIPageEditorPhone::AddListRemoveActor(Actor* actor) {
    if (!actor || actor->IsNullActor()) return;
    listActionRemoveActorsSpriteData.push_back(LevelView::GetSpriteData(actor->GetImage()));
    // Where the older records name the object, so that bringing it back puts it there again.
    std::vector<Vector2> places;
    for (size_t i = 0; i < listActionActors.size(); ++i) {
        const std::vector<engine::Ref<Actor>>& record = listActionActors[i];
        for (size_t j = 0; j < record.size(); ++j) {
            if (record[j].Get() != actor) continue;
            places.push_back({static_cast<float>(i), static_cast<float>(j)});
            break;
        }
    }
    preListActionActorsIJ.push_back(std::move(places));
}

// ---- the scene model's placing at the pen cell ----

Actor* UIPageEditor::OnClickGird() {
    UIPageEditorPhone* phone = PhonePage();
    if (phone && phone->IsCurGirdExistImage(false)) return nullptr;
    const Vector2 c = GetInputGirdPos();
    if (c.x > PLACE_X_MAX || c.x < PLACE_X_MIN || c.y < PLACE_Y_MIN || c.y > PLACE_Y_MAX)
        return nullptr;
    const Vector2 p = CalcInputPosToUIPos();
    return AddSpriteInScene(p.x, p.y);
}

Vector2 UIPageEditor::CalcInputPosToUIPos() const {
    const Vector2 c = GetInputGirdPos();
    const engine::Vector3 centre = MathUtil::GetScreenPosByGirdPos(Whole(c.x), Whole(c.y));
    return {centre.x, centre.y};
}

Vector2 UIPageEditor::GetInputGirdPos() const {
    const UIPageEditorPhone* phone = PhonePage();
    return phone ? phone->GetCurGirdPos() : Vector2{};
}

void UIPageEditor::OnClickUIPageEditorBG(bool) {
    if (!imageBg || !imageBg->GetGameObject()->ActiveInHierarchy()) return;
    if (curSpriteName.empty()) return;
    OnClickGird();
}

}  // namespace twofold
