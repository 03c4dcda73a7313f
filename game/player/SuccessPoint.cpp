/*
 * Ends the level when the player touches the exit. An overlap goes to OnEnterSuccessPoint, which
 * turns away other objects and unready levels and settles editor play and the EagleBack tip;
 * OnSuccess sorts the rest into tutorial replay, community or pack finish, and story level. Story
 * levels end in ShowWorld, at once on a replay or after the chapter-end board on a first clear,
 * and progress is recorded there. isSuccessed and isWorldShown are shared between exits through
 * GameDataController, while isFinishing belongs to each exit.
 */
#include "game/player/SuccessPoint.h"

#include <algorithm>
#include <string>

#include "engine/core/NumberFormat.h"
#include "engine/physics/Collider2D.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/content/TutorialState.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/flow/GameController.h"
#include "game/flow/SceneHelper.h"
#include "game/objects/Collision.h"
#include "game/objects/ObjectSuccess.h"
#include "game/objects/Pickable.h"

namespace twofold {

namespace {

constexpr int MAX_CUR_LEVEL = 31;
// The tip of the EagleBack tutorial at the exit; its answer completes the level.
constexpr int TEXT_EAGLE_BACK_TIP = 49;
constexpr int DLC_PACK_COUNT = 9;

int CurMapID() {
    return GameDataController::GetInstance()->GetCurMapID();
}

bool IsEagleBack() {
    return TutorialState::IsInTutorialNow(TutorialType::EagleBack);
}

// Pack number 1..9 of a pack level, 0 for any other map.
int PackOf(int mapID) {
    constexpr bool (*IS_PACK[DLC_PACK_COUNT])(int) = {
        &MapDataUtils::IsDLC1, &MapDataUtils::IsDLC2, &MapDataUtils::IsDLC3,
        &MapDataUtils::IsDLC4, &MapDataUtils::IsDLC5, &MapDataUtils::IsDLC6,
        &MapDataUtils::IsDLC7, &MapDataUtils::IsDLC8, &MapDataUtils::IsDLC9};
    // The first match wins and slot n stands for pack n + 1, so IsDLC3 in slot 2 gives 3; the
    // table has to stay in pack order.
    for (int n = 0; n < DLC_PACK_COUNT; ++n)
        if (IS_PACK[n](mapID)) return n + 1;
    return 0;
}

// The one-time tutorial flag that reaching `curLevel` finishes, or null.
bool* TutorialFlagForLevel(int curLevel) {
    switch (curLevel) {
        case 2:
            return &GameData::isFinishReadSceneTuorial;
        case 7:
            return &GameData::isFinishBoomTuorial;
        case 11:
            return &GameData::isFinishDamageableOutsideTuorial;
        case 16:
            return &GameData::isFinishDamageableInsideTuorial;
        case 22:
            return &GameData::isFinishNongravityTuorial;
        case 24:
            return &GameData::isFinishTVTuorial;
        default:
            return nullptr;
    }
}

}  // namespace

void SuccessPoint::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    // A trigger reports the overlap without stopping the player.
    if (auto* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION))
        collision->SetTrigger(true);
}

void SuccessPoint::OnOverlapEnter(engine::Collider2D* other) {
    if (other) OnEnterSuccessPoint(other->GetGameObject());
}

void SuccessPoint::OnGameStateEnterStart() {
    isSuccessed = false;
    isFinishing = false;
    isWorldShown = false;
}

void SuccessPoint::OnGameStateEnterRestart() {
    // isSuccessed and isWorldShown stay as they are here; they wait for the level start.
    isShowedTip = false;
    isFinishing = false;
}

void SuccessPoint::OnChangeToInsideWorld() {
    SetColliderEnable(true);
}

void SuccessPoint::OnChangeToOutsideWorld() {
    SetColliderEnable(false);
}

void SuccessPoint::SetColliderEnable(bool isEnable) {
    if (!selfActor) return;
    if (auto* collision = selfActor->GetAbility<Collision>(AbilityType::COLLISION))
        collision->SetEnable(isEnable);
}

bool SuccessPoint::IsCanSuccess() const {
    return !isSuccessed && !ActorManager::GetInstance()->IsRemainSuccessObject() &&
           GameDataController::GetInstance()->GetIsInside();
}

int SuccessPoint::GetNextMapID() const {
    const std::string& config = selfActor ? selfActor->GetConfig() : std::string();
    int mapID = 0;
    if (!engine::NumberFormat::ParseInt(config, mapID, engine::NumberFormat::Syntax::Strict))
        return CurMapID() + 1;
    return mapID;
}

void SuccessPoint::OnEnterSuccessPoint(engine::GameObject* object) {
    if (!IsPlayer(object) || !IsCanSuccess()) return;
    // Comes before the story paths, so a test play leaves story progress alone.
    if (RunMode::isPlayingFromEditor) {
        if (RunMode::isPublishPlay) RunMode::isPublishPlaySuccess = true;
        EventHub::Raise(EditorPlayFinished{});
        return;
    }
    if (IsEagleBack()) {
        isWillSuccess = true;
        if (!isShowedTip)
            EventHub::Raise(LevelTipShown{GameString::GetString(TEXT_EAGLE_BACK_TIP)});
        isShowedTip = true;
        return;
    }
    OnSuccess();
}

