// Scene snapshots: the rewind's restore behind the black page and the editor and community reset
// to the level-start entry.
#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/RunMode.h"
#include "game/content/TutorialState.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/level_ui/LevelSnapshots.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasTpye.h"
#include "game/objects/Boom.h"
#include "game/objects/Collision.h"
#include "game/objects/Conveyor.h"
#include "game/objects/CubeInside.h"
#include "game/objects/DamageableRock.h"
#include "game/objects/Flag.h"
#include "game/objects/Grass.h"
#include "game/objects/Gravity.h"
#include "game/objects/Portal.h"
#include "game/objects/Pushable.h"
#include "game/objects/PushableHideInside.h"
#include "game/objects/Switch.h"
#include "game/objects/Trigger.h"
#include "game/objects/WrenchSwitch.h"
#include "game/player/CheckPoint.h"
#include "game/player/Player.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

using Positions = SceneSnapshotStack::Positions;
using Flags = SceneSnapshotStack::Flags;

constexpr float HALF_CELL = MathUtil::GIRD_LENGTH * 0.5f;     // px
constexpr float BELOW_EAGLE = MathUtil::GIRD_LENGTH + 50.0f;  // px
// The tutorial step after which the no-gravity tutorial opens the zone at TUTORIAL_ZONE_CELL.
constexpr int TUTORIAL_ZONE_STEP = 10;
constexpr int TUTORIAL_ZONE_CELL_X = 21;
constexpr int TUTORIAL_ZONE_CELL_Y = 6;

// The entry one restore reads and the entries it removes from every list afterwards.
struct Cursor {
    // Counts from 0, the oldest entry. Both callers pass at least 0, and EntryAt answers nullopt
    // past the end of a list.
    int index = 0;
    // Equals index when the restored entry is removed as well, and is 1 when entry 0 is restored
    // and kept.
    int trimStart = 0;
    // May reach past the end of a list, because Trim cuts it down to what is there.
    int trimCount = 0;
    // The rewind's own player-list rule: remove only when the whole range exists.
    bool isPlayerRangeStrict = false;
    // The rewind (true) or the editor and community reset.
    bool isRewind = true;
};

// Removes the cursor's range from one list, clamped to that list's own length. With 3 entries,
// trimStart 1 and the largest int as trimCount, first is 1 and count is 2; with trimStart 5, first
// is 3 and nothing is erased.
template <class T>
void Trim(std::vector<T>& list, const Cursor& c) {
    const size_t size = list.size();
    const size_t first = std::min(static_cast<size_t>(c.trimStart), size);
    // first is at most size here, so the unsigned subtraction cannot wrap around.
    const size_t count = std::min(static_cast<size_t>(c.trimCount), size - first);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(first),
               list.begin() + static_cast<std::ptrdiff_t>(first + count));
}

// In strict mode a range that runs past the end removes nothing at all. With 3 positions,
// trimStart 2 and trimCount 2 the list stays whole, where Trim alone would drop the last one.
void TrimPlayer(std::vector<engine::Vector2>& list, const Cursor& c) {
    if (c.isPlayerRangeStrict) {
        const size_t size = list.size();
        const auto first = static_cast<size_t>(c.trimStart);
        if (first >= size || first + static_cast<size_t>(c.trimCount) > size) return;
    }
    Trim(list, c);
}

// Returns a copy, so a group can go on using the entry after its list is trimmed. The caller
// decides what a missing entry means.
template <class T>
std::optional<T> EntryAt(const std::vector<T>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return std::nullopt;
    return list[static_cast<size_t>(index)];
}

// Gives a reference and not a copy, so code that walks the list must not add or remove actors of
// the type on the way.
ActorManager::ActorList& ActorsOf(AbilityType type) {
    return ActorManager::GetInstance()->GetAbilityActors(type);
}

// Dead entries are passed over; nullptr means that no live actor of the type is left.
Actor* FirstOf(AbilityType type) {
    for (const engine::Ref<Actor>& entry : ActorsOf(type)) {
        if (ActorManager::IsLive(entry)) return entry.Get();
    }
    return nullptr;
}

