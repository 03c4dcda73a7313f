// Scene snapshots on the level's side: saving one, the page's rewind gate, the rewind's start.
#include "game/level_ui/LevelSnapshots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/content/TutorialState.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Boom.h"
#include "game/objects/DamageableRock.h"
#include "game/objects/Health.h"
#include "game/objects/Portal.h"
#include "game/objects/Pushable.h"
#include "game/objects/Switch.h"
#include "game/player/CheckPoint.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

using Positions = SceneSnapshotStack::Positions;
using Flags = SceneSnapshotStack::Flags;

// The player is placed this far below the eagle on a level that starts at the eagle.
constexpr float BELOW_EAGLE = MathUtil::GIRD_LENGTH + 50.0f;  // px

// The registry's own list by reference, dead entries included; callers test each entry with IsLive
// before they use it.
ActorManager::ActorList& ActorsOf(AbilityType type) {
    return ActorManager::GetInstance()->GetAbilityActors(type);
}

engine::Vector2 PositionOf(Actor* actor) {
    return UIUtils::GetPosition(actor->GetRectTransform());
}

// The first live actor of the type; null when there is none.
Actor* FirstOf(AbilityType type) {
    for (const engine::Ref<Actor>& entry : ActorsOf(type)) {
        if (ActorManager::IsLive(entry)) return entry.Get();
    }
    return nullptr;
}

// One element per registry entry of the type (dead entries give `dead`), so that a restore
// matches the actors by their index.
template <class T, class Fn>
std::vector<T> PerActor(AbilityType type, T dead, Fn&& read) {
    // With three boxes of which the second is dead, the result is {first, dead, third}: the third
    // box keeps index 2. Skipping the dead entry would move it to index 1 and a restore would give
    // its value to the wrong actor.
    std::vector<T> values;
    for (const engine::Ref<Actor>& entry : ActorsOf(type))
        values.push_back(ActorManager::IsLive(entry) ? read(*entry) : dead);
    return values;
}

template <class A>
A* AbilityOf(Actor& actor, AbilityType type) {
    return actor.GetAbility<A>(type);
}

// The player's position by the saving rule: where it stands (or floats in a zone), else where
// it last stood; on community and editor levels the first entry is taken below the eagle. The
// current position when the rule gives none, so the player list keeps the others' length.
engine::Vector2 PlayerPosToSave(const SceneSnapshotStack& s) {
    Player* player = GameController::GetCurPlayer();
    // Community maps and the editor count as not normal; both may place the player by the eagle on
    // the first save.
    const bool isNormalLevel = !RunMode::isPlayNetworkMap && !RunMode::isOpenEditor;
    // A normal level follows the player from the first entry on. On the other levels this branch
    // opens only once the list holds an entry, so the list must still be without the new one when
    // this runs.
    if (player && (isNormalLevel || !s.saveScenePos_Player.empty())) {
        if (player->IsGrounded() || ActorManager::GetInstance()->IsPlayerInNoGravity())
            return PositionOf(player);
        // In mid-air the position before the jump is stored, so a restore does not drop the player
        // from the middle of a leap.
        return player->GetPosPreJump();
    }
    // Only the first entry of a community or editor level gets here with a true condition; without
    // a live eagle it falls through to the current position.
    if (!isNormalLevel && s.saveScenePos_Player.empty()) {
        if (Actor* eagle = FirstOf(AbilityType::EAGLE))
            return PositionOf(eagle) - engine::Vector2{0.0f, BELOW_EAGLE};
    }
    return player ? PositionOf(player) : engine::Vector2{};
}

