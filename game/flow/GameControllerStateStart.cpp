#include "game/flow/GameControllerStateStart.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/content/MapUtils.h"
#include "game/content/ReadMapUtils.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/core/PhysicsHelper.h"
#include "game/core/PlayerBody.h"
#include "game/flow/GameController.h"
#include "game/flow/SceneHelper.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr int EGG_LAYER = -45;
constexpr int SKIN_NEW_YEAR = 7;

int CurMapID() {
    return GameDataController::GetInstance()->GetCurMapID();
}

// The next map from its file. When it cannot be read `refusal` says why and the map the last
// switch left opens in its place; false when that cannot be read either (logged).
bool ShowFileMap(std::optional<std::pair<int, MapFileError>>& refusal) {
    const int mapID = SceneHelper::GetNextMapID();
    // ReadMap fails without a level page too; then nothing is shown either way.
    if (!GameController::GetUIPageScene()) {
        ReadMapUtils::ReadMap(mapID);
        return true;
    }
    MapFileError error;
    if (ReadMapUtils::ReadMap(mapID, error)) return true;
    refusal.emplace(mapID, error);
    const int preMapID = SceneHelper::GetPreMapID();
    if (preMapID == mapID || !MapDataUtils::IsShippedMapID(preMapID)) return false;
    if (!ReadMapUtils::GetMapData(preMapID)) return false;
    // The eagle birth asked with the map refused is not that level's.
    RunMode::isBornEaglePos = false;
    if (!ReadMapUtils::ReadMap(preMapID)) return false;
    SceneHelper::SetNextMapID(preMapID);
    return true;
}

// The community level comes from the server's record, every other level from its file. False
// when no level can be shown.
bool ShowMap(std::optional<std::pair<int, MapFileError>>& refusal) {
    if (!RunMode::isPlayNetworkMap) return ShowFileMap(refusal);
    EventHub::Raise(CommunityLevelShowEvent{});
    return true;
}

void RestoreRealSkin() {
    GameData::indexOfPlayer = GameData::indexOfRealPlayer;
    GameData::isTempPlayer = false;
}

void CheckSkin(int mapID) {
    if (GameData::isTempPlayer && !MapDataUtils::IsDLC3(mapID) &&
        !MapDataUtils::IsToDLCMap3(mapID) && !MapDataUtils::IsDLC6(mapID))
        RestoreRealSkin();
    if (MapDataUtils::IsDLC8(mapID) || MapDataUtils::IsToDLCMap8(mapID)) {
        GameData::indexOfRealPlayer = GameData::indexOfPlayer;
        GameData::indexOfPlayer = SKIN_NEW_YEAR;
        GameData::isTempPlayer = true;
    }
}

void CreatEgg(bool hasPage) {
    engine::Image* image = UIUtils::CreatImage();
    engine::GameObject* object = image->GetGameObject();
    object->SetName("egg_1");
    image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, "egg_1"));
    UIUtils::SetNativeSize(image);
    Actor* egg = object->AddComponent<Actor>();
    egg->SetLayer(EGG_LAYER);
    if (LevelView* view = hasPage ? LevelView::Current() : nullptr)
        MathUtil::SetInParent(view->GetParentTransform(EGG_LAYER), object->GetTransform(),
                              EGG_LAYER, false);
    if (auto* animation = egg->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayLoopAnimation();
    UIUtils::SetPosition(object->GetRectTransform(), -40.0f, -58.0f);
    egg->EnsureAbility<Ability>(AbilityType::EGG);
}

// Element 1 of isShowedRate belongs to map 20, element 0 to map 7.
void CheckRate(int mapID) {
    if (!GameData::isFinishAllTutorial) return;
    if (mapID == 20) {
        if (GameData::isShowedRate[1]) return;
        GameData::isShowedRate[1] = true;
        EventHub::Raise(ShowRatePageEvent{});
    } else if (mapID == 7) {
        if (GameData::isShowedRate[0]) return;
        GameData::isShowedRate[0] = true;
        EventHub::Raise(ShowRatePageEvent{});
    }
}

}  // namespace

void GameControllerStateStart::OnEnter(GameController* owner) {
    GameDataController::isSuccessed = false;
    GameDataController::isLevelEndRecorded = false;
    // A level that cannot be read is not started: no player, no run, and no Playing after it.
    std::optional<std::pair<int, MapFileError>> refusal;
    if (!GameSetting::IS_OPEN_EDITOR && !ShowMap(refusal)) {
        // Still the reason on the empty level page, rather than a silent black scene.
        if (refusal) owner->OnMapRefused(refusal->first, refusal->second);
        return;
    }
    const int mapID = CurMapID();
    const bool hasPage = GameController::GetUIPageScene() != nullptr;

    owner->CreatPlayer();
    if (PlayerBody* player = owner->GetPlayerBody()) player->TryIdle();
    ActorManager::GetInstance()->OnGameStateEnterStart();
    PhysicsHelper::SetNormalGravity();
    owner->TryChangeToOutsideWorld();
    GameDataController* data = GameDataController::GetInstance();
    data->OnGameStateEnterStart();
    EventHub::Raise(LevelStartEvent{});
    if (MapDataUtils::IsNetworkMap(mapID) && !RunMode::isPlayingFromEditor) {
        data->isNetMapFirstSaveScene = true;
        data->SaveScene("light_inside_box_01");
    }
    UIRoot* root = UIRoot::GetInstance();
    if (root) EventHub::Raise(TouchControlsCheckEvent{});
    CheckSkin(mapID);
    if (mapID == 1 && hasPage) EventHub::Raise(IdleTimeSet{0.0f});
    if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) EventHub::Raise(LevelStartReportEvent{mapID});
    if (root) {
        if (MapDataUtils::IsToDLCMap3(mapID) && GameData::indexOfPlayer != GameData::SKIN_OF_EGG)
            CreatEgg(hasPage);
        CheckRate(mapID);
    }
    const bool isNewYear = MapDataUtils::IsDLC8(mapID) || MapDataUtils::IsToDLCMap8(mapID);
    AudioController::GetInstance()->Play(isNewYear ? MusicType::newyearTopic
                                                   : MusicType::outside_scene3);
    // The map asked for could not be read and the one the player came from opened again.
    if (refusal) owner->OnMapRefused(refusal->first, refusal->second);
}

void GameControllerStateStart::Tick(GameController*) {}

void GameControllerStateStart::FixedTick(GameController* owner) {
    // Every start makes a player, except one refused for an unreadable level.
    if (!owner->GetPlayerBody()) return;
    if (MapDataUtils::IsShowEagle(CurMapID())) ActorManager::GetInstance()->CreatEagle();
    owner->TryPlaying();
}

void GameControllerStateStart::OnExit(GameController*) {
    LevelView* view = LevelView::Current();
    if (!view || view->GetCurMapID() != 2 || !view->IsExistMapData()) return;
    GameDataController* data = GameDataController::GetInstance();
    if (view->GetCurMapMemoryCount() != data->GetMemoryPointCount()) return;
    // The level view's record is the shown map itself; map 2 always leaves one point to put.
    view->SetCurMapMemoryCount(1);
    data->ClearMemoryPointCount();
}

}  // namespace twofold