// Calls fn(actor, k) for the live registry entries of the type that the saved array covers;
// actors made after the snapshot are left alone.
template <class Fn>
void ForSaved(AbilityType type, size_t savedCount, Fn&& fn) {
    // The index alone ties an actor to its saved value, so the registry order must still be the
    // one the snapshot was taken in. A dead entry is skipped but uses up its index. With 5 actors
    // and 3 saved values, k runs from 0 to 2.
    ActorManager::ActorList& actors = ActorsOf(type);
    const size_t count = std::min(actors.size(), savedCount);
    for (size_t k = 0; k < count; ++k) {
        if (ActorManager::IsLive(actors[k])) fn(*actors[k], k);
    }
}

// Every live actor of the type holding the ability class A.
template <class A, class Fn>
void ForEachAbility(AbilityType type, Fn&& fn) {
    for (const engine::Ref<Actor>& entry : ActorsOf(type)) {
        if (!ActorManager::IsLive(entry)) continue;
        if (A* ability = entry->GetAbility<A>(type)) fn(*ability);
    }
}

// The fallback covers a flag array shorter than the position array beside it, and the empty array
// that stands in for a missing entry.
bool At(const Flags& flags, size_t k, bool fallback) {
    return k < flags.size() ? flags[k] : fallback;
}

void SetPosition(Actor& actor, engine::Vector2 pos) {
    UIUtils::SetPosition(actor.GetRectTransform(), pos);
}

std::string ToText(engine::Vector2 v) {
    return "(" + engine::NumberFormat::FormatFloat(v.x) + ", " +
           engine::NumberFormat::FormatFloat(v.y) + ")";
}

UIPageScene* Page() {
    return GameController::GetUIPageScene();
}

// The restore of one entry, group by group; each group trims its lists after it.
class EntryRestore {
  public:
    EntryRestore(GameDataController& data, SceneSnapshotStack& s, const Cursor& c)
        : data(data), s(s), c(c) {}

    // The order matters: World settles inside or outside before EagleLook and ByWorld ask the
    // controller for it. TutorialOverlay reads its lists without trimming them, so both callers
    // deal with those lists after Run.
    void Run() {
        Boxes();
        Elevators();
        MemoryPoints();
        Shown(AbilityType::PICKABLE, s.saveSceneIsShow_Pickable);
        Shown(AbilityType::COLLECT, s.saveSceneIsShow_Collect);
        Rocks();
        Switches();
        CheckPoints();
        CollectCount();
        World();
        FirstPortal();
        EagleLook();
        ReadSceneItem();
        PlayerPlace();
        JetCubes();
        ByWorld();
        TutorialOverlay();
        // Done last, when boxes, player and jet cubes stand in their restored places, so that
        // conveyors let go of actors they held before the restore.
        ForEachAbility<Conveyor>(AbilityType::CONVEYOR,
                                 [](Conveyor& conveyor) { conveyor.ClearActorOnConveyor(); });
    }

  private:
    template <class T>
    std::optional<T> Entry(const std::vector<T>& list) const {
        return EntryAt(list, c.index);
    }

    void Boxes() {
        if (const std::optional<Positions> pos = Entry(s.saveScenePos_Pushable)) {
            // If either array is missing, At falls back for each box: the lock stays as it is and
            // the box ends up active.
            const Flags locks = Entry(s.saveScene_Pushable_IsLockedByTV).value_or(Flags{});
            const Flags actives = Entry(s.saveScene_Pushable_IsActive).value_or(Flags{});
            ForSaved(AbilityType::PUSHABLE, pos->size(), [&](Actor& actor, size_t k) {
                Pushable* box = actor.GetAbility<Pushable>(AbilityType::PUSHABLE);
                SetPosition(actor, (*pos)[k]);
                // A box caught in mid-fall would otherwise carry its speed into the restored
                // place.
                if (Gravity* gravity = actor.GetAbility<Gravity>(AbilityType::GRAVITY))
                    gravity->SetVelocityY(0.0f);
                // Switched on for the gravity and ground steps below, even if the snapshot has the
                // box inactive. The saved state is applied once they are done.
                actor.GetGameObject()->SetActive(true);
                if (box && c.isRewind && box->IsInNonGravity()) box->UseGravity(false);
                // Asked after the move, so the answer concerns the restored place and not the one
                // the box came from.
                if (box && !box->CheckIsGrounded()) MathUtil::FixedPosX(&actor);
                if (box) {
                    // The vertical freeze must agree with the lock, also when the fallback kept
                    // the present lock.
                    box->isLockedByTV = At(locks, k, box->isLockedByTV);
                    box->SetFreezeY(box->isLockedByTV);
                }
                actor.GetGameObject()->SetActive(At(actives, k, true));
                if (box && box->isEnterPushing) box->StopPush();
            });
        }
        // Trimmed outside the condition, so the three lists lose the same range even when there
        // was no position entry to read.
        Trim(s.saveScenePos_Pushable, c);
        Trim(s.saveScene_Pushable_IsLockedByTV, c);
        Trim(s.saveScene_Pushable_IsActive, c);
    }

