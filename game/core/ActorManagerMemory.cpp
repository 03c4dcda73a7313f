// Memory points, the eagle and bare actors: the actors the registry builds in code.
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/ui/Image.h"
#include "game/content/ButtonType.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/content/TutorialState.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/ElementHelper.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/core/PlayerBody.h"
#include "game/look/AtlasHelper.h"

namespace twofold {

namespace {

constexpr float MEMORY_PROBE_DOWN = 10.0f;  // px below the player's anchored position
constexpr int TUTORIAL_MEMORY_X = 18;
constexpr int TUTORIAL_MEMORY_Y = 6;
constexpr int LAYER_MEMORYPOINT = -20;
constexpr int LAYER_EAGLE = -57;
constexpr float EAGLE_RAISE = 242.0f;  // px above the map's eagle position

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

// The fraction is dropped toward zero, so a grid result of (3.9, 2.2) becomes cell (3, 2). Every
// cell in these methods goes through the same truncation, which is what makes them comparable with
// plain equality.
Cell CellOfPos(engine::Vector2 pos) {
    const engine::Vector3 c = MathUtil::GetGirdByUIPos(pos);
    return {engine::Mathf::TruncToInt(c.x), engine::Mathf::TruncToInt(c.y)};
}

Cell CellOfActor(Actor* actor) {
    const engine::Vector3 c = MathUtil::GetGirdByImage(actor->GetImage());
    return {engine::Mathf::TruncToInt(c.x), engine::Mathf::TruncToInt(c.y)};
}

engine::Vector2 PosOf(Actor* actor) {
    return ElementHelper::GetPosition(actor->GetRectTransform());
}

// Takes the position from the grid, so an actor placed here sits on the cell's own screen
// position, not on the player's exact pixels.
void PlaceOnCell(Actor* actor, Cell cell) {
    const engine::Vector3 centre = MathUtil::GetScreenPosByGirdPos(cell.x, cell.y);
    ElementHelper::SetPosition(actor->GetRectTransform(), {centre.x, centre.y});
}

}  // namespace

// More than a query: during the tutorial stage before memory it also raises a dialog, so a call
// can put text on the screen. A true result also guarantees that a player with a rectangle exists,
// and CreatMemoryPoint relies on that.
bool ActorManager::IsCanPutMemory() {
    if (!GameDataController::GetInstance()->IsCanPutMemoryPoint()) return false;
    if (const TutorialState* tutorial = TutorialState::Current();
        tutorial && tutorial->IsInAblilityTutorialBeforeMemory()) {
        EventHub::Raise(LevelDialogShown{GameString::GetString(110)});
        return false;
    }
    PlayerBody* player = PlayerBody::Current();
    if (!player || !player->GetRectTransform()) return false;
    const Cell cell = CellOfPos(PosOf(player) - engine::Vector2{0.0f, MEMORY_PROBE_DOWN});

    // A portal bars the 2 x 2 block whose top-right cell is its own.
    const ActorList& portals = GetAbilityActors(AbilityType::PORTAL);
    // A portal in cell (5, 3) refuses the cells with x 4 or 5 and y 2 or 3: for cell x 4 the
    // second test matches, since 5 == 4 + 1.
    for (size_t i = 0; i < portals.size(); ++i) {
        if (!IsLive(portals[i])) continue;
        const Cell p = CellOfActor(portals[i].Get());
        // In 64 bits: a saturated cell plus one must not overflow.
        if ((p.x == cell.x || p.x == int64_t{cell.x} + 1) &&
            (p.y == cell.y || p.y == int64_t{cell.y} + 1))
            return false;
    }
    if (AllList()) {
        const ActorList& points = GetAbilityActors(AbilityType::MEMORYPOINT);
        for (size_t i = 0; i < points.size(); ++i) {
            // A hidden point does not bar its cell; only a live one that is showing does.
            if (IsLive(points[i]) && points[i]->IsShowingGameObject() &&
                CellOfActor(points[i].Get()) == cell)
                return false;
        }
    }
    // Comes last, so the tutorial's fixed cell (18, 6) must still pass the portal and memory point
    // tests above.
    if (TutorialState::IsInTutorialNow(TutorialType::PutMemory_2))
        return cell == Cell{TUTORIAL_MEMORY_X, TUTORIAL_MEMORY_Y};
    return true;
}

// Checks the cell, takes an available point or builds one, places and shows it, then shifts it if
// a laser beam crosses it. The events at the end come after the shift because they report where
// the point finally stands.
void ActorManager::CreatMemoryPoint() {
    if (!IsCanPutMemory()) return;
    PlayerBody* player = PlayerBody::Current();
    const engine::Vector2 playerPos = PosOf(player);
    // Uses the same probe as IsCanPutMemory, so the cell that was checked is the cell that gets
    // used. Not const, because the laser step below may change its column.
    Cell cell = CellOfPos(playerPos - engine::Vector2{0.0f, MEMORY_PROBE_DOWN});

    if (TutorialState::IsInTutorialNow(TutorialType::PutMemory_2)) {
        EventHub::Raise(StoryMemoryPicturesHidden{});
        EventHub::Raise(LevelDialogHidden{true});
        EventHub::Raise(LevelTipsShown{
            {GameString::GetString(128), GameString::GetString(40), GameString::GetString(41)}});
        EventHub::Raise(LevelDialogShown{GameString::GetString(42)});
        for (const char* event : {"Tutorial38", "Tutorial39", "Tutorial40", "Tutorial41"})
            EventHub::Raise(AnalyticsEvent{event});
    }

    Actor* point = nullptr;
    if (AllList()) {
        const ActorList& points = GetAbilityActors(AbilityType::MEMORYPOINT);
        // The first live point whose ability reports itself available is reused; the !point
        // condition ends the search there.
        for (size_t i = 0; i < points.size() && !point; ++i) {
            if (!IsLive(points[i])) continue;
            const Ability* memory = points[i]->GetAbility<Ability>(AbilityType::MEMORYPOINT);
            if (memory && memory->IsMemoryPointAvailable()) point = points[i].Get();
        }
    }
    // Reached when no listed point is available. The ability is added here, so the later
    // GetAbility lookup can find it on a new point as well as on a reused one.
    if (!point) {
        engine::GameObject* object = ElementHelper::CreatImage()->GetGameObject();
        point = object->AddComponent<Actor>();
        point->AddAbility(AbilityType::MEMORYPOINT);
        object->SetName("MemoryPoint");
        point->SetLayer(LAYER_MEMORYPOINT);
    }
    // Done for reused points too, so the point always shares the player's current parent. The cell
    // position is set after the parent.
    ElementHelper::SetParent(point->GetGameObject()->GetTransform(),
                             ElementHelper::GetParent(player->GetGameObject()->GetTransform()),
                             false);
    PlaceOnCell(point, cell);
    // Counts placements, not objects: reusing a point raises the count just as building one does.
    GameDataController::GetInstance()->AddMemoryPointCount();
    point->ShowGameObject();
    if (Ability* memory = point->GetAbility<Ability>(AbilityType::MEMORYPOINT))
        memory->PlayCreatAnimation();

    // A vertical beam through the cell would hit the point: move it one column away from the
    // laser's side.
    const ActorList& lasers = GetAbilityActors(AbilityType::LASER);
    for (size_t i = 0; i < lasers.size(); ++i) {
        if (!IsLive(lasers[i])) continue;
        Actor* laserActor = lasers[i].Get();
        // Cheap column test first: a laser in another column cannot have a vertical beam through
        // this cell.
        if (CellOfActor(laserActor).x != cell.x) continue;
        const Ability* laser = laserActor->GetAbility<Ability>(AbilityType::LASER);
        if (!laser) continue;
        const engine::Vector2 dir = laser->GetFireDir();
        // Exact comparison: only a direction of precisely (0, -1) or (0, 1) counts as vertical,
        // and any other beam leaves the point where it is.
        const bool firesDown = dir.x == 0.0f && dir.y == -1.0f;
        const bool firesUp = dir.x == 0.0f && dir.y == 1.0f;
        // The arguments swap with the direction, so the laser is kept only when the point lies on
        // the side it fires toward.
        if (!(firesDown && MathUtil::IsDown(point, laserActor)) &&
            !(firesUp && MathUtil::IsDown(laserActor, point)))
            continue;
        const engine::RaycastHit2D& hit = laser->GetRaycastHit2D();
        if (!hit.collider || !laser->IsLaserOn()) continue;
        // A beam stopped by something that is no level object tells nothing about the cell.
        engine::GameObject* hitObject = hit.collider->GetGameObject();
        Actor* hitActor = hitObject ? hitObject->GetComponent<Actor>() : nullptr;
        if (!hitActor || !hitActor->GetRectTransform()) continue;
        const float pointY = PosOf(point).y;
        const float hitY = PosOf(hitActor).y;
        // The beam crosses the point when whatever stopped it lies beyond the point. Firing up
        // with the point at y 200 and the hit at y 300, 200 < 300 holds and the point moves; with
        // the hit at y 150 the beam ends short of it.
        if ((firesUp && pointY < hitY) || (firesDown && hitY < pointY)) {
            // The side is judged in pixels against the player's position, not the cell. With
            // cell.x 7 and the player at x 400, a laser at 410 gives column 6, while one at 390 or
            // exactly 400 gives column 8.
            cell.x += PosOf(laserActor).x > playerPos.x ? -1 : 1;
            PlaceOnCell(point, cell);
            // One shift at most: the remaining lasers are not examined once the point has moved.
            break;
        }
    }

    // Tested after the PutMemory_2 block above, so the placement that raises PutMemory_2 here does
    // not also run that block's dialogs in the same call.
    if (TutorialState::IsInTutorialNow(TutorialType::PutMemory) && !GameData::isPlayFromTutorial) {
        EventHub::Raise(HudButtonDimmed{ButtonType::Button_PutMemory, true});
        EventHub::Raise(TutorialTried{TutorialType::PutMemory_2});
        EventHub::Raise(AnalyticsEvent{"Tutorial33"});
    }
    EventHub::Raise(MemoryPointPut{});
    // Sends the cell after any laser shift, so listeners get the column the point really occupies.
    EventHub::Raise(MemoryHintCellUsed{{static_cast<float>(cell.x), static_cast<float>(cell.y)}});
}

// Keeps to one live eagle: a repeated call returns early while one is listed. Does nothing without
// an actor list or when playing from the editor.
void ActorManager::CreatEagle() {
    if (!AllList() || RunMode::isPlayingFromEditor) return;
    const ActorList& eagles = GetAbilityActors(AbilityType::EAGLE);
    for (size_t i = 0; i < eagles.size(); ++i) {
        if (IsLive(eagles[i])) return;
    }
    engine::Image* image = ElementHelper::CreatImage();
    engine::GameObject* object = image->GetGameObject();
    Actor* eagle = object->AddComponent<Actor>();
    eagle->AddAbility(AbilityType::EAGLE);
    object->SetName("Eagle");
    image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, "eg_01"));
    eagle->SetLayer(LAYER_EAGLE);
    const LevelView* view = LevelView::Current();
    // Without a current level view the parent passed is null. Parenting comes before the position
    // is set.
    MathUtil::SetInParent(view ? view->GetParentTransform(LAYER_EAGLE) : nullptr,
                          object->GetTransform(), LAYER_EAGLE, false);
    const engine::Vector2 pos = MapDataUtils::GetEaglePos();
    // A map position with y 100 puts the eagle at y 342.
    ElementHelper::SetPosition(object->GetRectTransform(), {pos.x, pos.y + EAGLE_RAISE});
    ElementHelper::SetNativeSize(image);
}