void SuccessPoint::OnSuccess() {
    if (isSuccessed) return;
    if (GameData::isPlayFromTutorial) {
        // Cleared before leaving, so that the next completion takes the normal paths.
        GameData::isPlayFromTutorial = false;
        SceneHelper::LoadScene(SceneHelper::SCENE_START);
        return;
    }
    const int mapID = CurMapID();
    EventHub::Raise(LevelFinished{mapID});
    // Compared before ShowWorld can raise curLevel: finishing map 5 with curLevel 5 sends the
    // event, replaying it with curLevel 9 does not.
    if (MapDataUtils::IsMainLevel(mapID) && mapID == GameData::curLevel)
        EventHub::Raise(AnalyticsEvent{Pickable::GetLevelEventName(mapID, "userF")});

    const bool isNetworkFinish = GameSetting::IS_UGC_VERSION && RunMode::isPlayNetworkMap;
    const int pack = PackOf(mapID);
    // A community finish goes ahead of a pack one. The page id counts on from the first pack's:
    // pack 3 gives MapIDForDLC1Portal + 2.
    if (isNetworkFinish || pack) {
        if (isFinishing) return;
        isFinishing = true;
        if (isNetworkFinish)
            EventHub::Raise(CommunityLevelFinished{});
        else
            EventHub::Raise(PackLevelFinished{MapDataUtils::MapIDForDLC1Portal + pack - 1});
        return;
    }
    if (!GameSetting::IS_UGC_VERSION)
        EventHub::Raise(AnalyticsEvent{Pickable::GetLevelEventName(mapID, "P")});
    FinishStoryLevel(mapID);
}

void SuccessPoint::FinishStoryLevel(int mapID) {
    // A map outside the CG table has no chapter-end board: straight back to the world map.
    const bool isInTable = MapDataUtils::IsMainLevel(mapID);
    // The table test comes first because mapID - 1 is used as an index, map 5 reading slot 4; map
    // 0 would wrap to a huge size_t.
    if (!isInTable || GameData::isShowedCG[static_cast<size_t>(mapID - 1)]) {
        ShowWorld();
        isSuccessed = true;
        return;
    }
    // ShowWorld is not called on this path; the CG state does it after the board, so progress is
    // recorded then.
    if (GameController* controller = GameController::GetInstance()) controller->TryCG();
    if (IsEagleBack()) EventHub::Raise(LevelDialogHidden{true});
    GameData::isShowedCG[static_cast<size_t>(mapID - 1)] = true;
    EventHub::Raise(StoryLevelFirstCleared{mapID});
    isSuccessed = true;
}

void SuccessPoint::ShowWorld() {
    ++showWorldCount;
    // Returns before the record, so the editor build leaves story progress unchanged.
    if (GameSetting::IS_OPEN_EDITOR) {
        if (GameController* controller = GameController::GetInstance())
            controller->TrySuccess(GetNextMapID());
        return;
    }
    // The level calls this on each of its success points; only the first records the end.
    // A second one would take the just-raised progress for a replay and move the world map
    // back to the level just cleared.
    if (!isWorldShown) {
        isWorldShown = true;
        RecordStoryEnd();
    }
    SceneHelper::LoadScene(SceneHelper::SCENE_WORLD);
}

void SuccessPoint::RecordStoryEnd() {
    if (IsEagleBack()) {
        GameData::isFinishAllTutorial = true;
        EventHub::Raise(TutorialsFinished{});
    }
    const int mapID = CurMapID();
    // Finishing index n means level n + 1 is reached. With curLevel 6, index 6 raises it to 7 and
    // can set the boom tutorial's flag; with curLevel 9 the same index counts as a replay and only
    // chooses level 6 on the world map.
    const int index = MapDataUtils::GetLevelIndexFromMapID(mapID);
    if (index < 0) {
        // Not a story map: nothing to record.
    } else if (GameData::curLevel < index + 1) {
        EventHub::Raise(AnalyticsEvent{Pickable::GetLevelEventName(mapID, "userE")});
        // The cap holds index 31 at 31 rather than 32.
        GameData::curLevel = std::min(index + 1, MAX_CUR_LEVEL);
        // Looked up with the level just raised, and null for levels that finish no tutorial.
        if (bool* flag = TutorialFlagForLevel(GameData::curLevel);
            flag && !GameData::isPlayFromTutorial)
            *flag = true;
        EventHub::Raise(WorldLevelChosen{GameData::curLevel});
        EventHub::Raise(StoryLevelUnlocked{GameData::curLevel});
    } else {
        EventHub::Raise(WorldLevelChosen{index});
    }
    // Stands outside the branches above, so a replay can better the count too: with 3 kept,
    // collecting 2 leaves 3 and collecting 4 makes it 4. The sign is tested before the cast, which
    // would turn -1 into a huge value.
    const int collected = GameDataController::GetInstance()->GetCollectCount();
    if (index >= 0 && static_cast<size_t>(index) < GameData::collectCount.size() &&
        collected > GameData::collectCount[static_cast<size_t>(index)])
        GameData::collectCount[static_cast<size_t>(index)] = collected;
}

}  // namespace twofold