    void Elevators() {
        // After the reset the restart broadcast adds each elevator's FIXEDPOS offset again.
        const engine::Vector2 offset =
            c.isRewind ? engine::Vector2{} : engine::Vector2{HALF_CELL, HALF_CELL};
        if (const std::optional<Positions> pos = Entry(s.saveScenePos_Elevator)) {
            ForSaved(AbilityType::ELEVATOR, pos->size(),
                     [&](Actor& actor, size_t k) { SetPosition(actor, (*pos)[k] - offset); });
        }
        Trim(s.saveScenePos_Elevator, c);
    }

    void MemoryPoints() {
        // The count and the points are rebuilt from zero. With a saved count of 2 and 3 live
        // points, the first two are shown and the third stays hidden; with no entry the count is 0
        // and the points stay hidden.
        data.ClearMemoryPointCount();
        ActorManager::ActorList& points = ActorsOf(AbilityType::MEMORYPOINT);
        for (const engine::Ref<Actor>& point : points) {
            if (ActorManager::IsLive(point)) point->HideGameObject();
        }
        // Each count stamps the time of the last point, which holds the next one back.
        const int count = Entry(s.saveScene_memoryCount).value_or(0);
        for (int i = 0; i < count; ++i) {
            data.AddMemoryPointCount();
            const auto k = static_cast<size_t>(i);
            // The saved count may exceed the number of registered points. The counter still rises
            // then, and just the showing is skipped.
            if (k < points.size() && ActorManager::IsLive(points[k])) points[k]->ShowGameObject();
        }
        Trim(s.saveScene_memoryCount, c);
    }

    void Shown(AbilityType type, std::vector<Flags>& list) {
        if (const std::optional<Flags> shown = Entry(list)) {
            // Calls are made on a mismatch only, so an actor already in the saved state is not
            // shown or hidden a second time.
            ForSaved(type, shown->size(), [&](Actor& actor, size_t k) {
                const bool isShowing = actor.IsShowingGameObject();
                if ((*shown)[k] && !isShowing)
                    actor.ShowGameObject();
                else if (!(*shown)[k] && isShowing)
                    actor.HideGameObject();
            });
        }
        Trim(list, c);
    }

    void Rocks() {
        if (const std::optional<Flags> whole = Entry(s.saveSceneIsShow_damageable)) {
            // Unlike Shown, this also acts on a rock that is already visible, because being
            // visible does not tell whether its own state is fresh.
            ForSaved(AbilityType::DAMAGEABLEROCK, whole->size(), [&](Actor& actor, size_t k) {
                if (!(*whole)[k]) {
                    actor.HideGameObject();
                    return;
                }
                actor.ShowGameObject();
                if (auto* rock = actor.GetAbility<DamageableRock>(AbilityType::DAMAGEABLEROCK))
                    rock->OnGameStateEnterRestart();
            });
        }
        Trim(s.saveSceneIsShow_damageable, c);
    }

    void Switches() {
        if (const std::optional<Flags> on = Entry(s.saveSceneIsOpen_Switch)) {
            ForSaved(AbilityType::SWITCH, on->size(), [&](Actor& actor, size_t k) {
                if (Switch* sw = actor.GetAbility<Switch>(AbilityType::SWITCH))
                    RestoreSwitch(actor, *sw, (*on)[k]);
            });
        }
        Trim(s.saveSceneIsOpen_Switch, c);
    }

