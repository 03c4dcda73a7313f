// Scene snapshots: which runs keep them, the rewind's gates and clearing them. What they do to
// the scene is the SceneSnapshotter's.
#include "engine/core/Log.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"

namespace twofold {

bool GameDataController::IsFirstEntryLevelStart() {
    return RunMode::isPlayingFromEditor || RunMode::isPlayNetworkMap;
}

bool GameDataController::IsSaveSceneOpen() const {
    return GameData::isFinishAllTutorial || RunMode::isPlayingFromEditor ||
           GameData::isPlayFromTutorial || RunMode::isPlayNetworkMap ||
           MapDataUtils::IsDLC(GetCurMapID());
}

void GameDataController::SaveScene(const std::string& spriteName) {
    engine::Log::Warning("save scene");
    if (!IsSaveSceneOpen()) return;
    // Created before the snapshotter runs, so it has lists to push into; a refused save leaves the
    // stack absent.
    if (!sceneSnapshotStack) sceneSnapshotStack.emplace();
    if (sceneSnapshotter) sceneSnapshotter->SaveScene(*this, spriteName);
}

bool GameDataController::IsExisSaveScene() const {
    const int depth = GetSaveSceneDepth();
    // With one snapshot held, community play answers false and an ordinary story level true; with
    // two, both answer true.
    return IsFirstEntryLevelStart() ? depth > 1 : depth >= 1;
}

bool GameDataController::IsCanReadScene() const {
    if (isReadScene) return false;
    // These runs skip the snapshotter's answer only while a restorable snapshot exists; otherwise
    // they fall through to it like the rest.
    if ((RunMode::isPlayingFromEditor || GameData::isPlayFromTutorial ||
         RunMode::isPlayNetworkMap) &&
        IsExisSaveScene())
        return true;
    return sceneSnapshotter && sceneSnapshotter->IsCanReadScene(*this);
}

void GameDataController::ReadScene(bool isDead, bool clickBtn) {
    engine::Log::Warning("read scene enter");
    // A death passes every refusal, including the one for a rewind already marked as running.
    if (!IsCanReadScene() && !isDead) return;
    engine::Log::Warning("read scene success");
    if (sceneSnapshotter) sceneSnapshotter->ReadScene(*this, clickBtn);
}

void GameDataController::ClearSaveScene() {
    if (sceneSnapshotStack) {
        const bool isKeepFirst =
            RunMode::isPlayingFromEditor || MapDataUtils::IsNetworkMap(GetCurMapID());
        // The same cut is applied to every list, so entry i keeps meaning the same snapshot in
        // each. Three entries shrink to one when the first is kept, else to none.
        sceneSnapshotStack->ForEachList([isKeepFirst](auto& list) {
            // Stepping one past begin() of an empty list would be undefined behaviour.
            if (list.empty()) return;
            list.erase(list.begin() + (isKeepFirst ? 1 : 0), list.end());
        });
    }
    // Told even when no stack was ever made, so the icon also goes on a first start.
    if (sceneSnapshotter) sceneSnapshotter->OnSaveSceneCleared();
}

void GameDataController::ReadAllAtBlackScreen(bool isToInit) {
    if (sceneSnapshotter) sceneSnapshotter->ReadAllAtBlackScreen(*this, isToInit);
}

void GameDataController::RefreshMapInEditorWithoutLoadedMap() {
    if (sceneSnapshotter) sceneSnapshotter->RefreshMapInEditorWithoutLoadedMap(*this);
}

}  // namespace twofold