// Both branches push exactly one element to each of the nine tutorial lists. A list left out of
// one branch would fall behind, and its index would no longer match the other lists for the same
// save.
void SaveTutorialOverlay(SceneSnapshotStack& s, const UIPageScene* page) {
    if (!TutorialState::IsInAblilityTutorial() || !page) {
        // Placeholders for a save outside a tutorial or without a page: index -1, no dialog, and
        // one hidden arrow and one hidden lock at the zero position.
        s.saveScene_IsInAbillityTutorial.push_back(false);
        s.saveScene_IndexOfTutorial.push_back(-1);
        s.saveScene_IsInAbillityTutorial_ShowingDialog.push_back(false);
        s.saveScene_IsInAbillityTutorial_ShowingDialogText.emplace_back();
        s.saveScene_IsInAbillityTutorial_ShowingArrow.push_back({false});
        s.saveScene_IsInAbillityTutorial_ShowingArrowPos.push_back({engine::Vector2{}});
        s.saveScene_IsInAbillityTutorial_ShowingArrowDir.push_back({engine::Vector2{}});
        s.saveScene_IsInAbillityTutorial_ShowingForbid.push_back({false});
        s.saveScene_IsInAbillityTutorial_ShowingForbidPos.push_back({engine::Vector2{}});
        return;
    }
    const engine::Image* dialog = page->GetImageDialog();
    // The dialog counts as showing only if the page says so and its image is active and enabled;
    // otherwise an empty text is stored with it.
    const bool isDialog = page->GetIsShowDialogText() && dialog && dialog->IsActiveAndEnabled();
    s.saveScene_IsInAbillityTutorial.push_back(true);
    s.saveScene_IndexOfTutorial.push_back(TutorialState::CurIndexOfTutorial());
    s.saveScene_IsInAbillityTutorial_ShowingDialog.push_back(isDialog);
    s.saveScene_IsInAbillityTutorial_ShowingDialogText.push_back(isDialog ? page->GetDialogText()
                                                                          : std::string());
    s.saveScene_IsInAbillityTutorial_ShowingArrow.push_back(page->GetIsShowingArrow());
    s.saveScene_IsInAbillityTutorial_ShowingArrowPos.push_back(page->GetArrowPos());
    s.saveScene_IsInAbillityTutorial_ShowingArrowDir.push_back(page->GetArrowTowardDir());
    s.saveScene_IsInAbillityTutorial_ShowingForbid.push_back(page->GetIsShowingLock());
    s.saveScene_IsInAbillityTutorial_ShowingForbidPos.push_back(page->GetLockPos());
}

}  // namespace

// One instance, built on the first call and shared by all callers. The snapshots themselves live
// in the GameDataController passed to the methods.
LevelSnapshots& LevelSnapshots::Instance() {
    static LevelSnapshots snapshots;
    return snapshots;
}