    // A lever is set quietly, its triggers by their flag; other switches turn as usual, which
    // drives their triggers and respects their lock.
    static void RestoreSwitch(Actor& actor, Switch& sw, bool isOn) {
        // A switch without the WRENCHSWITCH ability is turned only when its state differs, so one
        // that is already right does not drive its triggers again.
        if (!actor.IsExistAbility(AbilityType::WRENCHSWITCH)) {
            if (isOn && !sw.IsOn())
                sw.TurnOn(false);
            else if (!isOn && sw.IsOn())
                sw.TurnOff(false);
            return;
        }
        if (isOn != sw.IsOn()) {
            // TurnOn and TurnOff are bypassed here, so the flag, the animation and the triggers
            // with this switch ID must be set one by one to stay in agreement.
            sw.SetIsOn(isOn);
            if (isOn)
                sw.PlayerTurnOnAnimation();
            else
                sw.PlayerTurnOffAnimation();
            for (Trigger* trigger : ActorManager::GetInstance()->GetTriggers(sw.GetSwitchID())) {
                if (trigger) trigger->SetIsOn(isOn);
            }
        }
        // Outside the comparison, so the light is refreshed even when the lever already had the
        // saved state.
        if (auto* wrench = actor.GetAbility<WrenchSwitch>(AbilityType::WRENCHSWITCH))
            wrench->PlayLightAnimation();
    }

    void CheckPoints() {
        // Points beyond the saved list were made later and count as unsaved.
        const Flags saved = Entry(s.saveSceneIsSavedPoint).value_or(Flags{});
        size_t k = 0;
        for (const engine::Ref<Actor>& entry : ActorsOf(AbilityType::CHECKPOINT)) {
            // The index advances before the liveness test, so a dead entry does not shift the
            // flags of the points after it.
            const size_t index = k++;
            if (!ActorManager::IsLive(entry)) continue;
            if (auto* point = entry->GetAbility<CheckPoint>(AbilityType::CHECKPOINT))
                point->SetIsSavedPoint(At(saved, index, false));
        }
        Trim(s.saveSceneIsSavedPoint, c);
    }

    void CollectCount() {
        if (const std::optional<int> count = Entry(s.saveScene_collectCount))
            data.SetCollectCount(*count);
        Trim(s.saveScene_collectCount, c);
    }

    void World() {
        const std::optional<bool> isInside = Entry(s.saveScene_Isinside);
        GameController* controller = GameController::GetInstance();
        // The controller is asked to change worlds only when the saved world differs from the
        // present one. A missing entry leaves the world alone.
        if (isInside && controller && *isInside != GameController::IsInside()) {
            if (*isInside)
                controller->TryChangeToInsideWorld();
            else
                controller->TryChangeToOutsideWorld();
        }
        Trim(s.saveScene_Isinside, c);
    }

    void FirstPortal() {
        const std::optional<bool> wasOpen = Entry(s.saveScene_Portal_isEverOpen);
        // An entry holds one flag for portals, so only the first live one is restored.
        Actor* actor = FirstOf(AbilityType::PORTAL);
        Portal* portal = actor ? actor->GetAbility<Portal>(AbilityType::PORTAL) : nullptr;
        if (wasOpen && actor) {
            // A portal open in the snapshot but closed now stays closed.
            if (portal && !*wasOpen && portal->GetIsEverOpen()) portal->OnGameStateEnterRestart();
            // After the reset the restart broadcast adds the portal's FIXEDPOS offset again.
            if (!c.isRewind) {
                // The shift starts from the portal's present position, not from a saved one, so a
                // reset needs exactly one restart broadcast after it. Two resets in a row would
                // take the offset off twice. The x part is divided by the screen ratio, the y part
                // is not.
                const engine::Vector2 pos = UIUtils::GetPosition(actor->GetRectTransform());
                SetPosition(*actor, pos - engine::Vector2{HALF_CELL / MathUtil::GetScreenRatio(),
                                                          HALF_CELL});
            }
        }
        Trim(s.saveScene_Portal_isEverOpen, c);
    }

    static void EagleLook() {
        Actor* eagle = FirstOf(AbilityType::EAGLE);
        if (!eagle) return;
        if (ActorManager::GetInstance()->IsRemainSuccessObject() || !GameController::IsInside()) {
            eagle->HideGameObject();
            return;
        }
        eagle->ShowGameObject();
        eagle->SetSprite(AtlasTpye::SCENE, "eg_01");
    }

    void ReadSceneItem() {
        // Trimmed before reading, unlike the other groups: the page gets the name of the newest
        // entry that remains. If a rewind restores entry 2 of 0 to 4, entries 2 to 4 go and the
        // name of entry 1 is shown. A reset keeps entry 0 and shows its name.
        Trim(s.saveScene_ReadSceneItemSpriteName, c);
        UIPageScene* page = Page();
        if (!page) return;
        if (s.saveScene_ReadSceneItemSpriteName.empty())
            page->SetReadSceneImage("", true);
        else
            page->SetReadSceneImage(s.saveScene_ReadSceneItemSpriteName.back(), false);
    }