// Gives the caller a blank child actor lying exactly on actorPara, or null when that actor is
// missing or has no rectangle.
Actor* ActorManager::CreatEmptyActor(Actor* actorPara) {
    engine::RectTransform* parentRect = actorPara ? actorPara->GetRectTransform() : nullptr;
    if (!parentRect) return nullptr;
    engine::GameObject* object = engine::GameObject::CreateUI("GameObject");
    // A part of an actor outside the level (the game scene's own) stays outside it too: made
    // asleep, so that it is marked before its creation step.
    const bool isOutsideLevel = actorPara->isNotGameActor;
    if (isOutsideLevel) object->SetActive(false);
    engine::Transform* transform = object->GetTransform();
    ElementHelper::SetParent(transform, parentRect, true);
    // Scale and position are local values, so they are reset after parenting; the child then
    // coincides with its parent wherever that stands.
    transform->SetLocalScale({1.0f, 1.0f, 1.0f});
    ElementHelper::SetLocalPosition(transform, {0.0f, 0.0f, 0.0f});
    Actor* actor = object->AddComponent<Actor>();
    // Set after the creation step, so it keeps out only an actor whose creation is pending.
    actor->isNotGameActor = true;
    if (isOutsideLevel) object->SetActive(true);
    return actor;
}

}  // namespace twofold