// Appends one entry to each list of the snapshot stack, so that one index describes the same
// moment in all of them. A new kind of state needs its own push here on every save. The stack
// pointer in data must be set; a missing page is allowed and costs only the picture and the
// button.
void LevelSnapshots::SaveScene(GameDataController& data, const std::string& spriteName) {
    SceneSnapshotStack& s = *data.sceneSnapshotStack;
    UIPageScene* page = GameController::GetUIPageScene();
    using enum AbilityType;

    s.saveScenePos_Pushable.push_back(
        PerActor(PUSHABLE, engine::Vector2{}, [](Actor& a) { return PositionOf(&a); }));
    s.saveScene_Pushable_IsLockedByTV.push_back(PerActor(PUSHABLE, false, [](Actor& a) {
        const Pushable* box = AbilityOf<Pushable>(a, PUSHABLE);
        return box && box->isLockedByTV;
    }));
    s.saveScene_Pushable_IsActive.push_back(
        PerActor(PUSHABLE, false, [](Actor& a) { return a.GetGameObject()->ActiveSelf(); }));
    s.saveScenePos_Elevator.push_back(
        PerActor(ELEVATOR, engine::Vector2{}, [](Actor& a) { return PositionOf(&a); }));
    s.saveScene_memoryCount.push_back(data.countMemoryPoint);
    s.saveSceneIsOpen_Switch.push_back(PerActor(SWITCH, false, [](Actor& a) {
        const Switch* sw = AbilityOf<Switch>(a, SWITCH);
        if (!sw) return false;
        // A switch that also has the PRESSSWITCH ability is stored by its reverse flag, other
        // switches by their on state, so a restore has to make the same distinction to read the
        // value.
        return a.IsExistAbility(PRESSSWITCH) ? sw->GetIsReverse() : sw->IsOn();
    }));
    s.saveSceneIsSavedPoint.push_back(PerActor(CHECKPOINT, false, [](Actor& a) {
        const CheckPoint* point = AbilityOf<CheckPoint>(a, CHECKPOINT);
        return point && point->GetIsSavedPoint();
    }));
    // Shared by pickables, collectibles and booms; dead entries of these types are stored as not
    // showing.
    const auto isShowing = [](Actor& a) { return a.IsShowingGameObject(); };
    s.saveSceneIsShow_Pickable.push_back(PerActor(PICKABLE, false, isShowing));
    s.saveSceneIsShow_Collect.push_back(PerActor(COLLECT, false, isShowing));
    // True means intact here, the opposite sense of GetIsDamaged. Dead entries and actors without
    // the rock ability are stored as true.
    s.saveSceneIsShow_damageable.push_back(PerActor(DAMAGEABLEROCK, true, [](Actor& a) {
        const DamageableRock* rock = AbilityOf<DamageableRock>(a, DAMAGEABLEROCK);
        return !rock || !rock->GetIsDamaged();
    }));
    // The argument is worked out before the push, so PlayerPosToSave still sees an empty list on
    // the first save.
    s.saveScenePos_Player.push_back(PlayerPosToSave(s));
    s.saveScene_collectCount.push_back(data.colletCount);
    s.saveScene_Isinside.push_back(GameController::IsInside());
    // One flag per save, not one per portal: the first live portal decides, and with none the flag
    // is false.
    const Actor* portalActor = FirstOf(PORTAL);
    const Portal* portal = portalActor ? portalActor->GetAbility<Portal>(PORTAL) : nullptr;
    s.saveScene_Portal_isEverOpen.push_back(portal && portal->GetIsEverOpen());

    // Copied before the flag is cleared below, because the page call after that still needs to
    // know. For this entry the page gets an empty name, while the stack keeps spriteName.
    const bool isLevelStartEntry = data.isNetMapFirstSaveScene;
    s.saveScene_ReadSceneItemSpriteName.push_back(spriteName);
    if (isLevelStartEntry) data.isNetMapFirstSaveScene = false;
    if (page)
        page->SetReadSceneImage(isLevelStartEntry ? std::string() : spriteName, isLevelStartEntry);

    s.saveScene_Boom.push_back(
        PerActor(BOOM, engine::Vector2{}, [](Actor& a) { return PositionOf(&a); }));
    s.saveScene_Boom_IsShowing.push_back(PerActor(BOOM, false, isShowing));
    s.saveScene_Boom_IsLockedByTV.push_back(PerActor(BOOM, false, [](Actor& a) {
        const Boom* cube = AbilityOf<Boom>(a, BOOM);
        return cube && cube->isBoomLockedByTV;
    }));
    SaveTutorialOverlay(s, page);

    // The community level-start entry alone is nothing to rewind to.
    if (page && (s.Depth() != 1 || !RunMode::isPlayNetworkMap))
        page->SetButtonEnable(ButtonType::Button_ReadScene);
}

// A rewind needs a map other than home, the tutorials finished or a DLC map, and at least one
// saved entry; then the page has the last word, and without a page the answer is false.
bool LevelSnapshots::IsCanReadScene(const GameDataController& data) const {
    const UIPageScene* page = GameController::GetUIPageScene();
    const LevelView* view = LevelView::Current();
    if (view && view->IsCurMapIsHome()) return false;
    if ((GameData::isFinishAllTutorial || MapDataUtils::IsDLC(data.GetCurMapID())) &&
        data.GetSaveSceneDepth() >= 1)
        return page && page->IsCanReadScene();
    return false;
}

void LevelSnapshots::ReadScene(GameDataController& data, bool clickBtn) {
    UIPageScene* page = GameController::GetUIPageScene();
    // Only a rewind started by the button is counted; other callers pass false and leave the count
    // alone.
    if (clickBtn && page) page->AddRecallCount();
    // Set before the damage below, so that code reacting to the death already finds the rewind
    // requested.
    data.isReadScene = true;
    // This method does not lift the input lock again; input is still ignored when it returns.
    if (InputController* input = InputController::GetInstance()) input->SetIsIngoreAllInput(true);
    // The death that follows brings the black page up; the level flow restores behind it.
    if (Player* player = GameController::GetCurPlayer()) {
        if (Health* health = player->GetAbility<Health>(AbilityType::HEALTH)) health->DoDelta(-1);
    }
    if (page) page->SetTimePassedReadScene(0.0f);
}

// Gives the page the same arguments as a level-start entry does, an empty name and true, so an
// emptied stack leaves no older picture on the page.
void LevelSnapshots::OnSaveSceneCleared() {
    if (UIPageScene* page = GameController::GetUIPageScene()) page->SetReadSceneImage("", true);
}

}  // namespace twofold