    void PlayerPlace() {
        Player* player = GameController::GetCurPlayer();
        const std::optional<engine::Vector2> pos = Entry(s.saveScenePos_Player);
        if (player && pos) {
            SetPosition(*player, *pos);
            if (c.isRewind) engine::Log::Info("*************读取玩家位置: " + ToText(*pos));
            // Runs after the position is set, since it corrects the x the player has just been
            // given.
            MathUtil::FixedPosX(player);
        }
        TrimPlayer(s.saveScenePos_Player, c);
        // Health is refilled even when no position entry was found.
        if (player) player->SetFullHealth();
    }

    void JetCubes() {
        // ForSaved does not fit here, because cubes beyond the saved array need handling too. With
        // 2 saved positions and 3 cubes, the first two are put back and the third is called back.
        if (const std::optional<Positions> pos = Entry(s.saveScene_Boom)) {
            const std::optional<Flags> shown = Entry(s.saveScene_Boom_IsShowing);
            const Flags locks = Entry(s.saveScene_Boom_IsLockedByTV).value_or(Flags{});
            ActorManager::ActorList& cubes = ActorsOf(AbilityType::BOOM);
            for (size_t k = 0; k < cubes.size(); ++k) {
                if (!ActorManager::IsLive(cubes[k])) continue;
                Actor& actor = *cubes[k];
                Boom* cube = actor.GetAbility<Boom>(AbilityType::BOOM);
                if (k >= pos->size()) {
                    // Fired after the snapshot: called back.
                    if (cube) cube->StopFire();
                    continue;
                }
                SetPosition(actor, (*pos)[k]);
                // Without a visibility entry the cube's present state counts, and its active state
                // is not touched.
                const bool isShown = shown ? At(*shown, k, true) : actor.IsShowingGameObject();
                if (shown) actor.GetGameObject()->SetActive(isShown);
                // Holds the cube still at its restored place. SetFreezeY below applies the TV lock
                // on top of this, so the two calls must keep their order.
                if (auto* gravity = actor.GetAbility<Gravity>(AbilityType::GRAVITY))
                    gravity->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ALL);
                if (!cube) continue;
                // Trigger and fade follow visibility: a hidden cube becomes a trigger and counts
                // as faded out, a shown one is solid and not faded.
                cube->SetTrigger(!isShown);
                cube->SetIsFadedOut(!isShown);
                cube->isOnConveyor = false;
                cube->isBoomLockedByTV = At(locks, k, cube->isBoomLockedByTV);
                cube->isResumeFromReadScene = true;
                cube->SetFreezeY(cube->isBoomLockedByTV);
            }
        }
        Trim(s.saveScene_Boom, c);
        Trim(s.saveScene_Boom_IsShowing, c);
        Trim(s.saveScene_Boom_IsLockedByTV, c);
    }

    // Vines, inside cubes, hide-inside boxes and flags take the look of the restored world.
    static void ByWorld() {
        // Taken from the controller and not from the entry, so the looks match the world that is
        // really in force after World.
        const bool isInside = GameController::IsInside();
        // The cover flag is opposite for the two kinds: inside, vines get false and inside cubes
        // get true.
        ForEachAbility<Grass>(AbilityType::GRASS, [isInside](Grass& vine) {
            vine.CheckSprite();
            vine.CheckCover(!isInside);
        });
        ForEachAbility<CubeInside>(AbilityType::CUBEINSIDE, [isInside](CubeInside& cube) {
            cube.CheckWorld();
            cube.CheckCover(isInside);
        });
        ForEachAbility<PushableHideInside>(AbilityType::PUSHABLEHIDEINSIDE,
                                           [](PushableHideInside& box) { box.CheckWorld(); });
        ForEachAbility<Flag>(AbilityType::FLAG, [](Flag& flag) { flag.SetIsFadeOutLine(true); });
    }

    void TutorialOverlay() {
        const std::optional<bool> wasInTutorial = Entry(s.saveScene_IsInAbillityTutorial);
        const std::optional<int> step = Entry(s.saveScene_IndexOfTutorial);
        const TutorialState* tutorial = TutorialState::Current();
        UIPageScene* page = Page();
        // A saved step of -1 is treated like not being in a tutorial, and the overlay is left
        // untouched.
        if (!wasInTutorial || !step || !*wasInTutorial || *step == -1 || !tutorial || !page) return;
        // Compares the present step with the saved one, so it has to come before the saved step is
        // announced. Going from step 12 back to 8 reopens the zone; going from 12 back to 11 does
        // not.
        if (tutorial->indexOfTutorial > TUTORIAL_ZONE_STEP && *step <= TUTORIAL_ZONE_STEP)
            ReopenTutorialZone();
        // Raised before the dialog, arrows and locks are set, so the saved overlay has the last
        // word over what listeners do.
        EventHub::Raise(TutorialIndexSet{*step});
        if (const std::optional<bool> isDialog =
                Entry(s.saveScene_IsInAbillityTutorial_ShowingDialog)) {
            const std::optional<std::string> text =
                Entry(s.saveScene_IsInAbillityTutorial_ShowingDialogText);
            if (!*isDialog)
                page->HideDialog(false);
            else if (text)
                page->ShowDialog(*text);
        }
        // Present arrows go first, so none stay behind when one of the three arrow arrays is
        // missing and no new ones are drawn.
        page->HideTutorialArrow();
        const std::optional<Flags> arrows = Entry(s.saveScene_IsInAbillityTutorial_ShowingArrow);
        const std::optional<Positions> arrowPos =
            Entry(s.saveScene_IsInAbillityTutorial_ShowingArrowPos);
        const std::optional<Positions> arrowDir =
            Entry(s.saveScene_IsInAbillityTutorial_ShowingArrowDir);
        if (arrows && arrowPos && arrowDir) page->ShowTutorialArrow(*arrows, *arrowPos, *arrowDir);
        // The same pattern for the locks: clear what is there, then set the saved ones if both
        // arrays exist.
        page->HideTutorialLock();
        page->ShowTutorialUnLockAll();
        const std::optional<Flags> locks = Entry(s.saveScene_IsInAbillityTutorial_ShowingForbid);
        const std::optional<Positions> lockCells =
            Entry(s.saveScene_IsInAbillityTutorial_ShowingForbidPos);
        if (locks && lockCells) {
            page->ShowTutorialLock(*locks, *lockCells);
            // Delayed calls still pending from before the restore would otherwise change the
            // dialog just put back.
            page->CancelInvoke("ResumeDialogText");
            page->CancelInvoke("HideDialog");
        }
    }

    // The zone tile the no-gravity tutorial closes once past its step is passable again.
    static void ReopenTutorialZone() {
        for (const engine::Ref<Actor>& entry : ActorsOf(AbilityType::COLLISION)) {
            if (!ActorManager::IsLive(entry) || !entry->IsExistAbility(AbilityType::NOGRAVITY))
                continue;
            // The cell vector holds floats, so its parts are cut to whole numbers before the
            // comparison with the zone's cell.
            const engine::Vector3 cell = MathUtil::GetGirdByImage(entry->GetImage());
            if (static_cast<int>(cell.x) != TUTORIAL_ZONE_CELL_X ||
                static_cast<int>(cell.y) != TUTORIAL_ZONE_CELL_Y)
                continue;
            if (auto* collision = entry->GetAbility<Collision>(AbilityType::COLLISION))
                collision->SetTrigger(true);
            return;
        }
    }

    GameDataController& data;
    // The stack that data holds. It must stay alive and in place until Run returns.
    SceneSnapshotStack& s;
    Cursor c;
};

// Must follow Run, because TutorialOverlay still reads these lists at the cursor's index.
void TrimTutorialLists(SceneSnapshotStack& s, const Cursor& c) {
    s.ForEachTutorialList([&c](auto& list) { Trim(list, c); });
}

void SetNoDetailPage() {
    UIRoot* root = UIRoot::GetInstance();
    if (UIPageDetail* detail = root ? root->GetPage<UIPageDetail>() : nullptr)
        detail->SetCurDetailType(-1);
}

void DisableReadSceneButton() {
    if (UIPageScene* page = Page()) page->SetButtonDisable(ButtonType::Button_ReadScene);
}

// The player's saved position lies in the cell of a live NOGRAVITY actor's image.
bool IsInNoGravityCell(engine::Vector2 pos) {
    const engine::Vector3 cell = MathUtil::GetGirdByUIPos(pos);
    for (const engine::Ref<Actor>& zone : ActorsOf(AbilityType::NOGRAVITY)) {
        if (!ActorManager::IsLive(zone)) continue;
        const engine::Vector3 zoneCell = MathUtil::GetGirdByImage(zone->GetImage());
        if (static_cast<int>(zoneCell.x) == static_cast<int>(cell.x) &&
            static_cast<int>(zoneCell.y) == static_cast<int>(cell.y))
            return true;
    }
    return false;
}

}  // namespace

void LevelSnapshots::ReadAllAtBlackScreen(GameDataController& data, bool isToInit) {
    engine::Log::Info(std::string("ReadAllAtBlackScreen: ") + (isToInit ? "true" : "false"));
    if (!data.sceneSnapshotStack) return;
    SceneSnapshotStack& s = *data.sceneSnapshotStack;
    const int depth = s.Depth();
    // Rewinds may have emptied the lists; there is no entry to read.
    if (depth == 0) return;

    // Snapshots taken while the player stood in a no-gravity cell go with the one restored.
    int n = 1;
    // Walks back from the newest position and stops at the first one outside such a cell. If the
    // newest two of 5 lie inside, n is 3 and entry 2 is restored.
    for (auto it = s.saveScenePos_Player.rbegin(); it != s.saveScenePos_Player.rend(); ++it) {
        if (!IsInNoGravityCell(*it)) break;
        ++n;
    }
    // Overrides the count above: going back to the start restores entry 0 whatever the positions
    // are.
    if (isToInit) n = depth;
    Cursor c;
    c.index = std::max(depth - n, 0);
    // When the saved positions all lie in no-gravity cells, n is one more than their number. With
    // depth 3 and 3 positions, n is 4, the index is held at 0 and m is 3, so the whole stack goes.
    const int m = std::min(depth - n < 0 ? n - 1 : n, depth);
    // On a network map the level-start entry outlives its own restore, and later rewinds still
    // find it. The strict player rule stays off here, since a count this large fails its range
    // test and the player list would not be trimmed.
    if (c.index == 0 && RunMode::isPlayNetworkMap) {
        c.trimStart = 1;
        c.trimCount = std::numeric_limits<int>::max();
    } else {
        // The restored entry is removed together with the newer ones, so the next rewind goes
        // further back.
        c.trimStart = c.index;
        c.trimCount = m;
        c.isPlayerRangeStrict = true;
    }

    EntryRestore(data, s, c).Run();
    TrimTutorialLists(s, c);
    SetNoDetailPage();
    // Counted after trimming. The button goes off when nothing is left, or when the one entry left
    // is the level start.
    const int left = s.Depth();
    if (left == 0 || (left == 1 && GameDataController::IsFirstEntryLevelStart()))
        DisableReadSceneButton();
}

void LevelSnapshots::RefreshMapInEditorWithoutLoadedMap(GameDataController& data) {
    engine::Log::Warning("RefreshMapInEditorWithoutLoadedMap");
    if (!data.sceneSnapshotStack || data.sceneSnapshotStack->saveScenePos_Player.empty()) {
        // With no saved player position, an entry is made from the scene as it stands, after
        // moving the player below the eagle if both exist.
        Player* player = GameController::GetCurPlayer();
        if (Actor* eagle = FirstOf(AbilityType::EAGLE); eagle && player) {
            const engine::Vector2 eaglePos = UIUtils::GetWorldPosition(eagle->GetTransform());
            SetPosition(*player, eaglePos - engine::Vector2{0.0f, BELOW_EAGLE});
        }
        data.SaveScene("");
    }
    // A refused save leaves nothing to put back.
    if (!data.sceneSnapshotStack || data.sceneSnapshotStack->Depth() == 0) return;
    // Taken after SaveScene, because the stack may not have existed before that call.
    SceneSnapshotStack& s = *data.sceneSnapshotStack;

    Cursor c;
    c.index = 0;
    // Entry 0 is restored and kept, so the reset can be repeated. With depth 4 the count is 3 and
    // entries 1 to 3 go; with depth 1 nothing is removed.
    c.trimStart = 1;
    c.trimCount = std::max(s.Depth() - 1, 0);
    c.isRewind = false;
    EntryRestore(data, s, c).Run();

    // The cleared snapshots leave nothing to trim or rewind to, so this path ends here.
    if (RunMode::isPlayNetworkMap) {
        data.ClearSaveScene();
        DisableReadSceneButton();
        return;
    }
    TrimTutorialLists(s, c);
    SetNoDetailPage();
    const int left = s.Depth();
    if (left == 0 || (left == 1 && RunMode::isPlayingFromEditor)) DisableReadSceneButton();
}

}  // namespace twofold
